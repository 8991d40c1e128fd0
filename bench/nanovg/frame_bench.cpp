// Frame time of the drawing layer in the browser: 1,000 rounded rectangles
// with box-gradient shadows and 200 clipped images per frame on a 1280 x 720
// canvas.  Each frame's time includes reading one pixel back, which makes the
// browser finish drawing it.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "harness.h"
#include "nanovg.h"
#include "nanovg_gl.h"

namespace {

// tick() counts a frame before testing it against this limit, so frames 1 to 10 are dropped, the
// 11th gives the first sample, and the run ends in the 70th.
constexpr int kWarmupFrames = 10;
constexpr int kMeasuredFrames = 60;
constexpr float kWidth = 1280, kHeight = 720;

NVGcontext* vg = nullptr;
int image = 0;
int frame = 0;
std::vector<double> times;
double drawTotal = 0;

// The shadow rectangle is wound with the card as a hole, so the gradient colours just the ring
// around the card. A 60 x 30 card gets an 80 x 60 rectangle: 10 units beyond the left, right and
// top edges, 20 below.
void drawCard(float x, float y, float w, float h, float radius) {
    nvgBeginPath(vg);
    nvgRect(vg, x - 10, y - 10, w + 20, h + 30);
    nvgRoundedRect(vg, x, y, w, h, radius);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFillPaint(vg, nvgBoxGradient(vg, x, y + 2, w, h, radius, 10, nvgRGBA(0, 0, 0, 80), nvgRGBA(0, 0, 0, 0)));
    nvgFill(vg);

    nvgBeginPath(vg);
    nvgRoundedRect(vg, x, y, w, h, radius);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgFill(vg);
}

void drawClippedImage(float x, float y, float size) {
    nvgSave(vg);
    // With size 48 the pattern below is 64 x 64, as large as the image, and this clip hides the 8
    // units that overhang each side. The save and restore keep the clip from reaching later
    // drawing.
    nvgIntersectScissor(vg, x, y, size, size);
    nvgBeginPath(vg);
    nvgRect(vg, x - 8, y - 8, size + 16, size + 16);
    nvgFillPaint(vg, nvgImagePattern(vg, x - 8, y - 8, size + 16, size + 16, 0, image, 1));
    nvgFill(vg);
    nvgRestore(vg);
}

void drawFrame() {
    nvgBeginFrame(vg, kWidth, kHeight, 1);
    const float sizes[4][2] = {{60, 30}, {80, 40}, {50, 50}, {90, 24}};
    for (int i = 0; i < 1000; i++) {
        const float* s = sizes[i % 4];
        // Cards move 3 units sideways a frame. At one canvas pixel per unit, whole-number
        // positions keep a card size's gradient at the same pixel offset, so cached blocks can
        // serve again.
        float x = (float)((i * 37 + frame * 3) % 1200), y = (float)((i * 53) % 680);
        drawCard(x, y, s[0], s[1], 6);
    }
    for (int i = 0; i < 200; i++) {
        float x = (float)((i * 61) % 1220), y = (float)((i * 29 + frame) % 660);
        drawClippedImage(x, y, 48);
    }
    nvgEndFrame(vg);
}

void tick() {
    double start = emscripten_get_now();
    drawFrame();
    double drawn = emscripten_get_now();
    // The read-back must come after the drawn timestamp and before elapsed is taken: it belongs to
    // the frame time but not to drawTotal.
    EM_ASM({ document.getElementById("nanovgCanvas").getContext("2d").getImageData(0, 0, 1, 1); });
    double elapsed = emscripten_get_now() - start;
    if (++frame > kWarmupFrames) {
        times.push_back(elapsed);
        drawTotal += drawn - start;
    }
    if ((int)times.size() < kMeasuredFrames) return;

    // Stopping the loop first keeps another tick from adding samples or reporting twice.
    emscripten_cancel_main_loop();
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    web_report("frames", (double)times.size());
    web_report("mean_ms", sum / times.size());
    // Needs the sort above; with 60 samples this is index 30, the upper of the two middle values.
    web_report("median_ms", times[times.size() / 2]);
    web_report("calls_ms", drawTotal / times.size());  // the drawing calls alone, before the read-back
    web_report("worst_ms", times.back());
    web_report("target_ms", 16);
    web_done();
}

}  // namespace

int main() {
    // The layer copies this canvas's on-page box at each frame, so this size makes one drawing
    // unit equal one CSS pixel.
    EM_ASM({
        var c = document.getElementById("canvas");
        c.style.width = "1280px";
        c.style.height = "720px";
    });
    vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES);
    std::vector<unsigned char> pixels(64 * 64 * 4);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            unsigned char* p = &pixels[(y * 64 + x) * 4];
            p[0] = (unsigned char)(x * 4);
            p[1] = (unsigned char)(y * 4);
            p[2] = 128;
            p[3] = 255;
        }
    // The pixels are copied to the page during the call, so the vector may go when main returns,
    // before the first frame is drawn.
    image = nvgCreateImageRGBA(vg, 64, 64, 0, pixels.data());
    emscripten_set_main_loop(tick, 0, 0);
}
