// The files a web build preloads into index.data: the pictures and fonts
// the program names, the project's assets folder, the header's background
// video, and the toolchain's Tamil face where the project has none.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ast.h"

// Adds every literal image and font path that `statement` names (a web
// application's header and body, widgets with their children and the
// widgets carried in their properties) to `paths`.
void collectImagePaths(const Statement* statement, std::set<std::string>& paths);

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
