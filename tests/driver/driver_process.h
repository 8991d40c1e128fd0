// The real driver as a child process for the tests: started in a project
// folder with its output in files, no desktop session (no browser opens),
// a folder of stand-in programs first on the search path; stopped by
// Ctrl+C or killed with the children it started.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

class DriverProcess {
public:
    DriverProcess(const fs::path& folder, const std::vector<std::string>& args, const std::string& pathPrefix,
                  const std::vector<std::pair<std::string, std::string>>& env = {},
                  const std::string& driver = KOVURAI_DRIVER)
        : out(folder.parent_path() / (folder.filename().string() + ".stdout")),
          err(folder.parent_path() / (folder.filename().string() + ".stderr")) {
        // Emptied before the child starts: what an earlier driver in this
        // folder wrote is never read as this one's.
        std::ofstream(out, std::ios::trunc);
        std::ofstream(err, std::ios::trunc);
        pid = fork();
        if (pid != 0) return;
        setpgid(0, 0);
        if (chdir(folder.c_str()) != 0) _exit(126);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const char* path = std::getenv("PATH");
        if (!pathPrefix.empty()) setenv("PATH", (pathPrefix + ":" + (path ? path : "")).c_str(), 1);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(driver.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(driver.c_str(), argv.data());
        _exit(127);
    }
    ~DriverProcess() {
        if (!ended) {
            kill(-pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    std::string output() const { return readAll(out); }
    std::string errors() const { return readAll(err); }

    // Waits until standard output (or error) holds `text` after `from`
    // bytes; false past the limit or when the driver ended.
    bool waitFor(const std::string& text, int seconds = 120, bool onErrors = false, size_t from = 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string seen = onErrors ? errors() : output();
            if (seen.size() > from && seen.find(text, from) != std::string::npos) return true;
            if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
            if (ended) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Ctrl+C; the exit status, or nullopt when the driver did not end.
    std::optional<int> interrupt() { return stop(SIGINT, false); }

    // Sends `signal` to the driver, or to its whole process group as a
    // terminal sends Ctrl+C; the exit status (128 + the signal number when
    // the signal ended it), or nullopt when the driver did not end.
    std::optional<int> stop(int signal, bool toGroup) {
        kill(toGroup ? -pid : pid, signal);
        for (int i = 0; i < 100 && !ended; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) ended = true;
            else std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) return std::nullopt;
        kill(-pid, SIGKILL);  // anything it left behind
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    fs::path out, err;
    pid_t pid = -1;
    int status = 0;
    bool ended = false;
};

// Writes the source as an editor saving it would, with a modification time
// the watch loop cannot miss.
inline void saveSource(const fs::path& file, const std::string& text) {
    auto before = fs::exists(file) ? fs::last_write_time(file) : fs::file_time_type::clock::now();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    fs::last_write_time(file, before + std::chrono::seconds(2));
}
