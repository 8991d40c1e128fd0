// The widget emitter core: the frame of a widget's text (id record and
// visibility wrapper), widgets written as values, the shared template filler
// and the scope guard of the generator's state.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generator.h"
#include "scoped_value.h"
#include "template_fill.h"
#include "widget_fixture.h"

namespace {

const std::string VISIBLE_IF =
    "    if (global_vars.find(\"@\") == global_vars.end() || (global_vars[\"@\"].type() == typeid(bool) && "
    "std::any_cast<bool>(global_vars[\"@\"]) == true)) {\n";

// A widget with a flag says the room it takes: its estimate (here 0 by 0,
// of a kind without a size) while it shows, nothing while it is hidden.
const std::string SAYS_NOTHING_FIRST = "    g_drawnW = -1.0f; g_drawnH = -1.0f;\n";
const std::string SHOWN_OR_HIDDEN_SIZE =
    "    g_drawnW = 0.000f; // shown: the width it takes\n    g_drawnH = 0.000f; // shown: the height it takes\n"
    "    } else {\n        g_drawnW = 0.0f; g_drawnH = 0.0f; // hidden: it takes no room\n";

// A widget's text stands in a function of its own, called where it stands.
std::string asFunction(const std::string& text) {
    return "    [&]() __attribute__((noinline)) {\n" + text + "    }();\n";
}

std::string withName(std::string form, const std::string& name) {
    for (size_t at = form.find('@'); at != std::string::npos; at = form.find('@', at + name.size()))
        form.replace(at, 1, name);
    return form;
}

TEST(WidgetFrame, IdRecordAndVisibilityWrapper) {
    struct Case {
        const char* name;
        std::string widget;
        std::string expected;
    };
    const std::string idRecord = "    {\n        std::string _wid = fn_any_to_string(std::string(u8\"@\"));\n"
                                 "        if (!_wid.empty()) {\n"
                                 "            // where this widget was drawn, for scroll requests\n"
                                 "            g_widgetPositions[_wid] = {(float)(0.0f), (float)(0.0f)};\n"
                                 "        }\n    }\n";
    const Case cases[] = {
        {"no id, no name: only the kind's text", "தெரியாதவகை(\"அ\")", ""},
        {"ID wins over id and அடையாளம்", "தெரியாதவகை(அடையாளம் : \"மூன்று\", id : \"இரண்டு\", ID : \"ஒன்று\")",
         withName(idRecord, "ஒன்று")},
        {"id wins over அடையாளம்", "தெரியாதவகை(அடையாளம் : \"மூன்று\", id : \"இரண்டு\")", withName(idRecord, "இரண்டு")},
        {"அடையாளம் alone", "தெரியாதவகை(அடையாளம் : \"மூன்று\")", withName(idRecord, "மூன்று")},
        {"an id beginning with # is its text", "தெரியாதவகை(ID : \"#முதல்\")", withName(idRecord, "#முதல்")},
        {"an unknown kind with a name writes only the wrapper and the room it takes",
         "தெரியாதவகை(காட்சி_பெயர் : \"காட்டு\")",
         SAYS_NOTHING_FIRST + "    // --- Visibility Check for: \"காட்டு\" ---\n" + withName(VISIBLE_IF, "காட்டு") +
             SHOWN_OR_HIDDEN_SIZE + "    } // End Visibility Check for \"காட்டு\"\n"},
        {"the id record stands before the wrapper: a hidden widget keeps its place",
         "தெரியாதவகை(காட்சி_பெயர் : \"காட்டு\", ID : \"இ\")",
         SAYS_NOTHING_FIRST + withName(idRecord, "இ") + "    // --- Visibility Check for: \"காட்டு\" ---\n" +
             withName(VISIBLE_IF, "காட்டு") + SHOWN_OR_HIDDEN_SIZE + "    } // End Visibility Check for \"காட்டு\"\n"},
        {"a name that is no text literal is ignored", "தெரியாதவகை(காட்சி_பெயர் : பெயர்)", ""},
        {"a line break and quote marks in a name stay inside literals and comments",
         "தெரியாதவகை(காட்சி_பெயர் : \"அ\nஆ\\\")",
         SAYS_NOTHING_FIRST + "    // --- Visibility Check for: \"அ\\nஆ\\\\\" ---\n" +
             withName(VISIBLE_IF, "அ\\nஆ\\\\") + SHOWN_OR_HIDDEN_SIZE +
             "    } // End Visibility Check for \"அ\\nஆ\\\\\"\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rootOf(c.widget), c.expected.empty() ? "" : asFunction(c.expected)) << c.name;

    // An alert shows only while its flag is true, and only its flag is a
    // modal; its own text stands inside the wrapper. Shown or not, it says it
    // takes no room on the page.
    const std::string alertHead =
        "    [&]() __attribute__((noinline)) {\n"
        "    g_drawnW = 0.0f; g_drawnH = 0.0f; // it stands above the page, shown or not, and takes no room there\n"
        "    // --- Visibility Check for: \"எ\" ---\n    g_alert_names.insert(\"எ\");\n"
        "    if (global_vars.count(\"எ\") && global_vars[\"எ\"].type() == typeid(bool) && "
        "std::any_cast<bool>(global_vars[\"எ\"]) == true) {\n    {\n";
    const std::string alertEnd = "    }\n    } // End Visibility Check for \"எ\"\n    }();\n";
    std::string alert = rootOf("எச்சரிக்கை(காட்சி_பெயர் : \"எ\")");
    EXPECT_EQ(alert.substr(0, alertHead.size()), alertHead);
    ASSERT_GE(alert.size(), alertEnd.size());
    EXPECT_EQ(alert.substr(alert.size() - alertEnd.size()), alertEnd);

    // A widget that says the size it drew says nothing first, before its id
    // record and its wrapper, so that hidden it says nothing.
    const std::string drawnHead = "    [&]() __attribute__((noinline)) {\n    g_drawnW = -1.0f; g_drawnH = -1.0f;\n" +
                                  withName(idRecord, "இ") + "    // --- Visibility Check for: \"ம\" ---\n";
    std::string button = rootOf("பொத்தான்(\"அ\", காட்சி_பெயர் : \"ம\", ID : \"இ\")");
    EXPECT_EQ(button.substr(0, drawnHead.size()), drawnHead);
    // Shown, it says the width its label drew and the height it is
    // estimated at; hidden, it takes no room.
    EXPECT_TRUE(inOrder(button, {"        g_drawnW = btnW; g_drawnH = -1.0f; // the size it drew\n",
                                 "    g_drawnH = 40.000f; // shown: the height it takes\n    } else {\n"
                                 "        g_drawnW = 0.0f; g_drawnH = 0.0f; // hidden: it takes no room\n"
                                 "    } // End Visibility Check for \"ம\"\n"}))
        << button;
    EXPECT_EQ(occurrences(button, "// shown: the width it takes"), 0u) << button;
}

// Each widget, at any depth, is a function of its own inside its parent's:
// the frame function never holds a whole page, and the page still
// compiles for both builds.
TEST(WidgetFrame, EachWidgetIsAFunctionInsideItsParents) {
    const std::string head = "    [&]() __attribute__((noinline)) {\n";
    const std::string tail = "    }();\n";
    const std::string page =
        "நெடுவரிசை(உரை(\"அ\"), பெட்டி(சீரமைப்பு : மையம்)(உரை(\"ஆ\")), அட்டை(உரை(\"இ\")), பட்டியல்_காட்சி(உரை(\"ஈ\")))";
    const std::string text = rootOf(page);
    EXPECT_TRUE(inOrder(text, {head, head, "அ", tail, head, head, "ஆ", tail, tail, head, head, "இ", tail, tail,
                               head, head, "ஈ", tail, tail, tail}));
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(occurrences(text, head), 8u);
    EXPECT_EQ(occurrences(text, tail), 8u);
    expectCompilesForBothBuilds(generateCpp(webApp("பக்கம் : \"p\"", page)));
}

// Every kind of the table has its emitter: none of them writes nothing.
TEST(WidgetFrame, EveryKindWritesItsBlock) {
    for (const char* widget : {"தகவல்பட்டை(\"அ\")", "அளவி()", "தேர்வுபெட்டி(\"அ\")", "கடவுமறை()", "மாற்றி()",
                               "படம்(\"p.png\")"})
        EXPECT_NE(rootOf(widget), "") << widget;
}

TEST(WidgetFrame, ComposesIntoFilesThatCompile) {
    std::string source = webApp("பக்கம் : \"p\"", "தெரியாதவகை(காட்சி_பெயர் : \"அ\nஆ\\\", ID : \"#x\")");
    std::string cpp = generateCpp(source);
    expectCompilesForBothBuilds(cpp);
}

TEST(WidgetValue, AWidgetThatIsNoSnackBarIsAnEmptyFunctionValue) {
    const std::string empty = "std::any(std::function<std::any()>([]() { return std::any(); }))";
    EXPECT_EQ(firstStatement("x = பெட்டி()\n"), "(fn_place(fn_global(_kv_g_x, \"x\")) = " + empty + ");");
    EXPECT_EQ(firstStatement("x = உரை(\"அ\", ID : \"i\")\n"), "(fn_place(fn_global(_kv_g_x, \"x\")) = " + empty + ");");
    // A console program holding one runs, and calling it does nothing.
    RunResult run = buildAndRun("x = பெட்டி()\nx()\nஅச்சிடு(\"சரி\")\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "சரி\n");
}

// ----- the template filler ----------------------------------------------

TEST(TemplateFill, NamedPlacesInOnePass) {
    const Places places = {{"0", "first"}, {"F", "a\\\"b"}, {"x", "@0"}, {"boxX", "12"}, {"", "empty"}};
    const std::pair<const char*, const char*> cases[] = {
        {"f(@0)", "f(first)"},
        {"@F:@0", "a\\\"b:first"},
        {"@x", "@0"},                          // text put in is never read again
        {"@{boxX} + @{boxX}", "12 + 12"},
        {"@{boxY}", "@{boxY}"},                // a place without text stays
        {"@Q", "@Q"},
        {"end@", "end@"},
        {"@{unclosed", "@{unclosed"},
        {"@@0", "@@0"},                         // "@@" names the place "@"
        {"", ""},
    };
    for (const auto& [form, expected] : cases)
        EXPECT_EQ(fillTemplate(form, places), expected) << form;
}

// ----- the scope guard ----------------------------------------------------

TEST(ScopedValue, PutsTheOldValueBackAlsoAfterAnError) {
    int depth = 1;
    {
        ScopedValue<int> raised(depth, depth + 1);
        EXPECT_EQ(depth, 2);
        {
            ScopedValue<int> again(depth, depth + 1);
            EXPECT_EQ(depth, 3);
        }
        EXPECT_EQ(depth, 2);
    }
    EXPECT_EQ(depth, 1);

    std::string name = "முதல்";
    try {
        ScopedValue<std::string> changed(name, "இரண்டாம்");
        throw std::runtime_error("generation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(name, "முதல்");
}

}  // namespace
