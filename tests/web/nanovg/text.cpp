// Text measurement with a font from the preloaded file system, and zeros
// when no usable face is set.
#include <cstdio>

#include "common.h"

#include <cmath>

static float reportBounds(NVGcontext* vg, const char* prefix, const char* text) {
    float b[4] = {99, 99, 99, 99};
    float advance = nvgTextBounds(vg, 10, 50, text, nullptr, b);
    static const char* names[] = {"xmin", "ymin", "xmax", "ymax"};
    char key[64];
    for (int i = 0; i < 4; i++) {
        snprintf(key, sizeof key, "%s_%s", prefix, names[i]);
        web_report(key, b[i]);
    }
    snprintf(key, sizeof key, "%s_advance", prefix);
    web_report(key, advance);
    return advance;
}

int main() {
    NVGcontext* vg = startFrame();
    nvgFontSize(vg, 20);
    reportBounds(vg, "unset", "வணக்கம்");

    web_report("missing_font", nvgCreateFont(vg, "gone", "/fonts/no-such.ttf"));
    web_report("not_a_font", nvgCreateFont(vg, "png", "/fixtures/quadrants.png"));
    int tamil = nvgCreateFont(vg, "sans", "/fonts/tamil.ttf");
    web_report("font", tamil);
    web_report("find", nvgFindFont(vg, "sans"));
    web_report("find_missing", nvgFindFont(vg, "gone"));

    nvgFontFace(vg, "sans");
    float word = reportBounds(vg, "tamil", "வணக்கம்");
    // An end pointer stops the text: the first 21 bytes are the first word.
    const char* text = "வணக்கம் உலகம்";
    float b[4];
    web_report("end_stops", std::fabs(nvgTextBounds(vg, 0, 0, text, text + 21, b) - word) < 1e-3f);
    nvgFontSize(vg, 40);
    web_report("size_ratio", reportBounds(vg, "double", "வணக்கம்") / word);

    nvgFontFace(vg, "gone");
    reportBounds(vg, "failed", "வணக்கம்");
    nvgEndFrame(vg);
    web_done();
}
