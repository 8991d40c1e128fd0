// Calls, built-ins and objects built with the real g++ and run: the forms
// whose C++ only a compiler can judge (text-input state, page changes,
// member places written through, closures taken out of objects).
#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace {

struct RunCase {
    const char* name;
    const char* source;
    const char* input;
    const char* expected;  // the whole standard output
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class CallsRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CallsRun, PrintsExpectedOutput) {
    const RunCase& c = GetParam();
    RunResult run = buildAndRun(c.source, c.input);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, c.expected) << run.err;
}

const RunCase RUN_CASES[] = {
    {"InputStateAndPages",
     "பெயர்.பிழைசெய்தி(\"தவறு\")\n"
     "பெயர்.பிழை_அழி()\n"
     "அச்சிடு பெயர்.வெறுமை, \" \", பெயர்.வெறுமைஇல்லை, \" \", பெயர்.நீளம், \" [\", பெயர்.உரைதரவு, \"]\"\n"
     "அச்சிடு பெயர்.கொண்டுள்ளது(\"அ\"), \" \", பெயர்.தொடக்கம்(\"\"), \" \", பெயர்.முடிவு(\"\")\n"
     "அச்சிடு \"[\", பெயர்.பெரியஎழுத்து, பெயர்.சிறியஎழுத்து, பெயர்.சுத்தம், \"]\"\n"
     "செல்க(\"இரண்டாம்\")\n"
     "நகர்த்து(\"மேல்\")\n"
     "நகர்த்து(5)\n"
     "காட்சி_நிலை.எண்ணிக்கை = 3\n"
     "அச்சிடு எண்ணிக்கை\n",
     "", "மெய் பொய் 0 []\nபொய் மெய் மெய்\n[]\n3\n"},
    {"MembersAreWritablePlaces",
     "கட்டமைப்பு பை:\n"
     "    உருப்படிகள் = [1, 2]\n"
     "    அட்டவணை = {}\n"
     "    செயல் சேர்_(தான், x):\n"
     "        தான்.உருப்படிகள்.சேர்(x)\n"
     "        தான்.அட்டவணை[\"கடைசி\"] = x\n"
     "ப = பை()\n"
     "ப.சேர்_(3)\n"
     "ப.உருப்படிகள்[0] = 10\n"
     "வை(ப.உருப்படிகள், 1, 20)\n"
     "நீக்கு(ப.உருப்படிகள், 3)\n"
     "அச்சிடு ப.உருப்படிகள், \" \", ப.அட்டவணை\n",
     "", "[10, 20] {\"கடைசி\": 3}\n"},
    {"ClosuresAndTemporaries",
     "கட்டமைப்பு எண்ணி:\n"
     "    மதிப்பு = 0\n"
     "    செயல் துவக்கம்(தான், தொடக்கம்_):\n"
     "        தான்.மதிப்பு = தொடக்கம்_\n"
     "    செயல் அடுத்தது(தான்):\n"
     "        தான்.மதிப்பு = தான்.மதிப்பு கூட்டு 1\n"
     "        திரும்பு தான்.மதிப்பு\n"
     "அச்சிடு எண்ணி(41).அடுத்தது()\n"
     "இ = எண்ணி(1)\n"
     "படி = இ.அடுத்தது\n"
     "படி()\n"
     "அச்சிடு படி(), \" \", இ.மதிப்பு\n",
     "", "42\n3 3\n"},
    {"LengthIsAnIntegerEverywhere",
     "அ = [5, 6, 7]\n"
     "ந = நீளம்(அ)\n"
     "அச்சிடு ந கூட்டு 1, \" \", ந கழி 1, \" \", நீளம்(அ) பெருக்கு 2, \" \", அ[ந கழி 1], \" \", என்னவகை(ந)\n",
     "", "4 2 6 7 எண் \n"},
};

INSTANTIATE_TEST_SUITE_P(Table, CallsRun, ::testing::ValuesIn(RUN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A method closure does not keep its object alive: once the last holder of
// the object is gone, calling the closure is the report of an empty object.
TEST(CallsRun, MethodClosureDoesNotKeepItsObject) {
    RunResult run = buildAndRun(
        "கட்டமைப்பு எண்ணி:\n"
        "    மதிப்பு = 0\n"
        "    செயல் அடுத்தது(தான்):\n"
        "        திரும்பு 1\n"
        "படி = எண்ணி().அடுத்தது\n"
        "அச்சிடு \"எடுத்தது\"\n"
        "அச்சிடு படி()\n");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_EQ(run.out.rfind("எடுத்தது\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("ஒவெ-313"), std::string::npos) << run.out;
}

}  // namespace
