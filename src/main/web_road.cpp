// The web road and its watch loop: see web_road.h.
#include "web_road.h"

#include <exception>
#include <iostream>
#include <vector>

#include "command_line.h"
#include "pipeline.h"
#include "platform.h"
#include "preview_server.h"
#include "source_reader.h"
#include "web_build.h"

namespace {

const char* const kPreviewAddress = "http://127.0.0.1:6931/";
const int kPreviewPort = 6931;
const char* const kStopLine = "\n👋 சேவையகம் நிறுத்தப்பட்டது \n";
const std::string kRule(55, '-');

// A web build that throws is a failed build: the driver goes on. Holding
// the work folder, it first removes what earlier runs left at fresh names
// (a driver killed outright): no other build writes one meanwhile.
bool tryBuildWebApp(const Program& program, const std::string& generated, const WebBuildPaths& paths) {
    FileLock hold = lockWorkFolder(paths.workFolder);
    if (hold.held())
        for (const char* name : kFreshlyWritten) removeFreshLeftovers(paths.workFolder + "/" + name);
    try {
        return buildWebApp(program, generated, paths);
    } catch (const std::exception& e) {
        std::cerr << kRed << "🚨 " << e.what() << kReset << std::endl;
        return false;
    }
}

void printServingLines() {
    std::cout << "வெற்றி!" << std::endl;
    std::cout << kRule << std::endl;
    std::cout << "🚀 " << kGreen << "உள்ளூர் சேவையகம் 6931-ல் கெத்தாக இயங்குகிறது..." << kReset << "\n";
    std::cout << "👉 " << kCyan << kPreviewAddress << kReset << "\n";
    std::cout << "👀 கோப்பு கண்காணிக்கப்படுகிறது... (நிறுத்த Ctrl+C அழுத்தவும்)\n";
    std::cout << kRule << std::endl;
    std::cout << "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது..." << std::endl;
}

// Only a desktop session has a browser to open; its failure is one line.
void openBrowser() {
    if (!getEnvironment("DISPLAY") && !getEnvironment("WAYLAND_DISPLAY")) return;
    const std::string failure = std::string("⚠️ பிரவுசரைத் திறக்க முடியவில்லை: ") + kPreviewAddress;
    if (!startDetached({"xdg-open", kPreviewAddress}, failure)) std::cerr << failure << std::endl;
}

void rebuildWeb(const std::string& filename, const WebBuildPaths& paths) {
    std::cout << "\n🔄 மாற்றம் கண்டறியப்பட்டது! வலைத்தளம் புதுப்பிக்கப்படுகிறது..." << std::endl;
    std::optional<std::string> source = readSourceFile(filename);
    if (!source) {
        reportUnopenable(filename);
        return;
    }
    Parsed parsed;
    std::string generated;
    try {
        RebuildScope rebuild;
        parsed = lexAndParse(*source, filename);
        generated = generateCode(parsed, *source, filename);
    } catch (const StageFailure& failure) {
        std::cerr << kRed << textsOf(failure.stage).webWatch << kReset << "\n" << std::flush;
        return;
    } catch (const CodedDiagnostic&) {
        return;  // its box is printed; the server keeps the last good build
    }
    if (tryBuildWebApp(parsed.program, generated, paths))
        std::cout << "✅ தளம் புதுப்பிக்கப்பட்டது! பிரவுசரில் பார்க்கவும்." << std::endl;
}

}  // namespace

void runWebRoad(const Program& program, const std::string& generated, const std::string& filename,
                const WebBuildPaths& paths, std::optional<std::int64_t> readAt) {
    // Ctrl+C, SIGTERM or SIGHUP in the middle of a build (em++ takes
    // seconds) leave none of this process's work files behind.
    std::vector<std::string> ownWorkFiles;
    for (const char* name : kFreshlyWritten) ownWorkFiles.push_back(freshNameFor(paths.workFolder + "/" + name));
    removeOnEndingSignals(ownWorkFiles);
    std::cout << "📦 ஊடகக் கோப்புகள் அனைத்தும் இணைக்கப்படுகிறது...        " << std::endl;
    std::cout << "🌍 நவீன வலைத்தளம் முழுமையாகத் தொகுக்கப்படுகிறது...      " << std::endl;
    bool built = tryBuildWebApp(program, generated, paths);
    if (built)
        printServingLines();
    else
        std::cout << kRed << "தோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்." << kReset << std::endl;
    exitOnInterrupt(kStopLine);
    // Listening first, so the browser never meets a closed port.
    bool listening = startLocalServer(kPreviewPort, paths.projectFolder);
    if (built && listening) openBrowser();
    watchSource(filename, [&] { rebuildWeb(filename, paths); }, readAt);
}
