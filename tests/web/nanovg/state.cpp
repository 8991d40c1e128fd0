// nvgSave and nvgRestore bring back colour, transform and scissor; a restore
// with nothing saved changes nothing; translations and rotations compose.
#include "common.h"

int main() {
    NVGcontext* vg = startFrame();
    nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));
    nvgSave(vg);
    nvgFillColor(vg, nvgRGBA(0, 0, 255, 255));
    nvgTranslate(vg, 100, 0);
    nvgScissor(vg, 0, 0, 5, 5);
    nvgRestore(vg);
    nvgRestore(vg);
    nvgBeginPath(vg);
    nvgRect(vg, 10, 10, 30, 30);
    nvgFill(vg);

    // Turned a quarter about (100, 75): the bar runs down from there.
    nvgSave(vg);
    nvgTranslate(vg, 100, 75);
    nvgRotate(vg, NVG_PI / 2);
    fillRect(vg, 0, 0, 40, 10, nvgRGBA(0, 128, 0, 255));
    nvgRestore(vg);
    nvgEndFrame(vg);
    web_done();
}
