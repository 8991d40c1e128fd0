// Appended after page_hook.cpp to the page of text_layer.கொவுரை: the checks
// of the text layer at the device pixel ratio, the font faces, the scroll
// request, the keys and the input values the page hands over, the database
// bridge, the SVG images of the drawing layer and the page-code helpers,
// each read from the runtime after a frame.
#ifdef __EMSCRIPTEN__
// Before the program runs: a stand-in database whose read gives a text, a
// number, a truth value and a nested object, and a count of the font faces
// the page makes.
EM_JS(void, case_prepare_page, (), {
    window.db = {
        ref: function(path) {
            return {
                once: function(kind) {
                    return Promise.resolve({ val: function() { return { name: 'அ', age: 3.5, ok: true, inner: { x: 1 } }; } });
                }
            };
        }
    };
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

// Where the last frame drew a text (the runner's record of the text layer):
// its alignment point and font size in CSS pixels.
struct DrawnText {
    bool found = false;
    double x = 0, y = 0, size = 0;
};

DrawnText caseDrawnText(const char* text) {
    DrawnText drawn;
    drawn.found = EM_ASM_INT({ return window.kovuraiLastText(UTF8ToString($0)) ? 1 : 0; }, text) != 0;
    if (!drawn.found) return drawn;
    drawn.x = EM_ASM_DOUBLE({ return window.kovuraiLastText(UTF8ToString($0)).x; }, text);
    drawn.y = EM_ASM_DOUBLE({ return window.kovuraiLastText(UTF8ToString($0)).y; }, text);
    drawn.size = EM_ASM_DOUBLE({ return parseFloat(window.kovuraiLastText(UTF8ToString($0)).font.match(/([0-9.]+)px/)[1]); }, text);
    return drawn;
}

int g_caseFrames = 0;
int g_caseKeys = 0;
bool g_caseDatabaseChecked = false;
bool g_caseUnderlineChecked = false;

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
// hold, and the page-code helpers.
void case_check_once() {
    web_report("svg_fits", loadSVGImage(vg, "assets/fixtures/square.svg", 40, 20) > 0);
    web_report("svg_under_a_pixel", loadSVGImage(vg, "assets/fixtures/square.svg", 0.5f, 20));
    web_report("svg_side_too_long", loadSVGImage(vg, "assets/fixtures/square.svg", 20000, 20));
    web_report("svg_too_many_pixels", loadSVGImage(vg, "assets/fixtures/square.svg", 16384, 16384));
    web_report("svg_no_area", loadSVGImage(vg, "assets/fixtures/empty.svg", 40, 20));
    web_report("svg_missing", loadSVGImage(vg, "assets/fixtures/none.svg", 40, 20));

    TextParts count = splitText("மொத்தம் 12 முதல் 345 பேர்");
    web_report("split_digits", count.prefix == "மொத்தம் " && count.suffix == " பேர்");
    TextParts plain = splitText("எண் இல்லை");
    web_report("split_no_digit", plain.prefix == "எண் இல்லை" && plain.suffix.empty());
    TextParts single = splitText("7");
    web_report("split_one_digit", single.prefix.empty() && single.suffix.empty());
    NVGcolor past = lerpColor(nvgRGBAf(0, 0, 0, 1), nvgRGBAf(1, 0.5f, 0, 1), 1.5f);
    web_report("lerp_color_unclamped", past.r == 1.5f && past.g == 0.75f && past.b == 0 && past.a == 1);
}

// The red underline of the centred text: its ends along the row through
// the line, 1 px below the text's baseline (which its font puts below its
// top), on the text canvas (device pixels at ratio 2), against where the
// text was drawn and the runtime's measure.
void case_check_underline() {
    DrawnText text = caseDrawnText("அஆஇஈ");
    if (!text.found) return;
    g_caseUnderlineChecked = true;
    double baseline = EM_ASM_DOUBLE({
        var drawn = window.kovuraiLastText(UTF8ToString($0));
        var ctx = document.createElement('canvas').getContext('2d');
        ctx.font = drawn.font;
        ctx.textBaseline = 'top';
        return -ctx.measureText(drawn.text).alphabeticBaseline;
    }, "அஆஇஈ");
    web_report("underline_below_top_in_sizes", (baseline + 1) / text.size);
    const int row = static_cast<int>(2 * (text.y + baseline + 1));
    int left = -1, right = -1;
    for (int x = 0; x < 800; ++x) {
        double pixel = web_pixel("textCanvas", x, row);
        if (pixel >= 0 && static_cast<long long>(pixel) / 16777216 > 200 && static_cast<long long>(pixel) % 256 > 200) {
            if (left < 0) left = x;
            right = x;
        }
    }
    web_report("underline_off_centre", (left + right) / 4.0 - text.x);
    double width = (right - left + 1) / 2.0;
    double textWidth = getTextWidth("அஆஇஈ", static_cast<float>(text.size));
    web_report("underline_width", width);
    web_report("underline_text_width", textWidth);
    web_report("underline_spans_text", std::fabs(width - textWidth) <= 2);
}

void case_after_frame() {
    ++g_caseFrames;
    if (g_caseFrames == 1) {
        glfwSetKeyCallback(window, [](GLFWwindow*, int, int, int action, int) {
            if (action == GLFW_PRESS) ++g_caseKeys;
        });
        // A waiting read whose statements fail: the page script that hands
        // the result over must not see the error.
        g_rtdb_callbacks[99] = [] { throw std::runtime_error("boom"); };
    }
    if (g_caseFrames == 2) case_check_once();
    if (g_caseFrames >= 3 && !g_caseUnderlineChecked) case_check_underline();
    web_report("keys", g_caseKeys);
    web_report("input_value", g_inputValues.count("பெயர்") && g_inputValues["பெயர்"] == "அ ஆ");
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
    // Done once everything is seen, or long after it should have been (the
    // values then say what is missing).
    bool settled = (loaded == 2 && g_caseDatabaseChecked && g_caseUnderlineChecked && g_scrollToId == "x" &&
                    g_rtdb_callbacks.count(99) == 0 && g_caseFrames > 20) ||
                   g_caseFrames > 400;
    if (settled) web_done();
}

const int g_caseChecks = (case_prepare_page(), kovurai_test_after_each_frame(case_after_frame));
#endif
