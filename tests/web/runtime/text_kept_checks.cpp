// Appended after page_hook.cpp to the page of text_kept.கொவுரை: what the
// text layer keeps from frame to frame. A width is measured on the page once
// while the page's fonts stay as they are and again once they change;
// texts, colours and alignments handed over once are drawn by content, also
// from a buffer the program rewrites, and also after the layer has
// forgotten them; a text leaves the canvas's opacity as it was. The checks
// draw and measure after each frame, so what they draw belongs to that
// frame's record.
#ifdef __EMSCRIPTEN__
#include <cmath>
#include <cstdio>
#include <cstring>

// Counts the measurements made on the text canvas; the case's own
// measurement goes past the count.
EM_JS(void, case_count_measures, (), {
    var measure = CanvasRenderingContext2D.prototype.measureText;
    window.caseMeasure = measure;
    window.measuresMade = 0;
    CanvasRenderingContext2D.prototype.measureText = function(text) {
        if (this.canvas && this.canvas.id === 'textCanvas') window.measuresMade++;
        return measure.apply(this, arguments);
    };
});

EM_JS(int, case_measures, (), { return window.measuresMade; });

// The width measured apart from the runtime, as the runtime measures it.
EM_JS(double, case_width, (const char* text, float size), {
    var ctx = document.getElementById('textCanvas').getContext('2d');
    ctx.save();
    ctx.font = '400 ' + size + 'px "Noto Sans Tamil", Arial, sans-serif';
    var w = window.caseMeasure.call(ctx, UTF8ToString(text)).width;
    ctx.restore();
    return w;
});

// A face added to the page's fonts.
EM_JS(void, case_add_face, (), {
    document.fonts.add(new FontFace('Kovurai Case', 'local(Arial)'));
});

// How many texts of the last whole frame were drawn as `text` in `colour`
// with `align`.
EM_JS(int, case_drawn, (const char* text, const char* colour, const char* align), {
    var t = UTF8ToString(text), c = UTF8ToString(colour), a = UTF8ToString(align);
    return window.__kovurai.lastText.filter(function(d) { return d.text === t && d.colour === c && d.align === a; }).length;
});

EM_JS(double, case_text_alpha, (), {
    return document.getElementById('textCanvas').getContext('2d').globalAlpha;
});

int g_caseFrames = 0;
int g_caseMeasuresAt5 = 0;
int g_caseMeasuresAt10 = 0;
int g_caseWrongDraws = 0;
char g_caseText[32];
char g_caseColour[16];
char g_caseAlign[16];

// The buffer's content this frame: changes with every frame.
void case_fill_buffers(int frame) {
    std::snprintf(g_caseText, sizeof g_caseText, "எண் %d", frame % 3);
    std::snprintf(g_caseColour, sizeof g_caseColour, frame % 2 ? "#ff0000" : "#0000ff");
    std::snprintf(g_caseAlign, sizeof g_caseAlign, frame % 2 ? "left" : "right");
}

void case_after_frame() {
    // What the last frame drew from the buffers is what they held then.
    if (g_caseFrames > 0 && case_drawn(g_caseText, g_caseColour, g_caseAlign) != 1) ++g_caseWrongDraws;
    ++g_caseFrames;
    case_fill_buffers(g_caseFrames);

    float a = getTextWidth("அளவு", 20);
    float b = getTextWidth("அளவு அளவு", 24);
    if (g_caseFrames == 1) web_report("widths_right", std::fabs(a - case_width("அளவு", 20)) < 0.01 &&
                                                          std::fabs(b - case_width("அளவு அளவு", 24)) < 0.01);
    if (g_caseFrames == 5) g_caseMeasuresAt5 = case_measures();
    if (g_caseFrames == 10) {
        web_report("measured_while_fonts_stay", case_measures() - g_caseMeasuresAt5);
        g_caseMeasuresAt10 = case_measures();
        case_add_face();
    }
    if (g_caseFrames == 12) web_report("measured_after_a_face_came", case_measures() - g_caseMeasuresAt10);

    drawFixedText(10, 10, g_caseText, g_caseColour, 16, g_caseAlign);
    drawFixedText(10, 40, "மங்கல்", "black", 16, "left", "400", false, "", 0.25f);
    web_report("alpha_after_a_faint_text", case_text_alpha());

    // Past the texts the layer remembers: it forgets them all at the next
    // frame and goes on drawing by content.
    if (g_caseFrames == 15)
        for (int i = 0; i < 5000; ++i) drawFixedText(10, 70, ("பல " + std::to_string(i)).c_str(), "black", 8, "left");

    web_report("wrong_draws", g_caseWrongDraws);
    web_report("frames", g_caseFrames);
    if (g_caseFrames == 25) web_done();
}

// Before the first frame (a static initializer runs before the program's
// main): the measuring is counted from here on, and a width asked for
// before the text layer exists is 0.
int case_before_frames() {
    case_count_measures();
    web_report("width_before_frames", getTextWidth("முன்", 20));
    return 0;
}

const int g_caseChecks = kovurai_test_after_each_frame(case_after_frame);
const int g_caseBefore = case_before_frames();
#endif
