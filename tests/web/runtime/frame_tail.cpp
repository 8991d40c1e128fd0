// The frame tail: the snack bar over time, and overlays queued while an
// alert blocks the page, which alone see the click, once.
#include "case_head.h"

void init_globals() {
    global_vars["alert"] = true;
    g_alert_names.insert("alert");
}

#ifdef __EMSCRIPTEN__
const char* const kCaseMessage = "மமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமம";  // 40 letters

// The highest alpha in a rectangle of a canvas; -1 without the canvas.
EM_JS(int, case_max_alpha, (const char* id, int x, int y, int w, int h), {
    var canvas = document.getElementById(UTF8ToString(id));
    if (!canvas) return -1;
    var d = canvas.getContext('2d').getImageData(x, y, w, h).data;
    var most = 0;
    for (var i = 3; i < d.length; i += 4) most = Math.max(most, d[i]);
    return most;
});

// The message's width in the 16 px face, measured apart from the runtime.
double case_text_width_16px() {
    return EM_ASM_DOUBLE({
        var ctx = document.createElement('canvas').getContext('2d');
        ctx.font = '400 16px "Noto Sans Tamil"';
        return ctx.measureText(UTF8ToString($0)).width;
    }, kCaseMessage);
}

int g_caseFrames = 0;
int g_casePageClicks = 0;
int g_caseOverlayClicks = 0;
int g_caseNestedRuns = 0;
double g_caseShownAt = 0;
int g_caseBarLeft = -1;
bool g_caseProbedEarly = false;
bool g_caseProbedLate = false;
bool g_caseProbedBefore = false;
bool g_caseProbedAfter = false;

const int kBarRow = 40 + 27;

// The bar as the previous frame left it: its extent along the drawing
// layer's row through its middle, and whether page text under it survived.
int case_probe_bar(const std::string& when, float winWidth) {
    int left = -1, right = -1;
    for (int x = 0; x < static_cast<int>(winWidth); ++x) {
        if (casePixel("nanovgCanvas", x, kBarRow) == static_cast<double>(0xC81E1EFFu)) {
            if (left < 0) left = x;
            right = x;
        }
    }
    web_report((when + "_bar_width").c_str(), left < 0 ? 0 : right - left + 1);
    web_report((when + "_active").c_str(),
               global_vars["active_sb"].type() == typeid(bool) && std::any_cast<bool>(global_vars["active_sb"]));
    if (g_caseBarLeft >= 0) {
        web_report((when + "_text_under_bar").c_str(), case_max_alpha("textCanvas", g_caseBarLeft + 4, 42, 30, 40));
        web_report((when + "_text_beside_bar").c_str(), case_max_alpha("textCanvas", g_caseBarLeft + 4, 202, 30, 40));
    }
    return left < 0 ? 0 : right - left + 1;
}

void render_frame() {
    double now = caseNow();
    float probeWidth = static_cast<float>(EM_ASM_DOUBLE({ return window.innerWidth; }));
    if (g_caseFrames > 0 && !g_caseProbedEarly && now - g_caseShownAt >= 500) {
        g_caseProbedEarly = true;
        int barWidth = case_probe_bar("early", probeWidth);
        double textWidth = case_text_width_16px();
        web_report("text_width_16px", textWidth);
        // The bar is the message's width and 40 px on either side.
        web_report("early_bar_covers_text", barWidth >= textWidth + 78);
    }
    // The bar stays at 40 px until 2500 ms have passed, and then leaves.
    if (g_caseFrames > 0 && !g_caseProbedBefore && now - g_caseShownAt >= 2300) {
        g_caseProbedBefore = true;
        web_report("before_2500_y", _KovuraiSnackBarValue<float>("sb_y_pos", 0));
    }
    if (g_caseFrames > 0 && !g_caseProbedAfter && now - g_caseShownAt >= 2700) {
        g_caseProbedAfter = true;
        web_report("after_2500_y", _KovuraiSnackBarValue<float>("sb_y_pos", 0));
    }
    if (g_caseFrames > 0 && !g_caseProbedLate && now - g_caseShownAt >= 3500) {
        g_caseProbedLate = true;
        case_probe_bar("late", probeWidth);
        web_done();
    }

    CaseFrame frame = caseFrameHead();
    float winWidth = frame.winWidth;
    ++g_caseFrames;
    if (g_caseFrames == 1) {
        // Where the bar's left end will stand: the message and 40 px a side, centred.
        g_caseBarLeft = static_cast<int>((winWidth - (case_text_width_16px() + 80)) / 2);
        g_caseShownAt = now;
        global_vars["active_sb"] = true;
        global_vars["sb_start_time"] = now;
        global_vars["sb_y_pos"] = -100.0f;
        global_vars["sb_msg"] = std::string(kCaseMessage);
        global_vars["sb_bg_r"] = 200;
        global_vars["sb_bg_g"] = 30;
        global_vars["sb_bg_b"] = 30;
    }
    // Page text where the bar's left end lies, and the same text lower down.
    if (g_caseBarLeft >= 0) {
        drawFixedText(g_caseBarLeft + 4, 42, "ஆ", "black", 30, "left");
        drawFixedText(g_caseBarLeft + 4, 202, "ஆ", "black", 30, "left");
    }

    // The page under the alert sees neither pointer nor click.
    if (g_mouseClicked) ++g_casePageClicks;
    web_report("page_mx", frame.mx);
    g_overlays.push_back([] {
        if (g_mouseClicked && g_inside_overlay) ++g_caseOverlayClicks;
    });
    g_overlays.push_back([] { g_overlays.push_back([] { ++g_caseNestedRuns; }); });

    web_report("frames", g_caseFrames);
    web_report("page_clicks", g_casePageClicks);
    web_report("overlay_clicks", g_caseOverlayClicks);
    web_report("nested_runs_missing", g_caseFrames - 1 - g_caseNestedRuns);
