// The em++ line of a web build: the compiler, the precompiled header, the
// runtime objects, the build's flags, the preloaded files and the output;
// the environment em++ runs in; and the precompiled header taken out again
// when em++ refuses it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "web_files.h"

// The runtime objects of the library folder that every web build links.
inline const char* const kWebObjects[] = {"error_handler_web.o", "kovurai_prelude_web.o", "nanovg_web.o"};

// The whole em++ command line that builds `source` into `output` (index.js),
// reading the headers from the include folder's kovurai_web.pch when it is
// there; the toolchain's face follows the preload arguments.
std::vector<std::string> emccArguments(const WebBuildPaths& paths, const std::string& source,
                                       const std::vector<std::string>& preload, const std::string& output);

// The same em++ line as a syntax check: its compiler, precompiled header,
// include folders and options with "-fsyntax-only", without the source, the
// prebuilt objects and the output; the file to check goes at its end. Tests
// and the fuzz tool check generated files with it.
std::vector<std::string> emccSyntaxArguments(const WebBuildPaths& paths);

// Takes the precompiled header out of an em++ line; false when it had none.
bool dropPrecompiledHeader(std::vector<std::string>& args);

// True when em++'s output says it refused the precompiled header (a line
// of its own, "error: " or "fatal error: ", about the PCH file), rather
// than that the program does not compile.
bool refusedPrecompiledHeader(const std::string& log);

// Em++ found beside the driver goes before the one on the search path.
std::string compilerOf(const std::string& installFolder);

// Debian's em++ needs its node modules at -O1 and above.
std::vector<std::pair<std::string, std::string>> compilerEnvironment();
