// SVG files: read from the preloaded file system, parsed by the browser's
// DOM parser and drawn onto an offscreen canvas, whose pixels are copied
// into the caller's buffer.  Paths and the basic shapes are drawn with their
// fill and stroke colours, opacities and transforms, inside the viewBox.
#include <emscripten.h>

#include <string>

#include "internal.h"
#include "nanosvg.h"
#include "nanosvgrast.h"

// Turns SVG files into RGBA pixels by leaving parsing and drawing to the browser. Parsing installs
// the JavaScript helpers on Module if needed and stores the parsed document in a table there; the
// C++ image holds just its size and the table's id. Rasterizing looks the document up by that id,
// walks its elements onto a new canvas and copies the pixels into the caller's buffer row by row.
// The table entry lasts until nsvgDelete, so each parsed image needs that call. The rasterizer
// object carries no working state between calls.
struct NSVGrasterizer {
    int unused;
};

// clang-format off
EM_JS(void, kovurai_svg_setup, (), {
    if (Module.kovuraiSvg) return;
    var S = { docs: {}, next: 1 };
    Module.kovuraiSvg = S;
    var NUMBER = "[-+]?(?:[0-9]+[.]?[0-9]*|[.][0-9]+)(?:[eE][-+]?[0-9]+)?";

    S.numbers = function(text) {
        if (text == null) return [];
        // Matches the numbers themselves and ignores what separates them, so "10-5.5" gives 10 and
        // -5.5.
        var m = String(text).match(new RegExp(NUMBER, "g"));
        return m ? m.map(Number) : [];
    };

    /* A length with its unit in pixels; null for a percentage or no length. */
    S.length = function(text, dpi) {
        if (text == null) return null;
        var m = String(text).trim().match(new RegExp("^(" + NUMBER + ")[ ]*([a-z%]*)$", "i"));
        if (!m || m[2] == "%") return null;
        // At 96 dpi "10mm" is 10 * 96 / 25.4, about 37.8 pixels. Units missing from this table,
        // such as em, give null, and parse then falls back to the viewBox.
        var perUnit = { "": 1, px: 1, pt: dpi / 72, pc: dpi / 6, mm: dpi / 25.4, cm: dpi / 2.54, "in": dpi };
        var k = perUnit[m[2].toLowerCase()];
        return k === undefined ? null : Number(m[1]) * k;
    };

    S.unitInPixels = function(unit, dpi) {
        // An unknown unit counts as pixels, so parse has a usable divisor.
        var k = { px: 1, pt: dpi / 72, pc: dpi / 6, mm: dpi / 25.4, cm: dpi / 2.54, "in": dpi }[unit];
        return k || 1;
    };

    /* The transform from viewBox coordinates to the image's width and height. */
    S.viewTransform = function(root, w, h) {
        var vb = S.numbers(root.getAttribute("viewBox"));
        // Without a usable viewBox and size, drawing coordinates are taken as pixels. The negated
        // tests also catch NaN.
        if (vb.length != 4 || !(vb[2] > 0) || !(vb[3] > 0) || !(w > 0) || !(h > 0)) return [1, 0, 0, 1, 0, 0];
        var sx = w / vb[2], sy = h / vb[3];
        var par = (root.getAttribute("preserveAspectRatio") || "xMidYMid meet").trim().split(new RegExp("[ ]+"));
        if (par[0] == "none") return [sx, 0, 0, sy, -vb[0] * sx, -vb[1] * sy];
        // Meet fits the whole viewBox inside, slice covers the whole image. A 100 by 50 box in 200
        // by 200 has scales 2 and 4: meet takes 2 and, centred, leaves 50 pixels above and below;
        // slice takes 4 and cuts 100 off each side.
        var s = par[1] == "slice" ? Math.max(sx, sy) : Math.min(sx, sy);
        var align = par[0] || "xMidYMid";
        // The share of the spare space that goes before the drawing. The case of the letter
        // matters: alignments are written like xMidYMax, with a small x and a capital Y.
        function factor(axis) {
            if (align.indexOf(axis + "Min") >= 0) return 0;
            if (align.indexOf(axis + "Max") >= 0) return 1;
            return 0.5;
        }
        var tx = (w - vb[2] * s) * factor("x"), ty = (h - vb[3] * s) * factor("Y");
        return [s, 0, 0, s, tx - vb[0] * s, ty - vb[1] * s];
    };

    S.parse = function(text, units, dpi) {
        var doc;
        try { doc = new DOMParser().parseFromString(text, "image/svg+xml"); } catch (e) { return null; }
        var root = doc && doc.documentElement;
        // DOMParser reports malformed XML through a parsererror element instead of throwing, so
        // the result has to be searched for one.
        if (!root || root.localName != "svg" || doc.getElementsByTagName("parsererror").length) return null;
        var vb = S.numbers(root.getAttribute("viewBox"));
        var hasBox = vb.length == 4 && vb[2] > 0 && vb[3] > 0;
        var w = S.length(root.getAttribute("width"), dpi), h = S.length(root.getAttribute("height"), dpi);
        // A missing or percentage width takes the viewBox's, or 0 when there is none; height
        // follows the same rule on its own.
        if (w == null) w = hasBox ? vb[2] : 0;
        if (h == null) h = hasBox ? vb[3] : 0;
        var unit = S.unitInPixels(units, dpi);
        // Ids start at 1, which leaves 0 free to mean failure in kovurai_svg_parse.
        var id = S.next++;
        // The view works in pixels while the reported size is in the caller's units; unitScale
        // links the two. At 96 dpi in inches, a 96 pixel drawing has width 1, and rasterizing at
        // scale 300 makes it 300 pixels wide.
        S.docs[id] = { root: root, view: S.viewTransform(root, w, h), unitScale: 1 / unit };
        return { id: id, width: w / unit, height: h / unit };
    };

    S.declarations = function(el) {
        var out = {}, text = el.getAttribute("style");
        if (!text) return out;
        text.split(";").forEach(function(item) {
            var colon = item.indexOf(":");
            // Splits at the first colon only, so a value may contain others. When a property is
            // repeated, the last one wins.
            if (colon > 0) out[item.slice(0, colon).trim().toLowerCase()] = item.slice(colon + 1).trim();
        });
        return out;
    };

    S.fraction = function(text) {
        // Missing or unreadable text means fully opaque; "50%" gives 0.5, and results are held
        // between 0 and 1.
        if (text == null || text === "") return 1;
        var v = parseFloat(text);
        if (isNaN(v)) return 1;
        if (String(text).trim().slice(-1) == "%") v /= 100;
        return Math.min(1, Math.max(0, v));
    };

    var INHERITED = ["fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity", "fill-rule",
                     "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "color", "visibility"];

    S.rootStyle = function() {
        // Stands in as the parent of the root element, so a property nobody sets ends up with
        // these values. Opacity is a number because styleOf multiplies it.
        return { fill: "black", stroke: "none", "stroke-width": "1", "fill-opacity": "1", "stroke-opacity": "1",
                 "fill-rule": "nonzero", "stroke-linecap": "butt", "stroke-linejoin": "miter",
                 "stroke-miterlimit": "4", color: "black", visibility: "visible", opacity: 1 };
    };

    /* Presentation attributes, overridden by the style attribute; opacity multiplies down the tree. */
    S.styleOf = function(el, parent) {
        // The parent's style is copied, so an element's settings reach its children but not its
        // siblings.
        var decl = S.declarations(el), s = Object.assign({}, parent);
        function get(name) { return decl[name] !== undefined ? decl[name] : el.getAttribute(name); }
        INHERITED.forEach(function(name) {
            var v = get(name);
            if (v != null && v.trim() !== "" && v.trim() != "inherit") s[name] = v.trim();
        });
        // An opacity of 0.5 inside a group of 0.5 gives 0.25. Display, by contrast, is read afresh
        // for each element; drawElement stops at "none" before reaching the children.
        s.opacity = parent.opacity * S.fraction(get("opacity"));
        s.display = (get("display") || "").trim();
        return s;
    };

    S.applyTransform = function(ctx, text) {
        if (!text) return;
        var re = new RegExp("(matrix|translate|scale|rotate|skewX|skewY)[ ]*[(]([^)]*)[)]", "g"), m;
        // The global flag makes exec resume after the last match. Each canvas call multiplies on
        // the inner side, so taking the list left to right makes the rightmost transform act on
        // points first, as SVG requires.
        while ((m = re.exec(text)) !== null) {
            var a = S.numbers(m[2]);
            switch (m[1]) {
            case "matrix": if (a.length == 6) ctx.transform(a[0], a[1], a[2], a[3], a[4], a[5]); break;
            case "translate": ctx.translate(a[0] || 0, a[1] || 0); break;
            case "scale": if (a.length) ctx.scale(a[0], a.length > 1 ? a[1] : a[0]); break;
            case "rotate":
                // The three-number form turns about a point: the origin moves there, the rotation
                // follows, and the second translate moves it back.
                if (a.length == 3) ctx.translate(a[1], a[2]);
                ctx.rotate((a[0] || 0) * Math.PI / 180);
                if (a.length == 3) ctx.translate(-a[1], -a[2]);
                break;
            case "skewX": ctx.transform(1, 0, Math.tan((a[0] || 0) * Math.PI / 180), 1, 0, 0); break;
            case "skewY": ctx.transform(1, Math.tan((a[0] || 0) * Math.PI / 180), 0, 1, 0, 0); break;
            }
        }
    };

    /* A CSS colour to paint with, or null for none (gradients and patterns are not drawn). */
    S.paint = function(value, s) {
        if (value == null || value == "none" || value == "transparent") return null;
        // The canvas knows nothing of this element's colour, so currentColor is resolved from the
        // inherited style.
        if (value == "currentColor") value = s.color || "black";
        if (value.indexOf("url(") == 0) return null;
        return value;
    };

    S.shapePath = function(el, name) {
        // A missing or unreadable attribute counts as 0, and parseFloat drops a trailing unit, so
        // "10px" reads as 10.
        function n(attr) { var v = parseFloat(el.getAttribute(attr)); return isNaN(v) ? 0 : v; }
        var p = new Path2D(), pi = Math.PI;
        switch (name) {
        case "path":
            var d = el.getAttribute("d");
            return d ? new Path2D(d) : null;
        case "rect":
            var x = n("x"), y = n("y"), w = n("width"), h = n("height");
            if (!(w > 0 && h > 0)) return null;
            var rx = parseFloat(el.getAttribute("rx")), ry = parseFloat(el.getAttribute("ry"));
            // A radius given for one axis serves for both. Each is then held to half its side, so
            // rx = 8 on a width of 10 becomes 5.
            if (isNaN(rx)) rx = isNaN(ry) ? 0 : ry;
            if (isNaN(ry)) ry = rx;
            rx = Math.min(Math.max(rx, 0), w / 2);
            ry = Math.min(Math.max(ry, 0), h / 2);
            if (rx > 0 && ry > 0) {
                p.moveTo(x + rx, y);
                p.lineTo(x + w - rx, y);
                // Runs clockwise from the top edge; with y pointing down, -pi / 2 is the top of
                // the corner ellipse, where the preceding line ended.
                p.ellipse(x + w - rx, y + ry, rx, ry, 0, -pi / 2, 0);
                p.lineTo(x + w, y + h - ry);
                p.ellipse(x + w - rx, y + h - ry, rx, ry, 0, 0, pi / 2);
                p.lineTo(x + rx, y + h);
                p.ellipse(x + rx, y + h - ry, rx, ry, 0, pi / 2, pi);
                p.lineTo(x, y + ry);
                p.ellipse(x + rx, y + ry, rx, ry, 0, pi, pi * 1.5);
                p.closePath();
            } else {
                p.rect(x, y, w, h);
            }
            return p;
        case "circle":
            if (!(n("r") > 0)) return null;
            p.arc(n("cx"), n("cy"), n("r"), 0, 2 * pi);
            p.closePath();
            return p;
        case "ellipse":
            if (!(n("rx") > 0 && n("ry") > 0)) return null;
            p.ellipse(n("cx"), n("cy"), n("rx"), n("ry"), 0, 0, 2 * pi);
            p.closePath();
            return p;
        case "line":
            p.moveTo(n("x1"), n("y1"));
            p.lineTo(n("x2"), n("y2"));
            return p;
        case "polyline":
        case "polygon":
            var pts = S.numbers(el.getAttribute("points"));
            if (pts.length < 4) return null;
            p.moveTo(pts[0], pts[1]);
            // An odd number left at the end has no partner and is dropped.
            for (var i = 2; i + 1 < pts.length; i += 2) p.lineTo(pts[i], pts[i + 1]);
            if (name == "polygon") p.closePath();
            return p;
        }
        return null;
    };

    var CAPS = { butt: 1, round: 1, square: 1 }, JOINS = { miter: 1, round: 1, bevel: 1 };

    S.drawShape = function(ctx, el, name, s) {
        var path = S.shapePath(el, name);
        if (!path) return;
        // A line encloses no area, so only its stroke is drawn.
        var fill = name == "line" ? null : S.paint(s.fill, s);
        if (fill) {
            ctx.globalAlpha = s.opacity * S.fraction(s["fill-opacity"]);
            // A canvas ignores a colour it cannot parse and keeps the previous one. Setting black
            // first makes that the fallback instead of an earlier shape's colour.
            ctx.fillStyle = "#000";
            ctx.fillStyle = fill;
            ctx.fill(path, s["fill-rule"] == "evenodd" ? "evenodd" : "nonzero");
        }
        var stroke = S.paint(s.stroke, s), width = parseFloat(s["stroke-width"]);
        if (isNaN(width)) width = 1;
        // The width test is needed because a canvas ignores a lineWidth of 0 and would stroke with
        // the width it had before.
        if (stroke && width > 0) {
            ctx.globalAlpha = s.opacity * S.fraction(s["stroke-opacity"]);
            ctx.strokeStyle = "#000";
            ctx.strokeStyle = stroke;
            ctx.lineWidth = width;
            ctx.lineCap = CAPS[s["stroke-linecap"]] ? s["stroke-linecap"] : "butt";
            ctx.lineJoin = JOINS[s["stroke-linejoin"]] ? s["stroke-linejoin"] : "miter";
            var limit = parseFloat(s["stroke-miterlimit"]);
            // Limits below 1 and unreadable ones, which compare false as NaN, become 4.
            ctx.miterLimit = limit >= 1 ? limit : 4;
            ctx.stroke(path);
        }
    };

    var CONTAINERS = { svg: 1, g: 1, a: 1, "switch": 1 };
    var SHAPES = { path: 1, rect: 1, circle: 1, ellipse: 1, line: 1, polyline: 1, polygon: 1 };

    S.drawElement = function(ctx, el, parent) {
        var name = el.localName;
        // An element outside both lists is skipped with its whole subtree, so shapes inside defs,
        // for example, are not drawn.
        if (!CONTAINERS[name] && !SHAPES[name]) return;
        var s = S.styleOf(el, parent);
        if (s.display == "none") return;
        // Pairs with the restore at the end, which keeps this element's transform from its
        // siblings. The early returns come before it, so the two stay balanced.
        ctx.save();
        S.applyTransform(ctx, el.getAttribute("transform"));
        // Visibility is tested for shapes alone, because a child of a hidden group may make itself
        // visible again.
        if (CONTAINERS[name]) {
            for (var k = el.firstElementChild; k; k = k.nextElementSibling) S.drawElement(ctx, k, s);
        } else if (s.visibility != "hidden" && s.visibility != "collapse") {
            S.drawShape(ctx, el, name, s);
        }
        ctx.restore();
    };

    S.rasterize = function(id, tx, ty, scale, w, h) {
        var doc = S.docs[id];
        var c = document.createElement("canvas");
        c.width = w;
        c.height = h;
        var ctx = c.getContext("2d");
        if (!ctx) return new Uint8ClampedArray(w * h * 4);
        // An unknown id gives NaN, which fails the test below and leaves the canvas transparent.
        var k = doc ? scale * doc.unitScale : NaN;
        if (isFinite(k) && isFinite(tx) && isFinite(ty)) {
            // The offset is in output pixels and is not scaled. The view is multiplied in
            // afterwards, so points pass through it first and then through this scale and offset.
            ctx.setTransform(k, 0, 0, k, tx, ty);
            var v = doc.view;
            ctx.transform(v[0], v[1], v[2], v[3], v[4], v[5]);
            S.drawElement(ctx, doc.root, S.rootStyle());
        }
        return ctx.getImageData(0, 0, w, h).data;
    };
});

// The size pointer is a byte address, while HEAPF32 counts in four-byte floats, hence the shift by
// 2. On failure the two floats are left untouched.
EM_JS(int, kovurai_svg_parse, (const char* text, const char* units, float dpi, float* size), {
    var r = Module.kovuraiSvg.parse(UTF8ToString(text), UTF8ToString(units), dpi);
    if (!r) return 0;
    HEAPF32[size >> 2] = r.width;
    HEAPF32[(size >> 2) + 1] = r.height;
    return r.id;
});

// The canvas rows are packed but the caller's may be padded: with w = 100 each row copies 400
// bytes, and a stride of 512 leaves the other 112 as they were.
EM_JS(void, kovurai_svg_rasterize, (int doc, float tx, float ty, float scale,
                                    unsigned char* dst, int w, int h, int stride), {
    var px = Module.kovuraiSvg.rasterize(doc, tx, ty, scale, w, h);
    for (var y = 0; y < h; y++) HEAPU8.set(px.subarray(y * w * 4, (y + 1) * w * 4), dst + y * stride);
});

EM_JS(void, kovurai_svg_delete, (int doc), {
    if (Module.kovuraiSvg) delete Module.kovuraiSvg.docs[doc];
});
// clang-format on

namespace {

// Only parsing calls this; rasterizing relies on it having run, since valid ids come from parsing.
void ensureSetup() {
    static bool done = false;
    if (!done) kovurai_svg_setup();
    done = true;
}

}  // namespace

extern "C" {

// Returns null when the file cannot be read or is not an SVG document. The caller owns the image
// and releases it with nsvgDelete.
NSVGimage* nsvgParseFromFile(const char* filename, const char* units, float dpi) {
    std::string text;
    if (!filename || !nvgweb::readWholeFile(filename, text)) return nullptr;
    ensureSetup();
    float size[2] = {0, 0};
    // Missing units mean pixels, and a dpi of zero or less means 96, which keeps the unit factors
    // positive.
    int doc = kovurai_svg_parse(text.c_str(), units ? units : "px", dpi > 0 ? dpi : 96.0f, size);
    if (doc == 0) return nullptr;
    return new NSVGimage{size[0], size[1], doc};
}

void nsvgDelete(NSVGimage* image) {
    if (!image) return;
    // The page's document goes first, because its id is stored in the image about to be freed.
    kovurai_svg_delete(image->document);
    delete image;
}

NSVGrasterizer* nsvgCreateRasterizer(void) { return new NSVGrasterizer{0}; }

void nsvgRasterize(NSVGrasterizer* r, NSVGimage* image, float tx, float ty, float scale,
                   unsigned char* dst, int w, int h, int stride) {
    // A buffer whose rows cannot hold w pixels is left alone rather than overrun.
    if (!r || !image || !dst || w <= 0 || h <= 0 || w > 16384 || h > 16384 || stride < w * 4) return;
    // Sizes are now 1 to 16384 and the stride holds a full row. That dst has room for h such rows
    // cannot be checked here and is up to the caller.
    kovurai_svg_rasterize(image->document, tx, ty, scale, dst, w, h, stride);
}

void nsvgDeleteRasterizer(NSVGrasterizer* r) { delete r; }

}  // extern "C"
