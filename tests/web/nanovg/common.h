// Shared start of the drawing cases: a context over the page's 200 x 150 GL
// canvas and one frame begun on it.
#pragma once

#include "harness.h"
#include "nanovg.h"
#define NANOVG_GLES2_IMPLEMENTATION
#include "nanovg_gl.h"

inline NVGcontext* startFrame(float pixelRatio = 1.0f) {
    NVGcontext* vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES | NVG_DEBUG);
    web_report("context", vg != nullptr);
    if (vg) nvgBeginFrame(vg, 200, 150, pixelRatio);
    return vg;
}

inline void fillRect(NVGcontext* vg, float x, float y, float w, float h, NVGcolor color) {
    nvgBeginPath(vg);
    nvgRect(vg, x, y, w, h);
    nvgFillColor(vg, color);
    nvgFill(vg);
}
