// Operands and arguments in the written order: where one can change what
// another gives, each is taken into a local in turn before the operation
// (a join's parts are one braced list, which C++ reads in order, a variable
// among them copied before a later call can change it); everywhere else the
// operation is written alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"

namespace {

// A function that changes the global n and gives it back, and one that
// changes nothing, written before each program of the tables.
const std::string NEXT = "n = 0\nசெயல் அடு():\n    n = n கூட்டு 1\n    திரும்பு n\n"
                         "செயல் சும்மா(ப):\n    திரும்பு நீளம்(ப)\n";

// `times` links of `link` after a first call of அடு.
std::string chainOf(const std::string& link, int times) {
    std::string chain = "அடு()";
    for (int i = 0; i < times; ++i) chain += link;
    return chain;
}

struct Written {
    const char* name;
    std::string source;   // after NEXT
    std::string expected; // a fragment of the file
};

void PrintTo(const Written& c, std::ostream* os) { *os << c.name; }

class OrderUntold : public ::testing::TestWithParam<Written> {};

// No operand can change what another gives: no local is taken, and the
// operation is written as it was.
TEST_P(OrderUntold, WritesTheOperationAlone) {
    const Written& c = GetParam();
    std::string cpp = generateCpp(NEXT + c.source);
    EXPECT_EQ(cpp.find("_kv_in"), std::string::npos) << cpp;
    EXPECT_NE(cpp.find(c.expected), std::string::npos) << c.expected << "\n--- in ---\n" << cpp;
}

const std::string A = "fn_global(_kv_g_அ, \"அ\")";
const std::string F = "\"சோதனை.கொவுரை\"";

INSTANTIATE_TEST_SUITE_P(
    Table, OrderUntold,
    ::testing::Values(
        Written{"VariablesAndLiterals", "அச்சிடு அ கூட்டு 1 இணை அ[0]\n", "fn_add(" + A + ", 1LL)"},
        Written{"OneCallBesideLiterals", "அச்சிடு அடு() இணை \",\" இணை 1\n",
                "fn_joined({fn_text_part((g_current_call_line = 7, fn_அடு())), u8\",\"_kv, fn_text_part(1LL)}, "},
        // the one call writes n, not அ
        Written{"AVariableTheCallLeaves", "அச்சிடு அ கூட்டு அடு()\n",
                "fn_add(" + A + ", (g_current_call_line = 7, fn_அடு()))"},
        // built-ins are code of the runtime, which writes no variable
        Written{"AVariableBesideBuiltins", "அச்சிடு அ கூட்டு நீளம்(பதில்(அ, \"0\", \"\"))\n",
                "fn_add(" + A + ", fn_நீளம்(fn_பதில்("},
        Written{"AVariableBesideAFunctionOfBuiltins", "செயல் மேல்_(ப):\n    திரும்பு பெரியஎ(ப)\nஅச்சிடு அ இணை மேல்_(அ)\n",
                "fn_joined({fn_text_part(" + A + "), fn_text_part((g_current_call_line = 9, fn_மேல்_("},
        Written{"AJoinBesideACallThatLeavesItsParts", "அ = அ இணை \" \" இணை அடு()\n",
                "fn_append(" + A + ", {u8\" \"_kv, fn_text_part((g_current_call_line = 7, fn_அடு()))}, "},
        Written{"AContainerBesideAKeyThatLeavesIt", "அச்சிடு அ[அடு()]\n",
                "fn_element(" + A + ", (g_current_call_line = 7, fn_அடு()), "},
        Written{"AVariableACallOnlyLooksAt", "அச்சிடு n சமம் சும்மா(n)\n", "fn_compare(fn_global(_kv_g_n, \"n\"), "},
        // a parameter is the function's own: no call can change it
        Written{"AParameterBesideARecursiveCall",
                "செயல் கா(க):\n    திரும்பு க பெருக்கு கா(க கழி 1)\n", "fn_mul(க, (g_current_call_line = 8, fn_கா("},
        Written{"ListsMapsAndColoursChangeNothing", "அச்சிடு நீளம்([1, அ]) இணை \"#\" இணை {\"அ\": [அ]}\n",
                "fn_joined({fn_text_part(fn_நீளம்(fn_list_of({"},
        // the list appended to is found when the append runs
        Written{"APlaceBesideAValue", "ப = []\nப.சேர்(அடு())\n",
                "fn_list_append(fn_global(_kv_g_ப, \"ப\"), (g_current_call_line = 8, fn_அடு()), "},
        // an element write works its value out first, as C++'s assignment does
        Written{"AnElementWrite", "ப = [0, 0, 0]\nப[அடு()] = அடு()\n", "(fn_index_ref(fn_global(_kv_g_ப, \"ப\"), "},
        Written{"AMemberWriteOfAVariable",
                "கட்டமைப்பு பு:\n    செயல் து(தான்):\n        தான்.x = [1, அடு()]\nபொ = பு()\nபொ.x = அடு()\n",
                "fn_store_property(fn_global(_kv_g_பொ, \"பொ\"), \"x\", (g_current_call_line = 11, fn_அடு()), "},
        Written{"AMutableArgumentIsAPlace",
                "செயல் கூ(மாற்று ம, அ):\n    ம = ம கூட்டு அ\nகூ(n, அடு())\n",
                "fn_கூ(fn_global_ref(\"n\", " + F + ", 9), (g_current_call_line = 9, fn_அடு()))"},
        Written{"ALongChainOfCalls",
                "அச்சிடு " + chainOf(" இணை அடு()", 70) + "\n",
                "fn_place(_kv_chain) = fn_joined({fn_text_part(_kv_chain), fn_text_part((g_current_call_line = 7, "
                "fn_அடு()))}, "}),
    [](const ::testing::TestParamInfo<Written>& info) { return std::string(info.param.name); });

struct Taken {
    const char* name;
    std::string source;                  // after NEXT
    std::vector<std::string> fragments;  // in the file, in this order
};

void PrintTo(const Taken& c, std::ostream* os) { *os << c.name; }

class OrderTold : public ::testing::TestWithParam<Taken> {};

// The operands are taken one after another, in the written order: into
// locals the operation reads, or as the parts of a join's list.
TEST_P(OrderTold, TakesTheOperandsInTheWrittenOrder) {
    const Taken& c = GetParam();
    std::string cpp = generateCpp(NEXT + c.source);
    size_t at = 0;
    for (const std::string& fragment : c.fragments) {
        size_t found = cpp.find(fragment, at);
        ASSERT_NE(found, std::string::npos) << fragment << "\n--- after " << at << " in ---\n" << cpp;
        at = found + fragment.size();
    }
}

const std::string CALL = "(g_current_call_line = 7, fn_அடு())";

INSTANTIATE_TEST_SUITE_P(
    Table, OrderTold,
    ::testing::Values(
        Taken{"AJoinOfTwoCalls", "அச்சிடு அடு() இணை அடு()\n",
              {"fn_joined({fn_text_part(" + CALL + "), fn_text_part(" + CALL + ")}, " + F + ", 7)"}},
        // an element read may fail, and so may the built-in beside it
        Taken{"AnElementBesideABuiltinThatMayFail", "அச்சிடு அ[0] கூட்டு எண்(\"1\")\n",
              {"auto _kv_in1 = fn_value(fn_element(" + A + ", 0LL, " + F + ", 7)); auto _kv_in2 = fn_cast_to_number(",
               "return fn_add(_kv_in1, _kv_in2); }()"}},
        Taken{"AJoinBesideACallThatChangesIt", "n = n இணை \",\" இணை அடு()\n",
              {"(fn_place(fn_global(_kv_g_n, \"n\")) = fn_joined({fn_text_part(std::any(fn_global(_kv_g_n, \"n\"))), "
               "u8\",\"_kv, fn_text_part(" + CALL + ")}, "}},
        // a built-in that writes its first argument writes the variable given
        Taken{"AVariableBesideAFunctionThatWritesItThroughABuiltin",
              "செயல் வை_(ப):\n    வை(அ, 0, ப)\n    திரும்பு ப\nஅ = [1]\nஅச்சிடு அ இணை வை_(2)\n",
              {"fn_joined({fn_text_part(std::any(" + A + ")), fn_text_part((g_current_call_line = 11, fn_வை_(2LL)))}"}},
        Taken{"ArithmeticOfTwoCalls", "அச்சிடு அடு() கழி அடு()\n",
              {"auto _kv_in1 = " + CALL + "; auto _kv_in2 = " + CALL + "; return fn_sub(_kv_in1, _kv_in2); }()"}},
        // n is read, then the call changes it
        Taken{"AVariableBesideACallThatChangesIt", "அச்சிடு n சமம் அடு()\n",
              {"auto _kv_in1 = fn_global(_kv_g_n, \"n\"); auto _kv_in2 = " + CALL +
               "; return fn_compare(_kv_in1, _kv_in2, KovuraiCompare::Equal); }()"}},
        Taken{"ACompoundWordReadsItsVariableFirst", "n கூட்டிசேர் அடு()\n",
              {"(fn_place(fn_global(_kv_g_n, \"n\")) = [&]() { auto _kv_in1 = fn_global(_kv_g_n, \"n\"); auto _kv_in2 = " + CALL +
               "; return fn_add(_kv_in1, _kv_in2); }())"}},
        Taken{"BitsOfTwoCalls", "அ = அடு() பெருக்குஇருமை அடு()\n",
              {"auto _kv_in1 = " + CALL + "; auto _kv_in2 = " + CALL + "; return (std::any_cast<long long>(std::any(std::move(_kv_in1))) & "}},
        Taken{"AProgramFunctionsArguments",
              "செயல் இ(அ, ஆ, இ_):\n    திரும்பு அ\nஅச்சிடு இ(அடு(), 5, n)\n",
              {"auto _kv_in1 = (g_current_call_line = 9, fn_அடு()); auto _kv_in2 = fn_global(_kv_g_n, \"n\"); ",
               "return (g_current_call_line = 9, fn_இ(std::move(_kv_in1), 5LL, std::move(_kv_in2))); }()"}},
        // a parameter no call can reach is read where it is held, not copied
        Taken{"AParameterBesideCallsIsReadWhereItIsHeld",
              "செயல் இ(அ, ஆ, இ_):\n    திரும்பு அ\nசெயல் ஈ(ப):\n    திரும்பு இ(ப, n கூட்டு 1, அடு())\nஅச்சிடு ஈ([1])\n",
              {"const std::any& _kv_in1 = ப; auto _kv_in2 = fn_add(fn_global(_kv_g_n, \"n\"), 1LL); auto _kv_in3 = ",
               "fn_இ(std::move(_kv_in1), std::move(_kv_in2), std::move(_kv_in3))"}},
        Taken{"ABuiltinsArguments", "ப = [0, 0]\nவை(ப, அடு(), அடு())\n",
              {"auto _kv_in1 = (g_current_call_line = 8, fn_அடு()); auto _kv_in2 = (g_current_call_line = 8, fn_அடு()); ",
               "return (fn_place(fn_index_ref(fn_global(_kv_g_ப, \"ப\"), _kv_in1, " + F + ", 8)) = _kv_in2); }()"}},
        Taken{"AContainerAndItsKey", "அ = [[1, 2]]\nசெயல் மா():\n    அ = [[3, 4]]\n    திரும்பு 1\nஅச்சிடு அ[0][மா()]\n",
              {"auto _kv_in1 = fn_value(fn_element(" + A + ", 0LL, " + F + ", 11)); auto _kv_in2 = (g_current_call_line = 11, fn_மா()); ",
               "return fn_value(fn_element(_kv_in1, _kv_in2, " + F + ", 11)); }()"}},
        Taken{"AFunctionHeldInAVariableBeforeItsArguments", "ஒ = (அ, ஆ) => அ\nஅச்சிடு ஒ(அடு(), அடு())\n",
              {"auto _kv_in1 = fn_global(_kv_g_ஒ, \"ஒ\"); auto _kv_in2 = (g_current_call_line = 8, fn_அடு()); auto _kv_in3 = ",
               "return (g_current_call_line = 8, fn_call(_kv_in1, " + F + ", 8, _kv_in2, _kv_in3)); }()"}},
        Taken{"AMethodsObjectBeforeItsArguments",
              "கட்டமைப்பு பு:\n    செயல் கா(தான், அ, ஆ):\n        திரும்பு அ\nபொ = பு()\nஅச்சிடு பொ.கா(அடு(), அடு())\n",
              {"auto _kv_in1 = fn_global(_kv_g_பொ, \"பொ\"); auto _kv_in2 = (g_current_call_line = 11, fn_அடு()); auto _kv_in3 = ",
               "fn_object_of(std::move(_kv_in1)); "}},
        Taken{"AConstructorsArgumentsBeforeTheObject",
              "கட்டமைப்பு பு:\n    செயல் துவக்கம்(தான், அ, ஆ):\n        தான்.அ = அ\nபொ = பு(அடு(), அடு())\n",
              {"auto _kv_in1 = (g_current_call_line = 10, fn_அடு()); auto _kv_in2 = (g_current_call_line = 10, fn_அடு()); "
               "return [&]() -> std::any {\n",
               "std::make_shared<", "(std::static_pointer_cast<_StructBase>(temp_obj), std::move(_kv_in1), std::move(_kv_in2));\n"}},
        // a member write of an object made where it stands: the value, then the object
        Taken{"AMemberWriteOfAnObjectMadeThere", "கட்டமைப்பு பு:\n    அ = 0\nபு().அ = அடு()\n",
              {"auto _kv_in1 = (g_current_call_line = 9, fn_அடு()); return fn_store_property([&]() -> std::any {\n",
               "std::make_shared<", "\"அ\", std::move(_kv_in1), "}},
        // a மாற்று parameter is another's variable, which a call may change
        Taken{"AMutableParameterBesideACall",
              "செயல் பா(மாற்று ம):\n    திரும்பு ம இணை அடு()\n",
              {"std::any fn_பா(std::any& ம) {", "return fn_joined({fn_text_part(std::any(ம)), fn_text_part((g_current_call_line = 8, fn_அடு()))}, "}}),
    [](const ::testing::TestParamInfo<Taken>& info) { return std::string(info.param.name); });

struct Ran {
    const char* name;
    std::string source;    // after NEXT
    std::string expected;  // the whole standard output
};

// What the two long chains of ALongChainOfCalls print: 1 to 70 joined,
// then 71 + 10 × 72 less each of the 69 calls after them.
std::string longChainsOutput() {
    std::string text;
    for (int i = 1; i <= 70; ++i) text += (i > 1 ? "," : "") + std::to_string(i);
    long long value = 71 + 10 * 72;
    for (int i = 73; i < 73 + 69; ++i) value -= i;
    return text + "\n" + std::to_string(value) + "\n";
}

void PrintTo(const Ran& c, std::ostream* os) { *os << c.name; }

class OrderRun : public ::testing::TestWithParam<Ran> {};

// Forms of the generated code that only a compiler can judge, built with
// g++ and run.
TEST_P(OrderRun, PrintsInTheWrittenOrder) {
    const Ran& c = GetParam();
    RunResult run = buildAndRun(NEXT + c.source);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, c.expected) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OrderRun,
    ::testing::Values(
        Ran{"ALongChainOfCalls",
            "அச்சிடு " + chainOf(" இணை \",\" இணை அடு()", 69) + "\nஅச்சிடு " +
                chainOf(" கூட்டு 10 பெருக்கு அடு()", 1) + chainOf(" கழி அடு()", 69).substr(std::string("அடு()").size()) +
                "\n",
            longChainsOutput()},
        Ran{"InALambdaAndANestedFunction",
            "ஒ = x => அடு() இணை x இணை அடு()\nஅச்சிடு ஒ(\"|\")\n"
            "செயல் வெ(ப):\n    செயல் உள்(அ):\n        திரும்பு அ இணை அடு() இணை அ\n    திரும்பு உள்(ப) இணை அடு()\n"
            "அச்சிடு வெ(\"-\")\n",
            "1|2\n-3-4\n"},
        // a parameter is read where it stands; a மாற்று one, of a function or a
        // method, before the call beside it changes the variable behind it
        Ran{"ParametersBesideCalls",
            "உ = \"a\"\nசெயல் மா():\n    உ = \"Z\"\n    திரும்பு \"q\"\n"
            "செயல் பா(ப):\n    திரும்பு ப இணை மா()\n"
            "செயல் மாப(மாற்று ம):\n    திரும்பு ம இணை மா()\n"
            "கட்டமைப்பு கு:\n    செயல் மெ(தான், மாற்று ம):\n        திரும்பு ம இணை மா()\n"
            "அச்சிடு பா(உ)\nஉ = \"a\"\nஅச்சிடு மாப(உ)\nஉ = \"a\"\nகொ = கு()\nஅச்சிடு கொ.மெ(உ)\n",
            "aq\naq\naq\n"},
        Ran{"InLoopsBesideTheTypedForms",
            "மொ = 0\nஒவ்வொன்றாக இ இல் வரம்பு(3):\n    மொ = மொ பெருக்கு 10 கூட்டு அடு() கழி இ\n    மொ கூட்டிசேர் அடு() பெருக்கு 0\n"
            "அச்சிடு மொ, \" \", n\nப = [5, 6, 7, 8]\nn = 0\nசுற்று n சிறிது 3:\n    அச்சிடு ப[அடு()] கூட்டு ப[n]\n",
            "123 6\n12\n14\n16\n"}),
    [](const ::testing::TestParamInfo<Ran>& info) { return std::string(info.param.name); });

}  // namespace
