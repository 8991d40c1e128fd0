// The conventions every container shares: children under the forced-size
// protocol, cursor write-back, size keys, alignment factors, overlays,
// scroll regions and clips; their text, and a block using all of them that
// compiles for the web.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator.h"
#include "widget_fixture.h"
#include "widgets/widgets.h"

namespace {

// Inheriting the tables fixes the build order: a base is constructed before the members, so
// everything g is initialised from exists by then. Each test makes its own Fixture, so no text or
// widget depth carries over from one test to the next.
struct Fixture : GeneratorTables {
    Generator g{program, functions, structs, abstractStructs, "", "x.கொவுரை"};
    // Empties the stream as it reads it, so each expectation sees only what was written since the
    // last call. The checks for "" rely on this.
    std::string take() {
        std::string text = g.out.str();
        g.out.str("");
        return text;
    }
};

// The node comes back in a unique_ptr while emitChild gets a bare pointer from get(), so the
// caller has to hold the node until the child is written.
std::unique_ptr<WidgetNode> textWidget(const std::string& text) {
    PropertyMap properties;
    properties["உரை"] = std::make_unique<StringLiteral>(text);
    return std::make_unique<WidgetNode>("உரை", std::move(properties), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது);
}

TEST(ContainerConventions, ChildrenUnderTheForcedSizeProtocol) {
    Fixture f;
    auto child = textWidget("அ");
    // The position and sizes are C++ expressions pasted into the output. The old forced sizes are
    // saved in an inner block, so the names can repeat for the next child, and put back after the
    // child's text; otherwise colW would also size whatever follows.
    emitChild(f.g, child.get(), {"childX", "currentY"}, "colW", "-1.0f");
    std::string text = f.take();
    EXPECT_TRUE(inOrder(text, {"        {\n            float oldForcedW = forcedW; float oldForcedH = forcedH;\n"
                               "            forcedW = colW; forcedH = -1.0f;\n",
                               "float textX = childX;\n        float textY = currentY;",
                               "            forcedW = oldForcedW; forcedH = oldForcedH;\n        }\n"}));
    EXPECT_EQ(f.g.widgetCodeDepth, 0);  // raised only while the child is written

    // A statement that is no widget writes nothing at all, not even the block that saves and
    // restores the forced sizes.
    PassStatement notAWidget;
    emitChild(f.g, &notAWidget, {"childX", "currentY"});
    EXPECT_EQ(f.take(), "");
}

TEST(ContainerConventions, CursorSizesFactorsAndOverlays) {
    Fixture f;
    // A cursor given as a zero literal is a value and not a variable; a write-back to it would
    // read "0.0f = currentY;", which does not compile.
    for (const char* zero : {"0.0f", "0", "0.0"}) {
        writeCursorWriteBack(f.g, zero, "currentY");
        EXPECT_EQ(f.take(), "") << zero;
    }
    writeCursorWriteBack(f.g, "currentY", "curY + rowMaxH + spacing");
    EXPECT_EQ(f.take(), "        currentY = curY + rowMaxH + spacing;\n");

    PropertyMap properties;
    properties["அகலம்"] = std::make_unique<NumberLiteral>("120");
    properties["style_உயரம்"] = std::make_unique<DoubleLiteral>("12.5");
    properties["உயரம்"] = std::make_unique<NumberLiteral>("40");
    WidgetNode widget("நெடுவரிசை", std::move(properties), {}, சீரமைப்பு_வகை::கீழ்_மையம்);
    // The style key is missing, so the plain key's 120 is used. In the next check the style key
    // holds 12.5, which is no whole number, and the result is empty instead of falling back to 40.
    EXPECT_EQ(integerSizeText(widget, "style_அகலம்", "அகலம்"), "120.000f");
    EXPECT_EQ(integerSizeText(widget, "style_உயரம்", "உயரம்"), "");  // the first key present decides
    // Unlike integerSizeText, this one takes a decimal as it stands. With neither key present it
    // gives "", which tells the caller that no size was set.
    EXPECT_EQ(explicitSizeText(widget, "style_உயரம்", "உயரம்", "containerH"), "12.5f");
    EXPECT_EQ(explicitSizeText(widget, "style_இல்லை", "இல்லை", "containerH"), "");

    // A factor runs from -1 through 0 to 1 and is used as free room * (1 + factor) / 2. Bottom
    // centre gives 0 and 1: half of the free width and all of the free height.
    writeAlignmentFactors(f.g, widget.alignment);
    EXPECT_EQ(f.take(), "        float alignX = 0.0f;\n        float alignY = 1.0f;\n");
    writeAlignmentFactors(f.g, static_cast<சீரமைப்பு_வகை>(9));
    EXPECT_EQ(f.take(), "        float alignX = -1.0f;\n        float alignY = -1.0f;\n");

    // The drawing is put off until the overlays run, when the block's locals are gone, so the
    // lambda captures by copy.
    writeOverlay(f.g, "            nvgBeginPath(vg);\n");
    EXPECT_EQ(f.take(), "        g_overlays.push_back([=]() mutable {\n            nvgBeginPath(vg);\n        });\n");
}

TEST(ContainerConventions, ScrollRegions) {
    Fixture f;
    // The 7 becomes the suffix of the static offset, which keeps its value between frames; regions
    // sharing a number in one scope would declare the same name twice.
    ScrollRegion column{"colX", "colY", "colW", "colH", 7, "880.000f", false};
    EXPECT_EQ(writeScrollStart(f.g, column), "scrollY_7");
    std::string vertical = f.take();
    // The wheel value is zeroed as it is read, so one turn counts once. A scroll request closes a
    // tenth of the distance at a time: an error of 300 moves the offset by 30. It ends when the
    // error is under 2 or the offset is at a limit, since a target near the end of the content may
    // never come closer.
    EXPECT_TRUE(inOrder(vertical, {"float contentExtent = 880.000f;", "float visibleExtent = colH;",
                                   "if (contentExtent < visibleExtent) contentExtent = visibleExtent;",
                                   "static float scrollY_7 = 0.0f;", "window.mouseX || 0",
                                   "if (!g_isHoveringH && smx >= colX && smx <= colX + colW && smy >= colY && smy <= colY + colH) {",
                                   "var d = window.wheelDelta || 0; window.wheelDelta = 0; return d;",
                                   "if (maxScroll < 0.0f) maxScroll = 0.0f;", "if (scrollY_7 > maxScroll) scrollY_7 = maxScroll;",
                                   "g_widgetPositions[g_scrollToId].y - (colY + 50.0f);", "scrollY_7 += scrollError * 0.1f;",
                                   "if (scrollY_7 <= 0.5f) {", "if (scrollY_7 >= maxScroll - 0.5f) {",
                                   "if (std::fabs(scrollError) < 2.0f || atLimit) g_scrollToId = \"\";"}));
    EXPECT_EQ(vertical.find("wheelDeltaX"), std::string::npos);
    writeScrollBar(f.g, column);
    // With 880 of content, 200 visible and an offset of 440, the bar starts 440 / 880 * 200 = 100
    // below colY. The guard hides it when nothing can scroll and keeps the division from a zero
    // extent.
    EXPECT_TRUE(inOrder(f.take(), {"if (maxScroll > 0.0f && contentExtent > 0.0f) {",
                                   "float barStart = colY + scrollY_7 / contentExtent * visibleExtent;",
                                   "nvgRoundedRect(vg, colX + colW - 6.0f, barStart, 4.0f, barLength, 2.0f);",
                                   "nvgFillColor(vg, nvgRGBA(0,0,0,100));"}));

    // A row takes either wheel axis, the sideways one first: with wheelX 0 and wheelY 12 it moves
    // by 12. It raises a hovering flag, and columns leave the wheel alone while g_isHoveringH is
    // set.
    ScrollRegion row{"rowX", "rowY", "rowW", "rowH", 8, "1200.000f", true};
    EXPECT_EQ(writeScrollStart(f.g, row), "scrollX_8");
    std::string horizontal = f.take();
    EXPECT_TRUE(inOrder(horizontal, {"float visibleExtent = rowW;", "static float scrollX_8 = 0.0f;",
                                     "g_nextHoveringH = true;", "window.wheelDeltaX = 0;", "window.wheelDelta = 0;",
                                     "scrollX_8 += wheelX != 0.0f ? wheelX : wheelY;",
                                     "g_widgetPositions[g_scrollToId].x - (rowX + 50.0f);"}));
    EXPECT_EQ(horizontal.find("!g_isHoveringH"), std::string::npos);
}

TEST(ContainerConventions, ClipsSaveAndRestore) {
    Fixture f;
    // The old clip is kept in plain locals with no brace opened, so the matching writeClipEnd must
    // be written in the same C++ scope, and a second clip needs a block of its own.
    writeClipStart(f.g, ClipKind::Replace, "colX", "colY", "colW", "colH");
    EXPECT_EQ(f.take(), "        nvgSave(vg);\n        nvgScissor(vg, colX, colY, colW, colH);\n"
                        "        float oldClipX = g_currentClipX, oldClipY = g_currentClipY, oldClipW = g_currentClipW, "
                        "oldClipH = g_currentClipH;\n"
                        "        g_currentClipX = colX; g_currentClipY = colY; g_currentClipW = colW; g_currentClipH = colH;\n");
    writeClipStart(f.g, ClipKind::Narrow, "boxX", "boxY", "boxW", "boxH");
    // A box narrows the clip the text layer honours as its scissor narrows
    // the scissor: to the part of its rectangle inside the clip before it.
    EXPECT_TRUE(inOrder(f.take(), {"nvgSave(vg);\n        nvgBeginPath(vg);\n        nvgIntersectScissor(vg, boxX, boxY, boxW, boxH);\n",
                                   "oldClipH = g_currentClipH;\n        _KovuraiNarrowClip(boxX, boxY, boxW, boxH);\n"}));
    writeClipEnd(f.g);
    EXPECT_EQ(f.take(), "        nvgRestore(vg);\n        g_currentClipX = oldClipX; g_currentClipY = oldClipY; "
                        "g_currentClipW = oldClipW; g_currentClipH = oldClipH;\n");
}

// A container-like block written with every convention, appended to a
// generated web program, compiles with em++.
TEST(ContainerConventions, BlockCompilesForTheWeb) {
    if (!haveEmxx())
        GTEST_SKIP() << "em++ not found";
    Fixture f;
    auto child = textWidget("அ");
    // The hand-written head declares the names the pieces expect around them, such as winWidth, mx
    // and forcedW. Its two open braces are closed by the last text written below.
    f.g.out << "#ifdef __EMSCRIPTEN__\nvoid container_check() {\n"
               "    float winWidth = 800.0f, winHeight = 600.0f, mx = 0.0f, my = 0.0f;\n"
               "    float forcedW = -1.0f, forcedH = -1.0f;\n    float cursorY = 0.0f;\n    {\n"
               "        float colX = 0.0f, colY = 0.0f, colW = 300.0f, colH = 200.0f;\n";
    ScrollRegion column{"colX", "colY", "colW", "colH", 1, "880.000f", false};
    std::string offset = writeScrollStart(f.g, column);
    writeClipStart(f.g, ClipKind::Replace, "colX", "colY", "colW", "colH");
    writeAlignmentFactors(f.g, சீரமைப்பு_வகை::மையம்);
    // Subtracting the offset moves the content up as the region scrolls down. Centred, alignX is 0
    // and childX is 0 + (300 - 10) * 1 / 2 = 145.
    f.g.out << "        float childX = colX + (colW - 10.0f) * (1.0f + alignX) / 2.0f;\n"
               "        float currentY = colY - " << offset << ";\n";
    emitChild(f.g, child.get(), {"childX", "currentY"}, "colW");
    writeClipEnd(f.g);
    // The bar uses maxScroll and contentExtent, so it has to share a scope with the scroll start;
    // written after the child, it is drawn on top.
    writeScrollBar(f.g, column);
    writeOverlay(f.g, "            nvgBeginPath(vg);\n            nvgRect(vg, colX, colY, colW, colH);\n");
    writeCursorWriteBack(f.g, "cursorY", "currentY");
    f.g.out << "    }\n}\n#endif\n";
    std::string cpp = generateCpp(webApp("")) + f.take();
    RunResult web = emxxSyntaxCheck(cpp);
    EXPECT_EQ(web.status, 0) << web.err.substr(0, 4000);
}

}  // namespace

namespace {

// An animation written as a child of a column counts in the column's sums
// but is neither drawn nor moves the cursor.
TEST(ContainerConventions, AnAnimationChildCountsButIsNotDrawn) {
    Fixture f;
    StmtList children;
    PropertyMap boxKeys;
    boxKeys["உயரம்"] = std::make_unique<NumberLiteral>("40");
    children.push_back(std::make_unique<WidgetNode>("பெட்டி", std::move(boxKeys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது));
    PropertyMap animationKeys;
    animationKeys["உயரம்"] = std::make_unique<NumberLiteral>("30");
    children.push_back(
        std::make_unique<WidgetNode>("அசைவூட்டம்", std::move(animationKeys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது));
    ColumnNode column(std::move(children), சீரமைப்பு_வகை::மேல்_இடது);
    // Two children make one gap, so the content height is 40 + 0 + 10 = 50; the animation's own 30
    // is left out.
    column.properties["இடைவெளி"] = std::make_unique<NumberLiteral>("10");
    f.g.generateWidgetCode(&column, "0.0f", "0.0f");
    std::string text = f.take();
    // Its gap counts in the content height, and it adds to the fixed sum.
    EXPECT_NE(text.find("float totalContentH = 50.000f;"), std::string::npos) << text;
    EXPECT_TRUE(inOrder(text, {"fixedHeightSum += 40;\n        fixedHeightSum += 0;\n"
                               "        fixedHeightSum += 1.0f * spacing; // the gaps between its children\n"}));
    // Each child that is placed declares a childW, so a single one shows that only the box was.
    EXPECT_EQ(occurrences(text, "            float childW = "), 1u) << text;
}

}  // namespace
