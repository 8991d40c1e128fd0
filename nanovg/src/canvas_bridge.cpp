// The page side of the drawing layer: its canvas, the fills and strokes,
// images, and SVG documents, written as JavaScript blocks.  The JavaScript
// keeps its objects in Module.kovuraiNvg, made once by the first call.
//
// The blocks are C macro arguments, so they use only double-quoted strings
// and keep every backslash inside a string literal.
#include <emscripten.h>

#include "canvas_bridge.h"

// clang-format off
EM_JS(void, kovurai_nvg_setup, (), {
    if (Module.kovuraiNvg) return;
    var N = { layers: {}, images: {}, docs: {}, nextLayer: 1, nextImage: 1, nextDoc: 1 };
    Module.kovuraiNvg = N;

    N.rgba = function(r, g, b, a) {
        // Channels are clamped before scaling, so 0.5 becomes 128 and 1.2 becomes 255. Alpha is
        // clamped too but stays a fraction, as CSS expects.
        function byte(v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); }
        return "rgba(" + byte(r) + "," + byte(g) + "," + byte(b) + "," + Math.min(1, Math.max(0, a)) + ")";
    };

    N.createLayer = function() {
        var gl = document.getElementById("canvas") || Module.canvas;
        // Ids start at 1, which leaves 0 free to report failure.
        if (!gl || !gl.parentNode) return 0;
        var id = N.nextLayer++;
        var c = document.createElement("canvas");
        c.id = id == 1 ? "nanovgCanvas" : "nanovgCanvas" + id;
        c.style.position = "absolute";
        // Lets mouse and touch input through to the GL canvas underneath.
        c.style.pointerEvents = "none";
        // A null nextSibling appends at the end. As siblings the two canvases share an offset
        // parent, which is why beginFrame can copy offsetLeft and offsetTop directly.
        gl.parentNode.insertBefore(c, gl.nextSibling);
        N.layers[id] = { canvas: c, ctx: c.getContext("2d"), gl: gl };
        return id;
    };

    N.setStyle = function(style, name, value) {
        if (style[name] != value) style[name] = value;
    };

    N.beginFrame = function(id) {
        var L = N.layers[id];
        if (!L) return [0, 0];
        var gl = L.gl, c = L.canvas, r = gl.getBoundingClientRect();
        var ratio = window.devicePixelRatio || 1;
        // A 1280 x 720 box at ratio 1.5 gives 1920 x 1080 pixels. The lower bound of 1 keeps a
        // hidden canvas, whose box is 0 x 0, from yielding an empty layer.
        var w = Math.max(1, Math.round(r.width * ratio)), h = Math.max(1, Math.round(r.height * ratio));
        N.setStyle(c.style, "left", gl.offsetLeft + "px");
        N.setStyle(c.style, "top", gl.offsetTop + "px");
        N.setStyle(c.style, "width", r.width + "px");
        N.setStyle(c.style, "height", r.height + "px");
        // Assigning a canvas's width or height resets its bitmap and context state even when the
        // value is the same, so it is done on a real change alone.
        if (c.width != w) c.width = w;
        if (c.height != h) c.height = h;
        L.ctx.setTransform(1, 0, 0, 1, 0, 0);
        L.ctx.clearRect(0, 0, w, h);
        return [w, h];
    };

    /* The path is traced on the context itself: a Path2D a call would be
       garbage the next. */
    N.tracePath = function(path, F, p) {
        // Reads the flat layout written by flatten(). One closed triangle is 1, 3, 1 and then six
        // coordinates: p steps over the count, over the two header values, and then two floats per
        // point.
        var subpaths = F[p++];
        for (var s = 0; s < subpaths; s++) {
            var count = F[p], closed = F[p + 1];
            p += 2;
            for (var i = 0; i < count; i++, p += 2) {
                if (i == 0) path.moveTo(F[p], F[p + 1]); else path.lineTo(F[p], F[p + 1]);
            }
            if (closed) path.closePath();
        }
    };

    N.matrix = function(F, o) {
        return { a: F[o], b: F[o + 1], c: F[o + 2], d: F[o + 3], e: F[o + 4], f: F[o + 5] };
    };

    /* Offsets into DrawCall. */
    var KIND = 0, PAINT = 1, COLOR = 2, IMAGE = 6, ALPHA = 7, NEAREST = 8, MATRIX = 9,
        HAS_SCISSOR = 15, SCISSOR = 16, SCISSOR_HALF = 22, LINE_WIDTH = 24, LINE_CAP = 25,
        MITER = 26;
    var CAPS = ["butt", "round", "square"];

    N.draw = function(id, c, p) {
        var L = N.layers[id];
        if (!L) return;
        // HEAPF32 is fetched on each call because growing the program's memory replaces the view.
        var F = HEAPF32, ctx = L.ctx;
        // Byte addresses become float indexes, so address 4096 is element 1024. This relies on
        // DrawCall holding nothing but floats.
        c >>= 2; p >>= 2;
        /* Only a scissor needs the context's state saved; the other settings
           are set afresh by every call. */
        var scissor = F[c + HAS_SCISSOR];
        if (scissor) {
            ctx.save();
            var m = N.matrix(F, c + SCISSOR), hw = F[c + SCISSOR_HALF], hh = F[c + SCISSOR_HALF + 1];
            // The matrix applies while the rectangle is traced, so a rotated scissor clips
            // correctly. Half sizes of 24 give a 48 x 48 rectangle about the matrix's origin. The
            // transform then returns to identity because path points are already canvas pixels.
            ctx.setTransform(m.a, m.b, m.c, m.d, m.e, m.f);
            ctx.beginPath();
            ctx.rect(-hw, -hh, 2 * hw, 2 * hh);
            ctx.clip();
            ctx.setTransform(1, 0, 0, 1, 0, 0);
        }
        // Also drops the scissor rectangle from the current path; otherwise it would be painted
        // with the shape.
        ctx.beginPath();
        N.tracePath(ctx, F, p);
        var colour = N.rgba(F[c + COLOR], F[c + COLOR + 1], F[c + COLOR + 2], F[c + COLOR + 3]);
        if (F[c + KIND] == 1) {
            ctx.strokeStyle = colour;
            ctx.lineWidth = F[c + LINE_WIDTH];
            // Values past the three names, such as NVG_BEVEL, find no entry and fall back to butt.
            ctx.lineCap = CAPS[F[c + LINE_CAP]] || "butt";
            ctx.lineJoin = "miter";
            ctx.miterLimit = F[c + MITER];
            ctx.stroke();
        } else if (F[c + PAINT] == 0) {
            ctx.fillStyle = colour;
            // The default nonzero rule applies, so a hole stays open only if it winds against its
            // surrounding shape; drawFill orients the subpaths beforehand.
            ctx.fill();
        } else {
            /* A box-gradient block covers the whole path, so it may repeat: a
               repeating pattern at a whole-pixel offset is the canvas's fast case. */
            var img = N.images[F[c + IMAGE]], block = F[c + PAINT] == 2;
            // An id whose image has been deleted paints nothing.
            if (img) {
                // Patterns are made on first use and kept with their image, one per repeat mode,
                // so they go when the image is deleted.
                var pattern = block ? img.repeating : img.single;
                if (!pattern) {
                    pattern = ctx.createPattern(img.canvas, block ? "repeat" : "no-repeat");
                    if (block) img.repeating = pattern; else img.single = pattern;
                }
                // A kept pattern still carries the placement of its previous draw, so the matrix
                // is set every time.
                pattern.setTransform(N.matrix(F, c + MATRIX));
                ctx.imageSmoothingEnabled = !F[c + NEAREST];
                ctx.globalAlpha = Math.min(1, Math.max(0, F[c + ALPHA]));
                ctx.fillStyle = pattern;
                ctx.fill();
                // Without a scissor there is no restore, and solid fills and strokes do not set
                // the opacity, so it would carry over to them.
                ctx.globalAlpha = 1;
            }
        }
        // Restoring is how the clip is lifted again, since clip() can only narrow.
        if (scissor) ctx.restore();
    };

    N.createImage = function(w, h, flags, ptr) {
        var c = document.createElement("canvas");
        c.width = w;
        c.height = h;
        var ctx = c.getContext("2d");
        if (!ctx) return 0;
        var data = ctx.createImageData(w, h);
        // Copies the bytes out of the program's memory, so the caller may free its buffer once the
        // call returns.
        data.data.set(HEAPU8.subarray(ptr, ptr + w * h * 4));
        ctx.putImageData(data, 0, 0);
        // Ids are not reused, so a stale one cannot pick up a newer image.
        var id = N.nextImage++;
        N.images[id] = { canvas: c, single: null, repeating: null };
        return id;
    };
});

EM_JS(int, kovurai_nvg_create_layer, (), {
    return Module.kovuraiNvg.createLayer();
});

EM_JS(void, kovurai_nvg_begin_frame, (int layer, int* pixels), {
    var size = Module.kovuraiNvg.beginFrame(layer);
    HEAP32[pixels >> 2] = size[0];
    HEAP32[(pixels >> 2) + 1] = size[1];
});

EM_JS(void, kovurai_nvg_draw, (int layer, const void* call, const float* path), {
    Module.kovuraiNvg.draw(layer, call, path);
});

EM_JS(int, kovurai_nvg_create_image, (int w, int h, int flags, const unsigned char* rgba), {
    return Module.kovuraiNvg.createImage(w, h, flags, rgba);
});

EM_JS(void, kovurai_nvg_delete_image, (int image), {
    delete Module.kovuraiNvg.images[image];
});
// clang-format on

namespace nvgweb {
namespace bridge {

namespace {
// Called by createLayer and createImage, which hand out the ids the other calls take, so those can
// rely on the page object being there. The flag saves a call into JavaScript each time.
void ensureSetup() {
    static bool done = false;
    if (!done) kovurai_nvg_setup();
    done = true;
}
}  // namespace

int createLayer() {
    ensureSetup();
    return kovurai_nvg_create_layer();
}

// Writes 0 x 0 for an unknown layer.
void beginFrame(int layer, int pixels[2]) { kovurai_nvg_begin_frame(layer, pixels); }

// The page reads both blocks during the call and keeps neither pointer, so the caller may reuse
// its path buffer at once.
void draw(int layer, const DrawCall& call, const float* path) { kovurai_nvg_draw(layer, &call, path); }

int createImage(int w, int h, int flags, const unsigned char* rgba) {
    ensureSetup();
    return kovurai_nvg_create_image(w, h, flags, rgba);
}

void deleteImage(int image) { kovurai_nvg_delete_image(image); }

}  // namespace bridge
}  // namespace nvgweb
