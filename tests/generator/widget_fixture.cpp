/*
 * Builds small web programs, cuts the page code out of what the generator writes for them, and
 * checks that code by text search or by a compiler's syntax check. The text path runs from webApp
 * through generateCpp to rootWidgetText, which narrows what pageBlocks returns. When a cut finds
 * no landmark it returns a marker text such as "<no page>", so a later search fails and shows the
 * marker. The compile checks take the whole generated file instead and only assemble the command
 * for runOnSource.
 */
#include "widget_fixture.h"

#include "emcc_arguments.h"
#include "web_flags.h"


std::string webApp(const std::string& header, const std::string& body) {
    return "வலைதளம் சோதனை (\n    தலைமை(" + header + ")\n    குமரி(" + body + ")\n    வரையறை()\n)\n";
}

// Every page block closes with a line "    } // page "<name>"".
const char* const PAGE_END = "    } // page \"";

std::string pageBlocks(const std::string& cpp) {
    // The search begins at render_frame, so a page test written earlier in the file is not taken.
    // Without that function the inner find gives npos, and so does the outer one.
    size_t first = cpp.find("    if (g_currentPage == ", cpp.find("void render_frame() {"));
    size_t last = cpp.rfind(PAGE_END);
    if (first == std::string::npos || last == std::string::npos || last < first)
        return "<no page>";
    return cpp.substr(first, cpp.find('\n', last) + 1 - first);
}

std::string rootWidgetText(const std::string& cpp) {
    std::string blocks = pageBlocks(cpp);
    const std::string fill = "if (!bgSet) nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n        nvgFill(vg);\n";
    size_t start = blocks.find(fill);
    if (start == std::string::npos)
        return "<no page background>";
    start += fill.size();
    // The first page close after the fill ends the cut, so later pages stay out.
    return blocks.substr(start, blocks.find(PAGE_END, start) - start);
}

bool haveEmxx() { return !std::string(EMXX_COMPILER).empty(); }

RunResult emxxSyntaxCheck(const std::string& cpp) {
    // Warnings are off but for the two that always mean a wrong layout: a
    // local read in its own initialisation, and a cursor assigned to itself.
    std::vector<std::string> check = {EMXX_COMPILER};
    check.insert(check.end(), webCompileFlags().begin(), webCompileFlags().end());
    // These follow the web flags because the later warning option wins: everything is switched off
    // first, then two warnings come back as errors.
    check.insert(check.end(), {"-fsyntax-only", "-Wno-everything", "-Werror=uninitialized", "-Werror=self-assign", "-I",
                               INCLUDE_DIR, "-I", std::string(INCLUDE_DIR) + "/nanovg"});
    return runOnSource(check, cpp);
}

RunResult driverEmxxSyntaxCheck(const std::string& cpp) {
    std::vector<std::string> check = emccSyntaxArguments({BIN_DIR, "", ""});
    check.push_back("-ferror-limit=0");  // every error, so that each names its page
    return runOnSource(check, cpp);
}

RunResult gxxSyntaxCheck(const std::string& cpp) {
    return runOnSource({CXX_COMPILER, "-std=c++17", "-fsyntax-only", "-w", "-I", INCLUDE_DIR}, cpp);
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes after the whole match, so overlapping matches count once: "aa" occurs
    // twice in "aaaa". The part must not be empty, or the position would not advance.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

::testing::AssertionResult inOrder(const std::string& text, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const std::string& part : parts) {
        // Starting at the end of the previous match means a part listed twice needs two separate
        // places.
        size_t found = text.find(part, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing (in order): " << part << "\nin:\n" << text;
        at = found + part.size();
    }
    return ::testing::AssertionSuccess();
}

void expectCompilesForBothBuilds(const std::string& cpp) {
    RunResult native = gxxSyntaxCheck(cpp);
    EXPECT_EQ(native.status, 0) << "g++:\n" << native.err.substr(0, 3000);
    if (!haveEmxx())
        return;
    RunResult web = emxxSyntaxCheck(cpp);
    EXPECT_EQ(web.status, 0) << "em++:\n" << web.err.substr(0, 4000);
}

std::string rootOf(const std::string& widget) { return rootWidgetText(generateCpp(webApp("", widget))); }

void checkEmitted(const EmittedCase& c) {
    std::string text = rootOf(c.widget);
    EXPECT_TRUE(inOrder(text, c.inOrder)) << c.name;
    for (const std::string& part : c.absent)
        EXPECT_EQ(text.find(part), std::string::npos) << c.name << ": " << part << "\n" << text;
}
