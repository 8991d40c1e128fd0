// A filled circle and arcs stroked in both directions.
#include "common.h"

static void strokeArc(NVGcontext* vg, float cx, float cy, int dir, NVGcolor color) {
    nvgBeginPath(vg);
    nvgArc(vg, cx, cy, 20, 0, NVG_PI, dir);
    nvgStrokeColor(vg, color);
    nvgStrokeWidth(vg, 4);
    nvgStroke(vg);
}

int main() {
    NVGcontext* vg = startFrame();
    nvgBeginPath(vg);
    nvgCircle(vg, 50, 50, 30);
    nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));
    nvgFill(vg);

    // From angle 0 to pi: NVG_CW passes below the centre, NVG_CCW above it.
    strokeArc(vg, 130, 50, NVG_CW, nvgRGBA(0, 0, 255, 255));
    strokeArc(vg, 130, 110, NVG_CCW, nvgRGBA(0, 128, 0, 255));

    // A round cap reaches past the end of a line by half the width.
    nvgBeginPath(vg);
    nvgMoveTo(vg, 20, 130);
    nvgLineTo(vg, 60, 130);
    nvgLineCap(vg, NVG_ROUND);
    nvgStrokeColor(vg, nvgRGBA(0, 0, 0, 255));
    nvgStrokeWidth(vg, 10);
    nvgStroke(vg);
    nvgEndFrame(vg);
    web_done();
}
