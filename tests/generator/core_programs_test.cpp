// Generated programs built with the real g++ and run: what they print and
// how they end.
#include <gtest/gtest.h>

#include "generator_fixture.h"

namespace {

// Builds and runs one program, then compares its whole standard output and exit status. The status
// defaults to 0, so a program meant to fail has to pass another value or call buildAndRun itself,
// as the tests that search for part of a report do.
void expectRun(const std::string& source, const std::string& out, int status = 0, const std::string& input = "") {
    RunResult run = buildAndRun(source, input);
    // EXPECT rather than ASSERT lets the output be compared even when the status is wrong, and a
    // failure shows what the program wrote to standard error.
    EXPECT_EQ(run.status, status) << run.err;
    // The match is exact, so the newline after each print and the six decimals of a printed
    // decimal are part of what is expected.
    EXPECT_EQ(run.out, out);
}

// Two integers divide to an integer (10 by 4 gives 2), while one decimal operand makes the result
// a decimal (2.5 by 2 gives 1.250000). Shift counts are taken modulo 64: 1 shifted by 64 stays 1,
// and by 65 gives 2.
TEST(Programs, ArithmeticAcrossIntegersDecimalsAndText) {
    expectRun(
        "அ = 10\n"
        "ஆ = 2.5\n"
        "அச்சிடு அ கழி ஆ\n"           // dynamic: an integer and a decimal give a decimal
        "அச்சிடு அ கழி 3\n"
        "அச்சிடு அ பெருக்கு ஆ\n"
        "அச்சிடு அ மீதி 3, \" \", 7.5 மீதி 2, \" \", அ மீதி ஆ\n"
        "அச்சிடு குறை அ, \" \", குறை ஆ, \" \", மிகை அ\n"
        "அச்சிடு 5 கழி 7, \" \", 2 பெருக்கு 2.25\n"
        "அச்சிடு அ வகு 4, \" \", ஆ வகு 2\n"
        "ல = [10]\n"
        "அச்சிடு ல[0] கூட்டு \"x\", \" \", \"x\" இணை 1.5\n"
        "அச்சிடு ௧௨ கூட்டு 0.5\n"
        "பெரிய = 9223372036854775807\n"
        "அச்சிடு பெரிய கூட்டு 1\n"       // wraps around, defined
        "அச்சிடு 9223372036854775807 பெருக்கு 2\n"
        "அ கூட்டிசேர் 0.5\n"
        "அச்சிடு அ\n"
        "அ = 7\n"
        "அ மீதிசேர் 4\n"
        "அ பெருக்குசேர் 3\n"
        "அச்சிடு அ\n"
        "அச்சிடு 6 பெருக்குஇருமை 3, \" \", 1 இடதுஇருமை 4, \" \", 1 இடதுஇருமை 63, \" \", 1 இடதுஇருமை 64\n"
        "ந = 1\n"
        "ந இடதுஇசேர் 65\n"
        "அச்சிடு ந, \" \", குறை 8 வலதுஇருமை 1\n",
        "7.500000\n7\n25.000000\n1 1.500000 0.000000\n-10 -2.500000 10\n-2 4.500000\n2 1.250000\n10x x1.500000\n"
        "12.500000\n-9223372036854775808\n-2\n10.500000\n9\n2 16 -9223372036854775808 1\n2 -4\n");
}

// The smallest integer is built as minus 9223372036854775807 less 1, since its magnitude does not
// fit a signed 64-bit literal. Dividing it by -1 overflows and must be caught, yet its remainder
// by -1 is simply 0.
TEST(Programs, DivisionFaultsAreCatchable) {
    expectRun(
        "பூ = 0\n"
        "சிறிய = குறை 9223372036854775807 கழி 1\n"
        "பட்டியல் = [\"உரை\"]\n"
        "முயற்சி:\n    அச்சிடு 1 வகு பூ\nபிடி:\n    அச்சிடு \"வகு\"\n"
        "முயற்சி:\n    அச்சிடு 1 மீதி பூ\nபிடி:\n    அச்சிடு \"மீதி\"\n"
        "முயற்சி:\n    அ = 5\n    அ வகுசேர் பூ\nபிடி:\n    அச்சிடு \"வகுசேர்\"\n"
        "முயற்சி:\n    அ = 5\n    அ மீதிசேர் பூ\nபிடி:\n    அச்சிடு \"மீதிசேர்\"\n"
        "முயற்சி:\n    அச்சிடு சிறிய வகு குறை 1\nபிடி:\n    அச்சிடு \"சிறியது\"\n"
        "அச்சிடு சிறிய மீதி குறை 1\n"
        "முயற்சி:\n    அச்சிடு பட்டியல்[0] கழி 1\nபிடி (பி):\n    அச்சிடு பி\n",
        "வகு\nமீதி\nவகுசேர்\nமீதிசேர்\nசிறியது\n0\nபொருந்தாத தரவு வகை (Type Mismatch)!\n");
}

// An empty text is false, so its branch prints nothing, while [0] is true because the list has an
// item. The while loop skips 2 and stops at 5, printing 1, 3, 4. The map is written with ஆ first
// but walked in key order, so அ prints first.
TEST(Programs, ConditionsLoopsAndSwitch) {
    expectRun(
        "அ = 3\n"
        "எனில் அ பெரிது 5:\n    அச்சிடு \"பெரிது\"\nஇல்லைஎனில் அ சமம் 3:\n    அச்சிடு \"மூன்று\"\nஇல்லை:\n    அச்சிடு \"சிறிது\"\n"
        "எனில் \"\":\n    அச்சிடு \"வெற்று உரை மெய்\"\n"
        "எனில் [0] மற்றும் 2.5 மற்றும் \"அ\":\n    அச்சிடு \"எல்லாம் மெய்\"\n"
        "இ = 0\n"
        "சுற்று இ சிறிது 10:\n"
        "    இ கூட்டிசேர் 1\n"
        "    எனில் இ சமம் 2:\n        தொடர்\n"
        "    எனில் இ சமம் 5:\n        நிறுத்து\n"
        "    அச்சிடு இ\n"
        "ஒவ்வொன்றாக எ இல் வரம்பு(1, 3):\n    அச்சிடு எ\n"
        "ஒவ்வொன்றாக எ இல் {\"ஆ\": 1, \"அ\": 2}:\n    அச்சிடு எ\n"
        "ஒவ்வொன்றாக எ இல் பிளவு(\"x,y\", \",\"):\n    அச்சிடு எ\n"
        "தேர்வு \"ஆ\":\n    நிலை \"அ\":\n        அச்சிடு 1\n    நிலை \"ஆ\":\n        அச்சிடு 2\n    மற்றவை:\n        அச்சிடு 0\n"
        "தேர்வு 9:\n    நிலை 1:\n        அச்சிடு 1\n    மற்றவை:\n        அச்சிடு \"மற்றவை\"\n"
        "ம = (அ பெரிது 1) ? \"ஆம்\" : 0\n"
        "அச்சிடு ம\n",
        "மூன்று\nஎல்லாம் மெய்\n1\n3\n4\n1\n2\nஅ\nஆ\nx\ny\n2\nமற்றவை\nஆம்\n");
}

// The 26 comes from a body that changes its own counter: it goes 0 to 2, 3 to 5, 6 to 8 and 9 to
// 11, and 2 + 5 + 8 + 11 is 26. The structure's method and the function whose name joins both
// names must stay separate.
TEST(Programs, FunctionsDefinedLaterMutualRecursionAndLambdas) {
    expectRun(
        "செயல் இரட்டையா(n):\n    எனில் n சமம் 0:\n        திரும்பு மெய்\n    திரும்பு ஒற்றையா(n கழி 1)\n"
        "செயல் ஒற்றையா(n):\n    எனில் n சமம் 0:\n        திரும்பு பொய்\n    திரும்பு இரட்டையா(n கழி 1)\n"
        "செயல் வெளி(அ):\n    செயல் உள்(ஆ):\n        திரும்பு அ கூட்டு ஆ\n    திரும்பு உள்(10)\n"
        "செயல் int(global_vars, _tracker):\n    திரும்பு global_vars கூட்டு _tracker\n"
        "செயல் any_to_string(x):\n    திரும்பு \"சொந்தம்\"\n"
        "செயல் படிகள்():\n    மொத்தம் = 0\n    ஒவ்வொன்றாக இ இல் வரம்பு(10):\n        இ கூட்டிசேர் 2\n        மொத்தம் கூட்டிசேர் இ\n    திரும்பு மொத்தம்\n"
        "அச்சிடு இரட்டையா(10), \" \", ஒற்றையா(7)\n"
        "அச்சிடு வெளி(5)\n"
        "அச்சிடு int(1, 2), \" \", any_to_string(1)\n"
        "அச்சிடு படிகள்()\n"
        "கட்டமைப்பு கூடை:\n    எடை = 1\n    செயல் காட்டு(தான்):\n        திரும்பு \"முறை\"\n"
        "செயல் கூடை_காட்டு():\n    திரும்பு \"செயல்\"\n"
        "அச்சிடு கூடை_காட்டு(), \" \", கூடை().காட்டு()\n"
        "இரு = (x) => x பெருக்கு 2\n"
        "அச்சிடு இரு(21)\n",
        "மெய் மெய்\n15\n3 சொந்தம்\n26\nசெயல் முறை\n42\n");
}

TEST(Programs, RunawayRecursionThroughALambdaEndsInTheDepthReport) {
    RunResult run = buildAndRun("சுழல் = (x) => சுழல்(x)\nஅச்சிடு சுழல்(1)\n");
    // Status 1 shows that the program ended by itself with a report, not by a crash from an
    // exhausted stack.
    EXPECT_EQ(run.status, 1) << run.err;
    // This report is looked for on standard output, unlike an uncaught error's text, which goes to
    // standard error.
    EXPECT_NE(run.out.find("ஒவெ-335"), std::string::npos) << run.out;
}

TEST(Programs, UncaughtErrorsEndWithTheirTextOnStandardError) {
    RunResult run = buildAndRun("அச்சிடு \"முன்\"\nப = [\"அ\"]\nஅச்சிடு ப[0] கழி 1\nஅச்சிடு \"பின்\"\n");
    EXPECT_EQ(run.status, 1);
    // Output printed before the fault is kept, and the print after it never runs.
    EXPECT_EQ(run.out, "முன்\n");
    EXPECT_EQ(run.err, "பொருந்தாத தரவு வகை (Type Mismatch)!\n");
}

// The doubled backslashes reach the program as single ones, so it sees the escape \n and must
// print a real newline. Items separated by commas print with nothing between them, hence the
// letter directly before the map's brace.
TEST(Programs, TextLiteralsAndNamesThatLookLikeCpp) {
    expectRun(
        "அச்சிடு \"ஒன்று\\nஇரண்டு\"\n"
        "அச்சிடு \"தத்தல்\\tமுடிவு\\\\\"\n"
        "அச்சிடு \"#ff0000\"\n"
        // A map key is a text literal like any other: "\b" is one backspace.
        "அச்சிடு 'அ', {\"அ\\bஆ\": 1}\n"
        "ஒவ்வொன்றாக std இல் [1]:\n    அச்சிடு std\n",
        "ஒன்று\nஇரண்டு\nதத்தல்\tமுடிவு\\\n#ff0000\nஅ{\"அ\bஆ\": 1}\n1\n");
}

TEST(Programs, ElementRuntimeReportNamesTheSourcePathWithQuotes) {
    const std::string path = "/tmp/no \"such\" $(touch pwned) dir/ப.கொவுரை";
    RunResult run = buildAndRun("ப = [1]\nஅச்சிடு ப[5]\n", "", path);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("ஒவெ-311"), std::string::npos) << run.out;
    // The path must come back character for character, with its quotes, spaces and $( ) neither
    // dropped nor expanded.
    EXPECT_NE(run.out.find(path), std::string::npos) << run.out;
}

// Functions named like the runtime's own: one of the header's inline
// helpers (fn_is_integer), one the runtime object keeps to itself
// (fn_is_bad_path) and a built-in (fn_any_to_string). Each gets a name of
// its own, so the program compiles and links against the runtime object.
TEST(Programs, FunctionsNamedLikeTheRuntimesOwnBuildAndRun) {
    // Each function adds a different number to 1, so a call that reached the wrong one would
    // change a digit of 234.
    expectRun("செயல் is_integer(அ):\n    திரும்பு அ கூட்டு 1\n"
              "செயல் is_bad_path(அ):\n    திரும்பு அ கூட்டு 2\n"
              "செயல் any_to_string(அ):\n    திரும்பு அ கூட்டு 3\n"
              "அச்சிடு is_integer(1), is_bad_path(1), any_to_string(1)\n",
              "234\n");
}

}  // namespace
