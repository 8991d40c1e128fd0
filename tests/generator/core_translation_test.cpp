// Statements and expressions against the C++ they translate to.
#include <gtest/gtest.h>

#include "generator_fixture.h"

namespace {

struct Case {
    const char* source;
    const char* expected;  // the first statement of main, or a fragment of it
};

void expectFirstStatements(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(firstStatement(cases[i].source), cases[i].expected) << cases[i].source;
}

void expectInMain(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::string body = mainBody(cases[i].source);
        EXPECT_NE(body.find(cases[i].expected), std::string::npos)
            << cases[i].source << "\n--- expected in ---\n" << cases[i].expected << "\n--- main ---\n" << body;
    }
}

// Cases whose texts are built from pieces.
struct TextCase {
    std::string source;
    std::string expected;  // a fragment of main
};

void expectInMain(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        std::string body = mainBody(c.source);
        EXPECT_NE(body.find(c.expected), std::string::npos) << c.source << "\n--- main ---\n" << body;
    }
}

TEST(Literals, WrittenAsCppValues) {
    const Case cases[] = {
        {"அச்சிடு 42\n", "(fn_print(42LL), fn_print_line());"},
        {"அச்சிடு 007\n", "(fn_print(7LL), fn_print_line());"},  // never octal
        {"அச்சிடு ௧௨\n", "(fn_print(12LL), fn_print_line());"},
        {"அச்சிடு 9223372036854775807\n", "(fn_print(9223372036854775807LL), fn_print_line());"},
        {"அச்சிடு 2.5\n", "(fn_print(2.5L), fn_print_line());"},
        {"அச்சிடு \"வணக்கம்\"\n", "(fn_print(u8\"வணக்கம்\"_kv), fn_print_line());"},
        {"அச்சிடு \"a\\nb\"\n", "(fn_print(u8\"a\\nb\"_kv), fn_print_line());"},
        {"அச்சிடு \"#ff0000\"\n", "(fn_print(std::string(u8\"#ff0000\")), fn_print_line());"},
        {"அச்சிடு 'அ'\n", "(fn_print(u8\"அ\"_kv), fn_print_line());"},
        {"அச்சிடு பொய்\n", "(fn_print(false), fn_print_line());"},
        {"அச்சிடு []\n", "(fn_print(std::vector<std::any>({})), fn_print_line());"},
        {"அச்சிடு {}\n", "(fn_print(std::map<std::string, std::any>({})), fn_print_line());"},
        // A literal of whole numbers and truth values is a braced list; one
        // with any other item moves its items into place (a braced list's
        // items are copied out of it, a nested list whole).
        {"அச்சிடு [1, கழி 2, மெய்]\n",
         "(fn_print(std::vector<std::any>({std::any(1LL), std::any(-(2LL)), std::any(true)})), fn_print_line());"},
        {"அச்சிடு [1, \"அ\"]\n",
         "(fn_print(fn_list_of({std::any(1LL), std::any(std::string(u8\"அ\"))})), fn_print_line());"},
        {"அச்சிடு [[1], 2.5]\n",
         "(fn_print(fn_list_of({std::any(std::vector<std::any>({std::any(1LL)})), std::any(2.5L)})), fn_print_line());"},
        {"அச்சிடு {\"அ\": [1], \"ஆ\": 2}\n",
         "(fn_print(fn_map_of({\"அ\", std::any(std::vector<std::any>({std::any(1LL)})), \"ஆ\", std::any(2LL)})), "
         "fn_print_line());"},
        {"அச்சிடு {\"அ\": 1}\n",
         "(fn_print(std::map<std::string, std::any>({{\"அ\", std::any(1LL)}})), fn_print_line());"},
        // Keys keep their escapes exactly as the text literal that reads them does.
        {"அச்சிடு {\"\\\\\": 1, \"x\\ny\": 2, \"\\q\": 3}\n",
         "(fn_print(std::map<std::string, std::any>({{\"\\\\\", std::any(1LL)}, "
         "{\"x\\ny\", std::any(2LL)}, {\"\\\\q\", std::any(3LL)}})), fn_print_line());"},
        {"அச்சிடு()\n", "(fn_print_line());"},
        {"அச்சிடு 1, 2\n", "(fn_print(1LL), fn_print(2LL), fn_print_line());"},
    };
    expectFirstStatements(cases, std::size(cases));
}

// "[1, 1, ..., 1]" with `count` elements, or "{"k0": 1, ...}".
std::string repeatedList(size_t count) {
    std::string text = "[";
    for (size_t i = 0; i < count; ++i) text += (i ? ", 1" : "1");
    return text + "]";
}

std::string repeatedMap(size_t count) {
    std::string text = "{";
    for (size_t i = 0; i < count; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
    return text + "}";
}

TEST(Literals, LongListsAndMapsOneElementPerStatement) {
    std::string braced = firstStatement("அச்சிடு " + repeatedList(64) + "\n");
    EXPECT_NE(braced.find("std::vector<std::any>({std::any(1LL), "), std::string::npos) << braced;

    std::string list = firstStatement("அச்சிடு " + repeatedList(65) + "\n");
    EXPECT_EQ(list.find("std::vector<std::any>({"), std::string::npos) << list;
    EXPECT_NE(list.find("[&]() { std::vector<std::any> _kv_list; _kv_list.reserve(65); "
                        "_kv_list.push_back(std::any(1LL)); _kv_list.push_back(std::any(1LL)); "),
              std::string::npos) << list;
    EXPECT_NE(list.find("_kv_list.push_back(std::any(1LL)); return _kv_list; }()"), std::string::npos) << list;

    std::string bracedMap = firstStatement("அச்சிடு " + repeatedMap(64) + "\n");
    EXPECT_NE(bracedMap.find("std::map<std::string, std::any>({{\"k0\", std::any(1LL)}, "), std::string::npos);

    // Keys are written as text literals, like the braced form's.
    std::string map = firstStatement("அச்சிடு {\"a\\nb\": 0, " + repeatedMap(65).substr(1) + "\n");
    EXPECT_NE(map.find("[&]() { std::map<std::string, std::any> _kv_map; _kv_map.emplace(\"a\\nb\", std::any(0LL)); "
                       "_kv_map.emplace(\"k0\", std::any(1LL)); "),
              std::string::npos) << map;
    EXPECT_NE(map.find("_kv_map.emplace(\"k64\", std::any(1LL)); return _kv_map; }()"), std::string::npos) << map;
}

TEST(Assignments, GlobalEntryTwiceAndDynamicCompoundOperations) {
    const Case cases[] = {
        {"அ = 5\n", "(fn_place(fn_global(_kv_g_அ, \"அ\")) = 5LL);"},
        {"அ = [1]\n", "(fn_place(fn_global(_kv_g_அ, \"அ\")) = std::vector<std::any>({std::any(1LL)}));"},
        {"அ கூட்டிசேர் 2\n", "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_add(fn_global(_kv_g_அ, \"அ\"), 2LL));"},
        {"அ ஒன்றுகழி 1\n", "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_sub(fn_global(_kv_g_அ, \"அ\"), 1LL));"},
        {"அ வகுசேர் 2\n", "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_div(fn_global(_kv_g_அ, \"அ\"), 2LL));"},
        {"அ மீதிசேர் 2\n", "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_mod(fn_global(_kv_g_அ, \"அ\"), 2LL));"},
        {"அ பெஇசேர் 6\n",
         "(fn_place(fn_global(_kv_g_அ, \"அ\")) = std::any_cast<long long>(fn_global(_kv_g_அ, \"அ\")) & std::any_cast<long long>(std::any(6LL)));"},
    };
    expectFirstStatements(cases, std::size(cases));
}

TEST(Operators, EachIsOneRuntimeHelperCallOnItsOperands) {
    const Case cases[] = {
        {"அச்சிடு 5 கழி 3\n", "(fn_print(fn_sub(5LL, 3LL)), fn_print_line());"},
        {"அச்சிடு 5 பெருக்கு 2.5\n", "(fn_print(fn_mul(5LL, 2.5L)), fn_print_line());"},
        {"அச்சிடு 7 மீதி 2\n", "(fn_print(fn_mod(7LL, 2LL)), fn_print_line());"},
        {"அச்சிடு 7.5 மீதி 2\n", "(fn_print(fn_mod(7.5L, 2LL)), fn_print_line());"},
        {"ஆ = (1 கழி 2) பெருக்கு 3\n", "(fn_place(fn_global(_kv_g_ஆ, \"ஆ\")) = fn_mul((fn_sub(1LL, 2LL)), 3LL));"},
        {"அச்சிடு அ கழி 1\n", "(fn_print(fn_sub(fn_global(_kv_g_அ, \"அ\"), 1LL)), fn_print_line());"},
        {"அச்சிடு அ பெருக்கு ஆ\n", "(fn_print(fn_mul(fn_global(_kv_g_அ, \"அ\"), fn_global(_kv_g_ஆ, \"ஆ\"))), fn_print_line());"},
        {"அச்சிடு அ மீதி 3\n", "(fn_print(fn_mod(fn_global(_kv_g_அ, \"அ\"), 3LL)), fn_print_line());"},
        {"அச்சிடு 1 கூட்டு 2\n", "(fn_print(fn_add(1LL, 2LL)), fn_print_line());"},
        {"அச்சிடு அ வகு 2\n", "(fn_print(fn_div(fn_global(_kv_g_அ, \"அ\"), 2LL)), fn_print_line());"},
        {"அச்சிடு அ சமம் 2\n", "(fn_print(fn_compare(fn_global(_kv_g_அ, \"அ\"), 2LL, KovuraiCompare::Equal)), fn_print_line());"},
        {"அச்சிடு அ சிறிதுசமம் 2\n", "(fn_print(fn_compare(fn_global(_kv_g_அ, \"அ\"), 2LL, KovuraiCompare::LessEqual)), fn_print_line());"},
        {"அச்சிடு அ இணை 2\n",
         "(fn_print(fn_joined({fn_text_part(fn_global(_kv_g_அ, \"அ\")), fn_text_part(2LL)}, \"சோதனை.கொவுரை\", 1)), fn_print_line());"},
        {"அச்சிடு 6 பெருக்குஇருமை 3\n", "(fn_print((6LL & 3LL)), fn_print_line());"},
        {"அச்சிடு அ இடதுஇருமை 2\n",
         "static_cast<long long>(static_cast<unsigned long long>(std::any_cast<long long>(std::any(fn_global(_kv_g_அ, \"அ\")))) << (2LL & 63))"},
        {"அச்சிடு குறை 5\n", "(fn_print(-(5LL)), fn_print_line());"},
        {"அச்சிடு குறை அ\n", "(fn_print(fn_neg(fn_global(_kv_g_அ, \"அ\"))), fn_print_line());"},
        {"அச்சிடு குறை (2 கழி 3)\n", "(fn_print(fn_neg((fn_sub(2LL, 3LL)))), fn_print_line());"},
        {"அச்சிடு கழி 2.5\n", "(fn_print(-(2.5L)), fn_print_line());"},
        {"அச்சிடு மிகை அ\n", "(fn_print(fn_sub(fn_global(_kv_g_அ, \"அ\"), 0LL)), fn_print_line());"},
        {"அச்சிடு இல்லை அ\n", "(fn_print(fn_not(fn_global(_kv_g_அ, \"அ\"))), fn_print_line());"},
        {"அச்சிடு எதிர்இருமை 5\n", "std::any(~std::any_cast<long long>(std::any(5LL)))"},
        {"அச்சிடு அ மற்றும் ஆ சமம் 1\n",
         "(fn_print((fn_truth(fn_global(_kv_g_அ, \"அ\")) && fn_compare(fn_global(_kv_g_ஆ, \"ஆ\"), 1LL, KovuraiCompare::Equal))), fn_print_line());"},
        {"ஆ = அ[1]\n", "(fn_place(fn_global(_kv_g_ஆ, \"ஆ\")) = fn_element(fn_global(_kv_g_அ, \"அ\"), 1LL, \"சோதனை.கொவுரை\", 1));"},
        {"ஆ = அ[ஆ]\n", "(fn_place(fn_global(_kv_g_ஆ, \"ஆ\")) = fn_element(fn_global(_kv_g_அ, \"அ\"), fn_global(_kv_g_ஆ, \"ஆ\"), \"சோதனை.கொவுரை\", 1));"},
        {"ஆ = மெய் ? 1 : \"இல்லை\"\n", "(fn_truth(true) ? std::any(1LL) : std::any(std::string(u8\"இல்லை\")))"},
    };
    expectInMain(cases, std::size(cases));
}

// An element read that is only looked at (printed, tested, an operand, the
// container of another read, the one argument of a built-in) reads the
// value where its container holds it; a read that is kept copies, and so
// does every read whose container something evaluated after it could
// change.
TEST(Operators, ElementReadsLookWhereTheValueIsHeldUnlessKept) {
    const std::string F = "\"சோதனை.கொவுரை\", 1)";
    const std::string A = "fn_global(_kv_g_அ, \"அ\")";
    const std::string KEPT = "(fn_place(fn_global(_kv_g_ஆ, \"ஆ\")) = ";
    const std::vector<TextCase> cases = {
        {"அச்சிடு அ[1][2]\n", "(fn_print(fn_element(fn_element(" + A + ", 1LL, " + F + ", 2LL, " + F + "), fn_print_line());"},
        // kept: copied out by the store
        {"ஆ = அ[1][2]\n", KEPT + "fn_element(fn_element(" + A + ", 1LL, " + F + ", 2LL, " + F + ");"},
        // taken before the call beside it, in the written order
        {"செயல் செ():\n    திரும்பு 1\nஆ = அ[1][செ()]\n",
         KEPT + "[&]() { auto _kv_in1 = fn_value(fn_element(" + A + ", 1LL, \"சோதனை.கொவுரை\", 3)); auto _kv_in2 = "
         "(g_current_call_line = 3, fn_செ()); return fn_value(fn_element(_kv_in1, _kv_in2, \"சோதனை.கொவுரை\", 3)); }());"},
        // a length only looks at its value, and is a whole number
        {"ஆ = அ[1][நீளம்(அ)]\n", KEPT + "fn_element(fn_element(" + A + ", 1LL, " + F + ", fn_நீளம்(" + A + "), " + F + ");"},
        {"ஆ = அ[1] கூட்டு அ[0]\n",
         KEPT + "fn_add(fn_element(" + A + ", 1LL, " + F + ", fn_element(" + A + ", 0LL, " + F + "));"},
        {"செயல் செ():\n    திரும்பு 1\nஆ = அ[1] கூட்டு செ()\n",
         KEPT + "[&]() { auto _kv_in1 = fn_value(fn_element(" + A + ", 1LL, \"சோதனை.கொவுரை\", 3)); auto _kv_in2 = "
         "(g_current_call_line = 3, fn_செ()); return fn_add(_kv_in1, _kv_in2); }());"},
        {"ஆ = அ[1] கூட்டு நீளம்(அ)\n", KEPT + "fn_add(fn_element(" + A + ", 1LL, " + F + ", fn_நீளம்(" + A + ")));"},
        {"எனில் அ[0]:\n    அச்சிடு 1\n", "if (fn_truth(fn_element(" + A + ", 0LL, " + F + ")) {"},
        {"ஆ = நீளம்(அ[0])\n", KEPT + "fn_நீளம்(fn_element(" + A + ", 0LL, " + F + "));"},
        {"ஆ = அ[0] இணை அ[1]\n",
         KEPT + "fn_joined({fn_text_part(fn_element(" + A + ", 0LL, " + F + "), fn_text_part(fn_element(" + A + ", 1LL, " + F +
             ")}, " + F + ");"},
        // an appended element is copied once, by the append, from where it is held
        {"ஆ = [1]\nஆ.சேர்(அ[0])\n", "fn_list_append_copy(fn_global(_kv_g_ஆ, \"ஆ\"), fn_element(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2), "},
    };
    expectInMain(cases);
}

// Inside loops a top-level variable's slot is tested inline
// (fn_loop_global); each operation is the one runtime helper call it is
// everywhere, which decides the kinds of the values it is given, and a
// store goes through its place.
TEST(Operators, InLoopsEachOperationIsOneHelperCallOnTheSlots) {
    const std::string A = "fn_loop_global(_kv_g_அ, \"அ\")";
    const std::string B = "fn_loop_global(_kv_g_ஆ, \"ஆ\")";
    const std::string C = "fn_loop_global(_kv_g_இ, \"இ\")";
    const std::string LOOP = "சுற்று மெய்:\n    ";
    const std::vector<TextCase> cases = {
        // variables the program never gave a number, and ones given an
        // integer: the same calls; beside a number written as it is, too
        {LOOP + "அ = அ பெருக்கு அ கூட்டு ஆ\n",
         "(fn_place(" + A + ") = fn_add(fn_mul(" + A + ", " + A + "), " + B + "));"},
        {"அ = 1\nஆ = 1\n" + LOOP + "இ = குறை அ கூட்டு (ஆ மீதி 3)\n",
         "(fn_place(" + C + ") = fn_add(fn_neg(" + A + "), (fn_mod(" + B + ", 3LL))));"},
        // where an operand was last given a decimal, two decimals are told
        // first (a negated one too, which the program's stores tell); a
        // number written as it is is told by the helper already
        {"அ = 0.5\nஆ = 1\n" + LOOP + "இ = குறை அ கூட்டு (ஆ மீதி 3)\n",
         "(fn_place(" + C + ") = fn_decimals_first<KovuraiAdd>(fn_neg(" + A + "), (fn_mod(" + B + ", 3LL))));"},
        {"அ = 0.5\n" + LOOP + "அ = அ வகு 2 கூட்டு அ மீதி 2\n",
         "(fn_place(" + A + ") = fn_decimals_first<KovuraiAdd>(fn_div(" + A + ", 2LL), fn_mod(" + A + ", 2LL)));"},
        {"அ = 0.5\nஆ = 1\n" + LOOP + "இ = அ பெருக்கு அ கழி ஆ\n",
         "(fn_place(" + C + ") = fn_decimals_first<KovuraiSub>(fn_decimals_first<KovuraiMul>(" + A + ", " + A + "), " +
             B + "));"},
        {"அ = 1\nஆ = 1\n" + LOOP + "இ = அ பெருக்கு ஆ\n",
         "(fn_place(" + C + ") = fn_mul(" + A + ", " + B + "));"},
        {"அ = 0.5\nஆ = 1\n" + LOOP + "இ = அ சிறிது ஆ\n",
         "(fn_place(" + C + ") = fn_compare_decimals_first(" + A + ", " + B + ", KovuraiCompare::Less));"},
        {"அ = 0.5\n" + LOOP + "இ = அ சிறிது 1\n",
         "(fn_place(" + C + ") = fn_compare(" + A + ", 1LL, KovuraiCompare::Less));"},
        {"அ = 0.5\n" + LOOP + "இ = அ பெருக்கு 2.0 கூட்டு அ வகு 3\n",
         "(fn_place(" + C + ") = fn_decimals_first<KovuraiAdd>(fn_mul(" + A + ", 2.0L), fn_div(" + A + ", 3LL)));"},
        {"அ = 1\n" + LOOP + "அ கூட்டிசேர் 2\n",
         "(fn_place(" + A + ") = fn_add(" + A + ", 2LL));"},
        {"ஆ = 1\n" + LOOP + "அ = ஆ\n",
         "(fn_place(" + A + ") = " + B + ");"},
        {LOOP + "அ = 2.5\n",
         "(fn_place(" + A + ") = 2.5L);"},
        // a loop's condition
        {"அ = 1\nசுற்று அ சிறிதுசமம் 4.0:\n    விடு\n",
         "while (fn_compare(" + A + ", 4.0L, KovuraiCompare::LessEqual)) {"},
        // a loop counter is a whole number of its own
        {"ஒவ்வொன்றாக இ இல் வரம்பு(3):\n    அ = இ கூட்டு 1\n    அச்சிடு இ சமம் 2\n",
         "(fn_place(" + A + ") = fn_add(இ, 1LL));\n"
         "        (fn_print(fn_compare(இ, 2LL, KovuraiCompare::Equal)), fn_print_line());"},
        // an element is found, and a fault reported, by the helper that reads it
        {LOOP + "அச்சிடு அ[0] கூட்டு 1\n",
         "(fn_print(fn_add(fn_element(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2), 1LL)), fn_print_line());"},
        // a map's value by a written key, the key a text made once for the program
        {LOOP + "அ[0][\"x\"] = அ[0][\"x\"] கழி 0.5\n",
         "(fn_place(fn_index_ref(fn_index_ref(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2), _kv_key_1, \"சோதனை.கொவுரை\", 2)) = fn_sub(fn_element(fn_element(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2), _kv_key_1, \"சோதனை.கொவுரை\", 2), 0.5L));"},
        {"செயல் செ():\n    திரும்பு 1\n" + LOOP + "அச்சிடு அ[0][ஆ] கூட்டு அ[செ()]\n",
         "(fn_print([&]() { auto _kv_in1 = fn_value(fn_element(fn_element(" + A + ", 0LL, \"சோதனை.கொவுரை\", 4), " + B + ", \"சோதனை.கொவுரை\", 4)); auto _kv_in2 = fn_value(fn_element(" + A + ", (g_current_call_line = 4, fn_செ()), \"சோதனை.கொவுரை\", 4)); return fn_add(_kv_in1, _kv_in2); }()), fn_print_line());"},
        // a call that may change the variable: the variable is read before it
        {"செயல் செ():\n    அ = 2\n    திரும்பு 1\n" + LOOP + "அ = அ கூட்டு செ()\n",
         "(fn_place(" + A + ") = [&]() { auto _kv_in1 = " + A + "; auto _kv_in2 = (g_current_call_line = 5, fn_செ()); return fn_add(_kv_in1, _kv_in2); }());"},
        {"செயல் செ():\n    திரும்பு 1\n" + LOOP + "அ = அ கூட்டு செ()\n",
         "(fn_place(" + A + ") = fn_add(" + A + ", (g_current_call_line = 4, fn_செ())));"},
        {"அ = 1\n" + LOOP + "அ = அ கூட்டு நீளம்(ஆ)\n",
         "(fn_place(" + A + ") = fn_add(" + A + ", fn_நீளம்(" + B + ")));"},
        // a comparison with a written text looks at the text where it is written
        {LOOP + "அச்சிடு அ சமம் \"x\"\n",
         "(fn_print(fn_compare(" + A + ", u8\"x\"_kv, KovuraiCompare::Equal)), fn_print_line());"},
        {LOOP + "அச்சிடு \"x\" சமம் அ[0]\n",
         "(fn_print(fn_compare(u8\"x\"_kv, fn_element(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2), KovuraiCompare::Equal)), fn_print_line());"},
        // an element or a variable stored is copied by the store
        {LOOP + "அ = ஆ[0]\n",
         "(fn_place(" + A + ") = fn_element(" + B + ", 0LL, \"சோதனை.கொவுரை\", 2));"},
        {LOOP + "அ = ஆ[0][அ]\n",
         "(fn_place(" + A + ") = fn_element(fn_element(" + B + ", 0LL, \"சோதனை.கொவுரை\", 2), " + A + ", \"சோதனை.கொவுரை\", 2));"},
        {LOOP + "அ = ஆ\n",
         "(fn_place(" + A + ") = " + B + ");"},
        {"செயல் செ():\n    திரும்பு 1\n" + LOOP + "அ = ஆ[செ()]\n",
         "(fn_place(" + A + ") = fn_element(" + B + ", (g_current_call_line = 4, fn_செ()), \"சோதனை.கொவுரை\", 4));"},
        // outside loops the slot is read as any global is
        {"அ = அ கூட்டு 1\n",
         "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_add(fn_global(_kv_g_அ, \"அ\"), 1LL));"},
        // a join is made at once from its parts where they are held
        {LOOP + "அ = ஆ இணை \"x\" இணை ஆ[0]\n",
         "(fn_place(" + A + ") = fn_joined({fn_text_part(" + B + "), u8\"x\"_kv, fn_text_part(fn_element(" + B + ", 0LL, \"சோதனை.கொவுரை\", 2))}, \"சோதனை.கொவுரை\", 2));"},
        {"செயல் செ():\n    திரும்பு 1\n" + LOOP + "அ = ஆ இணை செ()\n",
         "(fn_place(" + A + ") = fn_joined({fn_text_part(" + B + "), fn_text_part((g_current_call_line = 4, fn_செ()))}, \"சோதனை.கொவுரை\", 4));"},
        // element writes: the value first, then the element it goes to
        {"ஆ = 1\n" + LOOP + "அ[0] = ஆ கூட்டு 1\n",
         "(fn_place(fn_index_ref(" + A + ", 0LL, \"சோதனை.கொவுரை\", 3)) = fn_add(" + B + ", 1LL));"},
        {LOOP + "அ[ஆ] = பொய்\n",
         "(fn_place(fn_index_ref(" + A + ", " + B + ", \"சோதனை.கொவுரை\", 2)) = false);"},
        // a key worked out from variables is one call like any other operand
        {LOOP + "அச்சிடு அ[ஆ கழி 1][இ கூட்டு ஆ] கூட்டு 1\n",
         "(fn_print(fn_add(fn_element(fn_element(" + A + ", fn_sub(" + B + ", 1LL), \"சோதனை.கொவுரை\", 2), fn_add(" + C + ", " + B + "), \"சோதனை.கொவுரை\", 2), 1LL)), fn_print_line());"},
        {LOOP + "அச்சிடு அ[ஆ வகு 2] கூட்டு 1\n",
         "(fn_print(fn_add(fn_element(" + A + ", fn_div(" + B + ", 2LL), \"சோதனை.கொவுரை\", 2), 1LL)), fn_print_line());"},
        {LOOP + "அச்சிடு அ[ஆ[0] கழி 1] கூட்டு 1\n",
         "(fn_print(fn_add(fn_element(" + A + ", fn_sub(fn_element(" + B + ", 0LL, \"சோதனை.கொவுரை\", 2), 1LL), \"சோதனை.கொவுரை\", 2), 1LL)), fn_print_line());"},
        // a count reads the element, then stores into it
        {LOOP + "அ[ஆ] = அ[ஆ] கூட்டு 1\n",
         "(fn_place(fn_index_ref(" + A + ", " + B + ", \"சோதனை.கொவுரை\", 2)) = fn_add(fn_element(" + A + ", " + B + ", \"சோதனை.கொவுரை\", 2), 1LL));"},
        {LOOP + "அ[0] = அ[1] கூட்டு 1\n",
         "(fn_place(fn_index_ref(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2)) = fn_add(fn_element(" + A + ", 1LL, \"சோதனை.கொவுரை\", 2), 1LL));"},
        // a value that may divide by zero is worked out before the element is found
        {LOOP + "அ[0] = ஆ வகு 2\n",
         "(fn_place(fn_index_ref(" + A + ", 0LL, \"சோதனை.கொவுரை\", 2)) = fn_div(" + B + ", 2LL));"},
    };
    expectInMain(cases);
}

// Members, parameters, elements by a written key and results have no kind
// where a function or method is written: the whole program's stores into
// each tell it. A place some of whose stores are decimals and none of
// another kind known is read as a decimal (the decimals-first forms); a
// place also given a whole number or a text, or given only values of
// kinds not told, keeps the plain forms.
TEST(Operators, DecimalsTheWholeProgramStoresAreToldFirst) {
    const std::string BALL = "கட்டமைப்பு B:\n    x = 0.0\n    n = 0\n    t = 0.5\n"
                             "    செயல் f(தான், d):\n        திரும்பு ";
    struct HintCase {
        std::string source;
        std::string fragment;  // of the whole text
        bool written;          // whether the fragment is there
    };
    const std::vector<HintCase> cases = {
        // a member given a decimal as its field's value
        {BALL + "தான்.x கூட்டு தான்.x\n",
         "fn_decimals_first<KovuraiAdd>(fn_property(fn_object_of(தான்), \"x\"", true},
        {BALL + "தான்.x சிறிது தான்.x\n", "fn_compare_decimals_first(fn_property(", true},
        // a member given a whole number; one given a text elsewhere too
        {BALL + "தான்.n கூட்டு தான்.n\n", "fn_add(fn_property(fn_object_of(தான்), \"n\"", true},
        {BALL + "தான்.t கூட்டு தான்.t\nb = B()\nb.t = \"அ\"\n", "fn_add(fn_property(fn_object_of(தான்), \"t\"", true},
        // a member given a decimal by a write somewhere, or by the
        // constructor's parameter; not where its field is a whole number
        {"கட்டமைப்பு P:\n    v = 0\n    செயல் g(தான்):\n        திரும்பு தான்.v பெருக்கு தான்.v\n"
         "p = P()\np.v = 2.5\n",
         "fn_mul(fn_property(", true},
        {"கட்டமைப்பு P:\n    செயல் துவக்கம்(தான், v0):\n        தான்.v = v0\n"
         "    செயல் g(தான்):\n        திரும்பு தான்.v பெருக்கு தான்.v\np = P(1.5)\np.v = p.v கூட்டு 1\n",
         "fn_decimals_first<KovuraiMul>(fn_property(", true},
        // a parameter every call gives a decimal, through another function's parameter too
        {"செயல் f(a, b):\n    திரும்பு a பெருக்கு b\nசெயல் g(c):\n    திரும்பு f(c, c)\nஅச்சிடு g(0.5)\n",
         "fn_decimals_first<KovuraiMul>(a, b)", true},
        {"செயல் f(a, b):\n    திரும்பு a பெருக்கு b\nஅச்சிடு f(1, 2)\n", "fn_mul(a, b)", true},
        {"செயல் f(a, b):\n    திரும்பு a பெருக்கு b\nஅச்சிடு f(1.5, 2.5)\nஅச்சிடு f(\"அ\", 2)\n", "fn_mul(a, b)", true},
        // a method's parameter, given a decimal by a call of the method
        {BALL + "d கழி d\nb = B()\nஅச்சிடு b.f(0.25)\n", "fn_decimals_first<KovuraiSub>(d, d)", true},
        {BALL + "d கழி d\nb = B()\nஅச்சிடு b.f(1)\n", "fn_sub(d, d)", true},
        // an element by a key a literal gave a decimal
        {"செயல் f(p):\n    திரும்பு p[\"x\"] கழி p[\"x\"]\nஅச்சிடு f({\"x\": 1.5})\n",
         "fn_decimals_first<KovuraiSub>(fn_element(p", true},
        {"செயல் f(p):\n    திரும்பு p[\"x\"] கழி p[\"x\"]\nஅச்சிடு f({\"x\": 1})\n", "fn_sub(fn_element(p", true},
        // a function's result, stored in a variable
        {"செயல் u():\n    திரும்பு 1 வகு 2.0\nசெயல் f():\n    d = u()\n    திரும்பு d பெருக்கு d\nஅச்சிடு f()\n",
         "fn_decimals_first<KovuraiMul>(fn_global(_kv_g_d, \"d\"), fn_global(_kv_g_d, \"d\"))", true},
        // nothing of it where the program has no decimal
        {"செயல் f(a, b):\n    திரும்பு a பெருக்கு b\nஅச்சிடு f(1, 2)\n", "decimals_first", false},
    };
    for (const HintCase& c : cases) {
        std::string text = generateCpp(c.source);
        EXPECT_EQ(text.find(c.fragment) != std::string::npos, c.written) << c.source << "\n--- expected ---\n" << c.fragment;
    }
}

// A join written back to its own variable appends in place unless a part
// after the target can change that variable.
TEST(Operators, JoinsIntoTheirOwnVariableAppendInPlace) {
    const Case cases[] = {
        {"அ = அ இணை \"x\"\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), {u8\"x\"_kv}, \"சோதனை.கொவுரை\", 1);"},
        {"அ = அ இணை 2\n", "fn_append(fn_global(_kv_g_அ, \"அ\"), 2LL, \"சோதனை.கொவுரை\", 1);"},
        {"அ = அ இணை ஆ\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), fn_global(_kv_g_ஆ, \"ஆ\"), \"சோதனை.கொவுரை\", 1);"},
        // the target itself appended: the runtime joins a part read out of
        // the target apart before it appends
        {"அ = அ இணை அ\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), fn_global(_kv_g_அ, \"அ\"), \"சோதனை.கொவுரை\", 1);"},
        {"அ = ஆ இணை \"x\"\n",
         "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_joined({fn_text_part(fn_global(_kv_g_ஆ, \"ஆ\")), u8\"x\"_kv}, "
         "\"சோதனை.கொவுரை\", 1));"},
        // a call that can change no variable the join reads is appended in place
        {"செயல் செ():\n    திரும்பு 1\nஅ = அ இணை செ()\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), (g_current_call_line = 3, fn_செ()), \"சோதனை.கொவுரை\", 3);"},
        {"செயல் செ(ம):\n    ஒவ்வொன்றாக இ இல் வரம்பு(3):\n        ம = ம கூட்டு இ\n    திரும்பு ம\nஅ = அ இணை ஆ இணை "
         "செ(1)\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), {fn_text_part(fn_global(_kv_g_ஆ, \"ஆ\")), "
         "fn_text_part((g_current_call_line = 5, fn_செ(1LL)))}, "},
        // a call that writes the target is joined as written, the target
        // copied before the call
        {"செயல் செ():\n    அ = \"\"\n    திரும்பு 1\nஅ = அ இணை செ()\n",
         "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_joined({fn_text_part(std::any(fn_global(_kv_g_அ, \"அ\"))), "
         "fn_text_part((g_current_call_line = 4, fn_செ()))}, "},
        // a call of functions that change nothing is appended in place
        {"செயல் உ():\n    திரும்பு 1\nசெயல் செ():\n    திரும்பு உ()\nஅ = அ இணை செ()\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), (g_current_call_line = 5, fn_செ()), "},
        // and so is one that writes another part, that part copied before
        // the call, and two calls
        {"செயல் செ():\n    ஆ = \"\"\n    திரும்பு 1\nஅ = அ இணை ஆ இணை செ()\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), {fn_text_part(std::any(fn_global(_kv_g_ஆ, \"ஆ\"))), "
         "fn_text_part((g_current_call_line = 4, fn_செ()))}, "},
        {"செயல் செ():\n    திரும்பு 1\nஅ = அ இணை செ() இணை செ()\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), {fn_text_part((g_current_call_line = 3, fn_செ())), "
         "fn_text_part((g_current_call_line = 3, fn_செ()))}, "},
        // a length only looks at its value
        {"அ = அ இணை நீளம்(அ)\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), fn_நீளம்(fn_global(_kv_g_அ, \"அ\")), \"சோதனை.கொவுரை\", 1);"},
        // more parts: all appended by one call, which joins them apart first
        // when one is read out of the target, so it reads it as it was
        {"அ = அ இணை அ இணை \"x\"\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), {fn_text_part(fn_global(_kv_g_அ, \"அ\")), u8\"x\"_kv}, \"சோதனை.கொவுரை\", 1);"},
        {"அ = அ இணை ஆ இணை 1 இணை ஆ[0]\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), {fn_text_part(fn_global(_kv_g_ஆ, \"ஆ\")), fn_text_part(1LL), "
         "fn_text_part(fn_element(fn_global(_kv_g_ஆ, \"ஆ\"), 0LL, \"சோதனை.கொவுரை\", 1))}, \"சோதனை.கொவுரை\", 1);"},
        // a lone part is given as it is: a letter is pushed, an element
        // appended from where it is held
        {"அ = அ இணை ஆ[0]\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), fn_element(fn_global(_kv_g_ஆ, \"ஆ\"), 0LL, \"சோதனை.கொவுரை\", 1), \"சோதனை.கொவுரை\", 1);"},
        {"அ = அ இணை ஆ[இ]\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), fn_element(fn_global(_kv_g_ஆ, \"ஆ\"), fn_global(_kv_g_இ, \"இ\"), "
         "\"சோதனை.கொவுரை\", 1), \"சோதனை.கொவுரை\", 1);"},
        {"அ = அ இணை அ[0]\n",
         "fn_append(fn_global(_kv_g_அ, \"அ\"), fn_element(fn_global(_kv_g_அ, \"அ\"), 0LL, \"சோதனை.கொவுரை\", 1), \"சோதனை.கொவுரை\", 1);"},
        // a later part that may change the target: joined as written, the
        // target copied before it
        {"செயல் செ():\n    அ = 0\n    திரும்பு 1\nஅ = அ இணை செ() இணை \"x\"\n",
         "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_joined({fn_text_part(std::any(fn_global(_kv_g_அ, \"அ\"))), fn_text_part((g_current_call_line = 4, fn_செ())), u8\"x\"_kv}, \"சோதனை.கொவுரை\", 4));"},
        {"அ = ஆ இணை அ இணை \"x\"\n",
         "(fn_place(fn_global(_kv_g_அ, \"அ\")) = fn_joined({fn_text_part(fn_global(_kv_g_ஆ, \"ஆ\")), fn_text_part(fn_global(_kv_g_அ, \"அ\")), u8\"x\"_kv}, \"சோதனை.கொவுரை\", 1));"},
    };
    expectInMain(cases, std::size(cases));
}

// A join written back to the element it starts with appends where the
// container holds it, the element read first, unless a later part can
// change the container or what the key reads.
TEST(Operators, JoinsIntoTheirOwnElementAppendInPlace) {
    const std::string A = "fn_global(_kv_g_அ, \"அ\")";
    const std::string K = "fn_global(_kv_g_க, \"க\")";
    const std::string AT = "\"சோதனை.கொவுரை\", ";
    const std::vector<TextCase> cases = {
        {"அ[\"x\"] = அ[\"x\"] இணை \"y\"\n",
         "fn_element_join(" + A + ", _kv_key_1, " + AT + "1)({u8\"y\"_kv}, " + AT + "1);"},
        {"அ[க] = அ[க] இணை \"y\" இணை 2\n",
         "fn_element_join(" + A + ", " + K + ", " + AT + "1)({u8\"y\"_kv, fn_text_part(2LL)}, " + AT + "1);"},
        {"அ[க மீதி 4] = அ[க மீதி 4] இணை அ[0]\n",
         "fn_element_join(" + A + ", fn_mod(" + K + ", 4LL), " + AT + "1)({fn_text_part(fn_element(" + A + ", 0LL, " + AT +
             "1))}, " + AT + "1);"},
        // a call that changes neither is appended in place
        {"செயல் செ():\n    திரும்பு 1\nஅ[0] = அ[0] இணை செ()\n",
         "fn_element_join(" + A + ", 0LL, " + AT + "3)({fn_text_part((g_current_call_line = 3, fn_செ()))}, " + AT + "3);"},
        // a call that writes the key or the container, another key, a key
        // that is a call: joined and stored as written
        {"செயல் செ():\n    க = 1\n    திரும்பு 1\nஅ[க] = அ[க] இணை செ()\n",
         "(fn_place(fn_index_ref(" + A + ", " + K + ", " + AT + "4)) = fn_joined({"},
        {"செயல் செ():\n    அ = [1]\n    திரும்பு 1\nஅ[0] = அ[0] இணை செ()\n",
         "(fn_place(fn_index_ref(" + A + ", 0LL, " + AT + "4)) = fn_joined({"},
        {"அ[0] = அ[1] இணை \"y\"\n", "(fn_place(fn_index_ref(" + A + ", 0LL, " + AT + "1)) = fn_joined({"},
        {"செயல் செ():\n    திரும்பு 1\nஅ[செ()] = அ[செ()] இணை \"y\"\n", "fn_joined({"},
    };
    expectInMain(cases);
}

// A variable given an element of its own value takes it out of the old
// value (moved, not copied); an element of another variable, or a value
// made from its own, is stored as every value is.
TEST(Assignments, AnElementOfTheVariablesOwnValueIsTakenOutOfIt) {
    const std::string A = "fn_global(_kv_g_அ, \"அ\")";
    const std::string AT = "\"சோதனை.கொவுரை\", ";
    const std::vector<TextCase> cases = {
        {"அ = அ[\"x\"]\n", "fn_take_part(" + A + ", fn_element(" + A + ", _kv_key_1, " + AT + "1));"},
        {"அ = அ[0][1]\n",
         "fn_take_part(" + A + ", fn_element(fn_element(" + A + ", 0LL, " + AT + "1), 1LL, " + AT + "1));"},
        {"அ = ஆ[0]\n", "(fn_place(" + A + ") = fn_element(fn_global(_kv_g_ஆ, \"ஆ\"), 0LL, " + AT + "1));"},
        {"அ = நீளம்(அ[0])\n", "(fn_place(" + A + ") = "},
    };
    expectInMain(cases);
}

// A map's value found by a text written as the key makes no value of the key;
// a kept read copies the value out.
TEST(Elements, AWrittenTextKeyIsLookedUpAsItStands) {
    const Case cases[] = {
        {"அச்சிடு அ[\"க\"]\n", "(fn_print(fn_element(fn_global(_kv_g_அ, \"அ\"), _kv_key_1, \"சோதனை.கொவுரை\", 1)), fn_print_line());"},
        {"ஆ = அ[\"க\"]\n", "(fn_place(fn_global(_kv_g_ஆ, \"ஆ\")) = fn_element(fn_global(_kv_g_அ, \"அ\"), _kv_key_1, \"சோதனை.கொவுரை\", 1));"},
        {"அச்சிடு அ[0][\"கா\"]\n",
         "(fn_print(fn_element(fn_element(fn_global(_kv_g_அ, \"அ\"), 0LL, \"சோதனை.கொவுரை\", 1), _kv_key_1, \"சோதனை.கொவுரை\", 1)), fn_print_line());"},
    };
    expectInMain(cases, std::size(cases));
}

// A variable given to a function, or compared with what a function gives,
// is read where it is held only when the function can change it in no way.
TEST(Calls, AVariableGoesAsItIsOnlyWhereTheCalledFunctionCannotChangeIt) {
    const Case cases[] = {
        {"செயல் பார்(ப):\n    திரும்பு நீளம்(ப)\nஅச்சிடு அ சமம் பார்(அ)\n",
         "(fn_print(fn_compare(fn_global(_kv_g_அ, \"அ\"), (g_current_call_line = 3, fn_பார்(fn_global(_kv_g_அ, \"அ\"))), KovuraiCompare::Equal)), fn_print_line());"},
        {"செயல் பார்(ப):\n    திரும்பு நீளம்(ப)\nஅச்சிடு பார்(அ) சமம் அ\n",
         "(fn_print(fn_compare((g_current_call_line = 3, fn_பார்(fn_global(_kv_g_அ, \"அ\"))), fn_global(_kv_g_அ, \"அ\"), KovuraiCompare::Equal)), fn_print_line());"},
        // it writes the variable
        {"செயல் பார்(ப):\n    அ = 1\n    திரும்பு ப\nஅச்சிடு அ சமம் பார்(அ)\n",
         "auto _kv_in1 = fn_global(_kv_g_அ, \"அ\"); auto _kv_in2 = (g_current_call_line = 4, fn_பார்(std::any(fn_global(_kv_g_அ, "
         "\"அ\")))); return fn_compare(_kv_in1, _kv_in2, "},
        // it appends to it
        {"செயல் பார்(ப):\n    அ.சேர்(1)\n    திரும்பு ப\nஅச்சிடு பார்(அ)\n", "fn_பார்(std::any(fn_global(_kv_g_அ, \"அ\")))"},
        // another function of the program it runs changes nothing
        {"செயல் வேறு():\n    திரும்பு 1\nசெயல் பார்(ப):\n    வேறு()\n    திரும்பு ப\nஅச்சிடு பார்(அ)\n",
         "(g_current_call_line = 6, fn_பார்(fn_global(_kv_g_அ, \"அ\")))"},
        // a மாற்று parameter is another's variable
        {"செயல் பார்(மாற்று ம, ப):\n    திரும்பு ப\nஅச்சிடு பார்(ஆ, அ)\n", "(fn_print((g_current_call_line = 3, fn_பார்(fn_global_ref(\"ஆ\", \"சோதனை.கொவுரை\", 3), fn_global(_kv_g_அ, \"அ\")))), fn_print_line());"},
    };
    expectInMain(cases, std::size(cases));
}

TEST(Conditions, TruthValuesAsTheyAreOtherValuesThroughTheTruthTest) {
    const Case cases[] = {
        {"எனில் அ சமம் 1:\n    விடு\n", "if (fn_compare(fn_global(_kv_g_அ, \"அ\"), 1LL, KovuraiCompare::Equal)) {\n"},
        {"எனில் அ:\n    விடு\n", "if (fn_truth(fn_global(_kv_g_அ, \"அ\"))) {\n        (void)0;\n    }\n"},
        {"எனில் அ கழி 1:\n    விடு\n", "if (fn_truth(fn_sub(fn_global(_kv_g_அ, \"அ\"), 1LL))) {"},
        {"சுற்று மெய்:\n    நிறுத்து\n", "while (fn_truth(true)) {\n        break;\n    }\n"},
        {"சுற்று அ அல்லது ஆ:\n    தொடர்\n", "while ((fn_truth(fn_loop_global(_kv_g_அ, \"அ\")) || fn_truth(fn_loop_global(_kv_g_ஆ, \"ஆ\")))) {\n        continue;\n"},
    };
    expectInMain(cases, std::size(cases));
}

TEST(Conditions, ElseChainsStayOnTheClosingBraceLine) {
    std::string body = mainBody("எனில் அ:\n    அச்சிடு 1\nஇல்லைஎனில் ஆ:\n    அச்சிடு 2\nஇல்லை:\n    அச்சிடு 3\n");
    EXPECT_EQ(body,
              "    if (fn_truth(fn_global(_kv_g_அ, \"அ\"))) {\n"
              "        (fn_print(1LL), fn_print_line());\n"
              "    } else     if (fn_truth(fn_global(_kv_g_ஆ, \"ஆ\"))) {\n"
              "        (fn_print(2LL), fn_print_line());\n"
              "    } else {\n"
              "        (fn_print(3LL), fn_print_line());\n"
              "    }\n");
}

// A for-each over an object's member walks it where the object holds it
// only when the body changes no value's inside and calls nothing that
// could: another name may hold the object, a method or a function may
// change the member.
TEST(Loops, AMemberIsWalkedWhereItIsHeldOnlyByABodyThatChangesNothing) {
    const std::string program = "கட்டமைப்பு பு:\n    ப = []\n    வ = 0\n    செயல் மு(தான்):\n        தான்.ப.சேர்(1)\n"
                                "    செயல் நி(தான்):\n        திரும்பு தான்.வ\n"
                                "செயல் செ():\n    திரும்பு 1\n"
                                "ஒ = பு()\nஇ = ஒ\nக = 0\nம = {}\nபட்டியல் = []\n";
    const struct {
        const char* body;
        bool inPlace;
    } cases[] = {
        {"அச்சிடு எ", true},
        {"க = க கூட்டு எ", true},
        {"அச்சிடு நீளம்(ஒ.ப)", true},
        {"எனில் எ பெரிது 1:\n        நிறுத்து", true},
        {"ஒ.ப.சேர்(எ)", false},
        {"ஒ.ப = []", false},
        {"ஒ = பு()", false},
        {"ஒ.மு()", false},
        // a function or method that changes no member leaves it
        {"க = செ()", true},
        {"க = ஒ.நி()", true},
        // a list or map of a variable is no object's: no other name holds it
        {"ம[\"அ\"] = எ", true},
        {"பட்டியல்.சேர்(எ)", true},
        {"ஒ.ப[0] = 1", false},
        // a member of another name holds another value
        {"ஒ.வ = ஒ.வ கூட்டு எ", true},
        {"இ.வ = எ", true},
        {"இ.ப = []", false},
        {"இ.ப.சேர்(எ)", false},
    };
    for (const auto& c : cases) {
        std::string body = mainBody(program + "ஒவ்வொன்றாக எ இல் ஒ.ப:\n    " + c.body + "\n");
        EXPECT_EQ(body.find("_each(fn_property(fn_object_of(") != std::string::npos, c.inPlace) << c.body << "\n" << body;
        EXPECT_EQ(body.find("_each(std::any(fn_get_property(fn_object_of(") != std::string::npos, !c.inPlace)
            << c.body << "\n" << body;
    }
    // Where a structure has a method named as the append, an append may
    // be that method's call on an object another name holds.
    std::string withMethod = mainBody("கட்டமைப்பு பை:\n    உ = []\n    செயல் சேர்(தான், எ):\n        தான்.உ.சேர்(எ)\n" +
                                      program + "ஒவ்வொன்றாக எ இல் ஒ.ப:\n    பட்டியல்.சேர்(எ)\n");
    EXPECT_NE(withMethod.find("_each(std::any(fn_get_property(fn_object_of("), std::string::npos) << withMethod;
}

TEST(Loops, CountingAndForEachForms) {
    const Case cases[] = {
        {"ஒவ்வொன்றாக இ இல் வரம்பு(3):\n    அச்சிடு இ\n",
         "for (long long இ = 0; இ < fn_index(3LL); ++இ) {\n        (fn_print(இ), fn_print_line());\n    }\n"},
        {"ஒவ்வொன்றாக இ இல் வரம்பு(1, அ):\n    விடு\n",
         "for (long long இ = fn_index(1LL); இ < fn_index(fn_loop_global(_kv_g_அ, \"அ\")); ++இ) {"},
        // The iterable is held by value: a literal or a call compiles, and
        // the loop walks its own copy, so the body changing the list it
        // was given changes nothing it walks; each item is looked at where
        // the copy holds it. The loop's line is where a fault of what it
        // walks is told.
        {"ஒவ்வொன்றாக இ இல் [1, அ]:\n    அச்சிடு இ\n",
         "    for (KovuraiEach _each(std::any(fn_list_of({std::any(1LL), std::any(fn_loop_global(_kv_g_அ, \"அ\"))})), "
         "\"சோதனை.கொவுரை\", 1); _each.next();) {\n"
         "        const std::any& இ = _each.item();\n"
         "        (fn_print(இ), fn_print_line());\n"
         "    }\n"},
        // A list written out of values alone is made once and walked where
        // it is kept; one whose items the body writes is the loop's own.
        {"ஒவ்வொன்றாக இ இல் [1, [\"அ\"]]:\n    அச்சிடு இ\n",
         "    for (KovuraiEach _each([]() -> const std::any& { static const std::any _kv_kept = "
         "std::any(fn_list_of({std::any(1LL), std::any(fn_list_of({std::any(std::string(u8\"அ\"))}))})); "
         "return _kv_kept; }(), \"சோதனை.கொவுரை\", 1); _each.next();) {\n"},
        {"ஒவ்வொன்றாக இ இல் [1, 2]:\n    இ = 3\n",
         "    for (KovuraiEach _each(std::any(std::vector<std::any>({std::any(1LL), std::any(2LL)})), "
         "\"சோதனை.கொவுரை\", 1); _each.next();) {\n"
         "        std::any இ = _each.take();\n"},
        // A loop variable named like a C++ word is renamed.
        {"ஒவ்வொன்றாக int இல் வரம்பு(2):\n    அச்சிடு int\n", "for (long long _u_int = 0; _u_int < fn_index(2LL); ++_u_int) {"},
    };
    expectInMain(cases, std::size(cases));
}

TEST(Statements, SwitchTryWaitReturn) {
    const Case cases[] = {
        {"தேர்வு அ:\n    நிலை 1:\n        அச்சிடு 1\n    நிலை 2:\n        அச்சிடு 2\n    மற்றவை:\n        அச்சிடு 0\n",
         "    {\n"
         "        const auto& _switch_val = fn_global(_kv_g_அ, \"அ\");\n"
         "        if (fn_compare(_switch_val, 1LL, KovuraiCompare::Equal)) {\n"
         "        (fn_print(1LL), fn_print_line());\n"
         "        }\n"
         "        else if (fn_compare(_switch_val, 2LL, KovuraiCompare::Equal)) {\n"
         "        (fn_print(2LL), fn_print_line());\n"
         "        }\n"
         "        else {\n"
         "        (fn_print(0LL), fn_print_line());\n"
         "        }\n"
         "    }\n"},
        {"தேர்வு அ:\n    மற்றவை:\n        விடு\n", "        const auto& _switch_val = fn_global(_kv_g_அ, \"அ\");\n        {\n"},
        // A case's value that may change the subject (a call) compares it
        // as it was when the statement began: a copy of its own.
        {"செயல் f():\n    அ = 2\n    திரும்பு 2\nதேர்வு அ:\n    நிலை 1:\n        அச்சிடு 1\n    நிலை f():\n        அச்சிடு 2\n",
         "        auto _switch_val = fn_global(_kv_g_அ, \"அ\");\n"},
        {"முயற்சி:\n    விடு\nபிடி (பி):\n    அச்சிடு பி\n",
         "    try {\n"
         "        (void)0;\n"
         "    } catch (const std::exception& _error) {\n"
         "        fn_place(fn_global(_kv_g_பி, \"பி\")) = fn_error_text(_error);\n"
         "        (fn_print(fn_global(_kv_g_பி, \"பி\")), fn_print_line());\n"
         "    }\n"},
        {"காத்திரு 0.5\n",
         "std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(fn_get_double(0.5L) * 1000)));"},
    };
    expectInMain(cases, std::size(cases));
}

// A parameter the function only reads is taken as the caller holds it
// (const std::any&), and a caller's own variable is given to it as it is;
// one the function changes, or gives to மாற்று, is its own copy.
TEST(Functions, SignaturesGuardsAndPrototypes) {
    std::string text = generateCpp("செயல் முதல்(அ, மாற்று ஆ):\n    திரும்பு இரண்டாம்(அ)\n"
                                   "செயல் இரண்டாம்(int):\n    திரும்பு int\n"
                                   "செயல் மூன்றாம்(இ, ஈ):\n    இ = 1\n    முதல்(இ, ஈ)\n    திரும்பு இ\n");
    const char* prototypes = "std::any fn_முதல்(const std::any& அ, std::any& ஆ);\n"
                             "std::any fn_இரண்டாம்(const std::any& _u_int);\n"
                             "std::any fn_மூன்றாம்(std::any இ, std::any ஈ);\n\n";
    size_t prototype = text.find(prototypes);
    size_t definition = text.find("std::any fn_முதல்(const std::any& அ, std::any& ஆ) {\n"
                                  "    CallTracker _tracker(\"சோதனை.கொவுரை\");\n");
    EXPECT_NE(text.find("fn_இரண்டாம்(அ))"), std::string::npos) << text;
    EXPECT_NE(text.find("fn_முதல்(இ, ஈ))"), std::string::npos) << text;
    ASSERT_NE(prototype, std::string::npos) << text;
    ASSERT_NE(definition, std::string::npos) << text;
    EXPECT_LT(prototype, definition);
    EXPECT_NE(text.find("    return _u_int;\n\n    return std::any();\n}\n"), std::string::npos) << text;
}

// A nested function is a local value capturing what it reads; one whose
// body changes nothing but its parameters is a shared body taking each
// argument where the caller holds it, one that changes what it captured a
// mutable function of its own, each parameter its own copy.
TEST(Functions, NestedFunctionsAreLocalClosures) {
    std::string text = generateCpp("செயல் வெளி(அ):\n    செயல் உள்(ஆ):\n        திரும்பு அ கூட்டு ஆ\n    திரும்பு உள்(1)\n");
    const char* nested =
        "    std::any உள் = std::any(fn_lambda<std::any>([=](const std::any& ஆ) -> std::any {\n"
        "        CallTracker _tracker(\"சோதனை.கொவுரை\");\n"
        "        return fn_value(fn_add(அ, ஆ));\n"
        "\n"
        "        return std::any();\n"
        "    }));\n"
        "    return (g_current_call_line = 4, fn_call(உள், \"சோதனை.கொவுரை\", 4, 1LL));\n";
    EXPECT_NE(text.find(nested), std::string::npos) << text;
    std::string changing = generateCpp("செயல் வெளி(அ):\n    செயல் உள்(ஆ):\n        அ = ஆ\n        திரும்பு அ\n    திரும்பு உள்(1)\n");
    EXPECT_NE(changing.find("    std::any உள் = std::any(std::function<std::any(std::any)>([=](std::any ஆ) mutable -> std::any {\n"),
              std::string::npos)
        << changing;
}

// A function that calls a value may change what any function value of the
// program may: a global given to it is read where it is held when no
// lambda or function written inside another can change it, and is a copy
// when one can, or when the program holds code whose values are not known.
TEST(Functions, ACallThroughAValueChangesWhatTheValuesMay) {
    const std::string uses = "செயல் எல்லாம்(ப, f):\n    f(1)\n    திரும்பு நீளம்(ப)\n"
                             "அச்சிடு எல்லாம்(எண்கள், சதுரம்)\n";
    struct Row {
        const char* name;
        std::string values;
        bool copied;
    };
    const Row rows[] = {
        {"values that change nothing", "சதுரம் = (x) => x பெருக்கு x\n", false},
        {"a lambda appends to it", "சதுரம் = (x) => எண்கள்.சேர்(x)\n", true},
        {"a lambda calls a function that assigns it",
         "செயல் எழுது(x):\n    எண்கள் = [x]\nசதுரம் = (x) => எழுது(x)\n", true},
        {"a function written inside another assigns it",
         "செயல் வெளி():\n    செயல் உள்(x):\n        எண்கள் = [x]\n    திரும்பு உள்\nசதுரம் = வெளி()\n", true},
        {"a lambda inside a lambda appends to it", "சதுரம் = (x) => (y) => எண்கள்.சேர்(y)\n", true},
        {"a structure's methods are values too",
         "கட்டமைப்பு பு:\n    செயல் மு(தான்):\n        திரும்பு 1\nசதுரம் = (x) => x\n", true},
    };
    for (const Row& row : rows) {
        std::string text = generateCpp("எண்கள் = [1, 2]\n" + row.values + uses);
        bool copied = text.find("fn_எல்லாம்(std::any(fn_global(_kv_g_எண்கள், \"எண்கள்\"))") != std::string::npos;
        bool held = text.find("fn_எல்லாம்(fn_global(_kv_g_எண்கள், \"எண்கள்\")") != std::string::npos;
        EXPECT_EQ(copied, row.copied) << row.name << "\n" << text;
        EXPECT_NE(copied, held) << row.name << "\n" << text;
    }
}

TEST(Functions, LambdasOpenWithTheCallDepthGuard) {
    EXPECT_EQ(firstStatement("இரு = (x) => x பெருக்கு 2\n"),
              "(fn_place(fn_global(_kv_g_இரு, \"இரு\")) = fn_lambda<std::any>([=](const std::any& x) -> std::any { "
              "CallTracker _tracker(\"சோதனை.கொவுரை\"); return fn_value(fn_mul(x, 2LL)); }));");
}

TEST(Functions, DefinitionsInsideTopLevelBlocksBecomeFreeFunctions) {
    std::string text = generateCpp("எனில் மெய்:\n    செயல் உள்ளே():\n        அச்சிடு 1\n");
    size_t function = text.find("std::any fn_உள்ளே() {\n");
    size_t main = text.find("int main() {");
    ASSERT_NE(function, std::string::npos);
    EXPECT_LT(function, main);
    EXPECT_EQ(text.find("std::any fn_உள்ளே() {", main), std::string::npos);
}

}  // namespace

namespace {

TEST(Functions, AssignmentsInsideBodies) {
    std::string text = generateCpp("செயல் f(ப):\n    ப = 1\n    க = 2\n    ஒவ்வொன்றாக இ இல் வரம்பு(3):\n        இ = 5\n"
                                   "        இ கூட்டிசேர் 2\n        இ இடதுஇசேர் 70\n        இ வலதுஇசேர் 1\n        இ பெஇசேர் 3\n"
                                   "    ஒவ்வொன்றாக எ இல் [1]:\n        எ = 6\n");
    const char* fragments[] = {
        "    (fn_place(ப) = 1LL);\n",                             // a parameter is a C++ local
        "    (fn_place(fn_global(_kv_g_க, \"க\")) = 2LL);\n",  // no other function locals
        "(இ = fn_index(5LL));",                                   // a loop counter stays a whole number
        "(இ = fn_index(fn_add(இ, 2LL)));",
        // a shift of a counter counts modulo 64 on the unsigned bits
        "(இ = static_cast<long long>(static_cast<unsigned long long>(இ) << (fn_index(std::any(70LL)) & 63)));",
        "(இ = இ >> (fn_index(std::any(1LL)) & 63));",
        "(இ = இ & fn_index(std::any(3LL)));",
        // an item the body writes is the loop's own copy, stored into through its place
        "        std::any எ = _each.take();\n        (fn_place(எ) = 6LL);\n",
    };
    for (const char* fragment : fragments)
        EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\n" << text.substr(text.find("std::any fn_f("));
}

}  // namespace
