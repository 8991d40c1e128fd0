// Appended to a generated test page by build_page, after the program: lets
// a browser case show any page of the program, so that one build holds many
// cases (the runner's "page" step calls it once the program runs), and lets
// a case's own checks, appended after this file, read the runtime from C++
// after every frame and hand their results to the runner.
#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void kovurai_test_show_page(const char* name) {
    g_currentPage = name ? name : "";
    g_mouseClicked = false;
}

// A case's checks: run after every frame the main loop draws, between that
// frame and the next, so they see the canvases and the runtime's state as
// the frame left them.
void (*g_kovuraiTestAfterFrame)() = nullptr;

extern "C" EMSCRIPTEN_KEEPALIVE void kovurai_test_after_frame() {
    if (g_kovuraiTestAfterFrame) g_kovuraiTestAfterFrame();
}

// Records a named number, checked by the case's "values".
void web_report(const char* key, double value) {
    EM_ASM({ window.kovuraiTest.values[UTF8ToString($0)] = $1; }, key, value);
}

// Tells the runner that the checks are finished and the page can be read.
void web_done() {
    EM_ASM({ window.kovuraiTest.done = true; });
}

// The colour of one pixel of a canvas as 0xRRGGBBAA; -1 without the canvas.
double web_pixel(const char* canvasId, int x, int y) {
    return EM_ASM_DOUBLE({
        var canvas = document.getElementById(UTF8ToString($0));
        if (!canvas) return -1;
        var d = canvas.getContext('2d').getImageData($1, $2, 1, 1).data;
        return ((d[0] * 256 + d[1]) * 256 + d[2]) * 256 + d[3];
    }, canvasId, x, y);
}

// Called from a static initializer of the case's checks, so before the
// program's main: the page becomes one that reports values and says when it
// is done (window.kovuraiTest, as harness.h's programs have it), and the
// main loop calls the checks after each frame.
EM_JS(void, kovurai_test_report_to_runner, (), {
    window.kovuraiTest = { done: false, values: {} };
    Module['postMainLoop'] = function() { Module['_kovurai_test_after_frame'](); };
});

int kovurai_test_after_each_frame(void (*checks)()) {
    g_kovuraiTestAfterFrame = checks;
    kovurai_test_report_to_runner();
    return 0;
}
#endif
