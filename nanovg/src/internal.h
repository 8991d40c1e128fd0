// Shared pieces of the web drawing layer: the context, its drawing state
// and the affine transforms that both paths and paints use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nanovg.h"

namespace nvgweb {

// An affine transform: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

struct Point {
    float x = 0, y = 0;
};

// The transform that applies `inner` first and then `outer`.
Transform compose(const Transform& outer, const Transform& inner);
Transform inverse(const Transform& t);
Transform translation(float x, float y);
Transform rotation(float angle);
Transform scaling(float sx, float sy);
Point apply(const Transform& t, float x, float y);
// The mean length of the transformed unit vectors: how much a line width grows.
float averageScale(const Transform& t);
Transform fromPaint(const float xform[6]);
void toPaint(const Transform& t, float xform[6]);

// A scissor is a rectangle centred at the origin of its own transform;
// halfWidth < 0 means there is none.
struct Scissor {
    Transform xform;
    float halfWidth = -1, halfHeight = -1;
};

struct State {
    NVGpaint fill{};
    NVGcolor strokeColor{};
    float strokeWidth = 1;
    int lineCap = NVG_BUTT;
    float miterLimit = 10;
    Transform xform;
    Scissor scissor;
    float fontSize = 16;
    int font = -1;
};

// One subpath in canvas pixels, already transformed.
struct SubPath {
    std::vector<Point> points;
    bool closed = false;
    int winding = NVG_SOLID;
};

struct Font;

constexpr int kMaxStates = 32;

}  // namespace nvgweb

struct NVGcontext {
    int layer = 0;                       // the page-side canvas of this context
    float pixelsPerUnitX = 1, pixelsPerUnitY = 1;  // canvas pixels per window unit
    int canvasWidth = 0, canvasHeight = 0;         // the layer's pixels this frame
    std::vector<nvgweb::State> states{1};
    std::vector<nvgweb::SubPath> path;
    std::vector<std::shared_ptr<nvgweb::Font>> fonts;
    std::vector<float> scratch;          // the flattened path handed to the page
};

namespace nvgweb {

inline State& current(NVGcontext* ctx) { return ctx->states.back(); }

// The transform from the user's coordinates to canvas pixels.
Transform deviceTransform(NVGcontext* ctx);

// Paints a colour as a solid paint.
NVGpaint colorPaint(NVGcolor color);

// Turns solid subpaths and holes opposite ways before a nonzero fill (path.cpp).
void orientForFill(std::vector<SubPath>& path);

// Draws the current path (draw.cpp).
void drawFill(NVGcontext* ctx, const NVGpaint& paint);
void drawStroke(NVGcontext* ctx);

// The page-side image holding the box gradient `paint` over the w x h canvas
// pixels from (x, y), made on first use (images.cpp).  `paintToCanvas` takes
// the paint's coordinates to canvas pixels.
int boxGradientImage(const NVGpaint& paint, const Transform& paintToCanvas, int x, int y, int w, int h);

// Reads a whole file of the preloaded file system; false when it cannot (files.cpp).
bool readWholeFile(const char* path, std::string& out);

// Makes a page-side image from RGBA bytes; 0 on failure (images.cpp).
int createImage(int w, int h, int flags, const unsigned char* rgba);

}  // namespace nvgweb
