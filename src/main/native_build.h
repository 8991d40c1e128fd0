// The native road: the toolchain environment, the g++ build of the
// generated file, running the program, and the native watch loop.
#pragma once

#include <string>

#include "pipeline.h"

// With an Emscripten SDK beside the driver, its tools go first on the search
// path of every later child process.
void injectEmscriptenEnvironment(const std::string& installFolder);

struct NativeResult {
    bool built = false;     // g++ succeeded and the program ran
    int programStatus = 1;  // the program's exit status when it ran
};

// Compiles the generated file with g++ against the diagnostics object,
// puts the program in place of the previous one and runs it in this console.
NativeResult buildNativeApp(const std::string& installFolder, const std::string& generatedSource,
                            const std::string& workFolder);

// Polls the source file's modification time and rebuilds and runs the
// program on every change; never returns.
[[noreturn]] void watchNative(const std::string& installFolder, const std::string& filename,
                              const WorkFolder& work);
