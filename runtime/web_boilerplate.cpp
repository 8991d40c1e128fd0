// --- Web Boilerplate ---
// Web builds only: the GL window and the NanoVG context of the page, the
// clip and hover state that page code shares, the size a widget drew, two
// small helpers of the widget code, and the snack bar that the frame tail
// draws.
// (g_mouseClicked is defined in every build, with the scroll state.)
// (The GL, GLFW and NanoVG includes stand in the header.)
#ifdef __EMSCRIPTEN__
NVGcontext* vg = NULL;
GLFWwindow* window = NULL;

// The clip rectangle of the scroll view, card, box or alert being drawn;
// -1 = none.
float g_currentClipX = -1.0f;
float g_currentClipY = -1.0f;
float g_currentClipW = -1.0f;
float g_currentClipH = -1.0f;

// A box or a card narrows the clip it lies in to its own rectangle, as its
// scissor narrows the scissor: the clip becomes the part of its rectangle
// inside the clip before it (no area when they do not meet).
void _KovuraiNarrowClip(float x, float y, float w, float h) {
    if (g_currentClipW >= 0.0f && g_currentClipH >= 0.0f) {
        float right = std::min(x + w, g_currentClipX + g_currentClipW);
        float bottom = std::min(y + h, g_currentClipY + g_currentClipH);
        x = std::max(x, g_currentClipX);
        y = std::max(y, g_currentClipY);
        w = std::max(0.0f, right - x);
        h = std::max(0.0f, bottom - y);
    }
    g_currentClipX = x;
    g_currentClipY = y;
    g_currentClipW = w;
    g_currentClipH = h;
}

// Whether a rectangle lies wholly outside the current clip rectangle (never
// while nothing clips): an input element over such a box is not shown.
bool _KovuraiOutsideClip(float x, float y, float w, float h) {
    if (g_currentClipW < 0.0f || g_currentClipH < 0.0f) return false;
    return x + w < g_currentClipX || x > g_currentClipX + g_currentClipW || y + h < g_currentClipY ||
           y > g_currentClipY + g_currentClipH;
}

// The size the last widget that says it drew (a label measured in its
// font, a grid, a wrap); -1 where it says nothing.
float g_drawnW = -1.0f;
float g_drawnH = -1.0f;

// The right edge of the room the widget being drawn is given, in window
// pixels: the window's edge (set by the frame head), less the insets of the
// paddings around it; -1 inside a horizontally scrolling row, whose room
// has no edge (a wrap there keeps a window's width from its own start).
float g_roomRight = -1.0f;

// The bottom edge of the room the widget being drawn is given, likewise:
// the window's bottom (set by the frame head), a container's own, less the
// room the widgets after it in its column take; -1 inside a scrolling
// column or list, whose content runs on below its edge (a scrolling region
// there shows all of its content, and the region around it scrolls).
float g_roomBottom = -1.0f;

// A click is hit-tested against what the last frame drew under the pointer:
// in a frame that carries one, a scrolling region under the pointer keeps
// the offset it was drawn at and leaves the wheel's turn for the next frame
// (it sets this). Any other turn that no region took in its frame is let go
// at the frame's end: it turned over nothing that scrolls, and a region the
// pointer reaches later must not jump by it.
bool g_wheelWaits = false;

void _KovuraiEndWheelFrame() {
    if (!g_wheelWaits) EM_ASM({ window.wheelDelta = 0; window.wheelDeltaX = 0; });
    g_wheelWaits = false;
}

bool g_isHoveringH = false;    // a horizontal scroll view has the pointer in this frame
bool g_nextHoveringH = false;  // the same, collected for the next frame

// (TextParts is a type of the header.)
// The text before the first ASCII digit and the text after the last one;
// without a digit, the whole text and an empty suffix.
TextParts splitText(std::string s) {
    const char* digits = "0123456789";
    std::size_t first = s.find_first_of(digits);
    if (first == std::string::npos) return {s, ""};
    std::size_t last = s.find_last_of(digits);
    return {s.substr(0, first), s.substr(last + 1)};
}

// Each component a + (b - a) * t; t is not clamped.
NVGcolor lerpColor(NVGcolor a, NVGcolor b, float t) {
    return nvgRGBAf(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// (_KovuraiSnackBarValue, a snack-bar entry of global_vars, is a template
// of the header.)

// The global snack bar, while "active_sb" is true: it slides to 40 px from
// the top, stays until 2500 ms after it was shown (whatever the widget's own
// duration says), slides up and switches itself off past -90 px. It is
// measured in the 16 px face it is written in, and the page text under its
// rounded bar is erased (and no more: over an alert's shade the shade stays
// around it).
void _KovuraiSnackBarFrame(float winWidth) {
    if (!_KovuraiSnackBarValue<bool>("active_sb", false)) return;
    const double shownFor = 2500.0;
    double elapsed = emscripten_get_now() - _KovuraiSnackBarValue<double>("sb_start_time", 0.0);
    nvgSave(vg);
    nvgResetScissor(vg);
    float targetY = elapsed <= shownFor ? 40.0f : -100.0f;
    float currentY = _KovuraiSnackBarValue<float>("sb_y_pos", -100.0f);
    currentY += (targetY - currentY) * 0.25f;
    global_vars["sb_y_pos"] = currentY;
    if (elapsed > shownFor && currentY < -90.0f) {
        global_vars["active_sb"] = false;
        nvgRestore(vg);
        return;
    }
    std::string message = _KovuraiSnackBarValue<std::string>("sb_msg", "தகவல்");
    float textWidth = _KovuraiTextLayerExists() ? getTextWidth(message.c_str(), 16.0f) : 400.0f;
    float barW = std::max(textWidth + 80.0f, 300.0f);
    barW = std::max(0.0f, std::min(barW, winWidth - 40.0f));
    const float barH = 55.0f;
    float barX = (winWidth - barW) / 2;
    NVGcolor color = nvgRGBA(_KovuraiSnackBarValue<int>("sb_bg_r", 50), _KovuraiSnackBarValue<int>("sb_bg_g", 50),
                             _KovuraiSnackBarValue<int>("sb_bg_b", 50), 255);

    NVGpaint shadow = nvgBoxGradient(vg, barX, currentY + 5, barW, barH, 12, 15, nvgRGBA(0, 0, 0, 100), nvgRGBA(0, 0, 0, 0));
    nvgBeginPath(vg);
    nvgRect(vg, barX - 20, currentY - 20, barW + 40, barH + 40);
    nvgFillPaint(vg, shadow);
    nvgFill(vg);

    nvgBeginPath(vg);
    nvgRoundedRect(vg, barX, currentY, barW, barH, 12);
    nvgFillColor(vg, color);
    nvgFill(vg);

    _KovuraiClearTextRounded(barX, currentY, barW, barH, 12);
    drawFixedText(barX + barW / 2, currentY + 18, message.c_str(), "#FFFFFF", 16.0f, "center");
    nvgRestore(vg);
}

// ----- what the overlays lie over
// The frame is drawn in layers, one above the other: the page's widgets
// (layer 0), the bars over the page (1), then the overlays the page queued
// (2), those they queued (3), and so on (an open list in an alert lies above
// the alert). An overlay's area (an open list's panel, an alert's box) and a
// bar's strip lie over everything drawn in a lower layer: the input elements
// (document elements over the canvas) that a lower layer placed are cut away
// under each in that frame. In the next frame the pointer belongs to the
// highest layer whose area that takes the pointer (a panel, a strip) it is
// over, at least to the overlays while an alert shows: each lower layer sees
// it far away and no click, and it comes back, the click only once, as that
// layer starts. While an alert shows, the page's typing elements take no
// pointer, focus or typing.
struct _KovuraiCover {
    float x, y, w, h;
    float layer;  // the layer that laid it
};
std::vector<_KovuraiCover> g_coveredAreas;   // laid by this frame's overlays and bars, in canvas pixels
std::vector<_KovuraiCover> g_pointerAreas;   // those of them that take the pointer
int g_drawLayer = 0;                         // the layer being drawn
int g_pointerLayer = 0;                      // the lowest layer that sees the pointer in this frame
bool g_pointerKeptFromPage = false;          // the layers drawn so far see no pointer in this frame
std::vector<std::function<void()>> g_barsOverPage;  // queued by the page, drawn by the frame tail

const int kBarsLayer = 1;
const int kFirstOverlayLayer = 2;

void _KovuraiCoverArea(float x, float y, float w, float h, bool takesPointer) {
    _KovuraiCover area{x, y, w, h, static_cast<float>(g_drawLayer)};
    g_coveredAreas.push_back(area);
    if (takesPointer) g_pointerAreas.push_back(area);
}

void _KovuraiCoverBarArea(float x, float y, float w, float h) { _KovuraiCoverArea(x, y, w, h, true); }

// A bar is drawn after the page's widgets, so that none shows through it;
// drawn by an overlay, it is drawn at once, with the overlay.
void _KovuraiDrawOverPage(std::function<void()> draw) {
    if (g_inside_overlay)
        draw();
    else
        g_barsOverPage.push_back(std::move(draw));
}

namespace {

// The highest layer that laid an area taking the pointer under (x, y); 0
// over none.
int _KovuraiLayerUnder(float x, float y) {
    int layer = 0;
    for (const _KovuraiCover& area : g_pointerAreas)
        if (x >= area.x && x <= area.x + area.w && y >= area.y && y <= area.y + area.h)
            layer = std::max(layer, static_cast<int>(area.layer));
    return layer;
}

// The pointer and the click kept from the layers below come back: the click
// to this frame's layer now (only once), or else to the next frame.
void _KovuraiGivePointerBack(bool clickNow) {
    if (!g_pointerKeptFromPage) return;
    g_pointerKeptFromPage = false;
    EM_ASM({
        window.pointerKeptFromPage = false;
        window.mouseX = window.savedMouseX;
        window.mouseY = window.savedMouseY;
        window.mouseClicked = window.savedMouseClicked;
        window.savedMouseClicked = 0;
    });
    if (clickNow) g_mouseClicked = EM_ASM_INT({ var c = window.mouseClicked; window.mouseClicked = 0; return c; });
}

}  // namespace

// The input elements placed since the last layer began are the finished
// layer's.
EM_JS(void, _KovuraiJsInputsOfLayer, (int layer), {
    var inputs = document.getElementsByClassName('kovurai-input');
    for (var i = 0; i < inputs.length; i++) {
        var el = inputs[i];
        if (el.dataset.touched === '1' && el.dataset.layerKnown !== '1') {
            el.dataset.layerKnown = '1';
            if (el.dataset.layer !== String(layer)) el.dataset.layer = String(layer);
        }
    }
});

// Frame head: the pointer belongs to the highest layer whose area taking it
// the last frame laid under it, and to the overlays at least while an alert
// shows (modal); the page's widgets see it far away and no click unless it
// is theirs.
void _KovuraiKeepPointerFromPage(bool modal) {
    float x = (float)EM_ASM_DOUBLE({ return window.mouseX; });
    float y = (float)EM_ASM_DOUBLE({ return window.mouseY; });
    g_pointerLayer = _KovuraiLayerUnder(x, y);
    if (modal) g_pointerLayer = std::max(g_pointerLayer, kFirstOverlayLayer);
    g_coveredAreas.clear();
    g_pointerAreas.clear();
    g_drawLayer = 0;
    g_pointerKeptFromPage = g_pointerLayer > 0;
    EM_ASM({
        window.pointerKeptFromPage = $0 ? true : false;
        if ($0) {
            window.savedMouseX = window.mouseX;
            window.savedMouseY = window.mouseY;
            window.savedMouseClicked = window.mouseClicked;
            window.mouseX = -9999;
            window.mouseY = -9999;
            window.mouseClicked = 0;
        }
    }, g_pointerKeptFromPage ? 1 : 0);
}

// Frame tail, before each layer above the page: the input elements placed
// so far are the layer below's, and the pointer comes back once the layer
// it belongs to begins.
void _KovuraiDrawLayerStarts(int layer) {
    _KovuraiJsInputsOfLayer(g_drawLayer);
    g_drawLayer = layer;
    if (layer >= g_pointerLayer) _KovuraiGivePointerBack(true);
}

// Frame tail, after the page: the bars the page queued, a layer only when
// there are any.
void _KovuraiDrawBarsOverPage() {
    if (g_barsOverPage.empty()) return;
    _KovuraiDrawLayerStarts(kBarsLayer);
    for (const std::function<void()>& draw : g_barsOverPage) draw();
    g_barsOverPage.clear();
}

// Frame tail: the overlays, each depth of them a layer of its own (those
// the page queued, then those they queued while drawn, ...), all in this
// frame. A pointer no layer took (its panel is gone) comes back, its click
// with it, for the next frame.
void _KovuraiDrawOverlays() {
    int layer = kFirstOverlayLayer;
    _KovuraiDrawLayerStarts(layer);
    if (g_overlays.empty()) {
        _KovuraiGivePointerBack(false);
        return;
    }
    g_inside_overlay = true;
    std::size_t layerEnd = g_overlays.size();
    for (std::size_t overlay = 0; overlay < g_overlays.size(); ++overlay) {
        if (overlay == layerEnd) {
            _KovuraiDrawLayerStarts(++layer);
            layerEnd = g_overlays.size();
        }
        std::function<void()> draw = g_overlays[overlay];
        draw();
    }
    g_overlays.clear();
    g_inside_overlay = false;
    _KovuraiJsInputsOfLayer(g_drawLayer);
    _KovuraiGivePointerBack(false);
}

// The input elements laid over the canvas that no widget placed in this
// frame are hidden; the others are marked for the next frame. Each is cut
// away (clip-path, which also keeps the pointer off it) where an area a
// higher layer laid lies over it, and while an alert shows the page's
// typing ones are inert (no pointer, no focus, no typing) and dimmed as the
// alert dims the page beneath them: they stand above the text layer its
// shade is laid on, so each is darkened to the same 37%.
EM_JS(void, _KovuraiJsSweepInputs, (int blocked, const float* areas, int count), {
    var inputs = document.getElementsByClassName('kovurai-input');
    var gl = document.getElementById('canvas');
    var origin = gl ? gl.getBoundingClientRect() : { left: 0, top: 0 };
    for (var i = 0; i < inputs.length; i++) {
        var el = inputs[i];
        if (el.dataset.touched === '0') {
            el.style.display = 'none';
            continue;
        }
        el.dataset.touched = '0';
        el.dataset.layerKnown = '0';
        var layer = Number(el.dataset.layer || 0);
        var typing = el.tagName === 'INPUT' || el.tagName === 'TEXTAREA';
        var inert = typing && layer === 0 && blocked;
        if (el.inert !== inert) el.inert = inert;
        if (inert && document.activeElement === el) el.blur();
        var shade = inert ? 'brightness(0.37)' : "";
        if (el.style.filter !== shade) el.style.filter = shade;
        var holes = "";
        if (count > 0) {
            var box = el.getBoundingClientRect();
            var left = box.left - origin.left;
            var top = box.top - origin.top;
            for (var a = 0; a < count; a++) {
                var area = (areas >> 2) + a * 5;
                if (HEAPF32[area + 4] <= layer) continue;
                var ax = HEAPF32[area], ay = HEAPF32[area + 1], aw = HEAPF32[area + 2], ah = HEAPF32[area + 3];
                var x0 = Math.max(ax, left) - left;
                var y0 = Math.max(ay, top) - top;
                var x1 = Math.min(ax + aw, left + box.width) - left;
                var y1 = Math.min(ay + ah, top + box.height) - top;
                if (x1 > x0 && y1 > y0) holes += ' M' + x0 + ' ' + y0 + ' H' + x1 + ' V' + y1 + ' H' + x0 + ' Z';
            }
            if (holes) holes = "path(evenodd, 'M0 0 H" + box.width + ' V' + box.height + ' H0 Z' + holes + "')";
        }
        if (el.dataset.clip !== holes) {
            el.dataset.clip = holes;
            el.style.clipPath = holes;
        }
    }
});

void _KovuraiSweepInputs() {
    static_assert(sizeof(_KovuraiCover) == 5 * sizeof(float), "the page reads an area as five floats");
    _KovuraiJsSweepInputs(g_block_background_clicks ? 1 : 0, reinterpret_cast<const float*>(g_coveredAreas.data()),
                          static_cast<int>(g_coveredAreas.size()));
}

// An animated GIF is a document image over the canvas, made once per id
// from the preloaded file's bytes (or, when the file is not preloaded,
// requested by its path). On the frame the pointer enters, and on the frame
// it leaves, the source is assigned again, which starts the animation over;
// a query added to a blob address would make the image fail to load.
EM_JS(void, _KovuraiPlaceAnimatedImage, (const char* idText, const char* pathText, float x, float y, float w, float h, float r, int hover), {
    var id = UTF8ToString(idText);
    var el = document.getElementById(id);
    if (!el) {
        var path = UTF8ToString(pathText);
        var source = path;
        try {
            if (FS.analyzePath(path).exists) source = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'image/gif' }));
        } catch (e) {
            source = path;
        }
        el = document.createElement('img');
        el.id = id;
        el.className = 'kovurai-input';
        el.style.position = 'absolute';
        el.style.pointerEvents = 'none';
        el.style.objectFit = 'cover';
        el.style.zIndex = '1500';
        el.dataset.isHoveredState = 'false';
        el.dataset.rawSrc = source;
        el.src = source;
        document.body.appendChild(el);
    }
    var hovered = hover ? 'true' : 'false';
    if (el.dataset.isHoveredState !== hovered) {
        el.dataset.isHoveredState = hovered;
        el.removeAttribute('src');
        el.src = el.dataset.rawSrc;
    }
    var canvas = document.getElementById('canvas');
    var rect = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0 };
    el.style.display = 'block';
    el.style.left = (rect.left + window.scrollX + x) + 'px';
    el.style.top = (rect.top + window.scrollY + y) + 'px';
    el.style.width = w + 'px';
    el.style.height = h + 'px';
    el.style.borderRadius = r + 'px';
    el.dataset.touched = '1';
});
// Keys typed into the page's input fields never reach the GL window: the
// GLFW port's key-down handler is wrapped so that it does nothing while an
// INPUT or a TEXTAREA has the focus.
EM_JS(void, _KovuraiGuardKeys, (), {
    if (typeof GLFW === 'undefined' || !GLFW.onKeydown) return;
    var handler = GLFW.onKeydown;
    window.removeEventListener('keydown', handler, true);
    window.addEventListener('keydown', function(event) {
        var focused = document.activeElement;
        if (focused && (focused.tagName === 'INPUT' || focused.tagName === 'TEXTAREA')) return;
        handler(event);
    }, true);
});

// The page's style: the Tamil web font (the installed Noto Sans Tamil serves
// when the stylesheet cannot be fetched), ligatures on every canvas, no
// margins and no scroll bars.
EM_JS(void, _KovuraiStylePage, (), {
    var style = document.createElement('style');
    style.textContent = "@import url('https://fonts.googleapis.com/css2?family=Noto+Sans+Tamil:wght@400;700&display=swap'); " +
        "canvas { font-variant-ligatures: common-ligatures; font-feature-settings: 'liga' 1, 'clig' 1, 'kern' 1; " +
        "text-rendering: optimizeLegibility; -webkit-font-smoothing: antialiased; }";
    document.head.appendChild(style);
    document.body.style.margin = '0';
    document.body.style.padding = '0';
    document.body.style.overflow = 'hidden';
    var first = document.getElementsByTagName('canvas')[0];
    if (first) first.style.display = 'block';
    window.dispatchEvent(new Event('resize'));
});

// The text canvas before the first frame, at the window's size.
EM_JS(void, _KovuraiCreateTextLayer, (), {
    if (document.getElementById('textCanvas')) return;
    var text = document.createElement('canvas');
    text.id = 'textCanvas';
    text.style.position = 'absolute';
    text.style.left = '0';
    text.style.top = '0';
    text.style.width = '100%';
    text.style.height = '100%';
    text.style.pointerEvents = 'none';
    document.body.appendChild(text);
    var fit = function() {
        text.width = window.innerWidth;
        text.height = window.innerHeight;
    };
    fit();
    window.addEventListener('resize', fit);
});

// Every frame: the GL canvas and GLFW's idea of the window take the size of
// the browser window. glfwSetWindowSize is not used for it: Emscripten's
// GLFW turns a size equal to the screen's (a full-screen or kiosk window, a
// phone, a headless browser) into a full-screen request, refused without a
// user gesture, that wraps the canvas in a new element each time and takes
// the screen over at the first click.
EM_JS(void, _KovuraiFitWindow, (int width, int height), {
    var canvas = Module.canvas;
    var glfwWindow = GLFW.active;
    if (!canvas || !glfwWindow) return;
    if (canvas.width === width && canvas.height === height && glfwWindow.width === width &&
        glfwWindow.height === height) return;
    Browser.setCanvasSize(width, height, true);
    glfwWindow.width = width;
    glfwWindow.height = height;
});

// Runtime error reports over the page, in a panel at the foot of the window
// that stays until the page is reloaded: each report in its own block, built
// piece by piece in the console's colours (text is only ever set as text),
// the newest five kept, the newest scrolled into view. The panel scrolls
// and its text can be selected; a press or a wheel turn on it stays there,
// so the page under it takes no click and no scroll from it.
EM_JS(void, _KovuraiJsOpenReport, (), {
    var panel = document.getElementById('kovuraiReports');
    if (!panel) {
        panel = document.createElement('div');
        panel.id = 'kovuraiReports';
        panel.style.cssText = 'position: fixed; left: 0; right: 0; bottom: 0; max-height: 50%; overflow-y: auto; ' +
            'z-index: 2147483647; background: rgba(24, 24, 24, 0.94); color: #e8e8e8; ' +
            "font: 12px/1.3 'Noto Sans Mono', 'Noto Sans Tamil', monospace";
        var keep = function(event) { event.stopPropagation(); };
        panel.addEventListener('mousedown', keep);
        panel.addEventListener('wheel', keep);
        document.body.appendChild(panel);
    }
    var report = document.createElement('pre');
    report.className = 'kovurai-report';
    report.style.cssText = 'margin: 0; padding: 6px 12px; white-space: pre-wrap; font: inherit; border-top: 1px solid #555';
    panel.appendChild(report);
    while (panel.children.length > 5) panel.removeChild(panel.firstChild);
});

EM_JS(void, _KovuraiJsReportPiece, (const char* textPtr, const char* colourPtr, int bold), {
    var panel = document.getElementById('kovuraiReports');
    if (!panel || !panel.lastChild) return;
    var piece = document.createElement('span');
    piece.textContent = UTF8ToString(textPtr);
    var colour = UTF8ToString(colourPtr);
    if (colour) piece.style.color = colour;
    if (bold) piece.style.fontWeight = 'bold';
    panel.lastChild.appendChild(piece);
});

EM_JS(void, _KovuraiJsEndReport, (const char* notePtr), {
    var panel = document.getElementById('kovuraiReports');
    if (!panel || !panel.lastChild) return;
    var report = panel.lastChild;
    var text = UTF8ToString(notePtr);
    if (text) {
        var note = document.createElement('div');
        note.className = 'kovurai-report-end';
        note.textContent = text;
        note.style.cssText = 'margin-top: 6px; padding: 4px 8px; background: #8b1a1a; color: #ffffff; font-weight: bold';
        report.appendChild(note);
    }
    panel.scrollTop = report.offsetTop;
});

// The same text as the console's, without the line breaks around it, over
// the page; a report that ends the program says so under it.
const char* const _KovuraiEndingNote =
    "⛔ இந்தப் பிழையால் நிரல் நின்றுவிட்டது. பக்கத்தை மீண்டும் ஏற்றினால் மீண்டும் தொடங்கும்.";

void _KovuraiShowReport(const std::string& text, bool ends) {
    std::size_t first = text.find_first_not_of('\n');
    std::size_t last = text.find_last_not_of('\n');
    std::string shown = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    _KovuraiJsOpenReport();
    for (const _KovuraiReportPiece& piece : _KovuraiReportPieces(shown))
        _KovuraiJsReportPiece(piece.text.c_str(), piece.colour.c_str(), piece.bold ? 1 : 0);
    _KovuraiJsEndReport(ends ? _KovuraiEndingNote : "");
}

// The pointer state on window that the frames read: position relative to
// the GL canvas, a click flag that the next frame takes, and the wheel
// movement summed until a scroll view takes it.
EM_JS(void, _KovuraiListenToPointer, (), {
    window.mouseX = 0;
    window.mouseY = 0;
    window.mouseClicked = 0;
    window.wheelDelta = 0;
    window.wheelDeltaX = 0;
    function pointAt(x, y) {
        var gl = document.getElementById('canvas') || Module.canvas;
        var rect = gl ? gl.getBoundingClientRect() : { left: 0, top: 0 };
        window.mouseX = x - rect.left;
        window.mouseY = y - rect.top;
    }
    window.addEventListener('mousemove', function(event) { pointAt(event.clientX, event.clientY); });
    window.addEventListener('mousedown', function() { window.mouseClicked = 1; });
    window.addEventListener('wheel', function(event) {
        window.wheelDelta += event.deltaY;
        window.wheelDeltaX += event.deltaX;
        event.preventDefault();
    }, { passive: false });
    // A finger on a touch screen is the pointer too: where it is put down
    // and dragged (a slider follows it), and a drag turns the wheel the way
    // the content under the finger moves, so scrolling views scroll on a
    // phone. A tap is a click through the mouse events the browser makes.
    // A drag over the page's canvas is the program's alone: left to the
    // browser too, it would run a scroll of its own, and a tap soon after
    // it would only stop that scroll, with no click.
    var finger = null;
    function follow(event) {
        var touch = event.touches[0];
        if (!touch) return;
        pointAt(touch.clientX, touch.clientY);
        if (finger && event.type === 'touchmove') {
            window.wheelDelta += finger.y - touch.clientY;
            window.wheelDeltaX += finger.x - touch.clientX;
            var gl = document.getElementById('canvas') || Module.canvas;
            if (event.cancelable && event.target === gl) event.preventDefault();
        }
        finger = { x: touch.clientX, y: touch.clientY };
    }
    window.addEventListener('touchstart', follow, { passive: true });
    window.addEventListener('touchmove', follow, { passive: false });
    window.addEventListener('touchend', function(event) { if (!event.touches.length) finger = null; });
    window.addEventListener('touchcancel', function() { finger = null; });
});
#endif

