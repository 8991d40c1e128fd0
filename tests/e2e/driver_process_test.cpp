// The driver as a process among others: two drivers building in one work
// folder at once, files planted in the work folder, signals to the driver
// while its program runs, a small main-thread stack, the parser on a line
// of a million brackets, and names with control bytes. Each test runs the
// real driver (KOVURAI_DRIVER) in a fresh folder.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kWork = ".நிலையற்ற";
const std::string kProgram = "கொவுரை_செயலி";

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kovurai-process-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void writeExecutable(const fs::path& path, const std::string& text) {
    writeFile(path, text);
    fs::permissions(path, fs::perms::owner_all);
}

// A g++ stand-in that writes, where -o points, a program printing "built".
const std::string kStandInCompiler =
    "#!/bin/sh\n"
    "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=\"$2\"; shift; done\n"
    "printf '#!/bin/sh\\necho built\\n' > \"$out\" && chmod +x \"$out\"\n";

struct Launch {
    fs::path folder;
    std::vector<std::string> args;
    std::string pathPrefix = "";              // put first on the search path when set
    std::optional<rlim_t> stackLimit = {};    // the main-thread stack
    std::string name = "driver";              // output goes to <name>.out and <name>.err beside folder
    std::string executable = KOVURAI_DRIVER;  // the driver, or a program it built
};

struct Driver {
    pid_t pid = -1;
    fs::path out, err;
};

Driver start(const Launch& launch) {
    Driver driver;
    driver.out = launch.folder.parent_path() / (launch.name + ".out");
    driver.err = launch.folder.parent_path() / (launch.name + ".err");
    driver.pid = fork();
    if (driver.pid != 0) return driver;
    setpgid(0, 0);
    if (chdir(launch.folder.c_str()) != 0) _exit(126);
    int in = open("/dev/null", O_RDONLY);
    int out = open(driver.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(driver.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (!launch.pathPrefix.empty()) {
        const char* path = std::getenv("PATH");
        setenv("PATH", (launch.pathPrefix + ":" + (path ? path : "")).c_str(), 1);
    }
    if (launch.stackLimit) {
        rlimit limit{*launch.stackLimit, *launch.stackLimit};
        setrlimit(RLIMIT_STACK, &limit);
    }
    std::vector<char*> argv{const_cast<char*>(launch.executable.c_str())};
    for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(launch.executable.c_str(), argv.data());
    _exit(127);
}

// The driver's exit status (128 + the signal number when a signal ended
// it); nullopt, after stopping it and its process group, past `limit`.
std::optional<int> finish(const Driver& driver, std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(driver.pid, &status, WNOHANG) == driver.pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (Clock::now() > deadline) {
            kill(-driver.pid, SIGKILL);
            waitpid(driver.pid, nullptr, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The program's own output: what follows the driver's compiling line.
std::string programOutput(const Driver& driver) {
    const std::string output = readAll(driver.out);
    const std::string mark = " தொகுக்கப்படுகிறது...\x1b[0m\n";
    size_t at = output.find(mark);
    return at == std::string::npos ? output : output.substr(at + mark.size());
}

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = readAll(entry.path() / "stat");
        size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        pid_t ppid = 0;
        rest >> state >> ppid;
        if (ppid == parent) children.push_back(std::stoi(name));
    }
    return children;
}

bool alive(pid_t pid) {
    if (kill(pid, 0) != 0) return false;
    std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    return close != std::string::npos && stat.compare(close + 2, 1, "Z") != 0;
}

// ---- the pipeline's stack ---------------------------------------------------------

// Nesting the parser accepts must not overflow the stack, however small
// the main thread's is: the stages run on a stack of their own.
TEST(DriverStack, DeepNestingBuildsUnderASmallMainStack) {
    auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    std::string blocks;
    for (int i = 0; i < 240; ++i) blocks += std::string(4 * i, ' ') + "எனில் மெய்:\n";
    blocks += std::string(4 * 240, ' ') + "அச்சிடு 7\n";
    const std::pair<const char*, std::string> rows[] = {
        {"brackets", "அச்சிடு " + nested("(", ")", 240) + "\n"},
        {"lists", "அ = " + nested("[", "]", 240) + "\nஅச்சிடு 1\n"},
        {"blocks", blocks},
    };
    for (const auto& [what, source] : rows) {
        ScratchFolder scratch;
        fs::create_directories(scratch.path / "run" / "bin");
        writeExecutable(scratch.path / "run" / "bin" / "g++", kStandInCompiler);
        writeFile(scratch.path / "run" / "முதன்மை.கொவுரை", source);
        Driver driver = start({scratch.path / "run", {"முதன்மை.கொவுரை"}, (scratch.path / "run" / "bin").string(),
                               rlim_t(128) * 1024});
        EXPECT_EQ(finish(driver), 0) << what << ": " << readAll(driver.err);
        EXPECT_EQ(programOutput(driver), "built\n") << what;
    }
}

// The processor time (user and system) the driver took, as wait4 counts
// it: a loaded machine stretches wall time, far less this; nullopt past
// two minutes.
std::optional<double> finishTimed(const Driver& driver, int& status) {
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    for (;;) {
        rusage usage{};
        int raw = 0;
        if (wait4(driver.pid, &raw, WNOHANG, &usage) == driver.pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
            return seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
        if (Clock::now() > deadline) {
            kill(-driver.pid, SIGKILL);
            waitpid(driver.pid, nullptr, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A line of a million "(" reaches the nesting limit's report in about the
// time a line of a million ")" takes to reach its own: the arrow-lambda
// look-ahead at each bracket does not walk the rest of the line again.
// Each line runs three times, alternating, and its fastest run counts.
TEST(DriverParser, ALineOfOpenBracketsCostsAboutWhatOneOfClosingOnesDoes) {
    struct Line {
        const char* what;
        std::string source;
        std::string code;
        double fastest = 1e9;
    };
    const int brackets = 1000000;
    Line lines[] = {
        {"open", "அச்சிடு " + std::string(brackets, '(') + "\n", "ஒவெ-291"},
        {"close", "அச்சிடு " + std::string(brackets, ')') + "\n", "ஒவெ-201"},
    };
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    fs::create_directories(folder);
    for (Line& line : lines) writeFile(folder / (std::string(line.what) + ".கொவுரை"), line.source);
    for (int round = 0; round < 3; ++round) {
        for (Line& line : lines) {
            Driver driver = start({folder, {std::string(line.what) + ".கொவுரை"}});
            int status = -1;
            const std::optional<double> seconds = finishTimed(driver, status);
            ASSERT_TRUE(seconds) << line.what << " took more than two minutes";
            EXPECT_EQ(status, 1) << line.what;
            EXPECT_NE(readAll(driver.out).find(line.code), std::string::npos) << line.what;
            line.fastest = std::min(line.fastest, *seconds);
        }
    }
    // The aim is at most twice; the rest is room for a busy machine.
    EXPECT_LT(lines[0].fastest, 4 * lines[1].fastest + 0.05)
        << "open: " << lines[0].fastest << " s, close: " << lines[1].fastest << " s";
}

// A program that runs until it is stopped, printing a line first.
const std::string kEndless = "அச்சிடு \"ஓடுகிறது\"\nசுற்று மெய்:\n    காத்திரு 0.05\n";

// ---- two builds in one work folder -------------------------------------------------

// Two drivers started at once in one folder each build and run their own
// program; afterwards generated.cpp and the program are whole results of
// one of the two builds.
TEST(DriverWorkFolder, TwoBuildsAtOnceEachRunTheirOwnProgram) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    fs::create_directories(folder);
    const std::pair<std::string, std::string> programs[] = {{"அ.கொவுரை", "முதல் நிரல்"}, {"ஆ.கொவுரை", "இரண்டாம் நிரல்"}};
    for (const auto& [file, text] : programs) writeFile(folder / file, "அச்சிடு \"" + text + "\"\n");
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::vector<Driver> drivers;
        for (int i = 0; i < 2; ++i)
            drivers.push_back(start({folder, {programs[i].first}, "", std::nullopt, "driver" + std::to_string(i)}));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(finish(drivers[i]), 0) << "attempt " << attempt << ": " << readAll(drivers[i].err);
            EXPECT_EQ(programOutput(drivers[i]), programs[i].second + "\n") << "attempt " << attempt;
        }
        const std::string generated = readAll(folder / kWork / "generated.cpp");
        EXPECT_TRUE((generated.find(programs[0].second) == std::string::npos) !=
                    (generated.find(programs[1].second) == std::string::npos));
        // The built program itself, run by hand.
        Driver program = start({folder, {}, "", std::nullopt, "program", (folder / kWork / kProgram).string()});
        EXPECT_EQ(finish(program), 0);
        const std::string shown = readAll(program.out);
        EXPECT_TRUE(shown == programs[0].second + "\n" || shown == programs[1].second + "\n") << shown;
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder / kWork)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"build.lock", "generated.cpp", kProgram}));
}

// ---- files planted in the work folder ----------------------------------------------

// A symbolic link at a name of the work folder is replaced, never written
// through: the user's file it points at stays byte for byte.
TEST(DriverWorkFolder, SymbolicLinksThereAreReplacedNotWrittenThrough) {
    const char* const names[] = {"generated.cpp", "kovurai_temp_app", "கொவுரை_செயலி", "build.lock"};
    for (const char* name : names) {
        ScratchFolder scratch;
        const fs::path folder = scratch.path / "run";
        fs::create_directories(folder / kWork);
        writeFile(folder / "முதன்மை.கொவுரை", "அச்சிடு \"வணக்கம்\"\n");
        const std::string userText = "பயனரின் கோப்பு\nமாறக்கூடாது\n";
        writeFile(folder / "பயனர்.txt", userText);
        fs::create_symlink("../பயனர்.txt", folder / kWork / name);
        Driver driver = start({folder, {"முதன்மை.கொவுரை"}});
        EXPECT_EQ(finish(driver), 0) << name << ": " << readAll(driver.err);
        EXPECT_EQ(programOutput(driver), "வணக்கம்\n") << name;
        EXPECT_EQ(readAll(folder / "பயனர்.txt"), userText) << name;
        EXPECT_FALSE(fs::is_symlink(folder / kWork / "generated.cpp")) << name;
        EXPECT_FALSE(fs::is_symlink(folder / kWork / kProgram)) << name;
    }
}

// ---- signals to the driver ---------------------------------------------------------

// SIGTERM or SIGHUP to the driver alone ends the program it runs and then
// the driver by the same signal; Ctrl+C (SIGINT to the whole process group,
// as the terminal sends it) ends both as before.
TEST(DriverSignals, StoppingTheDriverStopsItsProgram) {
    struct Row {
        const char* what;
        int signal;
        bool toGroup;
    };
    const Row rows[] = {{"SIGTERM", SIGTERM, false}, {"SIGHUP", SIGHUP, false}, {"Ctrl+C", SIGINT, true}};
    for (const Row& row : rows) {
        ScratchFolder scratch;
        const fs::path folder = scratch.path / "run";
        fs::create_directories(folder);
        writeFile(folder / "முதன்மை.கொவுரை", kEndless);
        Driver driver = start({folder, {"முதன்மை.கொவுரை"}});
        ASSERT_TRUE(waitFor([&] { return programOutput(driver) == "ஓடுகிறது\n"; }, std::chrono::seconds(120)))
            << row.what << ": " << readAll(driver.err);
        std::vector<pid_t> programs = childrenOf(driver.pid);
        ASSERT_EQ(programs.size(), 1u) << row.what;
        kill(row.toGroup ? -driver.pid : driver.pid, row.signal);
        EXPECT_EQ(finish(driver, std::chrono::seconds(20)), 128 + row.signal) << row.what;
        EXPECT_TRUE(waitFor([&] { return !alive(programs[0]); }, std::chrono::seconds(10)))
            << row.what << ": the program was left running";
        kill(programs[0], SIGKILL);
    }
}

// The work folder is held only while a build writes and links: a second
// driver builds and runs while the first one's program is still running.
TEST(DriverWorkFolder, ABuildGoesOnWhileAnotherProgramRuns) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    fs::create_directories(folder);
    writeFile(folder / "அ.கொவுரை", kEndless);
    writeFile(folder / "ஆ.கொவுரை", "அச்சிடு \"இரண்டாவது\"\n");
    Driver first = start({folder, {"--கண்காணி", "அ.கொவுரை"}, "", std::nullopt, "first"});
    ASSERT_TRUE(waitFor([&] { return programOutput(first) == "ஓடுகிறது\n"; }, std::chrono::seconds(120)))
        << readAll(first.err);
    Driver second = start({folder, {"ஆ.கொவுரை"}, "", std::nullopt, "second"});
    EXPECT_EQ(finish(second), 0) << readAll(second.err);
    EXPECT_EQ(programOutput(second), "இரண்டாவது\n");
    EXPECT_EQ(programOutput(first), "ஓடுகிறது\n");
    kill(-first.pid, SIGKILL);
    finish(first);
}

// ---- names with control bytes ------------------------------------------------------

// The compiling line shows the source's name with its control bytes escaped.
TEST(DriverConsole, CompilingLineEscapesControlBytesOfTheName) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    fs::create_directories(folder);
    const std::string name = "அ\x1b]0;pwned\x07\x1b[2J.கொவுரை";
    writeFile(folder / name, "அச்சிடு \"சரி\"\n");
    Driver driver = start({folder, {name}});
    EXPECT_EQ(finish(driver), 0) << readAll(driver.err);
    const std::string output = readAll(driver.out);
    EXPECT_NE(output.find("✨ ஒரிவெல் -> அ\\x1b]0;pwned\\x07\\x1b[2J.கொவுரை தொகுக்கப்படுகிறது..."),
              std::string::npos);
    EXPECT_EQ(output.find('\x07'), std::string::npos);
    EXPECT_EQ(output.find("\x1b]"), std::string::npos);
    EXPECT_EQ(output.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(programOutput(driver), "சரி\n");
}

// A program in `folder` and an empty `bin` for a stand-in g++.
void plantProgramAndBin(const fs::path& folder, const fs::path& bin) {
    fs::create_directories(folder);
    fs::create_directories(bin);
    writeFile(folder / "முதன்மை.கொவுரை", "அச்சிடு \"சரி\"\n");
}

// On a terminal the compiling line is typed out while g++ already runs, and
// what g++ says comes after the whole line; elsewhere it is printed at once.
TEST(DriverConsole, CompilingLineIsTypedOnATerminalWhileGxxRuns) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    const fs::path bin = scratch.path / "bin";
    plantProgramAndBin(folder, bin);
    const fs::path started = scratch.path / "g++-started";
    writeExecutable(bin / "g++", "#!/bin/sh\n: > '" + started.string() +
                                     "'\necho 'stand-in compiler: no' >&2\nexit 1\n");

    int terminal = -1;
    pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        const char* path = std::getenv("PATH");
        setenv("PATH", (bin.string() + ":" + (path ? path : "")).c_str(), 1);
        execl(KOVURAI_DRIVER, KOVURAI_DRIVER, "முதன்மை.கொவுரை", static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string line = "✨ ஒரிவெல் -> முதன்மை.கொவுரை தொகுக்கப்படுகிறது...";
    std::string output;
    std::optional<size_t> shownWhenStarted;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    char buffer[256];
    for (;;) {
        ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got > 0) output.append(buffer, static_cast<size_t>(got));
        if (!shownWhenStarted && fs::exists(started)) shownWhenStarted = output.size();
        if (got <= 0 || Clock::now() > deadline) break;
    }
    close(terminal);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    const size_t lineAt = output.find(line);
    ASSERT_NE(lineAt, std::string::npos) << output;
    ASSERT_TRUE(shownWhenStarted.has_value());
    EXPECT_LT(*shownWhenStarted, lineAt + line.size()) << "g++ started only after the whole line";
    const size_t saidAt = output.find("stand-in compiler: no");
    ASSERT_NE(saidAt, std::string::npos) << output;
    EXPECT_GT(saidAt, lineAt + line.size());
    EXPECT_NE(output.find("தொகுப்பதில் சிக்கல்", saidAt), std::string::npos);
}

// Standard output a pipe: the whole line is there before g++ starts, and
// g++'s own messages reach standard error as it writes them.
TEST(DriverConsole, CompilingLineIsPrintedAtOnceElsewhere) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    const fs::path bin = scratch.path / "bin";
    plantProgramAndBin(folder, bin);
    const fs::path seen = scratch.path / "seen-by-g++";
    writeExecutable(bin / "g++", "#!/bin/sh\ncat '" + (scratch.path / "driver.out").string() + "' > '" +
                                     seen.string() + "'\necho 'stand-in compiler: no' >&2\nexit 1\n");
    Driver driver = start({folder, {"முதன்மை.கொவுரை"}, bin.string()});
    EXPECT_EQ(finish(driver), 1);
    EXPECT_NE(readAll(seen).find("✨ ஒரிவெல் -> முதன்மை.கொவுரை தொகுக்கப்படுகிறது...\x1b[0m\n"),
              std::string::npos);
    EXPECT_EQ(readAll(driver.err).rfind("stand-in compiler: no\n", 0), 0u) << readAll(driver.err);
}

// ---- the watch loop ----------------------------------------------------------------

// Times of `text` in standard output: how many times it is there.
size_t countIn(const std::string& output, const std::string& text) {
    size_t count = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) ++count;
    return count;
}

// A save reaches the rebuild within the loop's half second: the median of
// seven saves, each timed from the write to the rebuild's first line, stays
// under it with room for a loaded machine (the loop looks every 500 ms, so
// a save waits about a quarter of a second on average).
TEST(DriverWatch, ASaveStartsTheRebuildWithinHalfASecond) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "run";
    const fs::path bin = scratch.path / "bin";
    plantProgramAndBin(folder, bin);
    writeExecutable(bin / "g++", kStandInCompiler);
    Driver driver = start({folder, {"--கண்காணி", "முதன்மை.கொவுரை"}, bin.string()});
    const std::string rebuild = "🔄 மாற்றம் கண்டறியப்பட்டது! புதுப்பிக்கப்படுகிறது...";
    ASSERT_TRUE(waitFor([&] { return countIn(readAll(driver.out), "built\n") == 1; }, std::chrono::seconds(60)))
        << readAll(driver.out) << readAll(driver.err);
    std::vector<double> delays;
    for (size_t save = 1; save <= 7; ++save) {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        const auto written = Clock::now();
        writeFile(folder / "முதன்மை.கொவுரை", "அச்சிடு \"சரி " + std::to_string(save) + "\"\n");
        while (countIn(readAll(driver.out), rebuild) < save && Clock::now() - written < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - written).count());
        ASSERT_TRUE(waitFor([&] { return countIn(readAll(driver.out), "built\n") == save + 1; },
                            std::chrono::seconds(60)))
            << readAll(driver.out) << readAll(driver.err);
    }
    kill(-driver.pid, SIGKILL);
    finish(driver);
    std::vector<double> sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    std::ostringstream each;
    for (double d : delays) each << d << " ";
    EXPECT_LT(sorted[sorted.size() / 2], 600.0) << "ms from each save to its rebuild: " << each.str();
    EXPECT_LT(sorted.back(), 1500.0) << "ms from each save to its rebuild: " << each.str();
}

// ---- the install tree -------------------------------------------------------------

// A copy of the driver in a folder of its own, beside links to every file of
// the install tree's include and library folders but those left out.
fs::path plantInstallTree(const fs::path& root, const std::vector<std::string>& leftOut) {
    const fs::path driver(KOVURAI_DRIVER);
    fs::create_directories(root);
    fs::copy_file(driver, root / driver.filename());
    for (const char* folder : {"உள்ளடக்கம்", "திரட்டு"}) {
        fs::create_directories(root / folder);
        for (const auto& entry : fs::directory_iterator(driver.parent_path() / folder)) {
            const std::string name = entry.path().filename().string();
            if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
                fs::create_symlink(entry.path(), root / folder / name);
        }
    }
    return root / driver.filename();
}

// A program builds from the install tree's include and library folders
// alone: the runtime's header and its object. Without either (and here
// without the install tree's src, from which a missing object is made
// again), the build fails loudly (g++ names the missing file, then the
// driver's red line) and nothing runs.
TEST(DriverInstallTree, TheRuntimeHeaderAndObjectAreAllABuildNeeds) {
    struct Case {
        std::vector<std::string> leftOut;
        std::string named;  // in g++'s message; empty when the build succeeds
    };
    const Case cases[] = {
        {{}, ""},
        {{"kovurai_prelude_native_linux.o"}, "kovurai_prelude_native_linux.o"},
        {{"kovurai_prelude.h", "kovurai_prelude.h.gch"}, "kovurai_prelude.h"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        const fs::path folder = scratch.path / "run";
        fs::create_directories(folder);
        writeFile(folder / "முதன்மை.கொவுரை", "அச்சிடு \"சரி\"\nஅ = எண்(\"x\")\n");
        Launch launch{folder, {"முதன்மை.கொவுரை"}};
        launch.executable = plantInstallTree(scratch.path / "install", c.leftOut).string();
        Driver driver = start(launch);
        const std::optional<int> status = finish(driver);
        const std::string err = readAll(driver.err);
        if (c.named.empty()) {
            // The start page and the source path reach the runtime object:
            // the conversion error's box names the file and the line.
            EXPECT_EQ(status, 1);
            const std::string output = programOutput(driver);
            EXPECT_EQ(output.rfind("சரி\n", 0), 0u) << output << err;
            EXPECT_NE(output.find("ஒவெ-302"), std::string::npos) << output;
            EXPECT_NE(output.find(": முதன்மை.கொவுரை\n"), std::string::npos) << output;
            EXPECT_NE(output.find("    02 |  அ = எண்(\"x\")\n"), std::string::npos) << output;
            continue;
        }
        EXPECT_EQ(status, 1) << c.named;
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_NE(err.find("தொகுப்பதில் சிக்கல்"), std::string::npos) << err;
        EXPECT_EQ(programOutput(driver).find("சரி"), std::string::npos) << c.named;
        EXPECT_FALSE(fs::exists(folder / kWork / kProgram)) << c.named;
    }
}

}  // namespace

// ---- a program in a dialogue ------------------------------------------------------

// A program driven through pipes by another that answers only what it has
// seen: each question, printed as a line or as a prompt, reaches the pipe
// before the program waits for its answer, and lines already sent are
// read without waiting for the one asking.
TEST(ProgramInput, EachQuestionIsSeenBeforeTheReadWaitsForItsAnswer) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "app";
    fs::create_directories(folder);
    writeFile(folder / "முதன்மை.கொவுரை",
              "அச்சிடு \"பெயர்?\"\n"
              "பெயர் = உள்ளீடு()\n"
              "ஊர் = உள்ளீடு(\"ஊர்? \")\n"
              "அச்சிடு பெயர், \"/\", ஊர்\n"
              "ஒவ்வொன்றாக இ இல் வரம்பு(3):\n"
              "    அச்சிடு \"[\", உள்ளீடு(), \"]\"\n"
              "அச்சிடு \"முடிவு\"\n");
    Driver build = start({folder, {"முதன்மை.கொவுரை"}});
    ASSERT_EQ(finish(build), 0) << readAll(build.out) << readAll(build.err);

    int toProgram[2], fromProgram[2];
    ASSERT_EQ(pipe(toProgram), 0);
    ASSERT_EQ(pipe(fromProgram), 0);
    const std::string executable = (folder / kWork / kProgram).string();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(toProgram[0], 0);
        dup2(fromProgram[1], 1);
        for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) close(fd);
        execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toProgram[0]);
    close(fromProgram[1]);
    fcntl(fromProgram[0], F_SETFL, O_NONBLOCK);
    std::string seen;
    // What the program has printed by the time `text` appears, or all it
    // printed within five seconds.
    auto readUntil = [&](const std::string& text) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        char buffer[4096];
        while (seen.find(text) == std::string::npos && Clock::now() < deadline) {
            ssize_t got = read(fromProgram[0], buffer, sizeof buffer);
            if (got > 0)
                seen.append(buffer, static_cast<size_t>(got));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return seen.find(text) != std::string::npos;
    };
    auto answer = [&](const std::string& text) {
        ASSERT_EQ(write(toProgram[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    EXPECT_TRUE(readUntil("பெயர்?\n")) << "a printed line before a read: " << seen;
    answer("அமுதா\n");
    EXPECT_TRUE(readUntil("ஊர்? ")) << "a prompt: " << seen;
    answer("மதுரை\nஒன்று\nஇரண்டு\n");  // two lines ahead of their questions
    EXPECT_TRUE(readUntil("[இரண்டு]\n")) << seen;
    answer("மூன்று\n");
    close(toProgram[1]);
    EXPECT_TRUE(readUntil("முடிவு\n")) << seen;
    close(fromProgram[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    EXPECT_EQ(seen, "பெயர்?\nஊர்? அமுதா/மதுரை\n[ஒன்று]\n[இரண்டு]\n[மூன்று]\nமுடிவு\n");
}
