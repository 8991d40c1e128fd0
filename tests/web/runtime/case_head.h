// The cases' stand-in for the frame head that the generator writes at the
// start of render_frame (window size, modal test, pointer masking, the one
// click, the text layer, the screen-size globals, the GL clear and the
// start of the NanoVG frame), and a few probes of the page.
#pragma once

#include "harness.h"

struct CaseFrame {
    float winWidth = 0;
    float winHeight = 0;
    float mx = 0;
    float my = 0;
};

inline CaseFrame caseFrameHead() {
    CaseFrame f;
    f.winWidth = static_cast<float>(EM_ASM_DOUBLE({ return window.innerWidth; }));
    f.winHeight = static_cast<float>(EM_ASM_DOUBLE({ return window.innerHeight; }));
    g_block_background_clicks = false;
    for (const std::string& name : g_alert_names) {
        auto flag = global_vars.find(name);
        if (flag != global_vars.end() && flag->second.type() == typeid(bool) && std::any_cast<bool>(flag->second)) {
            g_block_background_clicks = true;
            break;
        }
    }
    EM_ASM({
        window.modalActive = $0;
        if ($0) {
            window.savedMouseX = window.mouseX;
            window.savedMouseY = window.mouseY;
            window.savedMouseClicked = window.mouseClicked;
            window.mouseX = -9999;
            window.mouseY = -9999;
            window.mouseClicked = 0;
        }
    }, g_block_background_clicks);
    g_mouseClicked = EM_ASM_INT({ var c = window.mouseClicked; window.mouseClicked = 0; return c; });
    f.mx = static_cast<float>(EM_ASM_DOUBLE({ return window.mouseX; }));
    f.my = static_cast<float>(EM_ASM_DOUBLE({ return window.mouseY; }));
    setupAndClearTextLayer();
    global_vars["திரை_அகலம்"] = (long double)f.winWidth;
    global_vars["திரை_உயரம்"] = (long double)f.winHeight;
    _KovuraiFitWindow((int)f.winWidth, (int)f.winHeight);
    int fbWidth = 0, fbHeight = 0;
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    float pxRatio = f.winWidth > 0 ? (float)fbWidth / f.winWidth : 1.0f;
    glViewport(0, 0, fbWidth, fbHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    nvgBeginFrame(vg, f.winWidth, f.winHeight, pxRatio);
    nvgSave(vg);
    return f;
}

// The colour of one pixel of a canvas as 0xRRGGBBAA; -1 without the canvas.
inline double casePixel(const char* canvasId, int x, int y) {
    return EM_ASM_DOUBLE({
        var canvas = document.getElementById(UTF8ToString($0));
        if (!canvas) return -1;
        var d = canvas.getContext('2d').getImageData($1, $2, 1, 1).data;
        return ((d[0] * 256 + d[1]) * 256 + d[2]) * 256 + d[3];
    }, canvasId, x, y);
}

inline int caseAlpha(const char* canvasId, int x, int y) {
    double pixel = casePixel(canvasId, x, y);
    return pixel < 0 ? -1 : static_cast<int>(static_cast<long long>(pixel) % 256);
}

inline double caseNow() { return emscripten_get_now(); }
