// The box: a rounded rectangle with a fill colour or a background image, a
// soft shadow, a hover colour, a click action and an animation, with its
// children aligned inside it and clipped to it. Its style comes from its
// own keys and from style children ("பெட்டி_பாணி"), which are read here and
// never drawn.
#include <optional>
#include <string>
#include <vector>

#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

const char* const BOX_BACKGROUND = "பெட்டிபின்னணி";
const char* const HOVER_COLOUR = "மேம்படுத்தப்பட்ட_நிறம்";

std::vector<const WidgetNode*> styleChildren(const WidgetNode& box) {
    std::vector<const WidgetNode*> styles;
    for (const WidgetNode* child : childWidgets(box))
        if (child->widgetType == kind::BOX_STYLE)
            styles.push_back(child);
    return styles;
}

// What the box's style children and its own keys settle at generation time:
// style children first, in order, then the box, each overriding.
struct BoxStyle {
    const Expression* width = nullptr;
    const Expression* height = nullptr;
    KovuraiColor fill{1.0f, 1.0f, 1.0f, 1.0f};
    bool hoverSet = false;
    KovuraiColor hover{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::string> radiusLines;  // integer literals in reading order
    std::vector<std::string> shadowLines;
    const Expression* image = nullptr;
};

void readFill(Generator& g, const Expression* value, BoxStyle& style) {
    if (std::optional<KovuraiColor> colour = compileTimeColour(g, value))
        style.fill = *colour;
}

// A hover colour counts as set by any colour-like value, even a member of
// "நிறம்" that names no colour (which leaves the colour as it is).
void readHover(Generator& g, const Expression* value, BoxStyle& style) {
    if (!value)
        return;
    auto member = dynamic_cast<const GetExpression*>(value);
    auto object = member ? dynamic_cast<const VariableAccess*>(member->object.get()) : nullptr;
    bool colourLike = dynamic_cast<const StringLiteral*>(value) || dynamic_cast<const ColorExpression*>(value) ||
                      (object && object->name == "நிறம்");
    if (!colourLike)
        return;
    style.hoverSet = true;
    if (std::optional<KovuraiColor> colour = compileTimeColour(g, value))
        style.hover = *colour;
}

void readInteger(const WidgetNode& widget, const char* name, std::vector<std::string>& lines) {
    if (const NumberLiteral* number = integerProperty(widget, name))
        lines.push_back(integerFloatLiteral(number));
}

BoxStyle boxStyle(Generator& g, const WidgetNode& box) {
    BoxStyle style;
    for (const WidgetNode* child : styleChildren(box)) {
        if (const Expression* width = property(*child, key::WIDTH))
            style.width = width;
        if (const Expression* height = property(*child, key::HEIGHT))
            style.height = height;
        const Expression* fill = property(*child, key::BACKGROUND);
        readFill(g, fill ? fill : property(*child, BOX_BACKGROUND), style);
        readInteger(*child, key::RADIUS, style.radiusLines);
        readInteger(*child, key::SHADOW, style.shadowLines);
        const Expression* hover = property(*child, key::STYLE_HOVER_COLOUR);
        readHover(g, hover ? hover : property(*child, HOVER_COLOUR), style);
        if (!style.image)
            style.image = property(*child, key::BACKGROUND_IMAGE);
    }
    for (const char* name : {key::WIDTH, key::STYLE_WIDTH})
        if (const Expression* width = property(box, name))
            style.width = width;
    for (const char* name : {key::HEIGHT, key::STYLE_HEIGHT})
        if (const Expression* height = property(box, name))
            style.height = height;
    readFill(g, property(box, key::BACKGROUND), style);
    readInteger(box, key::STYLE_RADIUS, style.radiusLines);
    readInteger(box, key::RADIUS, style.radiusLines);
    readInteger(box, key::SHADOW, style.shadowLines);
    readHover(g, property(box, key::STYLE_HOVER_COLOUR), style);
    if (const Expression* image = property(box, key::BACKGROUND_IMAGE))
        style.image = image;
    return style;
}

// "boxW = ...;" for a size expression, or for a conditional of two; nothing
// when a part has no size translation (a conditional missing an operand
// would not compile).
void writeBoxSize(Generator& g, const char* local, const Expression* value, const std::string& base) {
    if (auto conditional = dynamic_cast<const TernaryExpression*>(value)) {
        std::string then = processPercentage(conditional->thenExpr.get(), base);
        std::string otherwise = processPercentage(conditional->elseExpr.get(), base);
        if (!then.empty() && !otherwise.empty())
            g.out << "        " << local << " = (fn_truth(" << logicExpressionText(g, conditional->condition.get())
                  << ")) ? " << then << " : " << otherwise << ";\n";
        return;
    }
    std::string size = processPercentage(value, base);
    if (!size.empty())
        g.out << "        " << local << " = " << size << ";\n";
}

// Without a colour target of its own an animated box moves toward its
// hover colour.
void writeBoxAnimation(Generator& g, const WidgetNode& box, const BoxStyle& style) {
    writeAnimationHook(g, box, {"boxW", "boxH", "boxX", "boxY", "radius", "isBoxHover"});
    bool targeted = false;
    for (const auto& [target, colour] : box.animation->colorTargets) {
        if (target != BOX_BACKGROUND && target != key::BACKGROUND)
            continue;
        targeted = true;
        g.out << fillTemplate(snippet::BOX_COLOUR_TARGET, {{"target", rgbafText(colourOfText(g, colour))}});
    }
    if (!targeted && style.hoverSet)
        g.out << fillTemplate(snippet::BOX_COLOUR_TARGET, {{"target", rgbafText(style.hover)}});
}

const char* const ALIGNMENT_WORDS[] = {
    "மேல்_இடது", "மேல்_மையம்", "மேல்_வலது", "மைய_இடது", "மையம்", "மைய_வலது", "கீழ்_இடது", "கீழ்_மையம்", "கீழ்_வலது",
};

// A child's place in the box: the box's factors, the child's own alignment
// when it is not the first, and its "சீரமைப்பு" word when it names one.
std::pair<float, float> childFactors(const WidgetNode& child, const std::pair<float, float>& boxFactors) {
    std::pair<float, float> factors = boxFactors;
    if (static_cast<int>(child.alignment) != 0)
        factors = getAlignmentCoords(child.alignment);
    const Expression* word = property(child, "சீரமைப்பு");
    std::string name;
    if (auto variable = dynamic_cast<const VariableAccess*>(word))
        name = variable->name;
    else if (auto member = dynamic_cast<const GetExpression*>(word))
        name = member->name.value;
    for (int i = 0; i < 9; ++i)
        if (name == ALIGNMENT_WORDS[i])
            factors = getAlignmentCoords(static_cast<சீரமைப்பு_வகை>(i));
    return factors;
}

void writeBoxChild(Generator& g, const WidgetNode& child, const std::pair<float, float>& boxFactors) {
    g.out << "        {\n";
    g.out << "            float childW = " << to_fstr(calculateWidgetWidth(&child)) << ";\n";
    g.out << "            float childH = " << to_fstr(calculateWidgetHeight(&child)) << ";\n";
    if (child.widgetType == kind::TEXT) {
        const TextStyle& style = child.textStyle;
        g.out << fillTemplate(snippet::BOX_TEXT_MEASURE,
                              {{"kind", escape_cpp_string(child.widgetType)},
                               {"value", textWidgetValue(g, property(child, key::TEXT))},
                               {"size", plainNumber(style.fontSize > 0.0f ? style.fontSize : 16.0f)},
                               {"weight", textWeightText(style)},
                               {"font", textFontText(style)}});
    } else {
        writeKeptWidthBefore(g, child, "childW", 12);
    }
    std::pair<float, float> factors = childFactors(child, boxFactors);
    g.out << "            float childX = boxX + (boxW - childW) * (1.0f + " << to_fstr(factors.first) << ") / 2.0f;\n";
    g.out << "            float childY = boxY + (boxH - childH) * (1.0f + " << to_fstr(factors.second) << ") / 2.0f;\n";
    withForcedSize(g, {12, "_box", "-1.0f", "-1.0f"}, [&] { g.generateWidgetCode(&child, "childX", "childY"); });
    if (child.widgetType != kind::TEXT)
        writeKeptWidthAfter(g, child, "childW", 12);
    g.out << "        }\n";
}

}  // namespace

void emitBox(Generator& g, const WidgetNode& box, const Origin& origin) {
    BoxStyle style = boxStyle(g, box);
    const Expression* action = property(box, key::ON_PRESS);
    g.out << fillTemplate(snippet::BOX_HEAD, {{"x", origin.x}, {"y", origin.y}});
    writeBoxSize(g, "boxW", style.width, "(forcedW > 0.0f ? forcedW : winWidth)");
    writeBoxSize(g, "boxH", style.height, "(forcedH > 0.0f ? forcedH : winHeight)");
    // A forced size wins over an explicit one here (in a column it is the
    // other way round).
    g.out << "        if (forcedW > 0.0f) boxW = forcedW;\n";
    g.out << "        if (forcedH > 0.0f) boxH = forcedH;\n";
    g.out << "        float radius = 0.0f, shadow = 0.0f;\n";
    for (const std::string& radius : style.radiusLines)
        g.out << "        radius = " << radius << ";\n";
    for (const std::string& shadow : style.shadowLines)
        g.out << "        shadow = " << shadow << ";\n";
    g.out << "        float mx = EM_ASM_DOUBLE({ return window.mouseX; });\n";
    g.out << "        float my = EM_ASM_DOUBLE({ return window.mouseY; });\n";
    g.out << "        bool isBoxHover = " << hoverTest("boxX", "boxY", "boxW", "boxH") << " && "
          << snippet::BACKGROUND_BLOCKING << ";\n";
    if (action)
        g.out << "        if (isBoxHover) EM_ASM(document.body.style.cursor = 'pointer');\n";
    g.out << "        NVGcolor boxColor = " << rgbafText(style.fill) << ";\n";
    if (box.animation) {
        writeBoxAnimation(g, box, style);
    } else {
        g.out << "        if (isBoxHover && " << (style.hoverSet ? "true" : "false") << ") {\n";
        g.out << "            boxColor = " << rgbafText(style.hover) << "; // Hover Color\n";
        g.out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
        g.out << "        }\n";
    }
    g.out << fillTemplate(snippet::BOX_SHADOW, {{"hole", shadowHole("boxX", "boxY", "boxW", "boxH", 16)}});
    if (style.image)
        g.out << fillTemplate(snippet::BOX_IMAGE, {{"path", textValueText(g, style.image)}});
    else
        g.out << "        nvgFillColor(vg, boxColor);\n";
    g.out << "        nvgFill(vg);\n";
    if (action) {
        g.out << snippet::BOX_CLICK;
        writeCallbackAction(g, action, 12);
        g.out << "        }\n";
    }

    writeClipStart(g, ClipKind::Narrow, "boxX", "boxY", "boxW", "boxH");
    std::pair<float, float> boxFactors = getAlignmentCoords(box.alignment);
    // Its children's room ends at its right edge.
    withRoomRight(g, "roomRight > 0.0f ? std::min(roomRight, boxX + boxW) : boxX + boxW", [&] {
        withForcedSize(g, {8, "_container", "", "", false, "the box"}, [&] {
            for (const WidgetNode* child : childWidgets(box))
                if (child->widgetType != kind::BOX_STYLE)
                    writeBoxChild(g, *child, boxFactors);
        });
    });
    writeClipEnd(g);
    g.out << "    }\n";
}
