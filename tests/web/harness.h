// What a browser case program uses to hand its results to the runner.
#pragma once

#include <emscripten.h>

// Records a named number, checked by the case's table entry.
inline void web_report(const char* key, double value) {
    EM_ASM({ window.kovuraiTest.values[UTF8ToString($0)] = $1; }, key, value);
}

// Tells the runner that drawing is finished and the page can be read.
inline void web_done() {
    EM_ASM({ window.kovuraiTest.done = true; });
}
