// --- WEB HEAD ---
// Web builds only: the page's includes, SVG images, and the text layer, a
// 2-D canvas 'textCanvas' over the GL canvas on which all page text is drawn
// (coordinates in CSS pixels, backed at the device pixel ratio).
//
// Text from the program reaches the page's scripts only as arguments
// (UTF8ToString), never as script source. The scripts hold no backslash.
// The page's includes stand in the header.
#ifdef __EMSCRIPTEN__
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

// Rasterises an SVG file into a NanoVG image of (int)w x (int)h pixels,
// scaled uniformly to fit. -1 when the size is under one pixel or beyond
// what the drawing layer holds, when the file does not parse or has no
// area, or when the buffer cannot be had.
int loadSVGImage(NVGcontext* vg, const char* filename, float w, float h) {
    const float maxSide = 16384.0f;                    // the drawing layer's image limits
    const unsigned long long maxPixels = 64ULL * 1024 * 1024;
    if (!(w >= 1.0f && h >= 1.0f && w <= maxSide && h <= maxSide)) return -1;
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    const unsigned long long pixels = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
    if (pixels > maxPixels) return -1;
    NSVGimage* image = nsvgParseFromFile(filename, "px", 96.0f);
    if (!image) return -1;
    if (!(image->width > 0 && image->height > 0)) {
        nsvgDelete(image);
        return -1;
    }
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(pixels * 4)));
    NSVGrasterizer* rasterizer = buffer ? nsvgCreateRasterizer() : nullptr;
    int handle = -1;
    if (rasterizer) {
        float scale = std::min(w / image->width, h / image->height);
        nsvgRasterize(rasterizer, image, 0, 0, scale, buffer, width, height, width * 4);
        handle = nvgCreateImageRGBA(vg, width, height, 0, buffer);
        if (handle <= 0) handle = -1;
        nsvgDeleteRasterizer(rasterizer);
    }
    std::free(buffer);
    nsvgDelete(image);
    return handle;
}

// Creates the text canvas when it is missing, fits it to the GL canvas at
// the device pixel ratio and empties it; called at the start of every frame.
EM_JS(void, setupAndClearTextLayer, (), {
    var text = document.getElementById('textCanvas');
    var gl = document.getElementById('canvas');
    if (!text) {
        text = document.createElement('canvas');
        text.id = 'textCanvas';
        text.style.position = 'absolute';
        text.style.top = '0px';
        text.style.left = '0px';
        text.style.pointerEvents = 'none';
        text.style.zIndex = '1000';
        document.body.appendChild(text);
    }
    if (!gl) return;
    var rect = gl.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    var pixelW = Math.round(rect.width * ratio);
    var pixelH = Math.round(rect.height * ratio);
    if (text.width != pixelW || text.height != pixelH) {
        text.style.width = rect.width + 'px';
        text.style.height = rect.height + 'px';
        text.width = pixelW;
        text.height = pixelH;
    }
    var ctx = text.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, text.width, text.height);
    ctx.scale(ratio, ratio);
});

// Draws one line of text with its top at y. A font file gets one face per
// distinct path, named from the path's bytes in hex, loaded once from the
// file's bytes in the preloaded file system; until it has loaded the
// browser draws with Noto Sans Tamil.
EM_JS(void, _KovuraiJsDrawText,
      (float x, float y, const char* textPtr, const char* colorPtr, float fontSize, const char* alignPtr,
       const char* weightPtr, int underline, const char* pathPtr, float alpha, float offsetY),
      {
          var canvas = document.getElementById('textCanvas');
          if (!canvas) return;
          var ctx = canvas.getContext('2d');
          var text = UTF8ToString(textPtr);
          var align = UTF8ToString(alignPtr);
          var color = UTF8ToString(colorPtr);
          var family = 'Noto Sans Tamil';
          if (pathPtr && HEAPU8[pathPtr]) {
              var path = UTF8ToString(pathPtr);
              family = 'Font_';
              for (var p = pathPtr; HEAPU8[p]; p++) family += (HEAPU8[p] + 256).toString(16).substring(1);
              if (!window.kovuraiFonts) window.kovuraiFonts = {};
              if (!window.kovuraiFonts[family]) {
                  window.kovuraiFonts[family] = true;
                  var source = 'url("' + encodeURI(path) + '")';
                  try {
                      if (typeof FS !== 'undefined' && FS.analyzePath(path).exists) source = FS.readFile(path).slice().buffer;
                  } catch (e) {
                      console.warn('FS Font check failed, using URL:', e);
                  }
                  var face = new FontFace(family, source);
                  face.load().then(function(loaded) { document.fonts.add(loaded); })
                      .catch(function(e) { console.error('Font load error:', e); });
              }
          }
          ctx.save();
          ctx.globalAlpha = alpha;
          ctx.font = UTF8ToString(weightPtr) + ' ' + fontSize + 'px "' + family + '", "Noto Sans Tamil", Arial, sans-serif';
          ctx.fillStyle = color;
          ctx.textAlign = align;
          ctx.textBaseline = 'top';
          ctx.direction = 'ltr';
          ctx.fillText(text, x, y + offsetY);
          if (underline) {
              var w = ctx.measureText(text).width;
              var start = align == 'center' ? x - w / 2 : (align == 'right' ? x - w : x);
              ctx.beginPath();
              ctx.strokeStyle = color;
              ctx.lineWidth = 2;
              ctx.moveTo(start, y + offsetY + 5);
              ctx.lineTo(start + w, y + offsetY + 5);
              ctx.stroke();
          }
          ctx.restore();
      });

// The weight "400", no underline, no font file, full opacity and no offset
// unless given (the header holds the defaults).
void drawFixedText(float x, float y, const char* text, const char* color, float fontSize, const char* align,
                   const char* fontWeight, bool isUnderline, const char* fontPath, float alpha, float offsetY) {
    _KovuraiJsDrawText(x, y, text ? text : "", color ? color : "black", fontSize, align ? align : "left",
                       fontWeight ? fontWeight : "400", isUnderline ? 1 : 0, fontPath ? fontPath : "", alpha,
                       offsetY);
}

// The width of the text in Noto Sans Tamil at normal weight; 0 without the
// text canvas.
EM_JS(float, _KovuraiJsTextWidth, (const char* textPtr, float fontSize), {
    var canvas = document.getElementById('textCanvas');
    if (!canvas) return 0;
    var ctx = canvas.getContext('2d');
    ctx.save();
    ctx.font = '400 ' + fontSize + 'px "Noto Sans Tamil", Arial, sans-serif';
    var w = ctx.measureText(UTF8ToString(textPtr)).width;
    ctx.restore();
    return w;
});

float getTextWidth(const char* text, float fontSize) {
    return _KovuraiJsTextWidth(text ? text : "", fontSize);
}

// Whether the text canvas exists yet.
bool _KovuraiTextLayerExists() {
    return EM_ASM_INT({ return document.getElementById('textCanvas') ? 1 : 0; }) != 0;
}
#endif

