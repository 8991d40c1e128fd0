// Layout containers: the column (top to bottom), the row (left to right),
// the stack (on top of each other), the wrap (lines that break at the
// right edge of the room its parents give it), the flexible areas that share what a column or row leaves
// over, the spacer, the padding and the page widget. Child sizes, sums,
// gaps and flex totals are worked out here and written as constants; the
// emitted code places the children every frame.
#include <algorithm>
#include <string>
#include <vector>

#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

const char* const ANIMATION_KIND = "அசைவூட்டம்";

// The share of a flexible area, 0 for any other kind; an expanded or empty
// area takes one share.
float flexShare(const WidgetNode& child) {
    if (auto flexible = dynamic_cast<const FlexibleNode*>(&child))
        return static_cast<float>(flexible->flex);
    return child.widgetType == kind::EXPANDED || child.widgetType == kind::EMPTY_AREA ? 1.0f : 0.0f;
}

bool isFlexible(const WidgetNode& child) { return dynamic_cast<const FlexibleNode*>(&child) != nullptr; }
bool takesOneShare(const WidgetNode& child) {
    return child.widgetType == kind::EXPANDED || child.widgetType == kind::EMPTY_AREA;
}

// The gap of a column, row or wrap: its value for the layout sums and the
// literal as written for the emitted "spacing".
struct Gap {
    float value = 0.0f;
    std::string lexeme;
};

Gap gapOf(const WidgetNode& widget) {
    Gap gap;
    if (const NumberLiteral* number = integerProperty(widget, key::GAP)) {
        gap.lexeme = integerLiteral(number);
        gap.value = integerValue(number);
    }
    return gap;
}

void writeSpacing(Generator& g, const Gap& gap, const char* start = "0.0f") {
    g.out << "        float spacing = " << start << ";\n";
    if (!gap.lexeme.empty())
        g.out << "        spacing = " << gap.lexeme << ";\n";
}

// The container's size along one axis: the forced size or the content size,
// then the first size key present (an integer literal wins even over a
// forced size; any other value changes nothing), else at a root the window.
void writeContainerSize(Generator& g, const WidgetNode& widget, const char* local, const char* forced,
                        const std::string& contentSize, const char* styleKey, const char* plainKey, bool root,
                        const char* window) {
    g.out << "        float " << local << " = (" << forced << " > 0.0f) ? " << forced << " : " << contentSize << ";\n";
    bool keyPresent = property(widget, styleKey) || property(widget, plainKey);
    std::string given = integerSizeText(widget, styleKey, plainKey);
    if (!given.empty())
        g.out << "        " << local << " = " << given << ";\n";
    else if (!keyPresent && root)
        g.out << "        if (" << forced << " < 0.0f) " << local << " = " << window << ";\n";
}

// ----- column

struct AxisSums {
    float sum = 0.0f;    // along the axis, gaps included
    float most = 0.0f;   // across it
    float totalFlex = 0.0f;
};

// The children's sizes along the layout's axis (summed, with the gaps) and
// across it (the largest), and their flex shares.
AxisSums axisSums(const std::vector<const WidgetNode*>& children, const Gap& gap, bool vertical) {
    AxisSums sums;
    for (const WidgetNode* child : children) {
        float along = vertical ? calculateWidgetHeight(child) : calculateWidgetWidth(child);
        float across = vertical ? calculateWidgetWidth(child) : calculateWidgetHeight(child);
        sums.sum += along;
        sums.most = std::max(sums.most, across);
        sums.totalFlex += flexShare(*child);
    }
    if (children.size() > 1)
        sums.sum += static_cast<float>(children.size() - 1) * gap.value;
    return sums;
}

// Whether a child says the size it drew along the layout's axis.
bool drawsAlong(const WidgetNode& child, bool vertical) {
    DrawnSize drawn = drawnSize(child);
    return vertical ? drawn.height : drawn.width;
}

// What a column or row knows of itself at generation time.
struct LinearLayout {
    std::vector<const WidgetNode*> children;
    Gap gap;
    AxisSums sums;
    bool root;
    bool scrolling;
    bool vertical;
    // With children that say the size they drew, the layout keeps what they
    // drew beyond their estimates in the last frame, in the per-node static
    // `drawnExtra` names: its content is the estimate and that, so its
    // alignment, its shares and its scrolling follow what is drawn. The
    // current frame's sum is `extraNow`.
    bool drawn;
    std::string drawnExtra;
    std::string extraNow;
    std::string content;  // the content's extent along the axis
    ScrollRegion region;
    // A column with children that say the width they drew is as wide as the
    // widest of them drew in the last frame (or its estimate), kept in the
    // per-node static `widest`; this frame's is `widestNow`, which starts at
    // the widest estimate of the other children.
    bool drawnAcross = false;
    std::string widest;
    float widestFixed = 0.0f;
};

LinearLayout linearLayout(Generator& g, const WidgetNode& widget, const Origin& origin, bool vertical) {
    LinearLayout layout;
    layout.children = childWidgets(widget);
    layout.gap = gapOf(widget);
    layout.sums = axisSums(layout.children, layout.gap, vertical);
    layout.root = isLiteralZero(origin.x);
    layout.scrolling = scrollsItself(widget);
    layout.vertical = vertical;
    unsigned long long node = nodeNumber(g, &widget);
    layout.drawn = std::any_of(layout.children.begin(), layout.children.end(),
                               [&](const WidgetNode* child) { return drawsAlong(*child, vertical); });
    layout.extraNow = vertical ? "drawnExtraH" : "drawnExtraW";
    layout.drawnExtra = layout.extraNow + "_" + std::to_string(node);
    if (vertical) {
        for (const WidgetNode* child : layout.children) {
            if (drawnSize(*child).width)
                layout.drawnAcross = true;
            else
                layout.widestFixed = std::max(layout.widestFixed, calculateWidgetWidth(child));
        }
        layout.widest = "drawnWidest_" + std::to_string(node);
    }
    layout.content = to_fstr(layout.sums.sum);
    // Children that take no room take no gap either, so the gaps taken away
    // may leave one too many when none takes any.
    if (layout.drawn)
        layout.content = "std::max(0.0f, " + layout.content + " + " + layout.drawnExtra + ")";
    // A scrolling row leaves up to 150 pixels of slack after its content, no
    // more than keeps its last child whole in the room it shows at its end;
    // a scrolling column holding a bottom bar scrolls its content out from
    // under the bar's strip.
    bool bar = std::any_of(layout.children.begin(), layout.children.end(),
                           [](const WidgetNode* child) { return child->widgetType == kind::BOTTOM_BAR; });
    std::string last = to_fstr(layout.children.empty() ? 0.0f : calculateWidgetWidth(layout.children.back()));
    std::string slack = " + std::min(150.0f, std::max(0.0f, rowW - " + last + "))";
    layout.region = vertical ? ScrollRegion{"colX", "colY", "colW", "colH", node,
                                            bar ? layout.content + " + " + BOTTOM_BAR_HEIGHT : layout.content, false,
                                            "std::min(colX + colW, winWidth)"}
                             : ScrollRegion{"rowX", "rowY", "rowW", "rowH", node, layout.content + slack, true};
    return layout;
}

void writeDrawnExtraKept(Generator& g, const LinearLayout& layout) {
    if (layout.drawn)
        g.out << "        static float " << layout.drawnExtra
              << " = 0.0f; // what its children drew beyond their estimates, in the last frame\n";
}

// The space the fixed children take, and the sum of this frame begun.
void writeDrawnExtraUsed(Generator& g, const LinearLayout& layout, const char* fixedSum) {
    if (!layout.drawn)
        return;
    g.out << "        " << fixedSum << " += " << layout.drawnExtra << ";\n";
    g.out << "        float " << layout.extraNow << " = 0.0f;\n";
}

void writeDrawnExtraSaved(Generator& g, const LinearLayout& layout) {
    if (layout.drawn)
        g.out << "        " << layout.drawnExtra << " = " << layout.extraNow << ";\n";
}

// After a child that says the size it drew: it takes that room instead of
// its estimate, the local `size`, and the difference counts in this frame's
// sum; then the cursor named `cursor` moves on by that room and the gap,
// unless it takes none (a hidden child), which takes no gap either.
void writeDrawnAlong(Generator& g, const LinearLayout& layout, const std::string& size,
                     const std::string& cursor) {
    const char* drawn = layout.vertical ? "g_drawnH" : "g_drawnW";
    g.out << "            if (" << drawn << " >= 0.0f) { " << layout.extraNow << " += " << drawn << " - " << size << "; "
          << size << " = " << drawn << "; } // the room it drew\n";
    g.out << "            if (" << size << " > 0.0f) " << cursor << " += " << size << " + spacing;\n";
    g.out << "            else " << layout.extraNow << " -= spacing; // no room, no gap\n";
}

// The scroll state and clip of a scrolling layout; gives the offset to
// start the cursor from ("" when it does not scroll).
std::string writeScrollingStart(Generator& g, const LinearLayout& layout) {
    if (!layout.scrolling)
        return "";
    const ScrollRegion& r = layout.region;
    std::string offset = writeScrollStart(g, r);
    writeClipStart(g, ClipKind::Replace, r.x, r.y, r.w, r.h);
    return " - " + offset;
}

void writeScrollingEnd(Generator& g, const LinearLayout& layout) {
    if (!layout.scrolling)
        return;
    writeClipEnd(g);
    writeScrollBar(g, layout.region);
}

// The space that is not shared out: what each fixed child and spacer takes,
// and the gaps between all the children, flexible ones included (one gap
// fewer than there are children).
void writeFixedSum(Generator& g, const std::vector<const WidgetNode*>& children, const char* sum,
                   const char* spacerKey, const std::string& spacerBase, bool vertical) {
    for (const WidgetNode* child : children) {
        if (child->widgetType == kind::SPACER) {
            std::string size = processPercentage(property(*child, spacerKey), spacerBase);
            if (!size.empty())
                g.out << "        " << sum << " += " << size << ";\n";
        } else if (flexShare(*child) == 0.0f) {
            float size = vertical ? calculateWidgetHeight(child) : calculateWidgetWidth(child);
            g.out << "        " << sum << " += " << plainNumber(size) << ";\n";
        }
    }
    if (children.size() > 1)
        g.out << "        " << sum << " += " << wholeNumberText(static_cast<float>(children.size() - 1))
              << " * spacing; // the gaps between its children\n";
}

// The room the children after the one at `index` take below it in the
// column: their heights (a spacer's as it is worked out at run time, the
// bottom bar's strip along the window's bottom) and the gaps between them.
// A scrolling region before them leaves them that room on the screen.
std::string followingRoom(const LinearLayout& layout, size_t index) {
    float fixed = 0.0f;
    std::string runTime;
    for (size_t i = index + 1; i < layout.children.size(); ++i) {
        const WidgetNode& child = *layout.children[i];
        if (child.widgetType == ANIMATION_KIND)
            continue;
        fixed += layout.gap.value;
        std::string spacer = child.widgetType == kind::SPACER ? processPercentage(property(child, key::HEIGHT), "containerH")
                                                              : "";
        if (child.widgetType == kind::BOTTOM_BAR)
            runTime += std::string(" + ") + BOTTOM_BAR_HEIGHT;
        else if (!spacer.empty())
            runTime += " + " + spacer;
        else
            fixed += calculateWidgetHeight(&child);
    }
    return plainNumber(fixed) + runTime;
}

// The bottom of the room a column gives its children: none below a
// scrolling one (its content runs on), its own bottom when its height is
// given (a size key, or one its parent imposes), else the bottom of the
// room it was given itself.
std::string childRoomBottom(const WidgetNode& widget, const LinearLayout& layout) {
    if (layout.scrolling)
        return "-1.0f";
    if (!integerSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT).empty())
        return "colY + containerH";
    return "(forcedH > 0.0f) ? colY + containerH : roomBottom";
}

// A text child in a column is centred by the width it measures at run time.
// Any other child that says the width it drew is placed by the width it
// drew in the last frame; the widest of what they drew is the column's
// width in the next.
void writeColumnChild(Generator& g, const LinearLayout& layout, size_t index) {
    const WidgetNode& child = *layout.children[index];
    const bool text = child.widgetType == kind::TEXT;
    g.out << "        {\n";
    if (readsRoomBottom(child))
        g.out << "            g_roomBottom = childRoomBottom < 0.0f ? -1.0f : childRoomBottom - ("
              << followingRoom(layout, index) << "); // the room the widgets after it leave it\n";
    g.out << "            float childW = " << plainNumber(calculateWidgetWidth(&child)) << ";\n";
    if (text) {
        float size = child.textStyle.fontSize > 0.0f ? child.textStyle.fontSize : 16.0f;
        g.out << fillTemplate(snippet::TEXT_CHILD_MEASURE, {{"value", textWidgetValue(g, property(child, key::TEXT))},
                                                             {"size", plainNumber(size)},
                                                             {"weight", textWeightText(child.textStyle)},
                                                             {"font", textFontText(child.textStyle)}});
    } else {
        writeKeptWidthBefore(g, child, "childW", 12);
    }
    if (child.widgetType != kind::SPACER) {
        g.out << "            float childX = colX + (containerW - childW) * (1.0f + alignX) / 2.0f;\n";
        g.out << "            if (childW > containerW) childX = colX;\n";
    }
    Origin origin{"childX", "currentY"};
    if (takesOneShare(child)) {
        if (child.widgetType != kind::EMPTY_AREA)
            emitChild(g, &child, origin, "-1.0f", "unitFlexH");
        g.out << "            currentY += unitFlexH + spacing;\n";
    } else if (isFlexible(child)) {
        std::string share = plainNumber(flexShare(child));
        emitChild(g, &child, origin, "-1.0f", "unitFlexH * " + share);
        g.out << "            currentY += (unitFlexH * " << share << ") + spacing;\n";
    } else if (child.widgetType == kind::SPACER) {
        g.out << "            float current_hH = 0.0f;\n";
        std::string size = processPercentage(property(child, key::HEIGHT), "(forcedH > 0.0f ? forcedH : containerH)");
        if (!size.empty())
            g.out << "            current_hH = " << size << ";\n";
        g.out << "            currentY += current_hH + spacing;\n";
    } else if (drawsAlong(child, true)) {
        g.out << "            float childH = " << to_fstr(calculateWidgetHeight(&child)) << ";\n";
        emitChild(g, &child, origin);
        writeDrawnAlong(g, layout, "childH", "currentY");
    } else {
        emitChild(g, &child, origin);
        float height = calculateWidgetHeight(&child);
        if (height > 0.0f)
            g.out << "            currentY += " << to_fstr(height) << " + spacing;\n";
    }
    if (!text)
        writeKeptWidthAfter(g, child, "childW", 12);
    if (drawnSize(child).width)
        g.out << snippet::WIDEST_DRAWN;
    g.out << "        }\n";
}

// ----- row

// The children's top, chosen by the row's vertical alignment.
std::string rowChildTop(சீரமைப்பு_வகை alignment) {
    int value = static_cast<int>(alignment);
    if (value >= 3 && value <= 5)
        return "rowY + (containerH - childH_val) / 2.0f";
    if (value >= 6 && value <= 8)
        return "rowY + (containerH - childH_val)";
    return "rowY";
}

void writeRowChild(Generator& g, const LinearLayout& layout, const WidgetNode& child, const std::string& top) {
    g.out << "        {\n";
    if (child.widgetType == kind::SPACER) {
        g.out << "            float current_wW = 0.0f;\n";
        std::string size = processPercentage(property(child, key::WIDTH), "(forcedW > 0.0f ? forcedW : containerW)");
        if (!size.empty())
            g.out << "            current_wW = " << size << ";\n";
        g.out << "            currentX += current_wW + spacing;\n";
        g.out << "        }\n";
        return;
    }
    std::string width = takesOneShare(child) ? "unitFlexW"
                        : isFlexible(child)  ? "unitFlexW * " + plainNumber(flexShare(child))
                                             : plainNumber(calculateWidgetWidth(&child));
    g.out << "            float current_wW = " << width << ";\n";
    g.out << "            float childH_val = " << to_fstr(calculateWidgetHeight(&child)) << ";\n";
    g.out << "            float finalChildY = " << top << ";\n";
    bool shares = takesOneShare(child) || isFlexible(child);
    if (child.widgetType != kind::EMPTY_AREA)
        emitChild(g, &child, {"currentX", "finalChildY"}, shares ? "current_wW" : "-1.0f", "-1.0f");
    if (drawnSize(child).height)
        g.out << "            if (g_drawnH > tallestNow) tallestNow = g_drawnH; // the height it drew\n";
    if (!shares && drawsAlong(child, false))
        writeDrawnAlong(g, layout, "current_wW", "currentX");
    else
        g.out << "            currentX += current_wW + spacing;\n";
    g.out << "        }\n";
}

// The rectangle a column takes, colW by colH. A scrolling one shows the
// room it has on the screen: its given height (a size key, or one its
// parent imposes), else from its top to the bottom of the room it is given
// (none inside another scrolling region: it shows all of its content and
// that region scrolls it). Sized by its content, it keeps a strip for its
// bar beside the content; given a width (a key, its parent's, or the
// window's at the page's root), its bar stands inside that width's edge.
void writeColumnRoom(Generator& g, const WidgetNode& widget, const LinearLayout& layout) {
    if (!layout.scrolling) {
        g.out << "        float colW = containerW;\n";
        g.out << "        float colH = containerH;\n";
        return;
    }
    bool widthGiven = layout.root || !integerSizeText(widget, key::STYLE_WIDTH, key::WIDTH).empty();
    if (widthGiven)
        g.out << "        float colW = containerW;\n";
    else
        g.out << "        float colW = containerW + ((forcedW > 0.0f) ? 0.0f : " << wholeNumberText(SCROLL_BAR_ROOM)
              << "); // its bar's strip beside its content\n";
    if (!integerSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT).empty())
        g.out << "        float colH = containerH;\n";
    else
        g.out << "        float colH = (forcedH > 0.0f || g_roomBottom < 0.0f) ? containerH : "
                 "std::max(0.0f, g_roomBottom - colY); // the room it has on the screen\n";
}

// The rectangle a row takes, rowW by rowH. A scrolling one shows the room
// it has on the screen: its given width (a size key, or one its parent
// imposes), else from its left to the right edge of the room it is given.
// Sized by its content's height, it keeps a strip for its bar below the
// content; given a height, its bar stands inside that height's edge.
void writeRowRoom(Generator& g, const WidgetNode& widget, const LinearLayout& layout) {
    if (layout.scrolling && integerSizeText(widget, key::STYLE_WIDTH, key::WIDTH).empty())
        g.out << "        float rowW = (forcedW > 0.0f) ? containerW : std::max(0.0f, (g_roomRight > 0.0f ? "
                 "g_roomRight : winWidth) - rowX); // the room it has on the screen\n";
    else
        g.out << "        float rowW = containerW;\n";
    if (layout.scrolling && !layout.root && integerSizeText(widget, key::STYLE_HEIGHT, key::HEIGHT).empty())
        g.out << "        float rowH = containerH + ((forcedH > 0.0f) ? 0.0f : " << wholeNumberText(SCROLL_BAR_ROOM)
              << "); // its bar's strip below its content\n";
    else
        g.out << "        float rowH = containerH;\n";
}

}  // namespace

void emitColumn(Generator& g, const WidgetNode& widget, const Origin& origin) {
    LinearLayout layout = linearLayout(g, widget, origin, true);
    g.out << "    {\n";
    g.out << "        float colX = " << origin.x << ";\n";
    g.out << "        float colY = " << origin.y << ";\n";
    writeDrawnExtraKept(g, layout);
    std::string contentW = to_fstr(layout.sums.most);
    if (layout.drawnAcross) {
        g.out << "        static float " << layout.widest << " = " << contentW
              << "; // the widest its children drew, in the last frame\n";
        contentW = layout.widest;
    }
    writeContainerSize(g, widget, "containerW", "forcedW", contentW, key::STYLE_WIDTH, key::WIDTH, layout.root,
                       "winWidth");
    g.out << "        containerW = responsiveW(containerW, winWidth, 0.0f);\n";
    writeContainerSize(g, widget, "containerH", "forcedH", layout.content, key::STYLE_HEIGHT, key::HEIGHT,
                       layout.root, "winHeight");
    writeColumnRoom(g, widget, layout);
    std::string scrolled = writeScrollingStart(g, layout);
    writeAlignmentFactors(g, widget.alignment);
    g.out << "        float totalContentH = " << layout.content << ";\n";
    g.out << "        float startY = colY + (containerH - totalContentH) * (1.0f + alignY) / 2.0f;\n";
    // Content taller than the column starts at its top, as a child wider
    // than it starts at its left edge: else a centred column's first
    // children stood above it, where no scroll reaches.
    g.out << "        if (totalContentH > containerH) startY = colY;\n";
    g.out << "        float currentY = startY" << scrolled << ";\n";
    g.out << "        float fixedHeightSum = 0.0f;\n";
    g.out << "        float totalFlex = " << wholeNumberText(layout.sums.totalFlex) << ";\n";
    writeSpacing(g, layout.gap);
    writeFixedSum(g, layout.children, "fixedHeightSum", key::HEIGHT, "containerH", true);
    writeDrawnExtraUsed(g, layout, "fixedHeightSum");
    g.out << "        float remainingH = containerH - fixedHeightSum;\n";
    g.out << "        if (remainingH < 0) remainingH = 0;\n";
    g.out << "        float unitFlexH = (totalFlex > 0) ? (remainingH / totalFlex) : 0.0f;\n";
    if (layout.drawnAcross)
        g.out << "        float widestNow = " << to_fstr(layout.widestFixed) << ";\n";
    const bool roomBottom = std::any_of(layout.children.begin(), layout.children.end(),
                                        [](const WidgetNode* child) { return readsRoomBottom(*child); });
    if (roomBottom) {
        g.out << "        float roomBottom = g_roomBottom;\n";
        g.out << "        float childRoomBottom = " << childRoomBottom(widget, layout) << ";\n";
    }
    // An animation written as a child counts in the sums but is not drawn.
    for (size_t i = 0; i < layout.children.size(); ++i)
        if (layout.children[i]->widgetType != ANIMATION_KIND)
            writeColumnChild(g, layout, i);
    if (roomBottom)
        g.out << "        g_roomBottom = roomBottom;\n";
    writeDrawnExtraSaved(g, layout);
    if (layout.drawnAcross)
        g.out << "        " << layout.widest << " = widestNow;\n";
    writeScrollingEnd(g, layout);
    // A column in a column gets its parent's cursor under its own name:
    // that assignment would be to itself, so it is left out.
    if (origin.y != "currentY")
        writeCursorWriteBack(g, origin.y, "currentY");
    // Holding a child that says its height, the column says its own: its
    // estimate and what its children drew beyond theirs; holding one that
    // says its width, it says its own width. A scrolling column says the
    // room it shows on the screen, its bar's strip included.
    if (layout.scrolling)
        g.out << drawnSizeLine(layout.drawnAcross ? "colW" : "-1.0f", "colH");
    else if (layout.drawn || layout.drawnAcross)
        g.out << drawnSizeLine(layout.drawnAcross ? "containerW" : "-1.0f",
                               layout.drawn ? to_fstr(calculateWidgetHeight(&widget)) + " + " + layout.extraNow
                                            : "-1.0f");
    g.out << "    }\n";
}

void emitRow(Generator& g, const WidgetNode& widget, const Origin& origin) {
    LinearLayout layout = linearLayout(g, widget, origin, false);
    g.out << "    {\n";
    g.out << "        float rowX = " << origin.x << ";\n";
    g.out << "        float rowY = " << origin.y << ";\n";
    writeDrawnExtraKept(g, layout);
    writeContainerSize(g, widget, "containerW", "forcedW", layout.content, key::STYLE_WIDTH, key::WIDTH, layout.root,
                       "winWidth");
    writeContainerSize(g, widget, "containerH", "forcedH", to_fstr(layout.sums.most), key::STYLE_HEIGHT, key::HEIGHT,
                       layout.root, "winHeight");
    writeRowRoom(g, widget, layout);
    std::string scrolled = writeScrollingStart(g, layout);
    writeAlignmentFactors(g, widget.alignment);
    g.out << "        float fixedWidthSum = 0.0f;\n";
    g.out << "        float totalFlex = " << wholeNumberText(layout.sums.totalFlex) << ";\n";
    writeSpacing(g, layout.gap);
    writeFixedSum(g, layout.children, "fixedWidthSum", key::WIDTH, "(forcedW > 0.0f ? forcedW : containerW)", false);
    writeDrawnExtraUsed(g, layout, "fixedWidthSum");
    g.out << "        float remainingW = containerW - fixedWidthSum;\n";
    g.out << "        if (remainingW < 0) remainingW = 0;\n";
    g.out << "        float unitFlexW = (totalFlex > 0) ? (remainingW / totalFlex) : 0.0f;\n";
    g.out << "        float usedW = (totalFlex > 0.0f) ? containerW : fixedWidthSum;\n";
    g.out << "        float startX = rowX + (containerW - usedW) * (1.0f + alignX) / 2.0f;\n";
    g.out << "        if (usedW > containerW) startX = rowX; // content wider than the row starts at its left edge\n";
    g.out << "        float currentX = startX" << scrolled << ";\n";
    std::string top = rowChildTop(widget.alignment);
    // Holding a child that says its height, the row says its own: the
    // tallest of its height and what its children drew.
    const bool saysHeight = ownDrawnSize(widget).height;
    if (saysHeight)
        g.out << "        float tallestNow = containerH;\n";
    auto children = [&] {
        for (const WidgetNode* child : layout.children)
            writeRowChild(g, layout, *child, top);
    };
    // A scrolling row's room has no right edge.
    if (layout.scrolling)
        withRoomRight(g, "-1.0f", children);
    else
        children();
    writeDrawnExtraSaved(g, layout);
    writeScrollingEnd(g, layout);
    // Holding a child that says the width it drew, the row says the width
    // it takes; holding one that says its height, or scrolling, its height.
    if (layout.drawn || saysHeight)
        g.out << drawnSizeLine(layout.drawn ? "rowW" : "-1.0f",
                               saysHeight ? "tallestNow + (rowH - containerH)" : "-1.0f");
    g.out << "    }\n";
}

void emitStack(Generator& g, const WidgetNode& widget, const Origin& origin) {
    std::vector<const WidgetNode*> children = childWidgets(widget);
    std::pair<float, float> factors = getAlignmentCoords(widget.alignment);
    float stackW = 0.0f, stackH = 0.0f;
    for (const auto& child : widget.children) {
        stackW = std::max(stackW, calculateWidgetWidth(child.get()));
        stackH = std::max(stackH, calculateWidgetHeight(child.get()));
    }
    g.out << "    {\n";
    g.out << "        float stackW = " << plainNumber(stackW) << ";\n";
    g.out << "        float stackH = " << plainNumber(stackH) << ";\n";
    g.out << "        float sStartX = " << origin.x << ";\n";
    g.out << "        float sStartY = " << origin.y << ";\n";
    // A child that says the width it drew is aligned by the width it drew
    // in the last frame.
    for (const WidgetNode* child : children) {
        const NumberLiteral* dx = integerProperty(*child, "நகர்வு_X");
        const NumberLiteral* dy = integerProperty(*child, "நகர்வு_Y");
        const bool drawnWidth = drawnSize(*child).width;
        g.out << "        {\n";
        if (drawnWidth) {
            g.out << "            float childW = " << plainNumber(calculateWidgetWidth(child)) << ";\n";
            writeKeptWidthBefore(g, *child, "childW", 12);
        }
        g.out << "            float childX = sStartX + (stackW - "
              << (drawnWidth ? "childW" : plainNumber(calculateWidgetWidth(child))) << ") * (1.0f + "
              << factorText(factors.first) << ") / 2.0f + " << plainNumber(dx ? integerValue(dx) : 0.0f) << ";\n";
        g.out << "            float childY = sStartY + (stackH - " << plainNumber(calculateWidgetHeight(child))
              << ") * (1.0f + " << factorText(factors.second) << ") / 2.0f + "
              << plainNumber(dy ? integerValue(dy) : 0.0f) << ";\n";
        emitChild(g, child, {"childX", "childY"});
        writeKeptWidthAfter(g, *child, "childW", 12);
        g.out << "        }\n";
    }
    g.out << "    }\n";
}

// A child goes to the next line when it would pass the line's end, unless
// it is the line's first. A hidden one has no place in the lines.
void emitWrap(Generator& g, const WidgetNode& widget, const Origin& origin) {
    g.out << fillTemplate(snippet::WRAP_HEAD, {{"x", origin.x}, {"y", origin.y}});
    writeSpacing(g, gapOf(widget), "10.0f");
    for (const WidgetNode* child : childWidgets(widget)) {
        std::string block = writtenText(g, [&] {
            std::string keptWidth = writtenText(g, [&] { writeKeptWidthBefore(g, *child, "childW", 12); });
            g.out << fillTemplate(snippet::WRAP_CHILD, {{"w", plainNumber(calculateWidgetWidth(child))},
                                                        {"h", plainNumber(calculateWidgetHeight(child))},
                                                        {"keptWidth", keptWidth}});
            emitChild(g, child, {"curX", "curY"});
            writeKeptWidthAfter(g, *child, "childW", 12);
            writeTallestDrawn(g, *child, "rowMaxH", 12);
            g.out << "            if (curX + childW - wrapStartX > wrapDrawnW) wrapDrawnW = curX + childW - wrapStartX;\n";
            g.out << "            curX += childW + spacing;\n";
            g.out << "        }\n";
        });
        g.out << whenShown(*child, block);
    }
    // Its lines are as many as the room's width makes: it says the width of
    // its widest line and the height they take, and its parent steps over
    // it and centres it by that width.
    g.out << drawnSizeLine("wrapDrawnW", "curY + rowMaxH - wrapStartY");
    g.out << "    }\n";
}

// The page's children are roots: drawn at "0", "0" with the forced sizes
// as they are.
void emitPage(Generator& g, const WidgetNode& widget, const Origin&) {
    auto name = dynamic_cast<const StringLiteral*>(property(widget, key::PAGE));
    g.out << fillTemplate(snippet::PAGE_WIDGET, {{"name", escape_cpp_string(name ? name->value : "home")}});
    for (const WidgetNode* child : childWidgets(widget))
        g.generateWidgetCode(child, "0", "0");
    g.out << "    }\n";
}

void emitSpacer(Generator& g, const WidgetNode&, const Origin&) { g.out << "    // இவெ (Spacer) - Space reserved\n"; }

// An empty area draws nothing; in a column or row it takes one share.
void emitEmptyArea(Generator&, const WidgetNode&, const Origin&) {}

// An expanded or flexible area passes its first child through at its own
// origin; its share comes from the column or row around it.
void emitFlexibleArea(Generator& g, const WidgetNode& widget, const Origin& origin) {
    if (widget.children.empty())
        return;
    if (auto child = dynamic_cast<const WidgetNode*>(widget.children[0].get()))
        g.generateWidgetCode(child, origin.x, origin.y);
}

// Every child starts at the same inset corner. The origin is read into
// locals of other names first: a padding inside a column (or another
// padding) gets "childX" as its origin, and "float childX = childX + 16"
// would read the new local before it is set. When its first child says the
// size it drew, the padding says that size and the inset on both sides. Its
// children's room ends the inset before its own.
void emitPadding(Generator& g, const WidgetNode& widget, const Origin& origin) {
    const NumberLiteral* amount = integerProperty(widget, key::SIZE);
    std::string inset = wholeNumberText(amount ? integerValue(amount) : 0.0f);
    DrawnSize drawn = ownDrawnSize(widget);
    g.out << "    {\n";
    g.out << "        float padX = " << origin.x << " + " << inset << ";\n";
    g.out << "        float padY = " << origin.y << " + " << inset << ";\n";
    g.out << "        float childX = padX;\n";
    g.out << "        float childY = padY;\n";
    withRoomRight(g, "roomRight > 0.0f ? roomRight - " + inset + " : -1.0f", [&] {
        for (const WidgetNode* child : childWidgets(widget)) {
            g.generateWidgetCode(child, "childX", "childY");
            if ((drawn.width || drawn.height) && child == widget.children.front().get())
                g.out << "        float firstDrawnW = g_drawnW, firstDrawnH = g_drawnH; // what its first child drew\n";
        }
    });
    if (drawn.width || drawn.height) {
        std::string both = "2.0f * " + inset;
        g.out << drawnSizeLine("firstDrawnW < 0.0f ? -1.0f : firstDrawnW + " + both,
                               "firstDrawnH < 0.0f ? -1.0f : firstDrawnH + " + both);
    }
    g.out << "    }\n";
}
