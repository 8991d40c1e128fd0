// The folders of a web build, and how it looks at the files there: whether
// one is there, its whole text, and where a path of the project leads.
#pragma once

#include <optional>
#include <string>

struct WebBuildPaths {
    std::string installFolder;
    std::string workFolder;     // the work folder's short form
    std::string projectFolder;  // the current folder, served by the preview server
};

bool fileExists(const std::string& path);

std::optional<std::string> readWholeFile(const std::string& path);

// True when `text` begins with `start`, byte for byte.
bool startsWith(const std::string& text, const std::string& start);

enum class Place { inside, outside, missing };

// Where `path` (taken from the project folder) leads once every symbolic
// link on the way is followed: inside the project, outside it, or nowhere.
Place placeOf(const std::string& projectFolder, const std::string& path);
