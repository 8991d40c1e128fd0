// Text inputs: the text field, the password field and the search bar. The
// canvas takes no typing, so each draws its box with the drawing layer and
// lays one document input element over it, created once and placed, sized
// and shown again in every frame the widget is drawn; the frame tail hides
// the ones no widget placed. Typed text reaches g_inputValues through
// set_input_value.
//
// The element's document id is the input id behind a fixed prefix, so an
// input id such as "canvas" never names one of the page's own elements;
// g_inputValues and g_inputErrors are keyed by the plain id. Texts (ids,
// hints, colours) reach the page's scripts only as arguments.
#include <optional>
#include <string>

#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

const char* const ELEMENT_PREFIX = "kovurai-input-";
const char* const DEFAULT_ID = "default_id";

// A colour text: a text literal's text or a colour literal's hex or name;
// anything else (or an empty text) gives none.
std::optional<std::string> colourText(const Expression* value) {
    if (auto text = dynamic_cast<const StringLiteral*>(value))
        return text->value.empty() ? std::nullopt : std::optional<std::string>(text->value);
    if (auto colour = dynamic_cast<const ColorExpression*>(value))
        return colour->isHex ? colour->hex : colour->colorName;
    return std::nullopt;
}

KovuraiColor colourOf(Generator& g, const Expression* value, const std::string& otherwise) {
    return colourOfText(g, colourText(value).value_or(otherwise));
}

// "R, G, B, A" of a colour's channel bytes.
std::string bytesText(const KovuraiColor& c) {
    return std::to_string(channelByte(c.r)) + ", " + std::to_string(channelByte(c.g)) + ", " +
           std::to_string(channelByte(c.b)) + ", " + std::to_string(channelByte(c.a));
}

// A text as a string literal that keeps its backslash escapes, as every
// text literal of the language does.
std::string textLiteral(const std::string& text) { return "u8\"" + escape_text_literal(text) + "\""; }

// A CSS colour for the page as a string literal.
std::string cssLiteral(const KovuraiColor& colour) { return "\"" + cssColour(colour) + "\""; }

std::string nodeText(Generator& g, const WidgetNode& widget) { return std::to_string(nodeNumber(g, &widget)); }

// The lines of an input's script that find its element by its id, or make
// one of `tag`.
std::string inputElement(const char* declare, const char* tag) {
    return elementOfId(declare, "el", std::string("'") + ELEMENT_PREFIX + "' + id", tag, 16);
}

// "<local> = <value>;" for an integer literal under the first key present.
std::string integerLine(const WidgetNode& widget, const char* first, const char* second, const char* local) {
    std::string value = integerSizeText(widget, first, second);
    return value.empty() ? "" : "        " + std::string(local) + " = " + value + ";\n";
}

void writeLeadingWidget(Generator& g, const WidgetNode* leading) {
    if (!leading)
        return;
    g.out << fillTemplate(snippet::TEXT_FIELD_LEADING,
                          {{"w", to_fstr(calculateWidgetWidth(leading))}, {"h", to_fstr(calculateWidgetHeight(leading))}});
    emitChild(g, leading, {"leadX", "leadY"});
    g.out << "        }\n";
}

}  // namespace

void emitTextField(Generator& g, const WidgetNode& widget, const Origin& origin) {
    auto id = literalProperty<StringLiteral>(widget, key::ID_TAMIL);
    auto hint = literalProperty<StringLiteral>(widget, "குறிப்பு");
    auto multi = literalProperty<BooleanLiteral>(widget, "பலவரி");
    std::string borderWidth = integerSizeText(widget, key::STYLE_BORDER_WIDTH, "கரை_அளவு");
    KovuraiColor fill = colourOf(g, firstProperty(widget, "style_களப்பின்னணி", key::BACKGROUND), "#FFFFFF");
    KovuraiColor border = colourOf(g, firstProperty(widget, key::STYLE_BORDER_COLOUR, "கரை_நிறம்"), "#E5E7EB");
    KovuraiColor text = colourOf(g, firstProperty(widget, key::STYLE_TEXT_COLOUR, "எழுத்து_நிறம்"), "#333333");
    std::string idText = escape_cpp_string(id ? id->value : DEFAULT_ID);

    std::string sizes = integerLine(widget, key::STYLE_WIDTH, key::WIDTH, "tbW") +
                        integerLine(widget, key::STYLE_HEIGHT, key::HEIGHT, "tbH") +
                        integerLine(widget, key::STYLE_RADIUS, key::RADIUS, "radius");
    g.out << fillTemplate(snippet::TEXT_FIELD_BOX,
                          {{"x", origin.x},
                           {"y", origin.y},
                           {"sizes", sizes},
                           {"R", std::to_string(channelByte(fill.r))},
                           {"G", std::to_string(channelByte(fill.g))},
                           {"B", std::to_string(channelByte(fill.b))},
                           {"A", std::to_string(channelByte(fill.a))},
                           {"border", bytesText(border)},
                           {"borderWidth", borderWidth.empty() ? "1.0f" : borderWidth},
                           {"errorMark", inputErrorMark(idText, "tbX, tbY, tbW, tbH, radius", "tbX, tbY + tbH + 4")}});
    writeLeadingWidget(g, carriedWidget(property(widget, "முன்னணி")));
    g.out << fillTemplate(snippet::TEXT_FIELD_ELEMENT, {{"id", idText},
                                                        {"element", inputElement("var", "isMulti ? 'textarea' : 'input'")},
                                                        {"bare", snippet::BARE_ELEMENT},
                                                        {"corner", snippet::CANVAS_CORNER},
                                                        {"node", nodeText(g, widget) + "ULL"},
                                                        {"prefix", ELEMENT_PREFIX},
                                                        {"hint", textLiteral(hint ? hint->value : "")},
                                                        {"textColour", cssLiteral(text)},
                                                        {"multi", multi && multi->value == "மெய்" ? "1" : "0"}});
}

namespace {

// ----- password field

// The integer literal under the first key present, as a plain number.
float integerValueOr(const Expression* value, float otherwise) {
    auto number = dynamic_cast<const NumberLiteral*>(value);
    return number ? integerValue(number) : otherwise;
}

}  // namespace

void emitPasswordField(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const char* const COLOUR = "நிறம்";
    bool bothColours = property(widget, key::BACKGROUND) && property(widget, COLOUR);
    const Expression* backgroundValue = firstProperty(widget, key::BACKGROUND, COLOUR);
    const Expression* textValue = property(widget, bothColours ? COLOUR : "எழுத்து_நிறம்");
    KovuraiColor background = colourOf(g, backgroundValue, "#FFFFFF");
    KovuraiColor text = colourOf(g, textValue, "#000000");
    auto hint = literalProperty<StringLiteral>(widget, "குறிப்பு");
    float width = integerValueOr(firstProperty(widget, key::STYLE_WIDTH, key::WIDTH), 320.0f);
    float height = integerValueOr(firstProperty(widget, key::STYLE_HEIGHT, key::HEIGHT), 60.0f);

    // Its compile-time size is 0 by 0: it says the size it drew, and its
    // parent steps over it and places it by its width.
    g.out << fillTemplate(snippet::PASSWORD_FIELD, {{"n", nodeText(g, widget)},
                                                    {"x", origin.x},
                                                    {"y", origin.y},
                                                    {"w", plainNumber(width)},
                                                    {"h", plainNumber(height)},
                                                    {"background", bytesText(background)},
                                                    {"element", inputElement("let", "'input'")},
                                                    {"prefix", ELEMENT_PREFIX},
                                                    {"hint", textLiteral(hint ? hint->value : "")},
                                                    {"backgroundCss", cssLiteral(background)},
                                                    {"textCss", cssLiteral(text)},
                                                    {"drawnSize", drawnSizeLine("tw", "th")}});
}

namespace {

// ----- search bar

// The icon under `name` when it is an image path, else the vector form.
std::string iconText(const WidgetNode& widget, const char* name, const std::string& handle, const char* x,
                     const char* y, const char* indent, const char* vector) {
    auto path = literalProperty<StringLiteral>(widget, name);
    if (!path)
        return vector;
    return fillTemplate(snippet::SEARCH_ICON_IMAGE,
                        {{"I", indent}, {"handle", handle}, {"path", textLiteral(path->value)}, {"x", x}, {"y", y}});
}

}  // namespace

void emitSearchBar(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const std::string n = nodeText(g, widget);
    auto hint = dynamic_cast<const StringLiteral*>(firstProperty(widget, "தேடல்_குறிப்பு", "குறிப்பு"));
    KovuraiColor fill = colourOf(g, property(widget, "style_களப்பின்னணி"), "#F0F4FA");
    std::string sizes = writtenText(g, [&] { writeSizeKeys(g, widget, "sbW", "sbH"); }) +
                        integerLine(widget, key::STYLE_RADIUS, nullptr, "radius") +
                        integerLine(widget, "style_எழுத்தளவு", nullptr, "fSize");
    g.out << fillTemplate(snippet::SEARCH_BAR_BOX, {{"x", origin.x}, {"y", origin.y}, {"sizes", sizes}, {"fill", bytesText(fill)}});
    g.out << iconText(widget, "தேடல்_படம்", "sIcon_" + n, "iconX", "iconY", "        ", snippet::MAGNIFIER);
    g.out << fillTemplate(snippet::SEARCH_BAR_ELEMENT,
                          {{"node", n + "ULL"},
                           {"prefix", ELEMENT_PREFIX},
                           {"element", inputElement("var", "'input'")},
                           {"bare", snippet::BARE_ELEMENT},
                           {"corner", snippet::CANVAS_CORNER},
                           {"hint", textLiteral(hint ? hint->value : "Search...")},
                           {"cross", iconText(widget, "அழி_படம்", "cIcon_" + n, "clearX", "clearY", "            ",
                                              snippet::CROSS)}});
}
