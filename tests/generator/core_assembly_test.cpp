// The layout of the whole generated file.
#include <gtest/gtest.h>

#include "generator.h"
#include "generator_fixture.h"

namespace {

// Positions of the texts in order; fails when one is missing or out of order.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    // Each search resumes just past the previous match, so matches cannot overlap and a text
    // listed twice would have to occur twice.
    size_t at = 0;
    for (const std::string& part : parts) {
        size_t found = text.find(part, at);
        // ASSERT_NE returns from this helper only, so the calling test still runs its later
        // checks. The return also matters here: npos plus the part's size would wrap round to a
        // small offset, and the remaining searches would restart near the top of the text.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n--- in ---\n" << text;
        at = found + part.size();
    }
}

TEST(Assembly, ConsoleProgramOrder) {
    std::string text = generateCpp("அச்சிடு 1\nசெயல் பின்(அ):\n    திரும்பு அ\nகட்டமைப்பு புள்ளி:\n    x = 0\n");
    // rfind with position 0 can match only at index 0, so this compares the opening of the file
    // without requiring anything about what follows it.
    EXPECT_EQ(text.rfind("#include \"kovurai_prelude.h\"\n\n"
                         "std::string g_currentPage = \"home\"; // the page shown first\n"
                         "const char* const kovurai_program_file = \"சோதனை.கொவுரை\"; // the program's source\n\n",
                         0),
              0u)
        << text.substr(0, 300);
    // The prototype and the definition of the same function differ only in their ending, ";"
    // against " {", which keeps the two searches apart. The empty init_globals shows that the
    // top-level print went into main.
    expectInOrder(text, {
                            "std::any fn_பின்(const std::any& அ);\n",  // prototype
                            "struct புள்ளி : public _StructBase",
                            "std::any fn_பின்(const std::any& அ) {",
                            "void init_globals() {\n}\n\n",
                            "int main() {\n    (fn_print(1LL), fn_print_line());\n",
                            "return 0;\n}\n",
                        });
    // 12 is the byte length of the expected ending: 9 for "return 0;", 1 for the newline and 2 for
    // the brace with its newline. It has to change together with the literal.
    EXPECT_EQ(text.substr(text.size() - 12), "return 0;\n}\n");
    // The runtime itself is the header's and the object's: none of it is
    // written into the file.
    for (const char* definition : {"std::map<std::string, std::any> global_vars;", "struct CallTracker",
                                   "struct _KovuraiChar", "#include <iostream>", "fn_cast_to_number"})
        EXPECT_EQ(text.find(definition), std::string::npos) << definition;
}

// Every top-level variable the program names, wherever it is read or
// written (main, functions, catch names, the view state), has one slot,
// declared after the prelude and before the prototypes; a name that is not
// plain ASCII or Tamil letters has a numbered slot. The file compiles.
TEST(Assembly, OneSlotPerVariableBeforeThePrototypes) {
    std::string text = generateCpp(
        "செயல் f():\n    திரும்பு உள்ளே\n"
        "அ = 1\nஅ = அ கூட்டு 1\nx_1 = அ\nஅé = 2\nமுயற்சி:\n    அச்சிடு 1\nபிடி (பி):\n    அச்சிடு பி\n"
        "காட்சி_நிலை.நிலை_ம = 3\n");
    // The declarations are expected in byte order of the source names, but a numbered slot takes
    // its number from the order of meeting. The function body comes first, so the names met are
    // உள்ளே (0), அ (1), x_1 (2) and அé (3); அé gets _kv_g3 yet sorts straight after அ.
    expectInOrder(text, {
                            "const char* const kovurai_program_file",
                            "// --- VARIABLE SLOTS ---\n",
                            "std::any* _kv_g_x_1 = nullptr;\n",
                            "std::any* _kv_g_அ = nullptr;\n",
                            "std::any* _kv_g3 = nullptr;\n",  // அé, the fourth name met
                            "std::any* _kv_g_உள்ளே = nullptr;\n",
                            "std::any* _kv_g_நிலை_ம = nullptr;\n",
                            "std::any* _kv_g_பி = nullptr;\n\n",
                            "std::any fn_f();\n",
                            "return fn_global(_kv_g_உள்ளே, \"உள்ளே\");",
                            "(fn_place(fn_global(_kv_g_அ, \"அ\")) = 1LL);",
                            "(fn_place(fn_global(_kv_g3, \"அé\")) = 2LL);",
                            "fn_place(fn_global(_kv_g_பி, \"பி\")) = fn_error_text(_error);",
                            "(fn_place(fn_global(_kv_g_நிலை_ம, \"நிலை_ம\")) = 3LL);",
                        });
    // The outer search starts one byte after the first declaration, so it finds only a second one.
    // The source writes அ twice and reads it several times, which must still give a single slot. A
    // missing first declaration would pass here, since npos + 1 is 0; the ordered list above
    // catches that case.
    EXPECT_EQ(text.find("std::any* _kv_g_அ = nullptr;", text.find("std::any* _kv_g_அ = nullptr;") + 1),
              std::string::npos);
    // From the slot section to the end of the file, no variable may be reached by a quoted name in
    // the map.
    EXPECT_EQ(text.find("global_vars[\"", text.find("// --- VARIABLE SLOTS ---")), std::string::npos);
    RunResult built = compileOnly(text);
    EXPECT_EQ(built.status, 0) << built.err;
}

// A loop's arithmetic is the same helper calls as any other code's, on
// the values themselves: the file declares no places of numbers for it,
// and a top-level variable is read through its slot tested inline.
TEST(Assembly, LoopsNeedNoPlacesOfNumbersOfTheirOwn) {
    std::string text = generateCpp(
        "செயல் f(ப):\n    சுற்று ப சிறிது 3:\n        ப = ப கூட்டு 1\n    திரும்பு ப\n"
        "அ = 0.5\nஆ = 2\nசுற்று அ சிறிது ஆ:\n    அ = அ கூட்டு ஆ பெருக்கு அ கழி ஆ\n");
    // The parameter ப is assigned in the body, so it is passed by value, whereas the parameter
    // that is only read in ConsoleProgramOrder is a const reference. The loop over ப gets the
    // plain fn_compare; the one over two top-level variables, where அ starts at 0.5, gets
    // fn_compare_decimals_first with both slots read through fn_loop_global.
    expectInOrder(text, {
                            "// --- VARIABLE SLOTS ---\n",
                            "std::any* _kv_g_ஆ = nullptr;\n\n"
                            "std::any fn_f(std::any ப);\n",
                            "    while (fn_compare(ப, 3LL, KovuraiCompare::Less)) {\n"
                            "        (fn_place(ப) = fn_add(ப, 1LL));\n",
                            "    while (fn_compare_decimals_first(fn_loop_global(_kv_g_அ, \"அ\"), "
                            "fn_loop_global(_kv_g_ஆ, \"ஆ\"), KovuraiCompare::Less)) {\n",
                        });
    // These are searched as bare fragments, so a longer name containing one fails as well. The
    // slots themselves begin with _kv_g and do not collide with them.
    for (const char* place : {"_kv_int", "_kv_dec", "_kv_num", "fn_take("})
        EXPECT_EQ(text.find(place), std::string::npos) << place;
    RunResult built = compileOnly(text);
    EXPECT_EQ(built.status, 0) << built.err;
}

TEST(Assembly, SourcePathIsEscapedEverywhereItIsWritten) {
    // The path holds a backslash, double quotes and a real newline, which must be escaped inside a
    // C++ string literal, and shell characters, which must come through unchanged.
    const std::string path = "dir\\with \"quotes\" $(rm -rf x);\nline.கொவுரை";
    const std::string escaped = "dir\\\\with \\\"quotes\\\" $(rm -rf x);\\nline.கொவுரை";
    std::string text = generateCpp("செயல் f():\n    அச்சிடு [1][0]\n", path);
    EXPECT_NE(text.find("const char* const kovurai_program_file = \"" + escaped + "\";"), std::string::npos);
    EXPECT_NE(text.find("CallTracker _tracker(\"" + escaped + "\");"), std::string::npos);
    // The final 2 is the source line of the indexing, which stands in the function body on the
    // second line.
    EXPECT_NE(text.find("fn_element(std::vector<std::any>({std::any(1LL)}), 0LL, \"" + escaped + "\", 2)"),
              std::string::npos)
        << text;
    // The escaped form does not contain the raw path, so this fails only when some place writes
    // the path unescaped.
    EXPECT_EQ(text.find(path), std::string::npos);
    // The whole file still compiles.
    RunResult built = compileOnly(text);
    EXPECT_EQ(built.status, 0) << built.err;
}

// Web applications built by hand: a header with a page name and a start mark.
StmtPtr webApp(const std::string& page, const char* startMark) {
    PropertyMap properties;
    properties["பக்கம்"] = std::make_unique<StringLiteral>(page);
    // A null mark leaves the property out altogether, which is a different case from a header that
    // carries an explicit "பொய்".
    if (startMark)
        properties["ஆரம்ப_பக்கம்"] = std::make_unique<BooleanLiteral>(startMark);
    auto header = std::make_unique<HeaderNode>("தலைமை", std::move(properties), StmtList{}, ScreenConfig{});
    return std::make_unique<WebAppNode>("செயலி", nullptr, std::move(header), nullptr, nullptr);
}

std::string generateProgram(Program& program) {
    // The three tables stay empty because the programs built by hand here define no functions or
    // structures.
    std::map<std::string, std::vector<Param>> functions;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;
    Generator generator(program, functions, structs, abstractStructs, "", "x.கொவுரை");
    return generator.generate();
}

TEST(Assembly, StartPageOfWebApplications) {
    struct PageCase {
        std::vector<std::pair<std::string, const char*>> apps;
        std::string start;
    };
    // With no true mark the first application's page is the start, and an explicit "பொய்" counts
    // as no mark. Among several true marks the last wins, so A and B both marked give B. The last
    // case checks that a quote in a page name is escaped.
    const PageCase cases[] = {
        {{{"A", nullptr}, {"B", nullptr}}, "A"},
        {{{"A", "மெய்"}, {"B", "மெய்"}}, "B"},
        {{{"A", "பொய்"}}, "A"},
        {{{"A", nullptr}, {"B", "மெய்"}}, "B"},
        {{{"பக்\"கம்", nullptr}}, "பக்\\\"கம்"},
    };
    for (const PageCase& c : cases) {
        Program program;
        for (const auto& [page, mark] : c.apps)
            program.statements.push_back(webApp(page, mark));
        std::string text = generateProgram(program);
        EXPECT_NE(text.find("std::string g_currentPage = \"" + c.start + "\";"), std::string::npos) << c.start;
        // The web main, and no console main beside it.
        EXPECT_NE(text.find("int main() {\n"), std::string::npos);
        EXPECT_NE(text.find("    try {\n        init_globals();\n    } catch (...) {\n"), std::string::npos);
        // The first and last occurrence being at the same position means there is exactly one
        // main.
        EXPECT_EQ(text.find("int main() {"), text.rfind("int main() {"));
    }
}

// The first application's header decides the window the web main makes;
// the frame tail closes render_frame and its guard before the web main.
TEST(Assembly, WebTailAndWindowOfTheFirstApplication) {
    struct WindowCase {
        ScreenConfig screen;
        std::string name;
        std::string window;
    };
    // A true first field gives 1280 by 720 and ignores the stored 375 by 667; a false one uses the
    // stored sizes. The fraction 375.5 is written out as it is, and the cast in the generated code
    // cuts it to 375.
    const WindowCase cases[] = {
        {{true, 375, 667}, "செயலி", "(int)1280, (int)720, \"செயலி\""},
        {{false, 375, 667}, "செயலி", "(int)375, (int)667, \"செயலி\""},
        {{false, 375.5f, 100}, "a\"b\\c", "(int)375.5, (int)100, \"a\\\"b\\\\c\""},
    };
    for (const WindowCase& c : cases) {
        Program program;
        auto header = std::make_unique<HeaderNode>("தலைமை", PropertyMap{}, StmtList{}, c.screen);
        program.statements.push_back(std::make_unique<WebAppNode>(c.name, nullptr, std::move(header), nullptr, nullptr));
        // The second application differs in both size and name, so taking the window from the
        // wrong one would show as 10 by 10 and "இரண்டு".
        ScreenConfig other{false, 10, 10};
        auto second = std::make_unique<HeaderNode>("தலைமை", PropertyMap{}, StmtList{}, other);
        program.statements.push_back(std::make_unique<WebAppNode>("இரண்டு", nullptr, std::move(second), nullptr, nullptr));
        std::string text = generateProgram(program);
        // The order also fixes the start-up sequence: init_globals runs inside its try block
        // before glfwInit, so a failure there reaches kovurai_uncaught_exception before any window
        // exists.
        expectInOrder(text, {
                                "void render_frame() {\n",
                                "    float forcedW = -1.0f;\n",
                                "    // --- FRAME TAIL ---\n",
                                "    g_mouseClicked = false;\n}\n",
                                "#endif\n\n",
                                "int main() {\n",
                                "    try {\n        init_globals();\n    } catch (...) {\n"
                                "        kovurai_uncaught_exception();\n    }\n    #ifdef __EMSCRIPTEN__\n"
                                "    if (!glfwInit()) return -1;\n"
                                "    window = glfwCreateWindow(" + c.window + ", NULL, NULL);\n",
                                "    emscripten_set_main_loop(",
                                "    #else\n",
                            });
        // 27 bytes are 11 for the #endif line, 14 for the return line and 2 for the closing brace,
        // each with its newline.
        EXPECT_EQ(text.substr(text.size() - 27), "    #endif\n    return 0;\n}\n") << c.name;
        EXPECT_EQ(text.find("_KovuraiWebMainCheck"), std::string::npos) << "the check build's stand-ins stay out";
        EXPECT_EQ(text.find("The check build's stand-in"), std::string::npos);
    }
}

TEST(Assembly, WebProgramLeavesOutTopLevelStatements) {
    Program program;
    program.statements.push_back(webApp("A", nullptr));
    std::vector<ExprPtr> arguments;
    // This text serves as a marker: it occurs nowhere else in the program, so finding it in the
    // output would mean the print was generated.
    arguments.push_back(std::make_unique<StringLiteral>("வெளியே"));
    program.statements.push_back(std::make_unique<PrintStatement>(std::move(arguments)));
    std::string text = generateProgram(program);
    EXPECT_EQ(text.find("வெளியே"), std::string::npos);
    // init_globals must be empty too, which shows that the statement was not moved there instead
    // of into main.
    EXPECT_NE(text.find("void init_globals() {\n}\n\n"), std::string::npos);
}

}  // namespace
