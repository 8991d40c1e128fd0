// The web road after the first build's stages: the build, the preview
// server, the browser, and the watch loop that builds again on every save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ast.h"
#include "web_files.h"

// Builds, starts the preview server, opens the browser and watches the
// source; never returns. `readAt` is the source's time when the first build
// read it.
[[noreturn]] void runWebRoad(const Program& program, const std::string& generated, const std::string& filename,
                             const WebBuildPaths& paths, std::optional<std::int64_t> readAt);
