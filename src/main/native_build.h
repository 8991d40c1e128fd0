// The native road: the toolchain environment, the g++ build of the
// generated file, running the program, and the native watch loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pipeline.h"
#include "platform.h"

// With an Emscripten SDK beside the driver, its tools go first on the search
// path of every later child process.
void injectEmscriptenEnvironment(const std::string& installFolder);

struct NativeResult {
    bool built = false;     // g++ succeeded and the program ran
    int programStatus = 1;  // the program's exit status when it ran
};

// Compiles the generated file with g++ against the runtime and diagnostics
// objects, showing `announce` (when not empty) first: typed out while g++ runs when
// standard output is a terminal, g++'s own output shown after the line;
// otherwise printed at once.
// puts the program in place of the previous one (renamed into place; a
// failure is a red line and nothing runs) and runs it in this console.
// `hold` is let go once the program runs.
NativeResult buildNativeApp(const std::string& installFolder, const std::string& generatedSource,
                            const std::string& workFolder, FileLock hold, const std::string& announce = "");

// Polls the source file's modification time and rebuilds and runs the
// program on every change; never returns. `readAt` is the source's time
// when the first build read it.
[[noreturn]] void watchNative(const std::string& installFolder, const std::string& filename,
                              const WorkFolder& work, std::optional<std::int64_t> readAt);
