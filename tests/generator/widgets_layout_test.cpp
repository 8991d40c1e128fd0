// Layout containers: column, row, stack, wrap, page, spacer, the flexible
// areas and padding; the emitted blocks for their keys and children, and a
// page of every container that compiles for the web.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// A box 60 wide and 40 high, the child of fixed size in many cases. Its numbers are written out in
// the expected text: 60 as childW = 60 or containerW 60.000f, 40 as fixedHeightSum += 40, and
// three of them with gap 10 as 3 * 40 + 2 * 10 = 140.000f. A change to either size means working
// out all those pieces again. Because both sizes are given, a column steps over it by the literal
// 40.000f, and a column or row holding nothing else needs no drawnExtra bookkeeping.
const std::string BOX40 = "பெட்டி(அகலம் : 60, உயரம் : 40)";

// A column's block first adds fixed heights and gaps to fixedHeightSum and shares to totalFlex,
// then walks currentY down its children; the sums must be complete before the first child is
// placed, since a share depends on all of them. With height 400, a box of 100 and shares 1, 3 and
// 1, remainingH is 400 - 100 = 300 and unitFlexH 300 / 5 = 60, so the areas get 60, 180 and 60.
// Four children count three gaps even when spacing is 0. An alignment of -1, 0 or 1 puts none,
// half or all of the free space before the content.
TEST(ColumnWidget, SizesGapsFlexAndScrolling) {
    // A child reports its size through g_drawnW and g_drawnH; a value below 0 says nothing, and
    // the estimate stands. What differs from the estimate gathers in drawnExtraH and counts a
    // frame later, because the column needs its own size before its children draw. With the hidden
    // child the estimates are 40 + 10 + 40 + 10 + 40 = 140. It reports 0, so drawnExtraH gets -40,
    // and -10 more for the gap that falls away; the next frame uses 140 - 50 = 90, which is two
    // boxes and one gap.
    const Case cases[] = {
        {"a root column of three children 40 high with gap 10",
         "நெடுவரிசை(இடைவெளி : 10)(" + BOX40 + ", " + BOX40 + ", " + BOX40 + ")",
         {"    {\n        float colX = 0.0f;\n        float colY = 0.0f;\n"
          "        float containerW = (forcedW > 0.0f) ? forcedW : 60.000f;\n"
          "        if (forcedW < 0.0f) containerW = winWidth;\n"
          "        containerW = responsiveW(containerW, winWidth, 0.0f);\n"
          "        float containerH = (forcedH > 0.0f) ? forcedH : 140.000f;\n"
          "        if (forcedH < 0.0f) containerH = winHeight;\n"
          "        float colW = containerW;\n        float colH = containerH;\n"
          "        float alignX = -1.0f;\n        float alignY = -1.0f;\n"
          "        float totalContentH = 140.000f;\n"
          "        float startY = colY + (containerH - totalContentH) * (1.0f + alignY) / 2.0f;\n"
          "        if (totalContentH > containerH) startY = colY;\n"
          "        float currentY = startY;\n        float fixedHeightSum = 0.0f;\n        float totalFlex = 0.0f;\n"
          "        float spacing = 0.0f;\n        spacing = 10;\n"
          "        fixedHeightSum += 40;\n        fixedHeightSum += 40;\n        fixedHeightSum += 40;\n"
          "        fixedHeightSum += 2.0f * spacing; // the gaps between its children\n",
          "float unitFlexH = (totalFlex > 0) ? (remainingH / totalFlex) : 0.0f;",
          "            float childW = 60;\n"
          "            float childX = colX + (containerW - childW) * (1.0f + alignX) / 2.0f;\n"
          "            if (childW > containerW) childX = colX;\n",
          "            currentY += 40.000f + spacing;\n", "currentY += 40.000f + spacing;", "currentY += 40.000f + spacing;"},
         {"scrollY_", "nvgScissor", "= currentY;"}},
        {"a width key beats the forced width; a decimal key writes nothing, not even the window",
         "நெடுவரிசை(அகலம் : 300, உயரம் : 12.5)(" + BOX40 + ")",
         {"        containerW = 300.000f;\n        containerW = responsiveW(", "? forcedH : 40.000f;\n        float colW"},
         {"containerW = winWidth", "containerH = winHeight"}},
        {"the column's alignment places its content", "நெடுவரிசை(சீரமைப்பு : மையம்)(" + BOX40 + ")",
         {"float alignX = 0.0f;\n        float alignY = 0.0f;"}, {}},
        {"flexible shares of what is left",
         "நெடுவரிசை(உயரம் : 400)(பெட்டி(உயரம் : 100), விரிவாக்கம்(" + BOX40 + "), நெகிழ்வு(பங்கு : 3, " + BOX40 +
             "), வெற்றிடம்())",
         {"containerH = 400.000f;", "float totalFlex = 5.0f;",
          "fixedHeightSum += 100;\n        fixedHeightSum += 3.0f * spacing; // the gaps between its children\n"
          "        float remainingH",
          "            currentY += 100.000f + spacing;\n",
          "forcedW = -1.0f; forcedH = unitFlexH;\n", "currentY += unitFlexH + spacing;",
          "forcedW = -1.0f; forcedH = unitFlexH * 3;\n", "currentY += (unitFlexH * 3) + spacing;",
          "currentY += unitFlexH + spacing;"},
         {}},
        {"a spacer moves the cursor by its size expression",
         "நெடுவரிசை(இவெ(உயரம் : 20), இவெ(உயரம் : 10%), இவெ())",
         {"fixedHeightSum += 20.0f;\n        fixedHeightSum += (containerH * 0.100000f);\n"
          "        fixedHeightSum += 2.0f * spacing; // the gaps between its children\n        float remainingH",
          "            float childW = 0;\n            float current_hH = 0.0f;\n            current_hH = 20.0f;\n"
          "            currentY += current_hH + spacing;\n",
          "current_hH = ((forcedH > 0.0f ? forcedH : containerH) * 0.100000f);",
          "            float current_hH = 0.0f;\n            currentY += current_hH + spacing;\n"},
         {"Space reserved"}},
        {"a text child is measured at run time",
         "நெடுவரிசை(உரை(\"வணக்கம்\", உரைபாணி(அளவு : 20)))",
         {"            float childW = 91;\n"
          "            std::string _uTxt = fn_any_to_string(std::string(u8\"வணக்கம்\"));\n"
          "            #ifdef __EMSCRIPTEN__\n            float _uRespSize = responsiveTextSize(20, winWidth);\n"
          "            childW = getTextWidth(_uTxt.c_str(), _uRespSize, \"normal\", \"\");\n            #endif\n"
          "            float childX = colX"},
         {}},
        // It shows the room it has on the screen, down to the bottom of the
        // room it is given, and says that height; at the page's root it is
        // as wide as the window and its bar stands inside the window's edge.
        {"a scrolling column",
         "நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + ")",
         {"        float colW = containerW;\n"
          "        float colH = (forcedH > 0.0f || g_roomBottom < 0.0f) ? containerH : std::max(0.0f, g_roomBottom - colY);"
          " // the room it has on the screen\n",
          "float contentExtent = 40.000f;", "static float scrollY_1 = 0.0f;",
          "nvgScissor(vg, colX, colY, colW, colH);", "float currentY = startY - scrollY_1;", "nvgRestore(vg);",
          "nvgRoundedRect(vg, std::min(colX + colW, winWidth) - 6.0f, barStart, 4.0f, barLength, 2.0f);",
          "        g_drawnW = -1.0f; g_drawnH = colH; // the size it drew\n"},
         {"float colH = winHeight;", "its bar's strip"}},
        // A click is hit-tested against what the last frame drew: in a frame
        // that carries one the offset stays, the wheel over it waits.
        {"a scrolling column holds its offset in a frame that carries a click",
         "நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + ")",
         {"        bool holdOffset = g_mouseClicked;\n",
          "            if (holdOffset) g_wheelWaits = true;\n"
          "            else scrollY_1 += (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; "
          "return d; });\n",
          "        if (!holdOffset && !g_scrollToId.empty() && g_widgetPositions.count(g_scrollToId)) {\n"},
         {}},
        {"a scrolling column of a given height shows that height",
         "நெடுவரிசை(உயரம் : 300, உருளும்பட்டை : மெய்)(" + BOX40 + ")",
         {"        containerH = 300.000f;\n", "        float colH = containerH;\n", "float visibleExtent = colH;"},
         {"g_roomBottom - colY"}},
        // Sized by its content in a column, it keeps a strip beside its
        // content for its bar and places its children left of it; the
        // column gives it the room down to the window's bottom less what
        // the widgets after it take, and steps over the room it says.
        {"a scrolling column among others takes the room they leave it",
         "நெடுவரிசை(இடைவெளி : 10)(" + BOX40 + ", நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + "), " + BOX40 +
             ", இவெ(உயரம் : 5%), " + BOX40 + ")",
         {"        float roomBottom = g_roomBottom;\n"
          "        float childRoomBottom = (forcedH > 0.0f) ? colY + containerH : roomBottom;\n",
          "            g_roomBottom = childRoomBottom < 0.0f ? -1.0f : childRoomBottom - (110 + (containerH * 0.050000f)); "
          "// the room the widgets after it leave it\n",
          "        float colW = containerW + ((forcedW > 0.0f) ? 0.0f : 10.0f); // its bar's strip beside its content\n",
          "            float childX = colX + (containerW - childW) * (1.0f + alignX) / 2.0f;\n",
          "        g_drawnW = -1.0f; g_drawnH = colH; // the size it drew\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n",
          "        g_roomBottom = roomBottom;\n"},
         {}},
        {"a column of a given height gives its children the room down to its own bottom",
         "நெடுவரிசை(உயரம் : 400)(நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + "), அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\"))))",
         {"        float childRoomBottom = colY + containerH;\n",
          "            g_roomBottom = childRoomBottom < 0.0f ? -1.0f : childRoomBottom - (0 + 64.0f); "
          "// the room the widgets after it leave it\n"},
         {}},
        {"a scrolling column's content runs on below its edge: a scrolling column in it shows all of its own",
         "நெடுவரிசை(உருளும்பட்டை : மெய்)(நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + "))",
         {"        float childRoomBottom = -1.0f;\n"}, {}},
        {"a column that holds no scrolling region leaves the room's bottom alone",
         "நெடுவரிசை(" + BOX40 + ", உரை(\"அ\"))", {}, {"g_roomBottom"}},
        {"a grid in a column: the column steps over the height it drew and keeps what its children drew beyond "
         "their estimates for its content, its shares and its scrolling in the next frame",
         "நெடுவரிசை(இடைவெளி : 10, உருளும்பட்டை : மெய்)(கட்டம்_காட்சி(cols : 4)(" + BOX40 + ", " + BOX40 + "), " + BOX40 + ")",
         {"        float colY = 0.0f;\n"
          "        static float drawnExtraH_1 = 0.0f; // what its children drew beyond their estimates, in the last frame\n"
          "        float containerW",
          "        float containerH = (forcedH > 0.0f) ? forcedH : std::max(0.0f, 90.000f + drawnExtraH_1);\n",
          "        float contentExtent = std::max(0.0f, 90.000f + drawnExtraH_1);\n",
          "        float totalContentH = std::max(0.0f, 90.000f + drawnExtraH_1);\n",
          "        fixedHeightSum += 40;\n        fixedHeightSum += 40;\n"
          "        fixedHeightSum += 1.0f * spacing; // the gaps between its children\n"
          "        fixedHeightSum += drawnExtraH_1;\n        float drawnExtraH = 0.0f;\n"
          "        float remainingH = containerH - fixedHeightSum;\n",
          "            float childH = 40.000f;\n",
          "    g_drawnW = -1.0f; g_drawnH = -1.0f;\n    {\n        int cols = 4;\n",
          "        g_drawnW = -1.0f; g_drawnH = gridH; // the size it drew\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"
          "            if (childH > 0.0f) currentY += childH + spacing;\n"
          "            else drawnExtraH -= spacing; // no room, no gap\n",
          "            currentY += 40.000f + spacing;\n",
          "        drawnExtraH_1 = drawnExtraH;\n",
          "        g_drawnW = -1.0f; g_drawnH = colH; // the size it drew\n    }\n"},
         {}},
        {"a text in a column: the column steps over the room its line drew",
         "நெடுவரிசை(இடைவெளி : 10)(உரை(\"அ\"), " + BOX40 + ")",
         {"        float containerH = (forcedH > 0.0f) ? forcedH : std::max(0.0f, 70.000f + drawnExtraH_1);\n",
          "            float childH = 20.000f;\n",
          "        g_drawnW = _actualW; g_drawnH = textRoom.height; // the size it drew\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"
          "            if (childH > 0.0f) currentY += childH + spacing;\n"},
         {}},
        {"a wrap in a column says the height of its lines and leaves the column's cursor to the column",
         "நெடுவரிசை(இடைவெளி : 10)(மடிப்பு(" + BOX40 + "), " + BOX40 + ")",
         {"            float childH = 140.000f;\n",
          "        g_drawnW = wrapDrawnW; g_drawnH = curY + rowMaxH - wrapStartY; // the size it drew\n",
          "if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH;"},
         {"currentY = curY"}},
        {"a column of widgets that draw the height they are given keeps no height of them",
         "நெடுவரிசை(" + BOX40 + ", வட்டத்தேர்வு(\"அ\"), பொத்தான்(\"ஆ\"))",
         {"        float containerH = (forcedH > 0.0f) ? forcedH : 110.000f;\n"},
         {"drawnExtra", "g_drawnH >= 0.0f", "g_drawnH = 110"}},
        {"a column places a button by the width it drew in the last frame, is as wide as the widest its children "
         "drew, and says that width",
         "நெடுவரிசை(சீரமைப்பு : மையம்)(" + BOX40 + ", உரை(\"அ\"), பொத்தான்(\"ஆ\"))",
         {"        static float drawnWidest_1 = 80.000f; // the widest its children drew, in the last frame\n"
          "        float containerW = (forcedW > 0.0f) ? forcedW : drawnWidest_1;\n",
          "        float widestNow = 60.000f;\n",
          "            float childW = 60;\n            float childX = colX",
          "            float childW = 10.4;\n            std::string _uTxt",
          "            if (g_drawnW > widestNow) widestNow = g_drawnW;\n        }\n",
          "            float childW = 80;\n"
          "            static float keptW_2 = 80; // the width it drew in the last frame\n"
          "            childW = keptW_2;\n"
          "            float childX = colX + (containerW - childW) * (1.0f + alignX) / 2.0f;\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_2 = g_drawnW; // the width it drew\n"
          "            if (g_drawnW > widestNow) widestNow = g_drawnW;\n        }\n",
          "        drawnWidest_1 = widestNow;\n",
          "        g_drawnW = containerW; g_drawnH = 100.000f + drawnExtraH; // the size it drew\n    }\n"},
         {"keptW_3", "keptW_1"}},
        {"an alert in a column takes no room there, shown or not",
         "நெடுவரிசை(இடைவெளி : 10)(" + BOX40 + ", எச்சரிக்கை(காட்சி_பெயர் : \"அ\"), " + BOX40 + ")",
         {"            float childH = 280.000f;\n",
          "    g_drawnW = 0.0f; g_drawnH = 0.0f; // it stands above the page, shown or not, and takes no room there\n"
          "    // --- Visibility Check for: \"அ\" ---\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"
          "            if (childH > 0.0f) currentY += childH + spacing;\n"
          "            else drawnExtraH -= spacing; // no room, no gap\n"},
         {}},
        // A hidden child takes no room and no gap: it says 0 by 0, and the
        // column takes its estimate and its gap away from its content.
        {"a child with a flag says the room it takes: its estimate while it shows, none while it is hidden",
         "நெடுவரிசை(இடைவெளி : 10)(" + BOX40 + ", நெடுவரிசை(காட்சி_பெயர் : \"விவரம்\")(" + BOX40 + "), " + BOX40 + ")",
         {"        static float drawnExtraH_1 = 0.0f;",
          "            float childH = 40.000f;\n",
          "    // --- Visibility Check for: \"விவரம்\" ---\n",
          "    g_drawnW = 60.000f; // shown: the width it takes\n    g_drawnH = 40.000f; // shown: the height it takes\n"
          "    } else {\n        g_drawnW = 0.0f; g_drawnH = 0.0f; // hidden: it takes no room\n"
          "    } // End Visibility Check for \"விவரம்\"\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"
          "            if (childH > 0.0f) currentY += childH + spacing;\n"
          "            else drawnExtraH -= spacing; // no room, no gap\n",
          "            if (g_drawnW > widestNow) widestNow = g_drawnW;\n"},
         {}},
        {"a scrolling column holding a bottom bar scrolls its content out from under the bar's strip",
         "நெடுவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + ", அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\"))))",
         {"        float contentExtent = 40.000f + 64.0f;\n", "        float totalContentH = 40.000f;\n"}, {}},
        {"a column that does not scroll reserves nothing for a bottom bar",
         "நெடுவரிசை(" + BOX40 + ", அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\"))))", {"float totalContentH = 40.000f;"},
         {"64.0f;\n        float visibleExtent", "+ 64.0f"}},
        {"a column in a column leaves the parent's cursor to the parent",
         "நெடுவரிசை(நெடுவரிசை(" + BOX40 + "))",
         {"        float colX = childX;\n        float colY = currentY;\n", "containerW = (forcedW > 0.0f) ? forcedW : 60.000f;\n"
          "        containerW = responsiveW("},
         {"currentY = currentY;"}},
    };
    // The suffix in scrollY_1 or drawnExtraH_1 starts at 1 again for each case, so cases can be
    // added or moved without touching the others. Within a case the kinds share one count: the
    // column takes drawnWidest_1 and its button then gets keptW_2. The 110 in the case of a
    // scrolling column among others is what follows it: two boxes of 40 and three gaps of 10, with
    // the spacer's 5% added at run time. A g_roomBottom below 0 sets no limit, and a scrolling
    // column then falls back to containerH.
    for (const Case& c : cases)
        checkEmitted(c);
}

// A row does along x what a column does along y, with fixedWidthSum and currentX. In the first
// case the content is 100 + 50 + 30 + 2 * 10 = 200 wide; aligned right in a row 800 wide it starts
// at 600. In a row only 150 wide the same formula would give -50 and push the first child out on
// the left, so startX falls back to rowX. When there are shares, usedW is the whole containerW, as
// they take up all free space. Across, a child 20 high in a row 100 high sits at 80 for bottom
// alignment.
TEST(RowWidget, PlacesChildrenAlongAndAcross) {
    // The button and text case estimates 96.8 + 10.4 + 60 + 2 * 10 = 187.2. Should the button draw
    // 110, the text follows at 120 in the same frame, while drawnExtraW becomes 13.2 and the row
    // counts 200.4 wide from the next frame on. Gaps have to leave remainingW before it is shared:
    // three areas with gap 20 in a row 400 wide get (400 - 40) / 3 = 120 each and end exactly at
    // the edge, whereas shares of the full 400 would end 40 beyond it.
    const Case cases[] = {
        {"a root row of 100, 50 and 30 with gap 10, bottom-right",
         "கிடைவரிசை(இடைவெளி : 10, சீரமைப்பு : கீழ்_வலது)(பெட்டி(அகலம் : 100, உயரம் : 20), பெட்டி(அகலம் : 50), "
         "பெட்டி(அகலம் : 30))",
         {"        float rowX = 0.0f;\n        float rowY = 0.0f;\n"
          "        float containerW = (forcedW > 0.0f) ? forcedW : 200.000f;\n"
          "        if (forcedW < 0.0f) containerW = winWidth;\n"
          "        float containerH = (forcedH > 0.0f) ? forcedH : 100.000f;\n"
          "        if (forcedH < 0.0f) containerH = winHeight;\n"
          "        float rowW = containerW;\n        float rowH = containerH;\n",
          "        fixedWidthSum += 100;\n        fixedWidthSum += 50;\n        fixedWidthSum += 30;\n"
          "        fixedWidthSum += 2.0f * spacing; // the gaps between its children\n",
          "float usedW = (totalFlex > 0.0f) ? containerW : fixedWidthSum;",
          "float startX = rowX + (containerW - usedW) * (1.0f + alignX) / 2.0f;\n"
          "        if (usedW > containerW) startX = rowX; // content wider than the row starts at its left edge\n"
          "        float currentX = startX;\n",
          "            float current_wW = 100;\n            float childH_val = 20.000f;\n"
          "            float finalChildY = rowY + (containerH - childH_val);\n",
          "            currentX += current_wW + spacing;\n"},
         {"responsiveW", "currentY"}},
        {"a row is not capped by the window", "கிடைவரிசை(அகலம் : 300)(" + BOX40 + ")", {"containerW = 300.000f;"},
         {"responsiveW", "drawnExtra", "g_drawnW >= 0.0f"}},
        {"buttons and texts in a row: it moves on by the width each drew, and keeps what they drew beyond their "
         "estimates for its width, its shares and its alignment in the next frame",
         "கிடைவரிசை(இடைவெளி : 10)(பொத்தான்(\"அனைத்தும்\"), உரை(\"அ\"), " + BOX40 + ")",
         {"        static float drawnExtraW_1 = 0.0f; // what its children drew beyond their estimates, in the last frame\n",
          "        float containerW = (forcedW > 0.0f) ? forcedW : std::max(0.0f, 187.200f + drawnExtraW_1);\n",
          "        fixedWidthSum += 60;\n        fixedWidthSum += 2.0f * spacing; // the gaps between its children\n"
          "        fixedWidthSum += drawnExtraW_1;\n"
          "        float drawnExtraW = 0.0f;\n        float remainingW = containerW - fixedWidthSum;\n",
          "            float current_wW = 96.8;\n",
          "        g_drawnW = btnW; g_drawnH = -1.0f; // the size it drew\n",
          "            if (g_drawnW >= 0.0f) { drawnExtraW += g_drawnW - current_wW; current_wW = g_drawnW; } // the room it drew\n"
          "            if (current_wW > 0.0f) currentX += current_wW + spacing;\n"
          "            else drawnExtraW -= spacing; // no room, no gap\n",
          "            float current_wW = 10.4;\n",
          "        g_drawnW = _actualW; g_drawnH = textRoom.height; // the size it drew\n",
          "            if (g_drawnH > tallestNow) tallestNow = g_drawnH; // the height it drew\n"
          "            if (g_drawnW >= 0.0f) { drawnExtraW += g_drawnW - current_wW; current_wW = g_drawnW; } // the room it drew\n",
          "            float current_wW = 60;\n",
          "            forcedW = oldForcedW; forcedH = oldForcedH;\n        }\n            currentX += current_wW + spacing;\n",
          "        drawnExtraW_1 = drawnExtraW;\n",
          // it says the width it takes, a column centres it by that; the text
          // says the height of its line, and the row the tallest of that and its own
          "        g_drawnW = rowW; g_drawnH = tallestNow + (rowH - containerH); // the size it drew\n"},
         {"g_drawnW = -1.0f; g_drawnH = 187"}},
        {"centred across", "கிடைவரிசை(சீரமைப்பு : மைய_இடது)(" + BOX40 + ")",
         {"float finalChildY = rowY + (containerH - childH_val) / 2.0f;"}, {}},
        {"an empty area takes the share; a spacer its width",
         "கிடைவரிசை(" + BOX40 + ", வெற்றிடம்(), இவெ(அகலம் : 12), " + BOX40 + ")",
         {"float totalFlex = 1.0f;", "fixedWidthSum += 60;\n        fixedWidthSum += 12.0f;\n"
          "        fixedWidthSum += 60;\n        fixedWidthSum += 3.0f * spacing; // the gaps between its children\n",
          "            float current_wW = unitFlexW;\n", "            currentX += current_wW + spacing;\n        }\n",
          "            float current_wW = 0.0f;\n            current_wW = 12.0f;\n            currentX += current_wW + spacing;\n"},
         {}},
        {"a flexible area gets its share as its forced width", "கிடைவரிசை(நெகிழ்வு(பங்கு : 2, " + BOX40 + "))",
         {"float totalFlex = 2.0f;", "float current_wW = unitFlexW * 2;", "forcedW = current_wW; forcedH = -1.0f;"},
         {"* spacing; // the gaps"}},
        // The gaps between flexible children are not theirs to share.
        {"flexible children with a gap share what the gaps leave",
         "கிடைவரிசை(இடைவெளி : 20)(நெகிழ்வு(" + BOX40 + "), நெகிழ்வு(" + BOX40 + "), நெகிழ்வு(" + BOX40 + "))",
         {"        float totalFlex = 3.0f;\n        float spacing = 0.0f;\n        spacing = 20;\n"
          "        fixedWidthSum += 2.0f * spacing; // the gaps between its children\n"
          "        float remainingW = containerW - fixedWidthSum;\n"},
         {}},
        // It shows the room it has on the screen, to the right edge of the
        // room it is given; at the page's root it is as tall as the window.
        {"a scrolling row leaves slack after its content",
         "கிடைவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + ")",
         {"        float rowW = (forcedW > 0.0f) ? containerW : std::max(0.0f, (g_roomRight > 0.0f ? g_roomRight : "
          "winWidth) - rowX); // the room it has on the screen\n        float rowH = containerH;\n",
          // its slack, up to 150, keeps its last child whole at its end
          "float contentExtent = 60.000f + std::min(150.0f, std::max(0.0f, rowW - 60.000f));", "static float scrollX_1 = 0.0f;",
          "g_nextHoveringH = true;", "nvgScissor(vg, rowX, rowY, rowW, rowH);", "float currentX = startX - scrollX_1;",
          "        float roomRight = g_roomRight;\n        g_roomRight = -1.0f;\n        {\n",
          "        g_roomRight = roomRight;\n",
          "nvgRoundedRect(vg, barStart, rowY + rowH - 6.0f, barLength, 4.0f, 2.0f);"},
         {}},
        {"a row that does not scroll leaves its children the room it has",
         "கிடைவரிசை(உரை(\"அ\"))", {"float rowW = containerW;"}, {"float roomRight = g_roomRight;"}},
        // Sized by its content in a column, it keeps a strip below its
        // content for its bar and says the height it takes with it.
        {"a scrolling row in a column keeps its bar's strip below its content",
         "நெடுவரிசை(கிடைவரிசை(உருளும்பட்டை : மெய்)(" + BOX40 + "))",
         {"            float childH = 50.000f;\n",
          "        float rowH = containerH + ((forcedH > 0.0f) ? 0.0f : 10.0f); // its bar's strip below its content\n",
          "        float tallestNow = containerH;\n",
          "nvgRoundedRect(vg, barStart, rowY + rowH - 6.0f, barLength, 4.0f, 2.0f);",
          "        g_drawnW = -1.0f; g_drawnH = tallestNow + (rowH - containerH); // the size it drew\n",
          "            if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH; childH = g_drawnH; } // the room it drew\n"},
         {}},
        {"a scrolling row of a given width shows that width",
         "நெடுவரிசை(கிடைவரிசை(அகலம் : 300, உருளும்பட்டை : மெய்)(" + BOX40 + "))",
         {"        float rowW = containerW;\n", "float visibleExtent = rowW;"}, {"g_roomRight > 0.0f ?"}},
    };
    // For a scrolling row these cases fix three rules. Its slack follows its width: a row 800 wide
    // has an extent of 60 + min(150, 740) = 210, one 100 wide 60 + 40 = 100. g_roomRight is -1
    // while its children draw, since its content runs on past the edge, and must be put back
    // afterwards for the widgets that follow. Its height in a column is 40 plus a strip of 10; the
    // parent's estimate of 50 has to include that strip too, or the difference would show up in
    // drawnExtraH in every frame.
    for (const Case& c : cases)
        checkEmitted(c);
}

// A stack is as large as its largest child each way, here 70 by 90 from boxes of 50 by 90 and 70
// by 10. Centred, the first box stands at (70 - 50) / 2 + 20 = 30; its offset of 20.5 is no
// integer and adds 0. A wrap breaks the line before a child that would cross the right edge: with
// gap 12 the second box starts at 72 and ends at 132, so it stays in a room of 132 and moves down
// in one of 120. The test curX != wrapStartX keeps a child wider than the room from leaving an
// empty line above it.
TEST(OtherContainers, StackWrapPageSpacerAreasPadding) {
    // A button must be placed before it draws, so its position comes from keptW_, the width of the
    // frame before. Being static, keptW_1 takes the estimate once only: in a stack 120 wide a
    // button estimated at 80 but drawn 100 wide starts at 20 in the first frame and at 10 in the
    // next. The wrap's step curX += childW + spacing comes after g_drawnW is read, so the next
    // child already follows the width just drawn. A missing flag counts as shown, and its
    // condition has to enclose that step, or a hidden child would leave a hole in the line.
    const Case cases[] = {
        {"stack children aligned and offset by integer literals only",
         "அடுக்கி(சீரமைப்பு : மையம்)(பெட்டி(அகலம் : 50, உயரம் : 90, நகர்வு_X : 20, நகர்வு_Y : 20.5), "
         "பெட்டி(அகலம் : 70, உயரம் : 10))",
         {"        float stackW = 70;\n        float stackH = 90;\n        float sStartX = 0.0f;\n        float sStartY = 0.0f;\n",
          "            float childX = sStartX + (stackW - 50) * (1.0f + 0.0f) / 2.0f + 20;\n"
          "            float childY = sStartY + (stackH - 90) * (1.0f + 0.0f) / 2.0f + 0;\n",
          "forcedW = -1.0f; forcedH = -1.0f;", "            float childX = sStartX + (stackW - 70)"},
         {}},
        // A hidden chip has no place in the lines: its whole block, the
        // line break and the step after it, runs only while it shows.
        {"a child of a wrap with a flag takes its place in the lines only while it shows",
         "மடிப்பு(" + BOX40 + ", பெட்டி(அகலம் : 60, உயரம் : 40, காட்சி_பெயர் : \"அ\"), " + BOX40 + ")",
         {"            curX += childW + spacing;\n        }\n"
          "        if (global_vars.find(\"அ\") == global_vars.end() || (global_vars[\"அ\"].type() == typeid(bool) && "
          "std::any_cast<bool>(global_vars[\"அ\"]) == true)) { // it takes room only while it shows\n"
          "        {\n            float childW = 60;\n",
          "            curX += childW + spacing;\n        }\n        }\n        {\n            float childW = 60;\n"},
         {}},
        {"a button in a stack is aligned by the width it drew in the last frame",
         "அடுக்கி(சீரமைப்பு : மையம்)(பெட்டி(அகலம் : 120, உயரம் : 60), பொத்தான்(\"அ\"))",
         {"            float childX = sStartX + (stackW - 120) * (1.0f + 0.0f) / 2.0f + 0;\n",
          "            float childW = 80;\n"
          "            static float keptW_1 = 80; // the width it drew in the last frame\n"
          "            childW = keptW_1;\n"
          "            float childX = sStartX + (stackW - childW) * (1.0f + 0.0f) / 2.0f + 0;\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_1 = g_drawnW; // the width it drew\n        }\n"},
         {}},
        {"wrap lines break at the right edge of the room its parents give it",
         "மடிப்பு(இடைவெளி : 12)(" + BOX40 + ", " + BOX40 + ")",
         {"        float wrapMaxW = (forcedW > 0.0f) ? forcedW : (g_roomRight > 0.0f ? g_roomRight - wrapStartX : winWidth);\n"
          "        float spacing = 10.0f;\n"
          "        spacing = 12;\n",
          "            float childW = 60;\n            float childH = 40;\n"
          "            if (curX + childW > wrapStartX + wrapMaxW && curX != wrapStartX) {\n",
          "            if (childH > rowMaxH) rowMaxH = childH;\n", "            curX += childW + spacing;\n"},
         {"= curY + rowMaxH + spacing;"}},
        {"a button in a wrap is placed by the width it drew in the last frame and moves the line on by the width it draws",
         "மடிப்பு(பொத்தான்(\"அனைத்தும்\"), " + BOX40 + ")",
         {"            float childW = 96.8;\n            float childH = 40;\n"
          "            static float keptW_1 = 96.8; // the width it drew in the last frame\n"
          "            childW = keptW_1;\n"
          "            if (curX + childW > wrapStartX + wrapMaxW && curX != wrapStartX) {\n",
          "            if (g_drawnW >= 0.0f) childW = keptW_1 = g_drawnW; // the width it drew\n"
          "            if (curX + childW - wrapStartX > wrapDrawnW) wrapDrawnW = curX + childW - wrapStartX;\n"
          "            curX += childW + spacing;\n",
          "            float childW = 60;\n            float childH = 40;\n            if (curX"},
         {"keptW_2"}},
        {"a column in a wrap moves the wrap's cursor",
         "மடிப்பு(நெடுவரிசை(" + BOX40 + "))",
         {"        float colX = curX;\n        float colY = curY;\n", "        curY = currentY;\n    }\n"}, {}},
        {"a column in a wrap moves the wrap's cursor itself, so the line takes no height it says",
         "மடிப்பு(நெடுவரிசை(கடவுமறை()))", {"        curY = currentY;\n"}, {"rowMaxH = g_drawnH"}},
        {"a page widget draws only while it is the current page",
         "பக்கம்(பக்கம் : \"அமைப்புகள்\", உரை(\"அ\"))",
         {"    // --- Page: \"அமைப்புகள்\" ---\n    if (g_currentPage == \"அமைப்புகள்\") {\n",
          "nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));", "float textX = 0;\n        float textY = 0;"},
         {}},
        {"a padding in a column reads the column's childX before declaring its own",
         "நெடுவரிசை(உள்_இவெ(அளவு : 8)(உரை(\"அ\")))",
         {"        float padX = childX + 8.0f;\n        float padY = currentY + 8.0f;\n        float childX = padX;\n"},
         {"float childX = childX"}},
        {"a spacer alone writes its comment", "இவெ(உயரம் : 20)", {"    // இவெ (Spacer) - Space reserved\n"}, {}},
        {"an expanded area passes its first child through at its own origin",
         "விரிவாக்கம்(உரை(\"அ\"), உரை(\"ஆ\"))", {"float textX = 0.0f;"}, {"u8\"ஆ\""}},
        {"a padding around a wrap says the height its child drew and the inset on both sides",
         "நெடுவரிசை(உள்_இவெ(அளவு : 8)(மடிப்பு(" + BOX40 + ") உரை(\"அ\")))",
         {"        g_drawnW = wrapDrawnW; g_drawnH = curY + rowMaxH - wrapStartY; // the size it drew\n",
          "        float firstDrawnW = g_drawnW, firstDrawnH = g_drawnH; // what its first child drew\n",
          "u8\"அ\"",
          "        g_drawnW = firstDrawnW < 0.0f ? -1.0f : firstDrawnW + 2.0f * 8.0f; "
          "g_drawnH = firstDrawnH < 0.0f ? -1.0f : firstDrawnH + 2.0f * 8.0f; // the size it drew\n    }\n",
          "if (g_drawnH >= 0.0f) { drawnExtraH += g_drawnH - childH;"},
         {}},
        {"padding children share one inset corner, and their room ends the inset before the padding's",
         "உள்_இவெ(அளவு : 16)(உரை(\"அ\") உரை(\"ஆ\"))",
         {"        float padX = 0.0f + 16.0f;\n        float padY = 0.0f + 16.0f;\n"
          "        float childX = padX;\n        float childY = padY;\n"
          "        float roomRight = g_roomRight;\n        g_roomRight = roomRight > 0.0f ? roomRight - 16.0f : -1.0f;\n",
          "float textX = childX;\n        float textY = childY;", "u8\"ஆ\"", "float textX = childX;",
          "        g_roomRight = roomRight;\n        g_drawnW = firstDrawnW"},
         {"oldForcedW"}},
    };
    // The padding cases depend on order. padX must read the column's childX before the padding
    // declares its own, since the new name hides the outer one from its declaration on. The first
    // child's drawn size is saved at once because the second child overwrites g_drawnW and
    // g_drawnH. With an inset of 8 around a wrap of one box, 60 by 40, the padding says 60 + 16 =
    // 76 by 40 + 16 = 56; a size of -1 stays -1, so that an unknown size does not turn into 15.
    // g_roomRight is reduced by the inset only while the children draw.
    for (const Case& c : cases)
        checkEmitted(c);
}

// Every container in one page, with scrolling, nesting and a text and a
// button inside, compiles for both builds.
TEST(LayoutContainers, PageCompiles) {
    // The text's ID and the button's target are the same word and have to stay equal for the
    // button to refer to a widget of this page. The children stand on lines of their own without
    // commas, while the row inside separates its children with commas, so both spellings pass
    // through the generator. The nested columns inside the stack, the wrap and the page widget
    // matter most: there a column takes its origin from names that its parent declares, such as
    // curX and curY in a wrap, and these differ from one parent to the next.
    std::string body =
        "நெடுவரிசை(இடைவெளி : 10, உருளும்பட்டை : மெய், சீரமைப்பு : மையம்)(\n"
        "        உரை(\"வணக்கம்\", ID : \"மேல்\")\n"
        "        இவெ(உயரம் : 20)\n"
        "        பொத்தான்(\"சரி\", அழுத்தினால் : நகர்த்து(\"மேல்\"))\n"
        "        விரிவாக்கம்(உரை(\"அ\"))\n"
        "        நெகிழ்வு(பங்கு : 3, உரை(\"ஆ\"))\n"
        "        வெற்றிடம்()\n"
        "        கிடைவரிசை(உருளும்பட்டை : மெய், சீரமைப்பு : கீழ்_வலது)(உரை(\"அ\"), இவெ(அகலம் : 10), வெற்றிடம்(), "
        "நெகிழ்வு(பங்கு : 2, பொத்தான்(\"ஆ\")))\n"
        "        அடுக்கி(உரை(\"இ\", நகர்வு_X : 20), நெடுவரிசை(உரை(\"ஈ\")))\n"
        "        மடிப்பு(நெடுவரிசை(உரை(\"உ\")), உரை(\"ஊ\"))\n"
        "        உள்_இவெ(அளவு : 16)(உரை(\"எ\"))\n"
        "        பக்கம்(பக்கம் : \"இரண்டு\", நெடுவரிசை(உரை(\"ஏ\")))\n"
        "    )";
    // The tables above compare text, so a name misspelt in both the generator and the expected
    // piece would still match there. Compiling the whole program catches that, as well as a brace
    // left open or a local used outside its block. Nothing is said here about where things are
    // drawn; positions and sizes are held by the tables alone, and a new container needs a case
    // there as well as a place in this body.
    expectCompilesForBothBuilds(generateCpp(webApp("", body)));
}

}  // namespace

namespace {

// Each container around each other container around a text or a button:
// every pair of names the emitted blocks declare and pass on compiles,
// with no local read in its own initialisation.
TEST(LayoutContainers, EveryNestingCompiles) {
    // Each pair holds the text before and after the content, so one container can be wrapped
    // around another by joining strings. Where keys are given, the opening text ends with a second
    // parenthesis, the one that takes the children. The scrolling column and row have entries of
    // their own because their blocks declare further locals, such as holdOffset and roomRight,
    // which could clash with those around them. Nine entries make 9 * 9 = 81 nestings, each
    // container inside itself included; a new entry adds its combinations by itself.
    const std::vector<std::pair<std::string, std::string>> containers = {
        {"நெடுவரிசை(", ")"}, {"கிடைவரிசை(", ")"}, {"அடுக்கி(", ")"},      {"மடிப்பு(", ")"},
        {"உள்_இவெ(அளவு : 4)(", ")"}, {"பெட்டி(", ")"}, {"விரிவாக்கம்(", ")"},
        {"நெடுவரிசை(உருளும்பட்டை : மெய்)(", ")"}, {"கிடைவரிசை(உருளும்பட்டை : மெய்)(", ")"},
    };
    // Collects the nestings as source text, one child to a line. They become siblings in one
    // column, so each block also has to keep its locals from reaching the next one.
    std::string children;
    // Counts across both loops and is not reset for a new outer container. As nine is odd, the
    // leaf for a given inner container changes with each outer one: the plain column holds a
    // button inside the first container (count 0) and a text inside the second (count 9). With an
    // even number of containers, every inner one would get the same leaf throughout, and half of
    // the combinations of inner container and leaf would go untried; keep this in mind when adding
    // an entry.
    int leaf = 0;
    // The order of the two matters: a row in a column and a column in a row are different
    // nestings, because the inner block takes its origin from names the outer one declares. Both
    // loops therefore run over the full list, the diagonal included, where a block declares the
    // very names it is nested in.
    for (const auto& outer : containers)
        for (const auto& inner : containers) {
            // The two leaves exercise different paths in their parents. A button reports only its
            // width and leaves its height at -1, and a column, stack or wrap keeps that width for
            // the next frame in a static of its own. A text reports both width and height, which
            // lets a column correct its step and a row its tallest child. Even counts give the
            // button and odd ones the text, so the 81 nestings hold 41 buttons and 40 texts.
            std::string content = (leaf++ % 2) ? "உரை(\"அ\")" : "பொத்தான்(\"ஆ\")";
            // The closing texts go on in reverse order, inner before outer, to match the
            // parentheses opened before. The line break is what separates one child from the next,
            // since no comma is written; the indentation only keeps the generated source readable
            // when a failure has to be looked into.
            children += "        " + outer.first + inner.first + content + inner.second + outer.second + "\n";
        }
    // All nestings go into one program, so the compiler runs for one source instead of 81. It also
    // puts all their blocks into the same column, where the numbered statics such as scrollY_ and
    // keptW_ must stay distinct wherever they share a scope. The outer column adds a third level
    // around each pair, which gives every outer container childX and currentY to start from.
    std::string cpp = generateCpp(webApp("", "நெடுவரிசை(\n" + children + "    )"));
    // A failure here covers the whole page and does not name the nesting by itself; the place in
    // the generated source has to be traced back to its containers. Shortening the list above to
    // the suspected two is a quick way to narrow it down. A local that reads itself, as in float
    // childX = childX, is still valid C++ syntax, which is why the table of the other containers
    // also rules out that exact text.
    expectCompilesForBothBuilds(cpp);
}

}  // namespace
