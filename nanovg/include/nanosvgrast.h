/* Rasterising a parsed SVG image into an RGBA buffer (not premultiplied).
 * Generated programs include this after defining NANOSVGRAST_IMPLEMENTATION;
 * the define changes nothing here. */
#ifndef NANOSVGRAST_H
#define NANOSVGRAST_H

#include "nanosvg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NSVGrasterizer NSVGrasterizer;

NSVGrasterizer* nsvgCreateRasterizer(void);
/* Draws the image translated by (tx, ty) and scaled by scale into the w x h
 * pixels of dst, whose rows are stride bytes apart.  Every pixel of the w x h
 * area is written: what the image does not cover becomes transparent. */
void nsvgRasterize(NSVGrasterizer* r, NSVGimage* image, float tx, float ty, float scale,
                   unsigned char* dst, int w, int h, int stride);
void nsvgDeleteRasterizer(NSVGrasterizer* r);

#ifdef __cplusplus
}
#endif

#endif /* NANOSVGRAST_H */
