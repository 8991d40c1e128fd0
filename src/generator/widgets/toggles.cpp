// Toggles, slider and drop-down: the check box (bound to a global of its
// id's name, with an error mark and its first child as label), the radio
// button (a pair of values compared each frame, or a toggle of its own),
// the switch, the slider (dragged while the button is held) and the
// drop-down (its open list drawn above the page). Their state lives in
// per-node statics; properties are constants of the emitted block.
#include <string>
#include <vector>

#include "property_keys.h"
#include "template_fill.h"
#include "widgets.h"

namespace {

const char* const DISABLED = "செயலிழப்பு";
const char* const ON_CHANGE = "மாறியதால்";
const char* const CHECKED_COLOUR = "தேர்வு_நிறம்";
const char* const UNCHECKED_COLOUR = "தேர்வற்ற_நிறம்";

const char* const POINTER_REREAD = R"(        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
)";
const char* const WIDTH_REREAD = "        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });\n";
const char* const POINTER_CURSOR = "        if (@{hover}) EM_ASM(document.body.style.cursor = 'pointer');\n";

const std::string WIDTH_BASE = "(forcedW > 0.0f ? forcedW : winWidth)";
const std::string HEIGHT_BASE = "(forcedH > 0.0f ? forcedH : winHeight)";

bool disabled(const WidgetNode& widget) { return property(widget, DISABLED) != nullptr; }

std::string truthText(const WidgetNode& widget, const char* name) {
    auto truth = literalProperty<BooleanLiteral>(widget, name);
    return truth && truth->value == "மெய்" ? "true" : "false";
}

// A colour from a text literal (hex when it starts with "#", else a name)
// or a colour literal; an empty text or anything else keeps the default.
KovuraiColor literalColour(Generator& g, const WidgetNode& widget, const char* name, const KovuraiColor& otherwise) {
    const Expression* value = property(widget, name);
    if (!dynamic_cast<const StringLiteral*>(value) && !dynamic_cast<const ColorExpression*>(value))
        return otherwise;
    return compileTimeColour(g, value).value_or(otherwise);
}

KovuraiColor bytesColour(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// "R, G, B" of a colour's channel bytes.
std::string channelsText(const KovuraiColor& c) {
    return std::to_string(channelByte(c.r)) + ", " + std::to_string(channelByte(c.g)) + ", " +
           std::to_string(channelByte(c.b));
}

// The on-change value, run with the callback form.
std::string onChangeLine(Generator& g, const WidgetNode& widget, int indent) {
    const Expression* value = property(widget, ON_CHANGE);
    return value ? callbackActionText(g, value, indent) : "";
}

std::string nodeText(Generator& g, const WidgetNode& widget) { return std::to_string(nodeNumber(g, &widget)); }

// The red mark of an input whose id has an error message, and the message.
const char* const INPUT_ERROR_MARK = R"(        bool hasError = g_inputErrors.count("@{key}") && !g_inputErrors["@{key}"].empty();
        if (hasError) {
            nvgBeginPath(vg);
            nvgRoundedRect(vg, @{box});
            nvgStrokeColor(vg, nvgRGBA(244, 67, 54, 255));
            nvgStrokeWidth(vg, 2.0f);
            nvgStroke(vg);
            #ifdef __EMSCRIPTEN__
            drawFixedText(@{at}, g_inputErrors["@{key}"].c_str(), "#F44336", 12.0f, "left");
            #endif
        }
)";

}  // namespace

std::string inputErrorMark(const std::string& key, const std::string& box, const std::string& at) {
    return fillTemplate(INPUT_ERROR_MARK, {{"key", key}, {"box", box}, {"at", at}});
}

void writeSizeKeys(Generator& g, const WidgetNode& widget, const char* width, const char* height) {
    std::string given = explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, WIDTH_BASE);
    if (!given.empty())
        g.out << "        " << width << " = " << given << ";\n";
    given = height ? explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, HEIGHT_BASE) : "";
    if (!given.empty())
        g.out << "        " << height << " = " << given << ";\n";
    g.out << "        if (forcedW > 0.0f) " << width << " = forcedW;\n";
    if (height)
        g.out << "        if (forcedH > 0.0f) " << height << " = forcedH;\n";
}

namespace {

// ----- check box

// The box, a 15-pixel gap and the measured label react together, while the
// label is drawn 12 pixels after the box. The bound global wins each frame,
// read only while it holds a truth value: any other value leaves the box
// as it was.
const char* const CHECK_BOX_HEAD = R"(        float cbX = (@{x});
        float cbY = (@{y});
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isClicked = g_mouseClicked;
        static bool checked_@N = @{initial};
        float hitW = cb_w + 15.0f + _txtW;
        bool isHover = (mx >= cbX && mx <= cbX + hitW && my >= cbY && my <= cbY + cb_h);
        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');
        if (isClicked && isHover) {
            checked_@N = !checked_@N;
@{store}        }
@{bind})";

const char* const CHECK_BOX_STORE = R"(            global_vars["@{id}"] = std::any(checked_@N);
            g_inputErrors.erase("@{id}");
)";
const char* const CHECK_BOX_BIND = R"(        if (global_vars.count("@{id}") == 0) global_vars["@{id}"] = std::any(checked_@N);
        else if (global_vars["@{id}"].type() == typeid(bool)) checked_@N = std::any_cast<bool>(global_vars["@{id}"]);
)";

const char* const CHECK_BOX_DRAW = R"(        nvgBeginPath(vg);
        nvgRoundedRect(vg, cbX, cbY, cb_w, cb_h, 5);
        if (checked_@N) {
            nvgFillColor(vg, nvgRGBA(@{checked}, 255));
            nvgFill(vg);
            nvgBeginPath(vg);
            nvgMoveTo(vg, cbX + (cb_w * 0.25f), cbY + (cb_h * 0.5f));
            nvgLineTo(vg, cbX + (cb_w * 0.42f), cbY + (cb_h * 0.68f));
            nvgLineTo(vg, cbX + (cb_w * 0.75f), cbY + (cb_h * 0.33f));
            nvgStrokeWidth(vg, cb_w * 0.1f);
            nvgStrokeColor(vg, nvgRGBA(255, 255, 255, 255));
            nvgLineCap(vg, NVG_ROUND);
            nvgStroke(vg);
        } else {
            nvgStrokeColor(vg, nvgRGBA(@{unchecked}, 255));
            nvgStrokeWidth(vg, 2.0f);
            nvgStroke(vg);
        }
)";

const char* const CHECK_BOX_LABEL_OPEN = R"(        {
            float cbChildX = cbX + cb_w + 12.0f;
            float cbTextY = cbY + (cb_h - 16.0f) / 2.0f + 2.5f;
)";

const WidgetNode* firstChild(const WidgetNode& widget) {
    return widget.children.empty() ? nullptr : dynamic_cast<const WidgetNode*>(widget.children.front().get());
}

// The label's width counts toward the hit area only for a text child.
void writeCheckBoxLabelWidth(Generator& g, const WidgetNode* child) {
    if (!child || child->widgetType != kind::TEXT) {
        g.out << "        float _txtW = 0.0f;\n";
        return;
    }
    float size = child->textStyle.fontSize > 0.0f ? child->textStyle.fontSize : 15.0f;
    g.out << "        std::string _cbTxt = fn_any_to_string(" << textWidgetValue(g, property(*child, key::TEXT))
          << ");\n";
    g.out << "        #ifdef __EMSCRIPTEN__\n";
    g.out << "        float _txtW = getTextWidth(_cbTxt.c_str(), " << plainNumber(size) << ");\n";
    g.out << "        #else\n        float _txtW = 0.0f;\n        #endif\n";
}

}  // namespace

void emitCheckBox(Generator& g, const WidgetNode& widget, const Origin& origin) {
    auto id = literalProperty<StringLiteral>(widget, key::ID_TAMIL);
    Places places = {{"N", nodeText(g, widget)},
                     {"x", origin.x},
                     {"y", origin.y},
                     {"initial", truthText(widget, "தேர்வுபெட்டிநிலை")},
                     {"id", id ? escape_cpp_string(id->value) : ""},
                     {"checked", channelsText(literalColour(g, widget, CHECKED_COLOUR, bytesColour(33, 150, 243)))},
                     {"unchecked", channelsText(literalColour(g, widget, UNCHECKED_COLOUR, bytesColour(117, 117, 117)))}};
    places["store"] = id ? fillTemplate(CHECK_BOX_STORE, places) : "";
    places["bind"] = id ? fillTemplate(CHECK_BOX_BIND, places) : "";

    g.out << "    {\n" << WIDTH_REREAD;
    g.out << "        float cb_w = 24.0f;\n        float cb_h = 24.0f;\n";
    writeSizeKeys(g, widget, "cb_w", "cb_h");
    const WidgetNode* child = firstChild(widget);
    writeCheckBoxLabelWidth(g, child);
    g.out << fillTemplate(CHECK_BOX_HEAD, places);
    g.out << fillTemplate(CHECK_BOX_DRAW, places);
    if (child) {
        // The label is a child like any other: the box's forced size stays
        // with the box.
        g.out << CHECK_BOX_LABEL_OPEN;
        emitChild(g, child, {"cbChildX", "cbTextY"});
        g.out << "        }\n";
        if (drawnSize(widget).width)
            g.out << "        if (g_drawnW >= 0.0f) g_drawnW += cb_w + 12.0f; // the size it drew: the box and its label\n";
    }
    if (id)
        g.out << inputErrorMark(places["id"], "cbX - 2, cbY - 2, cb_w + 4, cb_h + 4, 5", "cbX, cbY + cb_h + 6");
    g.out << "    }\n";
}

namespace {

// ----- radio button

// The label is measured in the font it is drawn in.
const char* const RADIO_MEASURE = R"(        float txtW = getTextWidth(@{label}, 18.0f);
        float hitW = rbSize + 15.0f + txtW;
        bool isHover = (mx >= rbX && mx <= rbX + hitW && my >= rbY && my <= rbY + rbSize);
)";

// The label's line is centred on the circle; the circle and the label are
// the width it says it drew.
const char* const RADIO_DRAW = R"(        nvgBeginPath(vg);
        nvgCircle(vg, rbX + (rbSize/2), rbY + (rbSize/2), rbSize/2);
        if (isSelected) {
            nvgStrokeColor(vg, nvgRGBA(@{selected}, 255));
            nvgStrokeWidth(vg, 2.0f);
        } else {
            nvgStrokeColor(vg, nvgRGBA(@{unselected}, 255));
            nvgStrokeWidth(vg, 2.0f);
        }
        nvgStroke(vg);
        if (isSelected) {
            nvgBeginPath(vg);
            nvgCircle(vg, rbX + (rbSize/2), rbY + (rbSize/2), (rbSize/2) - 5.0f);
            nvgFillColor(vg, nvgRGBA(@{selected}, 255));
            nvgFill(vg);
        }
        #ifdef __EMSCRIPTEN__
        drawFixedText(std::floor(rbX + rbSize + 10), std::floor(rbY + (rbSize - 18.0f) / 2.0f), @{label}, "#000000", 18.0, "left");
@{drawnSize}        #endif
    }
)";

std::string labelLiteral(const WidgetNode& widget) {
    auto label = literalProperty<StringLiteral>(widget, key::TEXT);
    return "u8\"" + escape_text_literal(label ? label->value : "") + "\"";
}

}  // namespace

void emitRadioButton(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const std::string n = nodeText(g, widget);
    const Expression* value = property(widget, "மதிப்பு");
    const Expression* group = property(widget, "குழு_மதிப்பு");
    const std::string label = labelLiteral(widget);
    g.out << "    {\n";
    g.out << "        float rbX = std::floor(" << origin.x << ");\n";
    g.out << "        float rbY = std::floor(" << origin.y << ");\n";
    g.out << "        float rbSize = 20.0f;\n" << POINTER_REREAD;
    g.out << "        bool isClicked = g_mouseClicked;\n        bool isSelected = false;\n";
    bool paired = value && group;
    if (paired) {
        g.out << "        if (fn_compare_any(" << textValueText(g, value) << ", " << textValueText(g, group)
              << ", \"==\")) {\n            isSelected = true;\n        }\n";
    } else {
        g.out << "        static bool demoState_" << n << " = false;\n";
        g.out << "        isSelected = demoState_" << n << ";\n";
    }
    g.out << fillTemplate(RADIO_MEASURE, {{"label", label}});
    // With a group value a click only tells the program: the selection
    // follows the two values alone.
    if (!disabled(widget)) {
        g.out << fillTemplate(POINTER_CURSOR, {{"hover", "isHover"}});
        g.out << "        if (isClicked && isHover) {\n";
        if (group)
            g.out << onChangeLine(g, widget, 12);
        if (!paired)
            g.out << "            demoState_" << n << " = !demoState_" << n << ";\n";
        g.out << "        }\n";
    }
    g.out << fillTemplate(RADIO_DRAW,
                          {{"selected", channelsText(literalColour(g, widget, CHECKED_COLOUR, bytesColour(33, 150, 243)))},
                           {"unselected",
                            channelsText(literalColour(g, widget, UNCHECKED_COLOUR, bytesColour(120, 120, 120)))},
                           {"label", label},
                           {"drawnSize", drawnSizeLine("rbSize + 10.0f + txtW", "-1.0f")}});
}

namespace {

// ----- switch

const char* const SWITCH_HEAD = R"(    {
        float swX = std::floor(@{x});
        float swY = std::floor(@{y});
        float swW = 48.0f;
        float swH = 28.0f;
        float thumbSize = 24.0f;
        float padding = (swH - thumbSize) / 2.0f;
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isClicked = g_mouseClicked;
        static bool isOn_@N = @{initial};
        int onR=33, onG=150, onB=243, onA=255;
        int offR=224, offG=224, offB=224, offA=255;
@{colours}        bool isHover = (mx >= swX - 5 && mx <= swX + swW + 5 && my >= swY - 5 && my <= swY + swH + 5);
)";

const char* const SWITCH_CLICK = R"(        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');
        if (isClicked && isHover) {
            isOn_@N = !isOn_@N;
@{change}        }
)";

const char* const SWITCH_DRAW = R"(        nvgBeginPath(vg);
        nvgRoundedRect(vg, swX, swY, swW, swH, swH / 2.0f);
        if (isOn_@N) {
            nvgFillColor(vg, nvgRGBA(onR, onG, onB, onA));
        } else {
            nvgFillColor(vg, nvgRGBA(offR, offG, offB, offA));
            nvgStrokeColor(vg, nvgRGBA(180, 180, 180, 255));
            nvgStrokeWidth(vg, 1.0f);
            nvgStroke(vg);
        }
        nvgFill(vg);
        float thumbX;
        if (isOn_@N) {
            thumbX = swX + swW - thumbSize - padding;
        } else {
            thumbX = swX + padding;
        }
        float thumbY = swY + padding;
        NVGpaint shadowPaint = nvgBoxGradient(vg, thumbX, thumbY + 2, thumbSize, thumbSize, thumbSize/2, 4, nvgRGBA(0,0,0,60), nvgRGBA(0,0,0,0));
        nvgBeginPath(vg);
        nvgRect(vg, thumbX - 5, thumbY - 5, thumbSize + 10, thumbSize + 10);
        nvgFillPaint(vg, shadowPaint);
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX + thumbSize/2, thumbY + thumbSize/2, thumbSize/2);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
    }
)";

// "pR=R; pG=G; pB=B; pA=A;" with the prefix `p` ("on" or "off").
std::string switchColourLine(const std::string& prefix, const KovuraiColor& c) {
    return "        " + prefix + "R=" + std::to_string(channelByte(c.r)) + "; " + prefix +
           "G=" + std::to_string(channelByte(c.g)) + "; " + prefix + "B=" + std::to_string(channelByte(c.b)) + "; " +
           prefix + "A=" + std::to_string(channelByte(c.a)) + ";\n";
}

// The on colour only from a colour literal; the off colour only from a
// member read "<name>.<colour name>" of a known colour.
std::string switchColours(Generator& g, const WidgetNode& widget) {
    std::string lines;
    if (auto on = literalProperty<ColorExpression>(widget, "இயங்கும்_நிறம்"))
        lines += switchColourLine("on", *compileTimeColour(g, on));
    if (auto off = literalProperty<GetExpression>(widget, "முடங்கிய_நிறம்")) {
        auto named = kovurai_colors.find(off->name.value);
        if (dynamic_cast<const VariableAccess*>(off->object.get()) && named != kovurai_colors.end())
            lines += switchColourLine("off", named->second);
    }
    return lines;
}

// The switch's on-change value, over five lines.
std::string switchChange(Generator& g, const WidgetNode& widget) {
    const Expression* value = property(widget, ON_CHANGE);
    return value ? callbackActionText(g, value, 12) : "";
}

}  // namespace

void emitSwitch(Generator& g, const WidgetNode& widget, const Origin& origin) {
    Places places = {{"N", nodeText(g, widget)},
                     {"x", origin.x},
                     {"y", origin.y},
                     {"initial", truthText(widget, "ஆரம்ப_நிலை")},
                     {"colours", switchColours(g, widget)}};
    g.out << fillTemplate(SWITCH_HEAD, places);
    if (!disabled(widget)) {
        places["change"] = switchChange(g, widget);
        g.out << fillTemplate(SWITCH_CLICK, places);
    }
    g.out << fillTemplate(SWITCH_DRAW, places);
}

namespace {

// ----- slider

// The value is continuous; the change runs in every frame of a drag. With
// no room (max <= min) or no width the thumb stays at the start.
const char* const SLIDER_VALUE = R"(        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isMouseDown = (glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS);
        static float currentVal_@N = -99999.0f;
        if (currentVal_@N == -99999.0f) {
            currentVal_@N = @{initial};
        }
        bool isHover = (mx >= slX - 10 && mx <= slX + slW + 10 && my >= slY - 10 && my <= slY + slH + 10);
)";

const char* const SLIDER_DRAG = R"(        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');
        if (isMouseDown && isHover) {
            float normalized = slW > 0.0f ? (mx - slX) / slW : 0.0f;
            if (normalized < 0.0f) normalized = 0.0f;
            if (normalized > 1.0f) normalized = 1.0f;
            currentVal_@N = minVal + (normalized * (maxVal - minVal));
@{change}        }
)";

const char* const SLIDER_DRAW = R"(        float val = currentVal_@N;
        if (val < minVal) val = minVal; if (val > maxVal) val = maxVal;
        float ratio = (maxVal > minVal && slW > 0.0f) ? (val - minVal) / (maxVal - minVal) : 0.0f;
        float thumbX = slX + (ratio * slW);
        float trackY = slY + (slH / 2.0f);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, slX, trackY - 2, slW, 4, 2);
        nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, slX, trackY - 2, thumbX - slX, 4, 2);
        nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));
        nvgFill(vg);
        if (isHover && isMouseDown) {
            nvgBeginPath(vg);
            nvgCircle(vg, thumbX, trackY, 15.0f);
            nvgFillColor(vg, nvgRGBA(33, 150, 243, 50));
            nvgFill(vg);
        }
        NVGpaint shadowPaint = nvgBoxGradient(vg, thumbX - 10, trackY - 10, 20, 20, 10, 4, nvgRGBA(0,0,0,100), nvgRGBA(0,0,0,0));
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX, trackY + 1, 10.0f);
        nvgFillPaint(vg, shadowPaint);
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX, trackY, 10.0f);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
        if (isHover && isMouseDown) {
            std::string valStr = std::to_string((int)val);
            #ifdef __EMSCRIPTEN__
            drawFixedText(thumbX, trackY - 25, valStr.c_str(), "#000000", 12.0, "center");
            #endif
        }
    }
)";

}  // namespace

void emitSlider(Generator& g, const WidgetNode& widget, const Origin& origin) {
    std::string minimum = integerText(property(widget, "குறைந்தபட்சம்"));
    std::string maximum = integerText(property(widget, "அதிகபட்சம்"));
    std::string initial = integerText(property(widget, "மதிப்பு"));
    g.out << "    {\n        float minVal = 0.0f;\n        float maxVal = 100.0f;\n";
    g.out << "        float slX = std::floor(" << origin.x << ");\n";
    g.out << "        float slY = std::floor(" << origin.y << ");\n" << WIDTH_REREAD;
    if (!minimum.empty())
        g.out << "        minVal = " << minimum << ";\n";
    if (!maximum.empty())
        g.out << "        maxVal = " << maximum << ";\n";
    g.out << "        float slW = 200.0f;\n";
    writeSizeKeys(g, widget, "slW", nullptr);
    g.out << "        slW = responsiveW(slW, winWidth, 0.0f);\n        float slH = 20.0f;\n";
    Places places = {{"N", nodeText(g, widget)}, {"initial", initial.empty() ? "minVal" : initial}};
    g.out << fillTemplate(SLIDER_VALUE, places);
    if (!disabled(widget)) {
        places["change"] = onChangeLine(g, widget, 12);
        g.out << fillTemplate(SLIDER_DRAG, places);
    }
    g.out << fillTemplate(SLIDER_DRAW, places);
}

namespace {

// ----- drop-down

const char* const DROP_DOWN_STATE = R"(        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isClicked = g_mouseClicked;
        static bool isOpen_@N = false;
        static int selectedIndex_@N = -1;
        std::vector<std::string> items;
@{items}        std::string displayFilter = "தேர்ந்தெடு...";
        if (selectedIndex_@N >= 0 && selectedIndex_@N < (int)items.size()) {
            displayFilter = items[selectedIndex_@N];
        }
        bool isHoverBox = (mx >= ddX && mx <= ddX + ddW && my >= ddY && my <= ddY + ddH);
        bool pointerReachesList = @{reachable};
)";

const char* const DROP_DOWN_CLICK = R"(        if (isHoverBox) EM_ASM(document.body.style.cursor = 'pointer');
        if (isClicked && isHoverBox) {
            isOpen_@N = !isOpen_@N;
        }
)";

const char* const DROP_DOWN_BOX = R"(        nvgBeginPath(vg);
        nvgRoundedRect(vg, ddX, ddY, ddW, ddH, 6);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, ddX, ddY, ddW, ddH, 6);
        if (isOpen_@N) {
            nvgStrokeColor(vg, nvgRGBA(33, 150, 243, 255));
            nvgStrokeWidth(vg, 2.0f);
        } else {
            nvgStrokeColor(vg, nvgRGBA(200, 200, 200, 255));
            nvgStrokeWidth(vg, 1.5f);
        }
        nvgStroke(vg);
        #ifdef __EMSCRIPTEN__
        drawFixedText(ddX + 15, ddY + (ddH/2) - 8, displayFilter.c_str(), "#333333", 16.0, "left");
        #endif
        float arrowX = ddX + ddW - 20;
        float arrowY = ddY + ddH / 2;
        nvgBeginPath(vg);
        nvgMoveTo(vg, arrowX - 5, arrowY - 3);
        nvgLineTo(vg, arrowX, arrowY + 3);
        nvgLineTo(vg, arrowX + 5, arrowY - 3);
        nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
        nvgStrokeWidth(vg, 2.0f);
        nvgLineCap(vg, NVG_ROUND);
        nvgStroke(vg);
        if (isOpen_@N) {
)";

// The open list, above the whole page; it always opens downward. It reads
// the pointer after the page has drawn: while the pointer is over the open
// panel, the frame head keeps it (and its click) from the page's widgets.
// No text of the page shows in the panel, and no input element over it.
// A click outside the box and the panel closes it.
const char* const DROP_DOWN_LIST = R"(            float itemH = 40.0f;
            float menuH = items.size() * itemH;
            float menuY = ddY + ddH + 4;
            if (pointerReachesList) {
                mx = EM_ASM_DOUBLE({ return window.mouseX; });
                my = EM_ASM_DOUBLE({ return window.mouseY; });
                isClicked = g_mouseClicked;
            }
            _KovuraiCoverArea(ddX, menuY, ddW, menuH, true);
            nvgBeginPath(vg);
            nvgRoundedRect(vg, ddX, menuY, ddW, menuH, 6);
            nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
            nvgFill(vg);
            nvgStrokeColor(vg, nvgRGBA(220, 220, 220, 255));
            nvgStrokeWidth(vg, 1.0f);
            nvgStroke(vg);
            #ifdef __EMSCRIPTEN__
            _KovuraiClearText(ddX - 1, menuY - 1, ddW + 2, menuH + 2);
            #endif
            for (size_t i = 0; i < items.size(); ++i) {
                float curY = menuY + (i * itemH);
                bool isItemHover = (mx >= ddX && mx <= ddX + ddW && my >= curY && my <= curY + itemH);
                if (isItemHover) {
                    nvgBeginPath(vg);
                    nvgRect(vg, ddX, curY, ddW, itemH);
                    nvgFillColor(vg, nvgRGBA(240, 240, 240, 255));
                    nvgFill(vg);
@{pick}                }
                #ifdef __EMSCRIPTEN__
                drawFixedText(ddX + 15, curY + (itemH / 2.0f) - 8.0f, items[i].c_str(), (int)i == selectedIndex_@N ? "#2196F3" : "#333333", 16.0, "left");
                #endif
            }
            if (g_mouseClicked && !isHoverBox && !(mx >= ddX && mx <= ddX + ddW && my >= menuY && my <= menuY + menuH)) {
                isOpen_@N = false;
            }
)";

const char* const DROP_DOWN_PICK = R"(                    EM_ASM(document.body.style.cursor = 'pointer');
                    if (isClicked) {
                        selectedIndex_@N = i;
                        isOpen_@N = false;
@{change}                    }
)";

std::string itemLines(const WidgetNode& widget) {
    std::string lines;
    auto list = literalProperty<ListLiteral>(widget, "பட்டியல்");
    if (!list)
        return lines;
    for (const auto& element : list->elements)
        if (auto text = dynamic_cast<const StringLiteral*>(element.get()))
            lines += "        items.push_back(u8\"" + escape_text_literal(text->value) + "\");\n";
    return lines;
}

}  // namespace

void emitDropDown(Generator& g, const WidgetNode& widget, const Origin& origin) {
    g.out << "    {\n";
    g.out << "        float ddX = std::floor(" << origin.x << ");\n";
    g.out << "        float ddY = std::floor(" << origin.y << ");\n" << WIDTH_REREAD;
    g.out << "        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    g.out << "        float ddW = 200.0f, ddH = 40.0f;\n";
    writeSizeKeys(g, widget, "ddW", "ddH");
    g.out << "        ddW = responsiveW(ddW, winWidth, 0.0f);\n";
    Places places = {{"N", nodeText(g, widget)}, {"items", itemLines(widget)}, {"reachable", BACKGROUND_BLOCKING}};
    g.out << fillTemplate(DROP_DOWN_STATE, places);
    bool enabled = !disabled(widget);
    if (enabled)
        g.out << fillTemplate(DROP_DOWN_CLICK, places);
    g.out << fillTemplate(DROP_DOWN_BOX, places);
    places["change"] = onChangeLine(g, widget, 24);
    places["pick"] = enabled ? fillTemplate(DROP_DOWN_PICK, places) : "";
    writeOverlay(g, fillTemplate(DROP_DOWN_LIST, places));
    g.out << "        }\n    }\n";
}
