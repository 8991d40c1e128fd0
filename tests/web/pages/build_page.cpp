// Builds one browser test page from a .கொவுரை source the way the driver's web
// road does: lex, parse and generate through the driver's pipeline, then the
// driver's own web build (em++ arguments, page template, preloaded files),
// with the test hooks appended to the generated file in their order. The
// finished page is copied out of the project's வெளியீடு folder into the
// output folder.
//
//   build_page INSTALL PROJECT OUT SOURCE.கொவுரை HOOK.cpp [HOOK.cpp ...] [LEVEL]
//
// INSTALL is the driver's install tree (bin/), PROJECT the folder the build
// runs in (its assets/ folder is preloaded, as in a user's project), OUT
// the folder the runner serves. LEVEL, when given (-O0, -O2 ...), relinks
// the same generated file at that optimisation level instead of the web
// build's own; the benchmark compares levels with it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "emcc_arguments.h"
#include "pipeline.h"
#include "platform.h"
#include "preview_server.h"
#include "source_reader.h"
#include "web_build.h"
#include "web_page.h"
#include "web_preload.h"

namespace fs = std::filesystem;

namespace {

const char* const kOutputFolder = "வெளியீடு";
const char* const kWorkFolder = ".வேலை";
const char* const kWebSource = "வலை_வெளியீடு.cpp";
const char* const kBuiltFiles[] = {"index.js", "index.wasm", "index.data"};

bool fail(const std::string& message) {
    std::cerr << "build_page: " << message << "\n";
    return false;
}

std::string absolute(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

// The same generated file linked again at another level, into the output.
bool relinkAt(const std::string& level, const Program& program, const WebBuildPaths& paths) {
    std::set<std::string> media;
    for (const auto& statement : program.statements) collectImagePaths(statement.get(), media);
    std::vector<std::string> warnings;
    std::vector<std::string> preload =
        preloadArguments(media, extractHeaderProperty(program, "பின்னணிகாணொளி"), paths.projectFolder, warnings);
    std::vector<std::string> args = emccArguments(paths, paths.workFolder + "/" + kWebSource, preload,
                                                  paths.projectFolder + "/" + kOutputFolder + "/index.js");
    for (std::string& arg : args)
        if (arg.size() == 3 && arg.compare(0, 2, "-O") == 0) arg = level;
    dropPrecompiledHeader(args);  // made at the web build's own level only
    const std::string log = paths.workFolder + "/relink.log";
    std::error_code error;
    fs::remove(log, error);
    if (run_command_to_log(args, log) != 0) return fail("em++ at " + level + " failed; see " + log);
    return true;
}

bool copyOut(const std::string& project, const std::string& out) {
    std::error_code error;
    fs::create_directories(out, error);
    for (const char* name : kBuiltFiles) {
        fs::path from = fs::path(project) / kOutputFolder / name;
        fs::path to = fs::path(out) / name;
        fs::remove(to, error);
        if (fs::exists(from) && !fs::copy_file(from, to, fs::copy_options::overwrite_existing, error))
            return fail("cannot copy " + from.string());
    }
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    std::ofstream page(fs::path(out) / "index.html", std::ios::binary | std::ios::trunc);
    page << g_web_html;
    return page ? true : fail("cannot write the page into " + out);
}

bool buildPage(const std::vector<std::string>& args) {
    const std::string install = absolute(args[1]);
    const std::string project = absolute(args[2]);
    const std::string out = absolute(args[3]);
    const std::string sourcePath = absolute(args[4]);
    std::optional<std::string> source = readSourceFile(sourcePath);
    if (!source) return fail("cannot read " + sourcePath);
    std::string hooks;
    std::string level;
    for (std::size_t i = 5; i < args.size(); ++i) {
        if (args[i].compare(0, 2, "-O") == 0) {
            level = args[i];
            continue;
        }
        std::optional<std::string> hook = readSourceFile(args[i]);
        if (!hook) return fail("cannot read " + args[i]);
        hooks += "\n" + *hook;
    }

    std::error_code error;
    fs::create_directories(fs::path(project) / kWorkFolder, error);
    fs::current_path(project, error);  // em++ finds the preloaded files from here
    if (error) return fail("cannot enter " + project);

    Parsed parsed = lexAndParse(*source, sourcePath);
    std::string generated = generateCode(parsed, *source, sourcePath) + hooks;
    WebBuildPaths paths{install, project + "/" + kWorkFolder, project};
    if (!buildWebApp(parsed.program, generated, paths)) return fail("the web build failed");
    if (!level.empty() && !relinkAt(level, parsed.program, paths)) return false;
    return copyOut(project, out);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    if (args.size() < 6) {
        std::cerr << "usage: build_page INSTALL PROJECT OUT SOURCE.கொவுரை HOOK.cpp [HOOK.cpp ...] [LEVEL]\n";
        return 2;
    }
    try {
        return buildPage(args) ? 0 : 1;
    } catch (const StageFailure& failure) {
        std::cerr << "build_page: " << textsOf(failure.stage).firstBuild << "\n" << failure.text << "\n";
    } catch (const std::exception& e) {
        std::cerr << "build_page: " << e.what() << "\n";
    }
    return 1;
}
