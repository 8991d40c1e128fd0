// The driver's operating-system services on POSIX systems.
#include "platform.h"

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <langinfo.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

bool ctypeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

void prepareConsole() {
    // The terminal and the arguments are UTF-8 bytes already. Only the
    // character class follows the environment; numbers stay in the "C" form
    // and the stream library keeps its classic global locale.
    if (!std::setlocale(LC_CTYPE, "") || !ctypeIsUtf8()) {
        if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
    }
    std::setlocale(LC_NUMERIC, "C");
}

std::string getAppDirectory() {
    std::string path;
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) break;
        if (static_cast<size_t>(length) < buffer.size()) {
            path.assign(buffer.data(), static_cast<size_t>(length));
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string getSafeMinGWPath(const std::string& path) { return path; }

namespace {

// The child that run_command waits for (the driver runs one at a time), and
// a SIGTERM or SIGHUP that came while it ran. Lock-free atomics, so the
// handler may use them.
std::atomic<pid_t> g_child{0};
std::atomic<int> g_passedSignal{0};

const int kPassedSignals[] = {SIGTERM, SIGHUP};

// The files removeOnEndingSignals names: set once, never changed after, so
// that a handler on any thread may read them.
std::atomic<const std::vector<std::string>*> g_leftoverPaths{nullptr};

// Async-signal-safe: unlink only.
void removeLeftovers() {
    if (const std::vector<std::string>* paths = g_leftoverPaths.load())
        for (const std::string& path : *paths) unlink(path.c_str());
}

// Removes the work files, then lets the signal end the process as it would
// have: the default handling, raised again once this handler returns.
extern "C" void removeLeftoversAndEnd(int signal) {
    removeLeftovers();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

// The handling SignalPassing may stand in for while a child runs: the
// default, or the removal that ends as the default does.
bool endsByDefault(const struct sigaction& handling) {
    return handling.sa_handler == SIG_DFL || handling.sa_handler == removeLeftoversAndEnd;
}

extern "C" void passOnSignal(int signal) {
    g_passedSignal.store(signal);
    pid_t child = g_child.load();
    if (child > 0) kill(child, signal);
}

// Passes SIGTERM and SIGHUP on to the child while it lives; signals that
// this process ignores (as under nohup) or handles itself otherwise than to
// end are left alone.
class SignalPassing {
public:
    SignalPassing() {
        struct sigaction passing {};
        passing.sa_handler = passOnSignal;
        sigemptyset(&passing.sa_mask);
        for (size_t i = 0; i < std::size(kPassedSignals); ++i) {
            installed_[i] = sigaction(kPassedSignals[i], nullptr, &previous_[i]) == 0 &&
                            endsByDefault(previous_[i]) &&
                            sigaction(kPassedSignals[i], &passing, nullptr) == 0;
        }
    }
    // Puts the previous handling back; a signal that came meanwhile then
    // ends this process the way it would have without the child (its work
    // files removed first, when removeOnEndingSignals named them).
    ~SignalPassing() {
        for (size_t i = 0; i < std::size(kPassedSignals); ++i)
            if (installed_[i]) sigaction(kPassedSignals[i], &previous_[i], nullptr);
        if (int signal = g_passedSignal.exchange(0)) {
            std::cout.flush();
            std::cerr.flush();
            raise(signal);
        }
    }

private:
    struct sigaction previous_[std::size(kPassedSignals)];
    bool installed_[std::size(kPassedSignals)] = {};
};

std::vector<char*> pointersOf(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// The current environment with `extra` set over it, as NAME=VALUE texts.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        bool replaced = false;
        for (const auto& [name, value] : extra)
            replaced = replaced || text.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) entries.push_back(text);
    }
    for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
    return entries;
}

// Starts argv with the file actions given; the child's pid, or -1 (after a
// one-line message on standard error when `report` is set).
pid_t spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions, char** environment,
            bool report = true) {
    std::vector<char*> args = pointersOf(argv);
    // The preview server's library ignores SIGPIPE; children get the default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, args[0], actions, &attributes, args.data(), environment);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        if (report) std::cerr << argv[0] << ": " << std::strerror(error) << std::endl;
        return -1;
    }
    return pid;
}

int waitForChild(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 127;
}

// Standard output and error of the child to `path`.
void redirectOutput(posix_spawn_file_actions_t* actions, const char* path, int flags) {
    posix_spawn_file_actions_addopen(actions, 1, path, flags, 0644);
    posix_spawn_file_actions_adddup2(actions, 1, 2);
}

}  // namespace

namespace {

// Starts argv with the file actions and the environment given and waits
// for it, passing SIGTERM and SIGHUP on to it meanwhile; run_command's status.
int runPassingSignals(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions,
                      const std::function<void()>& started, char** environment = environ) {
    SignalPassing passing;
    pid_t pid = spawn(argv, actions, environment);
    if (pid < 0) return 127;
    g_child.store(pid);
    // A signal that came while the child was being started.
    if (int signal = g_passedSignal.load()) kill(pid, signal);
    if (started) started();
    // The child is forgotten before it is reaped, so that a late signal is
    // never sent to a process that has taken over its id.
    siginfo_t ended;
    while (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    g_child.store(0);
    return waitForChild(pid);
}

}  // namespace

int run_command(const std::vector<std::string>& argv, bool discardOutput, const std::function<void()>& started) {
    std::cout.flush();
    std::cerr.flush();
    if (argv.empty()) return 127;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (discardOutput) redirectOutput(&actions, "/dev/null", O_WRONLY);
    int status = runPassingSignals(argv, &actions, started);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

int run_command_to_log(const std::vector<std::string>& argv, const std::string& logPath,
                       const std::function<void()>& started,
                       const std::vector<std::pair<std::string, std::string>>& extraEnvironment) {
    std::cout.flush();
    std::cerr.flush();
    if (argv.empty()) return 127;
    std::vector<std::string> environment = environmentWith(extraEnvironment);
    std::vector<char*> environmentPointers = pointersOf(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    redirectOutput(&actions, logPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    int status = runPassingSignals(argv, &actions, started, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void allowChildStacksOf(unsigned long long bytes) {
    rlimit limit;
    if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
    rlim_t wanted = static_cast<rlim_t>(bytes);
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max) wanted = limit.rlim_max;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return;
    limit.rlim_cur = wanted;
    setrlimit(RLIMIT_STACK, &limit);
}

bool standardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool onSearchPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    for (;;) {
        size_t end = folders.find(kSearchPathSeparator, start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

bool startDetached(const std::vector<std::string>& argv, const std::string& failureLine) {
    if (argv.empty()) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    redirectOutput(&actions, "/dev/null", O_WRONLY);
    pid_t pid = spawn(argv, &actions, environ, false);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return false;
    std::thread([pid, line = failureLine + "\n"] {
        // The main thread owns std::cerr: one plain write of the whole line.
        if (waitForChild(pid) != 0) {
            ssize_t written = write(STDERR_FILENO, line.data(), line.size());
            (void)written;
        }
    }).detach();
    return true;
}

namespace {

const char* interruptLine = nullptr;
size_t interruptLineLength = 0;

void onInterrupt(int) {
    removeLeftovers();
    if (interruptLine) {
        ssize_t written = write(STDOUT_FILENO, interruptLine, interruptLineLength);
        (void)written;
    }
    _exit(0);
}

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

void removeOnEndingSignals(std::vector<std::string> paths) {
    if (g_leftoverPaths.load()) return;
    g_leftoverPaths.store(new std::vector<std::string>(std::move(paths)));  // kept for the process's life
    struct sigaction removing {};
    removing.sa_handler = removeLeftoversAndEnd;
    sigemptyset(&removing.sa_mask);
    for (int signal : kEndingSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL)
            sigaction(signal, &removing, nullptr);
    }
}

void exitOnInterrupt(const char* line) {
    interruptLineLength = std::strlen(line);
    interruptLine = line;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

bool exchangeFolders(const std::string& first, const std::string& second) {
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the exchange: three renames through a name beside the first.
    const std::string aside = first + ".swap";
    if (rename(first.c_str(), aside.c_str()) != 0) return false;
    if (rename(second.c_str(), first.c_str()) != 0) {
        rename(aside.c_str(), first.c_str());
        return false;
    }
    return rename(aside.c_str(), second.c_str()) == 0;
}

long currentProcessId() { return static_cast<long>(getpid()); }

bool writeNewFile(const std::string& path, const std::string& text) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(file, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        done += static_cast<size_t>(wrote);
    }
    bool whole = done == text.size();
    if (close(file) != 0) whole = false;
    if (!whole) unlink(path.c_str());
    return whole;
}

namespace {

// The lock file opened for locking: never through a symbolic link (one
// found there is removed, not followed), and only a regular file.
int openLockFile(const std::string& path) {
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int file = open(path.c_str(), flags, 0644);
    if (file < 0 && errno == ELOOP && unlink(path.c_str()) == 0) file = open(path.c_str(), flags, 0644);
    if (file < 0) return -1;
    struct stat info;
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        return -1;
    }
    return file;
}

}  // namespace

FileLock FileLock::acquire(const std::string& path) {
    FileLock lock;
    int file = openLockFile(path);
    if (file < 0) return lock;
    int locked;
    while ((locked = flock(file, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        close(file);
        return lock;
    }
    lock.handle_ = file;
    return lock;
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (handle_ < 0) return;
    close(static_cast<int>(handle_));  // closing the only descriptor lets the lock go
    handle_ = -1;
}

std::optional<std::int64_t> modificationTime(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

void hideFolder(const std::string&) {}

std::optional<std::string> getEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

void setEnvironment(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}
