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
#include "widget_snippets.h"
#include "widgets.h"

namespace {

// More than one emitter of this file reads each of these names. They are looked up as exact
// property keys, so a changed letter makes the property count as absent instead of raising an
// error.
const char* const DISABLED = "செயலிழப்பு";
const char* const ON_CHANGE = "மாறியதால்";
const char* const CHECKED_COLOUR = "தேர்வு_நிறம்";
const char* const UNCHECKED_COLOUR = "தேர்வற்ற_நிறம்";

// What a percentage size is a fraction of, as text for the emitted program: a positive forced size
// wins, else the window counts. The names in it must be in scope wherever the text is written, and
// the outer parentheses keep the conditional one operand inside a larger expression.
const std::string WIDTH_BASE = "(forcedW > 0.0f ? forcedW : winWidth)";
const std::string HEIGHT_BASE = "(forcedH > 0.0f ? forcedH : winHeight)";

// Presence alone decides; the value is not read. The answer is fixed at generation time, so
// callers leave the interaction code out instead of emitting a test for it.
bool disabled(const WidgetNode& widget) { return property(widget, DISABLED) != nullptr; }

// Only a boolean literal can give "true". A missing property or a computed expression gives
// "false".
std::string truthText(const WidgetNode& widget, const char* name) {
    auto truth = literalProperty<BooleanLiteral>(widget, name);
    return truth && truth->value == "மெய்" ? "true" : "false";
}

// A colour from a text literal (hex when it starts with "#", else a name)
// or a colour literal; an empty text or anything else keeps the default.
KovuraiColor literalColour(Generator& g, const WidgetNode& widget, const char* name, const KovuraiColor& otherwise) {
    const Expression* value = property(widget, name);
    // This test is narrower than compileTimeColour, which would also resolve a member such as a
    // named colour; here such a value keeps the default. A missing property is covered too, since
    // dynamic_cast of a null pointer gives null.
    if (!dynamic_cast<const StringLiteral*>(value) && !dynamic_cast<const ColorExpression*>(value))
        return otherwise;
    return compileTimeColour(g, value).value_or(otherwise);
}

KovuraiColor bytesColour(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// "R, G, B" of a colour's channel bytes.
std::string channelsText(const KovuraiColor& c) {
    // Alpha is left out. Bytes are truncated, not rounded: components 1.0, 0.5 and 0.0 give "255,
    // 127, 0".
    return std::to_string(channelByte(c.r)) + ", " + std::to_string(channelByte(c.g)) + ", " +
           std::to_string(channelByte(c.b));
}

// The on-change value, run with the callback form.
std::string onChangeLine(Generator& g, const WidgetNode& widget, int indent) {
    // Without the property the result is empty, so a template place filled with it simply
    // vanishes. The indent is the depth at which the caller's emitted code holds the action.
    const Expression* value = property(widget, ON_CHANGE);
    return value ? callbackActionText(g, value, indent) : "";
}

// The number goes into the names of the emitted statics, which keeps two widgets of the same kind
// from sharing state.
std::string nodeText(Generator& g, const WidgetNode& widget) { return std::to_string(nodeNumber(g, &widget)); }

}  // namespace

std::string inputErrorMark(const std::string& key, const std::string& box, const std::string& at) {
    return fillTemplate(snippet::INPUT_ERROR_MARK, {{"key", key}, {"box", box}, {"at", at}});
}

// The order of the assignments is the rule: the widget's own size first, a forced size last, so
// the forced one wins. With width 50% in an 800 wide window and nothing forced the local becomes
// 400; with forcedW at 300 it is first 150, then 300. The locals must already be declared with
// their defaults, since this only assigns.
void writeSizeKeys(Generator& g, const WidgetNode& widget, const char* width, const char* height) {
    std::string given = explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, WIDTH_BASE);
    if (!given.empty())
        g.out << "        " << width << " = " << given << ";\n";
    // A null height also empties the text left from the width, so the test below cannot stream a
    // null name.
    given = height ? explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, HEIGHT_BASE) : "";
    if (!given.empty())
        g.out << "        " << height << " = " << given << ";\n";
    g.out << "        if (forcedW > 0.0f) " << width << " = forcedW;\n";
    if (height)
        g.out << "        if (forcedH > 0.0f) " << height << " = forcedH;\n";
}

namespace {

// ----- check box

const WidgetNode* firstChild(const WidgetNode& widget) {
    // Only the front child is considered. When it is a statement that is no widget the cast gives
    // nullptr, and later children are not searched.
    return widget.children.empty() ? nullptr : dynamic_cast<const WidgetNode*>(widget.children.front().get());
}

// The label's width counts toward the hit area only for a text child; it is
// measured in the font the label is drawn in.
void writeCheckBoxLabelWidth(Generator& g, const WidgetNode* child) {
    if (!child || child->widgetType != kind::TEXT) {
        g.out << "        float _txtW = 0.0f;\n";
        return;
    }
    const TextStyle& style = child->textStyle;
    float size = style.fontSize > 0.0f ? style.fontSize : 16.0f;
    g.out << "        std::string _cbTxt = fn_any_to_string(" << textWidgetValue(g, property(*child, key::TEXT))
          << ");\n";
    // The measuring call is compiled for Emscripten only. Other builds get a zero width, so _txtW
    // exists either way.
    g.out << "        #ifdef __EMSCRIPTEN__\n";
    g.out << "        float _txtW = getTextWidth(_cbTxt.c_str(), responsiveTextSize(" << plainNumber(size)
          << ", winWidth), \"" << textWeightText(style) << "\", \"" << textFontText(style) << "\");\n";
    g.out << "        #else\n        float _txtW = 0.0f;\n        #endif\n";
}

}  // namespace

void emitCheckBox(Generator& g, const WidgetNode& widget, const Origin& origin) {
    // A null id leaves the check box unbound: the store and bind texts stay empty and no error
    // mark is written.
    auto id = literalProperty<StringLiteral>(widget, key::ID_TAMIL);
    Places places = {{"N", nodeText(g, widget)},
                     {"x", origin.x},
                     {"y", origin.y},
                     {"initial", truthText(widget, "தேர்வுபெட்டிநிலை")},
                     {"id", id ? escape_cpp_string(id->value) : ""},
                     {"checked", channelsText(literalColour(g, widget, CHECKED_COLOUR, bytesColour(33, 150, 243)))},
                     {"unchecked", channelsText(literalColour(g, widget, UNCHECKED_COLOUR, bytesColour(117, 117, 117)))}};
    // These two are filled from the entries above and then become entries themselves, so they must
    // be ready before the head and draw templates are filled.
    places["store"] = id ? fillTemplate(snippet::CHECK_BOX_STORE, places) : "";
    places["bind"] = id ? fillTemplate(snippet::CHECK_BOX_BIND, places) : "";

    g.out << "    {\n" << snippet::WIDTH_REREAD;
    g.out << "        float cb_w = 24.0f;\n        float cb_h = 24.0f;\n";
    writeSizeKeys(g, widget, "cb_w", "cb_h");
    const WidgetNode* child = firstChild(widget);
    writeCheckBoxLabelWidth(g, child);
    g.out << fillTemplate(snippet::CHECK_BOX_HEAD, places);
    g.out << fillTemplate(snippet::CHECK_BOX_DRAW, places);
    if (child) {
        // The label is a child like any other: the box's forced size stays
        // with the box.
        g.out << snippet::CHECK_BOX_LABEL_OPEN;
        emitChild(g, child, {"cbChildX", "cbTextY"});
        g.out << "        }\n";
        // This has to follow the child, which sets g_drawnW. A label that drew 80 beside a 24 wide
        // box gives 80 + 24 + 12 = 116; a negative value means the label said nothing and is left
        // alone.
        if (ownDrawnSize(widget).width)
            g.out << "        if (g_drawnW >= 0.0f) g_drawnW += cb_w + 12.0f; // the size it drew: the box and its label\n";
    }
    // The mark reaches 2 pixels past the box on each side, so a 24 by 24 box gets a 28 by 28 mark,
    // and the message starts 6 pixels below the box. The id was already escaped when it was put
    // into places.
    if (id)
        g.out << inputErrorMark(places["id"], "cbX - 2, cbY - 2, cb_w + 4, cb_h + 4, 5", "cbX, cbY + cb_h + 6");
    g.out << "    }\n";
}

namespace {

// ----- radio button

std::string labelLiteral(const WidgetNode& widget) {
    // A missing or computed label becomes an empty literal, so the emitted code still has a valid
    // string to measure and draw.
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
    g.out << "        float rbSize = 20.0f;\n" << snippet::POINTER_REREAD;
    g.out << "        bool isClicked = g_mouseClicked;\n        bool isSelected = false;\n";
    // Both values are needed for the comparison. With either one missing the button keeps a static
    // flag of its own, which a click flips.
    bool paired = value && group;
    if (paired) {
        g.out << "        if (fn_compare_any(" << textValueText(g, value) << ", " << textValueText(g, group)
              << ", \"==\")) {\n            isSelected = true;\n        }\n";
    } else {
        g.out << "        static bool demoState_" << n << " = false;\n";
        g.out << "        isSelected = demoState_" << n << ";\n";
    }
    // Measuring comes before the click test and the drawing, because their lines read isHover and
    // txtW.
    g.out << fillTemplate(snippet::RADIO_MEASURE, {{"label", label}});
    // With a group value a click only tells the program: the selection
    // follows the two values alone.
    if (!disabled(widget)) {
        g.out << fillTemplate(snippet::POINTER_CURSOR, {{"hover", "isHover"}});
        g.out << "        if (isClicked && isHover) {\n";
        if (group)
            g.out << onChangeLine(g, widget, 12);
        if (!paired)
            g.out << "            demoState_" << n << " = !demoState_" << n << ";\n";
        g.out << "        }\n";
    }
    // The block opened at the start is not closed in this function, so the template's text has to
    // end it. The width reported is circle, gap and label: a 50 wide label gives 20 + 10 + 50 =
    // 80.
    g.out << fillTemplate(snippet::RADIO_DRAW,
                          {{"selected", channelsText(literalColour(g, widget, CHECKED_COLOUR, bytesColour(33, 150, 243)))},
                           {"unselected",
                            channelsText(literalColour(g, widget, UNCHECKED_COLOUR, bytesColour(120, 120, 120)))},
                           {"label", label},
                           {"drawnSize", drawnSizeLine("rbSize + 10.0f + txtW", "-1.0f")}});
}

namespace {

// ----- switch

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
    // The optional is dereferenced untested, which relies on compileTimeColour giving a value for
    // every colour literal.
    if (auto on = literalProperty<ColorExpression>(widget, "இயங்கும்_நிறம்"))
        lines += switchColourLine("on", *compileTimeColour(g, on));
    if (auto off = literalProperty<GetExpression>(widget, "முடங்கிய_நிறம்")) {
        // Only the name after the dot is looked up. What stands before it must be a plain
        // variable, but its name is not compared. An unknown colour adds no line.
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
    g.out << fillTemplate(snippet::SWITCH_HEAD, places);
    // A disabled switch gets its head and drawing but no click code, and its on-change value is
    // not generated at all.
    if (!disabled(widget)) {
        places["change"] = switchChange(g, widget);
        g.out << fillTemplate(snippet::SWITCH_CLICK, places);
    }
    g.out << fillTemplate(snippet::SWITCH_DRAW, places);
}

// ----- slider

void emitSlider(Generator& g, const WidgetNode& widget, const Origin& origin) {
    // integerText accepts integer literals only. A minimum of -10 is an expression with a minus
    // sign, so it gives "" and the emitted 0.0f stays.
    std::string minimum = integerText(property(widget, "குறைந்தபட்சம்"));
    std::string maximum = integerText(property(widget, "அதிகபட்சம்"));
    std::string initial = integerText(property(widget, "மதிப்பு"));
    g.out << "    {\n        float minVal = 0.0f;\n        float maxVal = 100.0f;\n";
    g.out << "        float slX = std::floor(" << origin.x << ");\n";
    g.out << "        float slY = std::floor(" << origin.y << ");\n" << snippet::WIDTH_REREAD;
    if (!minimum.empty())
        g.out << "        minVal = " << minimum << ";\n";
    if (!maximum.empty())
        g.out << "        maxVal = " << maximum << ";\n";
    g.out << "        float slW = 200.0f;\n";
    writeSizeKeys(g, widget, "slW", nullptr);
    // The responsive step runs after the size keys, so it also applies to an explicit or forced
    // width. The height is fixed, hence the nullptr above.
    g.out << "        slW = responsiveW(slW, winWidth, 0.0f);\n        float slH = 20.0f;\n";
    // Falling back to the name minVal instead of a number makes the start follow whatever minimum
    // was written above.
    Places places = {{"N", nodeText(g, widget)}, {"initial", initial.empty() ? "minVal" : initial}};
    g.out << fillTemplate(snippet::SLIDER_VALUE, places);
    if (!disabled(widget)) {
        places["change"] = onChangeLine(g, widget, 12);
        g.out << fillTemplate(snippet::SLIDER_DRAG, places);
    }
    g.out << fillTemplate(snippet::SLIDER_DRAW, places);
}

namespace {

// ----- drop-down

std::string itemLines(const WidgetNode& widget) {
    std::string lines;
    auto list = literalProperty<ListLiteral>(widget, "பட்டியல்");
    if (!list)
        return lines;
    // Elements that are not text literals are skipped without leaving a gap: for "a", a variable
    // and "b", the items are "a" at 0 and "b" at 1.
    for (const auto& element : list->elements)
        if (auto text = dynamic_cast<const StringLiteral*>(element.get()))
            lines += "        items.push_back(u8\"" + escape_text_literal(text->value) + "\");\n";
    return lines;
}

}  // namespace

void emitDropDown(Generator& g, const WidgetNode& widget, const Origin& origin) {
    g.out << "    {\n";
    g.out << "        float ddX = std::floor(" << origin.x << ");\n";
    g.out << "        float ddY = std::floor(" << origin.y << ");\n" << snippet::WIDTH_REREAD;
    // Needed before the size keys, since a percentage height is written against HEIGHT_BASE, which
    // names winHeight.
    g.out << "        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    g.out << "        float ddW = 200.0f, ddH = 40.0f;\n";
    writeSizeKeys(g, widget, "ddW", "ddH");
    g.out << "        ddW = responsiveW(ddW, winWidth, 0.0f);\n";
    Places places = {
        {"N", nodeText(g, widget)}, {"items", itemLines(widget)}, {"reachable", snippet::BACKGROUND_BLOCKING}};
    g.out << fillTemplate(snippet::DROP_DOWN_STATE, places);
    bool enabled = !disabled(widget);
    if (enabled)
        g.out << fillTemplate(snippet::DROP_DOWN_CLICK, places);
    g.out << fillTemplate(snippet::DROP_DOWN_BOX, places);
    places["change"] = onChangeLine(g, widget, 24);
    // Templates nest here: the pick text takes the change entry and the list takes the pick entry,
    // so this order must hold. When disabled, the pick text is empty and the list gets no
    // selecting code.
    places["pick"] = enabled ? fillTemplate(snippet::DROP_DOWN_PICK, places) : "";
    // The list is queued and runs in the frame tail with its locals captured by value, so anything
    // it must change for later frames has to live in statics.
    writeOverlay(g, fillTemplate(snippet::DROP_DOWN_LIST, places));
    // The inner brace ends a block the templates above leave open. It is written for a disabled
    // drop-down too, so the click template has to be balanced in itself.
    g.out << "        }\n    }\n";
}
