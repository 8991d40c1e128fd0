// Compile-time widget metrics: the width and height in pixels that layout
// code assumes for a widget subtree, worked out from the syntax tree alone
// (never from the window: a percentage counts 0 here), and the alignment
// factors that place content inside a box.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "property_keys.h"
#include "widgets.h"

namespace {

using Size = std::optional<float>;

const WidgetNode* asWidgetNode(const Statement* statement) { return dynamic_cast<const WidgetNode*>(statement); }

// A whole-number literal's value as a float (one past a float ends the
// build at its line).
Size wholeNumber(const Expression* value) {
    auto number = dynamic_cast<const NumberLiteral*>(value);
    if (!number)
        return std::nullopt;
    return integerValue(number);
}

bool isPercentage(const Expression* value) { return dynamic_cast<const PercentageLiteral*>(value) != nullptr; }
bool isConditional(const Expression* value) { return dynamic_cast<const TernaryExpression*>(value) != nullptr; }

// One key of an explicit size: a percentage gives 0, a whole number its
// value; anything else (or no key) does not decide. With `conditionalIsZero`
// a conditional expression gives 0 too.
Size keySize(const WidgetNode& widget, const char* name, bool conditionalIsZero = false) {
    const Expression* value = property(widget, name);
    if (!value)
        return std::nullopt;
    if (isPercentage(value) || (conditionalIsZero && isConditional(value)))
        return 0.0f;
    return wholeNumber(value);
}

// Which keys give a kind its explicit size.
enum class Keys {
    None,       // none is read
    Both,       // "style_" + key first, then the plain key
    PlainOnly,  // the plain key alone
};

Size explicitSize(const WidgetNode& widget, Keys keys, const char* styleKey, const char* plainKey) {
    if (keys == Keys::None)
        return std::nullopt;
    if (keys == Keys::Both)
        if (Size style = keySize(widget, styleKey))
            return style;
    return keySize(widget, plainKey);
}

Size explicitWidth(const WidgetNode& widget, Keys keys = Keys::Both) {
    return explicitSize(widget, keys, key::STYLE_WIDTH, key::WIDTH);
}
Size explicitHeight(const WidgetNode& widget, Keys keys = Keys::Both) {
    return explicitSize(widget, keys, key::STYLE_HEIGHT, key::HEIGHT);
}

size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

// The code points of the "உரை" text literal, or `otherwise`.
float labelLength(const WidgetNode& widget, float otherwise) {
    auto text = dynamic_cast<const StringLiteral*>(property(widget, key::TEXT));
    return text ? static_cast<float>(codePoints(text->value)) : otherwise;
}

float styleSize(const WidgetNode& widget, float otherwise) {
    return wholeNumber(property(widget, key::STYLE_SIZE)).value_or(otherwise);
}

// A button's label: 32 + n x (0.45 x s), at least 80.
float labelEstimate(const WidgetNode& widget, float fontSize) {
    float width = 32.0f + labelLength(widget, 0.0f) * (0.45f * fontSize);
    return std::max(width, 80.0f);
}

// ----- children

const Statement* firstChild(const WidgetNode& widget) {
    return widget.children.empty() ? nullptr : widget.children[0].get();
}

float widest(const WidgetNode& widget) {
    float most = 0.0f;
    for (const auto& child : widget.children)
        most = std::max(most, calculateWidgetWidth(child.get()));
    return most;
}

float tallest(const WidgetNode& widget) {
    float most = 0.0f;
    for (const auto& child : widget.children)
        most = std::max(most, calculateWidgetHeight(child.get()));
    return most;
}

// The children's sizes end to end, with `gap` between two neighbours.
float sumWithGaps(const WidgetNode& widget, float (*measure)(const Statement*), float gap) {
    float total = 0.0f;
    for (const auto& child : widget.children)
        total += measure(child.get());
    if (widget.children.size() >= 2)
        total += static_cast<float>(widget.children.size() - 1) * gap;
    return total;
}

float gapOr(const WidgetNode& widget, float otherwise) { return wholeNumber(property(widget, key::GAP)).value_or(otherwise); }

// ----- kinds with a rule of their own

float textWidth(const WidgetNode& widget) {
    float size = widget.textStyle.fontSize > 0.0f ? widget.textStyle.fontSize : styleSize(widget, 16.0f);
    return labelLength(widget, 10.0f) * (0.65f * size);
}
// The room of its line: Noto Sans Tamil's letters reach from a sixth of the
// size above the top of the em square to a third below its bottom. The
// text says the room it drew, in its own face and size, once drawn.
float textHeight(const WidgetNode& widget) {
    float size = widget.textStyle.fontSize > 0.0f ? widget.textStyle.fontSize : 16.0f;
    return 1.25f * size;
}

float textButtonWidth(const WidgetNode& widget) { return labelEstimate(widget, styleSize(widget, 16.0f)); }
float textButtonHeight(const WidgetNode&) { return 40.0f; }

float buttonWidth(const WidgetNode& widget) { return explicitWidth(widget).value_or(labelEstimate(widget, 16.0f)); }
float buttonHeight(const WidgetNode& widget) { return explicitHeight(widget).value_or(40.0f); }

float checkBoxWidth(const WidgetNode& widget) {
    if (Size given = explicitWidth(widget))
        return *given;
    return widget.children.empty() ? 24.0f : 36.0f + calculateWidgetWidth(firstChild(widget));
}
float checkBoxHeight(const WidgetNode& widget) {
    return explicitHeight(widget).value_or(std::max(24.0f, calculateWidgetHeight(firstChild(widget))));
}

// A card takes the room it draws: 350 x 200 unless its size is given,
// whatever it holds (its children are clipped to it). Reserving only its
// first child's size and 20 let the card cover the widgets after it.
float cardWidth(const WidgetNode& widget) { return explicitWidth(widget).value_or(350.0f); }
float cardHeight(const WidgetNode& widget) { return explicitHeight(widget).value_or(200.0f); }

float spinnerSize(const WidgetNode& widget) { return styleSize(widget, 40.0f); }

// An avatar is as wide and as tall as the circle it draws: the diameter of
// its first size key (a radius doubled), 48 when that key has no size.
// Reserving 48 by 48 whatever the keys said let a larger avatar cover its
// neighbours.
float avatarDiameter(const WidgetNode& widget) {
    const Expression* value = nullptr;
    const AvatarSizeKey* sizeKey = avatarSizeKey(widget, value);
    if (!sizeKey)
        return 48.0f;
    if (isPercentage(value))
        return sizeKey->side == AvatarSizeKey::Radius ? 48.0f : 0.0f;
    Size given = wholeNumber(value);
    if (!given)
        return 48.0f;
    return sizeKey->side == AvatarSizeKey::Radius ? 2.0f * *given : *given;
}

// A percentage is not special in the tile's width: it is no whole number.
float listTileWidth(const WidgetNode& widget) { return wholeNumber(property(widget, key::WIDTH)).value_or(200.0f); }
float listTileHeight(const WidgetNode& widget) {
    if (Size given = keySize(widget, key::HEIGHT))
        return *given;
    return property(widget, key::SUBTITLE) ? 72.0f : 56.0f;
}

float firstChildWidth(const WidgetNode& widget) { return calculateWidgetWidth(firstChild(widget)); }
float firstChildHeight(const WidgetNode& widget) { return calculateWidgetHeight(firstChild(widget)); }

float columnHeight(const WidgetNode& widget) { return sumWithGaps(widget, calculateWidgetHeight, gapOr(widget, 0.0f)); }
// A scrolling column sized by its content keeps a strip for its bar beside
// it, a scrolling row one below it.
float barStrip(const WidgetNode& widget, const char* styleKey, const char* plainKey) {
    return scrollsItself(widget) && integerSizeText(widget, styleKey, plainKey).empty() ? SCROLL_BAR_ROOM : 0.0f;
}
float columnWidth(const WidgetNode& widget) { return widest(widget) + barStrip(widget, key::STYLE_WIDTH, key::WIDTH); }
float rowHeight(const WidgetNode& widget) { return tallest(widget) + barStrip(widget, key::STYLE_HEIGHT, key::HEIGHT); }
float rowWidth(const WidgetNode& widget) { return sumWithGaps(widget, calculateWidgetWidth, gapOr(widget, 0.0f)); }

float zero(const WidgetNode&) { return 0.0f; }
float wrapHeight(const WidgetNode& widget) { return 3.0f * tallest(widget) + 2.0f * gapOr(widget, 10.0f); }

// A grid is as wide and as tall as the columns and the gaps it draws.
float gridWidth(const WidgetNode& widget) {
    if (Size given = explicitWidth(widget))
        return *given;
    if (Size given = wholeNumber(property(widget, key::GRID_WIDTH)))
        return *given;
    float columns = static_cast<float>(gridColumns(widget));
    float cell = widest(widget);
    if (cell == 0.0f)
        cell = 150.0f;
    return columns * cell + (columns - 1.0f) * gridGap(widget, false);
}

float gridHeight(const WidgetNode& widget) {
    if (widget.children.empty())
        return 0.0f;
    int columns = gridColumns(widget);
    int count = static_cast<int>(widget.children.size());
    float rows = static_cast<float>((columns + count - 1) / columns);
    float cell = tallest(widget);
    if (cell == 0.0f)
        cell = 40.0f;
    return rows * cell + (rows - 1.0f) * gridGap(widget, true);
}

// A box takes its size from its first style child that decides, then from
// its own keys, else 100.
Size boxStyleSize(const WidgetNode& box, const char* name, bool conditionalIsZero) {
    for (const auto& child : box.children) {
        const WidgetNode* style = asWidgetNode(child.get());
        if (style && style->widgetType == kind::BOX_STYLE)
            if (Size given = keySize(*style, name, conditionalIsZero))
                return given;
    }
    return std::nullopt;
}

float boxWidth(const WidgetNode& widget) {
    if (Size given = boxStyleSize(widget, key::WIDTH, true))
        return *given;
    if (Size given = keySize(widget, key::STYLE_WIDTH, true))
        return *given;
    return keySize(widget, key::WIDTH, true).value_or(100.0f);
}
float boxHeight(const WidgetNode& widget) {
    if (Size given = boxStyleSize(widget, key::HEIGHT, false))
        return *given;
    return explicitHeight(widget).value_or(100.0f);
}

// The padding is read from its node (both of its words make one): 0 for a
// widget of the padding's word that is no padding node.
float paddingWidth(const WidgetNode& widget) {
    auto padding = dynamic_cast<const PaddingNode*>(&widget);
    return padding ? 2.0f * padding->padding + firstChildWidth(*padding) : 0.0f;
}
float paddingHeight(const WidgetNode& widget) {
    auto padding = dynamic_cast<const PaddingNode*>(&widget);
    return padding ? 2.0f * padding->padding + firstChildHeight(*padding) : 0.0f;
}

// A search bar written with its second word reads only the plain width key.
float searchBarWidth(const WidgetNode& widget) {
    Keys keys = widget.widgetType == kind::SEARCH_BAR ? Keys::Both : Keys::PlainOnly;
    return explicitWidth(widget, keys).value_or(350.0f);
}
float searchBarHeight(const WidgetNode& widget) { return explicitHeight(widget).value_or(50.0f); }

// ----- the size rule of each kind

// A fixed size that explicit keys may replace, or a size worked out from
// the widget's text, keys or children.
struct SizeRule {
    Keys widthKeys;
    float width;
    Keys heightKeys;
    float height;
    float (*computedWidth)(const WidgetNode&);  // nullptr for a fixed size
    float (*computedHeight)(const WidgetNode&);
};

// In the order of widget_kinds.def.
const SizeRule SIZE_RULES[] = {
#define FIXED_SIZE(widthKeys, width, heightKeys, height) \
    SizeRule{Keys::widthKeys, width, Keys::heightKeys, height, nullptr, nullptr}
#define COMPUTED_SIZE(width, height) SizeRule{Keys::None, 0, Keys::None, 0, width, height}
#define NO_SIZE FIXED_SIZE(None, 0, None, 0)
#define WIDGET_KIND(name, parser, emitter, size, ...) size,
#include "widget_kinds.def"
#undef WIDGET_KIND
#undef NO_SIZE
#undef COMPUTED_SIZE
#undef FIXED_SIZE
};

// The size rule of the kind one of whose words is `widgetType`, or nullptr.
const SizeRule* sizeRuleOf(const std::string& widgetType) {
    const WidgetKind* kind = widgetKindOfWord(widgetType);
    return kind && kind->index < std::size(SIZE_RULES) ? &SIZE_RULES[kind->index] : nullptr;
}

enum class Dimension { Width, Height };

// A kind's size; 0 for a statement that is no widget and for a word of no
// kind.
float measure(const Statement* statement, Dimension dimension) {
    const WidgetNode* widget = asWidgetNode(statement);
    const SizeRule* rule = widget ? sizeRuleOf(widget->widgetType) : nullptr;
    if (!rule)
        return 0.0f;
    if (dimension == Dimension::Width)
        return rule->computedWidth ? rule->computedWidth(*widget)
                                   : explicitWidth(*widget, rule->widthKeys).value_or(rule->width);
    return rule->computedHeight ? rule->computedHeight(*widget)
                                : explicitHeight(*widget, rule->heightKeys).value_or(rule->height);
}

}  // namespace

// The first of the two count keys that is present decides when it is a
// whole number; a count below 1 counts as 1, so that a grid always has a
// column to fill.
int gridColumns(const WidgetNode& grid) {
    const Expression* value = property(grid, key::GRID_COLUMNS);
    if (!value)
        value = property(grid, key::GRID_COLUMNS_TAMIL);
    int count = 2;
    if (auto number = dynamic_cast<const NumberLiteral*>(value))
        count = integerCount(number);
    return std::max(count, 1);
}

// The plain key's gap, which the Tamil key's overrides.
float gridGap(const WidgetNode& grid, bool vertical) {
    const char* const plain = vertical ? key::GRID_ROW_GAP : key::GRID_COLUMN_GAP;
    const char* const tamil = vertical ? "நெ_இவெ" : "கி_இவெ";
    float gap = 10.0f;
    for (const char* name : {plain, tamil})
        if (Size given = wholeNumber(property(grid, name)))
            gap = *given;
    return gap;
}

bool hasSizeRule(const std::string& widgetType) { return sizeRuleOf(widgetType) != nullptr; }

float calculateWidgetWidth(const Statement* statement) { return measure(statement, Dimension::Width); }
float calculateWidgetHeight(const Statement* statement) { return measure(statement, Dimension::Height); }

std::pair<float, float> getAlignmentCoords(சீரமைப்பு_வகை alignment) {
    int value = static_cast<int>(alignment);
    if (value < 0 || value > 8)
        return {-1.0f, -1.0f};
    return {static_cast<float>(value % 3 - 1), static_cast<float>(value / 3 - 1)};
}
