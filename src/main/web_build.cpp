// One build of the web road: see web_build.h.
#include "web_build.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "command_line.h"
#include "emcc_arguments.h"
#include "pipeline.h"
#include "platform.h"
#include "preview_server.h"
#include "web_page.h"
#include "web_preload.h"

namespace fs = std::filesystem;

namespace {

const char* const kOutputFolder = "வெளியீடு";
const char* const kStagingFolder = "வெளியீடு_புதிது";
const char* const kWebSource = "வலை_வெளியீடு.cpp";
const char* const kBuildLog = "வலை_தொகுப்பு.log";
// The file that tells whether the work folder can be written.
const char* const kWriteProbe = ".எழுதும்_சோதனை";
// The stack em++'s clang may grow to: it reads nested brackets and blocks
// recursively, and the deepest program the parser takes (its brackets as
// deep as a console program's, its widgets inside one another) needs far
// more than the usual 8 MiB. Only what is used is ever taken.
const unsigned long long kCompilerStack = 1ull << 30;
// A web build writes about a megabyte (index.js and index.wasm of a small
// application); less free space than that is a full disk.
const std::uintmax_t kSpaceForABuild = 1024 * 1024;
const int kLogLinesShown = 20;

// The last `count` lines of a text file, for the failure report.
std::vector<std::string> lastLines(const std::string& path, int count) {
    std::vector<std::string> lines;
    std::istringstream text(readWholeFile(path).value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
        if (static_cast<int>(lines.size()) > count) lines.erase(lines.begin());
    }
    return lines;
}

void publishPage(const std::string& page) {
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    g_web_html = page;
}

bool pagePublished() {
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    return !g_web_html.empty();
}

// A new, empty staging folder: whatever stood there (an earlier build's
// folder, em++'s leftovers, a symbolic link) is removed, never followed.
bool freshStaging(const std::string& staging) {
    std::error_code error;
    fs::remove_all(staging, error);
    return fs::create_directory(staging, error);
}

// ---- what stopped a build, and how to mend it ----------------------------------

std::string missingCompilerLine() {
    return "🔧 em++ கிடைக்கவில்லை: emscripten-ஐ நிறுவவும் (sudo apt-get install emscripten), "
           "பிறகு கருவித்தொகுப்பை மீண்டும் கட்டவும் (bash scripts/example.sh).";
}

std::string missingObjectsLine(const std::string& library, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return "🔧 வலை இயக்கக் கோப்பு இல்லை: " + library + " இல் " + list +
           "; em++ உடன் கருவித்தொகுப்பை மீண்டும் கட்டவும் (bash scripts/example.sh).";
}

std::string fullDiskLine(const std::string& folder) {
    return "🔧 வட்டு நிரம்பியுள்ளது: '" + folder + "' இல் எழுத இடமில்லை; இடத்தை விடுவித்துவிட்டு மீண்டும் சேமிக்கவும்.";
}

std::string unwritableLine(const std::string& folder) {
    return "🔧 '" + folder + "' என்ற கோப்புறையில் எழுத முடியவில்லை; அதை எழுதக்கூடியதாக்கிவிட்டு மீண்டும் சேமிக்கவும்.";
}

// The line for an em++ that is not there or a runtime object the install
// tree lacks; empty when both are in place.
std::string missingToolLine(const std::string& installFolder, const std::string& compiler) {
    if (compiler == "em++" && !onSearchPath("em++")) return missingCompilerLine();
    const std::string library = getSafeMinGWPath(installFolder) + "/திரட்டு";
    std::vector<std::string> missing;
    for (const char* name : kWebObjects)
        if (!fileExists(library + "/" + name)) missing.push_back(name);
    return missing.empty() ? "" : missingObjectsLine(library, missing);
}

bool canWriteIn(const std::string& folder) {
    const std::string probe = freshNameFor(folder + "/" + kWriteProbe);
    std::error_code error;
    fs::remove(probe, error);
    bool written = writeNewFile(probe, "x");
    fs::remove(probe, error);
    return written;
}

// The line for a work folder whose disk is full or that cannot be written;
// empty when files can be written there. `writeFailed`: a write of the
// build's own failed already.
std::string folderTroubleLine(const std::string& folder, bool writeFailed) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (!error && space.available < kSpaceForABuild) return fullDiskLine(folder);
    if (writeFailed || !canWriteIn(folder)) return unwritableLine(folder);
    return "";
}

void reportBuildFailure(const std::string& mend, bool compilerRan, const std::string& logPath) {
    std::cout << "\n";
    if (!mend.empty()) std::cout << mend << "\n";
    std::cout << kRed << "🚨 (ஒவெ-404): நிரலைத் தொகுப்பதில் (Compilation) சிக்கல்!" << kReset << "\n"
              << kYellow << "💡 குறிப்பு: உமது ஒரிவெலின் கட்டமைப்பை (Syntax) ஒருமுறை சரிபார்க்கவும்." << kReset << "\n";
    if (compilerRan) {
        std::cout << "📄 em++ பதிவு: " << logPath << "\n";
        for (const std::string& line : lastLines(logPath, kLogLinesShown)) std::cout << "    " << line << "\n";
    }
    std::cout.flush();
}

// ---- em++ into the staging folder -------------------------------------------------

// What the em++ step of a build came to: the line saying what stopped it
// and how to mend it (empty when em++ itself failed or nothing did), and
// whether em++ ran, so that its log is worth showing.
struct CompileResult {
    bool built = false;
    bool compilerRan = false;
    std::string mend;
};

// One em++ run into a new staging folder, its output in the build log
// (written under a fresh name and renamed into place); em++'s status, or
// nullopt when the staging folder cannot be made.
std::optional<int> runCompiler(const std::vector<std::string>& emcc, const std::string& staging,
                               const std::string& logPath) {
    if (!freshStaging(staging)) return std::nullopt;
    const std::string fresh = freshNameFor(logPath);
    std::error_code error;
    fs::remove(fresh, error);
    allowChildStacksOf(kCompilerStack);
    int status = run_command_to_log(emcc, fresh, {}, compilerEnvironment());
    fs::rename(fresh, logPath, error);
    if (error) fs::remove(fresh, error);
    return status;
}

// em++ into the staging folder when the tools are there and the source was
// written; once more without the precompiled header only when em++ said it
// refused it, so that a program that does not compile costs one run.
CompileResult compileApp(std::vector<std::string> emcc, const WebBuildPaths& paths, bool sourceWritten,
                         const std::string& staging, const std::string& logPath) {
    CompileResult result;
    result.mend = missingToolLine(paths.installFolder, emcc.front());
    if (!result.mend.empty()) return result;
    std::optional<int> status;
    if (sourceWritten) status = runCompiler(emcc, staging, logPath);
    if (status && *status != 0 && refusedPrecompiledHeader(readWholeFile(logPath).value_or("")) &&
        dropPrecompiledHeader(emcc))
        status = runCompiler(emcc, staging, logPath);
    result.compilerRan = status.has_value();
    result.built = status == 0 && fileExists(staging + "/index.js");
    if (!result.built) result.mend = folderTroubleLine(paths.workFolder, !status);
    return result;
}

}  // namespace

const char* const kFreshlyWritten[] = {kWebSource, kBuildLog, kWriteProbe};

bool buildWebApp(const Program& program, const std::string& generated, const WebBuildPaths& paths) {
    const std::string source = paths.workFolder + "/" + kWebSource;
    const bool sourceWritten = replaceFile(source, generated);
    const std::string title = extractHeaderProperty(program, "இணைய_தலைப்பு");
    const std::string icon = extractHeaderProperty(program, "சின்னம்");
    const std::string background = extractHeaderProperty(program, "பின்னணி");

    const std::string templatePath = paths.installFolder + "/உள்ளடக்கம்/template.html";
    std::optional<std::string> pageTemplate = readWholeFile(templatePath);
    if (!pageTemplate) {
        std::cerr << "பிழை: template.html கோப்பு கிடைக்கவில்லை! '" << paths.installFolder
                  << "/உள்ளடக்கம்/template.html' உள்ளதா எனச் சரிபார்க்கவும்.\n";
        return false;
    }
    const int version = g_appVersion.load() + 1;
    const std::string page = fillPageTemplate(*pageTemplate, title, iconReplacement(icon, paths.projectFolder),
                                              backgroundColour(background), version);

    std::set<std::string> mediaPaths;
    for (const auto& statement : program.statements) collectImagePaths(statement.get(), mediaPaths);
    std::vector<std::string> warnings;
    std::vector<std::string> preload =
        preloadArguments(mediaPaths, extractHeaderProperty(program, "பின்னணிகாணொளி"), paths.projectFolder, warnings);
    for (const std::string& warning : warnings) std::cerr << warning;

    const std::string staging = paths.workFolder + "/" + kStagingFolder;
    const std::string output = paths.projectFolder + "/" + kOutputFolder;
    const std::string logPath = paths.workFolder + "/" + kBuildLog;
    const std::vector<std::string> emcc =
        emccArguments(paths, getSafeMinGWPath(source), preload, getSafeMinGWPath(staging) + "/index.js");
    const CompileResult compiled = compileApp(emcc, paths, sourceWritten, staging, logPath);
    // வெளியீடு is only ever a real folder of ours; the staging folder takes its place.
    const bool built = compiled.built && makeOwnFolder(output) && exchangeFolders(staging, output);
    if (!built) {
        // With no good build yet the browser still gets this page.
        if (!pagePublished()) publishPage(page);
        reportBuildFailure(compiled.mend, compiled.compilerRan, logPath);
        return false;
    }
    publishPage(page);
    g_appVersion.store(version);
    return true;
}
