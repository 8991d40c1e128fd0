// Faults in the source that the generator finds: one coded diagnostic with
// its catalogue code and line, or a thrown error for the driver to catch.
#include <gtest/gtest.h>

#include "generator.h"
#include "generator_fixture.h"
#include "pipeline.h"

namespace {

struct ErrorCase {
    const char* source;
    const char* code;
    int line;
    const char* detail;  // the detail the diagnostic adds, or ""
};

TEST(Reports, EndTheBuildWithTheCode) {
    const ErrorCase cases[] = {
        {"அச்சிடு 9223372036854775808\n", "ஒவெ-305", 1, ""},
        {"அச்சிடு 18446744073709551616\n", "ஒவெ-305", 1, ""},
        {"அச்சிடு 1 வகு 0\n", "ஒவெ-301", 1, ""},
        {"அச்சிடு 1 வகு 0.0\n", "ஒவெ-301", 1, ""},
        {"அச்சிடு \"அ\" கூட்டு 1\n", "ஒவெ-303", 1, ""},
        {"அச்சிடு 2.5 கழி \"அ\"\n", "ஒவெ-303", 1, ""},
        {"அ = [1]\nஅச்சிடு அ கழி 1\n", "ஒவெ-304", 2, ""},
        {"அச்சிடு {} பெருக்கு 2\n", "ஒவெ-304", 1, ""},
        // Bits of a decimal or a text: g++ refused their C++ before.
        {"அச்சிடு 1.5 பெருக்குஇருமை 2\n", "ஒவெ-304", 1, ""},
        {"அ = 2.5\nஅச்சிடு அ வலதுஇருமை 1\n", "ஒவெ-304", 2, ""},
        {"அச்சிடு 1 இடதுஇருமை 0.5\n", "ஒவெ-304", 1, ""},
        {"ப = \"அ\"\nஅச்சிடு ப பெருக்குஇருமை \"%\"\n", "ஒவெ-304", 2, ""},
        {"செயல் f(x):\n    திரும்பு x கூட்டுஇருமை \"அ\"\n", "ஒவெ-304", 2, ""},
        {"அச்சிடு மெய் வேறுஇருமை \"அ\"\n", "ஒவெ-304", 1, ""},
        {"மாறிலி_அ = 1\nமாறிலி_அ = 2\n", "ஒவெ-315", 2, ""},
        {"ஒவ்வொன்றாக இ இல் [1]:\n    மாறிலி_ஆ = இ\n", "ஒவெ-315", 2, ""},  // the body counts as translated twice
        {"அச்சிடு தான்\n", "ஒவெ-325", 1, ""},
        {"செயல் மொத்தம்_எண்():\n    திரும்பு \"அ\"\n", "ஒவெ-334", 2, "'மொத்தம்_எண்' ஒரு 'எண்' (Number)-ஐ"},
        {"செயல் பெயர்_உரை():\n    திரும்பு 5\n", "ஒவெ-334", 2, "'பெயர்_உரை' ஒரு 'உரை' (String)-ஐ"},
        {"செயல் எண்கள்_பட்டியல்():\n    திரும்பு 5\n", "ஒவெ-334", 2, "'எண்கள்_பட்டியல்' ஒரு 'பட்டியல்' (List)-ஐ"},
    };
    for (const ErrorCase& c : cases) {
        CodedDiagnostic fault = generationDiagnostic(c.source);
        EXPECT_EQ(fault.kind, பிழைவகை::பொருள்_பிழை) << c.source;
        EXPECT_EQ(fault.code, c.code) << c.source;
        EXPECT_EQ(fault.line, c.line) << c.source;
        EXPECT_NE(fault.detail.find(c.detail), std::string::npos) << c.source << "\n" << fault.detail;
    }
}

TEST(Reports, NamesTheFileTheLineAndItsText) {
    CodedDiagnostic fault = diagnosticOf([] { generateCpp("அ = 1\nஅச்சிடு அ வகு 0\n", "அ/நிரல்.கொவுரை"); });
    EXPECT_EQ(fault.code, "ஒவெ-301");
    EXPECT_EQ(fault.file, "அ/நிரல்.கொவுரை");
    EXPECT_EQ(fault.line, 2);
    EXPECT_EQ(fault.lineText, "அச்சிடு அ வகு 0");
}

// Inside a rebuild every diagnostic of the generator prints its box and goes
// back to the watch loop; one whose code the catalogue lacks ended the
// driver instead.
TEST(Reports, InARebuildEveryDiagnosticGoesBackToTheWatchLoop) {
    const std::pair<const char*, const char*> cases[] = {{"ஒவெ-301", "ஒவெ-301"}, {"ஒவெ-116", "ஒவெ-399"}};
    for (const auto& [code, shown] : cases) {
        GeneratorTables tables;
        Generator generator(tables.program, tables.functions, tables.structs, tables.abstractStructs,
                            "அ = 1\nஅச்சிடு அ வகு 0\n", "சோதனை.கொவுரை");
        testing::internal::CaptureStdout();
        bool backInTheLoop = false;
        try {
            RebuildScope rebuild;
            generator.பிழை(code, 2, "");
        } catch (const CodedDiagnostic&) {
            backInTheLoop = true;
        }
        const std::string box = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(backInTheLoop) << code;
        EXPECT_NE(box.find(std::string("[ \x1b[1;93m") + shown + "\x1b[0m ] :: \x1b[1;31mபொருள் பிழை"), std::string::npos)
            << box;
        EXPECT_NE(box.find("    02 |  அச்சிடு அ வகு 0\n"), std::string::npos) << box;
    }
}

TEST(Reports, AcceptedNeighboursOfTheFaults) {
    const char* fine[] = {
        "அச்சிடு 9223372036854775807\n",
        "அச்சிடு 1 வகு 00\n",              // only the plain spellings of zero are caught here
        "அச்சிடு \"அ\" இணை 1\n",
        "அச்சிடு 6 பெருக்குஇருமை 3, 1 இடதுஇருமை 4, மெய் கூட்டுஇருமை பொய், 5 வேறுஇருமை 1\n",
        "செயல் f(x):\n    திரும்பு x பெருக்குஇருமை 1\n",  // known only when the program runs
        "ப = \"அ\"\nஅச்சிடு ப பெருக்குஇருமை 1\n",           // a mismatch the program may catch
        "மாறிலி_அ = 1\nஅ_மாறிலி = 1\nஅ_மாறிலி = 2\n",
        "செயல் எண்கள்():\n    திரும்பு \"அ\"\n",  // no rule for this name
        "செயல் பட்டியல்_பட்டியல்(x):\n    திரும்பு x\n",
    };
    for (const char* source : fine) {
        Translation translation = translate(source);
        EXPECT_TRUE(translation.succeeded()) << source << "\n" << translation.failure();
    }
}

TEST(ThrownErrors, RangeWithWrongArgumentCount) {
    try {
        generateCpp("ஒவ்வொன்றாக இ இல் வரம்பு(1, 2, 3):\n    விடு\n");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("ஒவெ-331: ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("('வரம்பு' 1 அல்லது 2 arguments-ஐ மட்டுமே ஏற்கும்.)"), std::string::npos);
    }
}

TEST(Reports, PercentageOutsideASize) {
    // A percentage is a widget's size; as a value it is reported at its line.
    CodedDiagnostic fault = generationDiagnostic("அ = 1\nஆ = 50%\n");
    EXPECT_EQ(fault.code, "ஒவெ-252");
    EXPECT_EQ(fault.line, 2);
}

}  // namespace
