// The install tree's precompiled header of web builds, with the real em++:
// the driver's own em++ line takes it (its options match the ones it was
// made with), and a header em++ refuses does not stop a web build.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform.h"
#include "test_support.h"
#include "web_build.h"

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

// An install tree whose header em++ refuses (here a file that is not one):
// the web build still succeeds, from the generated file's own includes.
TEST(WebPch, ARefusedHeaderStillBuilds) {
    ScratchFolder install;
    fs::copy(kInstall + "/உள்ளடக்கம்", install.path / "உள்ளடக்கம்", fs::copy_options::recursive);
    fs::copy(kInstall + "/திரட்டு", install.path / "திரட்டு", fs::copy_options::recursive);
    install.write("உள்ளடக்கம்/kovurai_web.pch", "not a precompiled header");
    ScratchFolder project;
    fs::create_directories(project.path / ".work");
    const std::string program = "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(\"அ\"))\n    வரையறை()\n)\n";
    Parsed parsed = parseProgram(program);
    const std::string generated = generateCode(parsed, program, "சோதனை.கொவுரை");
    testing::internal::CaptureStdout();
    bool built = buildWebApp(parsed.program, generated, {install.str(), project.str() + "/.work", project.str()});
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(built) << output << readAll(project.path / ".work/வலை_தொகுப்பு.log");
    EXPECT_TRUE(fs::exists(project.path / "வெளியீடு/index.wasm"));
}

}  // namespace
