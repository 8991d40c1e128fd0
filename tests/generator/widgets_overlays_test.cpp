// The alert, the info bar, the bottom bar, the tab bar and the snack bar:
// their emitted text, the snack bar as a value and as a statement, and
// pages of them that compile for the web.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator.h"

#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// Checks the text generated for the alert's box. Its place comes from the window and not from the
// position handed to the widget: in a window 1000 by 800 the default box starts at (1000 - 400) /
// 2 = 300 across and (800 - 280) / 2 = 260 down.
TEST(AlertWidget, OverlayBoxDimmingAndChildren) {
    // The first list of a row holds text the output must contain, the second text it must not. The
    // first row forbids a second assignment right after a default, so an absent key writes no
    // line. A percentage is taken of the window alone, 50% giving winWidth * 0.5, and a width that
    // is a call leaves 400 in place. In the last row the forced size appears twice, once ahead of
    // each child's position, since both children get the box's corner and size.
    const Case cases[] = {
        {"defaults: 400 x 280, white, radius 16, shadow 8, centred, capped 40 short of the window",
         "எச்சரிக்கை(உரை(\"அ\"))",
         {"    {\n        g_overlays.push_back([=]() mutable {\n            nvgResetScissor(vg);\n"
          "            float alertW = 400.0f;\n            float alertH = 280.0f;\n"
          "            float radius = 16.0f, shadow = 8.0f;\n"
          "            alertW = responsiveW(alertW, winWidth, 40.0f);\n"
          "            float alertX = (winWidth - alertW) / 2.0f;\n"
          "            float alertY = (winHeight - alertH) / 2.0f;\n",
          "ctx.fillStyle = 'rgba(0,0,0,0.63)';",
          "ctx.fillRect(-100, -100, window.innerWidth + 200, window.innerHeight + 200);",
          "            });\n            _KovuraiClearTextRounded(alertX, alertY, alertW, alertH, radius);\n"
          "            if (shadow > 0.0f) {\n",
          "nvgBoxGradient(vg, alertX, alertY + (shadow * 1.5f), alertW, alertH, radius, shadow * 4.0f, "
          "nvgRGBA(0,0,0,80), nvgRGBA(0,0,0,0));",
          "nvgPathWinding(vg, NVG_HOLE);",
          "nvgRoundedRect(vg, alertX, alertY, alertW, alertH, radius);\n"
          "            nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n",
          "        nvgSave(vg);\n        nvgScissor(vg, alertX, alertY, alertW, alertH);\n",
          "g_currentClipX = alertX; g_currentClipY = alertY; g_currentClipW = alertW; g_currentClipH = alertH;\n",
          "            forcedW = alertW; forcedH = alertH;\n", "float textX = alertX;\n",
          "float textY = alertY;\n", "            forcedW = oldForcedW; forcedH = oldForcedH;\n",
          "        nvgRestore(vg);\n", "        });\n    }\n"},
         {"alertW = 400.0f;\n            alertW =", "radius = 16.0f, shadow = 8.0f;\n            radius"}},
        {"style keys: a width share of the window, a height, a fill",
         "எச்சரிக்கை(எச்சரிக்கை_பாணி(அகலம் : 50%, உயரம் : 200, பின்னணி : \"#FF0000\"))",
         {"            alertW = (winWidth * 0.500000f);\n", "            alertH = 200.0f;\n",
          "nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));"},
         {}},
        {"the style key decides even when unusable",
         "எச்சரிக்கை(எச்சரிக்கை_பாணி(அகலம் : நீளம்(\"அ\")))", {"float alertW = 400.0f;\n            float alertH"}, {}},
        {"every child widget at the box's corner, each forced to the whole box",
         "எச்சரிக்கை(உரை(\"அ\"), பொத்தான்(\"மூடு\"))",
         {"forcedW = alertW; forcedH = alertH;", "float textX = alertX;", "forcedW = alertW; forcedH = alertH;",
          "float btnX = alertX;"},
         {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// Keys the alert's own parser never stores (the plain sizes, and radius and
// shadow under "style_"), as a tree may still carry them.
std::string alertText(PropertyMap properties) {
    // The generator is built over these tables, so they are declared before it and destroyed after
    // it.
    GeneratorTables tables;
    Generator g(tables.program, tables.functions, tables.structs, tables.abstractStructs, "", "x.கொவுரை");
    WidgetNode alert("எச்சரிக்கை", std::move(properties), StmtList{}, சீரமைப்பு_வகை::மையம்);
    // The position is passed as text of the generated program, not as numbers; the alert computes
    // its own from the window.
    g.generateWidgetCode(&alert, "0.0f", "0.0f");
    // The stream holds the code of this one widget, since no page was generated around it.
    return g.out.str();
}

// Reads the alert's code twice from hand-built property maps: first with keys that are used, then
// with values that cannot be.
TEST(AlertWidget, PlainKeysAndStyleRadiusAndShadow) {
    PropertyMap keys;
    keys["அகலம்"] = std::make_unique<NumberLiteral>("300");
    keys["style_வளைவு"] = std::make_unique<NumberLiteral>("4");
    // Zero is a value and not an absent key: it must be written as 0.0f, and the generated check
    // of shadow > 0.0f then skips drawing the shadow.
    keys["style_நிழல்"] = std::make_unique<NumberLiteral>("0");
    // The plain radius stands beside the style one to show which is read: 4 must be written, and 9
    // must not appear.
    keys["வளைவு"] = std::make_unique<NumberLiteral>("9");
    keys["பின்னணி"] = std::make_unique<ColorExpression>("நீலம்", false);
    std::string text = alertText(std::move(keys));
    EXPECT_TRUE(inOrder(text, {"            alertW = 300.0f;\n", "            radius = 4.0f;\n            shadow = 0.0f;\n",
                               "nvgFillColor(vg, nvgRGBA(0, 0, 255, 255));"}));
    EXPECT_EQ(text.find("9.0f"), std::string::npos);

    // A decimal radius, and a fill that is no literal, leave the defaults.
    PropertyMap unusable;
    unusable["style_வளைவு"] = std::make_unique<DoubleLiteral>("4.5");
    unusable["பின்னணி"] = std::make_unique<VariableAccess>("நிறமாறி");
    text = alertText(std::move(unusable));
    // The default line reads radius = 16.0f, so finding this text would mean that the 4.5 had been
    // written, whole or cut to 4.
    EXPECT_EQ(text.find("radius = 4"), std::string::npos);
    EXPECT_NE(text.find("nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));"), std::string::npos);
}

// Only an alert's flag is a modal, and it shows only while it holds true;
// the whole drawing waits for the frame tail.
TEST(AlertWidget, ShownOnlyWhileItsFlagHoldsTrue) {
    // Puts an alert and a text, each with a visibility name, in one column, so that the same
    // output shows what is done for the alert's flag and not for the text's.
    std::string text = rootOf("நெடுவரிசை(எச்சரிக்கை(காட்சி_பெயர் : \"திற\", உரை(\"அ\")), "
                              "உரை(\"ஆ\", காட்சி_பெயர் : \"மற்றது\"))");
    // The order inside the generated condition matters: count comes first because indexing the map
    // would insert a missing name, and the type is tested before the cast because std::any_cast
    // throws on another type. A name that is missing or holds no bool thus keeps the alert hidden.
    EXPECT_TRUE(inOrder(text, {"    g_alert_names.insert(\"திற\");\n",
                               "    if (global_vars.count(\"திற\") && global_vars[\"திற\"].type() == typeid(bool) && "
                               "std::any_cast<bool>(global_vars[\"திற\"]) == true) {\n",
                               "g_overlays.push_back(", "    } // End Visibility Check for \"திற\"\n"}));
    EXPECT_EQ(text.find("g_alert_names.insert(\"மற்றது\")"), std::string::npos);
    // Nothing of the alert is drawn in place: the box and its texts come
    // after the push.
    EXPECT_LT(text.find("g_overlays.push_back("), text.find("nvgRoundedRect(vg, alertX"));
    // find gives the first occurrence, so a text of the alert drawn ahead of the push would be met
    // first and fail here. The column's own text comes after the alert and does not disturb this.
    EXPECT_LT(text.find("g_overlays.push_back("), text.find("drawFixedText"));
}

// The pill's corner radius is half its height, and the text is set 8, half its size of 16, above
// the middle: 40 / 2 - 8 = 12 below the top edge at the default height, and 60 / 2 - 8 = 22 at a
// height of 60.
TEST(InfoBarWidget, PillWithOneLine) {
    // A percentage is taken of the forced width if there is one, else of the window: 50% of a
    // forced 200 gives 100. Colour channels are written as fractions of 255, so #FF0000 becomes
    // 1.000, 0.000, 0.000. The first row forbids the override lines for the width share and the
    // colour when no key is given. In the last row the page holds one backslash and an n; the
    // generated literal keeps both characters, and the C++ compiler turns them into a line break.
    const Case cases[] = {
        {"defaults: 300 x 40 at the origin rounded down, grey, the default text",
         "தகவல்பட்டை()",
         {"    {\n        float sbX = std::floor(0.0f);\n        float sbY = std::floor(0.0f);\n",
          "        float sbWidth = 300.0f;\n        float sbHeight = 40.0f;\n"
          "        if (forcedW > 0.0f) sbWidth = forcedW;\n        if (forcedH > 0.0f) sbHeight = forcedH;\n"
          "        sbWidth = responsiveW(sbWidth, winWidth, 0.0f);\n",
          "        std::string msgText = u8\"தகவல்\";\n"
          "        float r=50.0f/255.0f, g=50.0f/255.0f, b=50.0f/255.0f, a=230.0f/255.0f;\n        nvgBeginPath(vg);\n",
          "nvgBoxGradient(vg, sbX, sbY+2, sbWidth, sbHeight, sbHeight/2, 4, nvgRGBA(0,0,0,60), nvgRGBA(0,0,0,0))",
          "nvgRoundedRect(vg, sbX, sbY, sbWidth, sbHeight, sbHeight / 2.0f);\n"
          "        nvgFillColor(vg, nvgRGBAf(r, g, b, a));\n",
          "        float txtX = sbX + (sbWidth / 2.0f);\n        float txtY = sbY + (sbHeight / 2.0f) - 8.0f;\n",
          "drawFixedText(txtX, txtY, msgText.c_str(), \"#FFFFFF\", 16.0f, \"center\");"},
         {"sbWidth = (", "        r = "}},
        {"message, sizes against the forced size else the window, a fill as four floats",
         "தகவல்பட்டை(செய்தி : \"வணக்கம்\", அகலம் : 50%, உயரம் : 60, பின்னணி : \"#FF0000\")",
         {"        sbWidth = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);\n        sbHeight = 60.0f;\n",
          "std::string msgText = u8\"வணக்கம்\";",
          "        r = 1.000f; g = 0.000f; b = 0.000f; a = 1.000f;\n"},
         {}},
        {"a message that is not a text literal keeps the default", "தகவல்பட்டை(செய்தி : பெயர்)",
         {"std::string msgText = u8\"தகவல்\";"}, {"பெயர்"}},
        {"a message keeps its backslash escapes as in every text literal", "தகவல்பட்டை(செய்தி : \"அ\\nஆ\")",
         {"std::string msgText = u8\"அ\\nஆ\";"}, {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// A click becomes an index by division: with two items in a window 600 wide an item takes 300, so
// a click at 450 gives index 1 and a circle centred at 1 * 300 + 150 = 450. With no items the
// width is divided by 1, a click inside the window gives index 0, and the check 0 < 0 keeps the
// action from running.
TEST(BottomBarWidget, ItemsAtTheWindowsBottomEdge) {
    // In the first row the text between the two items is neither counted nor drawn, so the items
    // keep the indices 0 and 1; of the two texts in the second item the last becomes the label.
    // The second row forbids assigning the clicked index: unlike in the tab bar, a click here
    // leaves currentIndex alone, and the selection follows the page's key.
    const Case cases[] = {
        {"a white bar 64 high along the bottom, drawn over the page; items only are counted; icon and label per item",
         "அடிப்பகுதி(அடி_உருப்படி(படம்(பாதை : \"a.png\"), உரை(\"முகப்பு\")), உரை(\"வேறு\"), "
         "அடி_உருப்படி(உரை(\"ஒன்று\"), உரை(\"இரண்டு\")))",
         {"    {\n        _KovuraiDrawOverPage([=]() mutable {\n"
          "        float winW = EM_ASM_DOUBLE({ return window.innerWidth; });\n"
          "        float winH = EM_ASM_DOUBLE({ return window.innerHeight; });\n"
          "        float navH = 64.0f;\n        float navY = winH - navH;\n        int currentIndex = 0;\n"
          "        int br=255, bg=255, bb=255, ba=255;\n",
          "nvgRect(vg, 0, navY-4, winW, 4);",
          "nvgBoxGradient(vg, 0, navY-2, winW, navH, 0, 4, nvgRGBA(0,0,0,30), nvgRGBA(0,0,0,0))",
          "nvgRect(vg, 0, navY, winW, navH);\n        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));\n        nvgFill(vg);\n"
          "        _KovuraiClearText(0, navY, winW, navH);\n        _KovuraiCoverBarArea(0, navY, winW, navH);\n",
          "        int itemCount = 2;\n        float itemW = winW / (float)(itemCount > 0 ? itemCount : 1);\n",
          "        bool isNavClicked = g_mouseClicked && (my >= navY);\n",
          "            int clickedIdx = (int)(mx / itemW);\n",
          "nvgCircle(vg, (clickedIdx * itemW) + (itemW / 2.0f), navY + (navH / 2.0f), 20.0f);\n"
          "            nvgFillColor(vg, nvgRGBA(0,0,0,20));\n",
          "            float iX = 0 * itemW;\n", "bool isSelected = (0 == currentIndex);",
          "std::string htmlColor = isSelected ? \"#2196F3\" : \"#757575\";",
          "static int navImg_", " = nvgCreateImage(vg, u8\"a.png\", 0);",
          "isSelected ? 1.0f : 0.5f", "drawFixedText(cX, textY, u8\"முகப்பு\", htmlColor.c_str(), 11.0f, \"center\");",
          "            float iX = 1 * itemW;\n", "drawFixedText(cX, textY, u8\"இரண்டு\"",
          "        }\n        });\n    }\n    }();\n"},
         {"வேறு", "u8\"ஒன்று\"", "callback"}},
        {"the selected item is a constant of the code; the action runs for a hit item",
         "அடிப்பகுதி(அடிப்பகுதிதேர்வு : 2, அழுத்தினால் : செயல், அடி_உருப்படி(உரை(\"அ\")))",
         {"        int currentIndex = (int)2;\n",
          "            if (clickedIdx >= 0 && clickedIdx < itemCount) {\n"
          "                try {\n                    std::any callback = fn_global(_kv_g_செயல், \"செயல்\");\n"},
         {"currentIndex = clicked"}},
        {"a background from a colour literal in the style group only",
         "அடிப்பகுதி(எச்சரிக்கை_பாணி(பின்னணி : நிறம்.சிவப்பு))", {"int br=255, bg=0, bb=0, ba=255;"}, {}},
        {"a colour name as a text, and the plain key, leave the white default",
         "அடிப்பகுதி(எச்சரிக்கை_பாணி(பின்னணி : \"சிவப்பு\"), பின்னணி : நிறம்.சிவப்பு)",
         {"int br=255, bg=255, bb=255, ba=255;"}, {}},
        {"no items: the whole width per item, no action in range",
         "அடிப்பகுதி(அழுத்தினால் : செயல்)", {"int itemCount = 0;", "clickedIdx < itemCount"}, {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The selection lives in a static of the generated code, so it outlasts a frame, and the reference
// gives the rest of the code one name for it whatever its number. With three tabs in a window 900
// wide a tab takes 300: a click at 650 gives index 2, which passes the range check, and the
// underline moves to 2 * 300 = 600. Labels are centred by their own size: (50 - 14) / 2 = 18 from
// the top, and 17.5 for the selected one at 15.
TEST(TabsWidget, SelectedIndexKeptAndLabelsCentred) {
    // In the first row the third tab has a variable as its label: it counts in tabCount but no
    // label is drawn, hence the ban on (2 * tabW). The row in a column forbids a step by the bar
    // itself, which would move what follows down by 50 twice. A drawn height of -1 says that no
    // height is reported. The column needs the width before the bar is drawn, so it keeps the one
    // from the last frame in a static.
    const Case cases[] = {
        {"a blue bar the window's width at its origin, the selection kept per node",
         "தத்தல்(தத்தல்_உருப்படி(\"ஒன்று\"), உரை(\"வேறு\"), தத்தல்_உருப்படி(\"இரண்டு\"), தத்தல்_உருப்படி(பெயர்))",
         {"        float tbX = 0.0f;\n        float tbY = 0.0f;\n"
          "        float tbW = EM_ASM_DOUBLE({ return window.innerWidth; });\n        float tbH = 50.0f;\n"
          "        static int curTabIdx_1 = 0;\n        int& curTabIdx = curTabIdx_1;\n"
          "        int br=33, bg=150, bb=243, ba=255;\n",
          "nvgRect(vg, tbX, tbY+tbH, tbW, 6);",
          "nvgBoxGradient(vg, tbX, tbY+tbH-2, tbW, 6, 0, 6, nvgRGBA(0,0,0,30), nvgRGBA(0,0,0,0))",
          "        int tabCount = 3;\n        float tabW = tbW / (float)(tabCount > 0 ? tabCount : 1);\n",
          "bool isTabClicked = g_mouseClicked && (mx >= tbX && mx <= tbX + tbW && my >= tbY && my <= tbY + tbH);",
          "int clickedTab = (int)((mx - tbX) / tabW);",
          "nvgCircle(vg, tbX + (clickedTab * tabW) + (tabW / 2.0f), tbY + (tbH/2.0f), 20.0f);",
          "            if (clickedTab >= 0 && clickedTab < tabCount) {\n                curTabIdx = clickedTab;\n",
          "        float indX = tbX + (curTabIdx * tabW);\n",
          "nvgRect(vg, indX, tbY + tbH - 3.0f, tabW, 3.0f);\n        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));",
          "float tx = tbX + (0 * tabW) + (tabW / 2.0f);", "bool isSelected = (0 == curTabIdx);",
          "std::string tColor = isSelected ? \"#FFFFFF\" : \"#E0E0E0\";",
          "float fontSize = isSelected ? 15.0f : 14.0f;",
          "float ty = tbY + (tbH - fontSize) / 2.0f;",
          "drawFixedText(tx, ty, u8\"ஒன்று\", tColor.c_str(), fontSize, \"center\");",
          "float tx = tbX + (1 * tabW) + (tabW / 2.0f);", "u8\"இரண்டு\""},
         {"வேறு", "(2 * tabW)", "+= tbH", "callback"}},
        {"the first selection from an integer; the action after a hit tab; a colour literal",
         "தத்தல்(தத்தல்_தேர்வு : 2, அழுத்தினால் : செயல், எச்சரிக்கை_பாணி(பின்னணி : \"#00FF00\"), "
         "தத்தல்_உருப்படி(\"அ\"))",
         {"static int curTabIdx_1 = 2;", "int br=0, bg=255, bb=0, ba=255;",
          "                curTabIdx = clickedTab;\n                try {\n"
          "                    std::any callback = fn_global(_kv_g_செயல், \"செயல்\");\n"},
         {}},
        {"inside a column the column alone steps over the bar, by its height and one gap",
         "நெடுவரிசை(தத்தல்(தத்தல்_உருப்படி(\"அ\")), உரை(\"ஆ\"))",
         {"        float tbY = currentY;\n", "            currentY += 50.000f + spacing;\n"},
         {"+= tbH"}},
        // As wide as the window: a centred column places it by that width,
        // at its own left edge.
        {"it says the width it drew, and a column places it by that",
         "நெடுவரிசை(சீரமைப்பு : மையம்)(தத்தல்(தத்தல்_உருப்படி(\"அ\")))",
         {"            static float keptW_2 = 0; // the width it drew in the last frame\n",
          "        float tbW = EM_ASM_DOUBLE({ return window.innerWidth; });\n",
          "        g_drawnW = tbW; g_drawnH = -1.0f; // the size it drew\n    }\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_2 = g_drawnW; // the width it drew\n"},
         {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The first selected index of each tab bar is its own static.
TEST(TabsWidget, EachBarKeepsItsOwnSelection) {
    std::string text = rootOf("நெடுவரிசை(தத்தல்(தத்தல்_உருப்படி(\"அ\")), தத்தல்(தத்தல்_தேர்வு : 1, "
                              "தத்தல்_உருப்படி(\"ஆ\")))");
    // Counts the declarations alone: the line that binds the reference to the static does not
    // contain this text.
    EXPECT_EQ(occurrences(text, "static int curTabIdx_"), 2u);
    // The suffix is a number per widget: the bar alone on its page had 1, and inside the column
    // the two bars have 2 and 3. The starting index must go with its own bar.
    EXPECT_TRUE(inOrder(text, {"static int curTabIdx_2 = 0;", "static int curTabIdx_3 = 1;"}));
}

// The snack bar's action as the value of a click.
std::string snackBarAction(const std::string& bar) {
    // The bar is written as a button's click action, where the generator needs a value, so the
    // callback's initialiser is the code to look at.
    std::string text = rootOf("பொத்தான்(\"அ\", அழுத்தினால் : " + bar + ")");
    size_t start = text.find("std::any callback = ");
    // The lambda's body has several lines that end in a semicolon, so the end is searched in two
    // steps: first the closing brace and parenthesis of the lambda, then the next semicolon at a
    // line's end, which is left out. Without a callback a marker is returned, so that the
    // comparisons fail with readable text and substr does not throw.
    return start == std::string::npos ? "<no callback>" : text.substr(start, text.find(";\n", text.find("})", start)) - start);
}

// The click's function draws nothing itself: it writes entries into global_vars. They are compared
// in the order written, from the flag, the start time and the position to the message and the
// three colour channels.
TEST(SnackBarWidget, ActionArmsTheManager) {
    struct Row {
        const char* name;
        std::string bar;
        // The C++ expression expected for the message, not the message itself; the lambda
        // evaluates it at the click, so a variable is read at that time.
        std::string message;
        std::string channels;
    };
    // Shared by the rows that give no message at all; a message that is a widget without a text
    // gets a different default.
    const std::string fixed = "std::any(std::string(u8\"இப்போது இல்லை நீ பிறகு சேர்த்துக்கலாம் \"))";
    // A background held in a variable cannot be read while generating and gives 51, 51, 51, while
    // a hex text, a colour's name and a colour literal are turned into numbers at that point.
    const Row rows[] = {
        {"a text message and a pure red hex background", "அறிவிப்பு_பட்டை(செய்தி : \"சேமித்தது\", பின்னணி : \"#FF0000\")",
         "std::any(fn_any_to_string(std::string(u8\"சேமித்தது\")))", "255, 0, 0"},
        {"no message and no widget: the fixed text; the default background", "அறிவிப்பு_பட்டை()", fixed, "51, 51, 51"},
        {"a background held in a variable keeps the node's background", "அறிவிப்பு_பட்டை(செய்தி : பெயர், பின்னணி : நிறமாறி)",
         "std::any(fn_any_to_string(fn_global(_kv_g_பெயர், \"பெயர்\")))", "51, 51, 51"},
        {"a colour name as a text literal", "அறிவிப்பு_பட்டை(பின்னணி : \"நீலம்\")", fixed, "0, 0, 255"},
        {"a colour literal by name", "அறிவிப்பு_பட்டை(பின்னணி : நிறம்.பச்சை)", fixed, "0, 255, 0"},
        {"a widget as the message: its text", "அறிவிப்பு_பட்டை(செய்தி : உரை(\"வணக்கம்\"))",
         "std::any(fn_any_to_string(std::string(u8\"வணக்கம்\")))", "51, 51, 51"},
        {"a widget without a text as the message", "அறிவிப்பு_பட்டை(செய்தி : பெட்டி())",
         "std::any(std::string(u8\"தகவல்\"))", "51, 51, 51"},
        {"a message that begins with # is a text", "அறிவிப்பு_பட்டை(செய்தி : \"#1 வெற்றி\")",
         "std::any(fn_any_to_string(std::string(u8\"#1 வெற்றி\")))", "51, 51, 51"},
    };
    for (const Row& row : rows) {
        std::string action = snackBarAction(row.bar);
        // For "51, 51, 51" the first cut gives "51", and skipping two characters, the comma and
        // the blank, leaves "51, 51" for the other two channels.
        std::string r = row.channels.substr(0, row.channels.find(','));
        std::string rest = row.channels.substr(row.channels.find(',') + 2);
        std::string g = rest.substr(0, rest.find(','));
        std::string b = rest.substr(rest.find(',') + 2);
        // The casts and literal forms are part of what is checked, since std::any keeps the exact
        // type and a reader must name the same one in its cast.
        EXPECT_TRUE(inOrder(action, {"std::any callback = std::function<std::any()>([=]() mutable -> std::any {\n",
                                     "    global_vars[\"active_sb\"] = std::any(true);\n#ifdef __EMSCRIPTEN__\n"
                                     "    global_vars[\"sb_start_time\"] = std::any(emscripten_get_now());\n#else\n"
                                     "    global_vars[\"sb_start_time\"] = std::any(0.0);\n#endif\n"
                                     "    global_vars[\"sb_y_pos\"] = std::any(-100.0f);\n",
                                     "    global_vars[\"sb_msg\"] = " + row.message + ";\n",
                                     "    global_vars[\"sb_bg_r\"] = std::any((int)" + r + ");\n"
                                     "    global_vars[\"sb_bg_g\"] = std::any((int)" + g + ");\n"
                                     "    global_vars[\"sb_bg_b\"] = std::any((int)" + b + ");\n"
                                     "    return std::any();\n})"}))
            << row.name;
    }
}

// The bar's timing belongs to the frame tail: the widget's own duration is
// not passed on.
TEST(SnackBarWidget, DurationIsNotPassedOn) {
    std::string action = snackBarAction("அறிவிப்பு_பட்டை(செய்தி : \"அ\", காலம் : 7000)");
    // Makes sure the action was found: the marker for a missing callback would also be free of
    // 7000.
    EXPECT_NE(action.find("sb_msg"), std::string::npos);
    EXPECT_EQ(action.find("7000"), std::string::npos);
}

// A snack bar held in a variable of a console program: calling it writes
// the manager's entries with the types the frame tail reads back.
TEST(SnackBarWidget, CallingTheValueWritesTheEntries) {
    // The value is stored in x and does its work when called; the program can then print the
    // entries by name like its own variables. #FF8000 gives 255, 128 and 0, and the true flag
    // prints as the language's own word.
    RunResult run = buildAndRun(
        "x = அறிவிப்பு_பட்டை(செய்தி : \"சேமித்தது\", பின்னணி : \"#FF8000\")\nx()\n"
        "அச்சிடு(sb_msg)\nஅச்சிடு(sb_bg_r)\nஅச்சிடு(sb_bg_g)\nஅச்சிடு(sb_bg_b)\nஅச்சிடு(active_sb)\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "சேமித்தது\n255\n128\n0\nமெய்\n");
}

// Written as a statement, or with an id or a visibility name, a snack bar
// still gives a file that compiles; as a value with either it is an empty
// function value, and as a statement it shows nothing.
TEST(SnackBarWidget, StatementFormsAndStatementPartsCompile) {
    // Three bars stand as statements, and two are click values with an id or a visibility name;
    // the counts below rest on this.
    std::string body =
        "நெடுவரிசை(\n"
        "        அறிவிப்பு_பட்டை(செய்தி : \"அ\")\n"
        "        அறிவிப்பு_பட்டை(செய்தி : \"ஆ\", ID : \"சீட்டு\")\n"
        "        அறிவிப்பு_பட்டை(செய்தி : \"இ\", காட்சி_பெயர் : \"தெரி\")\n"
        "        பொத்தான்(\"ஈ\", அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"உ\", ID : \"ஊ\"))\n"
        "        பொத்தான்(\"எ\", அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"ஏ\", காட்சி_பெயர் : \"ஐ\"))\n"
        "    )";
    std::string cpp = generateCpp(webApp("", body));
    // Counting in the root widget's text leaves out mentions of the same entries elsewhere in the
    // file.
    std::string text = rootWidgetText(cpp);
    // None of the five bars may set the flag that makes the manager show one.
    EXPECT_EQ(occurrences(text, "global_vars[\"active_sb\"]"), 0u) << text;
    // One empty function for each of the two buttons: a click still has something to call, and
    // gets an empty std::any back.
    EXPECT_EQ(occurrences(text, "std::any callback = std::any(std::function<std::any()>([]() { return std::any(); }))"),
              2u);
    // The parts around a statement are written even for a bar that shows nothing: the position
    // recorded for the id, then the visibility check.
    EXPECT_TRUE(inOrder(text, {"g_widgetPositions[_wid]", "Visibility Check for: \"தெரி\""}));
    expectCompilesForBothBuilds(cpp);
}

// Every widget of this family, alone, nested and with actions, in a file
// that compiles for both builds.
TEST(OverlayWidgets, PageOfThemCompiles) {
    // Picked for what could upset the C++: a message with an escaped backslash and a comment's end
    // mark, which would close a block comment if copied into one; a tab bar nested in an alert;
    // two bars of a kind in one page; and bars without items, whose count of 0 reaches the guarded
    // division.
    std::string body =
        "நெடுவரிசை(\n"
        "        தத்தல்(தத்தல்_தேர்வு : 1, அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"தத்தல்\"), "
        "தத்தல்_உருப்படி(\"ஒன்று\"), தத்தல்_உருப்படி(\"இரண்டு\"))\n"
        "        தகவல்பட்டை(செய்தி : \"குறிப்பு \\\\ */\", அகலம் : 80%, பின்னணி : \"#102030\")\n"
        "        எச்சரிக்கை(காட்சி_பெயர் : \"திற\", எச்சரிக்கை_பாணி(அகலம் : 90%, உயரம் : 50%, வளைவு : 4, நிழல் : 2), "
        "நெடுவரிசை(உரை(\"தலைப்பு\"), பொத்தான்(\"மூடு\")), தத்தல்(தத்தல்_உருப்படி(\"அ\")))\n"
        "        பெட்டி(அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : உரை(\"பெட்டி\"), பின்னணி : நிறம்.சிவப்பு))\n"
        "        உரைபொத்தான்(உரை : \"உ\", அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"உரை\"))\n"
        "        அடிப்பகுதி(அடிப்பகுதிதேர்வு : 1, அழுத்தினால் : அறிவிப்பு_பட்டை(), "
        "அடி_உருப்படி(படம்(பாதை : \"a.png\"), உரை(\"முகப்பு\")), அடி_உருப்படி(உரை(\"தேடு\")))\n"
        "        அடிப்பகுதி()\n"
        "        தத்தல்()\n"
        "    )";
    // No emitted text is compared here, so a change of its wording alone does not affect this
    // test.
    expectCompilesForBothBuilds(generateCpp(webApp("", body)));
}

}  // namespace
