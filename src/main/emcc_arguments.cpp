// The em++ line of a web build: see emcc_arguments.h.
#include "emcc_arguments.h"

#include <algorithm>
#include <sstream>

#include "platform.h"
#include "web_flags.h"
#include "web_preload.h"

namespace {

// The runtime's header, which every generated file includes, precompiled by
// em++ in the include folder with the compile options of the em++ line below.
const char* const kPrecompiledHeader = "kovurai_web.pch";
const char* const kIncludePch = "-include-pch";
// What em++ (clang) writes, on a line of its own, when it refuses a
// precompiled header: a file that is not one, one made by another compiler
// or with other options, one whose headers changed since.
const char* const kRefusalLineStarts[] = {"error: ", "fatal error: "};
const char* const kRefusalMarks[] = {"PCH file", "precompiled header", "AST file"};

// The include folders and the flags of both em++ lines: the build's
// (cmake/web_flags.cmake, web_flags.h), which the runtime objects and the
// precompiled header were made with.
std::vector<std::string> emccFlags(const std::string& include) {
    std::vector<std::string> flags = {"-I" + include, "-I" + include + "/nanovg"};
    flags.insert(flags.end(), webCompileFlags().begin(), webCompileFlags().end());
    flags.insert(flags.end(), webLinkFlags().begin(), webLinkFlags().end());
    return flags;
}

// The compiler, and after it the precompiled header when the install tree
// has one (it goes before the source; a build without it reads the same
// header from the generated file's own include).
std::vector<std::string> emccHead(const WebBuildPaths& paths, const std::string& include) {
    std::vector<std::string> head = {compilerOf(paths.installFolder)};
    const std::string precompiled = include + "/" + kPrecompiledHeader;
    if (fileExists(precompiled)) head.insert(head.end(), {kIncludePch, precompiled});
    return head;
}

}  // namespace

std::vector<std::string> emccArguments(const WebBuildPaths& paths, const std::string& source,
                                       const std::vector<std::string>& preload, const std::string& output) {
    const std::string include = getSafeMinGWPath(paths.installFolder) + "/உள்ளடக்கம்";
    const std::string library = getSafeMinGWPath(paths.installFolder) + "/திரட்டு";
    std::vector<std::string> args = emccHead(paths, include);
    args.push_back(source);
    for (const char* object : kWebObjects) args.push_back(library + "/" + object);
    std::vector<std::string> flags = emccFlags(include);
    args.insert(args.end(), flags.begin(), flags.end());
    args.insert(args.end(), preload.begin(), preload.end());
    std::vector<std::string> faces = toolchainFaceArguments(paths.installFolder, paths.projectFolder);
    args.insert(args.end(), faces.begin(), faces.end());
    args.insert(args.end(), {"-o", output});
    return args;
}

std::vector<std::string> emccSyntaxArguments(const WebBuildPaths& paths) {
    const std::string include = getSafeMinGWPath(paths.installFolder) + "/உள்ளடக்கம்";
    std::vector<std::string> args = emccHead(paths, include);
    std::vector<std::string> flags = emccFlags(include);
    args.insert(args.end(), flags.begin(), flags.end());
    args.push_back("-fsyntax-only");
    return args;
}

bool dropPrecompiledHeader(std::vector<std::string>& args) {
    auto found = std::find(args.begin(), args.end(), kIncludePch);
    if (found == args.end() || found + 1 == args.end()) return false;
    args.erase(found, found + 2);
    return true;
}

bool refusedPrecompiledHeader(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        bool ownLine = false;
        for (const char* start : kRefusalLineStarts) ownLine = ownLine || startsWith(line, start);
        if (!ownLine) continue;
        for (const char* mark : kRefusalMarks)
            if (line.find(mark) != std::string::npos) return true;
    }
    return false;
}

std::string compilerOf(const std::string& installFolder) {
    const std::string bundled = installFolder + "/emsdk/upstream/emscripten/em++";
    return fileExists(bundled) ? bundled : "em++";
}

std::vector<std::pair<std::string, std::string>> compilerEnvironment() {
    const std::string modules = "/usr/share/nodejs";
    std::string value = getEnvironment("NODE_PATH").value_or("");
    if (value.empty()) value = modules;
    else if (value.find(modules) == std::string::npos) value += std::string(1, kSearchPathSeparator) + modules;
    return {{"NODE_PATH", value}};
}
