// Building paths.  Points are transformed into canvas pixels as they are
// added, and curves (circles, arcs, rounded corners) are flattened there,
// with segments short enough that no chord strays more than a quarter pixel.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace nvgweb {

namespace {

constexpr float kTolerance = 0.25f;  // canvas pixels

SubPath& openSubPath(NVGcontext* ctx) {
    if (ctx->path.empty()) ctx->path.emplace_back();
    return ctx->path.back();
}

void addPoint(NVGcontext* ctx, SubPath& sp, float x, float y) {
    Point p = apply(deviceTransform(ctx), x, y);
    if (!sp.points.empty()) {
        const Point& last = sp.points.back();
        if (std::fabs(last.x - p.x) < 1e-3f && std::fabs(last.y - p.y) < 1e-3f) return;
    }
    sp.points.push_back(p);
}

// How many pieces an arc of `radius` user units spanning `angle` radians
// needs so that each chord stays within the tolerance on the canvas.
int segmentsFor(NVGcontext* ctx, float radius, float angle) {
    float r = std::fabs(radius) * averageScale(deviceTransform(ctx));
    float step = 2 * NVG_PI;
    if (r > kTolerance) step = 2.0f * std::acos(1.0f - kTolerance / r);
    int n = (int)std::ceil(std::fabs(angle) / step);
    return std::clamp(n, 1, 1024);
}

// Appends points along an ellipse arc from angle a0 to a1 (radians, either
// direction), the first point included.
void addEllipseArc(NVGcontext* ctx, SubPath& sp, float cx, float cy, float rx, float ry,
                   float a0, float a1) {
    int n = segmentsFor(ctx, std::max(std::fabs(rx), std::fabs(ry)), a1 - a0);
    for (int i = 0; i <= n; i++) {
        float a = a0 + (a1 - a0) * (float)i / (float)n;
        addPoint(ctx, sp, cx + std::cos(a) * rx, cy + std::sin(a) * ry);
    }
}

SubPath& newSubPath(NVGcontext* ctx) {
    ctx->path.emplace_back();
    return ctx->path.back();
}

float signedArea(const std::vector<Point>& pts) {
    float area = 0;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        area += (pts[j].x - pts[i].x) * (pts[j].y + pts[i].y);
    return area * 0.5f;
}

}  // namespace

void orientForFill(std::vector<SubPath>& path) {
    // Solid subpaths turn one way and holes the other, so a nonzero fill
    // leaves a hole empty wherever it lies inside a solid shape.
    for (SubPath& sp : path) {
        if (sp.points.size() < 3) continue;
        float area = signedArea(sp.points);
        bool wantPositive = sp.winding != NVG_HOLE;
        if ((wantPositive && area < 0) || (!wantPositive && area > 0))
            std::reverse(sp.points.begin(), sp.points.end());
    }
}

}  // namespace nvgweb

using namespace nvgweb;

extern "C" {

void nvgBeginPath(NVGcontext* ctx) { ctx->path.clear(); }

void nvgMoveTo(NVGcontext* ctx, float x, float y) {
    SubPath& sp = newSubPath(ctx);
    addPoint(ctx, sp, x, y);
}

void nvgLineTo(NVGcontext* ctx, float x, float y) { addPoint(ctx, openSubPath(ctx), x, y); }

void nvgRect(NVGcontext* ctx, float x, float y, float w, float h) {
    SubPath& sp = newSubPath(ctx);
    addPoint(ctx, sp, x, y);
    addPoint(ctx, sp, x, y + h);
    addPoint(ctx, sp, x + w, y + h);
    addPoint(ctx, sp, x + w, y);
    sp.closed = true;
}

void nvgRoundedRect(NVGcontext* ctx, float x, float y, float w, float h, float r) {
    if (r < 0.1f) {
        nvgRect(ctx, x, y, w, h);
        return;
    }
    // The radius never exceeds half the shorter side; a negative width or
    // height mirrors the corners with the rectangle.
    float radius = std::min(r, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
    float rx = radius * (w < 0 ? -1.0f : 1.0f);
    float ry = radius * (h < 0 ? -1.0f : 1.0f);
    SubPath& sp = newSubPath(ctx);
    const float pi = NVG_PI;
    addEllipseArc(ctx, sp, x + rx, y + ry, rx, ry, pi, pi * 1.5f);
    addEllipseArc(ctx, sp, x + w - rx, y + ry, rx, ry, pi * 1.5f, pi * 2.0f);
    addEllipseArc(ctx, sp, x + w - rx, y + h - ry, rx, ry, 0, pi * 0.5f);
    addEllipseArc(ctx, sp, x + rx, y + h - ry, rx, ry, pi * 0.5f, pi);
    sp.closed = true;
}

void nvgCircle(NVGcontext* ctx, float cx, float cy, float r) {
    SubPath& sp = newSubPath(ctx);
    addEllipseArc(ctx, sp, cx, cy, r, r, 0, 2 * NVG_PI);
    if (sp.points.size() > 1) sp.points.pop_back();  // the end meets the start
    sp.closed = true;
}

void nvgArc(NVGcontext* ctx, float cx, float cy, float r, float a0, float a1, int dir) {
    // NVG_CW sweeps with growing angles (clockwise on a y-down canvas),
    // NVG_CCW with falling ones; a sweep of a full turn or more is one turn.
    float da = a1 - a0;
    const float turn = 2 * NVG_PI;
    if (dir == NVG_CW) {
        if (std::fabs(da) >= turn) da = turn;
        else while (da < 0) da += turn;
    } else {
        if (std::fabs(da) >= turn) da = -turn;
        else while (da > 0) da -= turn;
    }
    // An arc continues the current path with a line to its start, or starts one.
    SubPath& sp = ctx->path.empty() ? newSubPath(ctx) : ctx->path.back();
    addEllipseArc(ctx, sp, cx, cy, r, r, a0, a0 + da);
}

void nvgPathWinding(NVGcontext* ctx, int dir) {
    if (!ctx->path.empty()) ctx->path.back().winding = dir;
}

}  // extern "C"
