// The files a web build preloads: see web_preload.h.
#include "web_preload.h"

#include <cctype>
#include <filesystem>
#include <iterator>

#include "command_line.h"
#include "platform.h"
#include "property_keys.h"
#include "web_files.h"
#include "widget_kinds.h"
#include "widgets/file_keys.h"

namespace fs = std::filesystem;

namespace {

// Suffixes of the files preloaded by name, in any case: the drawing layer
// reads pictures (SVG ones too) only from preloaded files.
const char* const kPreloadSuffixes[] = {".png", ".jpg", ".jpeg", ".mp4", ".gif", ".svg",
                                        ".ttf", ".otf", ".woff", ".woff2"};

// The two faces the web main loads (runtime/web_main.cpp), by their paths
// in the preloaded project, and the toolchain's own Tamil face in the
// install tree, preloaded at each of those paths the project leaves empty.
const char* const kWebMainFaces[] = {"assets/font/Coiny-Regular.ttf", "assets/font/Tamil-Regular.ttf"};
const char* const kToolchainFace = "எழுத்துருக்கள்/NotoSansTamil-Regular.ttf";

// ---- the paths the program names ------------------------------------------------

void addLiteral(const WidgetNode* widget, const std::string& key, std::set<std::string>& paths) {
    auto found = widget->properties.find(key);
    if (found == widget->properties.end()) return;
    if (auto text = dynamic_cast<const StringLiteral*>(found->second.get())) paths.insert(text->value);
}

void collectWidget(const WidgetNode* widget, std::set<std::string>& paths) {
    if (widget->widgetType == kind::IMAGE) {
        auto found = widget->properties.find(file_keys::IMAGE_PATH);
        bool literal = found != widget->properties.end() && dynamic_cast<const StringLiteral*>(found->second.get());
        if (literal) addLiteral(widget, file_keys::IMAGE_PATH, paths);
        else paths.insert(file_keys::DEFAULT_IMAGE);
    }
    for (const char* picture : file_keys::PICTURES) {
        addLiteral(widget, picture, paths);
        addLiteral(widget, std::string(key::STYLE_PREFIX) + picture, paths);
    }
    if (!widget->textStyle.fontPath.empty()) paths.insert(widget->textStyle.fontPath);
    for (const auto& child : widget->children) collectImagePaths(child.get(), paths);
    for (const auto& [key, value] : widget->properties)
        if (const WidgetNode* carried = carriedWidget(value.get())) collectWidget(carried, paths);
}

// ---- the arguments that pack them ----------------------------------------------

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

}  // namespace

void collectImagePaths(const Statement* statement, std::set<std::string>& paths) {
    if (!statement) return;
    if (auto app = dynamic_cast<const WebAppNode*>(statement)) {
        collectImagePaths(app->header.get(), paths);
        collectImagePaths(app->body.get(), paths);
    } else if (auto widget = dynamic_cast<const WidgetNode*>(statement)) {
        collectWidget(widget, paths);
    }
}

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
