/* Vector drawing for web builds of generated programs.
 *
 * The calls, types and constants here are the ones generated programs use.
 * Drawing goes to a Canvas 2D layer of our own laid over the page's GL
 * canvas; state, transforms and path geometry are kept in C++ and each fill
 * or stroke hands one flattened path to the browser.
 */
#ifndef NANOVG_H
#define NANOVG_H

#ifdef __cplusplus
extern "C" {
#endif

#define NVG_PI 3.14159265358979323846264338327f

typedef struct NVGcontext NVGcontext;

/* Colour channels are floats in 0..1, not premultiplied. */
typedef struct NVGcolor {
    float r, g, b, a;
} NVGcolor;

/* A paint is a solid colour, a box gradient or an image, placed by its own
 * transform (xform: a, b, c, d, e, f with x' = a*x + c*y + e, y' = b*x + d*y + f). */
typedef struct NVGpaint {
    float xform[6];
    float extent[2];
    float radius;
    float feather;
    NVGcolor innerColor;
    NVGcolor outerColor;
    int image;
} NVGpaint;

enum NVGwinding {
    NVG_CCW = 1, /* solid shapes */
    NVG_CW = 2   /* holes */
};

enum NVGsolidity {
    NVG_SOLID = 1,
    NVG_HOLE = 2
};

enum NVGlineCap {
    NVG_BUTT,
    NVG_ROUND,
    NVG_SQUARE,
    NVG_BEVEL,
    NVG_MITER
};

enum NVGalign {
    NVG_ALIGN_LEFT = 1 << 0,
    NVG_ALIGN_CENTER = 1 << 1,
    NVG_ALIGN_RIGHT = 1 << 2,
    NVG_ALIGN_TOP = 1 << 3,
    NVG_ALIGN_MIDDLE = 1 << 4,
    NVG_ALIGN_BOTTOM = 1 << 5,
    NVG_ALIGN_BASELINE = 1 << 6
};

enum NVGimageFlags {
    NVG_IMAGE_GENERATE_MIPMAPS = 1 << 0,
    NVG_IMAGE_NEAREST = 1 << 5
};

/* Frame and state.  A frame spreads windowWidth x windowHeight units over the
 * whole layer, which takes the GL canvas's size times the browser's device
 * pixel ratio; devicePixelRatio is accepted for the same calls elsewhere. */
void nvgBeginFrame(NVGcontext* ctx, float windowWidth, float windowHeight, float devicePixelRatio);
void nvgEndFrame(NVGcontext* ctx);
void nvgSave(NVGcontext* ctx);
void nvgRestore(NVGcontext* ctx);
void nvgTranslate(NVGcontext* ctx, float x, float y);
void nvgRotate(NVGcontext* ctx, float angle);
void nvgScissor(NVGcontext* ctx, float x, float y, float w, float h);
void nvgIntersectScissor(NVGcontext* ctx, float x, float y, float w, float h);
void nvgResetScissor(NVGcontext* ctx);

/* Colours and paints */
NVGcolor nvgRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
NVGcolor nvgRGBAf(float r, float g, float b, float a);
NVGpaint nvgBoxGradient(NVGcontext* ctx, float x, float y, float w, float h,
                        float r, float f, NVGcolor icol, NVGcolor ocol);
NVGpaint nvgImagePattern(NVGcontext* ctx, float ox, float oy, float ex, float ey,
                         float angle, int image, float alpha);
void nvgFillColor(NVGcontext* ctx, NVGcolor color);
void nvgFillPaint(NVGcontext* ctx, NVGpaint paint);
void nvgStrokeColor(NVGcontext* ctx, NVGcolor color);
void nvgStrokeWidth(NVGcontext* ctx, float size);
void nvgLineCap(NVGcontext* ctx, int cap);

/* Paths */
void nvgBeginPath(NVGcontext* ctx);
void nvgMoveTo(NVGcontext* ctx, float x, float y);
void nvgLineTo(NVGcontext* ctx, float x, float y);
void nvgRect(NVGcontext* ctx, float x, float y, float w, float h);
void nvgRoundedRect(NVGcontext* ctx, float x, float y, float w, float h, float r);
void nvgCircle(NVGcontext* ctx, float cx, float cy, float r);
void nvgArc(NVGcontext* ctx, float cx, float cy, float r, float a0, float a1, int dir);
void nvgPathWinding(NVGcontext* ctx, int dir);
void nvgFill(NVGcontext* ctx);
void nvgStroke(NVGcontext* ctx);

/* Images: handles are above 0; 0 means the image could not be made. */
int nvgCreateImage(NVGcontext* ctx, const char* filename, int imageFlags);
int nvgCreateImageRGBA(NVGcontext* ctx, int w, int h, int imageFlags, const unsigned char* data);

/* Fonts: handles are 0 or above; -1 means not found or not loaded. */
int nvgCreateFont(NVGcontext* ctx, const char* name, const char* filename);
int nvgFindFont(NVGcontext* ctx, const char* name);
void nvgFontFace(NVGcontext* ctx, const char* font);
void nvgFontSize(NVGcontext* ctx, float size);
/* Writes xmin, ymin, xmax, ymax of the text laid from (x, y) on its
 * baseline and returns its advance; all zeros when no usable face is set. */
float nvgTextBounds(NVGcontext* ctx, float x, float y, const char* string, const char* end, float* bounds);

/* Drawn text on web pages goes through the page's text canvas, so these two
 * are declared for code that only other back ends compile; web builds do not
 * define them. */
void nvgTextAlign(NVGcontext* ctx, int align);
float nvgText(NVGcontext* ctx, float x, float y, const char* string, const char* end);

#ifdef __cplusplus
}
#endif

#endif /* NANOVG_H */
