// The runtime as the generator and the build see it: its files in order,
// the splice points of the two sections written around a program's code,
// and a program written the generator's way (the header, its values, its
// code) built against the install tree's header and objects and run.
#include "prelude_text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "test_support.h"

extern char** environ;

namespace {

std::vector<std::string> spliceNames(const prelude::Section& section) {
    std::vector<std::string> names;
    for (const prelude::Piece& piece : section.pieces) names.emplace_back(piece.splice);
    return names;
}

TEST(PreludeText, TheHeaderTheDefinitionsThenTheSectionsAroundAProgram) {
    std::vector<std::string> names;
    for (const prelude::Section* section : prelude::sections) names.emplace_back(section->name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "kovurai_prelude", "web_head", "program_state", "navigation", "input_state",
                         "web_exports", "value_types", "small_values", "value_ops", "text_ops", "animation", "map_entries",
                         "builtins", "scroll_state", "web_boilerplate", "database_bridge", "frame_tail", "web_main"}));
    EXPECT_EQ(prelude::header_name, "kovurai_prelude.h");
}

TEST(PreludeText, OnlyTheSectionsAroundAProgramHoldSplicePoints) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(spliceNames(prelude::frame_tail), (Names{"frame_head", ""}));
    EXPECT_EQ(spliceNames(prelude::web_main), (Names{"web_main_open", "window_create", ""}));
    for (const prelude::Section* section : prelude::sections) {
        if (section == &prelude::frame_tail || section == &prelude::web_main) continue;
        EXPECT_EQ(spliceNames(*section), Names{""}) << section->name;
    }
    for (const prelude::Section* section : prelude::sections) {
        for (const prelude::Piece& piece : section->pieces) {
            EXPECT_EQ(piece.text.find("@splice"), std::string_view::npos) << section->name;
            EXPECT_EQ(piece.text.find("@end"), std::string_view::npos) << section->name;
        }
    }
    // The program's values are the generated file's: the runtime only
    // declares them.
    const std::string_view header = prelude::kovurai_prelude.pieces[0].text;
    EXPECT_NE(header.find("extern std::string g_currentPage;"), std::string_view::npos);
    EXPECT_NE(header.find("extern const char* const kovurai_program_file;"), std::string_view::npos);
    for (const prelude::Section* section : prelude::sections)
        EXPECT_EQ(section->pieces[0].text.find("std::string g_currentPage ="), std::string_view::npos)
            << section->name;
}

// Inline page scripts become C++ strings, which would cut a backslash
// outside a script string: the prelude's scripts hold none.
TEST(PreludeText, InlineScriptsHoldNoBackslash) {
    int scripts = 0;
    for (const prelude::Section* section : prelude::sections) {
        for (const prelude::Piece& piece : section->pieces) {
            std::string_view text = piece.text;
            for (size_t at = text.find("EM_"); at != std::string_view::npos; at = text.find("EM_", at + 1)) {
                std::string_view rest = text.substr(at);
                if (rest.rfind("EM_ASM", 0) != 0 && rest.rfind("EM_JS(", 0) != 0) continue;
                size_t open = text.find('(', at);
                int depth = 0;
                size_t end = open;
                for (; end < text.size(); ++end) {
                    if (text[end] == '(') ++depth;
                    if (text[end] == ')' && --depth == 0) break;
                }
                ASSERT_LT(end, text.size()) << section->name << ": unclosed script at " << at;
                std::string_view script = text.substr(open, end - open);
                EXPECT_EQ(script.find('\\'), std::string_view::npos) << section->name << ":\n" << script;
                ++scripts;
            }
        }
    }
    EXPECT_GT(scripts, 10);
}

// Runs a program with an argument vector; its output goes to the files.
int run(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string cppQuoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// Builds the generated file with the real compiler against the install
// tree alone: its include folder, the runtime object and the diagnostics.
// At every level the header's precompiled form reaches.
int buildNatively(const std::string& program, const std::string& app, const std::string& out,
                  const std::string& err, const std::string& level = "-O0") {
    return run({KOVURAI_TEST_CXX, "-std=c++17", level, "-o", app, program, KOVURAI_TEST_PRELUDE_OBJECT,
                KOVURAI_TEST_DIAG_OBJECT, "-I", KOVURAI_TEST_INCLUDE_DIR},
               out, err);
}

// One section's text with the given splice texts.
std::string filledIn(const prelude::Section& section, const std::map<std::string, std::string>& splices) {
    std::string text;
    for (const prelude::Piece& piece : section.pieces) {
        text += piece.text;
        if (!piece.splice.empty()) text += splices.at(std::string(piece.splice));
    }
    return text;
}

// The head of a generated file: the runtime's header and the program's
// values, the source path escaped as the generator escapes it.
std::string programHead(const std::string& startPage, const std::string& sourcePath) {
    return "#include \"kovurai_prelude.h\"\n\n"
           "std::string g_currentPage = \"" + startPage + "\";\n"
           "const char* const kovurai_program_file = \"" + cppQuoted(sourcePath) + "\";\n\n";
}

// A web program as the generator writes it around its page blocks: the
// head, init_globals, the opened frame, the tail and the web main.
std::string assembledWebProgram(const std::string& initBody) {
    const std::map<std::string, std::string> splices = {
        {"frame_head", ""},
        {"web_main_open", "int main() {\n"},
        {"window_create", "    window = glfwCreateWindow((int)1280, (int)720, \"t\", NULL, NULL);\n"},
    };
    return programHead("home", "x.கொவுரை") + "void init_globals() {\n" + initBody + "}\n\n" +
           "#ifdef __EMSCRIPTEN__\nvoid render_frame() {\n" + filledIn(prelude::frame_tail, splices) +
           filledIn(prelude::web_main, splices);
}

TEST(PreludeText, FilledInItBuildsAndRunsAsAProgram) {
    TempFolder folder;
    const std::string source = folder.file("மூலம் \"1\\.கொவுரை");
    writeWholeFile(source, "அ = 1\nஆ = எண்(\"abc\")\n");
    const std::string program = folder.file("generated.cpp");
    writeWholeFile(program, programHead("முகப்பு", source) +
                                "void init_globals() {\n}\n\n"
                                "int main(int argc, char**) {\n"
                                "    std::cout << g_currentPage << std::endl;\n"
                                "    if (argc > 1) fn_div_any(std::any(1LL), std::any(0LL));\n"
                                "    fn_cast_to_number(std::any(std::string(\"abc\")), 2);\n"
                                "    return 0;\n"
                                "}\n");
    const std::string app = folder.file("app");
    const std::string out = folder.file("out");
    const std::string err = folder.file("err");
    for (const char* level : {"-O0", "-O1", "-O2"}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(buildNatively(program, app, out, err, level), 0) << readWholeFile(err);

        EXPECT_EQ(run({app}, out, err), 1);
        const std::string box = readWholeFile(out);
        EXPECT_EQ(box.rfind("முகப்பு\n\n", 0), 0u) << box;
        EXPECT_NE(box.find("ஒவெ-302"), std::string::npos) << box;
        EXPECT_NE(box.find(": " + source + "\n"), std::string::npos) << "the program's path, unescaped";
        EXPECT_NE(box.find("    02 |  ஆ = எண்(\"abc\")\n"), std::string::npos) << box;

        EXPECT_EQ(run({app, "throw"}, out, err), 1) << "an uncaught exception ends with status 1";
        EXPECT_EQ(readWholeFile(out), "முகப்பு\n");
        EXPECT_EQ(readWholeFile(err), "சுழியத்தால் (0) வகுக்க முடியாது!\n");
    }
}

// Built natively, a web program runs its database and logic sections, says
// in red that it is meant for web builds only, and ends with status 0.
TEST(PreludeText, WebProgramBuiltNativelyPrintsTheRedLine) {
    TempFolder folder;
    const std::string program = folder.file("generated.cpp");
    writeWholeFile(program, assembledWebProgram("    std::cout << \"init\" << std::endl;\n"));
    const std::string app = folder.file("app");
    const std::string out = folder.file("out");
    const std::string err = folder.file("err");
    ASSERT_EQ(buildNatively(program, app, out, err), 0) << readWholeFile(err);
    EXPECT_EQ(run({app}, out, err), 0);
    EXPECT_EQ(readWholeFile(out),
              "init\n\033[1;31m🚨 பிழை: இந்த கொவுரை வலைத்தள (WebAssembly) தொகுப்புக்கு மட்டுமே "
              "அனுமதிக்கப்படும்!\033[0m\n");
    EXPECT_EQ(readWholeFile(err), "");
}

}  // namespace
