// The widget emitter core: the frame of one widget's text (id record,
// visibility wrapper), the kind table that picks the family emitter, and a
// widget written where a value is expected.
#include <functional>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "property_keys.h"
#include "scoped_value.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

// The emitter of each kind, in the order of widget_kinds.def.
const KindEmitter EMITTERS[] = {
#define WIDGET_KIND(name, parser, emitter, size, ...) emitter,
#include "widget_kinds.def"
#undef WIDGET_KIND
};

// The first of the id keys in the map's (byte) order: "ID", then "id", then
// "அடையாளம்".
const Expression* idExpression(const WidgetNode& widget) {
    for (const char* name : {key::ID_UPPER, key::ID_LOWER, key::ID_TAMIL})
        if (const Expression* id = property(widget, name))
            return id;
    return nullptr;
}

void writeIdRecord(Generator& g, const Expression* id, const Origin& origin) {
    g.out << fillTemplate(snippet::ID_RECORD, {{"id", textValueText(g, id)}, {"x", origin.x}, {"y", origin.y}});
}

const StringLiteral* visibilityName(const WidgetNode& widget) {
    return dynamic_cast<const StringLiteral*>(property(widget, key::VISIBILITY_NAME));
}

// The end of a shown widget with a flag: its estimate on each side it says
// nothing of; and the hidden one's branch, which takes no room.
void writeShownAndHiddenSize(Generator& g, const WidgetNode& widget) {
    DrawnSize own = ownDrawnSize(widget);
    if (!own.width)
        g.out << "    g_drawnW = " << to_fstr(calculateWidgetWidth(&widget)) << "; // shown: the width it takes\n";
    if (!own.height)
        g.out << "    g_drawnH = " << to_fstr(calculateWidgetHeight(&widget)) << "; // shown: the height it takes\n";
    g.out << snippet::VISIBILITY_HIDDEN;
}

}  // namespace

// ----- helpers shared by the emitters -------------------------------------

KindEmitter kindEmitter(const std::string& widgetType) {
    const WidgetKind* kind = widgetKindOfWord(widgetType);
    return kind && kind->index < std::size(EMITTERS) ? EMITTERS[kind->index] : nullptr;
}

void emitNothing(Generator&, const WidgetNode&, const Origin&) {}

const Expression* property(const WidgetNode& widget, const std::string& name) {
    auto found = widget.properties.find(name);
    return found == widget.properties.end() ? nullptr : found->second.get();
}

std::vector<const WidgetNode*> childWidgets(const WidgetNode& widget) {
    std::vector<const WidgetNode*> widgets;
    for (const auto& child : widget.children)
        if (auto node = dynamic_cast<const WidgetNode*>(child.get()))
            widgets.push_back(node);
    return widgets;
}

const NumberLiteral* integerProperty(const WidgetNode& widget, const char* name) {
    return dynamic_cast<const NumberLiteral*>(property(widget, name));
}

// ----- numbers of widget properties ---------------------------------------

namespace {

// The value of a number of a property, or the fault at its line.
double checkedNumber(const NumberReading& number, int line) {
    switch (number.outcome) {
    case NumberReading::Outcome::Fits:
        return number.value;
    case NumberReading::Outcome::TooLarge:
        throw GenerationFault{"ஒவெ-305", line};
    case NumberReading::Outcome::NotANumber:
        break;
    }
    throw GenerationFault{"ஒவெ-252", line};
}

double checkedNumber(const std::string& text, int line, NumberType type) {
    return checkedNumber(readNumber(text, type), line);
}

// A percentage's text without its "%".
std::string withoutPercent(const std::string& text) {
    return !text.empty() && text.back() == '%' ? text.substr(0, text.size() - 1) : text;
}

}  // namespace

float integerValue(const NumberLiteral* number) {
    return static_cast<float>(checkedNumber(number->value, number->line, NumberType::Float));
}

int integerCount(const NumberLiteral* number) {
    return static_cast<int>(checkedNumber(number->value, number->line, NumberType::Int));
}

std::string integerLiteral(const NumberLiteral* number) {
    checkedNumber(number->value, number->line, NumberType::Integer);
    return integer_digits(number->value);
}

std::string integerFloatLiteral(const NumberLiteral* number) {
    checkedNumber(number->value, number->line, NumberType::Float);
    return ascii_digits(number->value) + ".0f";
}

std::string decimalFloatLiteral(const DoubleLiteral* number) {
    checkedNumber(number->value, number->line, NumberType::Float);
    return ascii_digits(number->value) + "f";
}

float percentageValue(const PercentageLiteral* percentage) {
    const std::string number = withoutPercent(percentage->value);
    return static_cast<float>(checkedNumber(number, percentage->line, NumberType::Float));
}

float percentageValue(const StringLiteral* text) {
    return static_cast<float>(checkedNumber(readLeadingNumber(withoutPercent(text->value)), text->line));
}

// Inside widget code a text beginning with "#" is a colour; where a widget
// needs a text (an id, a label, a path), such a literal is its text.
std::string textValueText(Generator& g, const Expression* value) {
    auto colour = dynamic_cast<const ColorExpression*>(value);
    if (colour && colour->isHex)
        return "std::string(u8\"" + escape_cpp_string(colour->hex) + "\")";
    return g.expressionText(value);
}

// Node numbers come from a counter, never from addresses: the same source
// gives the same file.
unsigned long long nodeNumber(Generator& g, const WidgetNode* node) {
    auto found = g.nodeNumbers.find(node);
    if (found != g.nodeNumbers.end())
        return found->second;
    unsigned long long number = g.nodeNumbers.size() + 1;
    g.nodeNumbers[node] = number;
    return number;
}


std::string textWeightText(const TextStyle& style) {
    return escape_cpp_string(style.fontWeight.empty() ? "400" : style.fontWeight);
}

std::string textFontText(const TextStyle& style) { return escape_text_literal(style.fontPath); }

// The value a text shows: a view-state member and a plain name read their
// global directly; any other expression translates as it stands.
std::string textWidgetValue(Generator& g, const Expression* value) {
    if (!value)
        return "std::string()";
    if (auto member = dynamic_cast<const GetExpression*>(value)) {
        auto object = dynamic_cast<const VariableAccess*>(member->object.get());
        if (object && object->name == "காட்சி_நிலை")
            return "global_vars[\"" + escape_cpp_string(member->name.value) + "\"]";
        return g.expressionText(value);
    }
    if (auto name = dynamic_cast<const VariableAccess*>(value))
        return "global_vars[\"" + escape_cpp_string(name->name) + "\"]";
    return textValueText(g, value);
}

// ----- the frame of one widget ------------------------------------------

// Each widget's code is a function of its own, called where the widget
// stands and never inlined, so a page is many small functions instead of
// one frame function holding them all. em++ compiles many small functions
// in time that grows with their sum; a frame function of thousands of lines
// took it minutes (its lowering of exceptions grows much faster than the
// function does). The function sees the enclosing widget's locals by
// reference, as the block it stands for did.
//
// An alert shows only while its flag holds true; any other widget shows
// while the flag is absent or holds true. Only an alert's flag counts as a
// modal: only it is registered in g_alert_names. Any other widget with a
// flag says the size it took: none while hidden, and while shown its
// estimate on each side it says nothing of itself (see drawnSize).
void Generator::generateWidgetCode(const WidgetNode* widget, std::string originX, std::string originY) {
    ScopedValue<int> inWidgetCode(widgetCodeDepth, widgetCodeDepth + 1);
    Origin origin{originX, originY};
    const Expression* id = idExpression(*widget);
    const StringLiteral* visibility = visibilityName(*widget);
    KindEmitter emit = kindEmitter(widget->widgetType);
    if (!id && !visibility && !emit)
        return;
    out << snippet::WIDGET_FUNCTION_OPEN;
    DrawnSize drawn = drawnSize(*widget);
    if (widget->widgetType == kind::ALERT)
        out << "    g_drawnW = 0.0f; g_drawnH = 0.0f; // it stands above the page, shown or not, and takes no room there\n";
    else if (drawn.width || drawn.height)
        out << "    g_drawnW = -1.0f; g_drawnH = -1.0f;\n";
    if (id)
        writeIdRecord(*this, id, origin);
    Places names;
    if (visibility) {
        names["N"] = escape_cpp_string(visibility->value);
        bool isAlert = widget->widgetType == kind::ALERT;
        names["shown"] = isAlert ? "" : fillTemplate(snippet::SHOWN_TEST, names);
        out << fillTemplate(isAlert ? snippet::ALERT_VISIBILITY : snippet::WIDGET_VISIBILITY, names);
    }
    if (emit)
        emit(*this, *widget, origin);
    if (visibility && widget->widgetType != kind::ALERT)
        writeShownAndHiddenSize(*this, *widget);
    if (visibility)
        out << fillTemplate(snippet::VISIBILITY_END, names);
    out << snippet::WIDGET_FUNCTION_CLOSE;
}

// Only a snack bar is a value (a function that shows it); its id record and
// visibility wrapper would be statements, which cannot stand inside an
// expression. Every other widget written as a value, and a snack bar with
// an id or a visibility name, is an empty function value: calling it, as a
// click does, does nothing.

void Generator::visitWidgetValue(const WidgetNode* widget) {
    bool statementParts = idExpression(*widget) || visibilityName(*widget);
    if (widget->widgetType == kind::SNACK_BAR && !statementParts)
        writeSnackBarAction(*this, *widget);
    else
        out << snippet::EMPTY_FUNCTION_VALUE;
}

// ----- shared conventions of the emitters ---------------------------------

std::string plainNumber(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << finite_float(value);
    return text.str();
}

std::string wholeNumberText(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(0) << finite_float(value) << ".0f";
    return text.str();
}

std::string factorText(float factor) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(1) << factor << "f";
    return text.str();
}

KovuraiColor colourOfText(Generator& g, const std::string& text) {
    return g.parseKovuraiColor(text, !text.empty() && text[0] == '#');
}

std::optional<KovuraiColor> compileTimeColour(Generator& g, const Expression* value) {
    if (auto text = dynamic_cast<const StringLiteral*>(value))
        return text->value.empty() ? std::nullopt : std::optional<KovuraiColor>(colourOfText(g, text->value));
    if (auto colour = dynamic_cast<const ColorExpression*>(value))
        return colour->isHex ? g.parseKovuraiColor(colour->hex, true) : g.parseKovuraiColor(colour->colorName, false);
    if (auto member = dynamic_cast<const GetExpression*>(value)) {
        auto object = dynamic_cast<const VariableAccess*>(member->object.get());
        auto named = kovurai_colors.find(member->name.value);
        if (object && object->name == "நிறம்" && named != kovurai_colors.end())
            return named->second;
    }
    return std::nullopt;
}

std::string cssColour(const KovuraiColor& c) {
    std::ostringstream alpha;
    alpha.imbue(std::locale::classic());
    alpha << std::fixed << std::setprecision(6) << c.a;
    return "rgba(" + std::to_string(channelByte(c.r)) + "," + std::to_string(channelByte(c.g)) + "," +
           std::to_string(channelByte(c.b)) + "," + alpha.str() + ")";
}

std::string hoverTest(const std::string& x, const std::string& y, const std::string& w, const std::string& h) {
    return "(mx >= " + x + " && mx <= " + x + " + " + w + " && my >= " + y + " && my <= " + y + " + " + h + ")";
}

// The value is evaluated inside the guard, as the function it gives is
// called there: an error of either is reported over the page, and the page
// goes on.
std::string callbackActionText(Generator& g, const Expression* value, int indent) {
    return fillTemplate(snippet::CALLBACK_ACTION, {{"I", std::string(static_cast<size_t>(indent), ' ')},
                                          {"value", logicExpressionText(g, value)}});
}

void writeCallbackAction(Generator& g, const Expression* value, int indent) {
    g.out << callbackActionText(g, value, indent);
}

// What a click runs is logic code: there a "#..." text is a text again (a
// widget written there, such as a snack bar, is widget code once more).
std::string logicExpressionText(Generator& g, const Expression* value) {
    ScopedValue<int> logic(g.widgetCodeDepth, 0);
    return g.expressionText(value);
}

void writeLogicStatement(Generator& g, const Statement* statement) {
    ScopedValue<int> logic(g.widgetCodeDepth, 0);
    g.visitStatement(statement);
}

namespace {

// The trigger words that run an animation while the pointer is over its widget.
const char* const HOVER_TRIGGERS[] = {"மவுஸ்_மேலே", "hover", "சுட்டி_மேல்"};

// "aCond == "..." || ..." over the hover words.
std::string hoverTriggerTest() {
    std::string test;
    for (const char* word : HOVER_TRIGGERS)
        test += std::string(test.empty() ? "" : " || ") + "aCond == \"" + word + "\"";
    return test;
}

// The lines of one number target, or "" for a key that moves nothing: a
// size or the radius goes to its value, the scale scales the size about
// the middle, a move moves the corner by its value.
std::string numberTargetLines(const std::string& target, float value, const AnimatedLocals& l) {
    const std::string v = to_fstr(value);
    if (target == "அகலம்")
        return fillTemplate(snippet::NUMBER_TARGET, {{"local", l.width}, {"v", v}});
    if (target == "உயரம்")
        return fillTemplate(snippet::NUMBER_TARGET, {{"local", l.height}, {"v", v}});
    if (target == "வளைவு")
        return fillTemplate(snippet::NUMBER_TARGET, {{"local", l.radius}, {"v", v}});
    if (target == "விரிவு")
        return fillTemplate(snippet::SCALE_TARGET, {{"v", v}, {"w", l.width}, {"h", l.height}, {"x", l.x}, {"y", l.y}});
    if (target == "கி_நகர்வு")
        return fillTemplate(snippet::MOVE_TARGET, {{"local", l.x}, {"v", v}});
    if (target == "நெ_நகர்வு")
        return fillTemplate(snippet::MOVE_TARGET, {{"local", l.y}, {"v", v}});
    return "";
}

}  // namespace

bool isHoverTrigger(const std::string& trigger) {
    for (const char* word : HOVER_TRIGGERS)
        if (trigger == word)
            return true;
    return false;
}

void writeAnimationHook(Generator& g, const WidgetNode& widget, const AnimatedLocals& locals) {
    const AnimationNode& animation = *widget.animation;
    g.out << fillTemplate(snippet::ANIMATION_PROGRESS, {{"trigger", escape_cpp_string(animation.trigger)},
                                                        {"hoverTrigger", hoverTriggerTest()},
                                                        {"hover", locals.hover},
                                                        {"node", std::to_string(nodeNumber(g, &widget)) + "ULL"},
                                                        {"y", locals.y},
                                                        {"duration", plainNumber(animation.duration)},
                                                        {"curve", escape_cpp_string(animation.curve)}});
    for (const auto& [target, value] : animation.numberTargets)
        g.out << numberTargetLines(target, value, locals);
}

std::string shadowHole(const std::string& x, const std::string& y, const std::string& w, const std::string& h,
                       int indent) {
    return fillTemplate(snippet::SHADOW_HOLE,
                        {{"I", std::string(static_cast<size_t>(indent), ' ')}, {"x", x}, {"y", y}, {"w", w}, {"h", h}});
}

std::string elementOfId(const std::string& declare, const std::string& el, const std::string& id,
                        const std::string& tag, int indent) {
    return fillTemplate(snippet::ELEMENT_OF_ID, {{"I", std::string(static_cast<size_t>(indent), ' ')},
                                                 {"declare", declare},
                                                 {"el", el},
                                                 {"id", id},
                                                 {"tag", tag}});
}

// ----- the size a widget drew ----------------------------------------------

std::string whenShown(const WidgetNode& child, const std::string& text) {
    const StringLiteral* visibility = visibilityName(child);
    if (!visibility || child.widgetType == kind::ALERT)
        return text;
    std::string test = fillTemplate(snippet::SHOWN_TEST, {{"N", escape_cpp_string(visibility->value)}});
    return "        if (" + test + ") { // it takes room only while it shows\n" + text + "        }\n";
}

DrawnSize drawnSize(const WidgetNode& widget) {
    if (visibilityName(widget) && widget.widgetType != kind::ALERT)
        return {true, true};
    return ownDrawnSize(widget);
}

DrawnSize ownDrawnSize(const WidgetNode& widget) {
    const std::string& kind = widget.widgetType;
    if (kind == kind::TEXT)
        return {true, true};
    if (kind == kind::BUTTON || kind == kind::TEXT_BUTTON || kind == kind::RADIO_BUTTON || kind == kind::TABS)
        return {true, false};
    if (kind == kind::GRID_VIEW || kind == kind::LIST_VIEW)
        return {false, true};
    if (kind == kind::WRAP)
        return {true, true};
    if (kind == kind::PASSWORD_FIELD)
        return {true, true};
    if (kind == kind::ALERT)
        return {true, true};
    // A check box and its label, when the label says its width; a padding
    // around its first child, when that says its size.
    auto first = widget.children.empty() ? nullptr : dynamic_cast<const WidgetNode*>(widget.children.front().get());
    if (kind == kind::CHECK_BOX)
        return {first && drawnSize(*first).width, false};
    if (dynamic_cast<const PaddingNode*>(&widget))
        return first ? drawnSize(*first) : DrawnSize{};
    DrawnSize drawn;
    if (kind == kind::COLUMN) {
        drawn.height = scrollsItself(widget);
        for (const WidgetNode* child : childWidgets(widget)) {
            drawn.width = drawn.width || drawnSize(*child).width;
            drawn.height = drawn.height || drawnSize(*child).height;
        }
    }
    if (kind == kind::ROW) {
        drawn.height = scrollsItself(widget);
        for (const WidgetNode* child : childWidgets(widget)) {
            drawn.width = drawn.width || drawnSize(*child).width;
            drawn.height = drawn.height || drawnSize(*child).height;
        }
    }
    return drawn;
}

std::string drawnSizeLine(const std::string& width, const std::string& height) {
    return "        g_drawnW = " + width + "; g_drawnH = " + height + "; // the size it drew\n";
}

void writeKeptWidthBefore(Generator& g, const WidgetNode& child, const std::string& width, int indent) {
    if (!drawnSize(child).width)
        return;
    Places places = {{"I", std::string(static_cast<size_t>(indent), ' ')},
                     {"n", std::to_string(nodeNumber(g, &child))},
                     {"w", width},
                     {"estimate", plainNumber(calculateWidgetWidth(&child))}};
    g.out << fillTemplate(snippet::KEPT_WIDTH_BEFORE, places);
}

void writeKeptWidthAfter(Generator& g, const WidgetNode& child, const std::string& width, int indent) {
    if (!drawnSize(child).width)
        return;
    Places places = {{"I", std::string(static_cast<size_t>(indent), ' ')},
                     {"n", std::to_string(nodeNumber(g, &child))},
                     {"w", width}};
    g.out << fillTemplate(snippet::KEPT_WIDTH_AFTER, places);
}

void withRoomRight(Generator& g, const std::string& right, const std::function<void()>& children) {
    g.out << "        float roomRight = g_roomRight;\n";
    g.out << "        g_roomRight = " << right << ";\n";
    children();
    g.out << "        g_roomRight = roomRight;\n";
}

void writeTallestDrawn(Generator& g, const WidgetNode& child, const std::string& tallest, int indent) {
    if (drawnSize(child).height && child.widgetType != kind::COLUMN)
        g.out << std::string(static_cast<size_t>(indent), ' ') << "if (g_drawnH > " << tallest << ") " << tallest
              << " = g_drawnH; // the height it drew\n";
}

void writeDrawnHeight(Generator& g, const WidgetNode& child, const std::string& height, int indent) {
    if (drawnSize(child).height)
        g.out << std::string(static_cast<size_t>(indent), ' ') << "if (g_drawnH >= 0.0f) " << height
              << " = g_drawnH; // the height it drew\n";
}

// ----- children, sizes, scrolling and clipping ----------------------------

bool isLiteralZero(const std::string& origin) { return origin == "0.0f" || origin == "0" || origin == "0.0"; }

void writeCursorWriteBack(Generator& g, const std::string& originY, const std::string& value) {
    if (!isLiteralZero(originY))
        g.out << "        " << originY << " = " << value << ";\n";
}

void withForcedSize(Generator& g, const ForcedSize& forced, const std::function<void()>& children) {
    Places places = {{"I", std::string(forced.indent, ' ')}, {"s", forced.suffix}, {"w", forced.width},
                     {"h", forced.height}, {"note", forced.putBackNote ? forced.putBackNote : ""}};
    g.out << fillTemplate(forced.keptPerLine ? snippet::FORCED_SIZE_KEPT_PER_LINE : snippet::FORCED_SIZE_KEPT, places);
    if (!forced.width.empty())
        g.out << fillTemplate(snippet::FORCED_SIZE_IMPOSED, places);
    children();
    g.out << fillTemplate(forced.putBackNote ? snippet::FORCED_SIZE_PUT_BACK_PER_LINE : snippet::FORCED_SIZE_PUT_BACK,
                          places);
}

void emitChild(Generator& g, const Statement* child, const Origin& origin, const std::string& forcedWidth,
               const std::string& forcedHeight) {
    auto widget = dynamic_cast<const WidgetNode*>(child);
    if (!widget)
        return;
    g.out << "        {\n";
    withForcedSize(g, {12, "", forcedWidth, forcedHeight},
                   [&] { g.generateWidgetCode(widget, origin.x, origin.y); });
    g.out << "        }\n";
}

const Expression* firstProperty(const WidgetNode& widget, const char* first, const char* second) {
    const Expression* value = property(widget, first);
    return value || !second ? value : property(widget, second);
}

std::string explicitSizeText(const WidgetNode& widget, const char* styleKey, const char* plainKey,
                             const std::string& base) {
    return processPercentage(firstProperty(widget, styleKey, plainKey), base);
}

std::string integerText(const Expression* value) {
    auto number = dynamic_cast<const NumberLiteral*>(value);
    return number ? to_fstr(integerValue(number)) : "";
}

std::string integerSizeText(const WidgetNode& widget, const char* styleKey, const char* plainKey) {
    return integerText(firstProperty(widget, styleKey, plainKey));
}

void writeAlignmentFactors(Generator& g, சீரமைப்பு_வகை alignment) {
    std::pair<float, float> factors = getAlignmentCoords(alignment);
    g.out << "        float alignX = " << factorText(factors.first) << ";\n";
    g.out << "        float alignY = " << factorText(factors.second) << ";\n";
}

void writeOverlay(Generator& g, const std::string& body) {
    g.out << "        g_overlays.push_back([=]() mutable {\n" << body << "        });\n";
}

void writeOverPage(Generator& g, const std::string& body) {
    g.out << "        _KovuraiDrawOverPage([=]() mutable {\n" << body << "        });\n";
}

namespace {

std::string offsetName(const ScrollRegion& region) {
    return (region.horizontal ? "scrollX_" : "scrollY_") + std::to_string(region.node);
}

Places regionPlaces(const ScrollRegion& region) {
    return {{"x", region.x}, {"y", region.y}, {"w", region.w}, {"h", region.h}, {"offset", offsetName(region)}};
}

}  // namespace

std::string writeScrollStart(Generator& g, const ScrollRegion& region) {
    Places places = regionPlaces(region);
    places["content"] = region.content;
    places["visible"] = region.horizontal ? region.w : region.h;
    places["axis"] = region.horizontal ? "x" : "y";
    places["start"] = region.horizontal ? region.x : region.y;
    places["wheel"] = fillTemplate(region.horizontal ? snippet::HORIZONTAL_WHEEL : snippet::VERTICAL_WHEEL, places);
    g.out << fillTemplate(snippet::SCROLL_START, places);
    return offsetName(region);
}

void writeScrollBar(Generator& g, const ScrollRegion& region) {
    Places places = regionPlaces(region);
    places["barX"] = region.barRight.empty() ? region.x + " + " + region.w : region.barRight;
    g.out << fillTemplate(region.horizontal ? snippet::HORIZONTAL_BAR : snippet::VERTICAL_BAR, places);
}

bool scrollsItself(const WidgetNode& widget) {
    auto truth = dynamic_cast<const BooleanLiteral*>(property(widget, key::SCROLLING));
    return truth && truth->value == "மெய்";
}

bool readsRoomBottom(const WidgetNode& widget) {
    if (widget.widgetType == kind::LIST_VIEW || (widget.widgetType == kind::COLUMN && scrollsItself(widget)))
        return true;
    for (const WidgetNode* child : childWidgets(widget))
        if (readsRoomBottom(*child))
            return true;
    return false;
}

void writeClipStart(Generator& g, ClipKind kind, const std::string& x, const std::string& y, const std::string& w,
                    const std::string& h) {
    Places places = {{"x", x}, {"y", y}, {"w", w}, {"h", h}};
    const bool replace = kind == ClipKind::Replace;
    places["scissor"] = fillTemplate(replace ? snippet::SCISSOR_REPLACE : snippet::SCISSOR_NARROW, places);
    places["clip"] = fillTemplate(replace ? snippet::CLIP_REPLACE : snippet::CLIP_NARROW, places);
    g.out << fillTemplate(snippet::CLIP_START, places);
}

void writeClipEnd(Generator& g) { g.out << snippet::CLIP_END; }
