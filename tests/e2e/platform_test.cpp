// The driver's operating-system layer: starting children without a shell,
// their exit statuses, file times and the executable's folder.
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform.h"

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kovurai-platform-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(path); }
};

std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(RunCommand, ReturnsTheChildsStatus) {
    struct Row {
        std::vector<std::string> argv;
        int status;
    };
    const Row rows[] = {
        {{"true"}, 0},
        {{"sh", "-c", "exit 3"}, 3},
        {{"sh", "-c", "kill -TERM $$"}, 128 + 15},
        {{"kovurai-no-such-program-anywhere"}, 127},
        {{"/no/such/folder/program"}, 127},
    };
    for (const Row& row : rows) EXPECT_EQ(run_command(row.argv, true), row.status) << row.argv.back();
}

TEST(RunCommand, PassesEveryArgumentAsItIs) {
    ScratchFolder scratch;
    const std::string out = (scratch.path / "arg").string();
    const std::string odd[] = {
        "it's \"quoted\"", "$(touch pwned)", "a;b && c | d", "  blanks  ", "`id`", "தமிழ் பெயர்", "",
    };
    for (const std::string& arg : odd) {
        ASSERT_EQ(run_command({"sh", "-c", "printf %s \"$1\" > \"$2\"", "sh", arg, out}), 0);
        EXPECT_EQ(readAll(out), arg);
    }
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(scratch.path / "pwned"));
}

TEST(RunCommand, DiscardsOutputOnlyWhenAsked) {
    ScratchFolder scratch;
    const std::string out = (scratch.path / "out").string();
    const std::string script =
        "a=$(readlink /proc/$$/fd/1); b=$(readlink /proc/$$/fd/2); printf '%s\\n%s\\n' \"$a\" \"$b\" > \"$0\"";
    ASSERT_EQ(run_command({"sh", "-c", script, out}, true), 0);
    EXPECT_EQ(readAll(out), "/dev/null\n/dev/null\n");
    ASSERT_EQ(run_command({"sh", "-c", script, out}, false), 0);
    EXPECT_NE(readAll(out), "/dev/null\n/dev/null\n");
}

// The status of a forked copy of this test that runs `body` and exits
// with what it returns (128 + the signal number when a signal ended it).
int inChildProcess(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The child signals its parent, the caller of run_command, as a terminal or
// a service manager would. SIGTERM and SIGHUP are passed on to the child,
// which ends at once, and then end the caller; a signal the caller ignores
// (as under nohup) stays ignored by both.
TEST(RunCommand, PassesTerminationOnToTheChild) {
    struct Row {
        const char* what;
        int signal;
        bool ignored;
        const char* after;  // what the child does once it has sent the signal
        int status;
    };
    const Row rows[] = {
        {"SIGTERM", SIGTERM, false, "exec sleep 20", 128 + SIGTERM},
        {"SIGHUP", SIGHUP, false, "exec sleep 20", 128 + SIGHUP},
        {"SIGHUP under nohup", SIGHUP, true, "exit 7", 7},
    };
    for (const Row& row : rows) {
        ScratchFolder scratch;
        const std::string pidFile = (scratch.path / "child").string();
        int status = inChildProcess([&] {
            if (row.ignored) signal(row.signal, SIG_IGN);
            const std::string script =
                "echo $$ > \"$0\"; kill -" + std::to_string(row.signal) + " $PPID; " + row.after;
            return run_command({"sh", "-c", script, pidFile});
        });
        EXPECT_EQ(status, row.status) << row.what;
        // The child (the same process after its exec) is gone, not left running.
        const pid_t child = std::stoi(readAll(pidFile));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (kill(child, 0) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_NE(kill(child, 0), 0) << row.what << ": the child is still running";
        kill(child, SIGKILL);
    }
}

TEST(ModificationTime, FollowsTheFile) {
    ScratchFolder scratch;
    const fs::path file = scratch.path / "முதன்மை.கொவுரை";
    EXPECT_FALSE(modificationTime(file.string()).has_value());
    std::ofstream(file) << "x";
    auto first = modificationTime(file.string());
    ASSERT_TRUE(first.has_value());
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    auto second = modificationTime(file.string());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second - *first, 2000000000);
    fs::remove(file);
    EXPECT_FALSE(modificationTime(file.string()).has_value());
}

// A user's file that must stay as it is, in the scratch folder.
fs::path plantUserFile(const ScratchFolder& scratch) {
    const fs::path file = scratch.path / "பயனர்.txt";
    std::ofstream(file) << "மாறாது";
    return file;
}

// A new file is made only where nothing is: an existing file, folder or
// symbolic link (dangling or not) makes it fail and stays as it was.
TEST(WriteNewFile, MakesOnlyAFileThatWasNotThere) {
    ScratchFolder scratch;
    const fs::path target = plantUserFile(scratch);
    fs::create_symlink(target, scratch.path / "link");
    fs::create_symlink(scratch.path / "nowhere", scratch.path / "dangling");
    fs::create_directory(scratch.path / "folder");
    for (const char* name : {"பயனர்.txt", "link", "dangling", "folder"})
        EXPECT_FALSE(writeNewFile((scratch.path / name).string(), "C++")) << name;
    EXPECT_EQ(readAll(target), "மாறாது");
    EXPECT_FALSE(fs::exists(scratch.path / "nowhere"));

    ASSERT_TRUE(writeNewFile((scratch.path / "புதியது").string(), std::string("a\0b", 3)));
    EXPECT_EQ(readAll(scratch.path / "புதியது"), std::string("a\0b", 3));
    EXPECT_FALSE(writeNewFile((scratch.path / "no-folder" / "x").string(), "x"));
}

// A second holder waits until the first lets go.
TEST(FileLock, SecondHolderWaitsForTheFirst) {
    ScratchFolder scratch;
    const std::string path = (scratch.path / "build.lock").string();
    FileLock first = FileLock::acquire(path);
    ASSERT_TRUE(first.held());
    std::atomic<bool> second{false};
    std::thread other([&] {
        FileLock lock = FileLock::acquire(path);
        second = lock.held();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(second);
    first.release();
    EXPECT_FALSE(first.held());
    other.join();
    EXPECT_TRUE(second);
}

// A symbolic link at the lock's path is removed, not followed; a folder
// there gives a lock that holds nothing.
TEST(FileLock, NeverOpensThroughALink) {
    ScratchFolder scratch;
    const fs::path target = plantUserFile(scratch);
    fs::create_symlink(target, scratch.path / "build.lock");
    FileLock lock = FileLock::acquire((scratch.path / "build.lock").string());
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(fs::is_symlink(scratch.path / "build.lock"));
    EXPECT_EQ(readAll(target), "மாறாது");

    fs::create_directory(scratch.path / "folder.lock");
    EXPECT_FALSE(FileLock::acquire((scratch.path / "folder.lock").string()).held());
}

TEST(AppDirectory, IsTheFolderOfThisExecutable) {
    const std::string folder = getAppDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(fs::path(folder), fs::canonical("/proc/self/exe").parent_path());
}

// The extra environment reaches the child only; an earlier build's log at
// the path is never overwritten (the caller writes under a fresh name).
TEST(RunCommandToLog, EnvironmentForTheChildOnly) {
    ScratchFolder scratch;
    const std::string log = (scratch.path / "வலை_தொகுப்பு.log").string();
    int status = run_command_to_log({"sh", "-c", "echo \"out $KOVURAI_TEST_VALUE\"; echo err >&2; exit 4"}, log, {},
                                    {{"KOVURAI_TEST_VALUE", "ஒன்று"}});
    EXPECT_EQ(status, 4);
    EXPECT_EQ(readAll(log), "out ஒன்று\nerr\n");
    EXPECT_FALSE(getEnvironment("KOVURAI_TEST_VALUE").has_value());
    EXPECT_EQ(run_command_to_log({"sh", "-c", "echo again"}, log, {}, {{"KOVURAI_TEST_VALUE", "இரண்டு"}}), 127);
    EXPECT_EQ(readAll(log), "out ஒன்று\nerr\n");
    fs::remove(log);
    EXPECT_EQ(run_command_to_log({"kovurai-no-such-program-anywhere"}, log, {}, {}), 127);
}

// The log of run_command_to_log is made afresh: a file or a link already
// there stops the child from starting, and nothing is written through it.
TEST(RunCommandToLog, OutputToAFreshLogWhileStartedRuns) {
    ScratchFolder scratch;
    const std::string log = (scratch.path / "build.log").string();
    bool startedRan = false;
    int status = run_command_to_log({"sh", "-c", "echo out; echo err >&2; exit 3"}, log, [&] { startedRan = true; });
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(startedRan);
    EXPECT_EQ(readAll(log), "out\nerr\n");

    const fs::path target = scratch.path / "users-file";
    std::ofstream(target) << "kept\n";
    fs::remove(log);
    fs::create_symlink(target, log);
    EXPECT_EQ(run_command_to_log({"sh", "-c", "echo written"}, log, {}), 127);
    EXPECT_EQ(readAll(target), "kept\n");
}

TEST(OnSearchPath, FindsOnlyExecutablesInThePathsFolders) {
    ScratchFolder scratch;
    const fs::path tools = scratch.path / "tools";
    fs::create_directories(tools);
    std::ofstream(tools / "runs") << "#!/bin/sh\n";
    fs::permissions(tools / "runs", fs::perms::owner_all);
    std::ofstream(tools / "plain") << "text\n";
    const std::string saved = getEnvironment("PATH").value_or("");
    struct Case {
        std::string path, program;
        bool found;
    } cases[] = {
        {tools.string(), "runs", true},
        {"/nowhere::" + tools.string(), "runs", true},
        {tools.string(), "plain", false},
        {tools.string(), "missing", false},
        {"", "runs", false},
    };
    for (const Case& c : cases) {
        setEnvironment("PATH", c.path);
        EXPECT_EQ(onSearchPath(c.program), c.found) << c.path << " " << c.program;
    }
    setEnvironment("PATH", saved);
}

// The preview server's library ignores SIGPIPE; children must not inherit that.
TEST(RunCommand, ChildrenGetTheDefaultBrokenPipe) {
    ScratchFolder scratch;
    const std::string out = (scratch.path / "mask").string();
    signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(run_command({"sh", "-c", "grep SigIgn /proc/$$/status > \"$0\"", out}), 0);
    signal(SIGPIPE, SIG_DFL);
    // SIGPIPE is signal 13: bit 12 of the ignored mask.
    std::string mask = readAll(out);
    unsigned long long ignored = std::stoull(mask.substr(mask.find(':') + 1), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << 12), 0u) << mask;
}

TEST(StartDetached, ReturnsAtOnceAndReportsAFailureInOneLine) {
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(startDetached({"sleep", "1"}, "never shown"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(startDetached({"kovurai-no-such-program-anywhere"}, "x"));
}

TEST(ExchangeFolders, EachNameTakesTheOthersContent) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path / "new");
    fs::create_directories(scratch.path / "old");
    std::ofstream(scratch.path / "new/index.js") << "new";
    std::ofstream(scratch.path / "old/index.js") << "old";
    ASSERT_TRUE(exchangeFolders((scratch.path / "new").string(), (scratch.path / "old").string()));
    EXPECT_EQ(readAll(scratch.path / "old/index.js"), "new");
    EXPECT_EQ(readAll(scratch.path / "new/index.js"), "old");
    EXPECT_FALSE(exchangeFolders((scratch.path / "missing").string(), (scratch.path / "old").string()));
    EXPECT_EQ(readAll(scratch.path / "old/index.js"), "new");
}

// Ctrl+C after exitOnInterrupt: the line, status 0 (in a child process).
TEST(ExitOnInterrupt, WritesTheLineAndEndsWithStatusZero) {
    ScratchFolder scratch;
    const std::string out = (scratch.path / "out").string();
    pid_t child = fork();
    if (child == 0) {
        int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, 1);
        exitOnInterrupt("\n👋 நிறுத்தம் \n");
        raise(SIGINT);
        _exit(9);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(out), "\n👋 நிறுத்தம் \n");
}

}  // namespace
