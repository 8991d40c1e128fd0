// Runs a program with one system call made to fail: every call of it in
// that program and its children returns -1 with errno EACCES, through a
// seccomp filter installed before the program starts.
//
//     fail_system_call socket|setsockopt|listen PROGRAM [ARGUMENT...]
//
// The driver's tests use it to make each step of a set-up fail in turn.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

struct SystemCall {
    const char* name;
    unsigned number;
};
const SystemCall kCalls[] = {
    {"socket", __NR_socket}, {"setsockopt", __NR_setsockopt}, {"listen", __NR_listen},
};

// Calls of `number` fail with EACCES; every other call, and any call made
// through another architecture's numbers, goes through.
bool failCalls(unsigned number) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fail_system_call socket|setsockopt|listen PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    for (const SystemCall& call : kCalls) {
        if (std::strcmp(argv[1], call.name) != 0) continue;
        if (!failCalls(call.number)) {
            std::perror("fail_system_call: seccomp");
            return 125;
        }
        execv(argv[2], argv + 2);
        std::perror("fail_system_call: exec");
        return 127;
    }
    std::fprintf(stderr, "fail_system_call: no such call: %s\n", argv[1]);
    return 2;
}
