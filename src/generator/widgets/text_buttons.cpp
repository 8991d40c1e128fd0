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

const StringLiteral* textLiteral(const WidgetNode& widget, const char* name) {
    return dynamic_cast<const StringLiteral*>(property(widget, name));
}

// ----- text


// Fade-slide and count-up follow the animation engine: the trigger
// "தானாக" (or "auto") advances a text's animation once the text is in view,
// a hover trigger while the pointer is over the rectangle the text drew in
// the last frame (at its place in this one); any other leaves it at its start.
const char* const TEXT_ANIMATION = R"(        #ifdef __EMSCRIPTEN__
        {
@{pointer}            float p = updateProgress(@{node}ULL, "@{trigger}", @{active}, @{y}, winHeight, @{duration});
            float t = getCurveValue("@{curve}", p);
            (void)t;
            if (@{fade}) {
                animAlpha = p;
                animOffsetY = 30.0f * (1.0f - p);
            }
@{countUp}        }
        #endif
)";

// The pointer is read afresh, as the overlays see it inside an alert.
const char* const TEXT_HOVER = R"(            float mx = EM_ASM_DOUBLE({ return window.mouseX; });
            float my = EM_ASM_DOUBLE({ return window.mouseY; });
            bool overText = @{hover} && @{reachable};
)";

// Where a hover-animated text drew, for the next frame's hover test.
const char* const TEXT_DRAWN_STATE = "        static float drawnW_@N = 0.0f, drawnH_@N = 0.0f;\n";
const char* const TEXT_DRAWN = R"(        #ifdef __EMSCRIPTEN__
        drawnW_@N = getTextWidth(textContent.c_str(), responsiveSize);
        drawnH_@N = responsiveSize;
        #endif
)";

const char* const COUNT_UP = R"(            int currentNum = (int)(0.0f + (@{target} * t));
            TextParts parts = splitText(textContent);
            textContent = parts.prefix + std::to_string(currentNum) + parts.suffix;
)";

// A text wider than the forced width (or the window) less 20 shrinks to fit
// it; a zero width or a window under 20 pixels leaves the size. The window's
// width is the frame's (read once a frame by the frame head). The width it
// is drawn at is the width it says it drew.
const char* const TEXT_BODY = R"(        float textX = @{x};
        float textY = @{y};
        float drawX = textX;
        float responsiveSize = responsiveTextSize(@{size}, winWidth);
        #ifdef __EMSCRIPTEN__
        float _actualW = getTextWidth(textContent.c_str(), responsiveSize);
        float _maxW = (forcedW > 0.0f) ? forcedW : winWidth;
        if (_actualW > 0.0f && _maxW > 20.0f && _actualW > _maxW - 20.0f) {
            float _shrink = (_maxW - 20.0f) / _actualW;
            responsiveSize = responsiveSize * _shrink;
            _actualW = _maxW - 20.0f;
        }
        #endif
        std::string webAlign = "left";
        std::string alignProp = "@{align}";
        if (alignProp == "மையம்" || alignProp == "center") {
            webAlign = "center";
            #ifdef __EMSCRIPTEN__
            drawX = textX + (getTextWidth(textContent.c_str(), responsiveSize) / 2.0f);
            #endif
        }
        #ifdef __EMSCRIPTEN__
        drawFixedText(drawX, textY, textContent.c_str(), "@{colour}", responsiveSize, webAlign.c_str(), "@{weight}", @{underline}, "@{font}", animAlpha, animOffsetY);
@{drawnSize}        #endif
@{drawn}    }
)";

}  // namespace

void emitText(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const TextStyle& style = widget.textStyle;
    g.out << "    {\n";
    g.out << "        std::string textContent = fn_any_to_string(" << textWidgetValue(g, property(widget, key::TEXT)) << ");\n";
    g.out << "        float animAlpha = 1.0f;\n";
    g.out << "        float animOffsetY = 0.0f;\n";
    const AnimationNode* animation = widget.animation.get();
    const bool onHover = animation && isHoverTrigger(animation->trigger);
    const std::string node = animation ? std::to_string(nodeNumber(g, &widget)) : "";
    if (onHover)
        g.out << fillTemplate(TEXT_DRAWN_STATE, {{"N", node}});
    if (animation) {
        auto countUp = animation->numberTargets.find("மதிப்பு");
        std::string countUpText = countUp == animation->numberTargets.end()
                                      ? ""
                                      : fillTemplate(COUNT_UP, {{"target", to_fstr(countUp->second)}});
        std::string pointer = onHover ? fillTemplate(TEXT_HOVER, {{"hover", hoverTest(origin.x, origin.y, "drawnW_" + node,
                                                                                      "drawnH_" + node)},
                                                                  {"reachable", snippet::BACKGROUND_BLOCKING}})
                                      : "";
        g.out << fillTemplate(TEXT_ANIMATION,
                              {{"node", node},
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
    g.out << fillTemplate(TEXT_BODY,
                          {{"x", origin.x},
                           {"y", origin.y},
                           {"size", plainNumber(style.fontSize > 0.0f ? style.fontSize : 16.0f)},
                           {"align", escape_cpp_string(style.textAlign.empty() ? "இடது" : style.textAlign)},
                           {"colour", cssColour(colourOfText(g, colour))},
                           {"weight", escape_cpp_string(style.fontWeight.empty() ? "400" : style.fontWeight)},
                           {"underline", style.isUnderline ? "true" : "false"},
                           {"font", escape_text_literal(style.fontPath)},
                           {"drawnSize", drawnSizeLine("_actualW", "-1.0f")},
                           {"drawn", onHover ? fillTemplate(TEXT_DRAWN, {{"N", node}}) : ""}});
}

namespace {

// ----- button

// The weight texts that measure with the bold face: the bold words, and any
// decimal number above 29 (so "400" does, "normal" does not).
bool isBoldWeight(const std::string& weight) {
    if (weight == "700" || weight == "800" || weight == "900" || weight == "தடிமனான" || weight == "bold")
        return true;
    if (weight.empty() || weight.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return weight.size() > 9 || std::stol(weight) > 29;
}

// What a button takes from its first text child, or from its own keys.
struct ButtonLabel {
    std::string text = "Click";
    std::optional<KovuraiColor> colour;
    float size = 16.0f;
    std::string weight = "400";
    std::string fontPath;
};

const WidgetNode* firstTextChild(const WidgetNode& widget) {
    for (const auto& child : widget.children)
        if (auto text = dynamic_cast<const WidgetNode*>(child.get()); text && text->widgetType == kind::TEXT)
            return text;
    return nullptr;
}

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
    float radius = 8.0f;
    for (const char* name : {key::RADIUS, key::STYLE_RADIUS})
        if (const NumberLiteral* number = integerProperty(widget, name))
            radius = integerValue(number);
    return radius;
}

std::optional<KovuraiColor> buttonFill(Generator& g, const WidgetNode& widget) {
    std::optional<KovuraiColor> fill;
    for (const char* name : {"பொபின்னணி", key::STYLE_BACKGROUND})
        if (auto colour = compileTimeColour(g, property(widget, name)))
            fill = colour;
    return fill;
}


// "r=R; g=G; b=B; a=A;" style assignments of a colour's channel bytes to
// the locals named by `names`, `count` of them (3 or 4).
std::string channelAssignments(const char* const names[], const KovuraiColor& c, int count, const char* separator) {
    const int bytes[] = {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? separator : "") + std::string(names[i]) + "=" + std::to_string(bytes[i]);
    return text;
}

// The window's size is the frame's (read once a frame by the frame head).
const char* const BUTTON_HEAD = R"(    {
        float btnX = @{x};
        float btnY = @{y};
        float radius = @{radius};
        float shadowBlur = 0.0f;
)";

const char* const BUTTON_MEASURE = R"(        float bounds[4];
        float responsiveSize = responsiveTextSize(@{size}, winWidth);
        nvgFontSize(vg, responsiveSize);
        nvgFontFace(vg, "@{face}");
        std::string btnTextStr = @{label};
        nvgTextBounds(vg, 0, 0, btnTextStr.c_str(), NULL, bounds);
        float txtW = bounds[2] - bounds[0];
        float txtH = bounds[3] - bounds[1];
        float paddingX = 32.0f;
        float btnW = txtW + paddingX;
        if (btnW < 80.0f) btnW = 80.0f;
@{width}        btnW = responsiveW(btnW, winWidth, 40.0f);
        float paddingY = 18.0f;
        float btnH = txtH + paddingY;
        if (btnH < 36.0f) btnH = 36.0f;
@{height}        if (forcedW > 0.0f) btnW = forcedW;
        if (forcedH > 0.0f) btnH = forcedH;
@{drawnSize}        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isHover = (mx >= btnX && mx <= btnX + btnW && my >= btnY && my <= btnY + btnH) && (!g_block_background_clicks || g_inside_overlay);
)";

// Each colour target gets a block of its own, so several never clash.
const char* const BUTTON_COLOUR_TARGET = R"(        {
            NVGcolor targetCol = @{target};
            #ifdef __EMSCRIPTEN__
            NVGcolor curCol = nvgRGBA(r, g, b, a);
            curCol = lerpColor(curCol, targetCol, t);
            r = (int)(curCol.r * 255.0f); g = (int)(curCol.g * 255.0f); b = (int)(curCol.b * 255.0f); a = (int)(curCol.a * 255.0f);
            #else
            if (animActive) { r = (int)(targetCol.r * 255.0f); g = (int)(targetCol.g * 255.0f); b = (int)(targetCol.b * 255.0f); a = (int)(targetCol.a * 255.0f); }
            #endif
        }
)";

const char* const BUTTON_SHAPES = R"(        if (shadowBlur > 0.0f) {
            nvgBeginPath(vg);
            nvgRect(vg, btnX - 2, btnY - 2, btnW + 4, btnH + 4);
            NVGpaint shadowPaint = nvgBoxGradient(vg, btnX, btnY + 2, btnW, btnH, radius, shadowBlur, nvgRGBA(0,0,0,100), nvgRGBA(0,0,0,0));
            nvgFillPaint(vg, shadowPaint);
            nvgFill(vg);
        }
        if (true) {
            nvgBeginPath(vg);
            nvgRoundedRect(vg, btnX + 1, btnY + 2, btnW, btnH, @{radius});
            nvgFillColor(vg, nvgRGBA(0, 0, 0, 64));
            nvgFill(vg);
        }
        nvgBeginPath(vg);
        nvgRoundedRect(vg, btnX, btnY, btnW, btnH, @{radius});
        nvgFillColor(vg, nvgRGBA(r, g, b, a));
        nvgFill(vg);
)";

const char* const BUTTON_BORDER = R"(        nvgBeginPath(vg);
        nvgRoundedRect(vg, btnX, btnY, btnW, btnH, @{radius});
        nvgStrokeColor(vg, @{colour});
        nvgStrokeWidth(vg, @{width});
        nvgStroke(vg);
)";

const char* const BUTTON_LABEL = R"~(        std::string tColor = "rgb(" + std::to_string(tr) + "," + std::to_string(tg) + "," + std::to_string(tb) + ")";
@{font}        #ifdef __EMSCRIPTEN__
        float centerX = btnX + (btnW / 2.0f);
        float centerY = btnY + (btnH / 2.0f) - (responsiveSize / 2.0f) + 2.0f;
        drawFixedText(centerX, centerY, btnTextStr.c_str(), tColor.c_str(), responsiveSize, "center", "@{weight}", false, "@{path}");
        #endif
    }
)~";

const char* const FONT_LOAD = R"(        if (nvgFindFont(vg, "@{path}") == -1) {
            nvgCreateFont(vg, "@{path}", "@{path}");
        }
)";

// The border: the colour tried as a text literal, then as a colour literal;
// the width an integer literal's digits, else "0.0f".
void writeButtonBorder(Generator& g, const WidgetNode& widget, const std::string& radius) {
    const Expression* colourValue = property(widget, key::STYLE_BORDER_COLOUR);
    const Expression* widthValue = property(widget, key::STYLE_BORDER_WIDTH);
    if (!colourValue || !widthValue)
        return;
    KovuraiColor colour{0.0f, 0.0f, 0.0f, 1.0f};
    if (auto text = dynamic_cast<const StringLiteral*>(colourValue))
        colour = colourOfText(g, text->value);
    else if (auto literal = dynamic_cast<const ColorExpression*>(colourValue))
        colour = *compileTimeColour(g, literal);
    auto width = dynamic_cast<const NumberLiteral*>(widthValue);
    g.out << fillTemplate(BUTTON_BORDER, {{"radius", radius},
                                          {"colour", rgbafText(colour)},
                                          {"width", width ? integerLiteral(width) : "0.0f"}});
}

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
const char* const HOVER_NAMES[] = {"int hr", "hg", "hb"};
const char* const LABEL_NAMES[] = {"tr", "tg", "tb", "ta"};
const char* const BUTTON_FILL_TARGETS[] = {"பொபின்னணி", "பின்னணி", "பெட்டிபின்னணி"};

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

void writeButtonAnimation(Generator& g, const WidgetNode& widget) {
    writeAnimationHook(g, widget, {"btnW", "btnH", "btnX", "btnY", "radius", "isHover"});
    for (const auto& [target, colour] : widget.animation->colorTargets)
        for (const char* fillKey : BUTTON_FILL_TARGETS)
            if (target == fillKey)
                g.out << fillTemplate(BUTTON_COLOUR_TARGET, {{"target", rgbafText(colourOfText(g, colour))}});
}

// Without an animation a hovered button darkens by 20 a channel, or takes
// its hover colour.
void writeButtonHover(Generator& g, const WidgetNode& widget, const std::optional<KovuraiColor>& hover) {
    g.out << "        if (isHover) {\n";
    g.out << "            EM_ASM(document.body.style.cursor = 'pointer');\n";
    if (!widget.animation)
        g.out << (hover ? "            r = hr; g = hg; b = hb;\n"
                        : "            r = std::max(0, r - 20); g = std::max(0, g - 20); b = std::max(0, b - 20);\n");
    writeButtonClick(g, widget);
    g.out << "        }\n";
}

}  // namespace

void emitButton(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const std::string widthBase = "(forcedW > 0.0f ? forcedW : winWidth)";
    const std::string heightBase = "(forcedH > 0.0f ? forcedH : winHeight)";
    float radius = buttonRadius(widget);
    std::optional<KovuraiColor> hover = compileTimeColour(g, property(widget, key::STYLE_HOVER_COLOUR));
    ButtonLabel label = buttonLabel(g, widget);

    g.out << fillTemplate(BUTTON_HEAD, {{"x", origin.x}, {"y", origin.y}, {"radius", to_fstr(radius)}});
    if (const NumberLiteral* blur = integerProperty(widget, key::STYLE_SHADOW))
        g.out << "        shadowBlur = " << integerFloatLiteral(blur) << ";\n";
    writeButtonColours(g, widget, label, hover);

    std::string face = !label.fontPath.empty() ? label.fontPath : isBoldWeight(label.weight) ? "tamil_font" : "sans";
    std::string width = explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, widthBase);
    std::string height = explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, heightBase);
    g.out << fillTemplate(BUTTON_MEASURE, {{"size", plainNumber(label.size)},
                                           {"face", escape_text_literal(face)},
                                           {"label", labelLiteral(label.text)},
                                           {"width", width.empty() ? "" : "        btnW = " + width + ";\n"},
                                           {"height", height.empty() ? "" : "        btnH = " + height + ";\n"},
                                           // before an animation moves it
                                           {"drawnSize", drawnSizeLine("btnW", "-1.0f")}});
    if (widget.animation)
        writeButtonAnimation(g, widget);
    writeButtonHover(g, widget, hover);

    // The shapes use the compile-time radius: a radius target reshapes only
    // the blur shadow.
    std::string shapeRadius = plainNumber(radius);
    g.out << fillTemplate(BUTTON_SHAPES, {{"radius", shapeRadius}});
    writeButtonBorder(g, widget, shapeRadius);
    std::string path = escape_text_literal(label.fontPath);
    g.out << fillTemplate(BUTTON_LABEL, {{"font", label.fontPath.empty() ? "" : fillTemplate(FONT_LOAD, {{"path", path}})},
                                         {"weight", escape_cpp_string(label.weight)},
                                         {"path", path}});
}

namespace {

// ----- text button

const char* const TEXT_BUTTON = R"(    {
        const char* txt = @{label};
        float fs = @{size};
        float bX = @{x}; float bY = @{y};
        nvgFontSize(vg, fs); nvgFontFace(vg, "sans");
        float bBounds[4];
        nvgTextBounds(vg, 0, 0, txt, NULL, bBounds);
        float bW = (bBounds[2] - bBounds[0]) + 16.0f;
        float bH = 40.0f;
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isHov = (mx >= bX && mx <= bX + bW && my >= bY && my <= bY + bH);
@{click}        if (isHov) {
            EM_ASM(document.body.style.cursor = 'pointer');
        }
        #ifdef __EMSCRIPTEN__
        std::string activeColor = isHov ? "@{hover}" : "@{colour}";
        drawFixedText(bX + (bW / 2.0f), bY + (bH / 2.0f) - (fs / 2.0f) + 2.0f, txt, activeColor.c_str(), fs, "center", "400", false, "");
        #endif
@{drawnSize}    }
)";

// The value becomes the body of a function that every click calls: the
// expression itself runs, and a function value it yields is not called. An
// error of it is reported over the page, and the page goes on.
const char* const TEXT_BUTTON_CLICK = R"(        if (isHov && g_mouseClicked) {
            std::any callback = std::function<void()>([=](){ @{value}; });
            try {
                if (callback.type() == typeid(std::function<void()>)) {
                    std::any_cast<std::function<void()>>(callback)();
                }
            } catch(...) {
                _KovuraiReportCaught();
            }
        }
)";

}  // namespace

void emitTextButton(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const StringLiteral* label = textLiteral(widget, key::TEXT);
    const NumberLiteral* size = integerProperty(widget, key::STYLE_SIZE);
    KovuraiColor colour = compileTimeColour(g, property(widget, key::STYLE_COLOUR)).value_or(colourOfText(g, "#ffffff"));
    KovuraiColor hover =
        compileTimeColour(g, property(widget, key::STYLE_HOVER_COLOUR)).value_or(colourOfText(g, "#3AAD68"));
    const Expression* action = property(widget, key::ON_PRESS);
    g.out << fillTemplate(TEXT_BUTTON,
                          {{"label", labelLiteral(label ? label->value : "Home")},
                           {"size", to_fstr(size ? integerValue(size) : 16.0f)},
                           {"x", origin.x},
                           {"y", origin.y},
                           {"click", action ? fillTemplate(TEXT_BUTTON_CLICK, {{"value", logicExpressionText(g, action)}}) : ""},
                           {"hover", cssColour(hover)},
                           {"colour", cssColour(colour)},
                           {"drawnSize", drawnSizeLine("bW", "-1.0f")}});
}

