// Appended after page_hook.cpp to the page of frame_tail.கொவுரை: the
// checks of the frame tail, read from the runtime after each frame. The
// snack bar is probed in the frames that reach each state it goes through
// (in place, leaving, gone), never after a fixed time or a fixed number of
// frames, so that a slow machine changes nothing but how long it takes.
#ifdef __EMSCRIPTEN__
const char* const kCaseMessage = "மமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமமம";  // the page's 40 letters
const double kShownForMs = 2500;  // the bar's time in place

// The highest alpha on the text layer within a square of the text's size
// from where the last frame drew it (the runner's record); -1 when not drawn.
EM_JS(int, case_text_alpha, (const char* text), {
    var drawn = window.kovuraiLastText(UTF8ToString(text));
    if (!drawn) return -1;
    var size = Math.ceil(parseFloat(drawn.font.match(/([0-9.]+)px/)[1]));
    var canvas = document.getElementById('textCanvas');
    var d = canvas.getContext('2d').getImageData(Math.floor(drawn.x), Math.floor(drawn.y), size, size).data;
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

double case_global_number(const char* name) {
    auto value = global_vars.find(name);
    return value == global_vars.end() ? -1 : std::stod(fn_any_to_string(value->second));
}

int g_caseFrames = 0;
int g_caseNestedPushed = 0;
int g_caseNestedRuns = 0;
bool g_caseProbedEarly = false;
bool g_caseProbedLate = false;
int g_caseReadingsPastTime = 0;

// The bar as the frame left it: its extent along the drawing layer's row
// through its middle, and whether page text under it survived.
int case_probe_bar(const std::string& when, float barY) {
    const int row = static_cast<int>(std::lround(barY)) + 27;
    const int width = EM_ASM_INT({ return window.innerWidth; });
    int left = -1, right = -1;
    for (int x = 0; x < width; ++x) {
        if (web_pixel("nanovgCanvas", x, row) == static_cast<double>(0xC81E1EFFu)) {
            if (left < 0) left = x;
            right = x;
        }
    }
    web_report((when + "_bar_width").c_str(), left < 0 ? 0 : right - left + 1);
    web_report((when + "_active").c_str(), _KovuraiSnackBarValue<bool>("active_sb", false));
    web_report((when + "_text_under_bar").c_str(), case_text_alpha("ஆ"));
    web_report((when + "_text_beside_bar").c_str(), case_text_alpha("இ"));
    return left < 0 ? 0 : right - left + 1;
}

void case_check_snack_bar() {
    const double shownFor = emscripten_get_now() - _KovuraiSnackBarValue<double>("sb_start_time", 0.0);
    const bool active = _KovuraiSnackBarValue<bool>("active_sb", false);
    const float y = _KovuraiSnackBarValue<float>("sb_y_pos", -100.0f);
    // In place: the first frame that drew it 40 px from the top.
    if (!g_caseProbedEarly && active && y >= 39.0f) {
        g_caseProbedEarly = true;
        int barWidth = case_probe_bar("early", y);
        double textWidth = case_text_width_16px();
        web_report("text_width_16px", textWidth);
        web_report("early_ms", shownFor);
        // The bar is the message's width and 40 px on either side.
        web_report("early_bar_covers_text", barWidth >= textWidth + 78);
    }
    // A reading up to 2500 ms comes from a frame drawn before then; the
    // second past it, from a frame that began after.
    if (shownFor <= kShownForMs) {
        web_report("before_2500_y", y);
    } else if (++g_caseReadingsPastTime == 2) {
        web_report("after_2500_y", y);
    }
    // Gone: the first frame after the bar switched itself off.
    if (g_caseProbedEarly && !g_caseProbedLate && !active) {
        g_caseProbedLate = true;
        case_probe_bar("late", y);
        web_report("late_ms", shownFor);
        web_done();
    }
}

void case_after_frame() {
    ++g_caseFrames;
    web_report("frames", g_caseFrames);
    case_check_snack_bar();
    web_report("page_clicks", case_global_number("பக்க_அழுத்தல்"));
    web_report("overlay_clicks", case_global_number("மேல்_அழுத்தல்"));
    // An overlay that queues another: both run in the next frame's tail.
    web_report("nested_runs_missing", g_caseNestedPushed - g_caseNestedRuns);
    g_overlays.push_back([] { g_overlays.push_back([] { ++g_caseNestedRuns; }); });
    ++g_caseNestedPushed;
}

const int g_caseChecks = kovurai_test_after_each_frame(case_after_frame);
#endif
