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
#include "widget_snippets.h"
#include "widgets.h"

namespace {

const char* const LEADING = "முன்னணி";
const char* const TITLE = "தலைப்பு";
const char* const TRAILING = "பின்னணி_விட்ஜெட்";

// ----- grid view

// The first of the keys present decides, when it is a whole number.
const NumberLiteral* firstInteger(const WidgetNode& widget, const char* first, const char* second) {
    const Expression* value = property(widget, first);
    return dynamic_cast<const NumberLiteral*>(value ? value : property(widget, second));
}

std::string gridWidthText(const WidgetNode& grid) {
    if (const NumberLiteral* width = firstInteger(grid, key::GRID_WIDTH, key::WIDTH))
        return integerLiteral(width);
    return to_fstr(calculateWidgetWidth(&grid));
}

// ----- list tile

// "local = <digits>.0f;" for an integer literal under `name`.
std::string tileNumberLine(const WidgetNode& tile, const char* name, const char* local) {
    const NumberLiteral* number = integerProperty(tile, name);
    return number ? "        " + std::string(local) + " = " + integerFloatLiteral(number) + ";\n" : "";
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
        writeSlot(g, leading, fillTemplate(snippet::LEADING_SLOT, {{"h", height(leading)}}),
                  {"currentContentX", "leadY"}, fillTemplate(snippet::LEADING_SLOT_AFTER, {{"w", width(leading)}}));
    if (title) {
        const char* head = hasSubtitle ? snippet::TITLE_SLOT_ABOVE : snippet::TITLE_SLOT_MIDDLE;
        writeSlot(g, title, fillTemplate(head, {{"h", height(title)}}), {"currentContentX", "titleY"});
    }
    if (subtitle)
        writeSlot(g, subtitle, fillTemplate(snippet::SUBTITLE_SLOT, {{"h", height(subtitle)}}),
                  {"currentContentX", "subY"});
    if (trailing)
        writeSlot(g, trailing, fillTemplate(snippet::TRAILING_SLOT, {{"w", width(trailing)}, {"h", height(trailing)}}),
                  {"trailX", "trailY"});
}

}  // namespace

// Its items lie in content that runs on below its edge: a scrolling region
// among them shows all of its content.
void emitListView(Generator& g, const WidgetNode& list, const Origin& origin) {
    const std::string node = std::to_string(nodeNumber(g, &list));
    const std::string offset = "scrollOffset_" + node;
    const std::string drawn = "listDrawnH_" + node;
    std::string heights;
    for (const WidgetNode* child : childWidgets(list))
        heights += whenShown(*child, "        totalContentHeight += " + plainNumber(calculateWidgetHeight(child)) + ";\n");
    g.out << fillTemplate(snippet::LIST_HEAD, {{"x", origin.x}, {"y", origin.y}, {"heights", heights}, {"drawn", drawn}});
    writeClipStart(g, ClipKind::Replace, "listStartX", "listStartY", "winWidth", "listH");
    g.out << fillTemplate(snippet::LIST_SCROLL, {{"offset", offset}});
    const std::vector<const WidgetNode*> items = childWidgets(list);
    const bool roomBottom =
        std::any_of(items.begin(), items.end(), [](const WidgetNode* item) { return readsRoomBottom(*item); });
    if (roomBottom)
        g.out << "        float roomBottom = g_roomBottom;\n        g_roomBottom = -1.0f;\n";
    for (const WidgetNode* child : items) {
        std::string keptWidth = writtenText(g, [&] { writeKeptWidthBefore(g, *child, "childW", 12); });
        g.out << fillTemplate(snippet::LIST_ITEM_OPEN, {{"w", to_fstr(calculateWidgetWidth(child))},
                                                        {"keptWidth", keptWidth},
                                                        {"h", plainNumber(calculateWidgetHeight(child))}});
        withForcedSize(g, {12, "", "-1.0f", "-1.0f", true}, [&] { g.generateWidgetCode(child, "childX", "currentY"); });
        writeKeptWidthAfter(g, *child, "childW", 12);
        writeDrawnHeight(g, *child, "itemH", 12);
        g.out << snippet::LIST_ITEM_CLOSE;
    }
    if (roomBottom)
        g.out << "        g_roomBottom = roomBottom;\n";
    writeClipEnd(g);
    g.out << fillTemplate(snippet::LIST_BAR, {{"offset", offset}, {"drawn", drawn}});
}

// With cells that say the width they drew, a cell is at least as wide as
// the widest of them drew in the last frame, so none runs into the next.
void emitGridView(Generator& g, const WidgetNode& grid, const Origin& origin) {
    std::vector<const WidgetNode*> cells = childWidgets(grid);
    const bool drawnCells = std::any_of(cells.begin(), cells.end(),
                                        [](const WidgetNode* cell) { return drawnSize(*cell).width; });
    const std::string n = drawnCells ? std::to_string(nodeNumber(g, &grid)) : "";
    g.out << fillTemplate(snippet::GRID_HEAD,
                          {{"cols", std::to_string(gridColumns(grid))},
                           {"gapH", plainNumber(gridGap(grid, false))},
                           {"gapV", plainNumber(gridGap(grid, true))},
                           {"x", origin.x},
                           {"y", origin.y},
                           {"w", gridWidthText(grid)},
                           {"drawnCells", drawnCells ? fillTemplate(snippet::GRID_DRAWN_CELLS, {{"n", n}}) : ""}});
    // A hidden cell has no place among the cells.
    for (const WidgetNode* child : cells) {
        g.out << whenShown(*child, writtenText(g, [&] {
            emitChild(g, child, {"curX", "curY"});
            if (drawnSize(*child).width)
                g.out << "        if (g_drawnW > widestCellNow) widestCellNow = g_drawnW;\n";
            writeTallestDrawn(g, *child, "maxRowH", 8);
            g.out << fillTemplate(snippet::GRID_CELL_STEP, {{"h", plainNumber(calculateWidgetHeight(child))}});
        }));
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
    KovuraiColor fill{1.0f, 1.0f, 1.0f, 1.0f};
    const Expression* background = property(tile, key::BACKGROUND);
    if (dynamic_cast<const StringLiteral*>(background) || dynamic_cast<const ColorExpression*>(background))
        fill = compileTimeColour(g, background).value_or(fill);
    g.out << fillTemplate(snippet::TILE_HEAD, {{"x", origin.x},
                                               {"y", origin.y},
                                               {"h", hasSubtitle ? "72.0f" : "56.0f"},
                                               {"numbers", tileNumberLine(tile, key::WIDTH, "ltW") +
                                                               tileNumberLine(tile, key::HEIGHT, "ltH") +
                                                               tileNumberLine(tile, key::RADIUS, "radius")},
                                               {"reachable", snippet::BACKGROUND_BLOCKING},
                                               {"r", std::to_string(channelByte(fill.r))},
                                               {"g", std::to_string(channelByte(fill.g))},
                                               {"b", std::to_string(channelByte(fill.b))}});
    writeTileClick(g, tile);
    g.out << fillTemplate(snippet::TILE_BACKGROUND, {{"a", std::to_string(channelByte(fill.a))}});
    writeTileSlots(g, tile);
    g.out << "    }\n";
}
