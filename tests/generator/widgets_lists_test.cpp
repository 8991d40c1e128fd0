// Lists and grids: the list view (window-sized clip from its corner, wheel,
// limits, scroll requests, bar), the grid view (column count, gaps, width
// and cells) and the list tile (slots, hover shade, click); and a page of
// them that compiles for both builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator.h"
#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// A box 60 wide and 40 high, spliced into the sources below, so many expected numbers come from
// it: two of them make a content height of 80, and two side by side with a gap of 10 make a grid
// 130 wide. A change to either size means working out those fragments again.
const std::string BOX = "பெட்டி(அகலம் : 60, உயரம் : 40)";

// The emitted list first sums its children's heights, then replaces the sum with the height its
// items drew in the frame before; -1 marks that no frame has drawn yet. When g_roomBottom is 0 or
// more, the list is as tall as the room left below its corner, and at least 0. When it is
// negative, the list is as tall as its content, so maxScroll is 0 and there is no bar.
TEST(ListView, ClipWheelLimitsScrollRequestAndBar) {
    // In the first row the boxes sum to 80. If the list is 50 tall, maxScroll is 30, so an offset
    // of 45 is cut to 30. The bar is then 50 / 80 * 50 = 31.25 tall, and at offset 30 it starts 30
    // / 80 * 50 = 18.75 down, ending exactly at the list's bottom. In a frame with a click the
    // wheel value is not read: g_wheelWaits is set and window.wheelDelta keeps it. A scroll
    // request also waits for a frame without a click.
    const Case cases[] = {
        {"a list of two boxes: content summed, a clip from its corner as tall as the room it has on the screen",
         "பட்டியல்_காட்சி(" + BOX + ", " + BOX + ")",
         {"    {\n        float listStartX = 0.0f;\n        float listStartY = 0.0f;\n"
          "        float totalContentHeight = 0.0f;\n        totalContentHeight += 40;\n        totalContentHeight += 40;\n"
          "        static float listDrawnH_1 = -1.0f; // the height its items drew in the last frame\n"
          "        if (listDrawnH_1 >= 0.0f) totalContentHeight = listDrawnH_1;\n"
          "        float listH = g_roomBottom >= 0.0f ? std::max(0.0f, g_roomBottom - listStartY) : totalContentHeight;\n"
          "        nvgSave(vg);\n        nvgScissor(vg, listStartX, listStartY, winWidth, listH);\n",
          "        g_currentClipX = listStartX; g_currentClipY = listStartY; g_currentClipW = winWidth; g_currentClipH = listH;\n"
          "        static float scrollOffset_1 = 0.0f;\n",
          "        bool holdOffset = g_mouseClicked;\n"
          "        if (mouseX >= listStartX && mouseX <= listStartX + winWidth && mouseY >= listStartY && mouseY <= listStartY + listH) {\n"
          "            if (holdOffset) {\n                g_wheelWaits = true;\n            } else {\n"
          "                float wheel = EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });\n"
          "                scrollOffset_1 += wheel;\n            }\n        }\n"
          "        float maxScroll = totalContentHeight - listH;\n        if (maxScroll < 0) maxScroll = 0;\n"
          "        if (scrollOffset_1 < 0) scrollOffset_1 = 0;\n        if (scrollOffset_1 > maxScroll) scrollOffset_1 = maxScroll;\n"
          "        if (!holdOffset && !g_scrollToId.empty() && g_widgetPositions.count(g_scrollToId)) {\n",
          "            float desiredY = listStartY + 50.0f;\n",
          "            if (scrollOffset_1 <= 0.5f) {\n                scrollOffset_1 = 0.0f;\n                hitLimit = (error < 0);\n"
          "            }\n            if (scrollOffset_1 >= maxScroll - 0.5f) {\n                scrollOffset_1 = maxScroll;\n"
          "                hitLimit = (error > 0);\n            }\n"
          "            if (std::abs(error) < 2.0f || hitLimit) g_scrollToId = \"\";\n",
          "        float currentY = listStartY - scrollOffset_1;\n        {\n"
          "            float childW = 60.000f;\n"
          "            float childX = listStartX + (winWidth - childW) / 2.0f;\n            float itemH = 40;\n"
          "            float oldForcedW = forcedW;\n            float oldForcedH = forcedH;\n"
          "            forcedW = -1.0f; forcedH = -1.0f;\n",
          "boxX = std::floor(childX);", "boxY = std::floor(currentY);",
          "            forcedW = oldForcedW; forcedH = oldForcedH;\n            currentY += itemH;\n        }\n",
          "        nvgRestore(vg);\n",
          "        listDrawnH_1 = currentY + scrollOffset_1 - listStartY;\n"
          "        if (maxScroll > 0) {\n            float barH = (listH / totalContentHeight) * listH;\n"
          "            float barY = listStartY + (scrollOffset_1 / totalContentHeight) * listH;\n"
          "            nvgBeginPath(vg);\n            nvgRoundedRect(vg, winWidth - 6, barY, 4, barH, 2);\n",
          "        g_drawnW = -1.0f; g_drawnH = listH; // the size it drew\n"},
         {"g_isHoveringH", "winHeight", "g_roomBottom = -1.0f;"}},
        {"a text is centred by the width it drew in the last frame, its estimate in the to_fstr form before it, "
         "and takes the room its line drew",
         "பட்டியல்_காட்சி(உரை(\"அஆஇ\", உரைபாணி(அளவு : 16)))",
         {"            float childW = 31.200f;\n"
          "            static float keptW_2 = 31.2; // the width it drew in the last frame\n"
          "            childW = keptW_2;\n"
          "            float childX = listStartX + (winWidth - childW) / 2.0f;\n            float itemH = 20;\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_2 = g_drawnW; // the width it drew\n"
          "            if (g_drawnH >= 0.0f) itemH = g_drawnH; // the height it drew\n"
          "            currentY += itemH;\n"},
         {}},
        {"a box says no width: it is centred by its size",
         "பட்டியல்_காட்சி(" + BOX + ")", {"            float childW = 60.000f;\n            float childX"}, {"keptW_"}},
        {"a grid in a list takes the height its rows drew",
         "பட்டியல்_காட்சி(கட்டம்_காட்சி()(" + BOX + "))",
         {"            forcedW = oldForcedW; forcedH = oldForcedH;\n"
          "            if (g_drawnH >= 0.0f) itemH = g_drawnH; // the height it drew\n"
          "            currentY += itemH;\n"},
         {}},
        // It shows the room down to the window's bottom less what the widgets
        // after it take, and the column steps over that room.
        {"a list in a column takes the column's cursor as its corner and the room the widgets after it leave",
         "நெடுவரிசை(பட்டியல்_காட்சி(" + BOX + "), " + BOX + ")",
         {"fixedHeightSum += 0;",
          "            g_roomBottom = childRoomBottom < 0.0f ? -1.0f : childRoomBottom - (40); "
          "// the room the widgets after it leave it\n",
          "float listStartX = childX;\n        float listStartY = currentY;\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"
          "            if (childH > 0.0f) currentY += childH + spacing;\n"},
         {}},
        {"a scrolling column in a list shows all of its content: the list scrolls it",
         "பட்டியல்_காட்சி(நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX + "))",
         {"        float roomBottom = g_roomBottom;\n        g_roomBottom = -1.0f;\n",
          "float colH = (forcedH > 0.0f || g_roomBottom < 0.0f) ? containerH",
          "        g_roomBottom = roomBottom;\n        nvgRestore(vg);\n"},
         {}},
    };
    // The numbers in emitted names count within one row's source: the list takes 1, as in
    // scrollOffset_1, and the text inside it takes 2, as in keptW_2. These names belong to statics
    // that carry a value from frame to frame, so a widget added to a source ahead of them can
    // shift the numbers its fragments expect.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The emitted grid walks its cells with colIndex, curX and curY, and maxRowH holds the tallest
// cell of the current row. When colIndex reaches cols, the walk goes back to the left edge, steps
// down by maxRowH + gapV and clears maxRowH. After the last cell a part-filled row still has to be
// added to the height, while a full one has already added a gap too many, which is why gridH has
// two forms.
TEST(GridView, ColumnsGapsWidthAndCells) {
    // In the first row three boxes in two columns give cellW = (130 - 10) / 2 = 60. The second box
    // ends a row, so curY becomes 40 + 10 = 50; the third leaves colIndex at 1, and gridH is 50 +
    // 40 = 90. A fourth box would end that row too and move curY to 100, and 100 - 10 again gives
    // 90. The count is cut at run time: 3 columns become 2 in a window up to 768 wide, and 1 up to
    // 480.
    const Case cases[] = {
        {"no keys: two columns that narrow windows cut, gaps 10, the grid's own width; it says the height its rows drew",
         "கட்டம்_காட்சி()(" + BOX + ", " + BOX + ", " + BOX + ")",
         {"    {\n        int cols = 2;\n        if (cols > 1) {\n"
          "            if (winWidth <= 768.0f && cols >= 3) cols = 2; // tablet\n"
          "            if (winWidth <= 480.0f) cols = 1; // phone\n        }\n        if (cols < 1) cols = 1;\n"
          "        float gapH = 10;\n        float gapV = 10;\n        float gX = 0.0f;\n        float gY = 0.0f;\n"
          "        float gW = 130.000f;\n"
          "        float cellW = (gW - ((cols - 1) * gapH)) / cols;\n        int colIndex = 0;\n"
          "        float curX = gX;\n        float curY = gY;\n        float maxRowH = 0.0f;\n"
          "        {\n            float oldForcedW = forcedW; float oldForcedH = forcedH;\n"
          "            forcedW = -1.0f; forcedH = -1.0f;\n",
          "boxX = std::floor(curX);",
          "        if (40 > maxRowH) maxRowH = 40;\n        colIndex++;\n        curX += cellW + gapH;\n"
          "        if (colIndex >= cols) {\n            colIndex = 0;\n            curX = gX;\n"
          "            curY += maxRowH + gapV;\n            maxRowH = 0.0f;\n        }\n",
          "        float gridH = colIndex > 0 ? curY + maxRowH - gY : std::max(0.0f, curY - gapV - gY);\n"
          "        g_drawnW = -1.0f; g_drawnH = gridH; // the size it drew\n    }\n"},
         {}},
        {"a count of 3, the gaps group, and an explicit width written as its digits",
         "கட்டம்_காட்சி(cols : 3, இவெ(அகலம் : 4, உயரம் : 6), அகலம் : 300)(" + BOX + ")",
         {"int cols = 3;", "float gapH = 4;\n        float gapV = 6;\n", "float gW = 300;\n"}, {}},
        {"the Tamil gap keys win over the others", "கட்டம்_காட்சி(இவெ(அகலம் : 4), கி_இவெ : 20, நெ_இவெ : 7)(" + BOX + ")",
         {"float gapH = 20;\n        float gapV = 7;\n"}, {}},
        {"a count of 0 counts as 1", "கட்டம்_காட்சி(cols : 0)(" + BOX + ")", {"int cols = 1;"}, {"int cols = 0;"}},
        {"a decimal count keeps the default", "கட்டம்_காட்சி(cols : 2.5)(" + BOX + ")", {"int cols = 2;"}, {}},
        {"cells that say the width they drew are at least as wide as the widest of them drew in the last frame",
         "கட்டம்_காட்சி(cols : 3)(பொத்தான்(\"அ\"), " + BOX + ", பொத்தான்(\"ஆ\"))",
         {"        float cellW = (gW - ((cols - 1) * gapH)) / cols;\n"
          "        static float widestCell_1 = 0.0f; // the widest cell drawn in the last frame\n"
          "        if (widestCell_1 > cellW) cellW = widestCell_1;\n"
          "        float widestCellNow = 0.0f;\n        int colIndex = 0;\n",
          "        if (g_drawnW > widestCellNow) widestCellNow = g_drawnW;\n        if (40 > maxRowH)",
          "boxX = std::floor(curX);",
          "        if (g_drawnW > widestCellNow) widestCellNow = g_drawnW;\n        if (40 > maxRowH)",
          "        widestCell_1 = widestCellNow;\n        float gridH"},
         {}},
        {"cells of boxes keep no width", "கட்டம்_காட்சி()(" + BOX + ")", {"float cellW"}, {"widestCell"}},
        // A hidden cell takes no cell: the next one takes its place.
        {"a cell with a flag is a cell only while it shows",
         "கட்டம்_காட்சி()(" + BOX + ", பெட்டி(அகலம் : 60, காட்சி_பெயர் : \"அ\"), " + BOX + ")",
         {"        if (global_vars.find(\"அ\") == global_vars.end() || (global_vars[\"அ\"].type() == typeid(bool) && "
          "std::any_cast<bool>(global_vars[\"அ\"]) == true)) { // it takes room only while it shows\n"
          "        {\n            float oldForcedW = forcedW;",
          "        if (100 > maxRowH) maxRowH = 100;\n        colIndex++;\n        curX += cellW + gapH;\n",
          "            maxRowH = 0.0f;\n        }\n        }\n        {\n"},
         {}},
        {"a list's extent counts a child with a flag only while it shows",
         "பட்டியல்_காட்சி(" + BOX + ", பெட்டி(உயரம் : 30, காட்சி_பெயர் : \"அ\"))",
         {"        totalContentHeight += 40;\n"
          "        if (global_vars.find(\"அ\") == global_vars.end() || (global_vars[\"அ\"].type() == typeid(bool) && "
          "std::any_cast<bool>(global_vars[\"அ\"]) == true)) { // it takes room only while it shows\n"
          "        totalContentHeight += 30;\n        }\n",
          "            if (g_drawnH >= 0.0f) itemH = g_drawnH; // the height it drew\n"},
         {}},
        {"a cell that says its height makes its row as tall as it drew",
         "கட்டம்_காட்சி()(கடவுமறை(), " + BOX + ")",
         {"        if (g_drawnH > maxRowH) maxRowH = g_drawnH; // the height it drew\n        if (0 > maxRowH)"},
         {}},
    };
    // In the row with two buttons around a box, the widestCellNow fragment is listed twice, once
    // for each button, with the box's position between them. The box adds no such line. The widest
    // value is stored after the cells, so it widens them in the next frame, not in the one that
    // measured it.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The emitted tile settles its size first, then the hover shade, the fill and the slots. Hover has
// to come before the fill because it darkens r, g and b by 10: white goes from 255 to 245, and
// std::max keeps a channel that is already 0 from going negative. The right and bottom edges are
// left out of the hover test, so with tiles 72 high stacked from 0, a pointer at y 72 hovers the
// second tile and not the first as well.
TEST(ListTile, SlotsHoverAndClick) {
    // In the first row the subtitle makes the tile 72 high. The leading box, 40 high, sits at
    // floor((72 - 40) / 2) = 16 from the top, and the content after it starts at 16 + 60 + 12 =
    // 88. The subtitle's line of 20 starts at 72 - 20 - 12 = 40. That tile has no click key, so
    // g_mouseClicked must not appear in its text at all.
    const Case cases[] = {
        {"a tile with a leading widget and a subtitle",
         "பட்டியல்_உருப்படி(முன்னணி : " + BOX + ", துணைத்_தலைப்பு : உரை(\"து\"))",
         {"    {\n        float ltX = std::floor(0.0f);\n        float ltY = std::floor(0.0f);\n"
          "        float ltW = 200.0f;\n        float ltH = 72.0f;\n        float radius = 8.0f;\n"
          "        ltW = responsiveW(ltW, winWidth, 0.0f);\n",
          // its right and bottom edges belong to the tile after it
          "        bool isHover = (mx >= ltX && mx < ltX + ltW && my >= ltY && my < ltY + ltH) && "
          "(!g_block_background_clicks || g_inside_overlay);\n        int r = 255, g = 255, b = 255;\n"
          "        if (isHover) {\n            EM_ASM(document.body.style.cursor = 'pointer');\n"
          "            r = std::max(0, r - 10); g = std::max(0, g - 10); b = std::max(0, b - 10);\n        }\n",
          "        nvgFillColor(vg, nvgRGBA(r, g, b, 255));\n        nvgFill(vg);\n"
          "        float currentContentX = ltX + 16.0f;\n        {\n            float leadH = 40.000f;\n"
          "            float leadY = ltY + std::floor((ltH - leadH) / 2.0f);\n",
          "boxX = std::floor(currentContentX);", "            currentContentX += 60.000f + 12.0f;\n        }\n",
          "            float subY = ltY + ltH - 20.000f - 12.0f;\n"},
         {"g_mouseClicked", "trailX"}},
        {"a subtitle written as a text is drawn as a text widget of that text",
         "பட்டியல்_உருப்படி(துணைத்_தலைப்பு : \"து\")",
         {"float ltH = 72.0f;", "            float subY = ltY + ltH - 20.000f - 12.0f;\n",
          "std::string textContent = fn_any_to_string(std::string(u8\"து\"));", "float textX = currentContentX;",
          "float textY = subY;"},
         {}},
        {"a subtitle that is neither a widget nor a text still makes the tile 72 high, and draws nothing",
         "பட்டியல்_உருப்படி(துணைத்_தலைப்பு : 5)", {"float ltH = 72.0f;"}, {"subY"}},

        {"a click value is called when it is a function",
         "பட்டியல்_உருப்படி(அழுத்தினால் : அறிவிப்பு_பட்டை(செய்தி : \"ச\"))",
         {"            if (g_mouseClicked) {\n                try {\n                    std::any callback = ",
          "                    if (callback.type() == typeid(std::function<std::any()>)) {\n"},
         {}},
        {"on-press statements run on a click", "பட்டியல்_உருப்படி(அழுத்தினால்(அச்சிடு \"அ\"))",
         {"            if (g_mouseClicked) {\n", "\"அ\""}, {"std::any callback"}},
    };
    // The two click rows differ in what is emitted: a value given for the key is evaluated into a
    // std::any and called only if it holds a function, while statements given to it are written
    // straight into the click branch, so no callback variable may appear there.
    for (const Case& c : cases)
        checkEmitted(c);
}

// A title and a trailing widget, and a background, a keyword the parser
// does not take as a tile's key: the tile is made here by hand.
TEST(ListTile, TitleTrailingWidgetAndFill) {
    // The box for the trailing slot. Its 24 and 30 differ from each other and from the sizes of
    // the other parts, so trailW and trailH in the expected text can only have come from the right
    // key.
    PropertyMap boxKeys;
    boxKeys["அகலம்"] = std::make_unique<NumberLiteral>("24");
    boxKeys["உயரம்"] = std::make_unique<NumberLiteral>("30");
    PropertyMap tileKeys;
    // This key fills the trailing slot, and the fill colour further down has a shorter key that
    // begins with the same word; they are separate entries. The slots are filled through keys, so
    // the nodes get empty statement lists. Each map is moved into its node and must not be used
    // afterwards.
    tileKeys["பின்னணி_விட்ஜெட்"] = std::make_unique<WidgetExpression>(
        std::make_unique<WidgetNode>("பெட்டி", std::move(boxKeys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது));
    PropertyMap titleKeys;
    titleKeys["உரை"] = std::make_unique<StringLiteral>("த");
    tileKeys["தலைப்பு"] = std::make_unique<WidgetExpression>(
        std::make_unique<WidgetNode>("உரை", std::move(titleKeys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது));
    // Eight hex digits: the last pair, 80, is the alpha, 128 in decimal. The red pair is full and
    // the other two are 0, which gives the expected r = 255, g = 0, b = 0 and an alpha of 128 in
    // the fill.
    tileKeys["பின்னணி"] = std::make_unique<ColorExpression>("#FF000080", true);
    // The tile starts at its height without a subtitle, 56, and this key then sets it to 64. The
    // title and the trailing box are centred in the 64.
    tileKeys["உயரம்"] = std::make_unique<NumberLiteral>("64");
    tileKeys["வளைவு"] = std::make_unique<NumberLiteral>("2");
    // A decimal width is not taken up: the expected text goes straight from the radius to the
    // responsiveW line, with no assignment to ltW between them.
    tileKeys["அகலம்"] = std::make_unique<DoubleLiteral>("2.5");
    WidgetNode tile("பட்டியல்_உருப்படி", std::move(tileKeys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது);
    GeneratorTables tables;
    Generator g(tables.program, tables.functions, tables.structs, tables.abstractStructs, "", "x.கொவுரை");
    // The position is passed as source text, not as numbers, and is pasted into the emitted
    // expressions. The widget's block is added to g.out, so the text read back holds this tile
    // alone, without a page around it.
    g.generateWidgetCode(&tile, "0.0f", "0.0f");
    // The fragments must be found in this order: size keys, fill, title, then trailing box. With a
    // height of 64 the title's line of 20 starts at floor((64 - 20) / 2) = 22 and the box at
    // floor((64 - 30) / 2) = 17. If ltW stays at 200, the box's left edge is 200 - 24 - 16 = 160,
    // which leaves a margin of 16 on the right.
    EXPECT_TRUE(inOrder(g.out.str(), {"float ltH = 56.0f;", "        ltH = 64.0f;\n        radius = 2.0f;\n        ltW = responsiveW(",
                                      "int r = 255, g = 0, b = 0;", "nvgRGBA(r, g, b, 128)",
                                      "            float titleH = 20.000f;\n"
                                      "            float titleY = ltY + std::floor((ltH - titleH) / 2.0f);\n",
                                      "float textY = titleY;",
                                      "        {\n            float trailW = 24.000f;\n            float trailH = 30.000f;\n"
                                      "            float trailX = ltX + ltW - trailW - 16.0f;\n"
                                      "            float trailY = ltY + std::floor((ltH - trailH) / 2.0f);\n",
                                      "boxX = std::floor(trailX);", "boxY = std::floor(trailY);"}));
}

// The tests above compare pieces of text, which can match even when the whole does not build. This
// one nests the widgets in one another, a grid in a list and a list in a grid, so that their
// blocks have to compile together inside one page.
TEST(ListsAndGrids, PageCompiles) {
    // The body mixes cases that take different paths in the generator: a picture as the leading
    // widget, a bare gap between list items, a count of 0 columns, and a tile with on-press
    // statements as a grid cell.
    const std::string body =
        "நெடுவரிசை(\n"
        "        பட்டியல்_காட்சி(பட்டியல்_உருப்படி(துணைத்_தலைப்பு : உரை(\"த\"), முன்னணி : படம்(பாதை : \"t.png\")), இவெ(உயரம் : 10), "
        "கட்டம்_காட்சி(cols : 3)(" + BOX + ", " + BOX + "))\n"
        "        கட்டம்_காட்சி(cols : 0)(பட்டியல்_காட்சி(" + BOX + "), பட்டியல்_உருப்படி(அழுத்தினால்(அச்சிடு \"அ\")))\n"
        "    )";
    expectCompilesForBothBuilds(generateCpp(webApp("", body)));
}

}  // namespace
