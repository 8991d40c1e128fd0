// The install tree's precompiled header of web builds, with the real em++:
// the driver's own em++ line takes it (its options match the ones it was
// made with), a header em++ refuses costs one more run and does not stop a
// web build, and only em++'s own word that it refused one costs that run.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deep_stack.h"

#include "emcc_arguments.h"
#include "platform.h"
#include "test_support.h"
#include "web_build.h"
#include "web_flags.h"

namespace {

const std::string kInstall = KOVURAI_BIN_DIR;
const std::vector<std::pair<std::string, std::string>> kNodeModules = {{"NODE_PATH", "/usr/share/nodejs"}};

// Uses the runtime header without including it, and defines the values a
// generated file gives the runtime object: it builds only when em++ reads
// the precompiled header.
const char* const kNeedsTheHeaders =
    "std::string g_currentPage = \"home\";\n"
    "const char* const kovurai_program_file = \"சோதனை.கொவுரை\";\n"
    "int main() {\n"
    "    std::any value = std::string(\"அ\");\n"
    "    return fn_any_to_string(value) == \"அ\" ? 0 : 1;\n"
    "}\n";

TEST(WebPch, TheDriversLineReadsIt) {
    ASSERT_TRUE(fileExists(kInstall + "/உள்ளடக்கம்/kovurai_web.pch"));
    ScratchFolder work;
    fs::path source = work.write("needs.cpp", kNeedsTheHeaders);
    WebBuildPaths paths{kInstall, work.str(), work.str()};
    std::vector<std::string> args = emccArguments(paths, source.string(), {}, work.str() + "/index.js");
    const std::string log = work.str() + "/em++.log";
    EXPECT_EQ(run_command_to_log(args, log, {}, kNodeModules), 0) << readAll(log);
    EXPECT_TRUE(fs::exists(work.path / "index.js"));

    // Without the header the same file does not build: the first run used it.
    ASSERT_TRUE(dropPrecompiledHeader(args));
    fs::remove(log);
    EXPECT_NE(run_command_to_log(args, log, {}, kNodeModules), 0);
    EXPECT_NE(readAll(log).find("error: "), std::string::npos);
}

// A copy of the install tree's include and library folders with a
// stand-in em++ beside it that notes each run and runs the real one.
struct CopiedInstall {
    ScratchFolder install;
    CopiedInstall() {
        fs::copy(kInstall + "/உள்ளடக்கம்", install.path / "உள்ளடக்கம்", fs::copy_options::recursive);
        fs::copy(kInstall + "/திரட்டு", install.path / "திரட்டு", fs::copy_options::recursive);
        fs::path emxx = install.write("emsdk/upstream/emscripten/em++",
                                      "#!/bin/sh\necho run >> \"" + install.str() + "/runs.txt\"\nexec \"" +
                                          KOVURAI_EMXX + "\" \"$@\"\n");
        fs::permissions(emxx, fs::perms::owner_all);
    }
    fs::path include() const { return install.path / "உள்ளடக்கம்"; }
    size_t runs() const {
        const std::string text = readAll(install.path / "runs.txt");
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }
};

// A web build in a fresh project with the copied install tree.
bool buildIn(const CopiedInstall& copy, const Parsed& parsed, const std::string& generated, std::string& output) {
    ScratchFolder project;
    fs::create_directories(project.path / ".work");
    testing::internal::CaptureStdout();
    bool built = buildWebApp(parsed.program, generated, {copy.install.str(), project.str() + "/.work", project.str()});
    output = testing::internal::GetCapturedStdout() + readAll(project.path / ".work/வலை_தொகுப்பு.log");
    return built && fs::exists(project.path / "வெளியீடு/index.wasm");
}

const char* const kWebProgram = "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(\"அ\"))\n    வரையறை()\n)\n";

// An install tree whose header em++ refuses (here a file that is not one):
// the web build still succeeds, from the generated file's own includes, in
// a second em++ run.
TEST(WebPch, ARefusedHeaderStillBuilds) {
    CopiedInstall copy;
    std::ofstream(copy.include() / "kovurai_web.pch") << "not a precompiled header";
    Parsed parsed = parseProgram(kWebProgram);
    std::string output;
    EXPECT_TRUE(buildIn(copy, parsed, generateCode(parsed, kWebProgram, "சோதனை.கொவுரை"), output)) << output;
    EXPECT_EQ(copy.runs(), 2u);
}

// A program that does not compile, with a header em++ takes, runs em++ once.
TEST(WebPch, AProgramThatDoesNotCompileRunsEmxxOnce) {
    CopiedInstall copy;
    Parsed parsed = parseProgram(kWebProgram);
    std::string output;
    EXPECT_FALSE(buildIn(copy, parsed, "int main() { return no_such_name; }\n", output));
    EXPECT_NE(output.find("error: use of undeclared identifier 'no_such_name'"), std::string::npos) << output;
    EXPECT_FALSE(refusedPrecompiledHeader(output));
    EXPECT_EQ(copy.runs(), 1u);
}

// What em++ writes for each way it refuses a precompiled header is read as
// a refusal; a compile error with a header it takes is not. Each header is
// precompiled here from a small one of the include folder.
// What the parser takes on the console road builds on the web road too:
// em++'s clang, unlike g++, stops at 256 nested brackets by default and
// reads them recursively on its stack. Before, each of these ended in
// "bracket nesting level exceeded maximum of 256".
TEST(WebDeep, DeepBracketsAndNestedWidgetsBuild) {
    auto repeat = [](const std::string& text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += text;
        return out;
    };
    std::string boxes = "உரை(\"ஆழம்\")";
    for (int i = 0; i < 100; ++i) boxes = "பெட்டி(அகலம் : 100, உயரம் : 100, " + boxes + ")";
    struct Row {
        const char* name;
        std::string source;
    };
    const Row rows[] = {
        {"brackets 1990 deep, as the console road takes them",
         "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(அ))\n    வரையறை(\n        அ = " + repeat("(", 1990) +
             "1 கூட்டு 1" + repeat(")", 1990) + "\n    )\n)\n"},
        {"a hundred boxes inside one another", "வலைதளம் (\n    தலைமை()\n    குமரி(" + boxes + ")\n    வரையறை()\n)\n"},
    };
    CopiedInstall copy;
    for (const Row& row : rows) {
        std::string generated;
        std::unique_ptr<Parsed> parsed;
        runWithDeepStack([&] {
            parsed = std::make_unique<Parsed>(parseProgram(row.source));
            generated = generateCode(*parsed, row.source, "சோதனை.கொவுரை");
        });
        std::string output;
        EXPECT_TRUE(buildIn(copy, *parsed, generated, output)) << row.name << "\n" << output.substr(0, 2000);
        runWithDeepStack([&] { parsed.reset(); });
    }
}

TEST(WebPch, EmxxsOwnRefusalsAreRecognised) {
    const std::vector<std::string>& driverFlags = webCompileFlags();
    struct Row {
        const char* name;
        std::vector<std::string> flags;  // precompiled with these; none: the text below as the file
        const char* file;
        bool changeHeaderAfter;
        const char* source;
        bool refused;
    };
    const Row rows[] = {
        {"not a precompiled header", {}, "not a precompiled header", false, "int main() {}\n", true},
        {"an empty file", {}, "", false, "int main() {}\n", true},
        {"made with other options", {"-std=c++17", "-O0"}, nullptr, false, "int main() {}\n", true},
        {"made with another standard", {"-std=c++20", "-O1", "-fexceptions"}, nullptr, false, "int main() {}\n", true},
        {"its header changed since", driverFlags, nullptr, true, "int main() {}\n", true},
        {"taken, the program does not compile", driverFlags, nullptr, false, "int main() { return nope; }\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder install;
        const fs::path include = install.path / "உள்ளடக்கம்";
        const fs::path header = install.write("உள்ளடக்கம்/small.h", "inline int small() { return 1; }\n");
        const fs::path pch = include / "kovurai_web.pch";
        fs::create_directory_symlink(kInstall + "/திரட்டு", install.path / "திரட்டு");
        if (row.flags.empty()) {
            std::ofstream(pch, std::ios::binary) << row.file;
        } else {
            std::vector<std::string> make = {KOVURAI_EMXX};
            make.insert(make.end(), row.flags.begin(), row.flags.end());
            make.insert(make.end(), {"-x", "c++-header", header.string(), "-o", pch.string()});
            const std::string log = install.str() + "/make.log";
            ASSERT_EQ(run_command_to_log(make, log, {}, kNodeModules), 0) << readAll(log);
        }
        if (row.changeHeaderAfter) {
            std::ofstream(header) << "inline int small() { return 2; }\n";
            fs::last_write_time(header, fs::last_write_time(header) + std::chrono::seconds(5));
        }
        fs::path source = install.write("source.cpp", row.source);
        WebBuildPaths paths{install.str(), install.str(), install.str()};
        std::vector<std::string> args = emccArguments(paths, source.string(), {}, install.str() + "/index.js");
        ASSERT_EQ(args[1], "-include-pch");
        const std::string log = install.str() + "/em++.log";
        EXPECT_NE(run_command_to_log(args, log, {}, kNodeModules), 0);
        EXPECT_EQ(refusedPrecompiledHeader(readAll(log)), row.refused) << readAll(log);
    }
}

}  // namespace
