// Runs one end-to-end case: copies the case folder to a fresh temporary
// folder, runs the real driver there (so through the real g++ and the real
// program) and compares standard output, standard error and the exit
// status with the case's expectations. A case marked `both_roads` is then
// built again, from the generated file the driver left, with the web
// road's em++ line and run in node, against the same expectations. The
// case layout is described in README.md beside this file.
//
//   kovurai_e2e_runner <driver executable> <case folder>
//
// Exit status 0 when the case holds, 1 (with a report) when it does not,
// 77 when it holds natively but em++, node or the web runtime is missing
// for its second road.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "emcc_arguments.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kProgramFile = "முதன்மை.கொவுரை";
const std::string kAfterFile = "after.கொவுரை";
const std::string kSayingLine = "{{saying}}";
const std::string kChangeLine = "{{change}}";
const std::string kInjectedFile = "pwned";
const std::string kDirMark = "{{dir}}";
const std::string kBothRoads = "both_roads";
const auto kRunLimit = std::chrono::seconds(120);  // per phase; CTest allows 300 s a case
const int kSkipped = 77;                           // CTest's SKIP_RETURN_CODE for the e2e cases

// Files of the case folder that describe the run rather than belong to it.
const std::vector<std::string> kControlFiles = {"stdout", "stderr", "status", "stdin", "args",
                                                "folder", "env", "private_install", "bin", "install",
                                                "after2.கொவுரை", "after3.கொவுரை", "after4.கொவுரை", "memory",
                                                kBothRoads};

// ---- small file helpers ------------------------------------------------------

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The lines of a control file, without the final line break.
std::vector<std::string> linesOf(const std::string& text) {
    std::string body = text;
    if (!body.empty() && body.back() == '\n') body.pop_back();
    return split(body, '\n');
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// ---- the driver's own leading lines ------------------------------------------------

std::string repeat(const std::string& unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// The start banner and the compiling line, byte for byte, as the driver
// prints them before the program's output.
std::string driverLines(const std::string& sourceName) {
    const std::string rule = repeat("─", 58);
    const std::string blank = " │" + repeat(" ", 58) + "│\n";
    return "\x1b[1;34m ┌" + rule + "┐\n" + blank + " │" + repeat(" ", 20) + "\x1b[1;36mஒ ரி வெ ல்" +
           repeat(" ", 29) + "│\n" + blank + " └" + rule + "┘\n" +
           "\x1b[1;32m    [ பதிப்பு: 0.2-முதல்_பதிப்பு ]\x1b[0m\n\n" + "\x1b[1;36m✨ ஒரிவெல் -> " + sourceName +
           " தொகுக்கப்படுகிறது...\x1b[0m\n";
}

// The driver's output with its banner and compiling line taken out, so that
// what is left is what stood before them (usage or diagnostics) and the
// program's own output.
std::string programOutput(const std::string& output, const std::string& sourceName) {
    const std::string lines = driverLines(sourceName);
    size_t at = output.find(lines);
    if (at == std::string::npos) return output;
    return output.substr(0, at) + output.substr(at + lines.size());
}

// ---- expectations ---------------------------------------------------------------------

// True when `actual` matches `expected` line by line, where an expected line
// that is exactly {{saying}} matches any one line.
bool matches(const std::string& expected, const std::string& actual) {
    std::vector<std::string> want = split(expected, '\n');
    std::vector<std::string> got = split(actual, '\n');
    if (want.size() != got.size()) return false;
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != got[i] && !(want[i] == kSayingLine && i + 1 < want.size())) return false;
    return true;
}

// A text with its control bytes made visible, for reports.
std::string visible(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\x1b') shown += "\\e";
        else if (c == '\t') shown += "\\t";
        else if (c == '\n') shown += "$\n";
        else shown += c;
    }
    return shown;
}

// ---- one run of the driver ------------------------------------------------------------

struct Run {
    std::vector<std::string> args;
    fs::path folder;          // where the driver runs
    fs::path stdoutFile;      // outside the run folder
    fs::path stderrFile;
    std::optional<fs::path> stdinFile;
    std::vector<std::pair<std::string, std::string>> env;
    std::string pathPrefix;   // folder put first on the search path, or empty
    rlim_t addressSpace = 0;  // bytes of address space for the driver and all it starts, 0 for no limit
};

pid_t startDriver(const std::string& driver, const Run& run) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: a process group of its own, so that the driver and the
    // program it starts can be stopped together.
    setpgid(0, 0);
    if (chdir(run.folder.c_str()) != 0) _exit(126);
    int in = open(run.stdinFile ? run.stdinFile->c_str() : "/dev/null", O_RDONLY);
    int out = open(run.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(run.stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // No case opens a browser: the driver opens one only in a desktop session.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const auto& [name, value] : run.env) setenv(name.c_str(), value.c_str(), 1);
    if (run.addressSpace > 0) {
        struct rlimit limit = {run.addressSpace, run.addressSpace};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    if (!run.pathPrefix.empty()) {
        const char* path = std::getenv("PATH");
        setenv("PATH", (run.pathPrefix + ":" + (path ? path : "")).c_str(), 1);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(driver.c_str()));
    for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(driver.c_str(), argv.data());
    _exit(127);
}

void stopDriver(pid_t pid) {
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for the driver to end; nullopt (after stopping it) past the limit.
std::optional<int> waitForDriver(pid_t pid) {
    const auto deadline = Clock::now() + kRunLimit;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            kill(-pid, SIGKILL);  // anything the driver left behind
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return 128 + WTERMSIG(status);
        }
        if (Clock::now() > deadline) {
            stopDriver(pid);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Waits until the program's output so far matches `expected`; false past
// the limit or when the driver ended first.
bool waitForOutput(pid_t pid, const Run& run, const std::string& sourceName, const std::string& expected) {
    const auto deadline = Clock::now() + kRunLimit;
    while (Clock::now() < deadline) {
        std::string output = programOutput(readFile(run.stdoutFile).value_or(""), sourceName);
        if (matches(expected, output)) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// ---- the case ------------------------------------------------------------------------

class Case {
public:
    Case(std::string driver, fs::path folder) : driver(std::move(driver)), folder(std::move(folder)) {}

    // 0 when the case holds, 1 when it does not, kSkipped when it holds
    // but its web road could not be taken.
    int run();

private:
    std::string driver;
    fs::path folder;
    fs::path scratch;
    std::vector<std::string> failures;
    bool webRoadMissing = false;

    std::optional<std::string> control(const std::string& name) const { return readFile(folder / name); }
    Run prepare(int index, const std::vector<std::string>& args);
    bool runOnce(int index, const std::vector<std::string>& args);
    void runWebRoad(int index, const std::string& label, const Run& native, const std::string& expectedOut,
                    const std::string& expectedErr);
    void check(const std::string& what, const std::string& expected, const std::string& actual, bool wild);
    void checkNothingRan(const std::string& what, const fs::path& where);
    fs::path afterFile(size_t k) const;
    void bringChange(const fs::path& source, const fs::path& after) const;
};

// The argument lists of the case: one run per line of `args`, arguments
// separated by tabs, an empty line for a run without arguments.
std::vector<std::vector<std::string>> argumentLists(const std::optional<std::string>& text) {
    if (!text) return {{kProgramFile}};
    std::vector<std::vector<std::string>> lists;
    for (const std::string& line : linesOf(*text)) {
        if (line.empty()) lists.push_back({});
        else lists.push_back(split(line, '\t'));
    }
    return lists;
}

// The source name the driver shows in its compiling line for these arguments.
std::string sourceNameOf(const std::vector<std::string>& args) {
    std::string name = kProgramFile;
    for (const std::string& arg : args)
        if (endsWith(arg, ".கொவுரை")) name = arg;
    return name;
}

void copyCase(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        std::string name = entry.path().filename().string();
        bool isControl = false;
        for (const std::string& control : kControlFiles) isControl = isControl || name == control;
        if (isControl) continue;
        fs::copy(entry.path(), to / name, fs::copy_options::recursive);
    }
}

void makeExecutable(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::replace);
}

// Copies the folder `from` over `to`, every file made executable (stand-in
// programs).
void layExecutables(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
            makeExecutable(target);
        }
    }
}

// A private copy of the driver's install tree, less the paths listed in
// `private_install`, with the case's `install/` folder laid over it;
// returns the copied driver.
std::string privateInstall(const std::string& driver, const fs::path& caseFolder, const fs::path& where,
                           const std::string& removals) {
    fs::copy(fs::path(driver).parent_path(), where, fs::copy_options::recursive);
    for (const std::string& line : linesOf(removals))
        if (!line.empty()) fs::remove_all(where / line);
    if (fs::is_directory(caseFolder / "install")) layExecutables(caseFolder / "install", where);
    return (where / fs::path(driver).filename()).string();
}

Run Case::prepare(int index, const std::vector<std::string>& args) {
    fs::path root = scratch / ("run" + std::to_string(index));
    Run run;
    run.args = args;
    run.folder = root / "work";
    if (auto sub = control("folder")) run.folder /= linesOf(*sub).front();
    copyCase(folder, run.folder);
    run.stdoutFile = root / "stdout";
    run.stderrFile = root / "stderr";
    if (fs::exists(folder / "stdin")) run.stdinFile = folder / "stdin";
    if (fs::is_directory(folder / "bin")) {
        layExecutables(folder / "bin", root / "bin");
        run.pathPrefix = (root / "bin").string();
    }
    if (auto memory = control("memory")) run.addressSpace = std::stoull(linesOf(*memory).front()) << 20;
    if (auto env = control("env")) {
        for (const std::string& line : linesOf(*env)) {
            size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            std::string value = line.substr(equals + 1);
            replaceAll(value, kDirMark, run.folder.string());
            run.env.emplace_back(line.substr(0, equals), value);
        }
    }
    return run;
}

// The changed program of the k-th change: after.கொவுரை, then after2.கொவுரை, ...
fs::path Case::afterFile(size_t k) const {
    return folder / (k == 0 ? kAfterFile : "after" + std::to_string(k + 1) + ".கொவுரை");
}

// Replaces the source as an editor saving it would: the file vanishes for a
// moment, then the changed program (or a folder, making the source
// unreadable) stands in its place with a later modification time.
void Case::bringChange(const fs::path& source, const fs::path& after) const {
    auto oldTime = fs::last_write_time(source);
    fs::remove_all(source);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (fs::is_directory(after))
        fs::copy(after, source, fs::copy_options::recursive);
    else
        writeFile(source, readFile(after).value_or(""));
    fs::last_write_time(source, oldTime + std::chrono::seconds(2));
}

void Case::check(const std::string& what, const std::string& expected, const std::string& actual, bool wild) {
    if (wild ? matches(expected, actual) : expected == actual) return;
    failures.push_back(what + " differs.\n--- expected\n" + visible(expected) + "\n--- actual\n" + visible(actual));
}

bool Case::runOnce(int index, const std::vector<std::string>& args) {
    Run run = prepare(index, args);
    std::string driverPath = driver;
    if (auto removals = control("private_install"))
        driverPath = privateInstall(driver, folder, scratch / ("install" + std::to_string(index)), *removals);

    const std::string sourceName = sourceNameOf(args);
    std::string expectedOut = control("stdout").value_or("");
    std::string expectedErr = control("stderr").value_or("");
    replaceAll(expectedOut, kDirMark, run.folder.string());
    replaceAll(expectedErr, kDirMark, run.folder.string());
    const size_t change = expectedOut.find(kChangeLine + "\n");
    std::ostringstream label;
    label << "run " << index << " (arguments:";
    for (const std::string& arg : args) label << " [" << arg << "]";
    label << ")";

    pid_t pid = startDriver(driverPath, run);
    std::string expectedStdout = expectedOut;
    if (change != std::string::npos) {
        // Watch mode: at each {{change}} line wait for the output before it,
        // let the source vanish for a moment (as editors do on save), bring
        // back the next changed program (after.கொவுரை, after2.கொவுரை, ...),
        // then wait for the whole output and stop the driver.
        std::vector<std::string> parts;
        for (size_t from = 0;;) {
            size_t at = expectedOut.find(kChangeLine + "\n", from);
            parts.push_back(expectedOut.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + kChangeLine.size() + 1;
        }
        expectedStdout.clear();
        bool reached = true;
        for (size_t k = 0; k + 1 < parts.size() && reached; ++k) {
            expectedStdout += parts[k];
            reached = waitForOutput(pid, run, sourceName, expectedStdout);
            if (reached) bringChange(run.folder / sourceName, afterFile(k));
        }
        expectedStdout = "";
        for (const std::string& part : parts) expectedStdout += part;
        if (reached && waitForOutput(pid, run, sourceName, expectedStdout))
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // room for a wrong extra rebuild
        stopDriver(pid);
    } else {
        std::optional<int> status = waitForDriver(pid);
        if (!status) {
            failures.push_back(label.str() + ": the driver did not end in time");
        } else {
            std::string expectedStatus = linesOf(control("status").value_or("0")).front();
            check(label.str() + ": exit status", expectedStatus, std::to_string(*status), false);
        }
    }
    std::string actualOut = programOutput(readFile(run.stdoutFile).value_or(""), sourceName);
    check(label.str() + ": standard output", expectedStdout, actualOut, true);
    check(label.str() + ": standard error", expectedErr, readFile(run.stderrFile).value_or(""), true);
    checkNothingRan(label.str(), scratch / ("run" + std::to_string(index)));
    if (failures.empty() && control(kBothRoads)) runWebRoad(index, label.str(), run, expectedStdout, expectedErr);
    return failures.empty();
}

// ---- the same generated file on the web road --------------------------------

// The executable `name` (a path, or a name found on the search path), or
// empty when there is none.
std::string executableOf(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
    const char* path = std::getenv("PATH");
    for (const std::string& folder : split(path ? path : "", ':')) {
        fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// Runs `program` with the run's arguments, folder and files; its exit
// status, or nullopt when it did not end in time.
std::optional<int> runToEnd(const std::string& program, const Run& run) { return waitForDriver(startDriver(program, run)); }

// The last lines of a log, for a report.
std::string lastLines(const std::string& text, size_t count) {
    std::vector<std::string> lines = linesOf(text);
    std::string tail;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
    return tail;
}

// The generated file the native run left in its work folder, built with
// the em++ line of the web road (without its precompiled header when em++
// refuses it, as the driver does) and run in node, must give the program's
// expected output and status.
void Case::runWebRoad(int index, const std::string& label, const Run& native, const std::string& expectedOut,
                      const std::string& expectedErr) {
    const std::string install = fs::path(driver).parent_path().string();
    const std::string compiler = executableOf(compilerOf(install));
    const std::string node = executableOf("node");
    if (compiler.empty() || node.empty() || !fs::exists(fs::path(install) / "திரட்டு" / "kovurai_prelude_web.o")) {
        webRoadMissing = true;
        return;
    }
    const std::string road = label + " on the web road";
    fs::path root = scratch / ("web" + std::to_string(index));
    fs::create_directories(root);
    const fs::path work = native.folder / ".நிலையற்ற";
    std::vector<std::string> args = emccArguments({install, work.string(), native.folder.string()},
                                                  (work / "generated.cpp").string(), {}, (root / "index.js").string());
    args.erase(args.begin());  // the compiler itself
    Run build{args, root, root / "em++.out", root / "em++.log", std::nullopt, compilerEnvironment(), "", 0};
    std::optional<int> built = runToEnd(compiler, build);
    if (built && *built != 0 && refusedPrecompiledHeader(readFile(build.stderrFile).value_or("")) &&
        dropPrecompiledHeader(build.args))
        built = runToEnd(compiler, build);
    if (!built || *built != 0) {
        failures.push_back(road + ": em++ failed:\n" + lastLines(readFile(build.stderrFile).value_or(""), 20));
        return;
    }
    Run page{{"--no-experimental-fetch", "index.js"}, root, root / "stdout", root / "stderr", native.stdinFile, {}, "", 0};
    std::optional<int> status = runToEnd(node, page);
    if (!status) {
        failures.push_back(road + ": node did not end in time");
        return;
    }
    check(road + ": exit status", linesOf(control("status").value_or("0")).front(), std::to_string(*status), false);
    check(road + ": standard output", expectedOut, readFile(page.stdoutFile).value_or(""), true);
    check(road + ": standard error", expectedErr, readFile(page.stderrFile).value_or(""), true);
}

// Case names and arguments may hold shell code that would make a file named
// kInjectedFile; since no shell is ever involved, it never appears.
void Case::checkNothingRan(const std::string& what, const fs::path& where) {
    std::error_code error;
    for (fs::recursive_directory_iterator walk(where, error), end; !error && walk != end; walk.increment(error))
        if (walk->path().filename() == kInjectedFile)
            failures.push_back(what + ": shell code in a name was run: " + walk->path().string() + " exists");
}

int Case::run() {
    std::string pattern = (fs::temp_directory_path() / "kovurai-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    scratch = pattern;
    int index = 0;
    for (const auto& args : argumentLists(control("args"))) runOnce(index++, args);
    if (failures.empty()) {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        if (!webRoadMissing) return 0;
        std::cout << "the native road holds; the web road is skipped: em++, node or the web runtime is missing\n";
        return kSkipped;
    }
    for (const std::string& failure : failures) std::cerr << failure << "\n\n";
    std::cerr << "case " << folder.filename().string() << " failed; its runs are kept in " << scratch.string() << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kovurai_e2e_runner <driver executable> <case folder>\n";
        return 2;
    }
    try {
        Case testCase(fs::absolute(argv[1]).string(), fs::absolute(argv[2]));
        return testCase.run();
    } catch (const std::exception& e) {
        std::cerr << "the case could not be run: " << e.what() << "\n";
        return 1;
    }
}
