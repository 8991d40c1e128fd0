// A box-gradient shadow drawn as a large rectangle with the box cut out:
// dark near the box's edge, clear far away, clear inside the hole.
#include "common.h"

int main() {
    NVGcontext* vg = startFrame();
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 200, 150);
    nvgRoundedRect(vg, 50, 40, 100, 60, 8);
    nvgPathWinding(vg, NVG_HOLE);
    NVGpaint shadow = nvgBoxGradient(vg, 50, 40, 100, 60, 8, 20, nvgRGBA(0, 0, 0, 200), nvgRGBA(0, 0, 0, 0));
    nvgFillPaint(vg, shadow);
    nvgFill(vg);

    // An opaque outer colour reaches everywhere beyond the feather.
    nvgBeginPath(vg);
    nvgRect(vg, 0, 120, 60, 30);
    nvgFillPaint(vg, nvgBoxGradient(vg, 5, 125, 10, 10, 2, 4, nvgRGBA(0, 0, 0, 255), nvgRGBA(255, 0, 0, 255)));
    nvgFill(vg);
    // More gradients than the cache keeps: the last one still draws.
    for (int i = 0; i <= 300; i++) {
        nvgBeginPath(vg);
        nvgRect(vg, 170, 0, 30, 30);
        NVGcolor inner = i == 300 ? nvgRGBA(0, 0, 255, 255) : nvgRGBA(0, 255, 0, (unsigned char)(i % 250));
        nvgFillPaint(vg, nvgBoxGradient(vg, 170, 0, 30, 30, 0, 1 + i * 0.01f, inner, inner));
        nvgFill(vg);
    }
    nvgEndFrame(vg);
    web_done();
}
