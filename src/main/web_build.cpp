// The web road of the driver: page, em++ build, publishing, watch loop.
#include "web_build.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "command_line.h"
#include "platform.h"
#include "preview_server.h"
#include "source_reader.h"
#include "web_flags.h"

namespace fs = std::filesystem;

namespace {

const char* const kDefaultTitle = "ஒரிவெல் தளம்";
const char* const kDefaultIcon = "file-icon.png";
const char* const kDefaultBackground = "#ffffff";
const char* const kScriptTag = "<script async type=\"text/javascript\" src=\"index.js\"></script>";
const char* const kOutputFolder = "வெளியீடு";
const char* const kStagingFolder = "வெளியீடு_புதிது";
const char* const kWebSource = "வலை_வெளியீடு.cpp";
const char* const kBuildLog = "வலை_தொகுப்பு.log";
// The file that tells whether the work folder can be written.
const char* const kWriteProbe = ".எழுதும்_சோதனை";
// The work files a web build writes under their fresh names (freshNameFor)
// for a while: the source, em++'s log while em++ runs, the probe.
const char* const kFreshlyWritten[] = {kWebSource, kBuildLog, kWriteProbe};
// The runtime's header, which every generated file includes, precompiled by
// em++ in the include folder with the compile options of the em++ line below.
const char* const kPrecompiledHeader = "kovurai_web.pch";
const char* const kIncludePch = "-include-pch";
// The runtime objects of the library folder that every web build links.
// The stack em++'s clang may grow to: it reads nested brackets and blocks
// recursively, and the deepest program the parser takes (its brackets as
// deep as a console program's, its widgets inside one another) needs far
// more than the usual 8 MiB. Only what is used is ever taken.
const unsigned long long kCompilerStack = 1ull << 30;
const char* const kWebObjects[] = {"error_handler_web.o", "kovurai_prelude_web.o", "nanovg_web.o"};
// What em++ (clang) writes, on a line of its own, when it refuses a
// precompiled header: a file that is not one, one made by another compiler
// or with other options, one whose headers changed since.
const char* const kRefusalLineStarts[] = {"error: ", "fatal error: "};
const char* const kRefusalMarks[] = {"PCH file", "precompiled header", "AST file"};
// A web build writes about a megabyte (index.js and index.wasm of a small
// application); less free space than that is a full disk.
const std::uintmax_t kSpaceForABuild = 1024 * 1024;
const std::uintmax_t kIconLimit = 1024 * 1024;
const int kLogLinesShown = 20;
// How often the open page asks the preview server for its version: a build
// reaches the page at most this long after it is in place.
const int kVersionPollMs = 500;
const std::string kRule(55, '-');

// Suffixes of the files preloaded by name, in any case: the drawing layer
// reads pictures (SVG ones too) only from preloaded files.
const char* const kPreloadSuffixes[] = {".png", ".jpg", ".jpeg", ".mp4", ".gif", ".svg",
                                        ".ttf", ".otf", ".woff", ".woff2"};

// The two faces the web main loads (runtime/web_main.cpp), by their paths
// in the preloaded project, and the toolchain's own Tamil face in the
// install tree, preloaded at each of those paths the project leaves empty.
const char* const kWebMainFaces[] = {"assets/font/Coiny-Regular.ttf", "assets/font/Tamil-Regular.ttf"};
const char* const kToolchainFace = "எழுத்துருக்கள்/NotoSansTamil-Regular.ttf";

// What an image widget without a text literal for its path shows.
const char* const kDefaultImage = "logo.png";

// Widget keys whose text literal names an image file, with or without the
// "style_" prefix of a style group.
const char* const kImageKeys[] = {"சின்னம்", "பின்னணிபடம்", "தேடல்_படம்", "அழி_படம்"};

struct IconType {
    const char* suffix;
    const char* mediaType;
};
const IconType kIconTypes[] = {{".svg", "image/svg+xml"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}};

void addLiteral(const WidgetNode* widget, const std::string& key, std::set<std::string>& paths) {
    auto found = widget->properties.find(key);
    if (found == widget->properties.end()) return;
    if (auto text = dynamic_cast<const StringLiteral*>(found->second.get())) paths.insert(text->value);
}

void collectWidget(const WidgetNode* widget, std::set<std::string>& paths) {
    if (widget->widgetType == "படம்") {
        auto found = widget->properties.find("பாதை");
        bool literal = found != widget->properties.end() && dynamic_cast<const StringLiteral*>(found->second.get());
        if (literal) addLiteral(widget, "பாதை", paths);
        else paths.insert(kDefaultImage);
    }
    for (const char* key : kImageKeys) {
        addLiteral(widget, key, paths);
        addLiteral(widget, std::string("style_") + key, paths);
    }
    if (!widget->textStyle.fontPath.empty()) paths.insert(widget->textStyle.fontPath);
    for (const auto& child : widget->children) collectImagePaths(child.get(), paths);
    for (const auto& [key, value] : widget->properties)
        if (const WidgetNode* carried = carriedWidget(value.get())) collectWidget(carried, paths);
}

void replaceFirst(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void insertBeforeBody(std::string& text, const std::string& insert) {
    size_t at = text.find("</body>");
    if (at != std::string::npos) text.insert(at, insert);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A colour word: ASCII letters, or letters and marks of the Tamil block.
bool isColourWord(const std::string& text) {
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            ++i;
            continue;
        }
        // U+0B80 to U+0BFF: E0 AE 80..BF and E0 AF 80..BF.
        if (c == 0xE0 && i + 2 < text.size()) {
            unsigned char second = static_cast<unsigned char>(text[i + 1]);
            unsigned char third = static_cast<unsigned char>(text[i + 2]);
            if ((second == 0xAE || second == 0xAF) && third >= 0x80 && third <= 0xBF) {
                i += 3;
                continue;
            }
        }
        return false;
    }
    return true;
}

bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// True when `path` is a relative path that stays in the project folder as written.
bool staysInProject(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// The drawing layer reads "nav.PNG" as it reads "nav.png": the suffix is
// matched in any case of its ASCII letters.
bool hasPreloadSuffix(const std::string& path) {
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* suffix : kPreloadSuffixes)
        if (hasEnding(lower, suffix)) return true;
    return false;
}

// A preload argument that packs the file `source` under the name `packed`.
// A "@" of either is written "@@", since a single one starts the packed name.
std::string preloadAs(const std::string& source, const std::string& packed) {
    auto escaped = [](const std::string& path) {
        std::string text;
        for (char c : path) text += c == '@' ? std::string("@@") : std::string(1, c);
        return text;
    };
    return escaped(source) + "@" + escaped(packed);
}

// A file packed under its own name: em++ would otherwise pack a link under
// the name of the file it leads to.
std::string preloadName(const std::string& path) { return preloadAs(path, path); }

// True when nothing of the project stands at `path` (a link that leads
// nowhere counts as something) and every folder on the way is a folder or
// absent, so that em++ can place a file there: a file named like one of
// the folders would make the page fail as it starts.
bool freeInProject(const std::string& projectFolder, const std::string& path) {
    const fs::path relative(path);
    fs::path at(projectFolder);
    std::error_code error;
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        at /= *part;
        const bool last = std::next(part) == relative.end();
        const fs::file_status status = last ? fs::symlink_status(at, error) : fs::status(at, error);
        if (status.type() == fs::file_type::not_found) return true;
        if (last || !fs::is_directory(status)) return false;
    }
    return false;
}

std::string outsideWarning(const std::string& path) {
    return "\n⚠️ எச்சரிக்கை: " + path + " திட்டக் கோப்புறைக்கு வெளியே உள்ளது; சேர்க்கப்படவில்லை! \n";
}

std::string missingWarning(const std::string& path) {
    return "\n⚠️ எச்சரிக்கை: " + path + " என்ற கோப்பு காணப்படவில்லை! \n";
}

enum class Place { inside, outside, missing };

// Where `path` (taken from the project folder) leads once every symbolic
// link on the way is followed: inside the project, outside it, or nowhere.
Place placeOf(const std::string& projectFolder, const std::string& path) {
    std::error_code error;
    const fs::path project = fs::canonical(projectFolder, error);
    if (error) return Place::missing;
    const fs::path real = fs::canonical(fs::path(projectFolder) / path, error);
    if (error) return Place::missing;
    return startsWith(real.string(), project.string() + "/") ? Place::inside : Place::outside;
}

// A name em++ matches as it is: the wildcard characters of its exclude
// patterns each stand inside brackets.
std::string literalPattern(const std::string& name) {
    std::string pattern;
    for (char c : name) pattern += c == '*' || c == '?' || c == '[' ? std::string("[") + c + "]" : std::string(1, c);
    return pattern;
}

// em++ reads every file of a preloaded folder through its links: each link
// under assets/ that leads outside the project or nowhere is excluded, with
// its warning.
void excludeStrayLinks(const std::string& projectFolder, std::vector<std::string>& args,
                       std::vector<std::string>& warnings) {
    const fs::path project(projectFolder);
    std::error_code error;
    fs::recursive_directory_iterator walk(project / "assets", fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        std::error_code kindError;
        if (!walk->is_symlink(kindError)) continue;
        const std::string name = walk->path().lexically_relative(project).string();
        const Place place = placeOf(projectFolder, name);
        if (place == Place::inside) continue;
        warnings.push_back(place == Place::outside ? outsideWarning(name) : missingWarning(name));
        args.insert(args.end(), {"--exclude-file", literalPattern(name)});
    }
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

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

// Em++ found beside the driver goes before the one on the search path.
std::string compilerOf(const std::string& installFolder) {
    const std::string bundled = installFolder + "/emsdk/upstream/emscripten/em++";
    return fileExists(bundled) ? bundled : "em++";
}

// Debian's em++ needs its node modules at -O1 and above.
std::vector<std::pair<std::string, std::string>> compilerEnvironment() {
    const std::string modules = "/usr/share/nodejs";
    std::string value = getEnvironment("NODE_PATH").value_or("");
    if (value.empty()) value = modules;
    else if (value.find(modules) == std::string::npos) value += std::string(1, kSearchPathSeparator) + modules;
    return {{"NODE_PATH", value}};
}

}  // namespace

// ---- reading the syntax tree ------------------------------------------------

std::string extractHeaderProperty(const Program& program, std::string key) {
    for (const auto& statement : program.statements) {
        auto app = dynamic_cast<const WebAppNode*>(statement.get());
        if (!app || !app->header) continue;
        auto header = dynamic_cast<const WidgetNode*>(app->header.get());
        if (!header) continue;
        auto found = header->properties.find(key);
        if (found == header->properties.end()) continue;
        if (auto text = dynamic_cast<const StringLiteral*>(found->second.get())) return text->value;
        if (auto colour = dynamic_cast<const ColorExpression*>(found->second.get()))
            return colour->isHex ? colour->hex : colour->colorName;
    }
    return "";
}

void collectImagePaths(const Statement* statement, std::set<std::string>& paths) {
    if (!statement) return;
    if (auto app = dynamic_cast<const WebAppNode*>(statement)) {
        collectImagePaths(app->header.get(), paths);
        collectImagePaths(app->body.get(), paths);
    } else if (auto widget = dynamic_cast<const WidgetNode*>(statement)) {
        collectWidget(widget, paths);
    }
}

// ---- the page -------------------------------------------------------------------

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string base64_encode_logo(const std::vector<unsigned char>& bytes) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned block = bytes[i] << 16;
        if (i + 1 < bytes.size()) block |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) block |= bytes[i + 2];
        text += alphabet[(block >> 18) & 63];
        text += alphabet[(block >> 12) & 63];
        text += i + 1 < bytes.size() ? alphabet[(block >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[block & 63] : '=';
    }
    return text;
}

std::string escapeHtml(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        case '{': escaped += "&#123;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string backgroundColour(const std::string& property) {
    if (!property.empty() && property[0] == '#') {
        size_t digits = property.size() - 1;
        bool hex = digits == 3 || digits == 4 || digits == 6 || digits == 8;
        for (size_t i = 1; hex && i < property.size(); ++i) hex = isHexDigit(property[i]);
        return hex ? property : kDefaultBackground;
    }
    return isColourWord(property) ? property : kDefaultBackground;
}

std::string iconReplacement(const std::string& iconPath, const std::string& projectFolder) {
    if (iconPath.empty() || placeOf(projectFolder, iconPath) != Place::inside) return kDefaultIcon;
    std::error_code error;
    const fs::path file = fs::path(projectFolder) / iconPath;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kIconLimit || error) return kDefaultIcon;
    std::optional<std::string> content = readWholeFile(file.string());
    if (!content) return kDefaultIcon;
    std::string mediaType = "image/png";
    for (const IconType& type : kIconTypes)
        if (hasEnding(iconPath, type.suffix)) mediaType = type.mediaType;
    return "data:" + mediaType + ";base64," +
           base64_encode_logo(std::vector<unsigned char>(content->begin(), content->end()));
}

std::string liveReloadScript(int version) {
    return "\n        <script>\n            let currentVersion = " + std::to_string(version) +
           ";\n            setInterval(() => {\n                fetch('/version').then(res => res.text()).then(text => {\n"
           "                    let newVer = parseInt(text);\n                    if (newVer > currentVersion) {\n"
           "                        location.reload();\n                    }\n                }).catch(e => {});\n"
           "            }, " + std::to_string(kVersionPollMs) + ");\n        </script>\n            ";
}

std::string fillTemplate(const std::string& page, const std::string& title, const std::string& icon,
                         const std::string& background, int version) {
    std::string text = page;
    replaceFirst(text, "{{{ இணைய_தலைப்பு }}}", escapeHtml(title.empty() ? kDefaultTitle : title));
    replaceFirst(text, "{{{ சின்னம் }}}", icon);
    replaceAll(text, "{{{ பின்னணி_நிறம் }}}", background);
    if (text.find("{{{ SCRIPT }}}") != std::string::npos)
        replaceFirst(text, "{{{ SCRIPT }}}", kScriptTag);
    else
        insertBeforeBody(text, std::string(kScriptTag) + "\n");
    insertBeforeBody(text, liveReloadScript(version));
    return text;
}

// ---- em++ -------------------------------------------------------------------------

std::vector<std::string> preloadArguments(const std::set<std::string>& paths, const std::string& video,
                                          const std::string& projectFolder, std::vector<std::string>& warnings) {
    std::vector<std::string> args;
    const Place assets = placeOf(projectFolder, "assets");
    if (assets == Place::outside) warnings.push_back(outsideWarning("assets"));
    if (assets == Place::inside) {
        args.insert(args.end(), {"--preload-file", preloadName("assets")});
        excludeStrayLinks(projectFolder, args, warnings);
    }
    for (const std::string& path : paths) {
        if (startsWith(path, "assets/") || !hasPreloadSuffix(path)) continue;
        const Place place = staysInProject(path) ? placeOf(projectFolder, path) : Place::outside;
        if (place == Place::outside) warnings.push_back(outsideWarning(path));
        if (place == Place::inside) args.insert(args.end(), {"--preload-file", preloadName(path)});
    }
    if (!video.empty()) {
        const Place place = staysInProject(video) ? placeOf(projectFolder, video) : Place::outside;
        if (place == Place::outside) warnings.push_back(outsideWarning(video));
        if (place == Place::missing) warnings.push_back(missingWarning(video));
        if (place == Place::inside) args.insert(args.end(), {"--preload-file", preloadName(video)});
    }
    return args;
}

std::vector<std::string> toolchainFaceArguments(const std::string& installFolder, const std::string& projectFolder) {
    std::vector<std::string> args;
    const std::string face = getSafeMinGWPath(installFolder) + "/" + kToolchainFace;
    if (!fileExists(face)) return args;
    for (const char* path : kWebMainFaces)
        if (freeInProject(projectFolder, path)) args.insert(args.end(), {"--preload-file", preloadAs(face, path)});
    return args;
}

namespace {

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

namespace {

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
    const std::string page = fillTemplate(*pageTemplate, title, iconReplacement(icon, paths.projectFolder),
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

// ---- the road ----------------------------------------------------------------------

namespace {

const char* const kPreviewAddress = "http://127.0.0.1:6931/";
const int kPreviewPort = 6931;
const char* const kStopLine = "\n👋 சேவையகம் நிறுத்தப்பட்டது \n";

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
