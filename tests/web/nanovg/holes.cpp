// Holes: subpaths marked NVG_HOLE stay empty inside solid ones, whichever
// way they were drawn.
#include "common.h"

int main() {
    NVGcontext* vg = startFrame();
    nvgBeginPath(vg);
    nvgRect(vg, 10, 10, 100, 100);
    nvgRect(vg, 40, 40, 40, 40);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));
    nvgFill(vg);

    nvgBeginPath(vg);
    nvgCircle(vg, 160, 60, 30);
    nvgCircle(vg, 160, 60, 12);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFillColor(vg, nvgRGBA(0, 0, 255, 255));
    nvgFill(vg);

    // Without the mark, overlapping subpaths are all solid.
    nvgBeginPath(vg);
    nvgRect(vg, 130, 110, 60, 30);
    nvgRect(vg, 150, 115, 20, 20);
    nvgFillColor(vg, nvgRGBA(0, 0, 0, 255));
    nvgFill(vg);
    nvgEndFrame(vg);
    web_done();
}
