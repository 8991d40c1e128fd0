// The driver ஒவெ: reads the command line, runs the lexer, the parser and the
// generator on one source file, builds the generated C++ with g++ and runs
// the program in the same console; with --கண்காணி it rebuilds on every
// change of the source file.
//
// Exit status: 0 after the version box; the program's own status after a
// build and run; 1 for a usage error, an unreadable source, a failed stage
// or a failed C++ build. A coded diagnostic of a stage ends the process with
// status 1 from inside that stage.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ast.h"
#include "generator.h"
#include "lexer.h"
#include "parser.h"
#include "platform.h"
#include "source_reader.h"

namespace fs = std::filesystem;

// Shared with the web build and the preview server: the live-reload counter
// and the finished page.
std::atomic<int> g_appVersion{1};
std::mutex g_web_html_mutex;
std::string g_web_html;

bool hasEnding(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

namespace {

// ---- console look -------------------------------------------------------

const char* const kRed = "\x1b[1;31m";
const char* const kGreen = "\x1b[1;32m";
const char* const kBlue = "\x1b[1;34m";
const char* const kCyan = "\x1b[1;36m";
const char* const kWhite = "\x1b[1;37m";
const char* const kReset = "\x1b[0m";

const char* const kDefaultSource = "முதன்மை.கொவுரை";
const char* const kSourceExtension = ".கொவுரை";
const char* const kWorkFolderName = ".நிலையற்ற";

std::string repeat(const std::string& unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// Terminal columns of a UTF-8 text: one per character, none for the Tamil
// marks that sit on the letter before them (anusvara, vowel sign ii, virama).
int displayWidth(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        bool mark = false;
        if (length == 3 && i + 2 < text.size()) {
            unsigned codePoint = ((lead & 0x0Fu) << 12) |
                                 ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            mark = codePoint == 0x0B82 || codePoint == 0x0BC0 || codePoint == 0x0BCD;
        }
        if (!mark) ++width;
        i += length;
    }
    return width;
}

void printVersionBox() {
    const int inner = 46;
    const std::string name = "ஒரிவெல்";
    int left = (inner - displayWidth(name)) / 2;
    int right = inner - displayWidth(name) - left;
    std::cout << "\n"
              << kCyan << "  ┌" << repeat("─", inner) << "┐\n"
              << "  │" << repeat(" ", left) << name << repeat(" ", right) << "│\n"
              << "  └" << repeat("─", inner) << "┘\n"
              << kReset
              << "    " << kWhite << "பதிப்பு" << kReset << "      : மு-பதிப்பு - 0.2\n"
              << "    " << kWhite << "தளம்" << kReset << "         : "
              << (kWindowsBuild ? "Windows" : "தெரியாத தளம்") << "\n\n";
    std::cout.flush();
}

}  // namespace

void printTezhunBanner() {
    const int inner = 58;
    const int nameColumn = 20;
    const std::string name = "ஒ ரி வெ ல்";
    const std::string blankLine = " │" + repeat(" ", inner) + "│";
    std::cout << kBlue;
    std::cout << " ┌" << repeat("─", inner) << "┐" << std::endl;
    std::cout << blankLine << std::endl;
    std::cout << " │" << repeat(" ", nameColumn) << kCyan << name
              << repeat(" ", inner - nameColumn - displayWidth(name)) << "│" << std::endl;
    std::cout << blankLine << std::endl;
    std::cout << " └" << repeat("─", inner) << "┘" << std::endl;
    std::cout << kGreen << "    [ பதிப்பு: 0.2-முதல்_பதிப்பு ]" << kReset << "\n" << std::endl;
}

void animateCompilation(std::string fileName) {
    const std::string text = "✨ ஒரிவெல் -> " + fileName + " தொகுக்கப்படுகிறது...";
    std::cout << kCyan;
    for (char byte : text) {
        std::cout << byte << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::cout << kReset << std::endl;
}

namespace {

// ---- toolchain environment ------------------------------------------------

// The folder holding the first regular file called `program` under `root`,
// walked in the file system's order; empty when there is none.
std::string findProgramFolder(const fs::path& root, const std::string& program) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return "";
    fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        std::error_code kindError;
        if (walk->path().filename() == program && walk->is_regular_file(kindError))
            return walk->path().parent_path().string();
    }
    return "";
}

}  // namespace

// With an Emscripten SDK beside the driver, its tools go first on the search
// path of every later child process.
void injectEmscriptenEnvironment(const std::string& installFolder) {
    const std::string root = installFolder + "/emsdk";
    std::error_code error;
    if (!fs::exists(root, error)) return;
    const std::string compilerFolder = root + "/upstream/emscripten";
    const std::string pythonFolder = findProgramFolder(root + "/python", "python3");
    const std::string nodeFolder = findProgramFolder(root + "/node", "node");

    const std::string separator(1, kSearchPathSeparator);
    std::string path = compilerFolder + separator + root + separator;
    if (!pythonFolder.empty()) path += pythonFolder + separator;
    if (!nodeFolder.empty()) path += nodeFolder + separator;
    path += getEnvironment("PATH").value_or("");

    setEnvironment("PATH", path);
    setEnvironment("EMSDK", root);
    setEnvironment("EMSDK_PYTHON", pythonFolder.empty() ? "python3" : pythonFolder + "/python3");
    setEnvironment("EMSDK_NODE", nodeFolder.empty() ? "node" : nodeFolder + "/node");
}

namespace {

// The folder imports are looked up in after the path as written:
// KOVURAI_MODULE_DIR when set (an absolute folder), else the install tree's
// தொகுப்புகள். False after a message when the variable is not absolute.
bool chooseModuleLibraryFolder(const std::string& installFolder) {
    std::string folder = installFolder + "/தொகுப்புகள்/";
    if (auto setting = getEnvironment("KOVURAI_MODULE_DIR"); setting && !setting->empty()) {
        if ((*setting)[0] != '/') {
            std::cerr << kRed << "பிழை: KOVURAI_MODULE_DIR ஒரு முழுப் பாதையாக இருக்க வேண்டும்: '"
                      << *setting << "'" << kReset << std::endl;
            return false;
        }
        folder = *setting;
        if (!hasEnding(folder, "/")) folder += "/";
    }
    setModuleLibraryFolder(folder);
    return true;
}

// ---- command line -----------------------------------------------------------

struct CommandLine {
    bool version = false;
    bool web = false;
    bool watch = false;
    std::string source;  // as typed; empty when none was given
};

CommandLine readCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--பதிப்பு" || arg == "--version" || arg == "-v") {
            line.version = true;
            return line;
        }
        if (arg == "--வலை") line.web = true;
        else if (arg == "--கண்காணி") line.watch = true;
        else if (hasEnding(arg, kSourceExtension)) line.source = arg;
    }
    return line;
}

bool canOpenSource(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

void reportUnopenable(const std::string& path) {
    std::cerr << "பிழை: '" << path << "' என்ற கோப்பை திறக்க முடியவில்லை!" << std::endl;
}

// ---- the pipeline -----------------------------------------------------------

enum class Stage { lex, parse, generate };

// What each stage prints when it throws: on the first build (which then
// ends) and in the native watch loop (which goes on).
struct StageTexts {
    const char* firstBuild;
    const char* nativeWatch;
};

StageTexts textsOf(Stage stage) {
    switch (stage) {
    case Stage::lex:
        return {"🚨 (சொல் பகுப்பாய்வு): உமது நிரலில் ஏதோ பிழை உள்ளது. சரிபார்க்கவும்!", "லெக்சர் பிழை: "};
    case Stage::parse:
        return {"🚨 (இலக்கணப் பகுப்பாய்வு): நிரலின் கட்டமைப்பில் பிழை உள்ளது!", "பார்சர் பிழை: "};
    case Stage::generate:
        break;
    }
    return {"🚨 (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!", "ஜெனரேட்டர் பிழை: "};
}

// A standard exception thrown inside a stage, with the stage it came from.
struct StageFailure {
    Stage stage;
    std::string text;
};

template <class Work>
auto runStage(Stage stage, Work&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        throw StageFailure{stage, e.what()};
    }
}

// The syntax tree with the parser whose tables point into it; the program
// is declared first so that it outlives every use of those tables.
struct Parsed {
    Program program;
    std::unique_ptr<Parser> parser;
};

Parsed lexAndParse(const std::string& source, const std::string& filename) {
    std::vector<Token> tokens = runStage(Stage::lex, [&] {
        Lexer lexer(source, filename);
        return lexer.tokenize();
    });
    Parsed parsed;
    runStage(Stage::parse, [&] {
        parsed.parser = std::make_unique<Parser>(tokens, source, filename);
        parsed.program = parsed.parser->parse();
        return 0;
    });
    return parsed;
}

std::string generateCode(const Parsed& parsed, const std::string& source, const std::string& filename) {
    return runStage(Stage::generate, [&] {
        Generator generator(parsed.program, parsed.parser->functions, parsed.parser->structs,
                            parsed.parser->abstractStructs, source, filename);
        return generator.generate();
    });
}

bool holdsWebApp(const Program& program) {
    for (const auto& statement : program.statements)
        if (dynamic_cast<const WebAppNode*>(statement.get())) return true;
    return false;
}

// The web road is not part of this driver yet.
int stopOnWebRoad() {
    std::cerr << kRed << "பிழை: வலைத்தள உருவாக்கம் (--வலை, வலைதளம்) இந்தப் பதிப்பில் இன்னும் இல்லை!"
              << kReset << std::endl;
    return 1;
}

// The work folder and the paths in it, fixed on the first build.
struct WorkFolder {
    std::string shortForm;
    std::string generatedSource;
};

std::optional<WorkFolder> prepareWorkFolder() {
    const std::string folder = (fs::current_path() / kWorkFolderName).string();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        std::cerr << "பிழை: '" << folder << "' என்ற கோப்புறையை உருவாக்க முடியவில்லை!" << std::endl;
        return std::nullopt;
    }
    hideFolder(folder);
    WorkFolder work;
    work.shortForm = getSafeMinGWPath(folder);
    work.generatedSource = work.shortForm + "/generated.cpp";
    return work;
}

bool writeGenerated(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file.is_open()) {
        file << text;
        file.close();
        if (!file.fail()) return true;
    }
    std::cerr << "Error: " << path << " என்ற கோப்பை உருவாக்க முடியவில்லை!" << std::endl;
    return false;
}

}  // namespace

// ---- the native build ---------------------------------------------------------

struct NativeResult {
    bool built = false;     // g++ succeeded and the program ran
    int programStatus = 1;  // the program's exit status when it ran
};

// Compiles the generated file with g++ against the diagnostics object,
// puts the program in place of the previous one and runs it in this console.
NativeResult buildNativeApp(const std::string& installFolder, const std::string& generatedSource,
                            const std::string& workFolder) {
    const std::string include = getSafeMinGWPath(installFolder) + "/உள்ளடக்கம்";
    const std::string library = getSafeMinGWPath(installFolder) + "/திரட்டு";
    const std::string source = getSafeMinGWPath(generatedSource);
    const std::string finalProgram = workFolder + "/கொவுரை_செயலி";
    const std::string tempProgram = workFolder + "/kovurai_temp_app";
    const std::string object = library + "/error_handler_native_linux.o";

    std::error_code error;
    if (!fs::exists(object, error)) {
        std::cout << "⚙️ சிஸ்டம் ஆப்ஜெக்ட் ஃபைல் புதிதாக உருவாக்கப்படுகிறது...\n";
        run_command({"g++", "-c", installFolder + "/src/error_handler.cpp", "-o", object, "-std=c++17",
                     "-I" + include});
    }

    int status = run_command({"g++", source, object, "-o", tempProgram, "-std=c++17", "-I" + include,
                              "-I" + include + "/nanovg", "-static", "-static-libstdc++", "-static-libgcc",
                              "-lm", "-lpthread"});
    NativeResult result;
    if (status != 0) {
        std::cerr << kRed << "பிழை: தொகுப்பதில் சிக்கல்! உன்னோட கோடை ஒருவாட்டி பாரு மச்சி." << kReset
                  << std::endl;
        return result;
    }
    fs::remove(finalProgram, error);
    fs::rename(tempProgram, finalProgram, error);
    result.built = true;
    result.programStatus = run_command({finalProgram});
    return result;
}

namespace {

// ---- the native watch loop -------------------------------------------------------

const auto kPollInterval = std::chrono::milliseconds(500);

// One rebuild after a change: every stage afresh; a failure is reported and
// the loop waits for the next change.
void rebuildNative(const std::string& installFolder, const std::string& filename, const WorkFolder& work) {
    std::cout << "\n🔄 மாற்றம் கண்டறியப்பட்டது! புதுப்பிக்கப்படுகிறது..." << std::endl;
    std::optional<std::string> source = readSourceFile(filename);
    if (!source) {
        reportUnopenable(filename);
        return;
    }
    std::string generated;
    try {
        Parsed parsed = lexAndParse(*source, filename);
        generated = generateCode(parsed, *source, filename);
    } catch (const StageFailure& failure) {
        std::cerr << textsOf(failure.stage).nativeWatch << failure.text << std::endl;
        return;
    }
    // Building the previous file again would run stale code: stop here.
    if (!writeGenerated(work.generatedSource, generated)) return;
    buildNativeApp(installFolder, work.generatedSource, work.shortForm);
}

// Polls the source file's modification time and rebuilds on every change.
// A file that is missing for a moment (editors replace files on save) is
// waited for; the loop never ends by itself.
[[noreturn]] void watchNative(const std::string& installFolder, const std::string& filename,
                              const WorkFolder& work) {
    std::optional<std::int64_t> stored = modificationTime(filename);
    for (;;) {
        std::optional<std::int64_t> now = modificationTime(filename);
        if (now && now != stored) {
            stored = now;
            rebuildNative(installFolder, filename, work);
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

// ---- the first build -----------------------------------------------------------------

int firstBuild(const std::string& installFolder, const CommandLine& line, const std::string& source) {
    if (line.web) return stopOnWebRoad();
    const std::string& filename = line.source;
    std::optional<WorkFolder> work;
    std::string generated;
    try {
        Parsed parsed = lexAndParse(source, filename);
        if (holdsWebApp(parsed.program)) return stopOnWebRoad();
        work = prepareWorkFolder();
        if (!work) return 1;
        generated = generateCode(parsed, source, filename);
    } catch (const StageFailure& failure) {
        std::cerr << kRed << textsOf(failure.stage).firstBuild << kReset << "\n";
        return 1;
    }
    if (!writeGenerated(work->generatedSource, generated)) return 1;

    printTezhunBanner();
    animateCompilation(filename);
    NativeResult result = buildNativeApp(installFolder, work->generatedSource, work->shortForm);
    if (line.watch) watchNative(installFolder, filename, *work);
    return result.built ? result.programStatus : 1;
}

int runDriver(int argc, char** argv) {
    prepareConsole();
    std::ios::sync_with_stdio(false);
    const std::string installFolder = getAppDirectory();
    injectEmscriptenEnvironment(installFolder);

    std::vector<std::string> args(argv, argv + argc);
    if (args.size() < 2 && !canOpenSource(kDefaultSource)) {
        std::cerr << "பிழை: இயலவில்லை! \n"
                  << "பயன்பாடு: ./ஒவெ <கோப்புப்பெயர்.கொவுரை>\n"
                  << "அல்லது 'முதன்மை.கொவுரை' என்ற கோப்பை உருவாக்கவும்.\n";
        return 1;
    }
    CommandLine line = readCommandLine(args);
    if (line.version) {
        printVersionBox();
        return 0;
    }
    if (!chooseModuleLibraryFolder(installFolder)) return 1;
    if (line.source.empty()) {
        if (!canOpenSource(kDefaultSource)) {
            std::cerr << "பிழை: செல்லாத கோப்பு அல்லது கோப்பு இல்லை! ❌\n";
            return 1;
        }
        line.source = kDefaultSource;
        std::cout << "ℹ️ கோப்புப் பெயர் தரப்படவில்லை. தானாகவே 'முதன்மை.கொவுரை' எடுக்கப்படுகிறது...\n";
    }
    std::optional<std::string> source = readSourceFile(line.source);
    if (!source) {
        reportUnopenable(line.source);
        return 1;
    }
    return firstBuild(installFolder, line, *source);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runDriver(argc, argv);
    } catch (const std::exception& e) {
        // Nothing inside the driver should get here; end in order all the same.
        std::cerr << kRed << "பிழை: " << e.what() << kReset << std::endl;
        return 1;
    }
}
