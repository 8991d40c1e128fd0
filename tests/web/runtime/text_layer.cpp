// Text layer, fonts, the scroll request from the page, an error caught
// inside a frame, and a database read through the bridge.
#include "case_head.h"

// A stand-in database whose read gives a text, a number, a truth value and
// a nested object.
EM_JS(void, case_fake_database, (), {
    window.db = {
        ref: function(path) {
            return {
                once: function(kind) {
                    return Promise.resolve({ val: function() { return { name: 'அ', age: 3.5, ok: true, inner: { x: 1 } }; } });
                }
            };
        }
    };
});

// Counts the font faces the page makes.
EM_JS(void, case_count_font_faces, (), {
    var Made = window.FontFace;
    window.fontFacesMade = 0;
    window.FontFace = function(family, source, descriptors) {
        window.fontFacesMade++;
        return new Made(family, source, descriptors);
    };
});

EM_JS(int, case_loaded_font_faces, (), {
    var loaded = 0;
    document.fonts.forEach(function(face) {
        if (face.family.indexOf('Font_') >= 0 && face.status === 'loaded') loaded++;
    });
    return loaded;
});

void init_globals() {
    case_count_font_faces();
    case_fake_database();
    case_statements();
    // A waiting read whose statements fail: the page script that hands the
    // result over must not see the error.
    g_rtdb_callbacks[99] = [] { throw std::runtime_error("boom"); };
}

#ifdef __EMSCRIPTEN__
int g_caseFrames = 0;
int g_caseKeys = 0;
int g_caseSettledAt = -1;
int g_caseCaughtAt = -1;
bool g_caseDatabaseChecked = false;

void case_check_database() {
    if (g_caseDatabaseChecked || global_vars.count("முடிந்தது") == 0) return;
    g_caseDatabaseChecked = true;
    const std::any& data = global_vars["தரவு"];
    web_report("db_is_map", data.type() == typeid(std::map<std::string, std::any>));
    if (data.type() != typeid(std::map<std::string, std::any>)) return;
    const auto& fields = std::any_cast<const std::map<std::string, std::any>&>(data);
    web_report("db_fields", fields.size());
    auto name = fields.find("name");
    web_report("db_text", name != fields.end() && name->second.type() == typeid(std::string) &&
                              std::any_cast<std::string>(name->second) == "அ");
    auto age = fields.find("age");
    web_report("db_number", age != fields.end() && age->second.type() == typeid(long double)
                                ? (double)std::any_cast<long double>(age->second) : -1);
    auto ok = fields.find("ok");
    web_report("db_bool", ok != fields.end() && ok->second.type() == typeid(bool) && std::any_cast<bool>(ok->second));
    web_report("db_nested", fields.count("inner"));
    web_report("db_waiting", g_rtdb_callbacks.count(1));
}

// The SVG images of the fixtures at sizes the drawing layer can and cannot
// hold, the page-code helpers, and an input value the page sets.
void case_check_once() {
    web_report("svg_fits", loadSVGImage(vg, "fixtures/square.svg", 40, 20) > 0);
    web_report("svg_under_a_pixel", loadSVGImage(vg, "fixtures/square.svg", 0.5f, 20));
    web_report("svg_side_too_long", loadSVGImage(vg, "fixtures/square.svg", 20000, 20));
    web_report("svg_too_many_pixels", loadSVGImage(vg, "fixtures/square.svg", 16384, 16384));
    web_report("svg_no_area", loadSVGImage(vg, "fixtures/empty.svg", 40, 20));
    web_report("svg_missing", loadSVGImage(vg, "fixtures/none.svg", 40, 20));

    TextParts count = splitText("மொத்தம் 12 முதல் 345 பேர்");
    web_report("split_digits", count.prefix == "மொத்தம் " && count.suffix == " பேர்");
    TextParts plain = splitText("எண் இல்லை");
    web_report("split_no_digit", plain.prefix == "எண் இல்லை" && plain.suffix.empty());
    TextParts single = splitText("7");
    web_report("split_one_digit", single.prefix.empty() && single.suffix.empty());
    NVGcolor past = lerpColor(nvgRGBAf(0, 0, 0, 1), nvgRGBAf(1, 0.5f, 0, 1), 1.5f);
    web_report("lerp_color_unclamped", past.r == 1.5f && past.g == 0.75f && past.b == 0 && past.a == 1);
}

// The red underline of the centred text drawn at x 200, y 100: its ends on
// the text canvas (device pixels at ratio 2).
void case_check_underline() {
    int left = -1, right = -1;
    for (int x = 0; x < 800; ++x) {
        double pixel = casePixel("textCanvas", x, 2 * 105 + 1);
        if (pixel >= 0 && static_cast<long long>(pixel) / 16777216 > 200 && static_cast<long long>(pixel) % 256 > 200) {
            if (left < 0) left = x;
            right = x;
        }
    }
    web_report("underline_centre", (left + right) / 4.0);
    double width = (right - left + 1) / 2.0;
    double textWidth = getTextWidth("அஆஇஈ", 20);
    web_report("underline_width", width);
    web_report("underline_text_width", textWidth);
    web_report("underline_spans_text", std::fabs(width - textWidth) <= 2);
}

void render_frame() {
    if (g_caseFrames == 3) case_check_underline();
    CaseFrame frame = caseFrameHead();
    float winWidth = frame.winWidth;
    ++g_caseFrames;
    if (g_caseFrames == 1)
        glfwSetKeyCallback(window, [](GLFWwindow*, int, int, int action, int) {
            if (action == GLFW_PRESS) ++g_caseKeys;
        });
    if (g_caseFrames == 2) case_check_once();
    web_report("keys", g_caseKeys);
    web_report("input_value", g_inputValues.count("பெயர்") && g_inputValues["பெயர்"] == "அ ஆ");
    drawFixedText(200, 100, "அஆஇஈ", "#FF0000", 20, "center", "400", true);

    for (int twice = 0; twice < 2; ++twice) {
        drawFixedText(10, 10, "தமிழ் எழுத்து", "black", 20, "left", "400", false, "assets/font/தமிழ்.ttf");
        drawFixedText(10, 40, "தமிழ் எழுத்து", "black", 20, "left", "700", true, "assets/font/எழுத்து.ttf");
    }
    drawFixedText(10, 70, "அ", "black", 20, "left");

    if (g_caseFrames == 5) {
        try {
            fn_div_any(std::any(1LL), std::any(0LL));
        } catch (const std::exception& error) {
            g_caseCaughtAt = g_caseFrames;
            web_report("caught", std::string(error.what()) == "சுழியத்தால் (0) வகுக்க முடியாது!");
        }
    }
    if (g_caseCaughtAt > 0) web_report("frames_after_catch", g_caseFrames - g_caseCaughtAt);

    web_report("frames", g_caseFrames);
    web_report("text_canvas_width", EM_ASM_INT({ return document.getElementById('textCanvas').width; }));
    web_report("inner_width", EM_ASM_INT({ return window.innerWidth; }));
    web_report("scroll_x", g_scrollToId == "x");
    web_report("font_registry", EM_ASM_INT({ return Object.keys(window.kovuraiFonts || {}).length; }));
    web_report("font_faces_made", EM_ASM_INT({ return window.fontFacesMade; }));
    int loaded = case_loaded_font_faces();
    web_report("font_faces_loaded", loaded);
    case_check_database();

    web_report("failing_callback_waiting", g_rtdb_callbacks.count(99));
    bool settled = (loaded == 2 && g_caseDatabaseChecked && g_scrollToId == "x" && g_rtdb_callbacks.count(99) == 0 &&
                    g_caseFrames > 20) ||
                   g_caseFrames > 400;
    // Once everything is seen, a frame throws what nothing catches: the
    // program ends there, the error's text on the page's console.
    if (settled && g_caseSettledAt < 0) g_caseSettledAt = g_caseFrames;
    if (g_caseSettledAt > 0 && g_caseFrames == g_caseSettledAt + 2) {
        web_report("frames_at_throw", g_caseFrames);
        web_done();
        fn_div_any(std::any(1LL), std::any(0LL));
    }
