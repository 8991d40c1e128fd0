// nvgScissor replaces the scissor, nvgIntersectScissor narrows it, and
// nvgResetScissor removes it.
#include "common.h"

int main() {
    NVGcontext* vg = startFrame();
    nvgScissor(vg, 10, 10, 40, 40);
    nvgScissor(vg, 60, 10, 40, 40);
    fillRect(vg, 0, 0, 200, 60, nvgRGBA(255, 0, 0, 255));

    nvgResetScissor(vg);
    nvgScissor(vg, 10, 70, 60, 30);
    nvgIntersectScissor(vg, 40, 70, 60, 30);
    fillRect(vg, 0, 60, 200, 50, nvgRGBA(0, 0, 255, 255));

    // A scissor set under a translation moves with it.
    nvgResetScissor(vg);
    nvgTranslate(vg, 100, 0);
    nvgScissor(vg, 10, 115, 20, 20);
    fillRect(vg, -100, 110, 200, 40, nvgRGBA(0, 128, 0, 255));
    nvgEndFrame(vg);
    web_done();
}
