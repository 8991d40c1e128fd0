// Text and buttons: the text (one line on the text layer, with shrink to
// fit, centring, fade-slide and count-up), the button (a rounded body sized
// from its label, with hover, shadows, border, animation and click) and the
// text button (a bare clickable label).
#include <string>

#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

// A label, like every text literal of the language, keeps the C++ meaning
// of its backslash escapes (font paths likewise).
std::string labelLiteral(const std::string& text) { return "u8\"" + escape_text_literal(text) + "\""; }

// Null covers both a missing property and one whose value is not a string literal, since a cast of
// null is null. Callers then keep their default text, so a computed label never reaches a button
// through here.
const StringLiteral* textLiteral(const WidgetNode& widget, const char* name) {
    return dynamic_cast<const StringLiteral*>(property(widget, name));
}

// ----- text

}  // namespace

// Writes one block of C++ as text: the text value, the neutral animation locals, the animation if
// there is one, then the body. Nothing in the literals here closes the brace opened first, so the
// templates have to keep the braces in balance.
void emitText(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const TextStyle& style = widget.textStyle;
    g.out << "    {\n";
    // The value is turned into a string when the emitted code runs, not now, so a text that
    // changes is read afresh each time the block runs.
    g.out << "        std::string textContent = fn_any_to_string(" << textWidgetValue(g, property(widget, key::TEXT)) << ");\n";
    // Fully opaque and unshifted. Both locals are written even without an animation, so code after
    // them can name them in either case.
    g.out << "        float animAlpha = 1.0f;\n";
    g.out << "        float animOffsetY = 0.0f;\n";
    const AnimationNode* animation = widget.animation.get();
    const bool onHover = animation && isHoverTrigger(animation->trigger);
    // Left empty without an animation. That does no harm, because each later use of the number
    // sits behind a test of the animation or of onHover.
    const std::string node = animation ? std::to_string(nodeNumber(g, &widget)) : "";
    if (onHover)
        g.out << fillTemplate(snippet::TEXT_DRAWN_STATE, {{"N", node}});
    if (animation) {
        // A text without this target gets an empty string here, so the count-up placeholder of the
        // animation template disappears instead of counting towards zero.
        auto countUp = animation->numberTargets.find("மதிப்பு");
        std::string countUpText = countUp == animation->numberTargets.end()
                                      ? ""
                                      : fillTemplate(snippet::COUNT_UP, {{"target", to_fstr(countUp->second)}});
        // The hover test names locals that carry the node's number: node 7 gives drawnW_7 and
        // drawnH_7. The same number goes to the drawn-state template written before and the drawn
        // template after the body, so all three must keep using it. The string is built for any
        // trigger but used only for a hover one.
        std::string hover = hoverTest(origin.x, origin.y, "drawnW_" + node, "drawnH_" + node);
        std::string pointer =
            onHover ? fillTemplate(snippet::TEXT_HOVER, {{"hover", hover}, {"reachable", snippet::BACKGROUND_BLOCKING}})
                    : "";
        // The number gets a suffix that makes it an unsigned long long literal, 7 becoming 7ULL.
        // For the fade only the presence of its target counts: the number given with it is not
        // read, and the template receives 1 or 0. With a trigger other than hover, the active
        // condition is the constant false.
        g.out << fillTemplate(snippet::TEXT_ANIMATION,
                              {{"node", node + "ULL"},
                               {"pointer", pointer},
                               {"active", onHover ? "overText" : "false"},
                               {"trigger", escape_cpp_string(animation->trigger)},
                               {"y", origin.y},
                               {"duration", plainNumber(animation->duration)},
                               {"curve", escape_cpp_string(animation->curve)},
                               {"fade", animation->numberTargets.count("மங்குநழுவு") ? "1" : "0"},
                               {"countUp", countUpText}});
    }
    std::string colour = style.color.empty() ? "#000000" : style.color;
    // Unset style fields get their defaults here: a font size of zero or less becomes 16, an empty
    // alignment becomes left, and an empty colour was made black just above.
    g.out << fillTemplate(snippet::TEXT_BODY,
                          {{"x", origin.x},
                           {"y", origin.y},
                           {"size", plainNumber(style.fontSize > 0.0f ? style.fontSize : 16.0f)},
                           {"align", escape_cpp_string(style.textAlign.empty() ? "இடது" : style.textAlign)},
                           {"colour", cssColour(colourOfText(g, colour))},
                           {"weight", textWeightText(style)},
                           {"underline", style.isUnderline ? "true" : "false"},
                           {"font", textFontText(style)},
                           {"drawnSize", drawnSizeLine("_actualW", "textRoom.height")},
                           {"drawn", onHover ? fillTemplate(snippet::TEXT_DRAWN, {{"N", node},
                                                                                   {"weight", textWeightText(style)},
                                                                                   {"font", textFontText(style)}})
                                             : ""}});
}

namespace {

// ----- button

// The weight texts that measure with the bold face: the bold words, and any
// decimal number above 29 (so "400" does, "normal" does not).
bool isBoldWeight(const std::string& weight) {
    if (weight == "700" || weight == "800" || weight == "900" || weight == "தடிமனான" || weight == "bold")
        return true;
    // The empty test is needed: find_first_not_of finds nothing in an empty string, which would
    // pass as all digits, and std::stol throws on it. A sign, space or decimal point also ends
    // here as not bold.
    if (weight.empty() || weight.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The length is tested first so that std::stol never sees more than nine digits: 999999999
    // still fits a 32-bit long, while a longer number could throw out_of_range. Longer texts count
    // as bold without being converted.
    return weight.size() > 9 || std::stol(weight) > 29;
}

// What a button takes from its first text child, or from its own keys.
struct ButtonLabel {
    // These defaults stand wherever the widget gives nothing usable.
    std::string text = "Click";
    // Empty means that no colour was found; the emitted label channels then stay at white.
    std::optional<KovuraiColor> colour;
    float size = 16.0f;
    std::string weight = "400";
    std::string fontPath;
};

// Looks at direct children only, in their order, and skips those that are not widgets. The pointer
// is borrowed from the child list and is null if there is no text child.
const WidgetNode* firstTextChild(const WidgetNode& widget) {
    for (const auto& child : widget.children)
        if (auto text = dynamic_cast<const WidgetNode*>(child.get()); text && text->widgetType == kind::TEXT)
            return text;
    return nullptr;
}

// The label comes from one source or the other, never a mix. Once a text child exists, the
// button's own text and text colour keys are ignored, even where the child leaves them unset.
// Without a child, size, weight and font keep their defaults.
ButtonLabel buttonLabel(Generator& g, const WidgetNode& widget) {
    ButtonLabel label;
    const WidgetNode* child = firstTextChild(widget);
    if (!child) {
        if (const StringLiteral* text = textLiteral(widget, key::TEXT))
            label.text = text->value;
        label.colour = compileTimeColour(g, property(widget, key::STYLE_TEXT_COLOUR));
        return label;
    }
    if (const StringLiteral* text = textLiteral(*child, key::TEXT))
        label.text = text->value;
    // An empty string or a size of zero or less means unset, so each field replaces its default
    // only when the child really gives a value.
    const TextStyle& style = child->textStyle;
    if (!style.color.empty())
        label.colour = colourOfText(g, style.color);
    if (style.fontSize > 0.0f)
        label.size = style.fontSize;
    if (!style.fontPath.empty())
        label.fontPath = style.fontPath;
    if (!style.fontWeight.empty())
        label.weight = style.fontWeight;
    return label;
}

// Both keys are read; the second, when usable, wins.
float buttonRadius(const WidgetNode& widget) {
    // For example, 4 under the first key and 12 under the second give 12; if the second is not
    // usable, 4 stays, and with neither the result is 8.
    float radius = 8.0f;
    for (const char* name : {key::RADIUS, key::STYLE_RADIUS})
        if (const NumberLiteral* number = integerProperty(widget, name))
            radius = integerValue(number);
    return radius;
}

std::optional<KovuraiColor> buttonFill(Generator& g, const WidgetNode& widget) {
    std::optional<KovuraiColor> fill;
    // As with the radius, the later key wins when both give a colour. An empty result leaves the
    // default fill that writeButtonColours emits.
    for (const char* name : {"பொபின்னணி", key::STYLE_BACKGROUND})
        if (auto colour = compileTimeColour(g, property(widget, name)))
            fill = colour;
    return fill;
}


// "r=R; g=G; b=B; a=A;" style assignments of a colour's channel bytes to
// the locals named by `names`, `count` of them (3 or 4).
std::string channelAssignments(const char* const names[], const KovuraiColor& c, int count, const char* separator) {
    // Bytes and names are paired by position, so each name table must run red, green, blue, alpha
    // and hold at least `count` names. The separator goes only between items; the caller adds the
    // final semicolon.
    const int bytes[] = {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? separator : "") + std::string(names[i]) + "=" + std::to_string(bytes[i]);
    return text;
}

// The border: the colour tried as a text literal, then as a colour literal;
// the width an integer literal's digits, else "0.0f".
void writeButtonBorder(Generator& g, const WidgetNode& widget, const std::string& radius) {
    const Expression* colourValue = property(widget, key::STYLE_BORDER_COLOUR);
    const Expression* widthValue = property(widget, key::STYLE_BORDER_WIDTH);
    // A border needs both keys; with one alone nothing is written.
    if (!colourValue || !widthValue)
        return;
    // Opaque black remains when the colour value is neither kind of literal.
    KovuraiColor colour{0.0f, 0.0f, 0.0f, 1.0f};
    if (auto text = dynamic_cast<const StringLiteral*>(colourValue))
        colour = colourOfText(g, text->value);
    else if (auto literal = dynamic_cast<const ColorExpression*>(colourValue))
        colour = *compileTimeColour(g, literal);
    auto width = dynamic_cast<const NumberLiteral*>(widthValue);
    g.out << fillTemplate(snippet::BUTTON_BORDER, {{"radius", radius},
                                                   {"colour", rgbafText(colour)},
                                                   {"width", width ? integerLiteral(width) : "0.0f"}});
}

// writeButtonHover calls this inside its emitted hover test, so a click counts only while the
// pointer is on the button. An action under the press key takes the place of the widget's
// statement list; the two are never both written.
void writeButtonClick(Generator& g, const WidgetNode& widget) {
    g.out << "            if (g_mouseClicked) {\n";
    if (const Expression* action = property(widget, key::ON_PRESS)) {
        writeCallbackAction(g, action, 16);
    } else {
        for (const auto& statement : widget.onPress) {
            g.out << "                ";
            writeLogicStatement(g, statement.get());
        }
    }
    g.out << "            }\n";
}

const char* const FILL_NAMES[] = {"r", "g", "b", "a"};
// Only the first name carries the type, so joining with commas makes a single declaration: 10, 20,
// 30 becomes "int hr=10, hg=20, hb=30". The other tables name locals that already exist, and are
// joined with semicolons as plain assignments.
const char* const HOVER_NAMES[] = {"int hr", "hg", "hb"};
const char* const LABEL_NAMES[] = {"tr", "tg", "tb", "ta"};
const char* const BUTTON_FILL_TARGETS[] = {"பொபின்னணி", "பின்னணி", "பெட்டிபின்னணி"};

// The defaults are declared first and then overwritten, so the order of these writes matters. The
// hover locals exist only when a hover colour does; writeButtonHover must be given the same
// optional, or its code would name undeclared variables.
void writeButtonColours(Generator& g, const WidgetNode& widget, const ButtonLabel& label,
                        const std::optional<KovuraiColor>& hover) {
    g.out << "        int r=33, g=150, b=243, a=255;\n";
    g.out << "        int tr=255, tg=255, tb=255, ta=255;\n";
    if (std::optional<KovuraiColor> fill = buttonFill(g, widget))
        g.out << "        " << channelAssignments(FILL_NAMES, *fill, 4, "; ") << ";\n";
    if (hover)
        g.out << "        " << channelAssignments(HOVER_NAMES, *hover, 3, ", ") << ";\n";
    if (label.colour)
        g.out << "        " << channelAssignments(LABEL_NAMES, *label.colour, 4, "; ") << ";\n";
}

// Needs a widget with an animation, which it uses without a test; emitButton checks before
// calling. The names handed to the hook are locals of the emitted block, so this text must follow
// the head and the measuring.
void writeButtonAnimation(Generator& g, const WidgetNode& widget) {
    writeAnimationHook(g, widget, {"btnW", "btnH", "btnX", "btnY", "radius", "isHover"});
    // Only colour targets that name one of the fill keys are handled; others write nothing here.
    for (const auto& [target, colour] : widget.animation->colorTargets)
        for (const char* fillKey : BUTTON_FILL_TARGETS)
            if (target == fillKey)
                g.out << fillTemplate(snippet::BUTTON_COLOUR_TARGET, {{"target", rgbafText(colourOfText(g, colour))}});
}

// Without an animation a hovered button darkens by 20 a channel, or takes
// its hover colour.
void writeButtonHover(Generator& g, const WidgetNode& widget, const std::optional<KovuraiColor>& hover) {
    g.out << "        if (isHover) {\n";
    g.out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
    // With an animation neither colour change is written, which leaves the fill to the animation.
    // Otherwise the default 33, 150, 243 darkens to 13, 130, 223, and std::max stops a channel
    // such as 12 at 0.
    if (!widget.animation)
        g.out << (hover ? "            r = hr; g = hg; b = hb;\n"
                        : "            r = std::max(0, r - 20); g = std::max(0, g - 20); b = std::max(0, b - 20);\n");
    writeButtonClick(g, widget);
    g.out << "        }\n";
}

}  // namespace

// The pieces are emitted in the order they must run: locals and colours, measuring, animation,
// hover, then shapes, border and label. Hover changes the fill channels, so it has to come before
// the shapes that are painted.
void emitButton(Generator& g, const WidgetNode& widget, const Origin& origin) {
    // Both bases are C++ expressions pasted into the output, not values known now: a forced size
    // above zero wins over the window's size when the emitted code runs.
    const std::string widthBase = "(forcedW > 0.0f ? forcedW : winWidth)";
    const std::string heightBase = "(forcedH > 0.0f ? forcedH : winHeight)";
    float radius = buttonRadius(widget);
    std::optional<KovuraiColor> hover = compileTimeColour(g, property(widget, key::STYLE_HOVER_COLOUR));
    ButtonLabel label = buttonLabel(g, widget);

    g.out << fillTemplate(snippet::BUTTON_HEAD, {{"x", origin.x}, {"y", origin.y}, {"radius", to_fstr(radius)}});
    // Assigns a local that the head must already have declared; without an integer literal the
    // head's value stays.
    if (const NumberLiteral* blur = integerProperty(widget, key::STYLE_SHADOW))
        g.out << "        shadowBlur = " << integerFloatLiteral(blur) << ";\n";
    writeButtonColours(g, widget, label, hover);

    // A font path beats the weight. The default weight 400 is above 29, so it measures with
    // tamil_font; sans is left for words such as "normal" and for numbers up to 29.
    std::string face = !label.fontPath.empty() ? label.fontPath : isBoldWeight(label.weight) ? "tamil_font" : "sans";
    // An empty text means no explicit size, and then no assignment is written, so btnW or btnH
    // keeps the value the measuring template gives it.
    std::string width = explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, widthBase);
    std::string height = explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, heightBase);
    std::string path = escape_text_literal(label.fontPath);
    g.out << fillTemplate(snippet::BUTTON_MEASURE, {{"size", plainNumber(label.size)},
                                                    {"face", escape_text_literal(face)},
                                                    {"label", labelLiteral(label.text)},
                                                    {"weight", escape_cpp_string(label.weight)},
                                                    {"path", path},
                                                    {"width", width.empty() ? "" : "        btnW = " + width + ";\n"},
                                                    {"height", height.empty() ? "" : "        btnH = " + height + ";\n"},
                                                    // before an animation moves it
                                                    {"drawnSize", drawnSizeLine("btnW", "-1.0f")},
                                                    {"reachable", snippet::BACKGROUND_BLOCKING}});
    if (widget.animation)
        writeButtonAnimation(g, widget);
    writeButtonHover(g, widget, hover);

    // The shapes use the compile-time radius: a radius target reshapes only
    // the blur shadow.
    std::string shapeRadius = plainNumber(radius);
    g.out << fillTemplate(snippet::BUTTON_SHAPES, {{"radius", shapeRadius}});
    writeButtonBorder(g, widget, shapeRadius);
    std::string font = label.fontPath.empty() ? "" : fillTemplate(snippet::FONT_LOAD, {{"path", path}});
    g.out << fillTemplate(snippet::BUTTON_LABEL,
                          {{"font", font}, {"weight", escape_cpp_string(label.weight)}, {"path", path}});
}

// ----- text button

void emitTextButton(Generator& g, const WidgetNode& widget, const Origin& origin) {
    // Only literals are taken: any other label value falls back to "Home", and a size that is not
    // usable falls back to 16.
    const StringLiteral* label = textLiteral(widget, key::TEXT);
    const NumberLiteral* size = integerProperty(widget, key::STYLE_SIZE);
    KovuraiColor colour = compileTimeColour(g, property(widget, key::STYLE_COLOUR)).value_or(colourOfText(g, "#ffffff"));
    KovuraiColor hover =
        compileTimeColour(g, property(widget, key::STYLE_HOVER_COLOUR)).value_or(colourOfText(g, "#3AAD68"));
    const Expression* action = property(widget, key::ON_PRESS);
    // Without an action the click text is empty, so the emitted label has nothing to run, though
    // it is still given its hover colour.
    std::string click =
        action ? fillTemplate(snippet::TEXT_BUTTON_CLICK, {{"value", logicExpressionText(g, action)}}) : "";
    g.out << fillTemplate(snippet::TEXT_BUTTON,
                          {{"label", labelLiteral(label ? label->value : "Home")},
                           {"size", to_fstr(size ? integerValue(size) : 16.0f)},
                           {"x", origin.x},
                           {"y", origin.y},
                           {"click", click},
                           {"hover", cssColour(hover)},
                           {"colour", cssColour(colour)},
                           {"drawnSize", drawnSizeLine("bW", "-1.0f")}});
}

