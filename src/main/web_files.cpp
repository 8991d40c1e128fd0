// The files of a web build: see web_files.h.
#include "web_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A text shorter than `start` gives false, since compare() stops at its end; an empty `start`
// gives true.
bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

Place placeOf(const std::string& projectFolder, const std::string& path) {
    std::error_code error;
    const fs::path project = fs::canonical(projectFolder, error);
    if (error) return Place::missing;
    // An absolute `path` replaces the project folder in this join, so it is judged by where it
    // leads by itself.
    const fs::path real = fs::canonical(fs::path(projectFolder) / path, error);
    if (error) return Place::missing;
    // The added slash keeps a neighbour out: for /a/app, /a/app2/x is outside. The project folder
    // itself counts as outside too.
    return startsWith(real.string(), project.string() + "/") ? Place::inside : Place::outside;
}
