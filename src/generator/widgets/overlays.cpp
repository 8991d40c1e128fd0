// Widgets above or at the edges of a page: the alert (a modal box over the
// dimmed page, drawn after the page), the info bar (a pill with one line of
// text), the bottom bar (navigation items along the window's bottom edge),
// the tab bar (labels with a moving indicator) and the snack bar, which
// draws nothing itself: it is a function value that, when called, asks the
// frame tail's snack-bar manager to show its message.
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "file_keys.h"
#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

const char* const BOTTOM_SELECTED = "அடிப்பகுதிதேர்வு";
const char* const TAB_SELECTED = "தத்தல்_தேர்வு";

// A text literal of the language keeps the C++ meaning of its backslash
// escapes.
std::string textLiteralText(const std::string& text) { return "u8\"" + escape_text_literal(text) + "\""; }

const StringLiteral* textProperty(const WidgetNode& widget, const char* name) {
    return dynamic_cast<const StringLiteral*>(property(widget, name));
}

// The value under the style key, else under the plain key.
const Expression* styleOrPlain(const WidgetNode& widget, const char* styleKey, const char* plainKey) {
    const Expression* value = property(widget, styleKey);
    return value ? value : property(widget, plainKey);
}

// A colour written as a text literal or a colour literal; anything else
// (a name, a member of நிறம்) gives none.
std::optional<KovuraiColor> literalColour(Generator& g, const Expression* value) {
    if (dynamic_cast<const StringLiteral*>(value) || dynamic_cast<const ColorExpression*>(value))
        return compileTimeColour(g, value);
    return std::nullopt;
}

// A colour literal only.
std::optional<KovuraiColor> colourLiteral(Generator& g, const Expression* value) {
    if (dynamic_cast<const ColorExpression*>(value))
        return compileTimeColour(g, value);
    return std::nullopt;
}

std::vector<const WidgetNode*> childrenOfKind(const WidgetNode& widget, const char* kind) {
    std::vector<const WidgetNode*> found;
    for (const WidgetNode* child : childWidgets(widget))
        if (child->widgetType == kind)
            found.push_back(child);
    return found;
}

// "int br=R, bg=G, bb=B, ba=A;" with the default or a colour literal's bytes.
std::string barColourLine(Generator& g, const WidgetNode& widget, const KovuraiColor& fallback) {
    KovuraiColor c = colourLiteral(g, property(widget, key::STYLE_BACKGROUND)).value_or(fallback);
    return "        int br=" + std::to_string(channelByte(c.r)) + ", bg=" + std::to_string(channelByte(c.g)) +
           ", bb=" + std::to_string(channelByte(c.b)) + ", ba=" + std::to_string(channelByte(c.a)) + ";\n";
}

// ----- alert

std::string sizeLine(const std::string& name, const std::string& size) {
    return size.empty() ? "" : "            " + name + " = " + size + ";\n";
}

std::string integerLine(const WidgetNode& widget, const char* name, const std::string& local) {
    const NumberLiteral* number = integerProperty(widget, name);
    return number ? "            " + local + " = " + integerFloatLiteral(number) + ";\n" : "";
}

}  // namespace

void emitAlert(Generator& g, const WidgetNode& widget, const Origin&) {
    KovuraiColor fill = literalColour(g, styleOrPlain(widget, key::STYLE_BACKGROUND, key::BACKGROUND))
                            .value_or(KovuraiColor{1.0f, 1.0f, 1.0f, 1.0f});
    std::string body = fillTemplate(
        snippet::ALERT_BODY,
        {{"width", sizeLine("alertW", explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, "winWidth"))},
         {"height", sizeLine("alertH", explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, "winHeight"))},
         {"radius", integerLine(widget, key::STYLE_RADIUS, "radius")},
         {"shadow", integerLine(widget, key::STYLE_SHADOW, "shadow")},
         {"r", std::to_string(channelByte(fill.r))},
         {"g", std::to_string(channelByte(fill.g))},
         {"b", std::to_string(channelByte(fill.b))},
         {"hole", shadowHole("alertX", "alertY", "alertW", "alertH", 16)}});

    // The children share the box's corner and are forced to its whole size.
    std::string children = writtenText(g, [&] {
        writeClipStart(g, ClipKind::Replace, "alertX", "alertY", "alertW", "alertH");
        for (const WidgetNode* child : childWidgets(widget))
            emitChild(g, child, {"alertX", "alertY"}, "alertW", "alertH");
        writeClipEnd(g);
    });
    g.out << "    {\n";
    writeOverlay(g, body + children);
    g.out << "    }\n";
}

// ----- info bar

void emitInfoBar(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const std::string widthBase = "(forcedW > 0.0f ? forcedW : winWidth)";
    const std::string heightBase = "(forcedH > 0.0f ? forcedH : winHeight)";
    std::string width = explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, widthBase);
    std::string height = explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, heightBase);
    const StringLiteral* message = textProperty(widget, key::MESSAGE);
    std::string colour;
    if (std::optional<KovuraiColor> c = literalColour(g, styleOrPlain(widget, key::STYLE_BACKGROUND, key::BACKGROUND)))
        colour = "        r = " + to_fstr(c->r) + "; g = " + to_fstr(c->g) + "; b = " + to_fstr(c->b) + "; a = " +
                 to_fstr(c->a) + ";\n";
    g.out << fillTemplate(snippet::INFO_BAR, {{"x", origin.x},
                                              {"y", origin.y},
                                              {"width", width.empty() ? "" : "        sbWidth = " + width + ";\n"},
                                              {"height", height.empty() ? "" : "        sbHeight = " + height + ";\n"},
                                              {"message", textLiteralText(message ? message->value : "தகவல்")},
                                              {"colour", colour}});
}

namespace {

// ----- bottom bar

// The icon path (a படம் child's பாதை) and the label (an உரை child's text)
// of one item; later children overwrite earlier ones.
struct BottomItem {
    const StringLiteral* path = nullptr;
    const StringLiteral* label = nullptr;
};

BottomItem bottomItem(const WidgetNode& item) {
    BottomItem parts;
    for (const WidgetNode* child : childWidgets(item)) {
        if (child->widgetType == kind::IMAGE)
            if (const StringLiteral* path = textProperty(*child, file_keys::IMAGE_PATH))
                parts.path = path;
        if (child->widgetType == kind::TEXT)
            if (const StringLiteral* label = textProperty(*child, key::TEXT))
                parts.label = label;
    }
    return parts;
}

std::string clickAction(Generator& g, const WidgetNode& widget, const std::string& condition, int indent) {
    const Expression* action = property(widget, key::ON_PRESS);
    if (!action)
        return "";
    std::string pad(static_cast<size_t>(indent), ' ');
    return writtenText(g, [&] {
        g.out << pad << "if (" << condition << ") {\n";
        writeCallbackAction(g, action, indent + 4);
        g.out << pad << "}\n";
    });
}

}  // namespace

void emitBottomBar(Generator& g, const WidgetNode& widget, const Origin&) {
    const NumberLiteral* selected = integerProperty(widget, BOTTOM_SELECTED);
    std::vector<const WidgetNode*> items = childrenOfKind(widget, kind::BOTTOM_ITEM);
    std::string bar =
        fillTemplate(snippet::BOTTOM_BAR_HEAD,
                     {{"height", BOTTOM_BAR_HEIGHT},
                      {"selected", selected ? "(int)" + integerLiteral(selected) : "0"},
                      {"colour", barColourLine(g, widget, KovuraiColor{1.0f, 1.0f, 1.0f, 1.0f})},
                      {"count", std::to_string(items.size())},
                      {"action", clickAction(g, widget, "clickedIdx >= 0 && clickedIdx < itemCount", 12)}});
    for (size_t i = 0; i < items.size(); ++i) {
        BottomItem parts = bottomItem(*items[i]);
        bar += fillTemplate(snippet::BOTTOM_ITEM_HEAD, {{"i", std::to_string(i)}});
        if (parts.path)
            bar += fillTemplate(snippet::BOTTOM_ITEM_ICON, {{"node", std::to_string(nodeNumber(g, items[i]))},
                                                            {"path", textLiteralText(parts.path->value)}});
        if (parts.label)
            bar += fillTemplate(snippet::BOTTOM_ITEM_LABEL, {{"label", textLiteralText(parts.label->value)}});
        bar += "        }\n";
    }
    g.out << "    {\n";
    writeOverPage(g, bar);
    g.out << "    }\n";
}

// ----- tabs

void emitTabs(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const NumberLiteral* selected = integerProperty(widget, TAB_SELECTED);
    std::vector<const WidgetNode*> tabs = childrenOfKind(widget, kind::TAB_ITEM);
    std::string action;
    if (const Expression* value = property(widget, key::ON_PRESS))
        action = writtenText(g, [&] { writeCallbackAction(g, value, 16); });
    g.out << fillTemplate(snippet::TABS_HEAD, {{"x", origin.x},
                                               {"y", origin.y},
                                               {"node", std::to_string(nodeNumber(g, &widget))},
                                               {"selected", selected ? integerLiteral(selected) : "0"},
                                               {"colour", barColourLine(g, widget, colourOfText(g, "#2196F3"))},
                                               {"count", std::to_string(tabs.size())},
                                               {"action", action}});
    for (size_t i = 0; i < tabs.size(); ++i)
        if (const StringLiteral* label = textProperty(*tabs[i], key::TEXT))
            g.out << fillTemplate(snippet::TAB_LABEL,
                                  {{"i", std::to_string(i)}, {"label", textLiteralText(label->value)}});
    // As wide as the window from where it stands: a centred column places
    // it at its left edge, a row moves on by that.
    g.out << drawnSizeLine("tbW", "-1.0f");
    g.out << "    }\n";
}

namespace {

// ----- snack bar

const char* const NO_MESSAGE = "இப்போது இல்லை நீ பிறகு சேர்த்துக்கலாம் ";

std::string fixedMessage(const std::string& text) { return "std::any(std::string(" + textLiteralText(text) + "))"; }

std::string messageOf(Generator& g, const Expression* value) {
    return "std::any(fn_any_to_string(" + logicExpressionText(g, value) + "))";
}

// The message: the செய்தி value, else the text of the widget written as
// the message, else a fixed text.
std::string snackBarMessage(Generator& g, const WidgetNode& bar) {
    if (const Expression* message = property(bar, key::MESSAGE))
        return messageOf(g, message);
    if (bar.children.empty())
        return fixedMessage(NO_MESSAGE);
    auto first = dynamic_cast<const WidgetNode*>(bar.children.front().get());
    const Expression* text = first ? property(*first, key::TEXT) : nullptr;
    return text ? messageOf(g, text) : fixedMessage("தகவல்");
}

// The background: a text or colour literal under பின்னணி decides, else the
// node's background text (the parser's default, "#333333").
KovuraiColor snackBarBackground(Generator& g, const WidgetNode& bar) {
    if (std::optional<KovuraiColor> colour = literalColour(g, property(bar, key::BACKGROUND)))
        return *colour;
    auto snackBar = dynamic_cast<const SnackBarNode*>(&bar);
    return colourOfText(g, snackBar ? snackBar->background : "#333333");
}

}  // namespace

void writeSnackBarAction(Generator& g, const WidgetNode& bar) {
    KovuraiColor background = snackBarBackground(g, bar);
    std::string message = snackBarMessage(g, bar);
    g.out << fillTemplate(snippet::SNACK_BAR_ACTION, {{"message", message},
                                                      {"r", std::to_string(channelByte(background.r))},
                                                      {"g", std::to_string(channelByte(background.g))},
                                                      {"b", std::to_string(channelByte(background.b))}});
}

// Written where a statement stands (among a container's children), a snack
// bar is a value nobody calls: it shows nothing and draws nothing.
void emitSnackBar(Generator& g, const WidgetNode&, const Origin&) {
    g.out << "    // a snack bar shows only when an action calls it\n";
}
