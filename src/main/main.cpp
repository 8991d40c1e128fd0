// The driver ஒவெ: reads the command line, runs the lexer, the parser and the
// generator on one source file once, then takes the native road (g++, run
// the program; with --கண்காணி rebuild on every change) or the web road (em++,
// the preview server on 127.0.0.1:6931, rebuild on every change).
//
// Exit status: 0 after the version box; the program's own status after a
// build and run; 1 for a usage error, an unreadable source, a failed stage
// of the first build or a failed C++ build; 0 when Ctrl+C ends the web road.
// A coded diagnostic of the first build ends the process with status 1 from
// inside that stage; in a rebuild the watch loop goes on after its box.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "error_handler.h"
#include "native_build.h"
#include "pipeline.h"
#include "platform.h"
#include "source_reader.h"
#include "web_road.h"

namespace fs = std::filesystem;

namespace {

void printWebStartLines() {
    std::cout << "🚀 ஒரிவெல் - வலைத்தள உருவாக்கம் தொடங்குகிறது...\n"
              << std::string(55, '-') << "\n"
              << "⌛ உங்கள் கொவுரை ஆழமாகப் பகுப்பாய்வு செய்யப்படுகிறது...    " << std::flush;
}

// The folder வெளியீடு of the web road, a real folder of ours; false after a
// message when it cannot be made.
bool prepareOutputFolder() {
    const std::string folder = (fs::current_path() / "வெளியீடு").string();
    if (makeOwnFolder(folder)) return true;
    std::cerr << "பிழை: '" << folder << "' என்ற கோப்புறையை உருவாக்க முடியவில்லை!" << std::endl;
    return false;
}

// The first build: a failure of any stage ends the driver. The road is
// chosen here, once: --வலை or a வலைதளம் block takes the web road.
// `readAt` is the source file's time when it was read, so that a save made
// while this build runs is seen by the watch loop.
int firstBuild(const std::string& installFolder, const CommandLine& line, const std::string& source,
               std::optional<std::int64_t> readAt) {
    const std::string& filename = line.source;
    bool web = line.web;
    if (web) printWebStartLines();
    std::optional<WorkFolder> work;
    std::string generated;
    Parsed parsed;
    try {
        parsed = lexAndParse(source, filename);
        if (!web && holdsWebApp(parsed.program)) {
            web = true;
            printWebStartLines();
        }
        if (web) std::cout << "முடிந்தது\n" << "🎨 பயனர் இடைமுகம் மற்றும் அசைவூட்டங்கள் செதுக்கப்படுகிறது... " << std::flush;
        work = prepareWorkFolder();
        if (!work) return 1;
        generated = generateCode(parsed, source, filename);
    } catch (const StageFailure& failure) {
        std::cerr << kRed << textsOf(failure.stage).firstBuild << kReset << "\n"
                  << ErrorHandler::printable(failure.text) << std::endl;
        return 1;
    }
    if (web) {
        std::cout << "முடிந்தது\n";
        if (!prepareOutputFolder()) return 1;
        // generated.cpp is left empty: the web build writes its own source.
        if (!writeGenerated(work->generatedSource, "")) return 1;
        runWebRoad(parsed.program, generated, filename,
                   {installFolder, work->shortForm, fs::current_path().string()}, readAt);
    }
    FileLock hold = lockWorkFolder(work->shortForm);
    if (!writeGenerated(work->generatedSource, generated)) return 1;

    printTezhunBanner();
    NativeResult result = buildNativeApp(installFolder, work->generatedSource, work->shortForm, std::move(hold),
                                         compilingLine(filename));
    if (line.watch) watchNative(installFolder, filename, *work, readAt);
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
    std::optional<std::int64_t> readAt = modificationTime(line.source);
    std::optional<std::string> source = readSourceFile(line.source);
    if (!source) {
        reportUnopenable(line.source);
        return 1;
    }
    return firstBuild(installFolder, line, *source, readAt);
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
