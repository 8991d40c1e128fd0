// The driver ஒவெ: reads the command line, runs the lexer, the parser and the
// generator on one source file once, then takes the native road (g++, run
// the program; with --கண்காணி rebuild on every change) or the web road.
//
// Exit status: 0 after the version box; the program's own status after a
// build and run; 1 for a usage error, an unreadable source, a failed stage
// or a failed C++ build. A coded diagnostic of a stage ends the process with
// status 1 from inside that stage.
#include <exception>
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
#include "web_build.h"

namespace {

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
        std::cerr << kRed << textsOf(failure.stage).firstBuild << kReset << "\n"
                  << ErrorHandler::printable(failure.text) << std::endl;
        return 1;
    }
    FileLock hold = lockWorkFolder(*work);
    if (!writeGenerated(work->generatedSource, generated)) return 1;

    printTezhunBanner();
    animateCompilation(filename);
    NativeResult result = buildNativeApp(installFolder, work->generatedSource, work->shortForm, std::move(hold));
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
