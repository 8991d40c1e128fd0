// Turning the current path and paint into one call to the page.
#include <algorithm>
#include <cmath>

#include "canvas_bridge.h"
#include "images.h"
#include "internal.h"

namespace nvgweb {

namespace {

// The whole canvas pixels a path may touch, anti-aliased edges included.
struct PixelBlock {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Writes the subpaths with at least minPoints points into the context's
// scratch buffer and returns the pixels they cover.
PixelBlock flatten(NVGcontext* ctx, size_t minPoints) {
    std::vector<float>& out = ctx->scratch;
    out.clear();
    out.push_back(0);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const SubPath& sp : ctx->path) {
        if (sp.points.size() < minPoints) continue;
        out[0] += 1;
        out.push_back((float)sp.points.size());
        out.push_back(sp.closed ? 1.0f : 0.0f);
        for (const Point& p : sp.points) {
            out.push_back(p.x);
            out.push_back(p.y);
            minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
        }
    }
    PixelBlock b;
    if (out[0] == 0) return b;
    b.x0 = (int)std::floor(minX) - 1;
    b.y0 = (int)std::floor(minY) - 1;
    b.x1 = (int)std::ceil(maxX) + 1;
    b.y1 = (int)std::ceil(maxY) + 1;
    // A path partly off the canvas keeps its whole block, so that a shape
    // sliding past an edge keeps its cached gradient; only a block larger
    // than the whole canvas is cut down to it.
    bool offCanvas = b.x1 <= 0 || b.y1 <= 0 || b.x0 >= ctx->canvasWidth || b.y0 >= ctx->canvasHeight;
    bool huge = (long long)(b.x1 - b.x0) * (b.y1 - b.y0) > (long long)ctx->canvasWidth * ctx->canvasHeight;
    if (offCanvas) return PixelBlock{};
    if (huge) {
        b.x0 = std::max(b.x0, 0);
        b.y0 = std::max(b.y0, 0);
        b.x1 = std::min(b.x1, ctx->canvasWidth);
        b.y1 = std::min(b.y1, ctx->canvasHeight);
    }
    return b;
}

void setColor(DrawCall& call, NVGcolor c) {
    call.color[0] = c.r; call.color[1] = c.g; call.color[2] = c.b; call.color[3] = c.a;
}

// The scissor goes with every call: a canvas clip could only narrow, while
// nvgScissor replaces the one before it.
void setScissor(NVGcontext* ctx, DrawCall& call) {
    const Scissor& s = current(ctx).scissor;
    call.hasScissor = s.halfWidth >= 0 ? 1.0f : 0.0f;
    if (s.halfWidth < 0) return;
    toPaint(compose(scaling(ctx->pixelsPerUnitX, ctx->pixelsPerUnitY), s.xform), call.scissorMatrix);
    call.scissorHalf[0] = s.halfWidth;
    call.scissorHalf[1] = s.halfHeight;
}

// Fills in an image pattern; false when its image does not exist, and then
// nothing is drawn.
bool setImagePattern(NVGcontext* ctx, const NVGpaint& paint, DrawCall& call) {
    const ImageInfo* info = findImage(paint.image);
    if (!info) return false;
    Transform paintToCanvas =
        compose(scaling(ctx->pixelsPerUnitX, ctx->pixelsPerUnitY), fromPaint(paint.xform));
    Transform placement = scaling(paint.extent[0] / info->width, paint.extent[1] / info->height);
    call.paint = 1;
    call.image = (float)paint.image;
    call.alpha = paint.innerColor.a;
    call.nearest = (info->flags & NVG_IMAGE_NEAREST) ? 1.0f : 0.0f;
    toPaint(compose(paintToCanvas, placement), call.matrix);
    return true;
}

// Fills in a box gradient, rendered over the block of pixels the path covers.
bool setBoxGradient(NVGcontext* ctx, const NVGpaint& paint, const PixelBlock& block, DrawCall& call) {
    Transform paintToCanvas =
        compose(scaling(ctx->pixelsPerUnitX, ctx->pixelsPerUnitY), fromPaint(paint.xform));
    int image = boxGradientImage(paint, paintToCanvas, block.x0, block.y0,
                                 block.x1 - block.x0, block.y1 - block.y0);
    if (!findImage(image)) return false;
    call.paint = 2;
    call.nearest = 1;  // laid on the pixel grid: nothing to smooth
    call.image = (float)image;
    call.alpha = 1;
    toPaint(translation((float)block.x0, (float)block.y0), call.matrix);
    return true;
}

bool isSolid(const NVGpaint& paint) {
    return paint.image == 0 && paint.feather == 0 && paint.extent[0] == 0 && paint.extent[1] == 0;
}

}  // namespace

void drawFill(NVGcontext* ctx, const NVGpaint& paint) {
    orientForFill(ctx->path);
    PixelBlock block = flatten(ctx, 3);
    if (block.empty()) return;  // nothing of it is on the canvas
    DrawCall call{};
    call.kind = 0;
    if (isSolid(paint)) {
        setColor(call, paint.innerColor);
    } else if (paint.image != 0 ? !setImagePattern(ctx, paint, call)
                                : !setBoxGradient(ctx, paint, block, call)) {
        return;
    }
    setScissor(ctx, call);
    bridge::draw(ctx->layer, call, ctx->scratch.data());
}

void drawStroke(NVGcontext* ctx) {
    flatten(ctx, 2);
    if (ctx->scratch[0] == 0) return;
    const State& s = current(ctx);
    DrawCall call{};
    call.kind = 1;
    setColor(call, s.strokeColor);
    call.lineWidth = s.strokeWidth * averageScale(deviceTransform(ctx));
    call.lineCap = (float)s.lineCap;
    call.miterLimit = s.miterLimit;
    setScissor(ctx, call);
    bridge::draw(ctx->layer, call, ctx->scratch.data());
}

}  // namespace nvgweb
