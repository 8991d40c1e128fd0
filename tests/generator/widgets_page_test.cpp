// The page frame of web applications: sizing functions, the frame head, page
// blocks with their backgrounds and title, and the user-interface statements
// outside pages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "generator.h"
#include "generator_fixture.h"
#include "widget_fixture.h"
#include "lexer.h"
#include "parser.h"

namespace {

// Generates a web program of one page for each case and looks at the page's blocks only. The rule
// under test is how bgSet travels: every background that paints sets it, the grey fallback colour
// is chosen only while it is still false, and the last nvgFill runs either way, which is why a
// case with a background still expects that fill.
TEST(PageBlock, BackgroundsAndTitleInOrder) {
    struct Case {
        const char* name;
        std::string source;
        std::vector<std::string> inOrder;  // lines that appear in this order
        // Looked for in the whole of the page blocks, wherever the ordered lines were found.
        std::vector<std::string> absent;
    };
    // Colours are written as fractions with three decimals, so the alpha 80 of #FF000080 is 128 /
    // 255 = 0.502. The image handle starts at -1 for "not tried yet"; nvgCreateImage returns 0
    // when it fails, so a missing picture is tried once, not in every frame, and bgSet keeps
    // whatever the colour before it left. In the last case the source holds one backslash in the
    // page name and the emitted literal needs two to mean the same name.
    const Case cases[] = {
        {"no header keys: the home page in light grey",
         webApp("சுற்றளவு : அகலம் : 800, உயரம் : 600"),
         {"    if (g_currentPage == \"home\") {\n"
          "        nvgBeginPath(vg);\n"
          "        nvgRect(vg, 0, 0, winWidth, winHeight);\n"
          "        bool bgSet = false;\n"
          "        if (!bgSet) nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n"
          "        nvgFill(vg);\n"
          "    } // page \"home\"\n"},
         {"emscripten::val", "bgImgHandle", "videoInit_"}},
        {"a named colour, with its fraction kept",
         webApp("பக்கம் : \"முதல்\", பின்னணி : நிறம்.ஆரஞ்சு"),
         {"if (g_currentPage == \"முதல்\") {",
          "        nvgFillColor(vg, nvgRGBAf(1.000f, 0.647f, 0.000f, 1.000f));\n"
          "        nvgFill(vg);\n"
          "        bgSet = true;\n",
          "if (!bgSet) nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n        nvgFill(vg);\n"},
         {}},
        {"a hex colour through the header's colour word",
         webApp("நிறம் : \"#FF000080\""),
         {"nvgFillColor(vg, nvgRGBAf(1.000f, 0.000f, 0.000f, 0.502f));"},
         {}},
        {"a text literal is no colour",
         webApp("பின்னணி : \"சிவப்பு\""),
         {"if (!bgSet) nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));"},
         {"nvgRGBAf("}},
        {"colour, then the image over it, then one more fill",
         webApp("பின்னணி : நிறம்.நீலம், பின்னணிபடம் : \"படம்.png\""),
         {"nvgFillColor(vg, nvgRGBAf(0.000f, 0.000f, 1.000f, 1.000f));",
          "        static int bgImgHandle = -1;\n"
          "        if (bgImgHandle == -1) {\n"
          "            std::string bgPath = fn_any_to_string(std::string(u8\"படம்.png\"));\n"
          "            bgImgHandle = nvgCreateImage(vg, bgPath.c_str(), 0);\n"
          "        }\n"
          "        if (bgImgHandle > 0) {\n"
          "            NVGpaint bgPaint = nvgImagePattern(vg, 0, 0, winWidth, winHeight, 0.0f, bgImgHandle, 1.0f);\n"
          "            nvgBeginPath(vg);\n"
          "            nvgRect(vg, 0, 0, winWidth, winHeight);\n"
          "            nvgFillPaint(vg, bgPaint);\n"
          "            nvgFill(vg);\n"
          "            bgSet = true;\n"
          "        }\n",
          "if (!bgSet)", "nvgFill(vg);\n    } // page"},
         {}},
        {"a title set every frame",
         webApp("இணைய_தலைப்பு : \"கடை\""),
         {"if (!bgSet)",
          "        #ifdef __EMSCRIPTEN__\n"
          "        emscripten::val::global(\"document\").set(\"title\", fn_any_to_string(std::string(u8\"கடை\")));\n"
          "        #endif\n"},
         {}},
        {"a page name that needs escaping",
         webApp("பக்கம் : \"a\\b\""),
         {"if (g_currentPage == \"a\\\\b\") {"},
         {}},
    };
    // A missing ordered part is an ASSERT and ends the whole test, so the cases after it don't
    // run; an unwanted part is an EXPECT and lets the rest go on.
    for (const Case& c : cases) {
        std::string blocks = pageBlocks(generateCpp(c.source));
        size_t at = 0;
        for (const std::string& part : c.inOrder) {
            size_t found = blocks.find(part, at);
            ASSERT_NE(found, std::string::npos) << c.name << "\nmissing: " << part << "\nin:\n" << blocks;
            // Moves past the match, so parts can't overlap and a line listed twice must be emitted
            // twice, as the closing nvgFill after the one inside a background.
            at = found + part.size();
        }
        for (const std::string& part : c.absent)
            EXPECT_EQ(blocks.find(part), std::string::npos) << c.name << ": " << part;
    }
}

// Two sites may use one page name. Their blocks are not merged: each gets its own test of
// g_currentPage, both are entered in the same frame, and the later one paints over the earlier, so
// source order decides what is seen.
TEST(PageBlock, SameNamedPagesBothRunInSourceOrder) {
    std::string source = "வலைதளம் ஒன்று (\n    தலைமை(பக்கம் : \"ப\", பின்னணி : நிறம்.சிவப்பு)\n    குமரி()\n    வரையறை()\n)\n"
                         "வலைதளம் இரண்டு (\n    தலைமை(பக்கம் : \"ப\", பின்னணி : நிறம்.பச்சை)\n    குமரி()\n    வரையறை()\n)\n";
    std::string blocks = pageBlocks(generateCpp(source));
    EXPECT_EQ(occurrences(blocks, "if (g_currentPage == \"ப\") {"), 2u) << blocks;
    size_t red = blocks.find("nvgRGBAf(1.000f, 0.000f, 0.000f, 1.000f)");
    size_t green = blocks.find("nvgRGBAf(0.000f, 1.000f, 0.000f, 1.000f)");
    // Both positions are checked before they are compared: npos is the largest size_t, so a
    // missing green would otherwise pass as "after red".
    ASSERT_NE(red, std::string::npos);
    ASSERT_NE(green, std::string::npos);
    EXPECT_LT(red, green);
}

// A literal path is opened while the C++ is being generated, so a wrong one stops generation with
// a coded diagnostic that repeats the path, not a failure in the browser.
TEST(PageBlock, LiteralVideoPathMustOpen) {
    CodedDiagnostic missing = generationDiagnostic(webApp("பின்னணிகாணொளி : \"இல்லாத_காணொளி.mp4\""));
    EXPECT_EQ(missing.code, "ஒவெ-254");
    EXPECT_EQ(missing.detail, "ஊடகப் பிழை: காணொளியின் முகவரி சரியாக இல்லை (இல்லாத_காணொளி.mp4)");

    // mkstemp writes the final name over the six X's, so this must be a writable array, not a
    // pointer to a literal. The file it creates stays empty, which is enough for a check that only
    // opens it.
    char name[] = "/tmp/kovurai_video_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string blocks = pageBlocks(generateCpp(webApp("பின்னணிகாணொளி : \"" + std::string(name) + "\"")));
    // The file can go only now: generateCpp above is what needs it to exist.
    unlink(name);
    // The page is filled with a fully transparent colour and bgSet is made true, so the grey
    // fallback doesn't take its place. The videoInit_1 flag is static and set at the end of its
    // block, so the copying of the file runs in one frame only.
    const std::string parts[] = {
        "        #ifdef __EMSCRIPTEN__\n"
        "        static bool videoInit_1 = false;\n"
        "        if (!videoInit_1) {\n"
        "            std::string vPath = fn_any_to_string(std::string(u8\"" + std::string(name) + "\"));\n",
        "FS.readFile(UTF8ToString($0))", "}, vPath.c_str());\n",
        "            videoInit_1 = true;\n"
        "        }\n"
        "        nvgFillColor(vg, nvgRGBA(0, 0, 0, 0));\n"
        "        bgSet = true;\n"
        "        #endif\n",
        "if (!bgSet)",
    };
    size_t at = 0;
    for (const std::string& part : parts) {
        size_t found = blocks.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing: " << part << "\nin:\n" << blocks;
        at = found + part.size();
    }
}

TEST(FrameHead, TakesTheClickOnceAndMasksThePointerUnderAModal) {
    std::string cpp = generateCpp(webApp(""));
    // The order is the point. The modal flag is cleared and worked out again, and the pointer is
    // kept from the page, before the click and the pointer position are read. Reading the click
    // also sets window.mouseClicked to 0 in the same script, so one press is seen by one frame.
    // The pixel ratio falls back to 1 at zero width, where the division would fail, and must be
    // known before nvgBeginFrame. The page blocks come after all of it.
    const char* const parts[] = {
        "#ifdef __EMSCRIPTEN__\nvoid render_frame() {\n",
        "float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });",
        "g_roomRight = winWidth;",
        "g_block_background_clicks = false;",
        "std::any_cast<bool>(flag->second)",
        "_KovuraiKeepPointerFromPage(g_block_background_clicks);",
        "g_mouseClicked = EM_ASM_INT({ var c = window.mouseClicked; window.mouseClicked = 0; return c; });",
        "float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });",
        "EM_ASM(document.body.style.cursor = 'default');",
        "setupAndClearTextLayer();",
        "global_vars[\"திரை_அகலம்\"] = (long double)winWidth;",
        "pxRatio = winWidth > 0.0f ? (float)fbWidth / (float)winWidth : 1.0f;",
        "glClearColor(0.0f, 0.0f, 0.0f, 0.0f);",
        "nvgBeginFrame(vg, winWidth, winHeight, pxRatio);\n    nvgSave(vg);\n",
        "float forcedW = -1.0f;",
        "if (g_currentPage == \"home\")",
    };
    size_t at = 0;
    for (const char* part : parts) {
        size_t found = cpp.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing in order: " << part;
        // Stays at the start of the match, so the next part may begin inside this one; only a part
        // that lies wholly earlier is reported.
        at = found;
    }
}

// The sizing functions stand outside the web guard: a native program can
// call them, and their clamping is checked by running them.
TEST(SizingFunctions, RunNatively) {
    std::string cpp = generateCpp(webApp(""));
    // Cuts out the text from the first sizing function up to the web-only frame function, so both
    // markers must stay as they are and in this order.
    size_t start = cpp.find("float responsiveW(");
    size_t end = cpp.find("#ifdef __EMSCRIPTEN__\nvoid render_frame()");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The test adds no header but <cstdio>, and warnings are errors, so code placed between the
    // two markers must compile on its own.
    std::string program = "#include <cstdio>\n" + cpp.substr(start, end - start) +
                          "int main() {\n"
                          "    std::printf(\"%g %g %g\\n\", responsiveW(500, 300), responsiveW(200, 300), responsiveW(500, 300, 100));\n"
                          "    std::printf(\"%g %g %g %g\\n\", responsiveTextSize(20, 640), responsiveTextSize(20, 2560),\n"
                          "                responsiveTextSize(20, 1280), responsiveTextSize(20, 0));\n"
                          "}\n";
    char dir[] = "/tmp/kovurai_sizing_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string exe = std::string(dir) + "/sizing";
    RunResult compiled = runOnSource({CXX_COMPILER, "-std=c++17", "-Wall", "-Werror", "-o", exe}, program);
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    RunResult run = runCommand({exe});
    // Removed before the output is compared, so a wrong result leaves nothing behind.
    runCommand({"rm", "-rf", dir});
    // Widths: 500 in a room of 300 becomes 300 - 40 = 260, or 300 - 100 = 200 with the margin
    // given; 200 already fits and stays. Text sizes scale by the width over 1280 within limits:
    // 640 would halve 20 to 10 but stops at 20 * 0.65 = 13, 2560 would double it but stops at 20 *
    // 1.3 = 26, and a width of 0 gives the lower limit, not a size of zero.
    EXPECT_EQ(run.out, "260 200 200\n13 26 20 13\n");
}

TEST(StatementForms, TextDrawsAtFiftyFiftyOnlyInWebBuilds) {
    struct Case {
        const char* source;
        const char* expected;
    };
    // The emitted body is compared whole, so an empty expected text means the statement adds
    // nothing at all. A column outside a page lays nothing out: it passes on its text child, at
    // the same fixed place, and drops its button.
    const Case cases[] = {
        {"உரை(\"வணக்கம்\")\n",
         "#ifdef __EMSCRIPTEN__\n    drawFixedText(50, 50, fn_any_to_string(std::string(u8\"வணக்கம்\")).c_str(), "
         "\"black\", 20.0f, \"left\");\n#endif\n"},
        {"உரை()\n",
         "#ifdef __EMSCRIPTEN__\n    drawFixedText(50, 50, std::string().c_str(), \"black\", 20.0f, \"left\");\n#endif\n"},
        {"பொத்தான்(\"அழுத்து\")\n", ""},
        {"நெடுவரிசை(உரை(\"அ\"), பொத்தான்(\"ஆ\"))\n",
         "#ifdef __EMSCRIPTEN__\n    drawFixedText(50, 50, fn_any_to_string(std::string(u8\"அ\")).c_str(), "
         "\"black\", 20.0f, \"left\");\n#endif\n"},
        {"பெட்டி()\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainBody(c.source), c.expected) << c.source;
}

TEST(StatementForms, ConsoleProgramWithWidgetStatementsRuns) {
    // Only the print statement reaches standard output: the text widgets are guarded out of a
    // native build, and a named colour held in a variable prints as its name.
    RunResult run = buildAndRun("நிறம்_பெயர் = நிறம்.ஊதா\nஉரை(\"வணக்கம்\")\nநெடுவரிசை(உரை(\"அ\"))\n"
                                "புதுப்பி()\nஅச்சிடு(நிறம்_பெயர்)\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ஊதா\n");
}

TEST(StatementForms, RefreshWritesItsCommentUnindented) {
    std::string cpp = generateCpp("செயல் f():\n    புதுப்பி()\n");
    EXPECT_NE(cpp.find("// UI-ஐப் புதுப்பித்தல்\n    updateUI();\n"), std::string::npos) << cpp;
}

// A web program's whole file compiles natively (the page code is guarded).
TEST(WebProgram, CompilesWithGxx) {
    std::string source = "வலைதளம் கடை (\n    தலைமை(பக்கம் : \"a\\\\b\", இணைய_தலைப்பு : \"கடை\", பின்னணி : நிறம்.சிவப்பு,"
                         " பின்னணிபடம் : \"p.png\")\n"
                         "    குமரி(உரை(\"வணக்கம்\"))\n    வரையறை(\n        பாதை = \"v.mp4\"\n    )\n)\n";
    RunResult checked = gxxSyntaxCheck(generateCpp(source));
    EXPECT_EQ(checked.status, 0) << checked.err;
}

}  // namespace

namespace {

// The page code of a web program compiles with em++.
TEST(WebProgram, CompilesWithEmxx) {
    if (!haveEmxx())
        GTEST_SKIP() << "em++ not found";
    // Two pages in one file, with a text widget also in the last section of the first site, so
    // this code goes through the web compiler as well.
    std::string source = "வலைதளம் கடை (\n    தலைமை(பக்கம் : \"a\\\\b\", இணைய_தலைப்பு : \"கடை\", பின்னணி : நிறம்.சிவப்பு,"
                         " பின்னணிபடம் : \"p.png\")\n"
                         "    குமரி(உரை(\"வணக்கம்\"))\n    வரையறை(\n        உரை(\"அ\")\n    )\n)\n"
                         "வலைதளம் இரண்டு (\n    தலைமை(பக்கம் : \"b\")\n    குமரி()\n    வரையறை()\n)\n";
    std::string cpp = generateCpp(source);
    RunResult checked = emxxSyntaxCheck(cpp);
    // Cuts a long compiler report to its first 4000 characters; substr accepts a shorter one as it
    // is.
    EXPECT_EQ(checked.status, 0) << checked.err.substr(0, 4000);
}

}  // namespace
