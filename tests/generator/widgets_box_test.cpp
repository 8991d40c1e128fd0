// The box: its style from its own keys and style children, hover, shadow,
// image, click, animation and aligned, clipped children; and a page of
// boxes that compiles for the web.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator.h"
#include "widget_fixture.h"
#include "widgets/widgets.h"

namespace {

using Case = EmittedCase;

// Each row is generated as a program of its own, with the box as the page's root, and its expected
// texts are matched letter for letter, indentation and generated numbers such as keptW_1 included.
// The placing formula in several rows is origin + (box - child) * (1 + alignment) / 2, where 0
// centres and 1 moves the child to the far edge. For the button row, a box 200 wide and a child 80
// wide give (200 - 80) * 1 / 2, so the child starts 60 to the right of boxX until the drawn width
// replaces the 80.
TEST(BoxWidget, StyleHoverShadowImageClickAndChildren) {
    // The order of the parts matters: each is searched after the end of the one before, so a row
    // also fixes the sequence in which the box writes its size, colour, fill, children and
    // restored state. The absent texts are cut to hit only the unwanted line. "        radius = "
    // with its indentation misses the declaration "float radius = 0.0f", and "boxW = (" misses
    // "boxW = forcedW". A percentage is taken of the forced width when there is one, else of the
    // window: 50% in a window 800 wide gives 400.
    const Case cases[] = {
        {"a box without keys: 100 x 100, white, square, at its origin rounded down",
         "பெட்டி()",
         {"    {\n        float boxX = std::floor(0.0f);\n        float boxY = std::floor(0.0f);\n"
          "        float boxW = 100.0f;\n        float boxH = 100.0f;\n"
          "        if (forcedW > 0.0f) boxW = forcedW;\n        if (forcedH > 0.0f) boxH = forcedH;\n"
          "        float radius = 0.0f, shadow = 0.0f;\n",
          "bool isBoxHover = (mx >= boxX && mx <= boxX + boxW && my >= boxY && my <= boxY + boxH) && "
          "(!g_block_background_clicks || g_inside_overlay);\n"
          "        NVGcolor boxColor = nvgRGBAf(1.000f, 1.000f, 1.000f, 1.000f);\n"
          "        if (isBoxHover && false) {\n",
          "        if (shadow > 0) {\n", "nvgPathWinding(vg, NVG_HOLE);",
          "        nvgBeginPath(vg);\n        nvgRoundedRect(vg, boxX, boxY, boxW, boxH, radius);\n"
          "        nvgFillColor(vg, boxColor);\n        nvgFill(vg);\n"
          "        nvgSave(vg);\n        nvgBeginPath(vg);\n        nvgIntersectScissor(vg, boxX, boxY, boxW, boxH);\n",
          "        float roomRight = g_roomRight;\n"
          "        g_roomRight = roomRight > 0.0f ? std::min(roomRight, boxX + boxW) : boxX + boxW;\n"
          "        float oldForcedW_container = forcedW; float oldForcedH_container = forcedH;\n"
          "        forcedW = oldForcedW_container;",
          "        g_roomRight = roomRight;\n        nvgRestore(vg);\n"},
         {"isBoxClicked", "bgImgCache", "        radius = ", "boxW = ("}},
        {"a button in a box is placed by the width it drew in the last frame",
         "பெட்டி(சீரமைப்பு : மையம்)(அகலம் : 200, பொத்தான்(\"அ\"))",
         {"            float childW = 80.000f;\n            float childH = 40.000f;\n"
          "            static float keptW_1 = 80; // the width it drew in the last frame\n"
          "            childW = keptW_1;\n"
          "            float childX = boxX + (boxW - childW) * (1.0f + 0.000f) / 2.0f;\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_1 = g_drawnW; // the width it drew\n        }\n"},
         {}},
        {"style children in order, the later overriding; radius and shadow lines in reading order",
         "பெட்டி(பெட்டி_பாணி(அகலம் : 50, பின்னணி : நிறம்.நீலம், வளைவு : 4, நிழல் : 2), "
         "பெட்டி_பாணி(அகலம் : 70, வளைவு : 6, மேம்படுத்தப்பட்ட_நிறம் : நிறம்.சிவப்பு), உரை(\"அ\"))",
         {"        boxW = 70.0f;\n", "        radius = 4.0f;\n        radius = 6.0f;\n        shadow = 2.0f;\n",
          "NVGcolor boxColor = nvgRGBAf(0.000f, 0.000f, 1.000f, 1.000f);",
          "        if (isBoxHover && true) {\n            boxColor = nvgRGBAf(1.000f, 0.000f, 0.000f, 1.000f); // Hover Color\n"
          "            EM_ASM(document.body.style.cursor = 'pointer');\n        }\n"},
         {"boxW = 50.0f"}},
        {"the box's style group, image and aligned text child",
         "பெட்டி(சீரமைப்பு : மையம்)(பெட்டி_பாணி(பின்னணிபடம் : \"a.png\", பெட்டிபின்னணி : \"#00FF00\", அகலம் : 50%), "
         "உரை(\"அ\", உரைபாணி(அளவு : 18, தடிமன் : \"bold\")))",
         {"        boxW = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);\n",
          "NVGcolor boxColor = nvgRGBAf(0.000f, 1.000f, 0.000f, 1.000f);",
          "            std::string bgPath = fn_any_to_string(std::string(u8\"a.png\"));\n"
          "            static std::map<std::string, int> bgImgCache;\n",
          "                nvgFillColor(vg, boxColor);\n            }\n        }\n        nvgFill(vg);\n",
          "            float childW = 11.700f;\n            float childH = 22.500f;\n"
          "            if (std::string(\"உரை\") == \"உரை\") {\n"
          "                std::string _boxTxt = fn_any_to_string(std::string(u8\"அ\"));\n"
          "                float fSize = responsiveTextSize(18, winWidth);\n",
          "childW = getTextWidth(_boxTxt.c_str(), fSize, \"700\", \"\");",
          // aligned by the room of its line, at the size and in the face it is drawn in
          "                childH = getTextRoom(_boxTxt.c_str(), fSize, \"700\", \"\").height;\n",
          "            float childX = boxX + (boxW - childW) * (1.0f + 0.000f) / 2.0f;\n"
          "            float childY = boxY + (boxH - childH) * (1.0f + 0.000f) / 2.0f;\n"
          "            float oldForcedW_box = forcedW; float oldForcedH_box = forcedH;\n"
          "            forcedW = -1.0f; forcedH = -1.0f;\n",
          "float textX = childX;", "            forcedW = oldForcedW_box; forcedH = oldForcedH_box;\n"},
         {}},
        {"a child's own alignment wins over the box's",
         "பெட்டி(சீரமைப்பு : மையம்)(உரை(\"அ\", சீரமைப்பு : மைய_வலது))",
         {"(1.0f + 1.000f) / 2.0f;\n            float childY = boxY + (boxH - childH) * (1.0f + 0.000f)"}, {}},
        {"a conditional width of two sizes",
         "பெட்டி(அகலம் : திரை_அகலம் பெரிது 600 ? 50% : 200)",
         {"        boxW = (fn_truth(", ")) ? ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f) : 200.0f;\n"}, {}},
        {"a conditional with an unusable part writes nothing",
         "பெட்டி(அகலம் : திரை_அகலம் பெரிது 600 ? 50% : நீளம்(\"அ\"))", {}, {"boxW = ("}},
        {"a click: the callback form, without the blocking rule",
         "பெட்டி(அழுத்தினால் : மாற்று)",
         {"        if (isBoxHover) EM_ASM(document.body.style.cursor = 'pointer');\n",
          "        bool isBoxClicked = (boxMx >= boxX && boxMx <= boxX + boxW && boxMy >= boxY && boxMy <= boxY + boxH "
          "&& g_mouseClicked);\n        if (isBoxClicked) {\n            try {\n"
          "                std::any callback = fn_global(_kv_g_மாற்று, \"மாற்று\");\n"},
         {}},
        {"an animation moves the fill toward the hover colour when it has no colour target",
         "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம் : \"#00FF00\"), அசைவூட்டம்(நிலைமை : \"hover\", காலம் : 300, "
         "இலக்கு(அகலம் : 150)))",
         {"            animActive = isBoxHover;\n",
          "float progress = updateProgress(1ULL, aCond, animActive, boxY, winHeight, 300);",
          "        boxW = lerp(boxW, 150.000f, t);\n",
          "            NVGcolor targetCol = nvgRGBAf(0.000f, 1.000f, 0.000f, 1.000f);\n"
          "            #ifdef __EMSCRIPTEN__\n            boxColor = lerpColor(boxColor, targetCol, t);\n"},
         {"// Hover Color"}},
        {"an animation's own colour targets, each in its own block",
         "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம் : \"#00FF00\"), அசைவூட்டம்(நிலைமை : \"தானாக\", "
         "இலக்கு(பின்னணி : \"#FF0000\", பெட்டிபின்னணி : \"#0000FF\")))",
         {"NVGcolor targetCol = nvgRGBAf(1.000f, 0.000f, 0.000f, 1.000f);",
          "NVGcolor targetCol = nvgRGBAf(0.000f, 0.000f, 1.000f, 1.000f);"},
         {"nvgRGBAf(0.000f, 1.000f, 0.000f, 1.000f);\n            #ifdef"}},
    };
    // A failed expectation does not end the loop, so one run reports every differing row by its
    // name. A row with no parts in order rests on its absent texts alone.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The box's own fill beats its style child's.
TEST(BoxWidget, OwnKeysOverrideStyleChildren) {
    // Declared before the generator that is built from them, so they are destroyed after it.
    GeneratorTables tables;
    Generator g(tables.program, tables.functions, tables.structs, tables.abstractStructs, "", "x.கொவுரை");
    PropertyMap styleKeys;
    // The flag false makes this a colour name to look up, not hex digits. Blue would come out as
    // 0, 0, 1, which cannot be confused with the red that the box itself asks for.
    styleKeys["பின்னணி"] = std::make_unique<ColorExpression>("நீலம்", false);
    styleKeys["பின்னணிபடம்"] = std::make_unique<StringLiteral>("style.png");
    StmtList children;
    // The property map holds unique pointers, so it has to be moved into the node. The style child
    // has no children of its own, and its alignment is only there because the constructor takes
    // one.
    children.push_back(std::make_unique<WidgetNode>("பெட்டி_பாணி", std::move(styleKeys), StmtList{},
                                                    சீரமைப்பு_வகை::மேல்_இடது));
    // The same two keys as in the style child, with other values, so that both the colour and the
    // image have a conflict to settle.
    PropertyMap boxKeys;
    boxKeys["பின்னணி"] = std::make_unique<StringLiteral>("#ff0000");
    boxKeys["பின்னணிபடம்"] = std::make_unique<StringLiteral>("own.png");
    WidgetNode box("பெட்டி", std::move(boxKeys), std::move(children), சீரமைப்பு_வகை::மேல்_இடது);
    // The origin is passed as C++ text, not as numbers, because it becomes part of the generated
    // expressions. Calling the widget code directly leaves no page around it, so the output can be
    // read whole without rootWidgetText.
    g.generateWidgetCode(&box, "0.0f", "0.0f");
    std::string text = g.out.str();
    // In "#ff0000" the pair ff is 255 of 255 and gives 1.000, the two 00 pairs give 0.000, and the
    // alpha, which is not written, is 1.000. The colour has to stand before the image path.
    EXPECT_TRUE(inOrder(text, {"NVGcolor boxColor = nvgRGBAf(1.000f, 0.000f, 0.000f, 1.000f);", "u8\"own.png\""}));
    // The losing image must be missing altogether, not written first and then replaced.
    EXPECT_EQ(text.find("style.png"), std::string::npos);
}

// The table above compares fragments, which says nothing about whether they fit together as C++.
// This page puts many box features side by side, so that a name declared twice in one scope, a
// missing declaration or an unbalanced brace shows up as a compile error.
TEST(BoxWidget, PageOfBoxesCompiles) {
    // The first box has two children, each needing its own childW and childX. The second combines
    // a conditional width, a click and an animation with two colour targets, which both declare
    // targetCol and therefore need separate blocks. It also nests a box in a box, so the same
    // local names appear again at a deeper level. The last box stands inside an expanding parent.
    std::string body =
        "நெடுவரிசை(\n"
        "        பெட்டி(சீரமைப்பு : கீழ்_வலது)(பெட்டி_பாணி(பின்னணிபடம் : \"a.png\", அகலம் : 50%, நிழல் : 3), "
        "உரை(\"அ\"), பொத்தான்(\"ஆ\"))\n"
        "        பெட்டி(அகலம் : திரை_அகலம் பெரிது 600 ? 50% : 200, அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"ச\"), "
        "அசைவூட்டம்(நிலைமை : \"hover\", இலக்கு(விரிவு : 1.1, வளைவு : 8, பின்னணி : \"#FF0000\", "
        "பெட்டிபின்னணி : \"#0000FF\")), பெட்டி(உரை(\"இ\")))\n"
        "        விரிவாக்கம்(பெட்டி(உயரம் : 40))\n"
        "    )";
    // Both compilers matter here because the animation code has a branch under __EMSCRIPTEN__: g++
    // skips it and em++ takes it. Where em++ is not installed, only the native side is checked.
    expectCompilesForBothBuilds(generateCpp(webApp("", body)));
}

}  // namespace
