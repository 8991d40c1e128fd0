// The drawing state: the save/restore stack, transforms, scissor, colours,
// paints and stroke settings.  Everything here is plain C++; only the frame
// calls reach the page.
#include <algorithm>
#include <cmath>

#include "canvas_bridge.h"
#include "internal.h"
#include "nanovg_gl.h"

namespace nvgweb {

// Keeps a context's drawing state as a stack whose top entry the setters change, and does the
// affine arithmetic beneath it. A frame starts by asking the page for the layer's pixel size,
// which fixes the canvas pixels per window unit, and by resetting the stack to one default state.
// Scissors and fill paints are multiplied by the top state's transform when they are set, so later
// moves leave them in place. These stored transforms stay in window units; deviceTransform puts
// the canvas scale on top.
Transform compose(const Transform& o, const Transform& i) {
    Transform t;
    t.a = o.a * i.a + o.c * i.b;
    t.b = o.b * i.a + o.d * i.b;
    t.c = o.a * i.c + o.c * i.d;
    t.d = o.b * i.c + o.d * i.d;
    t.e = o.a * i.e + o.c * i.f + o.e;
    t.f = o.b * i.e + o.d * i.f + o.f;
    return t;
}

// A determinant near zero yields the identity, so callers get finite numbers. Doubling x with e =
// 10 inverts to a = 0.5, e = -5: 5 goes to 20, and 0.5 * 20 - 5 is 5 again.
Transform inverse(const Transform& t) {
    double det = (double)t.a * t.d - (double)t.c * t.b;
    if (std::fabs(det) < 1e-12) return Transform{};
    double inv = 1.0 / det;
    Transform r;
    r.a = (float)(t.d * inv);
    r.b = (float)(-t.b * inv);
    r.c = (float)(-t.c * inv);
    r.d = (float)(t.a * inv);
    r.e = (float)(((double)t.c * t.f - (double)t.d * t.e) * inv);
    r.f = (float)(((double)t.b * t.e - (double)t.a * t.f) * inv);
    return r;
}

Transform translation(float x, float y) { return Transform{1, 0, 0, 1, x, y}; }

// With y pointing down, a positive angle turns clockwise: a quarter turn takes (1, 0) to (0, 1).
Transform rotation(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return Transform{c, s, -s, c, 0, 0};
}

Transform scaling(float sx, float sy) { return Transform{sx, 0, 0, sy, 0, 0}; }

Point apply(const Transform& t, float x, float y) {
    return Point{t.a * x + t.c * y + t.e, t.b * x + t.d * y + t.f};
}

// Measures the columns (a, b) and (c, d), so rotation does not change the result; scaling(2, 4)
// gives 3.
float averageScale(const Transform& t) {
    return (std::sqrt(t.a * t.a + t.b * t.b) + std::sqrt(t.c * t.c + t.d * t.d)) * 0.5f;
}

Transform fromPaint(const float x[6]) { return Transform{x[0], x[1], x[2], x[3], x[4], x[5]}; }

void toPaint(const Transform& t, float x[6]) {
    x[0] = t.a; x[1] = t.b; x[2] = t.c; x[3] = t.d; x[4] = t.e; x[5] = t.f;
}

// The canvas scale is the outer transform and so acts last: at 2 pixels per unit, x = 5 under a
// translation of 10 lands on pixel 30.
Transform deviceTransform(NVGcontext* ctx) {
    return compose(scaling(ctx->pixelsPerUnitX, ctx->pixelsPerUnitY), current(ctx).xform);
}

NVGpaint colorPaint(NVGcolor color) {
    NVGpaint p{};
    toPaint(Transform{}, p.xform);
    p.innerColor = color;
    p.outerColor = color;
    return p;
}

// Everything not set here comes from State's initialisers, including font -1, so a font has to be
// chosen again after each nvgBeginFrame.
static State defaultState() {
    State s;
    s.fill = colorPaint(nvgRGBA(255, 255, 255, 255));
    s.strokeColor = nvgRGBA(0, 0, 0, 255);
    return s;
}

}  // namespace nvgweb

using namespace nvgweb;

extern "C" {

NVGcontext* nvgCreateGLES2(int /*flags*/) {
    int layer = bridge::createLayer();
    if (layer <= 0) return nullptr;
    NVGcontext* ctx = new NVGcontext;
    ctx->layer = layer;
    ctx->states.assign(1, defaultState());
    return ctx;
}

// Path points are stored in canvas pixels, so any left from a frame of another size would be
// misplaced; the path is cleared along with unmatched saves.
void nvgBeginFrame(NVGcontext* ctx, float windowWidth, float windowHeight, float /*devicePixelRatio*/) {
    // The layer takes the GL canvas's size times the device pixel ratio; the
    // window's units are spread over the whole of it, as a GL viewport would.
    int pixels[2] = {0, 0};
    bridge::beginFrame(ctx->layer, pixels);
    ctx->canvasWidth = pixels[0];
    ctx->canvasHeight = pixels[1];
    // 1600 pixels across an 800 unit window give 2. A window size of zero or less falls back to 1
    // instead of dividing by it.
    ctx->pixelsPerUnitX = windowWidth > 0 ? pixels[0] / windowWidth : 1.0f;
    ctx->pixelsPerUnitY = windowHeight > 0 ? pixels[1] / windowHeight : 1.0f;
    ctx->states.assign(1, defaultState());
    ctx->path.clear();
}

void nvgEndFrame(NVGcontext* ctx) { ctx->path.clear(); }

void nvgSave(NVGcontext* ctx) {
    if ((int)ctx->states.size() >= kMaxStates) return;
    // The new entry may move the vector's storage, so a State reference taken from current() must
    // not be used after a save.
    ctx->states.push_back(ctx->states.back());
}

void nvgRestore(NVGcontext* ctx) {
    // The last state stays, because current() calls back() and needs a non-empty stack.
    if (ctx->states.size() <= 1) return;
    ctx->states.pop_back();
}

void nvgTranslate(NVGcontext* ctx, float x, float y) {
    State& s = current(ctx);
    // The new step is the inner transform, so it moves along the user's own axes: after a quarter
    // turn, (10, 0) moves down the canvas.
    s.xform = compose(s.xform, translation(x, y));
}

void nvgRotate(NVGcontext* ctx, float angle) {
    State& s = current(ctx);
    s.xform = compose(s.xform, rotation(angle));
}

// Replaces the old scissor. Negative sizes become 0, an empty scissor, because a negative half
// width would mean no scissor at all.
void nvgScissor(NVGcontext* ctx, float x, float y, float w, float h) {
    State& s = current(ctx);
    w = std::max(0.0f, w);
    h = std::max(0.0f, h);
    s.scissor.xform = compose(s.xform, translation(x + w * 0.5f, y + h * 0.5f));
    s.scissor.halfWidth = w * 0.5f;
    s.scissor.halfHeight = h * 0.5f;
}

void nvgIntersectScissor(NVGcontext* ctx, float x, float y, float w, float h) {
    State& s = current(ctx);
    if (s.scissor.halfWidth < 0) {
        nvgScissor(ctx, x, y, w, h);
        return;
    }
    // Bring the old scissor into the current space and intersect the two as
    // axis-aligned rectangles there (a rotated old scissor becomes its bounds).
    Transform t = compose(inverse(s.xform), s.scissor.xform);
    float ex = s.scissor.halfWidth, ey = s.scissor.halfHeight;
    // Half extents of the bounds of the turned rectangle: a 10 by 10 half size at 45 degrees gives
    // about 14.1 each way.
    float tex = ex * std::fabs(t.a) + ey * std::fabs(t.c);
    float tey = ex * std::fabs(t.b) + ey * std::fabs(t.d);
    float minX = std::max(t.e - tex, x), maxX = std::min(t.e + tex, x + w);
    float minY = std::max(t.f - tey, y), maxY = std::min(t.f + tey, y + h);
    // Rectangles that do not meet give a negative size here, which nvgScissor turns into an empty
    // scissor.
    nvgScissor(ctx, minX, minY, maxX - minX, maxY - minY);
}

void nvgResetScissor(NVGcontext* ctx) {
    State& s = current(ctx);
    s.scissor = Scissor{};
}

NVGcolor nvgRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    return NVGcolor{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

NVGcolor nvgRGBAf(float r, float g, float b, float a) { return NVGcolor{r, g, b, a}; }

// The origin is the box's centre and the extents are half sizes. The context is not consulted: the
// transform that counts is the one in force at nvgFillPaint.
NVGpaint nvgBoxGradient(NVGcontext* /*ctx*/, float x, float y, float w, float h,
                        float r, float f, NVGcolor icol, NVGcolor ocol) {
    NVGpaint p{};
    toPaint(translation(x + w * 0.5f, y + h * 0.5f), p.xform);
    p.extent[0] = w * 0.5f;
    p.extent[1] = h * 0.5f;
    p.radius = r;
    p.feather = std::max(1.0f, f);
    p.innerColor = icol;
    p.outerColor = ocol;
    return p;
}

// Unlike the box gradient, the extents are full sizes and the origin is (ox, oy), the point the
// pattern turns about.
NVGpaint nvgImagePattern(NVGcontext* /*ctx*/, float ox, float oy, float ex, float ey,
                         float angle, int image, float alpha) {
    NVGpaint p{};
    toPaint(compose(translation(ox, oy), rotation(angle)), p.xform);
    p.extent[0] = ex;
    p.extent[1] = ey;
    p.image = image;
    p.innerColor = p.outerColor = nvgRGBAf(1, 1, 1, alpha);
    return p;
}

void nvgFillColor(NVGcontext* ctx, NVGcolor color) { current(ctx).fill = colorPaint(color); }

void nvgFillPaint(NVGcontext* ctx, NVGpaint paint) {
    // A paint is given in the coordinates in force when it is set.
    State& s = current(ctx);
    // The paint arrives by value, so the caller's own copy keeps its transform and can be set
    // again under another one.
    toPaint(compose(s.xform, fromPaint(paint.xform)), paint.xform);
    s.fill = paint;
}

void nvgStrokeColor(NVGcontext* ctx, NVGcolor color) { current(ctx).strokeColor = color; }

void nvgStrokeWidth(NVGcontext* ctx, float size) { current(ctx).strokeWidth = size; }

void nvgLineCap(NVGcontext* ctx, int cap) { current(ctx).lineCap = cap; }

// The reference points into the state stack, so drawFill must not save or restore while it uses
// the paint.
void nvgFill(NVGcontext* ctx) { drawFill(ctx, current(ctx).fill); }

void nvgStroke(NVGcontext* ctx) { drawStroke(ctx); }

}  // extern "C"
