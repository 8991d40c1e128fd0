// The mutation fuzz: mutated programs through the lexer, the parser and the
// generator (each in a child process, on the deep stack, with a time
// limit), and what they generate through `g++ -fsyntax-only`, or for a web
// program the driver's own em++ line with `-fsyntax-only`. Counts every
// outcome and keeps the programs that show a fault:
//
//   crash      the pipeline died of a signal
//   hang       the pipeline ran past its time limit
//   uncoded    the pipeline threw an error that names no catalogue code or
//              only the unknown error ஒவெ-399, or ended with status 1
//              without a coded report
//   rejected   g++ (or em++, for a web program) refused the generated C++
//
// Everything else is fine: a coded report (the boxed diagnostic), a coded
// error thrown by the generator, or generated C++ that the compiler
// accepts. Without em++ a web program is generated but not compiled.
//
//   kovurai_fuzz [--web] [--count N] [--jobs J] [--seed S] [--mutations M] [--keep FOLDER] [seed files...]
//
// N programs (3000), J at a time (8), each with 1 to M mutations (4) of a
// seed program; S (1) makes the run repeatable.
//
// Without seed files the programs of the end-to-end cases are the seeds;
// with --web the web programs of the browser tests (tests/web).
// A tool, not a test: it takes minutes and its figures are for reading.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "deep_stack.h"
#include "emcc_arguments.h"
#include "generator.h"
#include "lexer.h"
#include "parser.h"
#include "pipeline.h"

namespace fs = std::filesystem;

namespace {

const int kPipelineSeconds = 20;
const int kCompilerSeconds = 180;

// Words and bytes a mutation may put into a program: keywords, operators,
// brackets, literals at their edges, names C++ or the prelude use, and
// characters that have broken things before.
const char* const DICTIONARY[] = {
    "எனில் ", "இல்லைஎனில் ", "இல்லை ", "சுற்று ", "ஒவ்வொன்றாக ", " இல் ", "செயல் ", "திரும்பு ",
    "கட்டமைப்பு ", "முயற்சி:", "பிடி:", "அச்சிடு ", "மாற்று ", "வினை ", " கூட்டு ", " கழி ",
    " பெருக்கு ", " வகு ", " மீதி ", " இணை ", " சமம் ", " மற்றும் ", " அல்லது ", " கூட்டிசேர் ",
    " வகுசேர் ", " இடதுஇருமை ", "(", ")", "[", "]", "{", "}", ":", ",", ".", " = ", "\"", "'",
    "\n", "    ", "\t", "ஃ", "ஃஃ", "0", "-1", "9223372036854775807", "18446744073709551616", "1.5",
    "int", "class", "NULL", "main", "EOF", "_StructBase", "global_vars", "fn_add_any", "CallTracker",
    "\\", "\\n", "\\x41", "\\u0BAE", "%", "?", ";", "=>", "தான்", "தான்.", "மெய்", "பொய்", ".சேர்(",
    "நீளம்(", "பெரியஎ(", "காஸ்(", "எடு(", "வை(", "நீக்கு(", "எண்(", "உள்ளீடு(", "வலைதளம்", "உரை(",
    "இறக்குமதி \"", "\xC2\xA0", "\x1B", "\x07", "\xE2\x80\xA8", "\xE2\x80\x8D", "ஸ", "ௐ", "௧௨",
    "அகலம் : ", "இடைவெளி : ", "அளவு : ", "வளைவு : ", "மதிப்பு : ", "அழுத்தினால் : ", "50%", "\"%\"",
};

// Numbers a mutation may put in the place of a number: the forms a widget
// property can hold, at their edges.
const char* const NUMBER_FORMS[] = {
    "0", "1", "12.5", "1000000", "2147483648", "99999999999", "9223372036854775808",
    "123456789012345678901234567890", "1234567890123456789012345678901234567890", "௧௨", "௦", "-5", "0%", "50%",
    "250%", "௫௦%", "\"%\"", "\"abc%\"", "\"x%\"", "\"12.5%\"", "\"-5%\"", "\"1e50%\"", "\"௫௦%\"",
};

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// ---------------------------------------------------------------- mutations

using Rng = std::mt19937_64;

size_t pick(Rng& rng, size_t count) { return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(rng); }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void deleteSpan(std::string& text, Rng& rng, const std::vector<std::string>&) {
    if (text.empty()) return;
    size_t at = pick(rng, text.size());
    text.erase(at, 1 + pick(rng, 20));
}

void duplicateSpan(std::string& text, Rng& rng, const std::vector<std::string>&) {
    if (text.empty()) return;
    size_t at = pick(rng, text.size());
    std::string span = text.substr(at, 1 + pick(rng, 40));
    text.insert(pick(rng, text.size() + 1), span);
}

void insertWord(std::string& text, Rng& rng, const std::vector<std::string>&) {
    text.insert(pick(rng, text.size() + 1), DICTIONARY[pick(rng, std::size(DICTIONARY))]);
}

void replaceByte(std::string& text, Rng& rng, const std::vector<std::string>&) {
    if (text.empty()) return;
    text[pick(rng, text.size())] = static_cast<char>(pick(rng, 256));
}

void swapLines(std::string& text, Rng& rng, const std::vector<std::string>&) {
    std::vector<std::string> lines = linesOf(text);
    if (lines.size() < 2) return;
    std::swap(lines[pick(rng, lines.size())], lines[pick(rng, lines.size())]);
    text = joined(lines);
}

void reindentLine(std::string& text, Rng& rng, const std::vector<std::string>&) {
    std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) return;
    std::string& line = lines[pick(rng, lines.size())];
    static const char* const CHANGES[] = {"    ", " ", "\t", ""};
    const char* change = CHANGES[pick(rng, std::size(CHANGES))];
    if (*change)
        line.insert(0, change);
    else
        line.erase(0, std::min<size_t>(4, line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' ')));
    text = joined(lines);
}

// A line of another seed program, put in at a line start.
void spliceLine(std::string& text, Rng& rng, const std::vector<std::string>& seeds) {
    std::vector<std::string> donor = linesOf(seeds[pick(rng, seeds.size())]);
    if (donor.empty()) return;
    std::vector<std::string> lines = linesOf(text);
    lines.insert(lines.begin() + static_cast<long>(pick(rng, lines.size() + 1)), donor[pick(rng, donor.size())]);
    text = joined(lines);
}

// A line repeated many times in a row, or a bracket nested deep.
void growLine(std::string& text, Rng& rng, const std::vector<std::string>&) {
    std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) return;
    size_t at = pick(rng, lines.size());
    std::string line = lines[at];
    size_t times = 2 + pick(rng, 300);
    if (pick(rng, 2) == 0) {
        lines.insert(lines.begin() + static_cast<long>(at), times, line);
    } else {
        size_t open = line.find('(');
        if (open == std::string::npos) return;
        size_t close = line.find(')', open);
        if (close == std::string::npos) return;
        lines[at] = line.substr(0, open) + std::string(times, '(') + line.substr(open + 1, close - open - 1) +
                    std::string(times, ')') + line.substr(close + 1);
    }
    text = joined(lines);
}

// A run of ASCII digits (a number as written) put in another number form.
void replaceNumber(std::string& text, Rng& rng, const std::vector<std::string>&) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])) && (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))
            starts.push_back(i);
    if (starts.empty()) return;
    size_t at = starts[pick(rng, starts.size())];
    size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    text.replace(at, end - at, NUMBER_FORMS[pick(rng, std::size(NUMBER_FORMS))]);
}

using Mutation = void (*)(std::string&, Rng&, const std::vector<std::string>&);
const Mutation MUTATIONS[] = {deleteSpan, duplicateSpan, insertWord, insertWord, replaceByte,
                              swapLines,  reindentLine,  spliceLine, growLine,   replaceNumber};

std::string mutated(const std::vector<std::string>& seeds, Rng& rng, int most) {
    std::string text = seeds[pick(rng, seeds.size())];
    size_t count = 1 + pick(rng, static_cast<size_t>(most));
    for (size_t i = 0; i < count; ++i) MUTATIONS[pick(rng, std::size(MUTATIONS))](text, rng, seeds);
    return text;
}

// ---------------------------------------------------------------- child processes

struct Outcome {
    bool exited = false;
    int status = 0;  // exit status, or the signal
    bool timedOut = false;
};

// Waits for `pid`, killing it (and its process group) past `seconds`.
Outcome waitWithLimit(pid_t pid, int seconds) {
    Outcome outcome;
    for (int tenths = 0;; ++tenths) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            outcome.exited = WIFEXITED(status);
            outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
            return outcome;
        }
        if (tenths > seconds * 10) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            outcome.timedOut = true;
            return outcome;
        }
        usleep(100000);
    }
}

void redirect(int fd, const fs::path& path) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) dup2(file, fd);
}

// Exit statuses of the pipeline child.
const int kGenerated = 0, kReported = 1, kThrown = 4, kWebProgram = 5;

// Lexes, parses and generates `source` in a child; the C++ goes to `cpp`,
// a thrown error's text to `err`, a boxed report to `out`.
Outcome runPipeline(const std::string& source, const fs::path& cpp, const fs::path& out, const fs::path& err) {
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        redirect(1, out);
        redirect(2, err);
        int status = kGenerated;
        runWithDeepStack([&] {
            try {
                const std::string filename = "முதன்மை.கொவுரை";
                std::vector<Token> tokens = Lexer(source, filename).tokenize();
                Parser parser(tokens, source, filename);
                Program program = parser.parse();
                Generator generator(program, parser.functions, parser.structs, parser.abstractStructs, source,
                                    filename);
                writeFile(cpp, generator.generate());
                if (holdsWebApp(program)) status = kWebProgram;
            } catch (const std::exception& error) {
                std::cerr << error.what();
                status = kThrown;
            }
        });
        std::cout.flush();
        std::cerr.flush();
        _exit(status);
    }
    return waitWithLimit(pid, kPipelineSeconds);
}

Outcome runCompiler(std::vector<std::string> args, const fs::path& log) {
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        redirect(1, log);
        redirect(2, log);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return waitWithLimit(pid, kCompilerSeconds);
}

// ---------------------------------------------------------------- one program

// At most 400 bytes of a message, cut before a character, not inside one.
std::string shortened(const std::string& text) {
    size_t end = std::min<size_t>(text.size(), 400);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool startsWithCode(const std::string& text) { return text.rfind("ஒவெ-", 0) == 0; }
// The unknown error names a fault of the generator, not of the program.
bool startsWithUnknownError(const std::string& text) { return text.rfind("ஒவெ-399", 0) == 0; }

std::string firstLineWith(const std::string& text, const std::string& mark) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.find(mark) != std::string::npos) return line;
    return "";
}

struct Options {
    bool web = false;  // the web programs of the browser tests are the seeds
    int count = 3000;
    int jobs = 8;
    int mutations = 4;  // the most mutations one program gets
    unsigned long long seed = 1;
    fs::path keep = "fuzz-findings";
    std::vector<fs::path> seedFiles;
    std::string include = KOVURAI_FUZZ_INCLUDE_DIR;
    std::string compiler = KOVURAI_FUZZ_COMPILER;
    std::string installFolder = KOVURAI_FUZZ_BIN_DIR;  // the driver's install tree, for em++
    bool haveEmxx = std::string(KOVURAI_FUZZ_EMXX) != "";
};

std::vector<std::string> nativeCheck(const Options& options, const fs::path& cpp) {
    return {options.compiler, "-std=c++17", "-fsyntax-only", "-I" + options.include,
            "-I" + options.include + "/nanovg", cpp.string()};
}

std::vector<std::string> webCheck(const Options& options, const fs::path& cpp) {
    const std::string folder = cpp.parent_path().string();
    std::vector<std::string> args = emccSyntaxArguments({options.installFolder, folder, folder});
    args.push_back(cpp.string());
    return args;
}

// The outcome class of one mutated program and a line of detail.
std::pair<std::string, std::string> tryProgram(const Options& options, const std::string& source,
                                               const fs::path& scratch) {
    const fs::path cpp = scratch / "generated.cpp", out = scratch / "out", err = scratch / "err";
    fs::remove(cpp);
    Outcome pipeline = runPipeline(source, cpp, out, err);
    if (pipeline.timedOut) return {"hang", ""};
    if (!pipeline.exited) return {"crash", "signal " + std::to_string(pipeline.status)};
    if (pipeline.status == kReported) {
        std::string shown = readFile(out);
        if (shown.find("ஒவெ-") != std::string::npos) return {"coded report", ""};
        return {"uncoded", "status 1 without a coded report: " + shortened(readFile(err))};
    }
    if (pipeline.status == kThrown) {
        std::string text = readFile(err);
        if (startsWithCode(text) && !startsWithUnknownError(text)) return {"thrown coded", ""};
        return {"uncoded", "thrown: " + shortened(text)};
    }
    bool web = pipeline.status == kWebProgram;
    if (web && !options.haveEmxx) return {"web (not compiled)", ""};
    if (!web && pipeline.status != kGenerated) return {"uncoded", "status " + std::to_string(pipeline.status)};
    const fs::path log = scratch / "compiler.log";
    Outcome compiler = runCompiler(web ? webCheck(options, cpp) : nativeCheck(options, cpp), log);
    const std::string by = web ? " (em++)" : "";
    if (compiler.timedOut) return {"compiler slow" + by, ""};
    if (!compiler.exited || compiler.status != 0) return {"rejected" + by, firstLineWith(readFile(log), "error")};
    return {"compiled" + by, ""};
}

bool isFault(const std::string& kind) {
    return kind == "crash" || kind == "hang" || kind == "uncoded" || kind.rfind("rejected", 0) == 0 ||
           kind.rfind("compiler slow", 0) == 0;
}

// One worker: programs worker, worker + jobs, ... One result line each.
void runWorker(const Options& options, const std::vector<std::string>& seeds, int worker, const fs::path& results) {
    const fs::path scratch = fs::temp_directory_path() / ("kovurai-fuzz-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::current_path(scratch);  // imports a mutation names are looked for here
    std::ofstream log(results, std::ios::trunc);
    for (int i = worker; i < options.count; i += options.jobs) {
        Rng rng(options.seed * 1000003ULL + static_cast<unsigned long long>(i));
        std::string source = mutated(seeds, rng, options.mutations);
        auto [kind, detail] = tryProgram(options, source, scratch);
        std::string kept;
        if (isFault(kind)) {
            kept = (options.keep / (std::to_string(i) + ".கொவுரை")).string();
            writeFile(kept, source);
        }
        std::replace(detail.begin(), detail.end(), '\n', ' ');
        log << i << '\t' << kind << '\t' << kept << '\t' << detail << '\n';
        log.flush();
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

// Every program of the browser tests (not those of the installed node modules).
std::vector<fs::path> webSeeds() {
    std::vector<fs::path> seeds;
    const fs::path root = KOVURAI_FUZZ_WEB_SEED_DIR;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path().filename() == "node_modules") {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file() && entry->path().extension() == ".கொவுரை") seeds.push_back(entry->path());
    }
    return seeds;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "kovurai_fuzz: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--web")
            options.web = true;
        else if (arg == "--count")
            options.count = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--jobs")
            options.jobs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--mutations")
            options.mutations = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--seed")
            options.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--keep")
            options.keep = value();
        else
            options.seedFiles.push_back(arg);
    }
    if (options.seedFiles.empty() && options.web)
        options.seedFiles = webSeeds();
    if (options.seedFiles.empty())
        for (const auto& entry : fs::directory_iterator(KOVURAI_FUZZ_SEED_DIR))
            if (fs::is_regular_file(entry.path() / "முதன்மை.கொவுரை"))
                options.seedFiles.push_back(entry.path() / "முதன்மை.கொவுரை");
    std::sort(options.seedFiles.begin(), options.seedFiles.end());
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    std::vector<std::string> seeds;
    for (const fs::path& file : options.seedFiles) seeds.push_back(readFile(file));
    if (seeds.empty()) {
        std::cerr << "kovurai_fuzz: no seed programs\n";
        return 2;
    }
    options.keep = fs::absolute(options.keep);
    fs::create_directories(options.keep);

    std::vector<pid_t> workers;
    std::vector<fs::path> results;
    for (int worker = 0; worker < options.jobs; ++worker) {
        results.push_back(options.keep / ("results-" + std::to_string(worker) + ".tsv"));
        pid_t pid = fork();
        if (pid == 0) {
            runWorker(options, seeds, worker, results.back());
            _exit(0);
        }
        workers.push_back(pid);
    }
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);

    std::map<std::string, int> counts;
    std::map<std::string, std::vector<std::string>> examples;
    for (const fs::path& file : results) {
        std::istringstream in(readFile(file));
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream parts(line);
            std::string field;
            while (std::getline(parts, field, '\t')) fields.push_back(field);
            if (fields.size() < 2) continue;
            ++counts[fields[1]];
            if (isFault(fields[1]) && examples[fields[1]].size() < 10)
                examples[fields[1]].push_back((fields.size() > 2 ? fields[2] : "") + "  " +
                                              (fields.size() > 3 ? fields[3] : ""));
        }
    }
    int total = 0, faults = 0;
    for (const auto& [kind, count] : counts) {
        total += count;
        if (isFault(kind)) faults += count;
    }
    std::cout << "mutated programs: " << total << " (from " << seeds.size() << " seeds, seed " << options.seed
              << ")\n";
    for (const auto& [kind, count] : counts) std::cout << "  " << kind << ": " << count << "\n";
    std::cout << "faults: " << faults << "\n";
    for (const auto& [kind, list] : examples) {
        std::cout << kind << ":\n";
        for (const std::string& example : list) std::cout << "  " << example << "\n";
    }
    return faults == 0 ? 0 : 1;
}
