// Lists and grids: the list view (its children one under the other in a
// window-sized clip from its corner, scrolled by the wheel and by scroll
// requests), the grid view (cells in rows, fewer columns in narrow windows)
// and the list tile (a row with leading, title, subtitle and trailing
// widgets, a hover shade and a click action).
#include <algorithm>
#include <memory>
#include <string>

#include "property_keys.h"
#include "template_fill.h"
#include "widgets.h"

namespace {

const char* const H_GAP_TAMIL = "கி_இவெ";
const char* const V_GAP_TAMIL = "நெ_இவெ";
const char* const LEADING = "முன்னணி";
const char* const TITLE = "தலைப்பு";
const char* const TRAILING = "பின்னணி_விட்ஜெட்";

// ----- list view

// The visible area is the window, anchored at the list's corner, whatever
// the list's own size; the wheel counts while the pointer is in it, also
// over a horizontal scroll area.
const char* const LIST_SCROLL = R"(        static float @{offset} = 0.0f;
        float mouseX = EM_ASM_DOUBLE({ return window.mouseX || 0; });
        float mouseY = EM_ASM_DOUBLE({ return window.mouseY || 0; });
        if (mouseX >= listStartX && mouseX <= listStartX + winWidth && mouseY >= listStartY && mouseY <= listStartY + winHeight) {
            float wheel = EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
            @{offset} += wheel;
        }
        float maxScroll = totalContentHeight - winHeight;
        if (maxScroll < 0) maxScroll = 0;
        if (@{offset} < 0) @{offset} = 0;
        if (@{offset} > maxScroll) @{offset} = maxScroll;
        if (!g_scrollToId.empty() && g_widgetPositions.count(g_scrollToId)) {
            float targetY_id = g_widgetPositions[g_scrollToId].y;
            float desiredY = listStartY + 50.0f;
            float error = targetY_id - desiredY;
            @{offset} += error * 0.1f;
            bool hitLimit = false;
            if (@{offset} <= 0.5f) {
                @{offset} = 0.0f;
                hitLimit = (error < 0);
            }
            if (@{offset} >= maxScroll - 0.5f) {
                @{offset} = maxScroll;
                hitLimit = (error > 0);
            }
            if (std::abs(error) < 2.0f || hitLimit) g_scrollToId = "";
        }
        float currentY = listStartY - @{offset};
)";

// Each child is centred across the window by its width: the width it drew
// in the last frame for one that says it.
const char* const LIST_ITEM_OPEN = R"(        {
            float childW = @{w};
@{keptWidth}            float childX = listStartX + (winWidth - childW) / 2.0f;
            float itemH = @{h};
)";
const char* const LIST_ITEM_CLOSE = R"(            currentY += itemH;
        }
)";

// The bar lies in window coordinates, 6 in from the window's right edge.
const char* const LIST_BAR = R"(        if (maxScroll > 0) {
            float barH = (winHeight / totalContentHeight) * winHeight;
            float barY = (@{offset} / totalContentHeight) * winHeight;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, winWidth - 6, barY, 4, barH, 2);
            nvgFillColor(vg, nvgRGBA(0,0,0,100));
            nvgFill(vg);
        }
    }
)";

// ----- grid view

// The first of the keys present decides, when it is a whole number.
const NumberLiteral* firstInteger(const WidgetNode& widget, const char* first, const char* second) {
    const Expression* value = property(widget, first);
    return dynamic_cast<const NumberLiteral*>(value ? value : property(widget, second));
}

// A count below 1 counts as 1: every cell divides the width by it.
int columnCount(const WidgetNode& grid) {
    const NumberLiteral* count = firstInteger(grid, key::GRID_COLUMNS, key::GRID_COLUMNS_TAMIL);
    return count ? std::max(1, integerCount(count)) : 2;
}

// The gap of the plain key, which the Tamil key overrides.
float gridGap(const WidgetNode& grid, const char* plainKey, const char* tamilKey) {
    float gap = 10.0f;
    for (const char* name : {plainKey, tamilKey})
        if (const NumberLiteral* number = integerProperty(grid, name))
            gap = integerValue(number);
    return gap;
}

const char* const GRID_HEAD = R"(    {
        int cols = @{cols};
        if (cols > 1) {
            if (winWidth <= 768.0f && cols >= 3) cols = 2; // tablet
            if (winWidth <= 480.0f) cols = 1; // phone
        }
        if (cols < 1) cols = 1;
        float gapH = @{gapH};
        float gapV = @{gapV};
        float gX = @{x};
        float gY = @{y};
        float gW = @{w};
        float cellW = (gW - ((cols - 1) * gapH)) / cols;
@{drawnCells}        int colIndex = 0;
        float curX = gX;
        float curY = gY;
        float maxRowH = 0.0f;
)";

const char* const GRID_CELL_STEP = R"(        if (@{h} > maxRowH) maxRowH = @{h};
        colIndex++;
        curX += cellW + gapH;
        if (colIndex >= cols) {
            colIndex = 0;
            curX = gX;
            curY += maxRowH + gapV;
            maxRowH = 0.0f;
        }
)";

std::string gridWidthText(const WidgetNode& grid) {
    if (const NumberLiteral* width = firstInteger(grid, key::GRID_WIDTH, key::WIDTH))
        return integerLiteral(width);
    return to_fstr(calculateWidgetWidth(&grid));
}

// ----- list tile

const char* const TILE_HOVER = R"(        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isHover = (mx >= ltX && mx <= ltX + ltW && my >= ltY && my <= ltY + ltH) && (!g_block_background_clicks || g_inside_overlay);
        int r = @{r}, g = @{g}, b = @{b};
        if (isHover) {
            EM_ASM(document.body.style.cursor = 'pointer');
            r = std::max(0, r - 10); g = std::max(0, g - 10); b = std::max(0, b - 10);
)";

const char* const TILE_BACKGROUND = R"(        }
        nvgBeginPath(vg);
        nvgRoundedRect(vg, ltX, ltY, ltW, ltH, radius);
        nvgFillColor(vg, nvgRGBA(r, g, b, @{a}));
        nvgFill(vg);
        float currentContentX = ltX + 16.0f;
)";

// "local = <digits>.0f;" for an integer literal under `name`.
void writeTileNumber(Generator& g, const WidgetNode& tile, const char* name, const char* local) {
    if (const NumberLiteral* number = integerProperty(tile, name))
        g.out << "        " << local << " = " << integerFloatLiteral(number) << ";\n";
}

void writeTileClick(Generator& g, const WidgetNode& tile) {
    const Expression* action = property(tile, key::ON_PRESS);
    if (!action && tile.onPress.empty())
        return;
    g.out << "            if (g_mouseClicked) {\n";
    if (action)
        writeCallbackAction(g, action, 16);
    else
        for (const auto& statement : tile.onPress)
            writeLogicStatement(g, statement.get());
    g.out << "            }\n";
}

// One slot widget in a block of its own: `place` declares its corner from
// the tile's box, the slot's size known at generation time.
void writeSlot(Generator& g, const WidgetNode* slot, const std::string& place, const Origin& origin,
               const std::string& after = "") {
    if (!slot)
        return;
    g.out << "        {\n" << place;
    g.generateWidgetCode(slot, origin.x, origin.y);
    g.out << after << "        }\n";
}

// The widget a text slot (the title, the subtitle) holds: the widget
// written there, or for a text literal a text widget of that text, made
// into `text`; nullptr for anything else.
const WidgetNode* textSlotWidget(const Expression* value, std::unique_ptr<WidgetNode>& text) {
    if (const WidgetNode* widget = carriedWidget(value))
        return widget;
    auto literal = dynamic_cast<const StringLiteral*>(value);
    if (!literal)
        return nullptr;
    PropertyMap keys;
    keys[key::TEXT] = std::make_unique<StringLiteral>(literal->value);
    keys[key::TEXT]->line = literal->line;
    text = std::make_unique<WidgetNode>(kind::TEXT, std::move(keys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது);
    text->line = literal->line;
    return text.get();
}

void writeTileSlots(Generator& g, const WidgetNode& tile) {
    const bool hasSubtitle = property(tile, key::SUBTITLE) != nullptr;
    std::unique_ptr<WidgetNode> titleText, subtitleText;
    const WidgetNode* leading = carriedWidget(property(tile, LEADING));
    const WidgetNode* title = textSlotWidget(property(tile, TITLE), titleText);
    const WidgetNode* subtitle = textSlotWidget(property(tile, key::SUBTITLE), subtitleText);
    const WidgetNode* trailing = carriedWidget(property(tile, TRAILING));
    auto width = [](const WidgetNode* w) { return to_fstr(calculateWidgetWidth(w)); };
    auto height = [](const WidgetNode* w) { return to_fstr(calculateWidgetHeight(w)); };
    if (leading)
        writeSlot(g, leading,
                  "            float leadH = " + height(leading) +
                      ";\n            float leadY = ltY + std::floor((ltH - leadH) / 2.0f);\n",
                  {"currentContentX", "leadY"}, "            currentContentX += " + width(leading) + " + 12.0f;\n");
    if (title)
        writeSlot(g, title,
                  "            float titleH = " + height(title) + ";\n" +
                      (hasSubtitle ? "            float titleY = ltY + 12.0f;\n"
                                   : "            float titleY = ltY + std::floor((ltH - titleH) / 2.0f);\n"),
                  {"currentContentX", "titleY"});
    if (subtitle)
        writeSlot(g, subtitle, "            float subY = ltY + ltH - " + height(subtitle) + " - 12.0f;\n",
                  {"currentContentX", "subY"});
    if (trailing)
        writeSlot(g, trailing,
                  "            float trailW = " + width(trailing) + ";\n            float trailH = " + height(trailing) +
                      ";\n            float trailX = ltX + ltW - trailW - 16.0f;\n"
                      "            float trailY = ltY + std::floor((ltH - trailH) / 2.0f);\n",
                  {"trailX", "trailY"});
}

}  // namespace

void emitListView(Generator& g, const WidgetNode& list, const Origin& origin) {
    const std::string offset = "scrollOffset_" + std::to_string(nodeNumber(g, &list));
    g.out << "    {\n";
    g.out << "        float listStartX = " << origin.x << ";\n";
    g.out << "        float listStartY = " << origin.y << ";\n";
    g.out << "        float totalContentHeight = 0.0f;\n";
    for (const WidgetNode* child : childWidgets(list))
        g.out << "        totalContentHeight += " << plainNumber(calculateWidgetHeight(child)) << ";\n";
    writeClipStart(g, ClipKind::Replace, "listStartX", "listStartY", "winWidth", "winHeight");
    g.out << fillTemplate(LIST_SCROLL, {{"offset", offset}});
    for (const WidgetNode* child : childWidgets(list)) {
        std::string keptWidth = writtenText(g, [&] { writeKeptWidthBefore(g, *child, "childW", 12); });
        g.out << fillTemplate(LIST_ITEM_OPEN, {{"w", to_fstr(calculateWidgetWidth(child))},
                                               {"keptWidth", keptWidth},
                                               {"h", plainNumber(calculateWidgetHeight(child))}});
        withForcedSize(g, {12, "", "-1.0f", "-1.0f", true}, [&] { g.generateWidgetCode(child, "childX", "currentY"); });
        writeKeptWidthAfter(g, *child, "childW", 12);
        writeDrawnHeight(g, *child, "itemH", 12);
        g.out << LIST_ITEM_CLOSE;
    }
    writeClipEnd(g);
    g.out << fillTemplate(LIST_BAR, {{"offset", offset}});
}

// With cells that say the width they drew, a cell is at least as wide as
// the widest of them drew in the last frame, so none runs into the next.
const char* const GRID_DRAWN_CELLS = R"(        static float widestCell_@{n} = 0.0f; // the widest cell drawn in the last frame
        if (widestCell_@{n} > cellW) cellW = widestCell_@{n};
        float widestCellNow = 0.0f;
)";

void emitGridView(Generator& g, const WidgetNode& grid, const Origin& origin) {
    std::vector<const WidgetNode*> cells = childWidgets(grid);
    const bool drawnCells = std::any_of(cells.begin(), cells.end(),
                                        [](const WidgetNode* cell) { return drawnSize(*cell).width; });
    const std::string n = drawnCells ? std::to_string(nodeNumber(g, &grid)) : "";
    g.out << fillTemplate(GRID_HEAD, {{"cols", std::to_string(columnCount(grid))},
                                      {"gapH", plainNumber(gridGap(grid, key::GRID_COLUMN_GAP, H_GAP_TAMIL))},
                                      {"gapV", plainNumber(gridGap(grid, key::GRID_ROW_GAP, V_GAP_TAMIL))},
                                      {"x", origin.x},
                                      {"y", origin.y},
                                      {"w", gridWidthText(grid)},
                                      {"drawnCells", drawnCells ? fillTemplate(GRID_DRAWN_CELLS, {{"n", n}}) : ""}});
    for (const WidgetNode* child : cells) {
        emitChild(g, child, {"curX", "curY"});
        if (drawnSize(*child).width)
            g.out << "        if (g_drawnW > widestCellNow) widestCellNow = g_drawnW;\n";
        writeTallestDrawn(g, *child, "maxRowH", 8);
        g.out << fillTemplate(GRID_CELL_STEP, {{"h", plainNumber(calculateWidgetHeight(child))}});
    }
    if (drawnCells)
        g.out << "        widestCell_" << n << " = widestCellNow;\n";
    // Its rows are as many as the window's width leaves columns for: it
    // says the height they take, and its parent steps over it.
    g.out << "        float gridH = colIndex > 0 ? curY + maxRowH - gY : std::max(0.0f, curY - gapV - gY);\n";
    g.out << drawnSizeLine("-1.0f", "gridH");
    g.out << "    }\n";
}

void emitListTile(Generator& g, const WidgetNode& tile, const Origin& origin) {
    const bool hasSubtitle = property(tile, key::SUBTITLE) != nullptr;
    g.out << "    {\n";
    g.out << "        float ltX = std::floor(" << origin.x << ");\n";
    g.out << "        float ltY = std::floor(" << origin.y << ");\n";
    g.out << "        float ltW = 200.0f;\n";
    g.out << "        float ltH = " << (hasSubtitle ? "72.0f" : "56.0f") << ";\n";
    g.out << "        float radius = 8.0f;\n";
    writeTileNumber(g, tile, key::WIDTH, "ltW");
    writeTileNumber(g, tile, key::HEIGHT, "ltH");
    writeTileNumber(g, tile, key::RADIUS, "radius");
    g.out << "        ltW = responsiveW(ltW, winWidth, 0.0f);\n";
    KovuraiColor fill{1.0f, 1.0f, 1.0f, 1.0f};
    const Expression* background = property(tile, key::BACKGROUND);
    if (dynamic_cast<const StringLiteral*>(background) || dynamic_cast<const ColorExpression*>(background))
        fill = compileTimeColour(g, background).value_or(fill);
    g.out << fillTemplate(TILE_HOVER, {{"r", std::to_string(channelByte(fill.r))},
                                       {"g", std::to_string(channelByte(fill.g))},
                                       {"b", std::to_string(channelByte(fill.b))}});
    writeTileClick(g, tile);
    g.out << fillTemplate(TILE_BACKGROUND, {{"a", std::to_string(channelByte(fill.a))}});
    writeTileSlots(g, tile);
    g.out << "    }\n";
}
