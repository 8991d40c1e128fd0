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

// The styles of a borderless, transparent element over the canvas, and the
// canvas's corner in the page, shared by the text field and the search bar.
const char* const BARE_ELEMENT = R"(                    el.style.position = 'absolute';
                    el.style.background = 'transparent';
                    el.style.border = 'none';
                    el.style.outline = 'none';
)";
const char* const CANVAS_CORNER = R"(                el.style.display = 'block';
                var canvas = document.getElementById('canvas');
                var rectLeft = canvas ? canvas.getBoundingClientRect().left : 0;
                var rectTop = canvas ? canvas.getBoundingClientRect().top : 0;
)";

// ----- text field

const char* const TEXT_FIELD_BOX = R"(        tbW = responsiveW(tbW, winWidth, 40.0f);
        if (forcedW > 0.0f) tbW = forcedW;
        int r = @R, g = @G, b = @B, a = @A;
        nvgBeginPath(vg);
        nvgRoundedRect(vg, tbX, tbY, tbW, tbH, radius);
        nvgFillColor(vg, nvgRGBA(r, g, b, a));
        nvgStrokeColor(vg, nvgRGBA(@{border}));
        nvgStrokeWidth(vg, @{borderWidth});
        nvgFill(vg);
        nvgStroke(vg);
@{errorMark}        float prefixOffset = 0.0f;
)";

const char* const TEXT_FIELD_LEADING = R"(        {
            float leadW = @{w};
            float leadH = @{h};
            float leadY = tbY + std::floor((tbH - leadH) / 2.0f);
            float leadX = tbX + 12.0f;
            prefixOffset = leadW + 12.0f;
)";

// A box wholly outside the current clip shows no element: the frame tail
// hides it like the element of a widget not drawn.
const char* const TEXT_FIELD_ELEMENT = R"(        #ifdef __EMSCRIPTEN__
        std::string actual_id = "@{id}";
        if (actual_id == "default_id") actual_id = "text_" + std::to_string(@{node}ULL);
        if (!_KovuraiOutsideClip(tbX, tbY, tbW, tbH)) {
            EM_ASM({
                var id = UTF8ToString($0);
                var hint = UTF8ToString($1);
                var textColor = UTF8ToString($8);
                var isMulti = $9;
                var el = document.getElementById('@{prefix}' + id);
                if (!el) {
                    el = document.createElement(isMulti ? 'textarea' : 'input');
                    if (!isMulti) el.type = 'text';
                    el.id = '@{prefix}' + id;
                    el.className = 'kovurai-input';
                    el.placeholder = hint;
@{bare}                    el.style.zIndex = '100';
                    el.style.fontFamily = '"Noto Sans Tamil", Arial, sans-serif';
                    if (isMulti) {
                        el.style.resize = 'none';
                        el.style.paddingTop = '10px';
                    }
                    document.body.appendChild(el);
                    el.addEventListener('input', function(e) {
                        Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]);
                        Module.ccall('clear_input_error', null, ['string'], [id]);
                    });
                }
                el.style.color = textColor;
@{corner}                el.style.left = (rectLeft + window.scrollX + $2 + 15 + $6) + 'px';
                el.style.top = (rectTop + window.scrollY + $3) + 'px';
                el.style.width = ($4 - 30 - $6) + 'px';
                el.style.height = ($5 - (isMulti ? 20 : 0)) + 'px';
                el.style.fontSize = $7 + 'px';
                el.dataset.touched = '1';
            }, actual_id.c_str(), @{hint}, tbX, tbY, tbW, tbH, prefixOffset, fSize, @{textColour}, @{multi});
        }
        #endif
    }
)";

// "<local> = <value>;" for an integer literal under the first key present.
std::string integerLine(const WidgetNode& widget, const char* first, const char* second, const char* local) {
    std::string value = integerSizeText(widget, first, second);
    return value.empty() ? "" : "        " + std::string(local) + " = " + value + ";\n";
}

void writeLeadingWidget(Generator& g, const WidgetNode* leading) {
    if (!leading)
        return;
    g.out << fillTemplate(TEXT_FIELD_LEADING,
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

    g.out << "    {\n";
    g.out << "        float tbX = std::floor(" << origin.x << ");\n";
    g.out << "        float tbY = std::floor(" << origin.y << ");\n";
    g.out << "        float tbW = 320.0f, tbH = 50.0f, radius = 8.0f, fSize = 16.0f;\n";
    g.out << integerLine(widget, key::STYLE_WIDTH, key::WIDTH, "tbW");
    g.out << integerLine(widget, key::STYLE_HEIGHT, key::HEIGHT, "tbH");
    g.out << integerLine(widget, key::STYLE_RADIUS, key::RADIUS, "radius");
    g.out << fillTemplate(TEXT_FIELD_BOX,
                          {{"R", std::to_string(channelByte(fill.r))},
                           {"G", std::to_string(channelByte(fill.g))},
                           {"B", std::to_string(channelByte(fill.b))},
                           {"A", std::to_string(channelByte(fill.a))},
                           {"border", bytesText(border)},
                           {"borderWidth", borderWidth.empty() ? "1.0f" : borderWidth},
                           {"errorMark", inputErrorMark(idText, "tbX, tbY, tbW, tbH, radius", "tbX, tbY + tbH + 4")}});
    writeLeadingWidget(g, carriedWidget(property(widget, "முன்னணி")));
    g.out << fillTemplate(TEXT_FIELD_ELEMENT, {{"id", idText},
                                               {"bare", BARE_ELEMENT},
                                               {"corner", CANVAS_CORNER},
                                               {"node", nodeText(g, widget)},
                                               {"prefix", ELEMENT_PREFIX},
                                               {"hint", textLiteral(hint ? hint->value : "")},
                                               {"textColour", cssLiteral(text)},
                                               {"multi", multi && multi->value == "மெய்" ? "1" : "0"}});
}

namespace {

// ----- password field

// The element covers the whole box; reaching past the window's top or
// bottom it turns transparent and lets the pointer through.
const char* const PASSWORD_FIELD = R"(        nvgBeginPath(vg);
        nvgRoundedRect(vg, tx, ty, tw, th, 12.0f);
        nvgFillColor(vg, nvgRGBA(@{background}));
        nvgFill(vg);
        if (!_KovuraiOutsideClip(tx, ty, tw, th)) {
            EM_ASM({
                let id = UTF8ToString($0);
                let hint = UTF8ToString($5);
                let background = UTF8ToString($6);
                let color = UTF8ToString($7);
                let el = document.getElementById('@{prefix}' + id);
                if (!el) {
                    el = document.createElement('input');
                    el.id = '@{prefix}' + id;
                    el.type = 'password';
                    el.placeholder = hint;
                    el.className = 'kovurai-input';
                    el.style.position = 'absolute';
                    el.style.zIndex = '2000';
                    el.style.pointerEvents = 'auto';
                    el.style.border = '2px solid #E0E0E0';
                    el.style.borderRadius = '12px';
                    el.style.padding = '0 15px';
                    el.style.fontSize = '17px';
                    el.style.fontFamily = '"Noto Sans Tamil", sans-serif';
                    el.style.outline = 'none';
                    el.style.boxSizing = 'border-box';
                    el.style.transition = 'opacity 0.2s ease, border-color 0.2s ease';
                    el.style.backgroundColor = background;
                    el.style.color = color;
                    el.onfocus = () => { el.style.borderColor = '#2196F3'; el.style.boxShadow = '0 0 8px rgba(33,150,243,0.2)'; };
                    el.onblur = () => { el.style.borderColor = '#E0E0E0'; el.style.boxShadow = 'none'; };
                    el.oninput = (e) => { Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]); };
                    document.body.appendChild(el);
                }
                el.dataset.touched = '1';
                el.style.display = 'block';
                let rect = document.getElementById('canvas').getBoundingClientRect();
                el.style.left = (rect.left + window.scrollX + $1) + 'px';
                el.style.top = (rect.top + window.scrollY + $2) + 'px';
                el.style.width = $3 + 'px';
                el.style.height = $4 + 'px';
                if ($2 < 0 || $2 + $4 > window.innerHeight) {
                    el.style.opacity = '0';
                    el.style.pointerEvents = 'none';
                } else {
                    el.style.opacity = '1';
                    el.style.pointerEvents = 'auto';
                }
            }, inputId.c_str(), tx, ty, tw, th, @{hint}, @{backgroundCss}, @{textCss});
        }
)";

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

    g.out << "    {\n";
    g.out << "        std::string inputId = \"input_" << nodeText(g, widget) << "\";\n";
    g.out << "        float tx = std::floor(" << origin.x << ");\n";
    g.out << "        float ty = std::floor(" << origin.y << ");\n";
    g.out << "        float tw = " << plainNumber(width) << ";\n";
    g.out << "        tw = responsiveW(tw, winWidth, 40.0f);\n";
    g.out << "        float th = " << plainNumber(height) << ";\n";
    g.out << fillTemplate(PASSWORD_FIELD, {{"background", bytesText(background)},
                                           {"prefix", ELEMENT_PREFIX},
                                           {"hint", textLiteral(hint ? hint->value : "")},
                                           {"backgroundCss", cssLiteral(background)},
                                           {"textCss", cssLiteral(text)}});
    // Its compile-time height is 0: it says the height it drew, and its
    // parent steps over it.
    g.out << drawnSizeLine("-1.0f", "th");
    g.out << "    }\n";
}

namespace {

// ----- search bar

const char* const SEARCH_BAR_BOX = R"(        sbW = responsiveW(sbW, winWidth, 0.0f);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, sbX, sbY, sbW, sbH, radius);
        nvgFillColor(vg, nvgRGBA(@{fill}));
        nvgFill(vg);
        float iconX = sbX + 20.0f;
        float iconY = sbY + (sbH / 2.0f);
)";

// An icon image, loaded once; nothing is drawn when it does not load.
const char* const SEARCH_ICON_IMAGE = R"(@Istatic int @{handle} = nvgCreateImage(vg, @{path}, 0);
@Iif (@{handle} > 0) {
@I    NVGpaint imgPaint = nvgImagePattern(vg, @{x} - 10, @{y} - 10, 20, 20, 0, @{handle}, 0.5f);
@I    nvgBeginPath(vg);
@I    nvgRect(vg, @{x} - 10, @{y} - 10, 20, 20);
@I    nvgFillPaint(vg, imgPaint);
@I    nvgFill(vg);
@I}
)";

const char* const MAGNIFIER = R"(        nvgBeginPath(vg);
        nvgCircle(vg, iconX - 2, iconY - 2, 6.0f);
        nvgMoveTo(vg, iconX + 2.5f, iconY + 2.5f);
        nvgLineTo(vg, iconX + 8.0f, iconY + 8.0f);
        nvgStrokeWidth(vg, 2.0f);
        nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
        nvgStroke(vg);
)";

const char* const CROSS = R"(            nvgBeginPath(vg);
            nvgMoveTo(vg, clearX - 5, clearY - 5);
            nvgLineTo(vg, clearX + 5, clearY + 5);
            nvgMoveTo(vg, clearX + 5, clearY - 5);
            nvgLineTo(vg, clearX - 5, clearY + 5);
            nvgStrokeWidth(vg, 2.0f);
            nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
            nvgStroke(vg);
)";

const char* const SEARCH_BAR_ELEMENT = R"(        #ifdef __EMSCRIPTEN__
        std::string sbId = "search_" + std::to_string(@{node}ULL);
        if (!_KovuraiOutsideClip(sbX, sbY, sbW, sbH)) {
            EM_ASM({
                var id = UTF8ToString($0);
                var hint = UTF8ToString($1);
                var el = document.getElementById('@{prefix}' + id);
                if (!el) {
                    el = document.createElement('input');
                    el.type = 'text';
                    el.id = '@{prefix}' + id;
                    el.className = 'kovurai-input';
                    el.placeholder = hint;
@{bare}                    el.style.color = '#333';
                    el.style.zIndex = '100';
                    document.body.appendChild(el);
                    el.addEventListener('input', function(e) {
                        Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]);
                    });
                }
@{corner}                el.style.left = (rectLeft + window.scrollX + $2 + 45) + 'px';
                el.style.top = (rectTop + window.scrollY + $3) + 'px';
                el.style.width = ($4 - 80) + 'px';
                el.style.height = $5 + 'px';
                el.style.fontSize = $6 + 'px';
                el.dataset.touched = '1';
            }, sbId.c_str(), @{hint}, sbX, sbY, sbW, sbH, fSize);
        }
        if (g_inputValues.count(sbId) && !g_inputValues[sbId].empty()) {
            float clearX = sbX + sbW - 25.0f;
            float clearY = sbY + (sbH / 2.0f);
@{cross}            float mx = EM_ASM_DOUBLE({ return window.mouseX; });
            float my = EM_ASM_DOUBLE({ return window.mouseY; });
            if (g_mouseClicked && mx >= clearX - 15 && mx <= clearX + 15 && my >= clearY - 15 && my <= clearY + 15) {
                g_inputValues[sbId] = "";
                EM_ASM({
                    var el = document.getElementById('@{prefix}' + UTF8ToString($0));
                    if (el) el.value = "";
                }, sbId.c_str());
            }
        }
        #endif
    }
)";

// The icon under `name` when it is an image path, else the vector form.
std::string iconText(const WidgetNode& widget, const char* name, const std::string& handle, const char* x,
                     const char* y, const char* indent, const char* vector) {
    auto path = literalProperty<StringLiteral>(widget, name);
    if (!path)
        return vector;
    return fillTemplate(SEARCH_ICON_IMAGE,
                        {{"I", indent}, {"handle", handle}, {"path", textLiteral(path->value)}, {"x", x}, {"y", y}});
}

}  // namespace

void emitSearchBar(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const std::string n = nodeText(g, widget);
    auto hint = dynamic_cast<const StringLiteral*>(firstProperty(widget, "தேடல்_குறிப்பு", "குறிப்பு"));
    KovuraiColor fill = colourOf(g, property(widget, "style_களப்பின்னணி"), "#F0F4FA");
    g.out << "    {\n";
    g.out << "        float sbX = std::floor(" << origin.x << ");\n";
    g.out << "        float sbY = std::floor(" << origin.y << ");\n";
    g.out << "        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    g.out << "        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    g.out << "        float sbW = 350.0f, sbH = 50.0f, radius = 25.0f, fSize = 16.0f;\n";
    writeSizeKeys(g, widget, "sbW", "sbH");
    g.out << integerLine(widget, key::STYLE_RADIUS, nullptr, "radius");
    g.out << integerLine(widget, "style_எழுத்தளவு", nullptr, "fSize");
    g.out << fillTemplate(SEARCH_BAR_BOX, {{"fill", bytesText(fill)}});
    g.out << iconText(widget, "தேடல்_படம்", "sIcon_" + n, "iconX", "iconY", "        ", MAGNIFIER);
    g.out << fillTemplate(SEARCH_BAR_ELEMENT,
                          {{"node", n},
                           {"prefix", ELEMENT_PREFIX},
                           {"bare", BARE_ELEMENT},
                           {"corner", CANVAS_CORNER},
                           {"hint", textLiteral(hint ? hint->value : "Search...")},
                           {"cross", iconText(widget, "அழி_படம்", "cIcon_" + n, "clearX", "clearY", "            ", CROSS)}});
}
