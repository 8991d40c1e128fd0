// Check box, radio button, switch, slider and drop-down: the emitted blocks
// for their properties, and whole files with them that compile for the web.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// A text-literal id decides where the state lives. With "ஒப்பு", a click stores checked_1 in
// global_vars and erases that id's input error, and a bool found there overwrites checked_1 in
// each frame. Without such an id the static checked_1 is the whole state. A static is initialised
// once, so தேர்வுபெட்டிநிலை only sets the starting value, which the count() == 0 line then copies
// into the global. The typeid test comes before any_cast because a cast to the wrong type throws.
TEST(CheckBoxWidget, BindingLabelAndErrorMark) {
    // Each row holds a name, the widget call, pieces the emitted code must contain and pieces it
    // must not. For a 24 px box at 0 the label starts at 0 + 24 + 12 = 36, so the same 36 is added
    // to g_drawnW once the label has reported its own width. The label's y is (24 - 16) / 2 + 2.5
    // = 6.5. forcedW and forcedH go back to -1 before the child is drawn, otherwise the label
    // would see the size forced on the box. A height of 50% takes half of forcedH when that is
    // positive, else half of winHeight.
    const Case cases[] = {
        {"no id: the box alone, never touching the globals",
         "தேர்வுபெட்டி()",
         {"    {\n        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });\n"
          "        float cb_w = 24.0f;\n        float cb_h = 24.0f;\n"
          "        if (forcedW > 0.0f) cb_w = forcedW;\n        if (forcedH > 0.0f) cb_h = forcedH;\n"
          "        float _txtW = 0.0f;\n        float cbX = (0.0f);\n        float cbY = (0.0f);\n",
          "        bool isClicked = g_mouseClicked;\n        static bool checked_1 = false;\n"
          "        float hitW = cb_w + 15.0f + _txtW;\n"
          "        bool isHover = (mx >= cbX && mx <= cbX + hitW && my >= cbY && my <= cbY + cb_h);\n"
          "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n"
          "        if (isClicked && isHover) {\n            checked_1 = !checked_1;\n        }\n"
          "        nvgBeginPath(vg);\n        nvgRoundedRect(vg, cbX, cbY, cb_w, cb_h, 5);\n",
          "nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));", "nvgStrokeColor(vg, nvgRGBA(117, 117, 117, 255));"},
         {"global_vars", "g_inputErrors", "g_block_background_clicks", "cbChildX", "g_drawnW"}},
        {"a text-literal id binds the global; a truth value there wins each frame",
         "தேர்வுபெட்டி(அடையாளம் : \"ஒப்பு\", தேர்வுபெட்டிநிலை : மெய்)",
         {"static bool checked_1 = true;",
          "        if (isClicked && isHover) {\n            checked_1 = !checked_1;\n"
          "            global_vars[\"ஒப்பு\"] = std::any(checked_1);\n            g_inputErrors.erase(\"ஒப்பு\");\n"
          "        }\n"
          "        if (global_vars.count(\"ஒப்பு\") == 0) global_vars[\"ஒப்பு\"] = std::any(checked_1);\n"
          "        else if (global_vars[\"ஒப்பு\"].type() == typeid(bool)) checked_1 = "
          "std::any_cast<bool>(global_vars[\"ஒப்பு\"]);\n",
          "        bool hasError = g_inputErrors.count(\"ஒப்பு\") && !g_inputErrors[\"ஒப்பு\"].empty();\n",
          "nvgRoundedRect(vg, cbX - 2, cbY - 2, cb_w + 4, cb_h + 4, 5);",
          "drawFixedText(cbX, cbY + cb_h + 6, g_inputErrors[\"ஒப்பு\"].c_str(), \"#F44336\", 12.0f, \"left\");"},
         {}},
        {"an id that is no text literal binds nothing", "தேர்வுபெட்டி(அடையாளம் : பெயர்)", {"checked_1 = !checked_1;"},
         {"fn_global(_kv_g_பெயர், \"பெயர்\") =", "g_inputErrors"}},
        {"a text child: measured at its size, drawn 12 px after the box as a child of its own; the box and the "
         "width the label drew are the width it says it drew",
         "தேர்வுபெட்டி(உரை(\"ஏற்கிறேன்\", உரைபாணி(அளவு : 20)), உரை(\"இரண்டாம்\"))",
         {"        std::string _cbTxt = fn_any_to_string(std::string(u8\"ஏற்கிறேன்\"));\n"
          "        #ifdef __EMSCRIPTEN__\n        float _txtW = getTextWidth(_cbTxt.c_str(), responsiveTextSize(20, winWidth), \"normal\", \"\");\n"
          "        #else\n        float _txtW = 0.0f;\n        #endif\n",
          "        {\n            float cbChildX = cbX + cb_w + 12.0f;\n"
          "            float cbTextY = cbY + (cb_h - 16.0f) / 2.0f + 2.5f;\n",
          "            forcedW = -1.0f; forcedH = -1.0f;\n",
          "float textX = cbChildX;\n        float textY = cbTextY;",
          "        }\n        if (g_drawnW >= 0.0f) g_drawnW += cb_w + 12.0f; // the size it drew: the box and its label\n"},
         {"இரண்டாம்"}},
        {"a child of another kind is drawn but adds no width",
         "தேர்வுபெட்டி(பொத்தான்(\"அ\"))",
         {"        float _txtW = 0.0f;\n", "float btnX = cbChildX;"},
         {"_cbTxt"}},
        {"colours and sizes", "தேர்வுபெட்டி(தேர்வு_நிறம் : \"#FF0000\", தேர்வற்ற_நிறம் : நிறம்.பச்சை, அகலம் : 30, உயரம் : 50%)",
         {"        cb_w = 30.0f;\n        cb_h = ((forcedH > 0.0f ? forcedH : winHeight) * 0.500000f);\n",
          "nvgFillColor(vg, nvgRGBA(255, 0, 0, 255));", "nvgStrokeColor(vg, nvgRGBA(0, 255, 0, 255));"},
         {}},
        {"an empty colour text keeps the default", "தேர்வுபெட்டி(தேர்வு_நிறம் : \"\")",
         {"nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));"}, {}},
    };
    // A fatal GoogleTest assertion inside a helper returns from that helper only, so one failing
    // row does not keep the later rows from running.
    for (const Case& c : cases)
        checkEmitted(c);
}

// With both மதிப்பு and குழு_மதிப்பு the selection is worked out afresh in each frame by
// fn_compare_any, and a click only runs the callback; the mark moves only if something changes the
// group value. If either half is missing, the static demoState_1 is toggled instead. The callback
// depends on குழு_மதிப்பு being present, not on the full pair. செயலிழப்பு disables by being
// written at all: the row passes பொய் and still expects no click code.
TEST(RadioButtonWidget, PairOrOwnToggle) {
    // With a label 50 px wide, hitW is 20 + 15 + 50 = 85 while g_drawnW is 20 + 10 + 50 = 80, so
    // the clickable strip runs 5 px past the drawn text. The label's y offset is (20 - 18) / 2 =
    // 1, which centres 18 px text on the 20 px circle. The callback's type is tested before the
    // cast, so a global that is no function is skipped, and what the callback throws ends in
    // _KovuraiReportCaught.
    const Case cases[] = {
        {"no value pair: its own toggle; its label centred on its circle, and it says the width of both",
         "வட்டத்தேர்வு(\"ஒன்று\")",
         {"    {\n        float rbX = std::floor(0.0f);\n        float rbY = std::floor(0.0f);\n"
          "        float rbSize = 20.0f;\n",
          "        bool isClicked = g_mouseClicked;\n        bool isSelected = false;\n"
          "        static bool demoState_1 = false;\n        isSelected = demoState_1;\n",
          "        float txtW = getTextWidth(u8\"ஒன்று\", 18.0f);\n        float hitW = rbSize + 15.0f + txtW;\n"
          "        bool isHover = (mx >= rbX && mx <= rbX + hitW && my >= rbY && my <= rbY + rbSize);\n"
          "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n"
          "        if (isClicked && isHover) {\n            demoState_1 = !demoState_1;\n        }\n",
          "nvgStrokeColor(vg, nvgRGBA(33, 150, 243, 255));", "nvgStrokeColor(vg, nvgRGBA(120, 120, 120, 255));",
          "(rbSize/2) - 5.0f);",
          "drawFixedText(std::floor(rbX + rbSize + 10), std::floor(rbY + (rbSize - 18.0f) / 2.0f), u8\"ஒன்று\", \"#000000\", 18.0, "
          "\"left\");\n",
          "        g_drawnW = rbSize + 10.0f + txtW; g_drawnH = -1.0f; // the size it drew\n"
          "        #endif\n"},
         {"fn_compare_any", "callback", "measureText"}},
        {"a value pair: compared every frame; a click runs the change and assigns nothing",
         "வட்டத்தேர்வு(\"அ\", மதிப்பு : \"அ\", குழு_மதிப்பு : தேர்வு, மாறியதால் : மாற்று)",
         {"        if (fn_compare_any(std::string(u8\"அ\"), fn_global(_kv_g_தேர்வு, \"தேர்வு\"), \"==\")) {\n"
          "            isSelected = true;\n        }\n",
          "        if (isClicked && isHover) {\n            try {\n"
          "                std::any callback = fn_global(_kv_g_மாற்று, \"மாற்று\");\n"
          "                if (callback.type() == typeid(std::function<std::any()>)) {\n"
          "                    std::any_cast<std::function<std::any()>>(callback)();\n                }\n"
          "            } catch(...) {\n                _KovuraiReportCaught();\n            }\n        }\n"},
         {"demoState_", "fn_global(_kv_g_தேர்வு, \"தேர்வு\") ="}},
        {"a change without a group value never runs", "வட்டத்தேர்வு(மாறியதால் : மாற்று)",
         {"demoState_1 = !demoState_1;", "u8\"\""}, {"callback"}},
        {"a group value alone keeps the own toggle, and runs the change",
         "வட்டத்தேர்வு(குழு_மதிப்பு : 1, மாறியதால் : மாற்று)",
         {"static bool demoState_1", "std::any callback = fn_global(_kv_g_மாற்று, \"மாற்று\");", "demoState_1 = !demoState_1;"},
         {"fn_compare_any"}},
        {"disabled whatever the value: drawn, never clicked",
         "வட்டத்தேர்வு(\"அ\", செயலிழப்பு : பொய், தேர்வு_நிறம் : \"#000000\")",
         {"nvgStrokeColor(vg, nvgRGBA(0, 0, 0, 255));"},
         {"isClicked && isHover", "cursor = 'pointer'"}},
    };
    // Several rows expect the same name demoState_1, so the number in the emitted names has to
    // start again for each row; a counter carried over from one row to the next would break the
    // later ones.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The two colours accept different forms: the on colour is read from a colour literal, the off
// colour from a member read such as தட்டு.நீலம். Any other form tested here leaves the defaults
// 33,150,243 and 224,224,224 in place. isOn_1 flips before the callback runs, and the callback
// takes no arguments, so it is not handed the new state. As with the radio button, writing
// செயலிழப்பு is enough to disable, here with the value 0.
TEST(SwitchWidget, StateColoursAndChange) {
    // The padding is (28 - 24) / 2 = 2, so with swX at 0 the thumb stands at 2 when off and at 48
    // - 24 - 2 = 22 when on. In "#FF000080" the last pair is the alpha, hex 80 = 128. The
    // forbidden pieces "onR=" and "offR=" begin with eight blanks so that they match only a
    // reassignment: in the default declarations the word int stands between the blanks and the
    // name.
    const Case cases[] = {
        {"defaults",
         "மாற்றி()",
         {"    {\n        float swX = std::floor(0.0f);\n        float swY = std::floor(0.0f);\n"
          "        float swW = 48.0f;\n        float swH = 28.0f;\n        float thumbSize = 24.0f;\n"
          "        float padding = (swH - thumbSize) / 2.0f;\n",
          "        static bool isOn_1 = false;\n        int onR=33, onG=150, onB=243, onA=255;\n"
          "        int offR=224, offG=224, offB=224, offA=255;\n"
          "        bool isHover = (mx >= swX - 5 && mx <= swX + swW + 5 && my >= swY - 5 && my <= swY + swH + 5);\n"
          "        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');\n"
          "        if (isClicked && isHover) {\n            isOn_1 = !isOn_1;\n        }\n",
          "nvgStrokeColor(vg, nvgRGBA(180, 180, 180, 255));\n            nvgStrokeWidth(vg, 1.0f);\n"
          "            nvgStroke(vg);\n        }\n        nvgFill(vg);\n",
          "thumbX = swX + swW - thumbSize - padding;", "thumbX = swX + padding;",
          "nvgBoxGradient(vg, thumbX, thumbY + 2, thumbSize, thumbSize, thumbSize/2, 4, nvgRGBA(0,0,0,60), "
          "nvgRGBA(0,0,0,0));"},
         {"        onR=", "        offR="}},
        {"the on colour from a colour literal, the off colour from a member read; the change over five lines",
         "மாற்றி(ஆரம்ப_நிலை : மெய், இயங்கும்_நிறம் : \"#FF000080\", முடங்கிய_நிறம் : தட்டு.நீலம், மாறியதால் : கவனி)",
         {"static bool isOn_1 = true;", "        onR=255; onG=0; onB=0; onA=128;\n        offR=0; offG=0; offB=255; offA=255;\n",
          "            isOn_1 = !isOn_1;\n            try {\n                std::any callback = fn_global(_kv_g_கவனி, \"கவனி\");\n"
          "                if (callback.type() == typeid(std::function<std::any()>)) {\n"},
         {}},
        {"an off colour as a colour literal, an on colour as text: both stay light grey and blue",
         "மாற்றி(இயங்கும்_நிறம் : \"சிவப்பு\", முடங்கிய_நிறம் : \"#000000\")", {"int onR=33"}, {"        onR=", "        offR="}},
        {"an unknown colour name in the member read keeps light grey", "மாற்றி(முடங்கிய_நிறம் : தட்டு.இல்லாதது)", {},
         {"        offR="}},
        {"disabled", "மாற்றி(செயலிழப்பு : 0, மாறியதால் : கவனி)", {"nvgRoundedRect(vg, swX, swY, swW, swH, swH / 2.0f);"},
         {"isClicked && isHover", "callback"}},
    };
    // An empty list leaves that side of a row unchecked: the row with the unknown colour name
    // asserts only that the off colour is not reassigned.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The value is a static that starts at the marker -99999, so the first frame replaces it with the
// start value and later frames keep what the drag left. Dragging polls the mouse button instead of
// using g_mouseClicked, so the callback runs in each frame the button is held over the slider.
// Both divisions are guarded: a width of 0 gives a normalized value of 0, and a range with maxVal
// not above minVal gives a ratio of 0. The value stays a float, and only the text above the thumb
// is cut to an int.
TEST(SliderWidget, RangeDragAndThumb) {
    // With the default range, pressing 50 px into a 200 px track gives 50 / 200 = 0.25 and so the
    // value 25. For 10 to 20 with the value 15 the ratio is (15 - 10) / 10 = 0.5. Only plain
    // integer literals are taken for the range and the value: 20.5 and கழி 5 are passed over, so
    // the defaults 0 and 100 stand and the value starts at minVal.
    const Case cases[] = {
        {"defaults: continuous value, change in every drag frame, no division by an empty range",
         "அளவி(மாறியதால் : கவனி)",
         {"    {\n        float minVal = 0.0f;\n        float maxVal = 100.0f;\n"
          "        float slX = std::floor(0.0f);\n        float slY = std::floor(0.0f);\n"
          "        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });\n        float slW = 200.0f;\n"
          "        if (forcedW > 0.0f) slW = forcedW;\n        slW = responsiveW(slW, winWidth, 0.0f);\n"
          "        float slH = 20.0f;\n",
          "bool isMouseDown = (glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS);\n"
          "        static float currentVal_1 = -99999.0f;\n        if (currentVal_1 == -99999.0f) {\n"
          "            currentVal_1 = minVal;\n        }\n",
          "bool isHover = (mx >= slX - 10 && mx <= slX + slW + 10 && my >= slY - 10 && my <= slY + slH + 10);",
          "        if (isMouseDown && isHover) {\n            float normalized = slW > 0.0f ? (mx - slX) / slW : 0.0f;\n",
          "            currentVal_1 = minVal + (normalized * (maxVal - minVal));\n"
          "            try {\n                std::any callback = fn_global(_kv_g_கவனி, \"கவனி\");\n",
          "float ratio = (maxVal > minVal && slW > 0.0f) ? (val - minVal) / (maxVal - minVal) : 0.0f;",
          "nvgCircle(vg, thumbX, trackY, 15.0f);", "std::string valStr = std::to_string((int)val);",
          "drawFixedText(thumbX, trackY - 25, valStr.c_str(), \"#000000\", 12.0, \"center\");"},
         {"std::round", "isClicked"}},
        {"range, value and width",
         "அளவி(குறைந்தபட்சம் : 10, அதிகபட்சம் : 20, மதிப்பு : 15, அகலம் : 50%)",
         {"        minVal = 10.000f;\n        maxVal = 20.000f;\n",
          "        slW = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);\n", "currentVal_1 = 15.000f;"},
         {"currentVal_1 = minVal;"}},
        {"minus-sign and decimal literals are no integers",
         "அளவி(குறைந்தபட்சம் : கழி 5, அதிகபட்சம் : 20.5, மதிப்பு : கழி 1)",
         {"currentVal_1 = minVal;"},
         {"        minVal = ", "        maxVal = ", "currentVal_1 = -1", "5.000f"}},
        {"disabled: no drag", "அளவி(செயலிழப்பு : மெய்)", {"float val = currentVal_1;"}, {"isMouseDown && isHover) {"}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The list is queued in g_overlays as a lambda. [=] copies the locals such as ddX, items and
// isHoverBox, but static locals are not captured, so writes to isOpen_1 and selectedIndex_1 inside
// the lambda reach the real variables and last into the next frame. The test that closes the list
// on an outside click leaves out clicks on the box itself; without that, the click that opens the
// list would close it again in the same frame.
TEST(DropDownWidget, ItemsOverlayAndPick) {
    // The 5 in the first list is dropped, so the two texts get the indices 0 and 1, and -1 stands
    // for nothing picked yet. With ddY at 0 the panel begins at 0 + 40 + 4 = 44 and is 2 * 40 = 80
    // high. The escaped backslash of the second text is passed on as written, since the script and
    // C++ spell it alike. A height given inside பாணி counts like one given directly.
    const Case cases[] = {
        {"items in order, text literals only; the list an overlay opening downward",
         "கீழ்வரி(பட்டியல் : [\"அ\", 5, \"ஆ\\\\\"], மாறியதால் : கவனி)",
         {"        float ddW = 200.0f, ddH = 40.0f;\n        if (forcedW > 0.0f) ddW = forcedW;\n"
          "        if (forcedH > 0.0f) ddH = forcedH;\n        ddW = responsiveW(ddW, winWidth, 0.0f);\n",
          "        static bool isOpen_1 = false;\n        static int selectedIndex_1 = -1;\n"
          "        std::vector<std::string> items;\n        items.push_back(u8\"அ\");\n"
          "        items.push_back(u8\"ஆ\\\\\");\n        std::string displayFilter = \"தேர்ந்தெடு...\";\n",
          "        if (isClicked && isHoverBox) {\n            isOpen_1 = !isOpen_1;\n        }\n",
          "drawFixedText(ddX + 15, ddY + (ddH/2) - 8, displayFilter.c_str(), \"#333333\", 16.0, \"left\");",
          "        if (isOpen_1) {\n        g_overlays.push_back([=]() mutable {\n            float itemH = 40.0f;\n"
          "            float menuH = items.size() * itemH;\n            float menuY = ddY + ddH + 4;\n",
          "                    if (isClicked) {\n                        selectedIndex_1 = i;\n"
          "                        isOpen_1 = false;\n                        try {\n"
          "                            std::any callback = fn_global(_kv_g_கவனி, \"கவனி\");",
          "(int)i == selectedIndex_1 ? \"#2196F3\" : \"#333333\"",
          "            if (g_mouseClicked && !isHoverBox && !(mx >= ddX && mx <= ddX + ddW && my >= menuY && my <= "
          "menuY + menuH)) {\n                isOpen_1 = false;\n            }\n        });\n        }\n    }\n"},
         {"push_back(5", "menuY = ddY - "}},
        {"no items: an empty list, a panel 0 high", "கீழ்வரி()", {"std::vector<std::string> items;\n        std::string displayFilter"},
         {"items.push_back"}},
        {"sizes", "கீழ்வரி(அகலம் : 300, பாணி(உயரம் : 60))", {"        ddW = 300.0f;\n        ddH = 60.0f;\n"}, {}},
        {"disabled: never opens", "கீழ்வரி(பட்டியல் : [\"அ\"], செயலிழப்பு : மெய்)", {"if (isOpen_1) {"},
         {"isOpen_1 = !isOpen_1;", "selectedIndex_1 = i;", "cursor"}},
    };
    // The disabled row still expects the if (isOpen_1) block; it stays idle because the toggle
    // that would open the list is left out.
    for (const Case& c : cases)
        checkEmitted(c);
}

// Each widget in a column, nested in a box's child and given every key,
// with labels and ids that need escaping: the file compiles for both builds.
TEST(TogglesSliderAndDropDown, FilesCompile) {
    const std::string roots[] = {
        "நெடுவரிசை(தேர்வுபெட்டி(அடையாளம் : \"ஒப்\\பு\", தேர்வுபெட்டிநிலை : மெய், உரை(\"அ\\\\ */\"), "
        "தேர்வு_நிறம் : நிறம்.சிவப்பு, அகலம் : 30, உயரம் : 10%), தேர்வுபெட்டி(பொத்தான்(\"ஆ\")), "
        "வட்டத்தேர்வு(\"இ\\n\", மதிப்பு : 1, குழு_மதிப்பு : தேர்வு, மாறியதால் : கவனி), வட்டத்தேர்வு(\"ஈ\"), "
        "மாற்றி(ஆரம்ப_நிலை : மெய், இயங்கும்_நிறம் : \"#00FF00\", முடங்கிய_நிறம் : வ.நீலம், மாறியதால் : கவனி), "
        "மாற்றி(செயலிழப்பு : மெய்), அளவி(குறைந்தபட்சம் : 5, அதிகபட்சம் : 5, மதிப்பு : 7, மாறியதால் : கவனி), "
        "கீழ்வரி(பட்டியல் : [\"உ */\", \"ஊ\"], மாறியதால் : கவனி, அகலம் : 50%), கீழ்வரி())",
    };
    // The pages are gathered in one string and generated together, so names emitted for different
    // roots must not clash within one program.
    std::string source;
    // Numbers the pages so that each root gets a name of its own: the first is ப0, a second would
    // be ப1.
    int page = 0;
    for (const std::string& root : roots)
        source += webApp("பக்கம் : \"ப" + std::to_string(page++) + "\"", root);
    std::string cpp = generateCpp(source);
    EXPECT_TRUE(inOrder(pageBlocks(cpp), {"global_vars[\"ஒப்\\\\பு\"]", "u8\"அ\\\\ */\"", "u8\"இ\\n\"", "u8\"உ */\""}));
    // Matching pieces of text cannot show that the blocks fit together; compiling does, and it
    // covers both sides of the __EMSCRIPTEN__ conditions.
    expectCompilesForBothBuilds(cpp);
}

}  // namespace
