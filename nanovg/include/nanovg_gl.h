/* Creating the drawing context of a web page.  Generated programs include
 * this after defining NANOVG_GLES2_IMPLEMENTATION; the implementation lives
 * in the prebuilt web object, so the define changes nothing here. */
#ifndef NANOVG_GL_H
#define NANOVG_GL_H

#include "nanovg.h"

#ifdef __cplusplus
extern "C" {
#endif

enum NVGcreateFlags {
    NVG_ANTIALIAS = 1 << 0,
    NVG_STENCIL_STROKES = 1 << 1,
    NVG_DEBUG = 1 << 2
};

/* Creates the context and its canvas, laid right after the page's GL canvas
 * (id "canvas"); NULL when there is no page to draw on.  The canvas always
 * anti-aliases, so the flags are accepted and not needed. */
NVGcontext* nvgCreateGLES2(int flags);

#ifdef __cplusplus
}
#endif

#endif /* NANOVG_GL_H */
