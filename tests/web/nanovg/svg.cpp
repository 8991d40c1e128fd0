// SVG files parsed and rasterised into a caller's buffer, then drawn as an
// image the way generated pages draw SVG images.
#include <cstdio>
#include <cstring>
#include <vector>

#include "common.h"
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

// Writes four values per pixel, so "left" becomes left_r, left_g, left_b and left_a; px must point
// at four readable bytes.
static void reportPixel(const char* name, const unsigned char* px) {
    char key[64];
    const char* channels = "rgba";
    for (int i = 0; i < 4; i++) {
        snprintf(key, sizeof key, "%s_%c", name, channels[i]);
        web_report(key, px[i]);
    }
}

int main() {
    NVGcontext* vg = startFrame();
    web_report("broken", nsvgParseFromFile("/fixtures/broken.svg", "px", 96.0f) != nullptr);
    web_report("missing", nsvgParseFromFile("/fixtures/no-such.svg", "px", 96.0f) != nullptr);
    web_report("not_svg", nsvgParseFromFile("/fixtures/quadrants.png", "px", 96.0f) != nullptr);

    NSVGimage* image = nsvgParseFromFile("/fixtures/shapes.svg", "px", 96.0f);
    web_report("parsed", image != nullptr);
    // The comma runs web_done() before returning 0, so the runner still gets its signal when there
    // is no image to measure.
    if (!image) return web_done(), 0;
    web_report("width", image->width);
    web_report("height", image->height);

    // Rows 44 pixels apart hold 40 pixels: the 16 bytes between stay as they were.
    const int w = 40, h = 20, stride = 44 * 4;
    // The fill value 7 marks untouched bytes: the "padding" probe reads offset 3 * 176 + 164 =
    // 692, inside row 3's gap of 688 to 703.
    std::vector<unsigned char> buf(stride * h, 7);
    NSVGrasterizer* rast = nsvgCreateRasterizer();
    nsvgRasterize(rast, image, 0, 0, 1.0f, buf.data(), w, h, stride);
    reportPixel("left", &buf[15 * stride + 5 * 4]);
    reportPixel("circle", &buf[10 * stride + 30 * 4]);
    reportPixel("corner", &buf[0 * stride + 39 * 4]);
    reportPixel("half", &buf[1 * stride + 1 * 4]);
    reportPixel("line", &buf[10 * stride + 20 * 4]);
    reportPixel("padding", &buf[3 * stride + 41 * 4]);

    // Scaled by 2 and moved by (4, 0): the circle's centre lands at (64, 20).
    std::vector<unsigned char> big(84 * 40 * 4, 0);
    // The width of 84 is 40 * 2 plus the shift of 4, and rows are contiguous here.
    nsvgRasterize(rast, image, 4, 0, 2.0f, big.data(), 84, 40, 84 * 4);
    reportPixel("scaled", &big[(20 * 84 + 64) * 4]);

    // nvgCreateImageRGBA takes no stride, so the gaps must go first: row 1 moves from byte 176 to
    // byte 160.
    std::vector<unsigned char> packed(w * h * 4);
    for (int y = 0; y < h; y++) std::memcpy(&packed[y * w * 4], &buf[y * stride], w * 4);
    int handle = nvgCreateImageRGBA(vg, w, h, 0, packed.data());
    web_report("handle", handle);
    nsvgDeleteRasterizer(rast);
    nsvgDelete(image);

    nvgBeginPath(vg);
    nvgRect(vg, 100, 50, 80, 40);
    // Pattern and rectangle share origin and size, so the 40 x 20 image appears once, doubled.
    nvgFillPaint(vg, nvgImagePattern(vg, 100, 50, 80, 40, 0, handle, 1));
    nvgFill(vg);
    // Ending the frame submits the queued drawing, so it must precede web_done().
    nvgEndFrame(vg);
    web_done();
}
