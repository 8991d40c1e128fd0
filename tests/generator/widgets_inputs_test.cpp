// Text field, password field and search bar: the box drawn on the canvas,
// the element script and its arguments, and whole files with them that
// compile for the web.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// Each case holds a name, a widget, the text its output must contain and the text it must not.
// "default_id" is a marker: the generated code compares actual_id with it and puts "text_" and the
// node number in its place, here "text_1", so that unnamed fields get page elements of their own.
// The error lookup is written with the marker itself, and a field with an id uses that id for
// both. The forced width is applied after responsiveW and therefore wins, while a value of 0 or
// less, such as the usual -1, leaves the field's own width.
TEST(TextFieldWidget, BoxErrorMarkAndElement) {
    // The leading widget case can be followed in numbers. A lead 24 wide gives prefixOffset = 24 +
    // 12 = 36, so in a field 320 wide the element starts 15 + 36 = 51 from the left edge and is
    // 320 - 30 - 36 = 254 wide. In the height of 50 the lead sits floor((50 - 24) / 2) = 13 down.
    // It is drawn with both forced sizes at -1, so that a size forced on the field does not
    // stretch it. In the colour case the last two hex digits are the alpha: 80 becomes 128.
    const Case cases[] = {
        {"defaults: no id is \"text_\" and the node number, its errors under default_id",
         "உரைபெட்டி()",
         {"    {\n        float tbX = std::floor(0.0f);\n        float tbY = std::floor(0.0f);\n"
          "        float tbW = 320.0f, tbH = 50.0f, radius = 8.0f, fSize = 16.0f;\n"
          "        tbW = responsiveW(tbW, winWidth, 40.0f);\n        if (forcedW > 0.0f) tbW = forcedW;\n"
          "        int r = 255, g = 255, b = 255, a = 255;\n",
          "        nvgStrokeColor(vg, nvgRGBA(229, 231, 235, 255));\n        nvgStrokeWidth(vg, 1.0f);\n"
          "        nvgFill(vg);\n        nvgStroke(vg);\n"
          "        bool hasError = g_inputErrors.count(\"default_id\") && !g_inputErrors[\"default_id\"].empty();\n",
          "            drawFixedText(tbX, tbY + tbH + 4, g_inputErrors[\"default_id\"].c_str(), \"#F44336\", 12.0f, "
          "\"left\");\n",
          "        float prefixOffset = 0.0f;\n        #ifdef __EMSCRIPTEN__\n"
          "        std::string actual_id = \"default_id\";\n"
          "        if (actual_id == \"default_id\") actual_id = \"text_\" + std::to_string(1ULL);\n"
          "        if (!_KovuraiOutsideClip(tbX, tbY, tbW, tbH)) {\n",
          "var el = document.getElementById('kovurai-input-' + id);",
          "el.id = 'kovurai-input-' + id;", "el.className = 'kovurai-input';",
          "Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]);\n"
          "                        Module.ccall('clear_input_error', null, ['string'], [id]);",
          "el.style.left = (rectLeft + window.scrollX + $2 + 15 + $6) + 'px';",
          "el.style.width = ($4 - 30 - $6) + 'px';", "el.dataset.touched = '1';",
          "}, actual_id.c_str(), u8\"\", tbX, tbY, tbW, tbH, prefixOffset, fSize, \"rgba(51,51,51,1.000000)\", 0);"},
         {"leadW", "getElementById(id)"}},
        {"an id, a hint, sizes and colours; the style keys first",
         "உரைபெட்டி(அடையாளம் : \"பெயர்\", குறிப்பு : \"உங்கள் பெயர்\", அகலம் : 200, பொ_பாணி(உயரம் : 40, "
         "வளைவு : 4, கரை_நிறம் : \"#FF0000\", கரை_அளவு : 2, எழுத்து_நிறம் : நிறம்.நீலம்), "
         "பின்னணி : \"#00FF0080\", பலவரி : மெய்)",
         {"        tbW = 200.000f;\n        tbH = 40.000f;\n        radius = 4.000f;\n",
          "int r = 0, g = 255, b = 0, a = 128;", "nvgStrokeColor(vg, nvgRGBA(255, 0, 0, 255));\n"
          "        nvgStrokeWidth(vg, 2.000f);",
          "g_inputErrors.count(\"பெயர்\")", "std::string actual_id = \"பெயர்\";",
          "}, actual_id.c_str(), u8\"உங்கள் பெயர்\", tbX, tbY, tbW, tbH, prefixOffset, fSize, "
          "\"rgba(0,0,255,1.000000)\", 1);"},
         {}},
        {"decimal and percentage sizes are ignored; the first key present decides",
         "உரைபெட்டி(அகலம் : 20.5, உயரம் : 50%, பாணி(வளைவு : 2.5), வளைவு : 3)",
         {"fSize = 16.0f;\n        tbW = responsiveW("}, {"tbW = 20", "        tbH = ", "radius = 3", "radius = 2"}},
        {"a leading widget: its compile-time size, its own forced-size block, the element moved past it",
         "உரைபெட்டி(முன்னணி : பெட்டி(அகலம் : 24, உயரம் : 24))",
         {"        float prefixOffset = 0.0f;\n        {\n            float leadW = 24.000f;\n"
          "            float leadH = 24.000f;\n            float leadY = tbY + std::floor((tbH - leadH) / 2.0f);\n"
          "            float leadX = tbX + 12.0f;\n            prefixOffset = leadW + 12.0f;\n",
          "            forcedW = -1.0f; forcedH = -1.0f;\n", "            forcedW = oldForcedW; forcedH = oldForcedH;\n"
          "        }\n        }\n        #ifdef __EMSCRIPTEN__\n"},
         {}},
        {"a leading value that is no widget leaves the slot empty", "உரைபெட்டி(முன்னணி : \"அ\")", {"prefixOffset = 0.0f;"},
         {"leadW"}},
        {"ids reach C++ escaped, hints keep their escapes; both reach the page as arguments",
         "உரைபெட்டி(அடையாளம் : \"அ\\ஆ */\", குறிப்பு : \"'); alert(1); ('\\n\")",
         {"g_inputErrors.count(\"அ\\\\ஆ */\")", "std::string actual_id = \"அ\\\\ஆ */\";",
          "}, actual_id.c_str(), u8\"'); alert(1); ('\\n\", tbX"},
         {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The field reports its size through g_drawnW and g_drawnH and leaves the cursor to its parent;
// the banned " += th;" guards this, because a field that also moved the cursor would be stepped
// over twice. The element floats above the canvas, where the canvas clip cannot cut it, so it is
// made invisible and deaf to the pointer once it leaves the window: with a window 800 high and a
// field 60 high, that is when ty is below 0 or above 740.
TEST(PasswordFieldWidget, MaskedElementColoursAndCursor) {
    // What நிறம் means depends on its neighbour. Next to பின்னணி it is the text colour and beats
    // எழுத்து_நிறம், so red wins over green; alone it is the background, and எழுத்து_நிறம் colours
    // the text. In a column the width is needed before the field is drawn, so the last frame's is
    // kept in a static: in a container 500 wide the first frame centres with 0 and starts at 250,
    // the next with 320 and starts at 90. The drawn height of 60 and one gap of 10 then move the
    // cursor by 70.
    const Case cases[] = {
        {"defaults",
         "கடவுமறை()",
         {"    {\n        std::string inputId = \"input_1\";\n        float tx = std::floor(0.0f);\n"
          "        float ty = std::floor(0.0f);\n        float tw = 320;\n"
          "        tw = responsiveW(tw, winWidth, 40.0f);\n        float th = 60;\n"
          "        nvgBeginPath(vg);\n        nvgRoundedRect(vg, tx, ty, tw, th, 12.0f);\n"
          "        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n",
          "        if (!_KovuraiOutsideClip(tx, ty, tw, th)) {\n",
          "let el = document.getElementById('kovurai-input-' + id);", "el.type = 'password';",
          "el.style.backgroundColor = background;\n                    el.style.color = color;",
          "Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]);",
          "if ($2 < 0 || $2 + $4 > window.innerHeight) {\n                    el.style.opacity = '0';\n"
          "                    el.style.pointerEvents = 'none';",
          "}, inputId.c_str(), tx, ty, tw, th, u8\"\", \"rgba(255,255,255,1.000000)\", \"rgba(0,0,0,1.000000)\");\n"
          "        }\n        g_drawnW = tw; g_drawnH = th; // the size it drew\n    }\n"},
         {"clear_input_error", "g_inputErrors", "forcedW", " += th;"}},
        {"both colours: the background and the text",
         "கடவுமறை(பின்னணி : \"#112233\", நிறம் : நிறம்.சிவப்பு, எழுத்து_நிறம் : \"#00FF00\", குறிப்பு : \"மறைசொல்\")",
         {"nvgFillColor(vg, nvgRGBA(17, 34, 51, 255));",
          "u8\"மறைசொல்\", \"rgba(17,34,51,1.000000)\", \"rgba(255,0,0,1.000000)\");"},
         {}},
        {"one colour alone is the background; the text colour its own key",
         "கடவுமறை(நிறம் : \"#112233\", எழுத்து_நிறம் : \"#00FF00\")",
         {"\"rgba(17,34,51,1.000000)\", \"rgba(0,255,0,1.000000)\");"}, {}},
        {"sizes read as numbers, the style key first", "கடவுமறை(அகலம் : 100, பாணி(அகலம் : 250, உயரம் : 44))",
         {"float tw = 250;", "float th = 44;"}, {"100"}},
        {"inside a column it says the size it drew, and the column centres it by its width and steps over it and "
         "one gap",
         "நெடுவரிசை(இடைவெளி : 10, சீரமைப்பு : மையம்)(கடவுமறை(), உரை(\"அ\"))",
         {"            static float keptW_2 = 0; // the width it drew in the last frame\n            childW = keptW_2;\n"
          "            float childX = colX + (containerW - childW) * (1.0f + alignX) / 2.0f;\n",
          "float tw = 320;", "        g_drawnW = tw; g_drawnH = th; // the size it drew\n    }\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"
          "            if (childH > 0.0f) currentY += childH + spacing;\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_2 = g_drawnW; // the width it drew\n"},
         {" += th;"}},
        {"in a wrap its line is as tall as the field drew",
         "மடிப்பு(கடவுமறை(), உரை(\"அ\"))",
         {"        g_drawnW = tw; g_drawnH = th; // the size it drew\n    }\n",
          "            if (g_drawnH > rowMaxH) rowMaxH = g_drawnH; // the height it drew\n"},
         {" += th;"}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// Here the forced width is applied before responsiveW, the reverse of the text field, so a forced
// width still passes through it. The cross is only drawn and clickable while the stored value is
// not empty. A click on it clears two places, g_inputValues and the page element's own value,
// since the element would otherwise go on showing the old text.
TEST(SearchBarWidget, IconsElementAndClearCross) {
    // With the default width of 350 and sbX at 0, the cross is centred at 350 - 25 = 325 and takes
    // clicks from 310 to 340. In the second case 50% is half of the forced width if there is one
    // and of the window otherwise, so 400 in a window of 800. The icon handles are static, so an
    // image is created once and not in every frame, and the node number in their names keeps two
    // bars apart. தேடல்_குறிப்பு beats குறிப்பு, and a வளைவு outside the style group is ignored.
    const Case cases[] = {
        {"defaults: magnifier, element and the cross while there is a value",
         "தேடல்_பட்டை()",
         {"    {\n        float sbX = std::floor(0.0f);\n        float sbY = std::floor(0.0f);\n"
          "        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });\n"
          "        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });\n"
          "        float sbW = 350.0f, sbH = 50.0f, radius = 25.0f, fSize = 16.0f;\n"
          "        if (forcedW > 0.0f) sbW = forcedW;\n        if (forcedH > 0.0f) sbH = forcedH;\n"
          "        sbW = responsiveW(sbW, winWidth, 0.0f);\n",
          "nvgFillColor(vg, nvgRGBA(240, 244, 250, 255));",
          "nvgCircle(vg, iconX - 2, iconY - 2, 6.0f);",
          "        std::string sbId = \"search_\" + std::to_string(1ULL);\n"
          "        if (!_KovuraiOutsideClip(sbX, sbY, sbW, sbH)) {\n",
          "var el = document.getElementById('kovurai-input-' + id);",
          "el.style.left = (rectLeft + window.scrollX + $2 + 45) + 'px';",
          "}, sbId.c_str(), u8\"Search...\", sbX, sbY, sbW, sbH, fSize);",
          "        if (g_inputValues.count(sbId) && !g_inputValues[sbId].empty()) {\n"
          "            float clearX = sbX + sbW - 25.0f;\n",
          "nvgMoveTo(vg, clearX - 5, clearY - 5);",
          "if (g_mouseClicked && mx >= clearX - 15 && mx <= clearX + 15 && my >= clearY - 15 && my <= clearY + 15) {\n"
          "                g_inputValues[sbId] = \"\";\n",
          "document.getElementById('kovurai-input-' + UTF8ToString($0));\n                    if (el) el.value = \"\";"},
         {"sIcon_", "cIcon_", "clear_input_error", "g_block_background_clicks"}},
        {"icons from image paths, hint, sizes, radius, font size and fill; the other word",
         "தேடுபொறி(தேடல்_படம் : \"icons/s.png\", அழி_படம் : \"icons/c.png\", தேடல்_குறிப்பு : \"தேடு\", "
         "குறிப்பு : \"வேறு\", தேடல்_பாணி(அகலம் : 50%, களப்பின்னணி : \"#000000\"), உயரம் : 30, வளைவு : 3)",
         {"        sbW = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);\n        sbH = 30.0f;\n",
          "nvgFillColor(vg, nvgRGBA(0, 0, 0, 255));",
          "        static int sIcon_1 = nvgCreateImage(vg, u8\"icons/s.png\", 0);\n        if (sIcon_1 > 0) {\n"
          "            NVGpaint imgPaint = nvgImagePattern(vg, iconX - 10, iconY - 10, 20, 20, 0, sIcon_1, 0.5f);\n",
          "u8\"தேடு\"",
          "            static int cIcon_1 = nvgCreateImage(vg, u8\"icons/c.png\", 0);\n",
          "nvgImagePattern(vg, clearX - 10, clearY - 10, 20, 20, 0, cIcon_1, 0.5f);"},
         {"nvgCircle(vg, iconX", "nvgMoveTo(vg, clearX", "வேறு", "radius = 3"}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The search bar's keyed style group carries the radius and font size.
TEST(SearchBarWidget, StyleRadiusAndFontSize) {
    // Inside the style group வளைவு does count. Both values must be set after the defaults and, as
    // the order checked here shows, before the width is adjusted.
    std::string text = rootOf("தேடல்_பட்டை(தேடல்_பாணி(வளைவு : 10, எழுத்தளவு : 20))");
    EXPECT_TRUE(inOrder(text, {"radius = 10.000f;", "fSize = 20.000f;", "sbW = responsiveW("})) << text;
}

// Every form above, in a column, a scrolling column and a leading widget,
// with texts that need escaping: the file compiles for both builds.
TEST(TextInputs, FilesCompile) {
    const std::string root =
        "நெடுவரிசை(உருளும்பட்டை : மெய், உயரம் : 200)(உரைபெட்டி(அடையாளம் : \"அ\\\\\", குறிப்பு : \"ஆ */ \\n\", "
        "முன்னணி : பொத்தான்(\"இ\"), பலவரி : மெய், பின்னணி : நிறம்.நீலம்), உரைபெட்டி(), "
        "கடவுமறை(பின்னணி : \"#000\", நிறம் : \"வெள்ளை\", குறிப்பு : \"'x'\"), "
        "தேடல்_பட்டை(தேடல்_படம் : \"a\\\\b.png\", அழி_படம் : \"c.png\", குறிப்பு : \"உ\"), தேடுபொறி(), "
        "உரை(பெயர்.உரைதரவு))";
    std::string cpp = generateCpp(webApp("", root));
    // The pieces are expected in the order of the children: the text field's id and hint, then the
    // password field's height, then the search bar's icon path with its backslash still doubled.
    EXPECT_TRUE(inOrder(pageBlocks(cpp), {"\"அ\\\\\"", "u8\"ஆ */ \\n\"", "g_drawnH = th;", "u8\"a\\\\b.png\""}));
    // Matching text cannot find a name declared twice or missing, but a compiler can. Both builds
    // are needed because the element code stands under __EMSCRIPTEN__, which the native build
    // skips.
    expectCompilesForBothBuilds(cpp);
}

}  // namespace
