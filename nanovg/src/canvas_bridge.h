// The calls from the drawing layer into the page.  Each is one JavaScript
// block; all of them live in canvas_bridge.cpp.
#pragma once

namespace nvgweb {

// What one fill or stroke hands to the page, read there as floats.
struct DrawCall {
    float kind;           // 0 fill, 1 stroke
    float paint;          // 0 solid colour, 1 image pattern, 2 box-gradient block
    float color[4];       // the solid colour or the stroke's colour
    float image;          // page-side image id
    float alpha;          // image opacity
    float nearest;        // 1: no smoothing when the image is scaled
    float matrix[6];      // image pixels to canvas pixels (a whole-pixel move for a block)
    float hasScissor;
    float scissorMatrix[6];
    float scissorHalf[2];
    float lineWidth;      // canvas pixels
    float lineCap;        // NVG_BUTT, NVG_ROUND or NVG_SQUARE
    float miterLimit;
};
static_assert(sizeof(DrawCall) == 27 * sizeof(float), "the page reads DrawCall by offsets");

namespace bridge {

// Creates the context's canvas right after the GL canvas; 0 when there is none.
int createLayer();
// Fits the layer to the GL canvas times the device pixel ratio and clears it;
// writes its size in pixels.
void beginFrame(int layer, int pixels[2]);
// Fills or strokes `path`: a count of subpaths, then for each its point
// count, 1 when closed, and the x, y pairs.
void draw(int layer, const DrawCall& call, const float* path);
int createImage(int w, int h, int flags, const unsigned char* rgba);
void deleteImage(int image);

}  // namespace bridge
}  // namespace nvgweb
