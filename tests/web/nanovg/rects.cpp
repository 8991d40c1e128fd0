// Filled and stroked rectangles, and rounded rectangles whose radius is
// clamped to half the shorter side.
#include "common.h"

int main() {
    NVGcontext* vg = startFrame();
    fillRect(vg, 10, 10, 40, 30, nvgRGBA(255, 0, 0, 255));

    nvgBeginPath(vg);
    nvgRect(vg, 70, 10, 40, 30);
    nvgStrokeColor(vg, nvgRGBA(0, 0, 255, 255));
    nvgStrokeWidth(vg, 4);
    nvgStroke(vg);

    nvgBeginPath(vg);
    nvgRoundedRect(vg, 10, 60, 60, 40, 15);
    nvgFillColor(vg, nvgRGBAf(0, 1, 0, 1));
    nvgFill(vg);

    // A radius of 50 on a 20-high bar becomes 10: a pill.
    nvgBeginPath(vg);
    nvgRoundedRect(vg, 100, 60, 60, 20, 50);
    nvgFillColor(vg, nvgRGBA(0, 0, 0, 255));
    nvgFill(vg);
    nvgEndFrame(vg);
    web_done();
}
