// The web road: the em++ build of a web application into வெளியீடு, the page
// made from the install tree's template, and the web watch loop.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ast.h"
#include "pipeline.h"

// ---- reading the syntax tree ------------------------------------------------

// The header property `key` of the first web application whose header holds
// it: a text literal's text, a colour's hex text or name; empty when none.
std::string extractHeaderProperty(const Program& program, std::string key);

// Adds every literal image and font path that `statement` names (a web
// application's header and body, widgets with their children and the
// widgets carried in their properties) to `paths`.
void collectImagePaths(const Statement* statement, std::set<std::string>& paths);

// ---- the page -------------------------------------------------------------------

bool fileExists(const std::string& path);
std::string base64_encode_logo(const std::vector<unsigned char>& bytes);

// Text made safe between HTML tags and inside attribute values; "{" is
// written as a character reference too, so no placeholder can be formed.
std::string escapeHtml(const std::string& text);

// The background placeholder's value: "#" and 3, 4, 6 or 8 hex digits, or a
// colour word of letters only; anything else gives "#ffffff".
std::string backgroundColour(const std::string& property);

// The icon placeholder's value: a data URI of the file `iconPath` names when
// it is a regular file under `projectFolder` of at most 1 MiB, else
// "file-icon.png". The media type follows the suffix, case-sensitively.
std::string iconReplacement(const std::string& iconPath, const std::string& projectFolder);

// The live-reload script for a page of version `version`.
std::string liveReloadScript(int version);

// The template with its placeholders filled: the title (escaped) and the
// icon at their first occurrence, the background at every one, the script
// tag at "{{{ SCRIPT }}}" or before the first "</body>", then the
// live-reload script before the first "</body>".
std::string fillTemplate(const std::string& page, const std::string& title, const std::string& icon,
                         const std::string& background, int version);

// ---- em++ -------------------------------------------------------------------------

// The --preload-file arguments for an `assets` folder in `projectFolder`,
// the set of paths and the header's background video, in that order, each
// packed under its own name; paths that leave the project, as written or
// through a symbolic link, are left out with a warning in `warnings`, and
// so are links inside `assets` that lead outside it or nowhere
// (--exclude-file).
std::vector<std::string> preloadArguments(const std::set<std::string>& paths, const std::string& video,
                                          const std::string& projectFolder, std::vector<std::string>& warnings);

// The toolchain's Tamil face (the install tree's எழுத்துருக்கள் folder),
// preloaded at each of the web main's two font paths where the project has
// no file of its own: "--preload-file" with "<face>@<path>" for each. None
// when the install tree has no face.
std::vector<std::string> toolchainFaceArguments(const std::string& installFolder, const std::string& projectFolder);

struct WebBuildPaths {
    std::string installFolder;
    std::string workFolder;     // the work folder's short form
    std::string projectFolder;  // the current folder, served by the preview server
};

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

// One full web build: the generated text into வலை_வெளியீடு.cpp, em++ into a
// new staging folder, which takes the place of வெளியீடு on success; then
// the page is published and g_appVersion raised. Every work file is written
// under a fresh name and renamed into place. A failure keeps the last good
// app and its version, and prints the red lines with em++'s log, after a
// line saying how to mend what stopped the build when it was not the
// program: em++ or a runtime object missing, a full or read-only folder.
bool buildWebApp(const Program& program, const std::string& generated, const WebBuildPaths& paths);

// ---- the road ----------------------------------------------------------------------

// The web road after the first build's stages: builds, starts the preview
// server, opens the browser and watches the source; never returns.
// `readAt` is the source's time when the first build read it.
[[noreturn]] void runWebRoad(const Program& program, const std::string& generated, const std::string& filename,
                             const WebBuildPaths& paths, std::optional<std::int64_t> readAt);
