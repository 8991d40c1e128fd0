// Media and decoration: the image (raster, SVG, animated GIF), the avatar,
// the divider, the card, the spinner and the progress bar; the emitted
// blocks for their keys and children, and a page of all of them that
// compiles for both builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generator.h"
#include "widget_fixture.h"

namespace {

using Case = EmittedCase;

// The start of a raster load up to the opening quote of the path. Rows for other kinds of picture
// list it as absent, which rules out a raster load of whatever path, not just of the one in the
// row.
const char* const RASTER_LOAD_OF = "nvgCreateImage(vg, u8\"";

// The generator picks the loader from the spelling of the path's ending while it writes the code,
// so only a literal path can steer it. Raster and SVG pictures are drawn through a NanoVG image
// whose handle is kept in a static, with -1 for not loaded yet. A failed nvgCreateImage returns 0,
// so a raster picture is asked for once, and the > 0 test skips the drawing.
TEST(ImageWidget, PathKindSizesAndLoading) {
    // The SVG row also remembers the size it last tried. If 40 by 30 fails, the handle stays -1
    // but the same size is not tried again in the next frame; a width of 35 after a window change
    // is. Once a load succeeds, the handle is no longer -1, so a later size only stretches that
    // picture. The GIF row has no handle: a picture 100 wide at x 0 counts as hovered from -10 to
    // 110.
    const Case cases[] = {
        {"no path: the default picture through the raster loader, once",
         "படம்()",
         {"    {\n        float imgX = std::floor(0.0f);\n        float imgY = std::floor(0.0f);\n"
          "        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });\n"
          "        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });\n"
          "        float tw = 100.0f;\n        float th = 100.0f;\n        float r = 0.0f;\n"
          "        if (forcedW > 0.0f) tw = forcedW;\n        if (forcedH > 0.0f) th = forcedH;\n"
          "        tw = responsiveW(tw, winWidth, 0.0f);\n"
          "        static int img_1 = -1;\n"
          "        if (img_1 == -1) img_1 = nvgCreateImage(vg, u8\"logo.png\", NVG_IMAGE_GENERATE_MIPMAPS | NVG_IMAGE_NEAREST);\n"
          "        if (img_1 > 0) {\n"
          "            NVGpaint imgP = nvgImagePattern(vg, imgX, imgY, tw, th, 0.0f, img_1, 1.0f);\n",
          "            if (r > 0.1f) nvgRoundedRect(vg, imgX, imgY, tw, th, r);\n"
          "            else nvgRect(vg, imgX, imgY, tw, th);\n"},
         {"loadSVGImage", "_KovuraiPlaceAnimatedImage", "r = 0.0f;\n        r ="}},
        {"a path held in a variable is not a literal: the default picture",
         "படம்(பாதை : படக்கோப்பு)", {"nvgCreateImage(vg, u8\"logo.png\""}, {"படக்கோப்பு"}},
        {"a mixed-case .Gif is neither GIF nor SVG", "படம்(பாதை : \"a.Gif\")", {"nvgCreateImage(vg, u8\"a.Gif\""},
         {"_KovuraiPlaceAnimatedImage", "loadSVGImage"}},
        {"an upper-case .SVG goes to the raster loader (and fails there)", "படம்(பாதை : \"a.SVG\")",
         {"nvgCreateImage(vg, u8\"a.SVG\""}, {"loadSVGImage"}},
        {"an SVG is rasterised at the size asked for; after a failure only a new size tries again",
         "படம்(பாதை : \"img/a.svg\", அகலம் : 40, உயரம் : 30)",
         {"        tw = 40.0f;\n        th = 30.0f;\n",
          "        static int img_1 = -1;\n"
          "        static float svgTriedW_1 = -1.0f, svgTriedH_1 = -1.0f;\n"
          "        if (img_1 == -1 && (tw != svgTriedW_1 || th != svgTriedH_1)) {\n"
          "            svgTriedW_1 = tw;\n            svgTriedH_1 = th;\n"
          "            img_1 = loadSVGImage(vg, u8\"img/a.svg\", tw, th);\n        }\n"
          "        if (img_1 > 0) {\n"},
         {RASTER_LOAD_OF}},
        {"a GIF is a document image with a prefixed id, hovered within 10 of its box",
         "படம்(பாதை : \"a.GIF\", வளைவு : 8)",
         {"        r = 8.0f;\n",
          "        bool isImgHover = (mx >= imgX - 10.0f && mx <= imgX + tw + 10.0f && my >= imgY - 10.0f && my <= imgY + th + 10.0f);\n"
          "        _KovuraiPlaceAnimatedImage(\"kovurai_gif_1\", u8\"a.GIF\", imgX, imgY, tw, th, r, isImgHover);\n    }\n"},
         {RASTER_LOAD_OF, "img_1", "?t="}},
        {"a percentage width is of the forced width or the window; a decimal radius is ignored",
         "படம்(பாதை : \"a.png\", அகலம் : 50%, வளைவு : 2.5)",
         {"        tw = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);\n        if (forcedW > 0.0f) tw = forcedW;"},
         {"r = 2"}},
        {"a path keeps its bytes (the preloaded name)", "படம்(பாதை : \"அ\\b.png\")",
         {"nvgCreateImage(vg, u8\"அ\\\\b.png\""}, {}},
    };
    // In the percentage row, a window 800 wide gives 800 * 0.5 = 400. When a parent forces a
    // width, the line after it replaces the share with the whole forced width. In the last row the
    // source holds one backslash and the emitted literal two, so the running program sees one
    // again.
    for (const Case& c : cases)
        checkEmitted(c);
}

// The emitted avatar works from a diameter. A forced width and then a forced height replace it, so
// the height wins when both are set, and the radius is taken only after responsiveW has had its
// say. The background colour is set up even when there is a picture, because it fills the circle
// when the picture's handle is not above 0.
TEST(AvatarWidget, DiameterPictureInitialsAndBorder) {
    // With a radius of 30 the initials start at size 30 * 0.8 = 24 and may be 30 * 1.5 = 45 wide;
    // if they measure 60, the size drops to 24 * 45 / 60 = 18. The border of 4 is stroked along a
    // circle 2 larger than the picture's. A stroke is centred on its path, so on a radius of 24 it
    // covers 24 to 28 and leaves the picture uncovered.
    const Case cases[] = {
        {"no keys: 48 across, grey, no border",
         "வட்டபடம்()",
         {"        float caX = std::floor(0.0f);\n        float caY = std::floor(0.0f);\n",
          "        float diameter = 48.0f;\n        if (forcedW > 0.0f) diameter = forcedW;\n"
          "        if (forcedH > 0.0f) diameter = forcedH;\n"
          "        diameter = responsiveW(diameter, winWidth, 0.0f);\n        float radius = diameter / 2.0f;\n"
          "        float br = 200.0f/255.0f, bg = 200.0f/255.0f, bb = 200.0f/255.0f, ba = 1.0f;\n"
          "        nvgBeginPath(vg);\n        nvgCircle(vg, caX + radius, caY + radius, radius);\n"
          "        nvgFillColor(vg, nvgRGBAf(br, bg, bb, ba));\n"},
         {"nvgStroke", "drawFixedText", "avatarImg_"}},
        {"a radius of 30 gives a diameter of 60; initials in white, centred on the circle at a size that fits",
         "வட்டபடம்(வளைவு : 30, பின்னணி : நிறம்.நீலம், உரை(\"அக\"))",
         {"        diameter = 30 * 2.0f;\n",
          "        br = 0.000f; bg = 0.000f; bb = 1.000f; ba = 1.000f;\n",
          "            const char* initials = u8\"அக\";\n            float initialsSize = radius * 0.8f;\n"
          "            float initialsW = getTextWidth(initials, initialsSize);\n"
          "            if (initialsW > radius * 1.5f) initialsSize *= radius * 1.5f / initialsW;\n"
          "            float initialsY = caY + radius - getTextInkMiddle(initials, initialsSize);\n"
          "            drawFixedText(caX + radius, initialsY, initials, \"#FFFFFF\", initialsSize, \"center\");\n"},
         {}},
        {"the first size key present decides even when unusable", "வட்டபடம்(அகலம் : \"அ\", வளைவு : 30)", {},
         {"diameter = 30", "diameter = u8"}},
        {"a picture child wins over the initials; its handle is loaded once without flags",
         "வட்டபடம்(உரை(\"அ\"), படம்(பாதை : \"face.png\"))",
         {"        static int avatarImg_1 = -1;\n"
          "        if (avatarImg_1 == -1) avatarImg_1 = nvgCreateImage(vg, u8\"face.png\", 0);\n",
          "        if (avatarImg_1 > 0) nvgFillPaint(vg, nvgImagePattern(vg, caX, caY, diameter, diameter, 0.0f, avatarImg_1, 1.0f));\n"
          "        else nvgFillColor(vg, nvgRGBAf(br, bg, bb, ba));\n"},
         {"drawFixedText"}},
        {"a whole-number border in its colour, outside the picture's edge",
         "வட்டபடம்(கரை_அளவு : 4, கரை_நிறம் : \"#FF0000\")",
         {"        nvgCircle(vg, caX + radius, caY + radius, radius + 4 / 2.0f);\n"
          "        nvgStrokeColor(vg, nvgRGBA(255, 0, 0, 255));\n        nvgStrokeWidth(vg, 4);\n"},
         {}},
        {"a decimal border width draws no border", "வட்டபடம்(கரை_அளவு : 2.5)", {}, {"nvgStroke"}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The emitted card stacks its children with currentChildY and sets forcedW and forcedH to its own
// size while they draw. The old values are put back afterwards, otherwise the widgets after the
// card would take its size as well. nvgSave and nvgRestore do the same for the clip.
TEST(CardWidget, ShadowClipAndChildren) {
    // In the first row the text starts at 15 and takes 20, so the box starts at 15 + 20 + 10 = 45.
    // The heights 20 and 110 are estimates, replaced by g_drawnH when the child reports one. A
    // child that turns out to be 0 high adds no gap either.
    const Case cases[] = {
        {"a card: shadow from its elevation, children forced to the card, 15 in and 10 apart, clipped; the text "
         "steps by the room its line drew, the box by its size",
         "அட்டை(உரை(\"அ\"), பெட்டி(உயரம் : 40))",
         {"        float cardW = 350.0f;\n        float cardH = 200.0f;\n        float radius = 12.0f;\n"
          "        float elevation = 4.0f;\n        if (forcedW > 0.0f) cardW = forcedW;\n",
          "        if (elevation > 0.0f) {\n            float shadowBlur = elevation * 3.0f;\n",
          "nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));",
          "        nvgSave(vg);\n        nvgBeginPath(vg);\n        nvgIntersectScissor(vg, cardX, cardY, cardW, cardH);\n",
          "        forcedW = cardW; forcedH = cardH;\n        float currentChildY = cardY + 15.0f;\n        {\n"
          "            float childH = 20.000f;\n",
          "float textX = cardX + 15.0f;\n        float textY = currentChildY;",
          "            if (g_drawnH >= 0.0f) childH = g_drawnH; // the height it drew\n"
          "            if (childH > 0.0f) currentChildY += childH + 10.0f;\n        }\n        {\n            float childH = 40.000f;\n",
          "boxX = std::floor(cardX + 15.0f);", "            currentChildY += childH + 10.0f;\n        }\n"
          "        forcedW = oldForcedW; forcedH = oldForcedH;\n        nvgRestore(vg);\n"},
         {}},
        {"a wrap in a card takes the height its lines drew",
         "அட்டை(மடிப்பு(பெட்டி(உயரம் : 30)), உரை(\"அ\"))",
         {"            float childH = 110.000f;\n",
          "            if (g_drawnH >= 0.0f) childH = g_drawnH; // the height it drew\n"
          "            if (childH > 0.0f) currentChildY += childH + 10.0f;\n"},
         {}},
        {"a card's radius and a fill from its style group",
         "அட்டை(அட்டை_பாணி(வளைவு : 4, பின்னணி : \"#0000FF\"))",
         {"        radius = 4.0f;\n        if (forcedW", "nvgFillColor(vg, nvgRGBA(0, 0, 255, 255));"}, {}},
    };
    for (const Case& c : cases)
        checkEmitted(c);
}

// The divider, the spinner and the progress bar have no word of their own
// in the language's widget lists: their nodes are made here as the parser
// would make them.
struct NodeCase {
    // Printed with a failed check, since the loop runs the rows under one test.
    const char* name;
    const char* kind;
    // Functions that make the values, not the values themselves: the table can then be built from
    // plain initializer lists, and each call gives a new expression for the node to own.
    std::vector<std::pair<std::string, ExprPtr (*)()>> keys;
    // Fragments that must follow one another in the text. The field shares its name with the
    // helper that checks it, which works because the helper is called from outside this struct.
    std::vector<std::string> inOrder;
    std::vector<std::string> absent;
};

ExprPtr zero() { return std::make_unique<NumberLiteral>("0"); }
ExprPtr three() { return std::make_unique<NumberLiteral>("3"); }
ExprPtr sixty() { return std::make_unique<NumberLiteral>("60"); }
// Lands exactly on the limit: 1 / 100.0f equals 0.01f, and the emitted test asks for more than
// that, so the bar itself is not drawn.
ExprPtr one() { return std::make_unique<NumberLiteral>("1"); }
// Gives 1.5 after the division by 100, which the emitted clamp brings down to 1.
ExprPtr oneFifty() { return std::make_unique<NumberLiteral>("150"); }
// A value the generator cannot read as a number while it writes the code, so the progress bar
// stays indeterminate.
ExprPtr aName() { return std::make_unique<VariableAccess>("அளவு"); }
// Stands for an unusable thickness: a whole number is wanted, and the value must not be cut to 2
// either.
ExprPtr aDecimal() { return std::make_unique<DoubleLiteral>("2.5"); }
ExprPtr green() { return std::make_unique<StringLiteral>("#00FF00"); }
ExprPtr red() { return std::make_unique<ColorExpression>("சிவப்பு", false); }
// The colour written as a member of a name. The divider does not read this form, so its grey of
// 158 stays.
ExprPtr redMember() {
    return std::make_unique<GetExpression>(std::make_unique<VariableAccess>("நிறம்"),
                                           Token{TokenType::IDENTIFIER, "சிவப்பு", 1});
}

// Calls each maker once and stores the result under its key, so a key listed twice would keep the
// later value. The node has no child statements; what a row wants to show has to come from its
// keys.
WidgetNode nodeOf(const NodeCase& c) {
    PropertyMap keys;
    for (const auto& [name, make] : c.keys)
        keys[name] = make();
    return WidgetNode(c.kind, std::move(keys), StmtList{}, சீரமைப்பு_வகை::மேல்_இடது);
}

// Uses a new generator for each call, so the text holds this one widget's block and nothing from a
// row before it.
std::string emittedText(const WidgetNode& widget) {
    GeneratorTables tables;
    Generator g(tables.program, tables.functions, tables.structs, tables.abstractStructs, "", "x.கொவுரை");
    g.generateWidgetCode(&widget, "0.0f", "0.0f");
    return g.out.str();
}

// Both tests below read this table: one checks the fragments, the other pastes the emitted text
// into a page and compiles it. A new row therefore has to emit code that builds inside a page, not
// just text that matches. In the sliding row, sin runs from -1 to 1, so animPos runs from 0 to 1
// and is 0.5 at time 0.
const NodeCase DECORATION_CASES[] = {
    {"a divider: a line centred in its height, thickness and colour from the keys", "பிரிப்பான்",
     {{"தடிமன்", three}, {"நிறம்", green}},
     {"        float divWidth = 300.0f;\n        float divHeight = 20.0f;\n        float thickness = 1.0f;\n"
      "        thickness = 3.0f;\n        int r=158, g=158, b=158, a=255;\n"
      "        r = 0; g = 255; b = 0; a = 255;\n",
      "        divWidth = responsiveW(divWidth, winWidth, 0.0f);\n"
      "        float centerY = divY + (divHeight / 2.0f);\n",
      "nvgMoveTo(vg, divX, centerY);\n        nvgLineTo(vg, divX + divWidth, centerY);\n"},
     {}},
    {"a divider's style key comes first, even when unusable", "பிரிப்பான்",
     {{"style_தடிமன்", aDecimal}, {"தடிமன்", three}, {"நிறம்", redMember}}, {"nvgStrokeColor(vg, nvgRGBA(r, g, b, a));"},
     {"thickness = 3", "thickness = 2", "r = 255"}},
    {"a card's elevation of 0 (a key the language's letters cannot spell: made here) and its style fill",
     "அட்டை", {{"style_எலிவேஷன்", zero}, {"எலிவேஷன்", three}, {"style_பின்னணி", green}},
     {"        elevation = 0.0f;\n", "nvgFillColor(vg, nvgRGBA(0, 255, 0, 255));"}, {"elevation = 3"}},
    {"a spinner: three quarters of a circle turning 6 radians a second; the plain size key is not read",
     "சுழல்_காட்டி", {{"அளவு", sixty}},
     {"        float size = 40.0f;\n        float thickness = 4.0f;\n        float radius = (size / 2.0f) - 4.0f;\n",
      "nvgRotate(vg, time * 6.0f);",
      "nvgArc(vg, 0, 0, radius, 0, NVG_PI * 1.5f, NVG_CW);\n"
      "        nvgStrokeColor(vg, nvgRGBA(33, 150, 243, 255));\n"},
     {"size = 60"}},
    {"a spinner's style keys", "சுழல்_காட்டி", {{"style_அளவு", sixty}, {"style_தடிமன்", three}, {"style_நிறம்", red}},
     {"        size = 60;\n        thickness = 3;\n", "nvgStrokeColor(vg, nvgRGBA(255, 0, 0, 255));"}, {}},
    {"a progress value over 100 is full", "முன்னேற்றவரி", {{"மதிப்பு", oneFifty}},
     {"        progress = 150 / 100.0f;\n        if (progress < 0.0f) progress = 0.0f;\n"
      "        if (progress > 1.0f) progress = 1.0f;\n        isIndeterminate = false;\n",
      "            if (progress > 0.01f) {\n"},
     {}},
    {"a progress of 1 draws only the track: 0.01 is not above 0.01", "முன்னேற்றவரி", {{"மதிப்பு", one}},
     {"        progress = 1 / 100.0f;\n", "nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));",
      "            if (progress > 0.01f) {\n"},
     {}},
    {"a progress value held in a variable slides", "முன்னேற்றவரி", {{"மதிப்பு", aName}, {"நிறம்", red}},
     {"        r = 255; g = 0; b = 0; a = 255;\n        bool isIndeterminate = true;\n        float progress = 0.0f;\n",
      "float animPos = (sin(time * 3.0f) + 1.0f) / 2.0f;"},
     {"isIndeterminate = false;"}},
};

TEST(DecorationWidgets, DividerSpinnerProgress) {
    for (const NodeCase& c : DECORATION_CASES) {
        std::string text = emittedText(nodeOf(c));
        EXPECT_TRUE(inOrder(text, c.inOrder)) << c.name;
        // Searched for in the whole text, wherever it stands. An empty string here would be found
        // at position 0 and fail the row.
        for (const std::string& part : c.absent)
            EXPECT_EQ(text.find(part), std::string::npos) << c.name << ": " << part << "\n" << text;
    }
}

TEST(MediaWidgets, PageCompiles) {
    const std::string body =
        "நெடுவரிசை(\n"
        "        படம்(பாதை : \"a.png\", அகலம் : 50%, வளைவு : 6)\n"
        "        படம்(பாதை : \"a.svg\")\n"
        "        படம்(பாதை : \"a.gif\", உயரம் : 20)\n"
        "        வட்டபடம்(வளைவு : 20, கரை_அளவு : 2, கரை_நிறம் : \"#123456\", படம்(பாதை : \"f.png\"))\n"
        "        வட்டபடம்(உரை(\"அ\"), பின்னணி : \"#FF0000\")\n"
        "        அட்டை(அட்டை_பாணி(வளைவு : 4), உரை(\"அ\"), பெட்டி(உயரம் : 20), நெடுவரிசை(படம்(பாதை : \"c.png\")))\n"
        "    )";
    // The widgets that have words in the language go through the parser in the usual way; the
    // hand-made ones cannot, so their text is added to the finished C++ afterwards.
    std::string cpp = generateCpp(webApp("", body));
    std::string decoration;
    for (const NodeCase& c : DECORATION_CASES)
        decoration += emittedText(nodeOf(c));
    // Finds the comment the generator writes at the closing brace of a page, taking the last one.
    // If the wording or indent of that comment changes, this search has to change with it.
    size_t pageEnd = cpp.rfind("    } // page \"");
    // Stops the test here when the marker is missing, because insert would throw std::out_of_range
    // for npos.
    ASSERT_NE(pageEnd, std::string::npos);
    // Goes in before the closing brace, so the added blocks lie inside the page and can use the
    // names that are in scope there, such as vg and forcedW.
    cpp.insert(pageEnd, decoration);
    expectCompilesForBothBuilds(cpp);
}

}  // namespace
