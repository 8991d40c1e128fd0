// Text, button and text button: the emitted blocks for their properties,
// and whole files with them that compile for the web.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// A text is emitted as one block that runs in a fixed order: its value, the animation that may
// change value, opacity and offset, the size that fits, the alignment, the drawing, and last the
// size it reports in g_drawnW and g_drawnH. The order matters because each step uses the one
// before: a count-up must replace the number before the text is measured, or the fit and the
// centring would be worked out for another string.
TEST(TextWidget, ValueStyleAndAnimation) {
    // A text too wide for its room is shrunk in one step: 400 wide in a room of 300 is scaled by
    // 300 / 400 = 0.75. Measuring and drawing must use the same weight and font file, or centring,
    // which moves x by half the measured width, would be off. The orange style gives 164 because
    // 0.647 * 255 = 164.985 loses its fraction. Halfway through the animation, at p = 0.5, the
    // text is half opaque and 15 lower; the number follows the curved t, so t = 0.5 shows 125. A
    // text without a hover trigger keeps no drawnW_ variables.
    const Case cases[] = {
        {"a text literal at the default style",
         "உரை(\"வணக்கம்\")",
         {"    {\n        std::string textContent = fn_any_to_string(std::string(u8\"வணக்கம்\"));\n"
          "        float animAlpha = 1.0f;\n        float animOffsetY = 0.0f;\n"
          "        float textX = 0.0f;\n        float textY = 0.0f;\n        float drawX = textX;\n",
          "float responsiveSize = responsiveTextSize(16, winWidth);",
          "float _actualW = getTextWidth(textContent.c_str(), responsiveSize, \"normal\", \"\");\n"
          "        float _roomW = (forcedW > 0.0f) ? forcedW - 20.0f\n"
          "                     : (g_roomRight > 0.0f ? std::min(g_roomRight, winWidth - 20.0f) - textX : winWidth - 20.0f);\n"
          "        if (_actualW > 0.0f && _roomW > 0.0f && _actualW > _roomW) {\n"
          "            responsiveSize = responsiveSize * (_roomW / _actualW);\n            _actualW = _roomW;\n",
          "std::string alignProp = \"left\";",
          // drawn with the top of its tallest letter at its y, and as tall as the room of its line says it drew
          "        TextRoom textRoom = getTextRoom(textContent.c_str(), responsiveSize, \"normal\", \"\");\n"
          "        drawFixedText(drawX, textY + textRoom.above, textContent.c_str(), \"rgba(0,0,0,1.000000)\", "
          "responsiveSize, webAlign.c_str(), \"normal\", false, \"\", animAlpha, animOffsetY);\n"
          "        g_drawnW = _actualW; g_drawnH = textRoom.height; // the size it drew\n        #endif\n    }\n"},
         {"updateProgress"}},
        {"a name reads its global", "உரை(பெயர்)", {"fn_any_to_string(global_vars[\"பெயர்\"]);"}, {}},
        {"a view-state member reads its global", "உரை(காட்சி_நிலை.எண்ணிக்கை)",
         {"fn_any_to_string(global_vars[\"எண்ணிக்கை\"]);"}, {}},
        {"no text", "உரை()", {"fn_any_to_string(std::string());"}, {}},
        {"a text beginning with # is text, not a colour", "உரை(\"#1\")", {"fn_any_to_string(std::string(u8\"#1\"));"},
         {"nvgRGBA"}},
        {"the text style",
         "உரை(\"அ\", உரைபாணி(அளவு : 24, தடிமன் : \"bold\", நிறம் : \"#FF0000\", சீரமைப்பு : மையம், "
         "எழுத்துரு : \"fonts/a\\\\b.ttf\", அடிக்குறிப்பு : மெய்))",
         {"responsiveTextSize(24, winWidth);", "std::string alignProp = \"மையம்\";",
          "drawX = textX + (getTextWidth(textContent.c_str(), responsiveSize, \"700\", \"fonts/a\\\\b.ttf\") / 2.0f);",
          "getTextRoom(textContent.c_str(), responsiveSize, \"700\", \"fonts/a\\\\b.ttf\");",
          "\"rgba(255,0,0,1.000000)\", responsiveSize, webAlign.c_str(), \"700\", true, \"fonts/a\\\\b.ttf\","},
         {}},
        {"a named colour in the style", "உரை(\"அ\", உரைபாணி(நிறம் : நிறம்.ஆரஞ்சு))", {"\"rgba(255,164,0,1.000000)\""},
         {}},
        {"fade-slide and count-up on the raw progress",
         "உரை(\"மொத்தம் 5 பேர்\", அசைவூட்டம்(நிலைமை : \"தானாக\", காலம் : 1500, வகை : \"ease_in\", "
         "இலக்கு(மங்குநழுவு : 1, மதிப்பு : 250)))",
         {"        #ifdef __EMSCRIPTEN__\n        {\n"
          "            float p = updateProgress(1ULL, \"தானாக\", false, 0.0f, winHeight, 1500);\n"
          "            float t = getCurveValue(\"ease_in\", p);\n",
          "            if (1) {\n                animAlpha = p;\n                animOffsetY = 30.0f * (1.0f - p);\n",
          "            int currentNum = (int)(0.0f + (250.000f * t));\n"
          "            TextParts parts = splitText(textContent);\n"
          "            textContent = parts.prefix + std::to_string(currentNum) + parts.suffix;\n"
          "        }\n        #endif\n",
          "float textX"},
         {}},
        {"an animation without fade or count-up", "உரை(\"அ\", அசைவூட்டம்(நிலைமை : \"அழுத்து\"))",
         {"updateProgress(1ULL, \"அழுத்து\", false", "if (0) {"}, {"currentNum", "drawnW_"}},
        // A hover trigger runs it while the pointer, read afresh, is over the
        // rectangle the text drew in the last frame, and never under an alert
        // unless the text is inside it.
        {"a hover trigger tests the pointer against where the text drew",
         "உரை(\"அ\", அசைவூட்டம்(நிலைமை : \"மவுஸ்_மேலே\", இலக்கு(மங்குநழுவு : 1)))",
         {"        static float drawnW_1 = 0.0f, drawnH_1 = 0.0f;\n",
          "            float mx = EM_ASM_DOUBLE({ return window.mouseX; });\n"
          "            float my = EM_ASM_DOUBLE({ return window.mouseY; });\n"
          "            bool overText = (mx >= 0.0f && mx <= 0.0f + drawnW_1 && my >= 0.0f && my <= 0.0f + drawnH_1) && "
          "(!g_block_background_clicks || g_inside_overlay);\n"
          "            float p = updateProgress(1ULL, \"மவுஸ்_மேலே\", overText, 0.0f, winHeight, 0);\n",
          "animAlpha, animOffsetY);\n"
          "        g_drawnW = _actualW; g_drawnH = textRoom.height; // the size it drew\n        #endif\n"
          "        #ifdef __EMSCRIPTEN__\n        drawnW_1 = getTextWidth(textContent.c_str(), responsiveSize, \"normal\", \"\");\n"
          "        drawnH_1 = textRoom.height;\n        #endif\n    }\n"},
         {}},
        {"the English hover word", "உரை(\"அ\", அசைவூட்டம்(நிலைமை : \"hover\"))",
         {"updateProgress(1ULL, \"hover\", overText"}, {}},
    };
    // Each case gives a name, the widget's source, fragments the emitted code must hold and
    // fragments it must not hold; a case may leave either list empty.
    for (const Case& c : cases)
        checkEmitted(c);
}

// A button works out its size before it tests the pointer, since the hover rectangle is btnW by
// btnH, and tests the pointer before it fills, since hovering changes the fill colour. The width
// is the label plus 32, raised to at least 80 and limited to the window; a width forced from
// outside then replaces all of that. A label 30 wide gives 62 and so 80, one 100 wide gives 132.
// Hovering counts only when no modal blocks the page or the button is inside the overlay.
TEST(ButtonWidget, LabelColoursSizeAndShapes) {
    // The label is fixed when the code is generated, so a text child that holds a name shows
    // Click, and the button's own label is dropped as well. The style wins over the button's own
    // properties: radius 12 over 4, width 25% over 300. A percentage is taken of the forced size
    // if there is one, else of the window, so 25% of 800 is 200. A border needs both colour and
    // width. The unwanted fragment for tr begins with eight spaces so that it matches only a later
    // assignment, not the declaration of the default white.
    const Case cases[] = {
        {"its own label: white, measured with the bold face",
         "பொத்தான்(\"அழுத்து\")",
         {"    {\n        float btnX = 0.0f;\n        float btnY = 0.0f;\n",
          "        float radius = 8.000f;\n        float shadowBlur = 0.0f;\n"
          "        int r=33, g=150, b=243, a=255;\n        int tr=255, tg=255, tb=255, ta=255;\n"
          "        float bounds[4];\n",
          "responsiveTextSize(16, winWidth);", "nvgFontFace(vg, \"tamil_font\");",
          "std::string btnTextStr = u8\"அழுத்து\";", "if (btnW < 80.0f) btnW = 80.0f;\n        btnW = responsiveW(",
          "if (btnH < 36.0f) btnH = 36.0f;\n        if (forcedW > 0.0f) btnW = forcedW;",
          "if (forcedH > 0.0f) btnH = forcedH;\n        g_drawnW = btnW; g_drawnH = -1.0f; // the size it drew\n",
          "&& (!g_block_background_clicks || g_inside_overlay);",
          "        if (isHover) {\n            EM_ASM(document.body.style.cursor = 'pointer');\n"
          "            r = std::max(0, r - 20); g = std::max(0, g - 20); b = std::max(0, b - 20);\n"
          "            if (g_mouseClicked) {\n            }\n        }\n",
          "nvgRoundedRect(vg, btnX + 1, btnY + 2, btnW, btnH, 8);",
          "nvgRoundedRect(vg, btnX, btnY, btnW, btnH, 8);\n        nvgFillColor(vg, nvgRGBA(r, g, b, a));",
          "drawFixedText(centerX, centerY, btnTextStr.c_str(), tColor.c_str(), responsiveSize, \"center\", \"400\", "
          "false, \"\");"},
         {"        tr=", "nvgStroke(", "nvgCreateFont", "animActive"}},
        {"a text child: its label in black, weight normal, measured with sans",
         "பொத்தான்(உரை(\"சரி\"))",
         {"        tr=0; tg=0; tb=0; ta=255;\n", "nvgFontFace(vg, \"sans\");", "btnTextStr = u8\"சரி\";",
          "\"center\", \"normal\", false, \"\");"},
         {}},
        // The line's height still comes from the drawing layer's face; the
        // width is the label's as the page draws it.
        {"its label measured in the weight and face it is drawn in",
         "பொத்தான்(உரை(\"அ\", உரைபாணி(தடிமன் : \"bold\", எழுத்துரு : \"f.ttf\")))",
         {"        nvgTextBounds(vg, 0, 0, btnTextStr.c_str(), NULL, bounds);\n"
          "        float txtW = getTextWidth(btnTextStr.c_str(), responsiveSize, \"700\", \"f.ttf\");\n"
          "        float txtH = bounds[3] - bounds[1];\n        float paddingX = 32.0f;\n        float btnW = txtW + paddingX;\n",
          "responsiveSize, \"center\", \"700\", false, \"f.ttf\");"},
         {"bounds[2] - bounds[0]"}},
        {"a text child holding a name shows Click", "பொத்தான்(\"சொந்தம்\", உரை(பெயர்))", {"btnTextStr = u8\"Click\";"},
         {"சொந்தம்"}},
        {"a text child's size and font file",
         "பொத்தான்(உரை(\"அ\", உரைபாணி(அளவு : 20, எழுத்துரு : \"f.ttf\")))",
         {"responsiveTextSize(20, winWidth);", "nvgFontFace(vg, \"f.ttf\");",
          "        if (nvgFindFont(vg, \"f.ttf\") == -1) {\n            nvgCreateFont(vg, \"f.ttf\", \"f.ttf\");\n        }\n",
          "\"center\", \"normal\", false, \"f.ttf\");"},
         {}},
        {"fill, hover colour, label colour, radius, blur and border",
         "பொத்தான்(\"அ\", வளைவு : 4, பொ_பாணி(பொபின்னணி : \"#FF000080\", மேம்படுத்தப்பட்ட_நிறம் : நிறம்.பச்சை, "
         "எழுத்து_நிறம் : \"#0000FF\", வளைவு : 12, நிழல் : 10, கரை_நிறம் : \"#00FF00\", கரை_அளவு : 2))",
         {"float radius = 12.000f;", "shadowBlur = 10.0f;", "        r=255; g=0; b=0; a=128;\n",
          "        int hr=0, hg=255, hb=0;\n", "        tr=0; tg=0; tb=255; ta=255;\n", "            r = hr; g = hg; b = hb;\n",
          "nvgRoundedRect(vg, btnX + 1, btnY + 2, btnW, btnH, 12);",
          "nvgRoundedRect(vg, btnX, btnY, btnW, btnH, 12);\n        nvgStrokeColor(vg, nvgRGBAf(0.000f, 1.000f, 0.000f, "
          "1.000f));\n        nvgStrokeWidth(vg, 2);\n        nvgStroke(vg);\n"},
         {"std::max(0, r - 20)"}},
        {"a border colour alone draws no border", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம் : \"#00FF00\"))", {},
         {"nvgStroke("}},
        {"a decimal radius keeps the default", "பொத்தான்(\"அ\", வளைவு : 4.5)", {"float radius = 8.000f;"}, {}},
        {"sizes through the size expressions; the style width first",
         "பொத்தான்(\"அ\", அகலம் : 300, உயரம் : 50%, பொ_பாணி(அகலம் : 25%))",
         {"        btnW = ((forcedW > 0.0f ? forcedW : winWidth) * 0.250000f);\n",
          "        btnH = ((forcedH > 0.0f ? forcedH : winHeight) * 0.500000f);\n"},
         {"300.0f"}},
        {"the callback form of a click",
         "பொத்தான்(\"அ\", அழுத்தினால் : செயல்_மதிப்பு)",
         {"            if (g_mouseClicked) {\n"
          "                try {\n"
          "                    std::any callback = fn_global(_kv_g_செயல்_மதிப்பு, \"செயல்_மதிப்பு\");\n"
          "                    if (callback.type() == typeid(std::function<std::any()>)) {\n"
          "                        std::any_cast<std::function<std::any()>>(callback)();\n"
          "                    }\n"
          "                } catch(...) {\n"
          "                    _KovuraiReportCaught();\n"
          "                }\n"
          "            }\n"},
         {}},
        {"on-press statements", "பொத்தான்(\"அ\", அழுத்தினால்(\n        அச்சிடு(\"ஆ\")\n        எண்ணிக்கை = 1\n    ))",
         {"            if (g_mouseClicked) {\n                (fn_print(u8\"ஆ\"_kv), fn_print_line());", "\n                ",
          "fn_global(_kv_g_எண்ணிக்கை, \"எண்ணிக்கை\")"},
         {"callback"}},
        {"a click is logic code: a text beginning with # is a text there",
         "பொத்தான்(\"அ\", அழுத்தினால்(\n        அச்சிடு(\"#FF0000\")\n    ))",
         {"if (g_mouseClicked) {\n                (fn_print(std::string(u8\"#FF0000\")), fn_print_line());"},
         {"nvgRGBA(255, 0, 0"}},
        {"an animation: targets in key order, each colour target in a block of its own",
         "பொத்தான்(\"அ\", அசைவூட்டம்(நிலைமை : \"hover\", காலம் : 250, வகை : \"ease_out\", "
         "இலக்கு(விரிவு : 1.2, அகலம் : 200, பின்னணி : \"#000000\", பொபின்னணி : \"#FFFFFF\", உரை : \"#FF0000\")))",
         {"        bool animActive = false;\n        std::string aCond = \"hover\";\n",
          "            animActive = isHover;\n",
          "float progress = updateProgress(1ULL, aCond, animActive, btnY, winHeight, 250);",
          "float t = getCurveValue(\"ease_out\", progress);",
          "        btnW = lerp(btnW, 200.000f, t);\n",
          "float scale = lerp(1.0f, 1.200f, t);", "btnX -= (btnW - oldW) / 2.0f;",
          "NVGcolor targetCol = nvgRGBAf(0.000f, 0.000f, 0.000f, 1.000f);", "curCol = lerpColor(curCol, targetCol, t);",
          "NVGcolor targetCol = nvgRGBAf(1.000f, 1.000f, 1.000f, 1.000f);",
          "        if (isHover) {\n            EM_ASM(document.body.style.cursor = 'pointer');\n            if (g_mouseClicked)"},
         {"std::max(0, r - 20)", "nvgRGBAf(1.000f, 0.000f, 0.000f"}},
    };
    // In the animation case each colour target needs braces of its own, because both declare
    // targetCol and would clash in one scope. Half of the added width is taken from btnX, so the
    // button grows around its centre: 200 scaled by 1.2 is 240, and x moves 20 to the left. The
    // usual darkening on hover, 33, 150, 243 to 13, 130, 223, is not emitted there, nor is any
    // colour for the உரை target.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The text button is simpler than the button: its width is the measured label plus 16 with no
// minimum, so a label 50 wide gives 66, its height is always 40, and its size is written as given
// instead of going through responsiveTextSize. It measures with getTextWidth alone and needs no
// font set on the drawing layer. Its block has no modal test of its own, and without an action it
// doesn't look at the click at all.
TEST(TextButtonWidget, LabelColoursAndWrappedClick) {
    // The action here is a call, which would change the page in every frame if it were emitted
    // bare. It is wrapped in a lambda, and that lambda is called only while the pointer is over
    // the label and a click is pending. The callback is held as std::function<void()>, and the
    // type test must name exactly that type, since std::any_cast doesn't convert between function
    // types. An exception from the action is reported and goes no further.
    const Case cases[] = {
        {"defaults",
         "உரைபொத்தான்()",
         {"    {\n        const char* txt = u8\"Home\";\n        float fs = 16.000f;\n        float bX = 0.0f; float bY = 0.0f;\n",
          "        float bW = getTextWidth(txt, fs) + 16.0f;\n        float bH = 40.0f;\n",
          "bool isHov = (mx >= bX && mx <= bX + bW && my >= bY && my <= bY + bH);\n        if (isHov) {",
          "std::string activeColor = isHov ? \"rgba(58,173,104,1.000000)\" : \"rgba(255,255,255,1.000000)\";",
          "txt, activeColor.c_str(), fs, \"center\", \"400\", false, \"\");\n        #endif\n"
          "        g_drawnW = bW; g_drawnH = -1.0f; // the size it drew\n    }\n"},
         {"g_block_background_clicks", "g_mouseClicked", "nvgTextBounds", "nvgFontFace"}},
        {"label, colours, size and a click that runs its value",
         "உரைபொத்தான்(உரை(\"முகப்பு\"), உரைபொ_பாணி(நிறம் : \"#000000\", மேம்படுத்தப்பட்ட_நிறம் : நிறம்.சிவப்பு, "
         "அளவு : 20), அழுத்தினால் : செல்க(\"இரண்டு\"))",
         {"const char* txt = u8\"முகப்பு\";", "float fs = 20.000f;",
          "        if (isHov && g_mouseClicked) {\n            std::any callback = std::function<void()>([=](){ ",
          "g_currentPage", "; });\n            try {\n                if (callback.type() == typeid(std::function<void()>)) {",
          "            } catch(...) {\n                _KovuraiReportCaught();\n            }\n",
          "isHov ? \"rgba(255,0,0,1.000000)\" : \"rgba(0,0,0,1.000000)\";"},
         {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// Labels, names and paths that need escaping, and every form above, in
// files that compile for both builds. (Containers come later: each widget is
// the root of a page of its own.)
TEST(TextAndButtons, FilesCompile) {
    const std::string roots[] = {
        "உரை(\"அ\\qஆ */ \n இ\", காட்சி_பெயர் : \"வரி\nமுறிவு\", ID : \"#id\", "
        "உரைபாணி(எழுத்துரு : \"a\\\\b.ttf\", சீரமைப்பு : மையம்), அசைவூட்டம்(நிலைமை : \"தானாக\", "
        "இலக்கு(மங்குநழுவு : 1, மதிப்பு : 9)))",
        "நெடுவரிசை(உரை(\"ஆ\", அசைவூட்டம்(நிலைமை : \"சுட்டி_மேல்\", இலக்கு(மங்குநழுவு : 1, மதிப்பு : 3))), "
        "உரை(\"இ\", அசைவூட்டம்(நிலைமை : \"hover\")))",
        "பொத்தான்(\"x\\\\ */\", அழுத்தினால்(அச்சிடு(\"அ\")), பொ_பாணி(கரை_நிறம் : நிறம்.நீலம், கரை_அளவு : 3, "
        "அகலம் : திரை_அகலம் பெரிது 600 ? 50% : 100%), அசைவூட்டம்(நிலைமை : \"hover\", "
        "இலக்கு(விரிவு : 1.1, வளைவு : 2, கி_நகர்வு : 3, நெ_நகர்வு : 4, உயரம் : 5, பின்னணி : \"#000000\", "
        "பொபின்னணி : \"#FFFFFF\")))",
        "பொத்தான்(உரை(\"குழந்தை\", உரைபாணி(எழுத்துரு : \"f.ttf\")), அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"ச\"))",
        "உரைபொத்தான்(உரை(\"a\\\\\"), அழுத்தினால் : செல்க(\"அ\"))",
    };
    std::string source;
    int page = 0;
    // Numbers the pages from ப0 to ப4, so that each root is reached under a name of its own; pages
    // that share a name would all run in one frame. The name also ends in an escaped backslash, so
    // the comparison with g_currentPage has to escape it too.
    for (const std::string& root : roots)
        source += webApp("பக்கம் : \"ப" + std::to_string(page++) + "\\\\\"", root);
    // All roots are generated as one program, so names that would clash between widgets or pages
    // show up when it is compiled, which separate files would hide.
    std::string cpp = generateCpp(source);
    // The first fragment stops before the backslash in the page name; the others include the
    // escapes themselves, with the closing quote after the last backslash. This is an EXPECT, so
    // the compilation below still runs and reports when a fragment is wrong.
    EXPECT_TRUE(inOrder(pageBlocks(cpp), {"if (g_currentPage == \"ப0", "u8\"அ\\\\qஆ */ \\n இ\"",
                                          "\"வரி\\nமுறிவு\"", "u8\"x\\\\ */\"", "u8\"a\\\\\""}));
    // Finds what a search for fragments can't, such as a name declared twice, a brace left open or
    // a literal that swallows the code after it. The native build alone would not do, since the
    // page code is guarded out of it.
    expectCompilesForBothBuilds(cpp);
}

}  // namespace
