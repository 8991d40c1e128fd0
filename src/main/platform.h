// The operating-system services the driver needs, in one unit so that a
// port to another system replaces only platform_*.cpp.
//
// Paths and texts are UTF-8 throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Console and locale set-up at start-up: text handling in UTF-8 where the
// system has a UTF-8 locale, numbers always in the classic form.
void prepareConsole();

// The folder of the running executable, without a trailing "/".
std::string getAppDirectory();

// The form of a path that is safe to hand to a compiler. Arguments reach
// child processes one by one here, so the path is returned unchanged.
std::string getSafeMinGWPath(const std::string& path);

// Starts the program argv[0] (looked up on the search path when it holds no
// "/") with exactly these arguments, no shell involved, inheriting the
// current folder, the environment and the three standard streams, and waits
// for it. Standard output and error are flushed first. Returns its exit
// status, 128 + the signal number when a signal ended it, or 127 (after a
// one-line message on standard error) when it could not be started.
// With discardOutput the child's standard output and error go to /dev/null.
// `started`, when given, is called once the child runs its program, before
// the wait.
//
// A SIGTERM or SIGHUP to the driver while the child runs is passed on to the
// child; when the child has ended, the driver ends by that signal too. Ctrl+C
// (SIGINT) keeps the default handling: it reaches the child from the
// terminal and ends the driver at once.
int run_command(const std::vector<std::string>& argv, bool discardOutput = false,
                const std::function<void()>& started = {});

// Like run_command, with the child's standard output and error written to
// `logPath`, which must not exist yet (nor a symbolic link there): 127,
// without starting the child, when it cannot be made afresh.
// `extraEnvironment` (name and value pairs) is added to the child's
// environment only.
int run_command_to_log(const std::vector<std::string>& argv, const std::string& logPath,
                       const std::function<void()>& started = {},
                       const std::vector<std::pair<std::string, std::string>>& extraEnvironment = {});

// Lets the programs this process starts from now on grow their stack to
// `bytes` (or the hard limit, when that is lower); a larger soft limit is
// kept. For a compiler that reads deeply nested code recursively.
void allowChildStacksOf(unsigned long long bytes);

// True when standard output is a terminal.
bool standardOutputIsTerminal();

// True when a folder of the search path holds an executable `program`.
bool onSearchPath(const std::string& program);

// The id of this process, for names of its own among those of other processes.
long currentProcessId();

// Creates the file `path` holding `text`; fails when anything, a symbolic
// link included, is at that path already. False when it cannot be written
// in full (a partial file is removed).
bool writeNewFile(const std::string& path, const std::string& text);

// An exclusive lock on a lock file, held until release() or the end of the
// object. acquire() waits while another process holds it; a lock file that
// cannot be opened or locked (never through a symbolic link) gives an
// object that holds nothing, and the caller goes on without the lock.
class FileLock {
public:
    FileLock() = default;
    static FileLock acquire(const std::string& path);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return handle_ >= 0; }
    void release();

private:
    long handle_ = -1;
};

// Starts argv without waiting for it, its output discarded. A thread of its
// own reaps it and writes `failureLine` (with a newline) to standard error
// when it ends with a status other than 0. False, without a message, when
// it cannot start.
bool startDetached(const std::vector<std::string>& argv, const std::string& failureLine);

// From now on the interrupt signal (Ctrl+C) writes `line` to standard output
// and ends the process with status 0, through async-signal-safe calls only.
// `line` must live as long as the process.
void exitOnInterrupt(const char* line);

// From now on Ctrl+C, SIGTERM and SIGHUP remove the files at `paths` before
// they end the process, whichever way each ends it: by itself, after the
// child run_command waits for, or through exitOnInterrupt. For the names
// this process writes work files under for a while (fresh names, which
// hold its id): nobody else writes there, so they are removed whether or
// not a file stands there at the time. A signal this process ignores (as
// under nohup) stays ignored. Called once.
void removeOnEndingSignals(std::vector<std::string> paths);

// Swaps two folders on one file system in one step where the system can
// (each name then stands for the other's content); false when it cannot.
bool exchangeFolders(const std::string& first, const std::string& second);

// The last modification time of a file in nanoseconds, or nullopt when it
// cannot be read (the file is missing, or was moved away for a moment).
std::optional<std::int64_t> modificationTime(const std::string& path);

// Marks a folder hidden. A leading "." already hides it here: nothing to do.
void hideFolder(const std::string& path);

// The value of an environment variable; nullopt when it is not set.
std::optional<std::string> getEnvironment(const std::string& name);
void setEnvironment(const std::string& name, const std::string& value);

// The separator between the folders of the search path.
constexpr char kSearchPathSeparator = ':';

// True in a build for Windows.
constexpr bool kWindowsBuild = false;
