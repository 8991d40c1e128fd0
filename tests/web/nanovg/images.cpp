// Images from the preloaded file system drawn through image patterns; a
// missing file gives 0.
#include "common.h"

int main() {
    NVGcontext* vg = startFrame();
    int quad = nvgCreateImage(vg, "/fixtures/quadrants.png", NVG_IMAGE_GENERATE_MIPMAPS | NVG_IMAGE_NEAREST);
    web_report("image", quad);
    web_report("missing", nvgCreateImage(vg, "/fixtures/no-such.png", 0));
    web_report("not_an_image", nvgCreateImage(vg, "/fixtures/shapes.svg", 0));

    nvgBeginPath(vg);
    nvgRect(vg, 20, 20, 80, 80);
    nvgFillPaint(vg, nvgImagePattern(vg, 20, 20, 80, 80, 0, quad, 1));
    nvgFill(vg);

    // Half alpha, and only where the path is: a circle inside the pattern.
    nvgBeginPath(vg);
    nvgCircle(vg, 150, 60, 20);
    nvgFillPaint(vg, nvgImagePattern(vg, 130, 40, 40, 40, 0, quad, 0.5f));
    nvgFill(vg);

    // A pattern set under a translation moves with it.
    nvgSave(vg);
    nvgTranslate(vg, 150, 100);
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 40, 40);
    nvgFillPaint(vg, nvgImagePattern(vg, 0, 0, 40, 40, 0, quad, 1));
    nvgFill(vg);
    nvgRestore(vg);

    // A pattern on a handle that does not exist draws nothing.
    nvgBeginPath(vg);
    nvgRect(vg, 100, 110, 40, 30);
    nvgFillPaint(vg, nvgImagePattern(vg, 100, 110, 40, 30, 0, 999, 1));
    nvgFill(vg);
    nvgEndFrame(vg);
    web_done();
}
