// --- WEB HEAD ---
// Web builds only: the page's includes, SVG images, and the text layer, a
// 2-D canvas 'textCanvas' over the GL canvas on which all page text is drawn
// (coordinates in CSS pixels, backed at the device pixel ratio).
//
// Text from the program reaches the page's scripts only as arguments
// (UTF8ToString), never as script source. The scripts hold no backslash.
// The page's includes stand in the header.
#ifdef __EMSCRIPTEN__
#include <deque>
#include <string_view>
#include <unordered_map>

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
// the device pixel ratio and empties it. Returns the number of the fonts'
// state: it changes when a font has loaded, a face was added to or taken
// from the page, or the pixel ratio changed, that is, whenever a text may
// measure otherwise than before.
EM_JS(int, _KovuraiJsSetupTextLayer, (), {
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
    if (!Module.kovuraiFont) {
        // The context's font for a text of that weight and size in the face
        // of that file (none: Noto Sans Tamil). A file gets one face per
        // distinct path, named from the path's bytes in hex, loaded once
        // from the file's bytes in the preloaded file system; until it has
        // loaded the browser draws with Noto Sans Tamil.
        Module.kovuraiFont = function(weight, fontSize, pathPtr) {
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
            return weight + ' ' + fontSize + 'px "' + family + '", "Noto Sans Tamil", Arial, sans-serif';
        };
    }
    var ratio = window.devicePixelRatio || 1;
    var fonts = document.fonts;
    var watch = Module.kovuraiFontState;
    if (!watch) {
        watch = Module.kovuraiFontState = { number: 0, loads: 0, seen: null };
        if (fonts) fonts.addEventListener('loadingdone', function() { watch.loads++; });
    }
    var seen = watch.loads + ' ' + (fonts ? fonts.size : 0) + ' ' + ratio;
    if (seen != watch.seen) {
        watch.seen = seen;
        watch.number++;
    }
    if (!gl) return watch.number;
    var rect = gl.getBoundingClientRect();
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
    return watch.number;
});

// The texts the page has been handed, by number (see pageText below).
EM_JS(void, _KovuraiJsKeepText, (int number, const char* textPtr), {
    if (!Module.kovuraiPageTexts) Module.kovuraiPageTexts = [];
    Module.kovuraiPageTexts[number] = UTF8ToString(textPtr);
});

EM_JS(void, _KovuraiJsForgetTexts, (), {
    Module.kovuraiPageTexts = [];
});

// Draws one line of text with the top of its em square at y; the text,
// colour, alignment and weight come as numbers of texts the page keeps.
// With a clip rectangle (clipW not below 0) the text is cut at its edges.
//
// The context's state is not saved and restored around an unclipped text
// (that costs more than the text itself): every setting a text uses is set
// for it, and the one setting other drawing on this canvas takes as it
// finds it, the opacity, is put back.
EM_JS(void, _KovuraiJsDrawText,
      (float x, float y, int textNumber, int colorNumber, float fontSize, int alignNumber, int weightNumber,
       int underline, const char* pathPtr, float alpha, float offsetY, float clipX, float clipY, float clipW,
       float clipH),
      {
          var canvas = document.getElementById('textCanvas');
          if (!canvas || !Module.kovuraiFont) return;
          var ctx = canvas.kovuraiContext || (canvas.kovuraiContext = canvas.getContext('2d'));
          var texts = Module.kovuraiPageTexts;
          var text = texts[textNumber];
          var align = texts[alignNumber];
          var color = texts[colorNumber];
          var clipped = clipW >= 0;
          if (clipped) {
              ctx.save();
              ctx.beginPath();
              ctx.rect(clipX, clipY, clipW, Math.max(0, clipH));
              ctx.clip();
          }
          var opacity = ctx.globalAlpha;
          ctx.globalAlpha = alpha;
          ctx.font = Module.kovuraiFont(texts[weightNumber], fontSize, pathPtr);
          ctx.fillStyle = color;
          ctx.textAlign = align;
          ctx.textBaseline = 'top';
          ctx.direction = 'ltr';
          ctx.fillText(text, x, y + offsetY);
          if (underline) {
              // Just below the baseline (the text stands on it, its top at
              // y), as wide as the text.
              var m = ctx.measureText(text);
              var w = m.width;
              var start = align == 'center' ? x - w / 2 : (align == 'right' ? x - w : x);
              var baseline = y + offsetY + (m.alphabeticBaseline !== undefined ? -m.alphabeticBaseline : 0.7 * fontSize);
              ctx.beginPath();
              ctx.strokeStyle = color;
              ctx.lineWidth = 2;
              ctx.moveTo(start, baseline + 1);
              ctx.lineTo(start + w, baseline + 1);
              ctx.stroke();
          }
          if (clipped)
              ctx.restore();
          else
              ctx.globalAlpha = opacity;
      });

// The room of a line of text in the face and size it is drawn in, measured
// from the top of its em square, into out[0..4]: how far it reaches above
// that top and below it (the face's ascent and descent, or the text's own
// ink where that goes further), its ink to the left and to the right of its
// start, and its width. Zeros without the text canvas.
EM_JS(void, _KovuraiJsMeasureRoom, (int textNumber, float fontSize, int weightNumber, const char* pathPtr, float* out), {
    var canvas = document.getElementById('textCanvas');
    var at = out >> 2;
    for (var i = 0; i < 5; i++) HEAPF32[at + i] = 0;
    if (!canvas || !Module.kovuraiFont) return;
    var ctx = canvas.kovuraiContext || (canvas.kovuraiContext = canvas.getContext('2d'));
    var texts = Module.kovuraiPageTexts;
    ctx.font = Module.kovuraiFont(texts[weightNumber], fontSize, pathPtr);
    ctx.textAlign = 'left';
    ctx.textBaseline = 'top';
    ctx.direction = 'ltr';
    var m = ctx.measureText(texts[textNumber]);
    var faceAbove = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : 0.2 * fontSize;
    var faceBelow = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : 1.1 * fontSize;
    HEAPF32[at] = Math.max(faceAbove, m.actualBoundingBoxAscent);
    HEAPF32[at + 1] = Math.max(faceBelow, m.actualBoundingBoxDescent);
    HEAPF32[at + 2] = m.actualBoundingBoxLeft;
    HEAPF32[at + 3] = m.actualBoundingBoxRight;
    HEAPF32[at + 4] = m.width;
});

// The width of the text in the font it is drawn in (its weight, size and
// face; before the first frame sets the faces up, Noto Sans Tamil at that
// weight); -1 without the text canvas.
EM_JS(float, _KovuraiJsTextWidth, (const char* textPtr, float fontSize, const char* weightPtr, const char* pathPtr), {
    var canvas = document.getElementById('textCanvas');
    if (!canvas) return -1;
    var ctx = canvas.getContext('2d');
    var weight = UTF8ToString(weightPtr);
    ctx.save();
    ctx.font = Module.kovuraiFont ? Module.kovuraiFont(weight, fontSize, pathPtr)
                                  : weight + ' ' + fontSize + 'px "Noto Sans Tamil", Arial, sans-serif';
    var w = ctx.measureText(UTF8ToString(textPtr)).width;
    ctx.restore();
    return w;
});

// The middle of the text's ink below the top of its line, in Noto Sans
// Tamil at normal weight (what centres a text's letters on a point, whatever
// their script); 0 without the text canvas.
EM_JS(float, _KovuraiJsTextInkMiddle, (const char* textPtr, float fontSize), {
    var canvas = document.getElementById('textCanvas');
    if (!canvas) return 0;
    var ctx = canvas.getContext('2d');
    ctx.save();
    ctx.font = '400 ' + fontSize + 'px "Noto Sans Tamil", Arial, sans-serif';
    ctx.textBaseline = 'top';
    var m = ctx.measureText(UTF8ToString(textPtr));
    ctx.restore();
    return (m.actualBoundingBoxDescent - m.actualBoundingBoxAscent) / 2;
});

namespace {

// A page draws and measures the same texts frame after frame. Each text is
// handed to the page once and drawn by its number after that, and each
// width is measured once while the fonts stay as they are. Both are
// forgotten at the start of a frame once they hold more than kRemembered
// texts (a page whose texts keep changing).
const std::size_t kRemembered = 4096;

std::deque<std::string> g_pageTextStore;                   // the texts, in the order handed over
std::unordered_map<std::string_view, int> g_pageTextNumbers;  // views into the store
std::unordered_map<std::string, float> g_measuredWidths;   // by face, size and text
std::unordered_map<std::string, float> g_measuredInk;      // the middles of their ink, likewise
std::unordered_map<std::string, TextRoom> g_measuredRooms;  // by face, size and text
int g_measuredFonts = -1;  // the fonts' state they were measured in; -1 before the first frame

int pageText(const char* text) {
    auto found = g_pageTextNumbers.find(text);
    if (found != g_pageTextNumbers.end()) return found->second;
    int number = static_cast<int>(g_pageTextStore.size());
    g_pageTextStore.emplace_back(text);
    g_pageTextNumbers.emplace(g_pageTextStore.back(), number);
    _KovuraiJsKeepText(number, text);
    return number;
}

// The key a measure is kept under: the size's bytes, the text and, for a
// room or a width, the weight and the face's path before it. It is made in
// one buffer that every look-up reuses (a page looks its texts up several
// times a frame), and copied only into a new entry.
std::string g_measureKey;

const std::string& measuredKey(const char* text, float fontSize) {
    g_measureKey.assign(reinterpret_cast<const char*>(&fontSize), sizeof fontSize);
    return g_measureKey.append(text);
}

const std::string& roomKey(const char* text, float fontSize, const char* weight, const char* path) {
    g_measureKey.assign(reinterpret_cast<const char*>(&fontSize), sizeof fontSize);
    g_measureKey.append(weight).push_back('\0');
    g_measureKey.append(path).push_back('\0');
    return g_measureKey.append(text);
}

TextRoom measureRoom(const char* text, float fontSize, const char* weight, const char* path) {
    float out[5];
    _KovuraiJsMeasureRoom(pageText(text), fontSize, pageText(weight), path, out);
    return {out[0], out[0] + out[1], out[2], out[3], out[4]};
}

// Whether a text's ink may show inside the current clip, and whether it
// lies wholly inside it. Its box is the room of its line from its alignment
// point, with the underline's two pixels below.
struct ClipTest {
    bool shows;
    bool inside;
};

ClipTest clipTest(const TextRoom& room, float x, float y, const char* align, bool underline) {
    float start = x;
    if (std::strcmp(align, "center") == 0)
        start = x - room.width / 2.0f;
    else if (std::strcmp(align, "right") == 0)
        start = x - room.width;
    float left = std::min(start - room.left, start);
    float right = std::max(start + room.right, start + room.width);
    float top = y - room.above;
    float bottom = y - room.above + room.height + (underline ? 3.0f : 0.0f);
    float clipRight = g_currentClipX + g_currentClipW;
    float clipBottom = g_currentClipY + g_currentClipH;
    bool shows = right > g_currentClipX && left < clipRight && bottom > g_currentClipY && top < clipBottom;
    bool inside = left >= g_currentClipX && right <= clipRight && top >= g_currentClipY && bottom <= clipBottom;
    return {shows, inside};
}

}  // namespace

void setupAndClearTextLayer() {
    int fonts = _KovuraiJsSetupTextLayer();
    if (fonts != g_measuredFonts || g_measuredWidths.size() > kRemembered) g_measuredWidths.clear();
    if (fonts != g_measuredFonts || g_measuredInk.size() > kRemembered) g_measuredInk.clear();
    if (fonts != g_measuredFonts || g_measuredRooms.size() > kRemembered) g_measuredRooms.clear();
    g_measuredFonts = fonts;
    if (g_pageTextStore.size() > kRemembered) {
        g_pageTextNumbers.clear();
        g_pageTextStore.clear();
        _KovuraiJsForgetTexts();
    }
}

// The weight "400", no underline, no font file, full opacity and no offset
// unless given (the header holds the defaults). Inside a clip (a scroll
// view's, a box's, a card's, an alert's) the text honours it as the shapes
// do: one wholly outside it is not drawn, one across its edge is cut there.
void drawFixedText(float x, float y, const char* text, const char* color, float fontSize, const char* align,
                   const char* fontWeight, bool isUnderline, const char* fontPath, float alpha, float offsetY) {
    if (!text) text = "";
    if (!align) align = "left";
    if (!fontWeight) fontWeight = "400";
    if (!fontPath) fontPath = "";
    float clipX = -1.0f, clipY = -1.0f, clipW = -1.0f, clipH = -1.0f;
    if (g_currentClipW >= 0.0f && g_currentClipH >= 0.0f) {
        ClipTest test = clipTest(getTextRoom(text, fontSize, fontWeight, fontPath), x, y + offsetY, align, isUnderline);
        if (!test.shows) return;
        if (!test.inside) {
            clipX = g_currentClipX;
            clipY = g_currentClipY;
            clipW = g_currentClipW;
            clipH = g_currentClipH;
        }
    }
    int textNumber = pageText(text);
    int colorNumber = pageText(color ? color : "black");
    int alignNumber = pageText(align);
    int weightNumber = pageText(fontWeight);
    _KovuraiJsDrawText(x, y, textNumber, colorNumber, fontSize, alignNumber, weightNumber, isUnderline ? 1 : 0,
                       fontPath, alpha, offsetY, clipX, clipY, clipW, clipH);
}

// Measured once while the fonts stay as they are, as a width is; before the
// first frame (no text canvas yet) every figure is 0 and nothing is kept.
TextRoom getTextRoom(const char* text, float fontSize, const char* fontWeight, const char* fontPath) {
    if (!text) text = "";
    if (!fontWeight) fontWeight = "400";
    if (!fontPath) fontPath = "";
    if (g_measuredFonts < 0) return measureRoom(text, fontSize, fontWeight, fontPath);
    const std::string& key = roomKey(text, fontSize, fontWeight, fontPath);
    auto found = g_measuredRooms.find(key);
    if (found != g_measuredRooms.end()) return found->second;
    TextRoom room = measureRoom(text, fontSize, fontWeight, fontPath);
    g_measuredRooms.emplace(key, room);
    return room;
}

// 0 without the text canvas. From the first frame on the canvas is always
// there, and a width measured once is kept.
float getTextWidth(const char* text, float fontSize, const char* fontWeight, const char* fontPath) {
    if (!text) text = "";
    if (!fontWeight || !*fontWeight) fontWeight = "400";
    if (!fontPath) fontPath = "";
    if (g_measuredFonts < 0) return std::max(0.0f, _KovuraiJsTextWidth(text, fontSize, fontWeight, fontPath));
    const std::string& key = roomKey(text, fontSize, fontWeight, fontPath);
    auto found = g_measuredWidths.find(key);
    if (found != g_measuredWidths.end()) return found->second;
    float width = _KovuraiJsTextWidth(text, fontSize, fontWeight, fontPath);
    if (width < 0) return 0;
    g_measuredWidths.emplace(key, width);
    return width;
}

// Erases the text layer over a rectangle in CSS pixels: what an overlay
// draws above the page hides the page's texts there.
void _KovuraiClearText(float x, float y, float w, float h) {
    EM_ASM({
        var canvas = document.getElementById('textCanvas');
        if (canvas) canvas.getContext('2d').clearRect($0, $1, $2, $3);
    }, x, y, w, h);
}

// The same over a rounded rectangle with corners of radius r: an overlay of
// that shape drawn above the page (an alert's box, the snack bar) hides the
// page's texts there and no more, whatever the text layer holds around it
// (an alert's shade).
void _KovuraiClearTextRounded(float x, float y, float w, float h, float r) {
    EM_ASM({
        var canvas = document.getElementById('textCanvas');
        if (!canvas) return;
        var ctx = canvas.getContext('2d');
        var x = $0;
        var y = $1;
        var w = $2;
        var h = $3;
        var r = $4;
        ctx.save();
        ctx.globalCompositeOperation = 'destination-out';
        ctx.fillStyle = 'rgba(0,0,0,1)';
        ctx.beginPath();
        ctx.moveTo(x + r, y);
        ctx.lineTo(x + w - r, y);
        ctx.quadraticCurveTo(x + w, y, x + w, y + r);
        ctx.lineTo(x + w, y + h - r);
        ctx.quadraticCurveTo(x + w, y + h, x + w - r, y + h);
        ctx.lineTo(x + r, y + h);
        ctx.quadraticCurveTo(x, y + h, x, y + h - r);
        ctx.lineTo(x, y + r);
        ctx.quadraticCurveTo(x, y, x + r, y);
        ctx.closePath();
        ctx.fill();
        ctx.restore();
    }, x, y, w, h, r);
}

// Measured once while the fonts stay as they are, as a width is.
float getTextInkMiddle(const char* text, float fontSize) {
    if (!text) text = "";
    if (g_measuredFonts < 0) return _KovuraiJsTextInkMiddle(text, fontSize);
    const std::string& key = measuredKey(text, fontSize);
    auto found = g_measuredInk.find(key);
    if (found != g_measuredInk.end()) return found->second;
    float middle = _KovuraiJsTextInkMiddle(text, fontSize);
    g_measuredInk.emplace(key, middle);
    return middle;
}

// Whether the text canvas exists yet.
bool _KovuraiTextLayerExists() {
    return EM_ASM_INT({ return document.getElementById('textCanvas') ? 1 : 0; }) != 0;
}
#endif

