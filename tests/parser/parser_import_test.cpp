// Module import with real module files in a temporary folder.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "parse_helpers.h"
#include "tree_printer.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder that is also the working directory for the test; the
// library folder setting is cleared before and after.
class ImportTest : public ::testing::Test {
protected:
    fs::path root;
    fs::path previous;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kovurai_import_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        previous = fs::current_path();
        fs::current_path(root);
        setModuleLibraryFolder("");
    }

    void TearDown() override {
        setModuleLibraryFolder("");
        fs::current_path(previous);
        fs::remove_all(root);
    }

    void write(const fs::path& relative, const std::string& text) {
        fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string library(const std::string& name) { return (root / name).string() + "/"; }
};

TEST_F(ImportTest, FoundByPathWithTablesMerged) {
    write("கணிதம்.கொவுரை",
          "வகை திசை:\n    வடக்கு\n    தெற்கு\n"
          "செயல் கூட்டல்(அ, ஆ):\n    திரும்பு அ கூட்டு ஆ\n"
          "கட்டமைப்பு புள்ளி:\n    x = 0\n"
          "அச்சிடு \"தொகுதி\"\n");
    Parsed parsed = parseSource("நூஇறக்கி \"கணிதம்\"\nஅச்சிடு திசை.தெற்கு\n");
    EXPECT_EQ(printProgram(parsed.program),
              "Function கூட்டல்(அ, ஆ)\n  Block\n    Return\n      Binary கூட்டு @5\n        Name அ @5\n        Name ஆ @5\n"
              "Struct புள்ளி\n  Field x\n    Number 0 @7\n"
              "Print\n  String \"தொகுதி\" @8\n"
              "Print\n  Number 1\n");
    EXPECT_EQ(parsed.parser->functions.count("கூட்டல்"), 1u);
    // The table points at the node that now lives in the program.
    EXPECT_EQ(parsed.parser->structs.at("புள்ளி"), parsed.program.statements[1].get());
}

TEST_F(ImportTest, ExtensionsAreKept) {
    write("ஒன்று.kovurai", "அச்சிடு 1\n");
    write("இரண்டு.கொவுரை", "அச்சிடு 2\n");
    EXPECT_EQ(treeOf("நூஇறக்கி \"ஒன்று.kovurai\"\nநூஇறக்கி \"இரண்டு.கொவுரை\"\nஅச்சிடு 3\n"),
              "Print\n  Number 1 @1\nPrint\n  Number 2 @1\nPrint\n  Number 3 @3\n");
}

TEST_F(ImportTest, LibraryFolderAfterThePathAsWritten) {
    write("நூலகம்/பொது_கருவி.கொவுரை", "அச்சிடு \"நூலகம்\"\n");
    write("நூலகம்/நிழல்.கொவுரை", "அச்சிடு \"நூலகம்\"\n");
    write("நிழல்.கொவுரை", "அச்சிடு \"இங்கே\"\n");
    setModuleLibraryFolder(library("நூலகம்"));
    EXPECT_EQ(treeOf("நூஇறக்கி \"பொது_கருவி\"\n"), "Print\n  String \"நூலகம்\" @1\n");
    EXPECT_EQ(treeOf("நூஇறக்கி \"நிழல்\"\n"), "Print\n  String \"இங்கே\" @1\n");  // the path as written shadows
}

TEST_F(ImportTest, OnlyARegularFileIsAModule) {
    fs::create_directories(root / "பெயர்.கொவுரை");  // a folder with a module's name
    write("நூலகம்/பெயர்.கொவுரை", "அச்சிடு \"கோப்பு\"\n");
    setModuleLibraryFolder(library("நூலகம்"));
    EXPECT_EQ(treeOf("நூஇறக்கி \"பெயர்\"\n"), "Print\n  String \"கோப்பு\" @1\n");

    // A pipe with a module's name is passed over too, without waiting on it.
    ASSERT_EQ(mkfifo((root / "குழாய்.கொவுரை").c_str(), 0600), 0);
    write("நூலகம்/குழாய்.கொவுரை", "அச்சிடு \"குழாய்க் கோப்பு\"\n");
    EXPECT_EQ(treeOf("நூஇறக்கி \"குழாய்\"\n"), "Print\n  String \"குழாய்க் கோப்பு\" @1\n");
}

TEST_F(ImportTest, WebPackageWord) {
    write("தொகுப்புகள்/வலைதளம்/வலைதளம்.கொவுரை", "அச்சிடு \"தொகுப்பு\"\n");
    EXPECT_EQ(treeOf("நூஇறக்கி \"வலைதளம்\"\n"), "Print\n  String \"தொகுப்பு\" @1\n");

    // From another folder, through the library folder, without doubling it.
    fs::create_directories(root / "வேறு");
    fs::current_path(root / "வேறு");
    setModuleLibraryFolder(library("தொகுப்புகள்"));
    EXPECT_EQ(treeOf("நூஇறக்கி \"வலைதளம்\"\n"), "Print\n  String \"தொகுப்பு\" @1\n");
}

// Only the built-in package path loses its leading folder: a path of the
// user's own is joined to the library folder as written.
TEST_F(ImportTest, UserPathsJoinTheLibraryFolderAsWritten) {
    write("நூலகம்/தொகுப்புகள்/கணிதம்.கொவுரை", "அச்சிடு \"உள்ளே\"\n");
    write("நூலகம்/கணிதம்.கொவுரை", "அச்சிடு \"மேலே\"\n");
    fs::create_directories(root / "வேறு");
    fs::current_path(root / "வேறு");
    setModuleLibraryFolder(library("நூலகம்"));
    EXPECT_EQ(treeOf("நூஇறக்கி \"தொகுப்புகள்/கணிதம்\"\n"), "Print\n  String \"உள்ளே\" @1\n");
}

TEST_F(ImportTest, DuplicatesComeInOnce) {
    write("அ.கொவுரை", "அச்சிடு \"அ\"\n");
    write("ஆ.கொவுரை", "நூஇறக்கி \"அ\"\nஅச்சிடு \"ஆ\"\n");
    write("உள்/இ.கொவுரை", "அச்சிடு \"இ\"\n");
    EXPECT_EQ(treeOf("நூஇறக்கி \"அ\"\nநூஇறக்கி \"./அ.கொவுரை\"\nநூஇறக்கி \"ஆ\"\n"
                     "நூஇறக்கி \"உள்/இ\"\nநூஇறக்கி \"உள்/../உள்/இ\"\n"),
              "Print\n  String \"அ\" @1\nPrint\n  String \"ஆ\" @2\nPrint\n  String \"இ\" @1\n");
}

TEST_F(ImportTest, CycleBackToTheMainFile) {
    write("முதன்மை.கொவுரை", "நூஇறக்கி \"ஆ\"\nஅச்சிடு \"முதன்மை\"\n");
    write("ஆ.கொவுரை", "நூஇறக்கி \"முதன்மை\"\nஅச்சிடு \"ஆ\"\n");
    EXPECT_EQ(printProgram(parseSource("நூஇறக்கி \"ஆ\"\nஅச்சிடு \"முதன்மை\"\n", "முதன்மை.கொவுரை").program),
              "Print\n  String \"ஆ\" @2\nPrint\n  String \"முதன்மை\" @2\n");
}

TEST_F(ImportTest, ImportingFileKeepsItsOwnNames) {
    write("அ.கொவுரை", "செயல் ச(அ, ஆ):\n    விடு\n");
    Parsed parsed = parseSource("செயல் ச(இ):\n    விடு\nநூஇறக்கி \"அ\"\n");
    EXPECT_EQ(parsed.parser->functions.at("ச").size(), 1u);
    EXPECT_EQ(parsed.program.statements.size(), 2u);  // both definitions stay
}

TEST_F(ImportTest, ImportInsideABlockAddsAtTopLevel) {
    write("அ.கொவுரை", "அச்சிடு \"அ\"\n");
    EXPECT_EQ(treeOf("எனில் மெய்:\n    நூஇறக்கி \"அ\"\n    விடு\n"),
              "Print\n  String \"அ\" @1\nIf\n  Bool மெய் @1\n  Block\n    Pass\n");
}

TEST_F(ImportTest, Failures) {
    write("பிழை_தொகுதி.கொவுரை", "அ = 1\nஅச்சிடு (1\n");
    write("சொல்_பிழை.கொவுரை", "அ = \"மூடாத\n");

    CodedDiagnostic missing = diagnosticOfSource("\nநூஇறக்கி \"இல்லாதது\"\n");
    EXPECT_EQ(missing.code, "ஒவெ-281");
    EXPECT_EQ(missing.line, 2);

    CodedDiagnostic notText = diagnosticOfSource("நூஇறக்கி\n5\n");
    EXPECT_EQ(notText.code, "ஒவெ-281");
    EXPECT_EQ(notText.line, 1);  // the NEWLINE after the keyword

    // A syntax error inside a module names the module file found and shows
    // the module's own line.
    CodedDiagnostic syntax = diagnosticOfSource("\n\n\nநூஇறக்கி \"பிழை_தொகுதி\"\n");
    EXPECT_EQ(syntax, (CodedDiagnostic{பிழைவகை::இலக்கண_பிழை, "ஒவெ-204", 2, "பிழை_தொகுதி.கொவுரை", "", "அச்சிடு (1"}));

    // So does a lexical error.
    CodedDiagnostic lexical = diagnosticOfSource("நூஇறக்கி \"சொல்_பிழை\"\n");
    EXPECT_EQ(lexical, (CodedDiagnostic{பிழைவகை::சொல்_பிழை, "ஒவெ-102", 1, "சொல்_பிழை.கொவுரை", "", "அ = \"மூடாத"}));
}

TEST_F(ImportTest, DeepImportChainsEndInTheLimitReport) {
    const int depth = Parser::kMaxNesting;  // every module level costs at least one
    for (int i = 0; i < depth; ++i)
        write("ச" + std::to_string(i) + ".கொவுரை", "நூஇறக்கி \"ச" + std::to_string(i + 1) + "\"\n");
    write("ச" + std::to_string(depth) + ".கொவுரை", "அச்சிடு 1\n");
    CodedDiagnostic report = diagnosticOfSource("நூஇறக்கி \"ச0\"\n");
    EXPECT_EQ(report.code, "ஒவெ-291");
    EXPECT_EQ(report.line, 1);

    // A shorter chain is fine.
    write("ச50.கொவுரை", "அச்சிடு 50\n");
    EXPECT_EQ(treeOf("நூஇறக்கி \"ச40\"\n"), "Print\n  Number 50 @1\n");
}

}  // namespace
