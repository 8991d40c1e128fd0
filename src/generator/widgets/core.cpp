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

const char* const ID_RECORD = R"(    {
        std::string _wid = fn_any_to_string(@{id});
        if (!_wid.empty()) {
            // where this widget was drawn, for scroll requests
            g_widgetPositions[_wid] = {(float)(@{x}), (float)(@{y})};
        }
    }
)";

void writeIdRecord(Generator& g, const Expression* id, const Origin& origin) {
    g.out << fillTemplate(ID_RECORD, {{"id", textValueText(g, id)}, {"x", origin.x}, {"y", origin.y}});
}

// An alert shows only while its flag holds true; any other widget shows
// while the flag is absent or holds true. Only an alert's flag counts as a
// modal: only it is registered in g_alert_names.
const char* const ALERT_VISIBILITY = R"(    // --- Visibility Check for: "@N" ---
    g_alert_names.insert("@N");
    if (global_vars.count("@N") && global_vars["@N"].type() == typeid(bool) && std::any_cast<bool>(global_vars["@N"]) == true) {
)";
const char* const WIDGET_VISIBILITY = R"(    // --- Visibility Check for: "@N" ---
    if (global_vars.find("@N") == global_vars.end() || (global_vars["@N"].type() == typeid(bool) && std::any_cast<bool>(global_vars["@N"]) == true)) {
)";
const char* const VISIBILITY_END = "    } // End Visibility Check for \"@N\"\n";

// Each widget's code is a function of its own, called where the widget
// stands and never inlined, so a page is many small functions instead of
// one frame function holding them all. em++ compiles many small functions
// in time that grows with their sum; a frame function of thousands of lines
// took it minutes (its lowering of exceptions grows much faster than the
// function does). The function sees the enclosing widget's locals by
// reference, as the block it stands for did.
const char* const WIDGET_FUNCTION_OPEN = "    [&]() __attribute__((noinline)) {\n";
const char* const WIDGET_FUNCTION_CLOSE = "    }();\n";

const StringLiteral* visibilityName(const WidgetNode& widget) {
    return dynamic_cast<const StringLiteral*>(property(widget, key::VISIBILITY_NAME));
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

void Generator::generateWidgetCode(const WidgetNode* widget, std::string originX, std::string originY) {
    ScopedValue<int> inWidgetCode(widgetCodeDepth, widgetCodeDepth + 1);
    Origin origin{originX, originY};
    const Expression* id = idExpression(*widget);
    const StringLiteral* visibility = visibilityName(*widget);
    KindEmitter emit = kindEmitter(widget->widgetType);
    if (!id && !visibility && !emit)
        return;
    out << WIDGET_FUNCTION_OPEN;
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
        out << fillTemplate(isAlert ? ALERT_VISIBILITY : WIDGET_VISIBILITY, names);
    }
    if (emit)
        emit(*this, *widget, origin);
    if (visibility)
        out << fillTemplate(VISIBILITY_END, names);
    out << WIDGET_FUNCTION_CLOSE;
}

// Only a snack bar is a value (a function that shows it); its id record and
// visibility wrapper would be statements, which cannot stand inside an
// expression. Every other widget written as a value, and a snack bar with
// an id or a visibility name, is an empty function value: calling it, as a
// click does, does nothing.
const char* const EMPTY_FUNCTION_VALUE = "std::any(std::function<std::any()>([]() { return std::any(); }))";

void Generator::visitWidgetValue(const WidgetNode* widget) {
    bool statementParts = idExpression(*widget) || visibilityName(*widget);
    if (widget->widgetType == kind::SNACK_BAR && !statementParts)
        writeSnackBarAction(*this, *widget);
    else
        out << EMPTY_FUNCTION_VALUE;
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

const char* const BACKGROUND_BLOCKING = "(!g_block_background_clicks || g_inside_overlay)";

// The value is evaluated inside the guard, as the function it gives is
// called there: an error of either is reported over the page, and the page
// goes on.
const char* const CALLBACK_ACTION = R"(@Itry {
@I    std::any callback = @{value};
@I    if (callback.type() == typeid(std::function<std::any()>)) {
@I        std::any_cast<std::function<std::any()>>(callback)();
@I    }
@I} catch(...) {
@I    _KovuraiReportCaught();
@I}
)";

std::string callbackActionText(Generator& g, const Expression* value, int indent) {
    return fillTemplate(CALLBACK_ACTION, {{"I", std::string(static_cast<size_t>(indent), ' ')},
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

const char* const ANIMATION_PROGRESS = R"(        bool animActive = false;
        std::string aCond = "@{trigger}";
        if (@{hoverTrigger}) {
            animActive = @{hover};
            if (animActive) EM_ASM(document.body.style.cursor = 'pointer');
        } else if (aCond == "தானாக") {
            animActive = true;
        }
        #ifdef __EMSCRIPTEN__
        float progress = updateProgress(@{node}ULL, aCond, animActive, @{y}, winHeight, @{duration});
        float t = getCurveValue("@{curve}", progress);
        #else
        float t = animActive ? 1.0f : 0.0f;
        #endif
)";

// The lines of one number target, or "" for a key that moves nothing.
std::string numberTargetLines(const std::string& target, float value, const AnimatedLocals& l) {
    const std::string v = to_fstr(value);
    if (target == "அகலம்")
        return "        " + l.width + " = lerp(" + l.width + ", " + v + ", t);\n";
    if (target == "உயரம்")
        return "        " + l.height + " = lerp(" + l.height + ", " + v + ", t);\n";
    if (target == "வளைவு")
        return "        " + l.radius + " = lerp(" + l.radius + ", " + v + ", t);\n";
    if (target == "விரிவு")
        return fillTemplate(R"(        {
            float scale = lerp(1.0f, @{v}, t);
            float oldW = @{w}; float oldH = @{h};
            @{w} *= scale;
            @{h} *= scale;
            @{x} -= (@{w} - oldW) / 2.0f;
            @{y} -= (@{h} - oldH) / 2.0f;
        }
)",
                            {{"v", v}, {"w", l.width}, {"h", l.height}, {"x", l.x}, {"y", l.y}});
    if (target == "கி_நகர்வு")
        return "        " + l.x + " = lerp(" + l.x + ", " + l.x + " + " + v + ", t);\n";
    if (target == "நெ_நகர்வு")
        return "        " + l.y + " = lerp(" + l.y + ", " + l.y + " + " + v + ", t);\n";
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
    g.out << fillTemplate(ANIMATION_PROGRESS, {{"trigger", escape_cpp_string(animation.trigger)},
                                               {"hoverTrigger", hoverTriggerTest()},
                                               {"hover", locals.hover},
                                               {"node", std::to_string(nodeNumber(g, &widget))},
                                               {"y", locals.y},
                                               {"duration", plainNumber(animation.duration)},
                                               {"curve", escape_cpp_string(animation.curve)}});
    for (const auto& [target, value] : animation.numberTargets)
        g.out << numberTargetLines(target, value, locals);
}

// ----- the size a widget drew ----------------------------------------------

DrawnSize drawnSize(const WidgetNode& widget) {
    const std::string& kind = widget.widgetType;
    if (kind == kind::TEXT || kind == kind::BUTTON || kind == kind::TEXT_BUTTON || kind == kind::RADIO_BUTTON)
        return {true, false};
    if (kind == kind::GRID_VIEW || kind == kind::WRAP || kind == kind::PASSWORD_FIELD)
        return {false, true};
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
    if (kind == kind::COLUMN)
        for (const WidgetNode* child : childWidgets(widget)) {
            drawn.width = drawn.width || drawnSize(*child).width;
            drawn.height = drawn.height || drawnSize(*child).height;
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
    g.out << fillTemplate("@Istatic float keptW_@{n} = @{estimate}; // the width it drew in the last frame\n"
                          "@I@{w} = keptW_@{n};\n",
                          places);
}

void writeKeptWidthAfter(Generator& g, const WidgetNode& child, const std::string& width, int indent) {
    if (!drawnSize(child).width)
        return;
    Places places = {{"I", std::string(static_cast<size_t>(indent), ' ')},
                     {"n", std::to_string(nodeNumber(g, &child))},
                     {"w", width}};
    g.out << fillTemplate("@Iif (g_drawnW >= 0.0f) @{w} = keptW_@{n} = g_drawnW; // the width it drew\n", places);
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

namespace {

const char* const FORCED_SIZE_KEPT = "@{i}float oldForcedW@{s} = forcedW; float oldForcedH@{s} = forcedH;\n";
const char* const FORCED_SIZE_KEPT_PER_LINE = "@{i}float oldForcedW@{s} = forcedW;\n@{i}float oldForcedH@{s} = forcedH;\n";
const char* const FORCED_SIZE_IMPOSED = "@{i}forcedW = @{w}; forcedH = @{h};\n";
const char* const FORCED_SIZE_PUT_BACK = "@{i}forcedW = oldForcedW@{s}; forcedH = oldForcedH@{s};\n";
const char* const FORCED_SIZE_PUT_BACK_PER_LINE = "@{i}forcedW = oldForcedW@{s}; // the forced width from before @{note}\n"
                                                  "@{i}forcedH = oldForcedH@{s}; // the forced height from before @{note}\n";

}  // namespace

void withForcedSize(Generator& g, const ForcedSize& forced, const std::function<void()>& children) {
    Places places = {{"i", std::string(forced.indent, ' ')}, {"s", forced.suffix}, {"w", forced.width},
                     {"h", forced.height}, {"note", forced.putBackNote ? forced.putBackNote : ""}};
    g.out << fillTemplate(forced.keptPerLine ? FORCED_SIZE_KEPT_PER_LINE : FORCED_SIZE_KEPT, places);
    if (!forced.width.empty())
        g.out << fillTemplate(FORCED_SIZE_IMPOSED, places);
    children();
    g.out << fillTemplate(forced.putBackNote ? FORCED_SIZE_PUT_BACK_PER_LINE : FORCED_SIZE_PUT_BACK, places);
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

namespace {

// A vertical region takes the wheel only while no horizontal region had the
// pointer in the last frame; a horizontal one claims the pointer for the
// next frame, reads both deltas and prefers the horizontal one.
const char* const VERTICAL_WHEEL = R"(        if (!g_isHoveringH && smx >= @{x} && smx <= @{x} + @{w} && smy >= @{y} && smy <= @{y} + @{h}) {
            @{offset} += (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
        }
)";
const char* const HORIZONTAL_WHEEL = R"(        if (smx >= @{x} && smx <= @{x} + @{w} && smy >= @{y} && smy <= @{y} + @{h}) {
            g_nextHoveringH = true;
            float wheelX = (float)EM_ASM_DOUBLE({ var d = window.wheelDeltaX || 0; window.wheelDeltaX = 0; return d; });
            float wheelY = (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
            @{offset} += wheelX != 0.0f ? wheelX : wheelY;
        }
)";

// The stored position is where the target was drawn in the last frame,
// already shifted by the offset, so the offset converges over frames.
const char* const SCROLL_START = R"(        float contentExtent = @{content};
        float visibleExtent = @{visible};
        if (contentExtent < visibleExtent) contentExtent = visibleExtent;
        static float @{offset} = 0.0f;
        float smx = (float)EM_ASM_DOUBLE({ return window.mouseX || 0; });
        float smy = (float)EM_ASM_DOUBLE({ return window.mouseY || 0; });
@{wheel}        float maxScroll = contentExtent - visibleExtent;
        if (maxScroll < 0.0f) maxScroll = 0.0f;
        if (@{offset} < 0.0f) @{offset} = 0.0f;
        if (@{offset} > maxScroll) @{offset} = maxScroll;
        if (!g_scrollToId.empty() && g_widgetPositions.count(g_scrollToId)) {
            float scrollError = g_widgetPositions[g_scrollToId].@{axis} - (@{start} + 50.0f);
            @{offset} += scrollError * 0.1f;
            bool atLimit = false;
            if (@{offset} <= 0.5f) {
                @{offset} = 0.0f;
                if (scrollError < 0.0f) atLimit = true;
            }
            if (@{offset} >= maxScroll - 0.5f) {
                @{offset} = maxScroll;
                if (scrollError > 0.0f) atLimit = true;
            }
            if (std::fabs(scrollError) < 2.0f || atLimit) g_scrollToId = "";
        }
)";

const char* const VERTICAL_BAR = R"(        if (maxScroll > 0.0f && contentExtent > 0.0f) {
            float barLength = visibleExtent / contentExtent * visibleExtent;
            float barStart = @{y} + @{offset} / contentExtent * visibleExtent;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, @{x} + @{w} - 6.0f, barStart, 4.0f, barLength, 2.0f);
            nvgFillColor(vg, nvgRGBA(0,0,0,100));
            nvgFill(vg);
        }
)";
const char* const HORIZONTAL_BAR = R"(        if (maxScroll > 0.0f && contentExtent > 0.0f) {
            float barLength = visibleExtent / contentExtent * visibleExtent;
            float barStart = @{x} + @{offset} / contentExtent * visibleExtent;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, barStart, @{y} + @{h} - 6.0f, barLength, 4.0f, 2.0f);
            nvgFillColor(vg, nvgRGBA(0,0,0,100));
            nvgFill(vg);
        }
)";

std::string offsetName(const ScrollRegion& region) {
    return (region.horizontal ? "scrollX_" : "scrollY_") + std::to_string(region.node);
}

Places regionPlaces(const ScrollRegion& region) {
    return {{"x", region.x}, {"y", region.y}, {"w", region.w}, {"h", region.h}, {"offset", offsetName(region)}};
}

const char* const CLIP_GLOBALS_SAVE =
    "        float oldClipX = g_currentClipX, oldClipY = g_currentClipY, oldClipW = g_currentClipW, oldClipH = "
    "g_currentClipH;\n"
    "        g_currentClipX = @{x}; g_currentClipY = @{y}; g_currentClipW = @{w}; g_currentClipH = @{h};\n";

}  // namespace

std::string writeScrollStart(Generator& g, const ScrollRegion& region) {
    Places places = regionPlaces(region);
    places["content"] = region.content;
    places["visible"] = region.horizontal ? region.w : region.h;
    places["axis"] = region.horizontal ? "x" : "y";
    places["start"] = region.horizontal ? region.x : region.y;
    places["wheel"] = fillTemplate(region.horizontal ? HORIZONTAL_WHEEL : VERTICAL_WHEEL, places);
    g.out << fillTemplate(SCROLL_START, places);
    return offsetName(region);
}

void writeScrollBar(Generator& g, const ScrollRegion& region) {
    g.out << fillTemplate(region.horizontal ? HORIZONTAL_BAR : VERTICAL_BAR, regionPlaces(region));
}

void writeClipStart(Generator& g, ClipKind kind, const std::string& x, const std::string& y, const std::string& w,
                    const std::string& h) {
    Places places = {{"x", x}, {"y", y}, {"w", w}, {"h", h}};
    g.out << "        nvgSave(vg);\n";
    if (kind == ClipKind::Replace)
        g.out << fillTemplate("        nvgScissor(vg, @{x}, @{y}, @{w}, @{h});\n", places);
    else
        g.out << fillTemplate("        nvgBeginPath(vg);\n        nvgIntersectScissor(vg, @{x}, @{y}, @{w}, @{h});\n",
                              places);
    g.out << fillTemplate(CLIP_GLOBALS_SAVE, places);
}

void writeClipEnd(Generator& g) {
    g.out << "        nvgRestore(vg);\n";
    g.out << "        g_currentClipX = oldClipX; g_currentClipY = oldClipY; g_currentClipW = oldClipW; g_currentClipH = "
             "oldClipH;\n";
}
