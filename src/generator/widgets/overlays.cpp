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

#include "property_keys.h"
#include "template_fill.h"
#include "widgets.h"

namespace {

const char* const IMAGE_PATH = "பாதை";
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

// The page beneath is darkened on the text layer, and the alert's own shape
// is cut out of the dimming again (which also erases page texts there); the
// page's input elements are cut away under the box.
const char* const ALERT_BODY = R"(            nvgResetScissor(vg);
            float alertW = 400.0f;
@{width}            float alertH = 280.0f;
@{height}            float radius = 16.0f, shadow = 8.0f;
@{radius}@{shadow}            alertW = responsiveW(alertW, winWidth, 40.0f);
            float alertX = (winWidth - alertW) / 2.0f;
            float alertY = (winHeight - alertH) / 2.0f;
            _KovuraiCoverArea(alertX, alertY, alertW, alertH, false);
            EM_ASM({
                var canvas = document.getElementById('textCanvas');
                if (canvas) {
                    var ctx = canvas.getContext('2d');
                    ctx.save();
                    ctx.fillStyle = 'rgba(0,0,0,0.63)';
                    ctx.fillRect(-100, -100, window.innerWidth + 200, window.innerHeight + 200);
                    ctx.restore();
                }
            });
            _KovuraiClearTextRounded(alertX, alertY, alertW, alertH, radius);
            if (shadow > 0.0f) {
                NVGpaint shadowPaint = nvgBoxGradient(vg, alertX, alertY + (shadow * 1.5f), alertW, alertH, radius, shadow * 4.0f, nvgRGBA(0,0,0,80), nvgRGBA(0,0,0,0));
                nvgBeginPath(vg);
                nvgRect(vg, alertX - shadow*5 - 10, alertY - shadow*5 - 10, alertW + shadow*10 + 20, alertH + shadow*12 + 20);
                nvgRoundedRect(vg, alertX, alertY, alertW, alertH, radius);
                nvgPathWinding(vg, NVG_HOLE);
                nvgFillPaint(vg, shadowPaint);
                nvgFill(vg);
            }
            nvgBeginPath(vg);
            nvgRoundedRect(vg, alertX, alertY, alertW, alertH, radius);
            nvgFillColor(vg, nvgRGBA(@{r}, @{g}, @{b}, 255));
            nvgFill(vg);
)";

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
        ALERT_BODY,
        {{"width", sizeLine("alertW", explicitSizeText(widget, key::STYLE_WIDTH, key::WIDTH, "winWidth"))},
         {"height", sizeLine("alertH", explicitSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT, "winHeight"))},
         {"radius", integerLine(widget, key::STYLE_RADIUS, "radius")},
         {"shadow", integerLine(widget, key::STYLE_SHADOW, "shadow")},
         {"r", std::to_string(channelByte(fill.r))},
         {"g", std::to_string(channelByte(fill.g))},
         {"b", std::to_string(channelByte(fill.b))}});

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

namespace {

// ----- info bar

const char* const INFO_BAR = R"(    {
        float sbX = std::floor(@{x});
        float sbY = std::floor(@{y});
        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
        float sbWidth = 300.0f;
        float sbHeight = 40.0f;
@{width}@{height}        if (forcedW > 0.0f) sbWidth = forcedW;
        if (forcedH > 0.0f) sbHeight = forcedH;
        sbWidth = responsiveW(sbWidth, winWidth, 0.0f);
        (void)winHeight;
        std::string msgText = @{message};
        float r=50.0f/255.0f, g=50.0f/255.0f, b=50.0f/255.0f, a=230.0f/255.0f;
@{colour}        nvgBeginPath(vg);
        nvgRect(vg, sbX-5, sbY-5, sbWidth+10, sbHeight+10);
        nvgRoundedRect(vg, sbX, sbY, sbWidth, sbHeight, sbHeight / 2.0f);
        nvgPathWinding(vg, NVG_HOLE);
        nvgFillPaint(vg, nvgBoxGradient(vg, sbX, sbY+2, sbWidth, sbHeight, sbHeight/2, 4, nvgRGBA(0,0,0,60), nvgRGBA(0,0,0,0)));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, sbX, sbY, sbWidth, sbHeight, sbHeight / 2.0f);
        nvgFillColor(vg, nvgRGBAf(r, g, b, a));
        nvgFill(vg);
        float txtX = sbX + (sbWidth / 2.0f);
        float txtY = sbY + (sbHeight / 2.0f) - 8.0f;
        #ifdef __EMSCRIPTEN__
        drawFixedText(txtX, txtY, msgText.c_str(), "#FFFFFF", 16.0f, "center");
        #endif
    }
)";

}  // namespace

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
    g.out << fillTemplate(INFO_BAR, {{"x", origin.x},
                                     {"y", origin.y},
                                     {"width", width.empty() ? "" : "        sbWidth = " + width + ";\n"},
                                     {"height", height.empty() ? "" : "        sbHeight = " + height + ";\n"},
                                     {"message", textLiteralText(message ? message->value : "தகவல்")},
                                     {"colour", colour}});
}

namespace {

// ----- bottom bar

// The highlighted item is a constant: a click shows a ring where it landed
// and runs the bar's action, but moves no highlight. The bar hides what the
// page drew beneath it: the texts there are erased from the text layer and
// the page's input elements are cut away there.
const char* const BOTTOM_BAR_HEAD = R"(    {
        float winW = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winH = EM_ASM_DOUBLE({ return window.innerHeight; });
        float navH = @{height};
        float navY = winH - navH;
        int currentIndex = @{selected};
@{colour}        nvgBeginPath(vg);
        nvgRect(vg, 0, navY-4, winW, 4);
        nvgFillPaint(vg, nvgBoxGradient(vg, 0, navY-2, winW, navH, 0, 4, nvgRGBA(0,0,0,30), nvgRGBA(0,0,0,0)));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRect(vg, 0, navY, winW, navH);
        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));
        nvgFill(vg);
        _KovuraiClearText(0, navY, winW, navH);
        _KovuraiCoverArea(0, navY, winW, navH, false);
        int itemCount = @{count};
        float itemW = winW / (float)(itemCount > 0 ? itemCount : 1);
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isNavClicked = g_mouseClicked && (my >= navY);
        if (isNavClicked) {
            int clickedIdx = (int)(mx / itemW);
            nvgBeginPath(vg);
            nvgCircle(vg, (clickedIdx * itemW) + (itemW / 2.0f), navY + (navH / 2.0f), 20.0f);
            nvgFillColor(vg, nvgRGBA(0,0,0,20));
            nvgFill(vg);
@{action}        }
)";

const char* const BOTTOM_ITEM_HEAD = R"(        {
            float iX = @{i} * itemW;
            float cX = iX + (itemW / 2.0f);
            float iconY = navY + 18.0f;
            float textY = navY + 44.0f;
            bool isSelected = (@{i} == currentIndex);
            std::string htmlColor = isSelected ? "#2196F3" : "#757575";
            (void)iconY; (void)textY;
)";

const char* const BOTTOM_ITEM_ICON = R"(            static int navImg_@{node} = nvgCreateImage(vg, @{path}, 0);
            if (navImg_@{node} > 0) {
                NVGpaint iconPaint = nvgImagePattern(vg, cX - 12, iconY - 12, 24, 24, 0, navImg_@{node}, isSelected ? 1.0f : 0.5f);
                nvgBeginPath(vg);
                nvgRect(vg, cX - 12, iconY - 12, 24, 24);
                nvgFillPaint(vg, iconPaint);
                nvgFill(vg);
            }
)";

const char* const BOTTOM_ITEM_LABEL = R"(            #ifdef __EMSCRIPTEN__
            drawFixedText(cX, textY, @{label}, htmlColor.c_str(), 11.0f, "center");
            #endif
)";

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
            if (const StringLiteral* path = textProperty(*child, IMAGE_PATH))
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
    g.out << fillTemplate(BOTTOM_BAR_HEAD,
                          {{"height", BOTTOM_BAR_HEIGHT},
                           {"selected", selected ? "(int)" + integerLiteral(selected) : "0"},
                           {"colour", barColourLine(g, widget, KovuraiColor{1.0f, 1.0f, 1.0f, 1.0f})},
                           {"count", std::to_string(items.size())},
                           {"action", clickAction(g, widget, "clickedIdx >= 0 && clickedIdx < itemCount", 12)}});
    for (size_t i = 0; i < items.size(); ++i) {
        BottomItem parts = bottomItem(*items[i]);
        g.out << fillTemplate(BOTTOM_ITEM_HEAD, {{"i", std::to_string(i)}});
        if (parts.path)
            g.out << fillTemplate(BOTTOM_ITEM_ICON, {{"node", std::to_string(nodeNumber(g, items[i]))},
                                                     {"path", textLiteralText(parts.path->value)}});
        if (parts.label)
            g.out << fillTemplate(BOTTOM_ITEM_LABEL, {{"label", textLiteralText(parts.label->value)}});
        g.out << "        }\n";
    }
    g.out << "    }\n";
}

namespace {

// ----- tabs

// The selected tab is kept per tab-bar node from the first frame on; a
// click on a tab selects it.
const char* const TABS_HEAD = R"(    {
        float tbX = @{x};
        float tbY = @{y};
        float tbW = EM_ASM_DOUBLE({ return window.innerWidth; });
        float tbH = 50.0f;
        static int curTabIdx_@{node} = @{selected};
        int& curTabIdx = curTabIdx_@{node};
@{colour}        nvgBeginPath(vg);
        nvgRect(vg, tbX, tbY, tbW, tbH);
        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRect(vg, tbX, tbY+tbH, tbW, 6);
        nvgFillPaint(vg, nvgBoxGradient(vg, tbX, tbY+tbH-2, tbW, 6, 0, 6, nvgRGBA(0,0,0,30), nvgRGBA(0,0,0,0)));
        nvgFill(vg);
        int tabCount = @{count};
        float tabW = tbW / (float)(tabCount > 0 ? tabCount : 1);
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isTabClicked = g_mouseClicked && (mx >= tbX && mx <= tbX + tbW && my >= tbY && my <= tbY + tbH);
        if (isTabClicked) {
            int clickedTab = (int)((mx - tbX) / tabW);
            nvgBeginPath(vg);
            nvgCircle(vg, tbX + (clickedTab * tabW) + (tabW / 2.0f), tbY + (tbH/2.0f), 20.0f);
            nvgFillColor(vg, nvgRGBA(255,255,255,30));
            nvgFill(vg);
            if (clickedTab >= 0 && clickedTab < tabCount) {
                curTabIdx = clickedTab;
@{action}            }
        }
        float indX = tbX + (curTabIdx * tabW);
        nvgBeginPath(vg);
        nvgRect(vg, indX, tbY + tbH - 3.0f, tabW, 3.0f);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
)";

// A label's line is centred on the bar.
const char* const TAB_LABEL = R"(        {
            float tx = tbX + (@{i} * tabW) + (tabW / 2.0f);
            bool isSelected = (@{i} == curTabIdx);
            std::string tColor = isSelected ? "#FFFFFF" : "#E0E0E0";
            float fontSize = isSelected ? 15.0f : 14.0f;
            float ty = tbY + (tbH - fontSize) / 2.0f;
            #ifdef __EMSCRIPTEN__
            drawFixedText(tx, ty, @{label}, tColor.c_str(), fontSize, "center");
            #endif
        }
)";

}  // namespace

void emitTabs(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const NumberLiteral* selected = integerProperty(widget, TAB_SELECTED);
    std::vector<const WidgetNode*> tabs = childrenOfKind(widget, kind::TAB_ITEM);
    std::string action;
    if (const Expression* value = property(widget, key::ON_PRESS))
        action = writtenText(g, [&] { writeCallbackAction(g, value, 16); });
    g.out << fillTemplate(TABS_HEAD, {{"x", origin.x},
                                      {"y", origin.y},
                                      {"node", std::to_string(nodeNumber(g, &widget))},
                                      {"selected", selected ? integerLiteral(selected) : "0"},
                                      {"colour", barColourLine(g, widget, colourOfText(g, "#2196F3"))},
                                      {"count", std::to_string(tabs.size())},
                                      {"action", action}});
    for (size_t i = 0; i < tabs.size(); ++i)
        if (const StringLiteral* label = textProperty(*tabs[i], key::TEXT))
            g.out << fillTemplate(TAB_LABEL, {{"i", std::to_string(i)}, {"label", textLiteralText(label->value)}});
    g.out << "    }\n";
}

namespace {

// ----- snack bar

const char* const SNACK_BAR_ACTION = R"(std::function<std::any()>([=]() mutable -> std::any {
    global_vars["active_sb"] = std::any(true);
#ifdef __EMSCRIPTEN__
    global_vars["sb_start_time"] = std::any(emscripten_get_now());
#else
    global_vars["sb_start_time"] = std::any(0.0);
#endif
    global_vars["sb_y_pos"] = std::any(-100.0f);
    global_vars["sb_msg"] = @{message};
    global_vars["sb_bg_r"] = std::any((int)@{r});
    global_vars["sb_bg_g"] = std::any((int)@{g});
    global_vars["sb_bg_b"] = std::any((int)@{b});
    return std::any();
}))";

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
    g.out << fillTemplate(SNACK_BAR_ACTION, {{"message", message},
                                             {"r", std::to_string(channelByte(background.r))},
                                             {"g", std::to_string(channelByte(background.g))},
                                             {"b", std::to_string(channelByte(background.b))}});
}

// Written where a statement stands (among a container's children), a snack
// bar is a value nobody calls: it shows nothing and draws nothing.
void emitSnackBar(Generator& g, const WidgetNode&, const Origin&) {
    g.out << "    // a snack bar shows only when an action calls it\n";
}
