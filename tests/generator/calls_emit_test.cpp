// Calls, built-ins, structures and objects: small programs against the C++
// they translate to, and the translation errors they end in.
#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"

namespace {

// A structure with a private field that its own method reads.
#define PRIVATE_STRUCT                                                        \
    "கட்டமைப்பு கணக்கு:\n    ரகசிய(\n        இருப்பு = 0\n    )\n" \
    "    செயல் காட்டு(தான்):\n        அச்சிடு தான்.இருப்பு\n"

// One row of the table behind CallsEmit. Its pointers refer to string literals, which live as long
// as the program, so rows can be copied freely into the parameter list that gtest keeps.
struct EmitCase {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P. gtest accepts ASCII letters, digits and underscores there and
    // refuses two equal names in one suite, so a new row needs a unique name in Latin letters even
    // though the programs are Tamil.
    const char* name;
    const char* source;
    // Matched byte for byte, blanks included: SplitLeadingBlank has a blank after the opening
    // bracket of fn_பிளவு and Scroll has none after that of fn_நகர்த்து. A change of spacing in
    // the generator is therefore enough to fail a row.
    const char* expected;  // a fragment of the generated text
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// EmitCase. With it a failing row is shown by its name; otherwise gtest would fall back to dumping
// the bytes of the struct.
void PrintTo(const EmitCase& c, std::ostream* os) { *os << c.name; }

// Holds no state. The class gives this table a suite name of its own and makes GetParam() return
// an EmitCase.
class CallsEmit : public ::testing::TestWithParam<EmitCase> {};

// Translates the row's program and searches the whole C++ text for the fragment. Nothing is
// compiled or run here, so a row pins the form of the generated text and not its behaviour.
TEST_P(CallsEmit, WritesFragment) {
    const EmitCase& c = GetParam();
    // An exception thrown by the translation is not caught here: a program that no longer
    // translates fails its row before the search is reached.
    std::string cpp = generateCpp(c.source);
    // The whole C++ goes into the message, because a maintainer then needs to see what the
    // generator wrote in place of the fragment.
    EXPECT_NE(cpp.find(c.expected), std::string::npos) << "expected: " << c.expected << "\n\n" << cpp;
}

const EmitCase EMIT_CASES[] = {
    // built-ins
    {"LengthIsAnInteger", "அ = [1, 2]\nஅச்சிடு நீளம்(அ)\n",
     "fn_print(fn_நீளம்(fn_global(_kv_g_அ, \"அ\")))"},
    {"InputWithoutPrompt", "அ = உள்ளீடு()\n", "fn_உள்ளீடு(\"\")"},
    {"InputWithPrompt", "அ = உள்ளீடு(\"பெயர்? \")\n",
     "fn_உள்ளீடு(fn_text_arg(std::string(u8\"பெயர்? \"), \"சோதனை.கொவுரை\", 1))"},
    {"NumberCastCarriesLine", "\nஅ = எண்(\"5\")\n", "fn_cast_to_number(std::string(u8\"5\"), 2)"},
    {"TypeName", "அச்சிடு என்னவகை(1)\n", "std::any(என்னவகை_கண்டுபிடி(1LL))"},
    {"SquareRootTakesAnyNumber", "அச்சிடு வர்க்கமூலம்(16)\n", "KovuraiTemp(std::sqrt(fn_number_arg(16LL, \"சோதனை.கொவுரை\", 1)))"},
    {"PowerTakesAnyNumber", "அச்சிடு அடுக்கு(2, 10)\n", "std::pow(fn_number_arg(2LL, \"சோதனை.கொவுரை\", 1), fn_number_arg(10LL, \"சோதனை.கொவுரை\", 1))"},
    {"CeilingTakesAnyNumber", "அச்சிடு மேல்எண்(2.1)\n", "KovuraiTemp(fn_மேல்எண்(fn_number_arg(2.1L, \"சோதனை.கொவுரை\", 1)))"},
    {"RandomGoesThroughRuntime", "அச்சிடு சீரற்ற_எண்(1, 6)\n",
     "std::any(fn_சீரற்ற_எண்(std::any(1LL), std::any(6LL)))"},
    {"SplitLeadingBlank", "அ = பிளவு(\"a,b\", \",\")\n",
     "fn_பிளவு( fn_text_arg(std::string(u8\"a,b\"), \"சோதனை.கொவுரை\", 1), fn_text_arg(std::string(u8\",\"), \"சோதனை.கொவுரை\", 1))"},
    {"FileWriteCarriesPathAndLine", "கோப்பு_எழுது(\"x.txt\", 5)\n",
     "fn_கோப்பு_எழுது( fn_text_arg(std::string(u8\"x.txt\"), \"சோதனை.கொவுரை\", 1), fn_any_to_string(5LL), "
     "\"சோதனை.கொவுரை\", 1)"},
    {"FileReadCarriesPathAndLine", "அ = கோப்பு_படி(\"x.txt\")\n",
     "fn_கோப்பு_படி( fn_text_arg(std::string(u8\"x.txt\"), \"சோதனை.கொவுரை\", 1), \"சோதனை.கொவுரை\", 1)"},
    {"ElementReadWrapsIndex", "அ = [1]\nஅச்சிடு எடு(அ, 0)\n",
     "fn_எடு( std::any(fn_global(_kv_g_அ, \"அ\")), std::any(0LL), \"சோதனை.கொவுரை\", 2)"},
    {"RemovalWorksOnTheVariable", "அ = [1]\nநீக்கு(அ, 1)\n",
     "fn_நீக்கு(fn_global(_kv_g_அ, \"அ\"), fn_operand(1LL), \"சோதனை.கொவுரை\", 2)"},
    {"DateNowOwnsItsTime", "அச்சிடு தேதி()\n", "std::any(fn_தேதி(fn_time_of(fn_time_now())))"},
    {"DateOfValue", "நே = இப்போதுநேரம்()\nஅச்சிடு முழுவதும்(நே)\n",
     "std::any(fn_முழுவதும்(fn_time_arg(fn_global(_kv_g_நே, \"நே\"), \"சோதனை.கொவுரை\", 2)))"},
    {"ClockIsANewTime", "நே = இப்போதுநேரம்()\n", "std::any(fn_time_now())"},
    {"ReplaceLeadingBlank", "அச்சிடு பதில்(\"ab\", \"a\", \"c\")\n",
     "fn_பதில்( fn_text_arg(std::string(u8\"ab\"), \"சோதனை.கொவுரை\", 1), fn_text_arg(std::string(u8\"a\"), \"சோதனை.கொவுரை\", 1), "
     "fn_text_arg(std::string(u8\"c\"), \"சோதனை.கொவுரை\", 1))"},
    {"UpperCase", "அச்சிடு பெரியஎ(\"a\")\n", "fn_பெரியஎ( fn_text_arg(std::string(u8\"a\"), \"சோதனை.கொவுரை\", 1))"},
    {"LowerCase", "அச்சிடு சிறியஎ(\"A\")\n", "fn_சிறியஎ( fn_text_arg(std::string(u8\"A\"), \"சோதனை.கொவுரை\", 1))"},
    {"FileAppendCarriesPathAndLine", "\nகோப்பு_சேர்(\"x.txt\", \"y\")\n",
     "fn_கோப்பு_சேர்( fn_text_arg(std::string(u8\"x.txt\"), \"சோதனை.கொவுரை\", 2), fn_any_to_string(std::string(u8\"y\")), "
     "\"சோதனை.கொவுரை\", 2)"},
    {"FileDelete", "அச்சிடு கோப்பு_அழி(\"x.txt\")\n",
     "fn_கோப்பு_அழி( fn_text_arg(std::string(u8\"x.txt\"), \"சோதனை.கொவுரை\", 1))"},
    {"FileExists", "அச்சிடு கோப்பு_உள்ளதா(\"x.txt\")\n",
     "fn_கோப்பு_உள்ளதா( fn_text_arg(std::string(u8\"x.txt\"), \"சோதனை.கொவுரை\", 1))"},
    {"TimeOfValue", "நே = இப்போதுநேரம்()\nஅச்சிடு நேரம்(நே)\n", "std::any(fn_நேரம்(fn_time_arg(fn_global(_kv_g_நே, \"நே\"), \"சோதனை.கொவுரை\", 2)))"},
    {"FullNow", "அச்சிடு முழுவதும்()\n", "std::any(fn_முழுவதும்(fn_time_of(fn_time_now())))"},
    {"ClockIgnoresArguments", "நே = இப்போதுநேரம்(1, 2)\n", "std::any(fn_time_now())"},
    {"SineTakesAnyNumber", "அச்சிடு சைன்(0)\n", "KovuraiTemp(std::sin(fn_number_arg(0LL, \"சோதனை.கொவுரை\", 1)))"},
    {"CosineTakesAnyNumber", "அச்சிடு காஸ்(0)\n", "KovuraiTemp(std::cos(fn_number_arg(0LL, \"சோதனை.கொவுரை\", 1)))"},
    {"TangentTakesAnyNumber", "அச்சிடு டேன்(1)\n", "KovuraiTemp(std::tan(fn_number_arg(1LL, \"சோதனை.கொவுரை\", 1)))"},
    {"LogarithmTakesAnyNumber", "அச்சிடு மடக்கு(1)\n", "KovuraiTemp(std::log(fn_number_arg(1LL, \"சோதனை.கொவுரை\", 1)))"},
    {"FloorTakesAnyNumber", "அச்சிடு கீழ்எண்(3)\n", "KovuraiTemp(fn_கீழ்எண்(fn_number_arg(3LL, \"சோதனை.கொவுரை\", 1)))"},
    {"AbsoluteKeepsIntegers", "அச்சிடு தனிமதிப்பு(2)\n", "fn_absolute(2LL, \"சோதனை.கொவுரை\", 1)"},
    {"Scroll", "நகர்த்து(\"மேல்\")\n", "fn_நகர்த்து(std::string(u8\"மேல்\"))"},
    {"PutIntoVariable", "அ = [1]\nவை(அ, 0, 2)\n",
     "(fn_place(fn_index_ref(fn_global(_kv_g_அ, \"அ\"), 0LL, \"சோதனை.கொவுரை\", 2)) = 2LL)"},
    {"PageChange", "செல்க(\"முகப்பு\")\n",
     "(g_currentPage = fn_text_arg(std::string(u8\"முகப்பு\"), \"சோதனை.கொவுரை\", 1), g_mouseClicked = false)"},
    {"RangeOutsideLoopIsNull", "அ = வரம்பு(3)\n",
     "(fn_place(fn_global(_kv_g_அ, \"அ\")) = nullptr)"},
    // element writes carry the real path and line
    {"ElementWrite", "அ = [1, 2]\nஅ[1] = 5\n",
     "(fn_place(fn_index_ref(fn_global(_kv_g_அ, \"அ\"), 1LL, \"சோதனை.கொவுரை\", 2)) = 5LL)"},
    {"NestedElementWrite", "அ = [[1]]\nஅ[0][0] = 5\n",
     "(fn_place(fn_index_ref(fn_index_ref(fn_global(_kv_g_அ, \"அ\"), 0LL, \"சோதனை.கொவுரை\", 2), 0LL, "
     "\"சோதனை.கொவுரை\", 2)) = 5LL)"},
    // an element stored over another of its own container: read first, then
    // the target's key, copied into the target's room; another container's
    // element is a copy made as any value is
    {"ElementOverSibling", "அ = [[1], [2]]\nஅ[1] = அ[0]\n",
     "fn_store_sibling(fn_global(_kv_g_அ, \"அ\"), 0LL, [&] { return std::any(1LL); }, "
     "\"சோதனை.கொவுரை\", 2)"},
    {"ElementOfAnotherContainer", "அ = [[1], [2]]\nஆ = [0]\nஆ[0] = அ[1]\n",
     "(fn_place(fn_index_ref(fn_global(_kv_g_ஆ, \"ஆ\"), 0LL, \"சோதனை.கொவுரை\", 3)) = "
     "fn_element(fn_global(_kv_g_அ, \"அ\"), 1LL, \"சோதனை.கொவுரை\", 3))"},
    {"PutIntoElement", "அ = [[1, 2]]\nவை(அ[0], 1, 7)\n",
     "(fn_place(fn_index_ref(fn_index_ref(fn_global(_kv_g_அ, \"அ\"), 0LL, \"சோதனை.கொவுரை\", 2), 1LL, "
     "\"சோதனை.கொவுரை\", 2)) = 7LL)"},
    // program functions
    {"FunctionCallSetsLine", "செயல் f(x):\n    திரும்பு x\n\nஅச்சிடு f(1)\n",
     "(g_current_call_line = 4, fn_f(1LL))"},
    {"MutableParameterTakesGlobal", "செயல் f(மாற்று x):\n    x = 1\nஅ = 0\nf(அ)\n",
     "(g_current_call_line = 4, fn_f(fn_global_ref(\"அ\", \"சோதனை.கொவுரை\", 4)))"},
    {"MutableParameterTakesLocal", "செயல் f(மாற்று x):\n    x = 1\nசெயல் g(y):\n    f(y)\n",
     "fn_f(y)"},
    {"FunctionShadowsBuiltin", "செயல் என்னவகை(x, y):\n    திரும்பு 1\nஅச்சிடு என்னவகை(1, 2)\n",
     "(g_current_call_line = 3, fn_என்னவகை(1LL, 2LL))"},
    {"PrivateFieldThroughSelf", PRIVATE_STRUCT "க = கணக்கு()\n",
     "fn_property(fn_object_of(தான்), \"இருப்பு\""},
    // calls through values
    {"NestedFunctionCalledThroughValue",
     "செயல் வெளி(n):\n    செயல் உள்(m):\n        திரும்பு m\n    திரும்பு உள்(n)\n",
     "(g_current_call_line = 4, fn_call(உள், \"சோதனை.கொவுரை\", 4, n))"},
    {"CallThroughVariableIsGuarded", "வ = x => x\nஅச்சிடு வ(2)\n",
     "(g_current_call_line = 2, fn_call(fn_global(_kv_g_வ, \"வ\"), \"சோதனை.கொவுரை\", 2, 2LL))"},
    {"CallThroughGrouping", "வ = x => x\nஅ = (வ)(3)\n",
     "fn_call_held((fn_global(_kv_g_வ, \"வ\")), 3LL)"},
    {"TextWithPlaceMarksIsKept",
     "கட்டமைப்பு அ:\n    செயல் துவக்கம்(தான், x):\n        விடு\n    செயல் ம(தான், y):\n        திரும்பு y\n"
     "அச்சிடு அ(\"o@L@0\").ம(\"a@F\")\n",
     "fn_அ_துவக்கம்(std::static_pointer_cast<_StructBase>(temp_obj), std::string(u8\"o@L@0\"))"},
    // text inputs
    {"InputErrorMessage", "பெயர்.பிழைசெய்தி(\"தவறு\")\n",
     "g_inputErrors[\"பெயர்\"] = fn_any_to_string(std::string(u8\"தவறு\"))"},
    {"InputErrorClear", "பெயர்.பிழை_அழி()\n", "g_inputErrors.erase(\"பெயர்\")"},
    {"InputContains", "அ = பெயர்.கொண்டுள்ளது(\"x\")\n",
     "std::any(g_inputValues[\"பெயர்\"].find(fn_any_to_string(std::string(u8\"x\"))) != std::string::npos)"},
    {"InputEmptyMember", "அச்சிடு பெயர்.வெறுமை\n", "g_inputValues[\"பெயர்\"].empty()"},
    {"InputLengthMember", "அ = [1]\nஅச்சிடு அ.நீளம்\n", "std::any((long long)g_inputValues[\"அ\"].length())"},
    // time values
    {"TimeYear", "நே = இப்போதுநேரம்()\nஅச்சிடு நே.ஆண்டு\n",
     "((long long)fn_time_of(fn_global(_kv_g_நே, \"நே\"))->tm_year + 1900)"},
    {"TimeMonth", "நே = இப்போதுநேரம்()\nஅச்சிடு நே.மாதம்\n", "->tm_mon + 1)"},
    {"TimeFormatterMember", "நே = இப்போதுநேரம்()\nஅச்சிடு நே.தேதி()\n",
     "std::any(fn_தேதி(fn_time_arg(fn_global(_kv_g_நே, \"நே\"), \"சோதனை.கொவுரை\", 2)))"},
    {"ClockSeconds", "அச்சிடு நேரம்.வினாடிகள்()\n",
     "std::any((long double)std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())"
     ".count())"},
    // lists
    {"ListAppend", "அ = []\nஅ.சேர்(1)\n",
     "fn_list_append(fn_global(_kv_g_அ, \"அ\"), 1LL, \"சோதனை.கொவுரை\", 2)"},
    // a variable or an element appended is copied once from where it is held
    {"ListAppendVariable", "அ = []\nஆ = 1\nஅ.சேர்(ஆ)\n",
     "fn_list_append_copy(fn_global(_kv_g_அ, \"அ\"), fn_global(_kv_g_ஆ, \"ஆ\"), \"சோதனை.கொவுரை\", 3)"},
    {"ListAppendElement", "அ = [1]\nஅ.சேர்(அ[0])\n",
     "fn_list_append_copy(fn_global(_kv_g_அ, \"அ\"), fn_element(fn_global(_kv_g_அ, \"அ\"), 0LL, \"சோதனை.கொவுரை\", 2), "},
    {"ListAppendCallsElement", "செயல் செ():\n    திரும்பு 0\nஅ = [1]\nஅ.சேர்(அ[செ()])\n",
     "fn_list_append(fn_global(_kv_g_அ, \"அ\"), fn_value(fn_element("},
    // structure types: a Tamil name as written, an ASCII name (it could meet
    // any name of the C library) prefixed, and methods after their type
    {"TamilStructureTypeAsWritten", "கட்டமைப்பு பெட்டி:\n    அ = 1\nப = பெட்டி()\n",
     "struct பெட்டி : public _StructBase {"},
    {"AsciiStructureTypePrefixed", "கட்டமைப்பு stat:\n    அ = 1\nப = stat()\n",
     "auto temp_obj = std::make_shared<_s_stat>();"},
    {"ClashingParentPrefixed", "கட்டமைப்பு int:\n    அ = 1\nகட்டமைப்பு பெட்டி(int):\n    ஆ = 2\n",
     "struct பெட்டி : public _s_int {"},
    {"MethodOfPrefixedType", "கட்டமைப்பு int:\n    செயல் div(தான்):\n        திரும்பு 1\n",
     "std::any fn__s_int_div(std::shared_ptr<_StructBase> "},
    {"MethodNamedLikeAPreludeFunction", "கட்டமைப்பு சீரற்ற:\n    செயல் எண்(தான்):\n        திரும்பு 1\n",
     "std::any fn__m_சீரற்ற_எண்(std::shared_ptr<_StructBase> "},
    // view state
    {"ViewStateWrite", "காட்சி_நிலை.எண்ணிக்கை = 3\n",
     "(fn_place(fn_global(_kv_g_எண்ணிக்கை, \"எண்ணிக்கை\")) = 3LL)"},
};

// Makes one test per row, so one failing fragment does not hide the others. The lambda must return
// a std::string, which is why the row's C string is converted.
INSTANTIATE_TEST_SUITE_P(Table, CallsEmit, ::testing::ValuesIn(EMIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- structures

const char* const SHAPES =
    "வடிவமைப்பு வரைவு:\n"
    "    செயல் பரப்பு(தான்)\n"
    "கட்டமைப்பு வடிவம்(வரைவு):\n"
    "    பெயர் = \"வடிவம்\"\n"
    "    செயல் பரப்பு(தான்):\n"
    "        திரும்பு 0\n"
    "கட்டமைப்பு செவ்வகம்(வடிவம்):\n"
    "    அகலம்_ = 1\n"
    "    ரகசிய(\n"
    "        மறை = 2\n"
    "    )\n"
    "    செயல் துவக்கம்(தான், அ):\n"
    "        தான்.அகலம்_ = அ\n"
    "    செயல் பரப்பு(தான்):\n"
    "        திரும்பு தான்.அகலம்_\n"
    "ச = செவ்வகம்(4)\n"
    "அச்சிடு ச.பரப்பு()\n";

// SHAPES has three levels: வரைவு is abstract, வடிவம் implements it and செவ்வகம் extends வடிவம்.
// The two fragments pin a different base for each concrete type. They also show that a type lists
// its fields and methods as C++ comments and declares no data members for them; the members are
// set up on the object at run time, which the next test follows.
TEST(CallsStructures, TypesFollowTheParentChain) {
    // Both searches use the same translation, so a failure of either prints the same full text.
    std::string cpp = generateCpp(SHAPES);
    // an abstract parent gives the plain base; a concrete one its own type
    EXPECT_NE(cpp.find("struct வடிவம் : public _StructBase {\npublic:\n// பெயர்\n// பரப்பு()\n};\n"
                       "using T_வடிவம் = std::shared_ptr<வடிவம்>;\n"),
              std::string::npos)
        << cpp;
    // The private section comes first although the program writes மறை after அகலம்_. The fragment
    // stops after the public field and so leaves open what follows in that type.
    EXPECT_NE(cpp.find("struct செவ்வகம் : public வடிவம் {\nprivate:\n// மறை\npublic:\n// அகலம்_\n"),
              std::string::npos)
        << cpp;
}

// Fields written as constants: the members are made once, as the
// structure's shape (one function for the structure), which each new
// object copies before its constructor runs.
TEST(CallsStructures, ConstructorBindsRootFirstAndCallsTheConstructor) {
    // The positions found below are offsets into this one text, which is what lets them be
    // compared as an order.
    std::string cpp = generateCpp(SHAPES);
    // Marks the start of the child's shape function and serves as the starting offset for the four
    // searches after it. Without that offset the search for பெயர் could stop at the parent's own
    // shape, which stands earlier and also sets the parent's members.
    size_t shape = cpp.find("const KovuraiShape& _kv_shape_செவ்வகம்() {\n    static const KovuraiShape shape = [] {\n");
    // the child's shape (the parent has one of its own, before it)
    size_t root = cpp.find("fn_init_member(_kv_made, \"பெயர்\", std::any(std::string(u8\"வடிவம்\")));", shape);
    // The parent's version of the method is still entered in the child's shape, under the name
    // பரப்பு, although the child overrides it. The fragment ends after the path, so the line
    // number that follows is not pinned.
    size_t inherited = cpp.find("fn_init_method<&fn_வடிவம்_பரப்பு>(_kv_made, \"பரப்பு\", "
                                "\"சோதனை.கொவுரை\", ",
                                shape);
    // The field's first value is the written 1. The 4 given in செவ்வகம்(4) does not appear in the
    // shape, which is shared by the structure's objects; it reaches the object through the
    // constructor call further down.
    size_t own = cpp.find("fn_init_member(_kv_made, \"அகலம்_\", std::any(1LL));", shape);
    // The child's method of the same name uses another runtime function, fn_init_method_again,
    // because பரப்பு has already been entered by the parent.
    size_t overriding = cpp.find("fn_init_method_again<&fn_செவ்வகம்_பரப்பு>(_kv_made, "
                                 "\"பரப்பு\", ",
                                 shape);
    // Searched from the start of the text, not from the shape: where this copy stands relative to
    // the shape is one of the things the comparisons below decide.
    size_t copied = cpp.find("fn_init_shape(*temp_obj, _kv_shape_செவ்வகம்());");
    // The new object is passed as its base type _StructBase, since generated methods take their
    // object that way, and the argument 4 arrives as 4LL.
    size_t constructor = cpp.find("fn_செவ்வகம்_துவக்கம்(std::static_pointer_cast<_StructBase>(temp_obj), 4LL);");
    // These have to be assertions that stop the test. A fragment that is not found gives npos, the
    // largest size_t, and as the right side of EXPECT_LT it would count as later than everything,
    // so a missing piece could pass as being in order.
    ASSERT_NE(shape, std::string::npos) << cpp;
    // The parent's field.
    ASSERT_NE(root, std::string::npos) << cpp;
    // The parent's method, found with its path argument.
    ASSERT_NE(inherited, std::string::npos) << cpp;
    // The child's own field with the value from the source.
    ASSERT_NE(own, std::string::npos) << cpp;
    // The child's overriding method.
    ASSERT_NE(overriding, std::string::npos) << cpp;
    // The place where a new object takes over the members of the shape.
    ASSERT_NE(copied, std::string::npos) << cpp;
    // The constructor call with the written argument.
    ASSERT_NE(constructor, std::string::npos) << cpp;
    // within a structure a method goes before the fields whose names sort
    // after its own (பரப்பு before பெயர்), the parent's members before its own
    EXPECT_LT(shape, inherited);
    // Inside the parent the method comes before the field.
    EXPECT_LT(inherited, root);
    // From here on the members are the child's: a field of the child that reused a parent's name
    // would have to be entered after it to win.
    EXPECT_LT(root, own);
    // For the child the field comes first, as அகலம்_ sorts before பரப்பு, by the same rule that
    // puts பரப்பு before பெயர் in the parent.
    EXPECT_LT(own, overriding);
    // The copy into the object stands after the complete shape function in the text.
    EXPECT_LT(overriding, copied);
    // Order matters at run time here: the constructor writes தான்.அகலம்_, so the copy has to come
    // first. The other way round the shape's 1 would replace the 4 that the constructor stored.
    EXPECT_LT(copied, constructor);
}

// A field whose value is worked out (a call, a variable, an operation),
// its parent's too, gives each new object its members one by one, the
// values worked out in the written order.
TEST(CallsStructures, FieldsWorkedOutAreGivenToEachObject) {
    // Gives the cases a program variable and a function to refer to, so that each row of fields
    // translates without further set-up.
    const char* head = "மூ = 1\nசெயல் எடு():\n    திரும்பு 2\n";
    // The first row uses only literals, nested in lists and a map, and expects a shape. The other
    // four each bring in one thing that is worked out: a call, a variable, an operation, and a
    // variable inside a list, which shows that a literal list is judged by its items.
    const struct {
        const char* fields;
        // True when the fields are expected to be made once as a shape, false when they are given
        // to each object.
        bool shape;
    } cases[] = {
        {"    அ = 1\n    ஆ = [1, \"இ\", [மெய்]]\n    ஈ = {\"க\": 1.5}\n    உ = 'எ'\n", true},
        {"    அ = எடு()\n", false},
        {"    அ = மூ\n", false},
        {"    அ = 1 கூட்டு 2\n", false},
        {"    அ = [மூ]\n", false},
    };
    // The rows share no state; each one builds and translates a program of its own.
    for (const auto& c : cases) {
        // The object made is a கி, whose own field is the constant 0. The varying fields sit in
        // the parent பெ, so a false row shows that one worked-out field of the parent is enough to
        // take the shape away from the child too.
        std::string cpp = generateCpp(std::string(head) + "கட்டமைப்பு பெ:\n" + c.fields +
                                      "கட்டமைப்பு கி(பெ):\n    ஒ = 0\nபொ = கி()\nஅச்சிடு பொ.அ\n");
        // Comparing the result of the search with c.shape checks both directions in one line: the
        // fragment has to be there for true and absent for false.
        EXPECT_EQ(cpp.find("fn_init_shape(*temp_obj, _kv_shape_கி());") != std::string::npos, c.shape) << c.fields << cpp;
        // The opposite of the check above: members are entered on temp_obj itself exactly when no
        // shape is expected. Both lines are needed to show that the generator chose one way and
        // not both or neither.
        EXPECT_EQ(cpp.find("fn_init_member(temp_obj, \"அ\", ") != std::string::npos, !c.shape) << c.fields << cpp;
    }
}

// A method's call gives its arguments where they are held when each is
// read without effects and no method of its name can change what one
// reads while it runs; else each is a value of its own.
TEST(CallsStructures, AMethodTakesArgumentsWhereTheyAreHeldOnlyWhereNothingCanChangeThem) {
    // The three methods all return அ[0] and differ in what they change first: ப_படி changes
    // nothing, மாற்றி replaces the member ப, and எழுதி replaces the program variable g. The
    // function எண் serves as a key that has to be worked out by a call.
    const std::string head =
        "g = [[1], [2]]\nகட்டமைப்பு கூ:\n    ப = [[1], [2]]\n    செயல் ப_படி(தான், அ):\n        திரும்பு அ[0]\n"
        "    செயல் மாற்றி(தான், அ):\n        தான்.ப = []\n        திரும்பு அ[0]\n"
        "    செயல் எழுதி(தான், அ):\n        g = []\n        திரும்பு அ[0]\n"
        "செயல் எண்():\n    திரும்பு 0\nபொ = கூ()\n";
    // Read the rows as pairs of a method and what its argument reads. மாற்றி replaces தான்.ப, so
    // an argument taken from பொ.ப would change under it, while one taken from g would not; for
    // எழுதி it is the other way round. The literal 5 is held nowhere, so it has no place to be
    // looked at.
    const struct {
        const char* call;
        // True when the argument is expected to be passed as a view of the place that holds it.
        bool viewed;
    } cases[] = {
        {"பொ.ப_படி(பொ.ப[1])", true},
        {"பொ.ப_படி(g[0])", true},
        {"பொ.ப_படி(g)", true},
        {"பொ.மாற்றி(பொ.ப[1])", false},   // it changes a member
        {"பொ.மாற்றி(g[0])", true},       // but not the variable
        {"பொ.எழுதி(g[0])", false},       // it writes the variable
        {"பொ.எழுதி(பொ.ப[0])", true},
        {"பொ.ப_படி(g[எண்()])", false},   // a key worked out by a call
        {"பொ.ப_படி(5)", false},
    };
    // Each row adds one print statement to the same head, so the differences in the result come
    // from the call alone.
    for (const auto& c : cases) {
        std::string cpp = generateCpp(head + "அச்சிடு " + c.call + "\n");
        // The text ").viewed(" is the mark of an argument passed where it is held. It is looked
        // for in the whole program, which works because the head itself contains no method call.
        EXPECT_EQ(cpp.find(").viewed(") != std::string::npos, c.viewed) << c.call << "\n" << cpp;
    }
}

// The object is put into the local shared_ptr _kv_self before its method is looked up. That owner
// keeps the object alive until the call is over, even if the method stores something else into the
// variable ச. The signature std::function<std::any()> has no parameters because பரப்பு takes
// nothing besides தான்.
TEST(CallsStructures, MethodCallHoldsItsObject) {
    std::string cpp = generateCpp(SHAPES);
    EXPECT_NE(cpp.find("std::shared_ptr<_StructBase> _kv_self = fn_object_of("
                       "fn_global(_kv_g_ச, \"ச\")); return fn_method_of<std::function<std::any()>>(_kv_self, \"பரப்பு\""),
              std::string::npos)
        << cpp;
}

// ஆ adds a field but writes no துவக்கம், so ஆ(5) has to run the constructor of அ on the new object
// with 5LL. The function name carries the parent's name, since a second copy for the child is not
// what is called.
TEST(CallsStructures, InheritedConstructorIsTheParents) {
    std::string cpp = generateCpp(
        "கட்டமைப்பு அ:\n    மதிப்பு = 0\n    செயல் துவக்கம்(தான், ம):\n        தான்.மதிப்பு = ம\n"
        "கட்டமைப்பு ஆ(அ):\n    கூடுதல் = 1\n"
        "இ = ஆ(5)\n");
    EXPECT_NE(cpp.find("fn_அ_துவக்கம்(std::static_pointer_cast<_StructBase>(temp_obj), 5LL);"),
              std::string::npos)
        << cpp;
}

TEST(CallsStructures, MemberReadsAndWritesGoThroughTheRuntime) {
    std::string cpp = generateCpp(
        "கட்டமைப்பு அ:\n    மதிப்பு = 0\n"
        "இ = அ()\nஇ.மதிப்பு = 3\nஅச்சிடு இ.மதிப்பு\nஅச்சிடு இ.மதிப்பு = 4\nஈ = இ.மதிப்பு\n");
    // a write statement stores the value; a write inside an expression
    // gives it back
    EXPECT_NE(cpp.find("    fn_store_property(fn_global(_kv_g_இ, \"இ\"), \"மதிப்பு\", 3LL, \"சோதனை.கொவுரை\", 4);\n"),
              std::string::npos)
        << cpp;
    // The value is wrapped as std::any(4LL) here, whereas the plain write statement passes 3LL as
    // it is. The print takes the result of fn_set_property directly, so the store and the output
    // come from one call.
    EXPECT_NE(cpp.find("(fn_print(fn_set_property(fn_global(_kv_g_இ, \"இ\"), \"மதிப்பு\", "
                       "std::any(4LL), \"சோதனை.கொவுரை\", 6)), fn_print_line());"),
              std::string::npos)
        << cpp;
    // a read looks at the member where it is; one that is kept is copied
    // by the store it goes to
    EXPECT_NE(cpp.find("(fn_print(fn_property(fn_object_of(fn_global(_kv_g_இ, \"இ\")), "
                       "\"மதிப்பு\", \"சோதனை.கொவுரை\", 5)), fn_print_line());"),
              std::string::npos)
        << cpp;
    // The read passes the object through fn_object_of first, then names the member, the path and
    // the line. The assignment through fn_place is what makes ஈ hold a value of its own.
    EXPECT_NE(cpp.find("(fn_place(fn_global(_kv_g_ஈ, \"ஈ\")) = fn_property(fn_object_of(fn_global(_kv_g_இ, \"இ\")), "
                       "\"மதிப்பு\", \"சோதனை.கொவுரை\", 7));"),
              std::string::npos)
        << cpp;
}

// A member written through (an element stored into it, an item appended
// to it, through the object of a method or a variable) is found as a read
// finds it, where the object remembers the name, with its line for the
// faults; no search of the object's members by the name's text.
TEST(CallsStructures, AMemberWrittenThroughIsFoundAsAReadFindsIt) {
    const std::string stack = "கட்டமைப்பு S:\n    items = [0]\n    செயல் put(தான், v):\n        ";
    // source is a std::string because the rows are joined from pieces at run time; the other two
    // fields are plain literals.
    struct Row {
        const char* what;
        std::string source;
        const char* form;
    };
    // The last row shows the nesting: for s.items[0][1] the member is found once by
    // fn_member_place, and each key adds one fn_index_ref around it, with the outermost belonging
    // to the last key.
    const Row rows[] = {
        {"an element written in a method", stack + "தான்.items[0] = v\n",
         "fn_index_ref(fn_member_place(fn_object_of(தான்), \"items\", \"சோதனை.கொவுரை\", 4), 0LL"},
        {"an item appended in a method", stack + "தான்.items.சேர்(v)\n",
         "fn_list_append_copy(fn_member_place(fn_object_of(தான்), \"items\", \"சோதனை.கொவுரை\", 4), v"},
        {"an element written through a variable", stack + "விடு\ns = S()\ns.items[0] = 2\n",
         "fn_index_ref(fn_member_place(fn_object_of(fn_global(_kv_g_s, \"s\")), \"items\", \"சோதனை.கொவுரை\", 6), 0LL"},
        {"an element of an element", stack + "விடு\ns = S()\ns.items[0][1] = 2\n",
         "fn_index_ref(fn_index_ref(fn_member_place(fn_object_of(fn_global(_kv_g_s, \"s\")), \"items\", "},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        EXPECT_NE(cpp.find(row.form), std::string::npos) << row.what << "\n" << cpp;
        // The second half of the rule. A generator that wrote the right form and still searched
        // the object's members by name elsewhere would be caught here.
        EXPECT_EQ(cpp.find("properties.find"), std::string::npos) << row.what << "\n" << cpp;
    }
}

// Two C++ functions with the same name and parameters would not compile, so a repeated method must
// leave one definition. The methods return 1 and 2 so that the text shows which body was kept.
TEST(CallsStructures, AMethodWrittenTwiceIsDefinedOnce) {
    std::string cpp = generateCpp(
        "கட்டமைப்பு அ:\n    செயல் ம(தான்):\n        திரும்பு 1\n    செயல் ம(தான்):\n        திரும்பு 2\n"
        "இ = அ()\nஅச்சிடு இ.ம()\n");
    // The opening brace is part of the text on purpose: it matches a definition and passes over a
    // declaration, which ends in a semicolon.
    const std::string definition = "std::any fn_அ_ம(std::shared_ptr<_StructBase> தான்) {";
    size_t first = cpp.find(definition);
    // Stops the test when there is no definition, since first + 1 would wrap round from npos to 0
    // and the next search would say nothing about a second one.
    ASSERT_NE(first, std::string::npos) << cpp;
    // Starting one byte after the first match is enough, as it can no longer match at the same
    // position.
    EXPECT_EQ(cpp.find(definition, first + 1), std::string::npos) << cpp;
    EXPECT_NE(cpp.find("return 2LL;", first), std::string::npos) << "the later method is kept\n" << cpp;
}

// ---------------------------------------------------------------- errors

struct ErrorCase {
    // Used as the test's name, under the same rules as EmitCase::name.
    const char* name;
    // The program that must not translate. Most rows are a single statement, because these errors
    // carry no line that the test compares.
    const char* source;
    // The catalogue code, which has to be the very beginning of the thrown text.
    const char* code;
    // A part of the message that may stand anywhere after the code. Most rows give the whole
    // sentence about the argument count, so changing the wording in the generator means changing
    // the row too.
    const char* detail;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Kept apart from CallsFatal because the two kinds of error reach the test differently: here as a
// std::runtime_error to be caught, there as a diagnostic object with a line of its own.
class CallsThrown : public ::testing::TestWithParam<ErrorCase> {};

// The test passes only through the catch block. An exception that is not derived from
// std::runtime_error is not caught here and fails the test as an unexpected one.
TEST_P(CallsThrown, RaisesStaticError) {
    const ErrorCase& c = GetParam();
    try {
        // The returned C++ is dropped; the call is made for the exception it has to throw.
        generateCpp(c.source);
        // Reached when the translation succeeded. FAIL records the failure and returns from the
        // test, and does not depend on the catch block below.
        FAIL() << "no error for " << c.source;
    } catch (const std::runtime_error& error) {
        std::string text = error.what();
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the rest of the message.
        EXPECT_EQ(text.rfind(c.code, 0), 0u) << text;
        // The text is added to the failure so that a changed wording can be compared with the row
        // directly.
        EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    }
}

// Most rows take one built-in and give it one argument too few or too many. The ஒவெ-332 rows call
// something that is not a function: an unknown name, a member of a number, or a function written
// inside another and called from outside it. CallOfACall has its own code, ஒவெ-399, as f()() has
// no name to report.
const ErrorCase THROWN_CASES[] = {
    {"LengthWithoutArgument", "அச்சிடு நீளம்()\n", "ஒவெ-331", "('நீளம்' 1 argument மட்டுமே ஏற்கும்.)"},
    {"InputWithTwo", "அ = உள்ளீடு(\"a\", \"b\")\n", "ஒவெ-331", "'உள்ளீடு' 0 அல்லது 1 argument மட்டுமே ஏற்கும்."},
    {"DateWithTwo", "அச்சிடு தேதி(1, 2)\n", "ஒவெ-331", "'தேதி' 0 அல்லது 1 argument-ஐ மட்டுமே ஏற்கும்."},
    {"SquareRootWithTwo", "அச்சிடு வர்க்கமூலம்(1, 2)\n", "ஒவெ-331", "'வர்க்கமூலம்' 1 argument மட்டுமே ஏற்கும்."},
    {"ClockSecondsWithArgument", "அச்சிடு நேரம்.வினாடிகள்(1)\n", "ஒவெ-331",
     "'நேரம்.வினாடிகள்()' arguments எதையும் ஏற்காது."},
    {"InputMethodWithoutArgument", "அ = பெயர்.கொண்டுள்ளது()\n", "ஒவெ-331", "'கொண்டுள்ளது'"},
    {"UnknownName", "g()\n", "ஒவெ-332", "'g' என்பது ஒரு function இல்லை."},
    {"MemberOfNonObject", "அ = 1\nஅ.foo()\n", "ஒவெ-332", "'foo' என்பது ஒரு function இல்லை."},
    {"PageChangeWithTwo", "செல்க(\"a\", \"b\")\n", "ஒவெ-331", "'செல்க' 1 argument only."},
    {"ScrollWithNone", "நகர்த்து()\n", "ஒவெ-331", "'நகர்த்து' 1 argument மட்டுமே ஏற்கும் (அடையாளம்)."},
    {"RandomWithOne", "அச்சிடு சீரற்ற_எண்(1)\n", "ஒவெ-331", "'சீரற்ற_எண்' 2 arguments ஏற்கும் (min, max)."},
    {"ElementReadWithOne", "அச்சிடு எடு([1])\n", "ஒவெ-331", "'எடு' 2 arguments ஏற்கும் (object, index)."},
    {"PowerWithOne", "அச்சிடு அடுக்கு(2)\n", "ஒவெ-331", "'அடுக்கு' 2 arguments ஏற்கும் (அடி, அடுக்கு)."},
    {"AbsoluteWithNone", "அச்சிடு தனிமதிப்பு()\n", "ஒவெ-331", "'தனிமதிப்பு' 1 argument மட்டுமே ஏற்கும்."},
    {"CeilingWithTwo", "அச்சிடு மேல்எண்(1, 2)\n", "ஒவெ-331", "'மேல்எண்' 1 argument மட்டுமே ஏற்கும்."},
    {"FloorWithNone", "அச்சிடு கீழ்எண்()\n", "ஒவெ-331", "'கீழ்எண்' 1 argument மட்டுமே ஏற்கும்."},
    {"SineWithTwo", "அச்சிடு சைன்(1, 2)\n", "ஒவெ-331", "'சைன்' 1 argument மட்டுமே ஏற்கும்."},
    {"CosineWithNone", "அச்சிடு காஸ்()\n", "ஒவெ-331", "'காஸ்' 1 argument மட்டுமே ஏற்கும்."},
    {"TangentWithNone", "அச்சிடு டேன்()\n", "ஒவெ-331", "'டேன்' 1 argument மட்டுமே ஏற்கும்."},
    {"LogarithmWithTwo", "அச்சிடு மடக்கு(1, 2)\n", "ஒவெ-331", "'மடக்கு' 1 argument மட்டுமே ஏற்கும்."},
    {"SplitWithOne", "அச்சிடு பிளவு(\"a\")\n", "ஒவெ-331", "'பிளவு' 2 arguments ஏற்கும் (string, delimiter)."},
    {"ReplaceWithTwo", "அச்சிடு பதில்(\"a\", \"b\")\n", "ஒவெ-331",
     "'பதில்' 3 arguments ஏற்கும் (string, find, replace)."},
    {"UpperWithNone", "அச்சிடு பெரியஎ()\n", "ஒவெ-331", "'பெரியஎ' 1 argument மட்டுமே ஏற்கும்."},
    {"LowerWithTwo", "அச்சிடு சிறியஎ(\"a\", \"b\")\n", "ஒவெ-331", "'சிறியஎ' 1 argument மட்டுமே ஏற்கும்."},
    {"FileDeleteWithNone", "அச்சிடு கோப்பு_அழி()\n", "ஒவெ-331", "'கோப்பு_அழி' 1 argument ஏற்கும் (path)."},
    {"FileExistsWithTwo", "அச்சிடு கோப்பு_உள்ளதா(\"a\", \"b\")\n", "ஒவெ-331",
     "'கோப்பு_உள்ளதா' 1 argument ஏற்கும் (path)."},
    {"TimeWithTwo", "அச்சிடு நேரம்(1, 2)\n", "ஒவெ-331", "'நேரம்' 0 அல்லது 1 argument-ஐ மட்டுமே ஏற்கும்."},
    {"FullWithTwo", "அச்சிடு முழுவதும்(1, 2)\n", "ஒவெ-331", "'முழுவதும்' 0 அல்லது 1 argument-ஐ மட்டுமே ஏற்கும்."},
    {"NestedFunctionOutsideItsFunction",
     "செயல் g(n):\n    செயல் f(m):\n        திரும்பு m\n    திரும்பு f(n)\nஅச்சிடு f(1)\n", "ஒவெ-332",
     "'f' என்பது ஒரு function இல்லை."},
    {"CallOfACall", "செயல் f():\n    திரும்பு 1\nf()()\n", "ஒவெ-399", "Unknown call expression"},
};

// The prefix "Table" may be the same as in the other instantiations, because the suite name
// CallsThrown keeps the full test names apart.
INSTANTIATE_TEST_SUITE_P(Table, CallsThrown, ::testing::ValuesIn(THROWN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault the generator reports: its code, line and (part of) its detail.
struct FatalCase {
    // Names the test, with the same limits as in the other two tables.
    const char* name;
    const char* source;
    const char* code;
    int line;
    // Compared as a part of the diagnostic's detail, so a row may give just the name that the
    // message has to mention, as the private field rows do with 'இருப்பு'.
    const char* detail;
};

void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

// Each row runs as its own test, so a program that ends in the wrong place is reported by name.
class CallsFatal : public ::testing::TestWithParam<FatalCase> {};

TEST_P(CallsFatal, EndsInItsDiagnostic) {
    const FatalCase& c = GetParam();
    // Gives the fault as a structure, which allows kind, code, line and detail to be compared
    // separately instead of being cut out of a printed report.
    CodedDiagnostic fault = generationDiagnostic(c.source);
    // Every row of the table is a fault in the meaning of the program, not in its spelling or
    // grammar, so the kind is fixed here and is not a field of the row.
    EXPECT_EQ(fault.kind, பிழைவகை::பொருள்_பிழை);
    // Compared as a whole, unlike in CallsThrown, where the code is the beginning of a longer
    // text.
    EXPECT_EQ(fault.code, c.code);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_NE(fault.detail.find(c.detail), std::string::npos) << fault.detail;
}

const FatalCase FATAL_CASES[] = {
    {"FunctionArgumentCount", "செயல் f(a, b):\n    திரும்பு a\nஅச்சிடு f(1)\n", "ஒவெ-331", 3,
     "'f' 2 உள்ளீடுகளை ஏற்கும், ஆனால் 1 கொடுக்கப்பட்டுள்ளது."},
    {"MutableParameterNeedsVariable", "செயல் f(மாற்று x):\n    x = 1\nஅ = 1\nf(அ கூட்டு 1)\n", "ஒவெ-331", 4,
     "'மாற்று' parameter-க்கு ஒரு மாறி (Variable)-ஐ மட்டும் தான் அனுப்ப முடியும்."},
    {"TypeNameCount", "அச்சிடு என்னவகை()\n", "ஒவெ-331", 1, "('என்னவகை' செயலுக்கு ஒரு மதிப்பு மட்டுமே தர வேண்டும்)"},
    {"FileWriteCount", "கோப்பு_எழுது(\"a\")\n", "ஒவெ-331", 1, "'கோப்பு_எழுது' 2 உள்ளீடுகளை ஏற்கும் (path, content)."},
    {"PutCount", "அ = [1]\nவை(அ, 0)\n", "ஒவெ-331", 2, "'வை' செயலுக்கு 3 மதிப்புகள் தேவை"},
    {"NumberCastCount", "அச்சிடு எண்(1, 2)\n", "ஒவெ-331", 1, ""},
    {"RemovalCount", "அ = [1]\nநீக்கு(அ)\n", "ஒவெ-331", 2, ""},
    {"FileReadCount", "அச்சிடு கோப்பு_படி()\n", "ஒவெ-331", 1, "'கோப்பு_படி' 1 உள்ளீட்டை ஏற்கும் (path)."},
    {"FileAppendCount", "கோப்பு_சேர்(\"a\", \"b\", \"c\")\n", "ஒவெ-331", 1,
     "'கோப்பு_சேர்' 2 உள்ளீடுகளை ஏற்கும் (path, content)."},
    {"PrivateFieldWrite", PRIVATE_STRUCT "க = கணக்கு()\nக.இருப்பு = 5\n", "ஒவெ-321", 8, "'இருப்பு'"},
    {"NestedFunctionKeepsTopLevelCount",
     "செயல் f(a, b):\n    திரும்பு a\nசெயல் g(n):\n    செயல் f(m):\n        திரும்பு m\n    திரும்பு f(n)\n"
     "அச்சிடு f(1)\n",
     "ஒவெ-331", 7, "'f' 2 உள்ளீடுகளை ஏற்கும், ஆனால் 1 கொடுக்கப்பட்டுள்ளது."},
    {"PutIntoLiteral", "வை(5, 1, 2)\n", "ஒவெ-313", 1, "'வை' செயலின் முதல் மதிப்பு"},
    // the element write's own name, written by hand with too few or too many
    {"ElementWriteByNameCount", "அ = [1]\n_set_index_internal(அ, 0)\n", "ஒவெ-331", 2, ""},
    {"ElementWriteByNameWithNone", "_set_index_internal()\n", "ஒவெ-331", 1, ""},
    {"ElementWriteByNameWithFour", "அ = [1]\n_set_index_internal(அ, 0, 1, 2)\n", "ஒவெ-331", 2, ""},
    {"AppendCount", "அ = []\nஅ.சேர்(1, 2)\n", "ஒவெ-331", 2, "'.சேர்()' 1 argument மட்டுமே ஏற்கும்."},
    {"ArgumentsWithoutConstructor", "கட்டமைப்பு அ:\n    ம = 1\nஇ = அ(5)\n", "ஒவெ-333", 3,
     "'அ' கட்டமைப்பில் 'துவக்கம்()' வரையறுக்கப்படவில்லை."},
    {"ConstructorArgumentCount",
     "கட்டமைப்பு அ:\n    ம = 1\n    செயல் துவக்கம்(தான், x):\n        தான்.ம = x\nஇ = அ(1, 2)\n", "ஒவெ-331", 5,
     "'அ' 1 உள்ளீடுகளை ஏற்கும், ஆனால் 2 கொடுக்கப்பட்டுள்ளது."},
    {"PrivateFieldRead", PRIVATE_STRUCT "க = கணக்கு()\nஅச்சிடு க.இருப்பு\n", "ஒவெ-321", 8, "'இருப்பு'"},
    {"UnknownTimeField", "நே = இப்போதுநேரம்()\nஅச்சிடு நே.நூற்றாண்டு\n", "ஒவெ-304", 2,
     "நேரப் பொருளில் 'நூற்றாண்டு' என்ற பகுதி இல்லை."},
    {"MemberOfList", "அ = [1]\nஅச்சிடு அ.முதல்\n", "ஒவெ-304", 2, "'.' operator-ஐ இந்தப் பொருளில் பயன்படுத்த முடியாது."},
    {"MemberOfParameter", "செயல் f(p):\n    அச்சிடு p.x\n", "ஒவெ-304", 2, "'.' operator-ஐ"},
    {"WriteIntoTime", "நே = இப்போதுநேரம்()\nநே.ஆண்டு = 2000\n", "ஒவெ-322", 2, ""},
    {"WriteIntoNumber", "அ = 1\nஅ.x = 2\n", "ஒவெ-304", 2, "இந்த வகைக்குள் பண்புகளை மாற்ற முடியாது"},
};

// A new row needs no other change: ValuesIn takes its length from the array.
INSTANTIATE_TEST_SUITE_P(Table, CallsFatal, ::testing::ValuesIn(FATAL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the generated program holds any of the fragments.
bool containsAny(const std::string& cpp, std::initializer_list<const char*> fragments) {
    // Returns at the first fragment found. Callers use it where one result can be written in more
    // than one way, for example a variable read through fn_global or through fn_loop_global.
    for (const char* fragment : fragments)
        if (cpp.find(fragment) != std::string::npos)
            return true;
    // Also the answer for an empty list of fragments.
    return false;
}

// A call whose value is stored over its own argument takes the argument out
// of its place only where nothing can look at the place while it runs.
TEST(CallsStoredOver, TakenOutOnlyWhereNothingLooksAtThePlace) {
    // Appends to its parameter and returns it: the case in which taking the argument out saves a
    // copy, since the function changes a value that is then stored back over the original.
    const char* changes = "செயல் f(ப):\n    ப.சேர்(1)\n    திரும்பு ப\n";
    // Changes its parameter too, but reads the program variable அ while it runs. If the argument
    // had been taken out of அ, நீளம்(அ) would no longer see the value that the program had stored
    // there.
    const char* reads = "செயல் f(ப):\n    ப.சேர்(நீளம்(அ))\n    திரும்பு ப\n";
    // Never changes its parameter, so it needs no value of its own and there is nothing to gain by
    // taking the argument out.
    const char* keeps = "செயல் f(ப):\n    திரும்பு நீளம்(ப)\n";
    struct Row {
        const char* what;
        std::string source;
        // True when fn_moved_out has to appear in the program, false when the argument must be
        // left in its place.
        bool takenOut;
    };
    // The first three rows name the same place on both sides, as a variable, by a loop's number
    // and by a written key. The others change one condition at a time. A caught fault rules it out
    // even when the பிடி stands in a function or method that the call never enters: after a fault
    // the program could go on and read a place whose value is gone.
    const Row rows[] = {
        {"a variable", std::string(changes) + "அ = [1]\nஅ = f(அ)\n", true},
        {"an element by a loop's number", std::string(changes) + "அ = [[1]]\nஒவ்வொன்றாக இ இல் வரம்பு(1):\n    அ[இ] = f(அ[இ])\n", true},
        {"an element by a written key", std::string(changes) + "அ = {\"k\": [1]}\nஅ[\"k\"] = f(அ[\"k\"])\n", true},
        {"another variable", std::string(changes) + "அ = [1]\nஆ = f(அ)\n", false},
        {"another element", std::string(changes) + "அ = [[1], [2]]\nஅ[0] = f(அ[1])\n", false},
        {"the function reads the variable", std::string(reads) + "அ = [1]\nஅ = f(அ)\n", false},
        {"the function only reads its parameter", std::string(keeps) + "அ = [1]\nஅ = f(அ)\n", false},
        {"the place given twice", "செயல் f(ப, ம):\n    ப.சேர்(ம)\n    திரும்பு ப\nஅ = [1]\nஅ = f(அ, அ)\n", false},
        {"a fault may be caught",
         std::string(changes) + "அ = [1]\nமுயற்சி:\n    அ = f(அ)\nபிடி:\n    அச்சிடு பிழை\n", false},
        {"a fault may be caught in another function",
         std::string(changes) + "செயல் g():\n    முயற்சி:\n        அச்சிடு 1\n    பிடி:\n        அச்சிடு பிழை\n"
         "அ = [1]\nஅ = f(அ)\n", false},
        {"a fault may be caught in a method",
         std::string(changes) + "கட்டமைப்பு K:\n    x = 0\n    செயல் m(தான்):\n        முயற்சி:\n            அச்சிடு 1\n"
         "        பிடி:\n            அச்சிடு பிழை\nஅ = [1]\nஅ = f(அ)\n", false},
        {"a compound assignment", std::string(changes) + "அ = [1]\nஅ கூட்டிசேர் f(அ)\n", false},
        {"beside a call that leaves the variable",
         std::string(changes) + "செயல் g():\n    எ = 1\n    திரும்பு எ\nசெயல் h(ப, ம):\n    ப.சேர்(ம)\n    திரும்பு ப\n"
         "அ = [1]\nஅ = h(அ, g())\n", true},
        {"beside a call that reads the variable",
         std::string(changes) + "செயல் g():\n    திரும்பு நீளம்(அ)\nசெயல் h(ப, ம):\n    ப.சேர்(ம)\n    திரும்பு ப\n"
         "அ = [1]\nஅ = h(அ, g())\n", false},
    };
    // The description of the row goes into the failure message, since these rows are checked in
    // one test and have no test names of their own.
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // The equality makes a false row as strict as a true one: fn_moved_out may not appear
        // anywhere in its program.
        EXPECT_EQ(cpp.find("fn_moved_out(") != std::string::npos, row.takenOut) << row.what << "\n" << cpp;
    }
}

// A member stored over by a call given that member takes it out of the
// object only where the function reads and changes no member and every
// other argument reads only variables.
TEST(CallsStoredOver, AMemberGivenToTheCallStoredOverItIsTakenOut) {
    // The function for the accepted case: it appends to its first parameter and reads nothing
    // besides its own parameters.
    const std::string with = "செயல் with(xs, v):\n    xs.சேர்(v)\n    திரும்பு xs\n";
    // Builds a program in which the method add stores the given expression into தான்.items. The
    // extra methods are put straight after add, so they must be indented as part of the structure,
    // and the functions come after b is made. The final b.add(1) and the print make sure that the
    // method is called and the member is read.
    auto program = [](const std::string& store, const std::string& functions, const std::string& methods = "") {
        return "கட்டமைப்பு Bag:\n    items = []\n    other = []\n    செயல் add(தான், v):\n        தான்.items = " + store +
               "\n" + methods + "b = Bag()\n" + functions + "b.add(1)\nஅச்சிடு b.items\n";
    };
    // A method for the row in which the function calls one. It returns a constant, so it is the
    // call itself that matters and not what the method does.
    const std::string size = "    செயல் size(தான்):\n        திரும்பு 1\n";
    struct Row {
        const char* what;
        std::string source;
        // True when the member's value is expected to be taken out of the object for the call.
        bool moved;
    };
    // The peek row shows why a member read is enough to forbid the move: the lambda looks at
    // b.items while the function runs, and b is the object whose items was given away. The row
    // with one() passes no member there, but a call among the arguments might run any code before
    // the function starts.
    const Row rows[] = {
        {"the member given and stored over", program("with(தான்.items, v)", with), true},
        {"another member given", program("with(தான்.other, v)", with), false},
        {"the function reads a member",
         program("with(தான்.items, v, peek)",
                 "peek = () => நீளம்(b.items)\nசெயல் with(xs, v, f):\n    xs.சேர்(f())\n    திரும்பு xs\n"),
         false},
        {"the function makes an object",
         program("with(தான்.items, v)", "செயல் with(xs, v):\n    o = Bag()\n    xs.சேர்(நீளம்(o.items))\n    திரும்பு xs\n"),
         false},
        {"the function calls a method",
         program("with(தான்.items, v)", "செயல் with(xs, v):\n    o = Bag()\n    xs.சேர்(o.size())\n    திரும்பு xs\n", size),
         false},
        {"another argument calls a function",
         program("with(தான்.items, one())", with + "செயல் one():\n    திரும்பு 1\n"), false},
        {"a function that only reads", program("with(தான்.items, v)", "செயல் with(xs, v):\n    திரும்பு [நீளம்(xs), v]\n"),
         false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // The programs contain no other store that could be written with fn_moved_out in a false
        // row, so a search of the whole text is enough.
        EXPECT_EQ(cpp.find("fn_moved_out(") != std::string::npos, row.moved) << row.what << "\n" << cpp;
    }
}

// A parameter the function holds as its own, given to the call it returns,
// goes with the return: it is moved into the call, unless the call
// mentions it again, the callee changes it in the caller's place, or a
// fault may be caught. A call stored over its own argument takes the
// argument out even where the other arguments are taken in the written
// order.
TEST(CallsStoredOver, AParameterGoesIntoTheCallItsFunctionReturns) {
    // Ends before its last statement, so each row supplies the return that is being tested.
    // fill(3, []) appends 3, 2 and 1 to acc through three nested calls and gives the list back
    // when n is 0; with a copy at each return the whole list would be copied again at every step.
    const std::string fill = "செயல் fill(n, acc):\n    எனில் n சமம் 0:\n        திரும்பு acc\n    acc.சேர்(n)\n";
    // One statement on one line, so that the row with a caught fault can put it inside முயற்சி by
    // adding four blanks in front.
    const std::string use = "அச்சிடு fill(3, [])\n";
    struct Row {
        const char* what;
        std::string source;
        bool moved;
    };
    // In the second row நீளம்(acc) is read for the same call that receives acc, so the value has
    // to stay in place. In the row with g the argument is a program variable that f returns later:
    // f(2) reaches f(0), which reads g, so it must not have been moved away. The last row has two
    // calls beside xs and still takes it out, as neither mentions xs.
    const Row rows[] = {
        {"the accumulator returned through the call", fill + "    திரும்பு fill(n கழி 1, acc)\n" + use, true},
        {"the accumulator given twice", fill + "    திரும்பு fill(நீளம்(acc) கழி 1, acc)\n" + use, false},
        {"a parameter only read", "செயல் f(n, xs):\n    எனில் n சமம் 0:\n        திரும்பு நீளம்(xs)\n"
                                  "    திரும்பு f(n கழி 1, xs)\nஅச்சிடு f(3, [1])\n", false},
        {"a fault may be caught",
         fill + "    திரும்பு fill(n கழி 1, acc)\nமுயற்சி:\n    " + use + "பிடி:\n    அச்சிடு பிழை\n", false},
        {"a program variable", "g = []\nசெயல் f(n):\n    எனில் n சமம் 0:\n        திரும்பு g\n    திரும்பு h(n, g)\n"
                               "செயல் h(n, xs):\n    xs.சேர்(n)\n    திரும்பு f(n கழி 1)\nஅச்சிடு f(2)\n", false},
        {"stored over, beside two calls taken in order",
         "செயல் add(x, y, acc):\n    acc.சேர்(x கூட்டு y)\n    திரும்பு acc\nசெயல் twice(x):\n    திரும்பு x கூட்டு x\n"
         "xs = []\nஒவ்வொன்றாக i இல் வரம்பு(3):\n    xs = add(twice(i), twice(i), xs)\nஅச்சிடு xs\n", true},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Names the variables expected to move: acc as a parameter, xs as a program variable, read
        // either inside a loop or outside one. Fragments without a variable name would also accept
        // a move of some other value.
        EXPECT_EQ(containsAny(cpp, {"fn_moved_out(acc)", "fn_moved_out(fn_global(_kv_g_xs",
                                    "fn_moved_out(fn_loop_global(_kv_g_xs"}),
                  row.moved)
            << row.what << "\n" << cpp;
    }
}

// A list or map a function returns takes the function's own values as its
// items, moved: its temporaries and the parameters it holds as its own;
// not a value read twice, a parameter only read, a program variable other
// code mentions, or anything where a fault may be caught.
TEST(CallsStoredOver, AReturnedLiteralTakesTheFunctionsOwnValues) {
    // Fills two lists and ends before its return, which the rows add. left and right are first
    // given a value inside the function and belong to no other code, so they count as its
    // temporaries.
    const std::string split = "செயல் split(xs):\n    left = []\n    right = []\n    ஒவ்வொன்றாக x இல் xs:\n"
                              "        left.சேர்(x)\n        right.சேர்(x)\n";
    struct Row {
        const char* what;
        std::string source;
        // True when the first item of the returned list or map is expected to be moved into it.
        bool moved;
    };
    // With [left, left] the second item would find nothing after a move for the first, so both are
    // copied. In the row with g the function returns a program variable that the last line prints,
    // so g has to keep its value.
    const Row rows[] = {
        {"two temporaries", split + "    திரும்பு [left, right]\nஅச்சிடு split([1])\n", true},
        {"a temporary twice", split + "    திரும்பு [left, left]\nஅச்சிடு split([1])\n", false},
        {"a parameter changed", "செயல் f(xs):\n    xs.சேர்(1)\n    திரும்பு {\"all\": xs}\nஅச்சிடு f([])\n", true},
        {"a parameter only read", "செயல் f(xs):\n    திரும்பு [xs]\nஅச்சிடு f([])\n", false},
        {"a program variable", "g = [1]\nசெயல் f():\n    g.சேர்(2)\n    திரும்பு [g]\nஅச்சிடு f()\nஅச்சிடு g\n", false},
        {"a fault may be caught",
         split + "    திரும்பு [left, right]\nமுயற்சி:\n    அச்சிடு split([1])\nபிடி:\n    அச்சிடு பிழை\n", false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Looks at the beginning of the literal: the move has to stand directly as its first item,
        // which tells it apart from a move of the finished list or of another value.
        EXPECT_EQ(containsAny(cpp, {"fn_list_of({fn_moved_out(", "fn_map_of({\"all\", fn_moved_out("}), row.moved)
            << row.what << "\n" << cpp;
    }
}

// A list or map literal stored over a place it holds as an item (a chain's
// new link) takes the place's old value out, and an element of a member
// stored over the member is taken out of it, only where no other item can
// look at the place or fault.
TEST(CallsStoredOver, ALiteralTakesTheOldValueOfThePlaceItIsStoredInto) {
    // Ends after the equals sign of the store into தான்.head, so each row adds the value that is
    // stored. A push of this kind makes a new link that holds the old chain; copying head would
    // copy the whole chain for each new item.
    const std::string stack =
        "கட்டமைப்பு S:\n    head = {}\n    செயல் push(தான், v):\n        தான்.head = ";
    struct Row {
        const char* what;
        std::string source;
        // For a true row the fragment also tells which way is expected: fn_moved_out for an old
        // value that goes whole into the literal, fn_take_part for an element taken out of the
        // member that is being replaced.
        const char* form;  // nullptr: neither taken out
    };
    // The rows without a form each have an item that could look at the place or fault before the
    // store is done: the variable a second time, a function call, or a[0], which faults when the
    // key is out of range. In [1 கூட்டு 2, t] the other item works with numbers alone, so t can be
    // taken out.
    const Row rows[] = {
        {"a map holding the variable", "t = {}\nv = 1\nt = {\"value\": v, \"next\": t}\n", "fn_moved_out("},
        {"a list holding the variable", "t = []\nt = [1 கூட்டு 2, t]\n", "fn_moved_out("},
        {"the variable twice", "t = []\nt = [t, t]\n", nullptr},
        {"another item calls a function", "செயல் f():\n    திரும்பு 1\nt = []\nt = [f(), t]\n", nullptr},
        {"another item reads an element", "a = [1]\nt = []\nt = [a[0], t]\n", nullptr},
        {"a fault may be caught",
         "t = []\nமுயற்சி:\n    t = [1, t]\nபிடி:\n    அச்சிடு பிழை\n", nullptr},
        {"a member's new link", stack + "{\"value\": v, \"next\": தான்.head}\n", "fn_moved_out(fn_member_place(fn_object_of(தான்), \"head\""},
        {"another member of the object", stack + "{\"value\": v, \"next\": தான்.tail}\n", nullptr},
        {"another item reads a member", stack + "[தான்.head, தான்.head]\n", nullptr},
        {"a member given an element of its own", stack + "தான்.head[\"next\"]\n", "fn_take_part(fn_member_place(fn_object_of(தான்), \"head\""},
        {"by a key worked out by a call", "செயல் k():\n    திரும்பு \"next\"\n" + stack + "தான்.head[k()]\n",
         nullptr},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Covers both ways of taking the old value out, so a null row forbids either of them.
        bool moved = containsAny(cpp, {"fn_moved_out(", "fn_take_part("});
        // First compares whether something was taken out, then, for rows that name a form, the
        // next check compares how.
        EXPECT_EQ(moved, row.form != nullptr) << row.what << "\n" << cpp;
        // Guarded because a null pointer cannot be given to std::string::find.
        if (row.form) EXPECT_NE(cpp.find(row.form), std::string::npos) << row.what << "\n" << cpp;
    }
}

// A function returns a program variable it alone uses, and gives a value
// before reading it, without a copy; any other returned variable is copied.
TEST(CallsTemporaries, ReturnedWithoutACopyOnlyWhereNoOtherCodeSeesThem) {
    // Gives அ a new list before reading it. The function has no declaration for அ, so it is a
    // program variable that other code could mention, and the rows vary who does.
    const char* builds = "செயல் f(n):\n    அ = []\n    அ.சேர்(n)\n    திரும்பு அ\n";
    struct Row {
        const char* what;
        std::string source;
        // True when the return is expected to hand the variable's value over instead of copying
        // it.
        bool handedOver;
    };
    // In the recursive row f(2) sets அ to [2] and then calls f(1), which gives the same variable a
    // new value while the outer call still needs its own. In the branch row a call with n other
    // than 0 skips அ = [] and reads what an earlier call left, so a moved value would be missed.
    // The loop rows differ in the same way: after a loop that runs zero times, அ has no value from
    // this call.
    const Row rows[] = {
        {"its own temporary", std::string(builds) + "ஆ = f(1)\n", true},
        {"a parameter elsewhere of the same name", std::string(builds) + "செயல் g(அ):\n    திரும்பு அ\nஆ = f(1)\n", true},
        {"read at the top level", std::string(builds) + "ஆ = f(1)\nஅச்சிடு அ\n", false},
        {"read by another function", std::string(builds) + "செயல் g():\n    திரும்பு அ\nஆ = f(1)\n", false},
        {"read before it is given a value",
         "செயல் f(n):\n    அ.சேர்(n)\n    திரும்பு அ\nஅ = []\nஆ = f(1)\n", false},
        {"given a value inside a branch",
         "செயல் f(n):\n    எனில் n சமம் 0:\n        அ = []\n    அ.சேர்(n)\n    திரும்பு அ\nஆ = f(0)\n", false},
        {"a function that calls itself",
         "செயல் f(n):\n    அ = [n]\n    எனில் n பெரிது 0:\n        அ.சேர்(f(n கழி 1))\n    திரும்பு அ\nஆ = f(2)\n",
         false},
        {"two functions that each give it a value first",
         std::string(builds) + "செயல் g(n):\n    அ = [n, n]\n    திரும்பு அ\nஆ = f(1)\nஇ = g(2)\n", true},
        {"one of them calls the other after giving it a value",
         std::string(builds) + "செயல் g(n):\n    அ = [n]\n    இ = f(n)\n    திரும்பு அ\nஆ = g(1)\n", false},
        {"one of them calls the other through a third",
         std::string(builds) + "செயல் h(n):\n    திரும்பு f(n)\nசெயல் g(n):\n    அ = [n]\n    இ = h(n)\n    திரும்பு அ\nஆ = g(1)\n",
         false},
        {"read later by a lambda made in the function",
         "செயல் f(n):\n    அ = [n]\n    ப = () => நீளம்(அ)\n    திரும்பு அ\nஆ = f(1)\nஅச்சிடு ப()\n", false},
        {"read later by a function written inside it",
         "செயல் f(n):\n    அ = [n]\n    செயல் g():\n        திரும்பு நீளம்(அ)\n    திரும்பு அ\nஆ = f(1)\n", false},
        {"in a program with a structure",
         "கட்டமைப்பு K:\n    x = 0\n    செயல் m(தான்):\n        திரும்பு தான்.x\n" + std::string(builds) + "ஆ = f(1)\n",
         true},
        {"read by a method", "கட்டமைப்பு K:\n    x = 0\n    செயல் m(தான்):\n        திரும்பு நீளம்(அ)\n" +
                                 std::string(builds) + "ஆ = f(1)\n",
         false},
        {"a structure's field of that name",
         "கட்டமைப்பு K:\n    அ = 0\n" + std::string(builds) + "ஆ = f(1)\n", false},
        {"given first in a loop, read only there",
         "செயல் f(n):\n    ஒவ்வொன்றாக இ இல் வரம்பு(n):\n        அ = [இ]\n        எனில் இ சமம் 2:\n            திரும்பு அ\n"
         "    திரும்பு 0\nஆ = f(3)\n",
         true},
        {"given first in a loop, read after it",
         "செயல் f(n):\n    ஒவ்வொன்றாக இ இல் வரம்பு(n):\n        அ = [இ]\n    திரும்பு அ\nஆ = f(3)\n", false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // The word return is part of the fragment, so a move made elsewhere in the program, such
        // as an append or a store, is not mistaken for a handed-over result.
        EXPECT_EQ(cpp.find("return fn_moved_out(") != std::string::npos, row.handedOver) << row.what << "\n" << cpp;
    }
}

// A function whose every call stores its result into the variable it
// returns hands that variable's value over, however much other code reads
// the variable; a call stored elsewhere, an argument that mentions it, a
// parameter or loop variable of that name anywhere, or the function taken
// as a value keeps the copy.
TEST(CallsTemporaries, ReturnedWithoutACopyWhereEveryCallStoresItBack) {
    // Always gives அ a new value first. In the tests here other code may read அ as well; what
    // decides is where the results of the calls are stored.
    const char* builds = "செயல் f(n):\n    அ = [n]\n    திரும்பு அ\n";
    struct Row {
        const char* what;
        std::string source;
        bool handedOver;
    };
    // With அ = f(1) the value leaves அ and comes straight back into it, so code that reads அ
    // afterwards finds it. With ஆ = f(2) it would end up in ஆ, and the following print of அ would
    // find nothing. The row ப = f is refused because a function held as a value can be called from
    // places where the store cannot be followed. In the rows with a parameter or loop variable
    // called அ, the name on the left may mean another variable.
    const Row rows[] = {
        {"every call stored back, read at the top level",
         std::string(builds) + "அ = f(1)\nஅச்சிடு அ\nஒவ்வொன்றாக இ இல் வரம்பு(3):\n    அ = f(இ)\nஅச்சிடு அ\n", true},
        {"stored back by another function", std::string(builds) + "செயல் g():\n    அ = f(2)\n    திரும்பு 0\nஆ = g()\n", true},
        {"a call that calls itself, stored back",
         "செயல் f(n):\n    எனில் n பெரிது 0:\n        அ = f(n கழி 1)\n    அ = [n]\n    திரும்பு அ\nஅ = f(3)\n", true},
        {"one call stored elsewhere", std::string(builds) + "அ = f(1)\nஆ = f(2)\nஅச்சிடு அ\n", false},
        {"a call inside an expression", std::string(builds) + "அ = f(1)\nஅச்சிடு நீளம்(f(2))\n", false},
        {"an argument that mentions it", std::string(builds) + "அ = f(1)\nஅ = f(அ)\n", false},
        {"a parameter of that name", std::string(builds) + "செயல் g(அ):\n    அ = f(1)\n    திரும்பு அ\nஅ = f(1)\nஆ = g(2)\n",
         false},
        {"a loop variable of that name",
         std::string(builds) + "ஒவ்வொன்றாக அ இல் வரம்பு(2):\n    அ = f(1)\nஅ = f(1)\n", false},
        {"the function taken as a value", std::string(builds) + "அ = f(1)\nப = f\n", false},
        {"a compound store", std::string(builds) + "அ = [0]\nஅ கூட்டிசேர் f(1)\n", false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Uses the same mark as the test before it, since both rules lead to the same form of
        // return.
        EXPECT_EQ(cpp.find("return fn_moved_out(") != std::string::npos, row.handedOver) << row.what << "\n" << cpp;
    }
}

}  // namespace

namespace {

// A function's own variable given a value it only reads, where nothing
// changes that value while the function runs, reads it where it is held
// (a KovuraiCursor); anything that could tell it from a copy keeps the copy.
TEST(CallsCursors, AVariableReadsWhereItsValueIsHeldOnlyWhereNothingCanChangeIt) {
    struct Row {
        const char* what;
        std::string source;
        // True when the function's variable is expected to be a KovuraiCursor, a reference to the
        // place where the value is held, and not a copy.
        bool cursor;
    };
    // Replaces g[0] from outside the function under test. With r = g[0] taken from [[1]], r[0] has
    // to stay 1 after bump(); a cursor would look into the changed list and give 9.
    const char* bump = "செயல் bump():\n    g[0] = [9]\n";
    // The false rows are the ways in which a reference could be told from a copy: the source
    // changes, the variable itself is changed, or the variable outlives the place it looks at.
    // Values worked out by the function, such as n இணை "x" or [t, t], are held nowhere else, so
    // there is nothing to refer to. The two loop rows with வரம்பு(2) differ only in whether r is
    // read after the loop.
    const Row rows[] = {
        {"a parameter walked down",
         "செயல் f(t):\n    n = t\n    n = n[\"a\"]\n    திரும்பு n\nஅச்சிடு f({\"a\": 1})\n", true},
        {"an element of a program variable the function does not change",
         "g = [[1]]\nசெயல் f():\n    r = g[0]\n    திரும்பு r[0]\nஅச்சிடு f()\n", true},
        {"that variable changed by a function it calls",
         "g = [[1]]\n" + std::string(bump) + "செயல் f():\n    r = g[0]\n    bump()\n    திரும்பு r[0]\nஅச்சிடு f()\n",
         false},
        {"that variable changed by the function",
         "g = [[1]]\nசெயல் f():\n    r = g[0]\n    g[0] = [2]\n    திரும்பு r[0]\nஅச்சிடு f()\n", false},
        {"a parameter the function changes",
         "செயல் f(t):\n    n = t\n    t.சேர்(1)\n    திரும்பு n\nஅச்சிடு f([0])\n", false},
        {"a மாற்று parameter",
         "செயல் f(மாற்று t):\n    n = t\n    திரும்பு n\nஅ = [1]\nஅச்சிடு f(அ)\n", false},
        {"the variable appended to",
         "செயல் f(t):\n    n = t\n    n.சேர்(1)\n    திரும்பு n\nஅச்சிடு f([0])\n", false},
        {"an element of the variable written",
         "செயல் f(t):\n    n = t\n    n[0] = 1\n    திரும்பு n\nஅச்சிடு f([0])\n", false},
        {"a value worked out of its own",
         "செயல் f(t):\n    n = t\n    n = n இணை \"x\"\n    திரும்பு n\nஅச்சிடு f(\"a\")\n", false},
        {"only values of its own",
         "செயல் f(t):\n    n = [t]\n    n = [t, t]\n    திரும்பு n\nஅச்சிடு f(1)\n", false},
        {"given in a loop and read only there",
         "செயல் f(t):\n    s = 0\n    ஒவ்வொன்றாக i இல் வரம்பு(2):\n        r = t[i]\n        s = s கூட்டு r[0]\n    திரும்பு s\n"
         "அச்சிடு f([[1], [2]])\n",
         true},
        {"given in a loop and read after it",
         "செயல் f(t):\n    ஒவ்வொன்றாக i இல் வரம்பு(2):\n        r = t[i]\n    திரும்பு r\nஅச்சிடு f([[1], [2]])\n", false},
        {"pointed at a loop's item",
         "செயல் f(t):\n    s = 0\n    ஒவ்வொன்றாக x இல் t:\n        r = x\n        s = s கூட்டு r[0]\n    திரும்பு s\n"
         "அச்சிடு f([[1], [2]])\n",
         false},
        {"read at the top level too",
         "செயல் f(t):\n    n = t\n    திரும்பு n\nஅச்சிடு f(1)\nஅச்சிடு n\n", false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Matches the beginning of the cursor's declaration, with the name prefix _kv_cur_, so a
        // mere mention of the type does not count.
        EXPECT_EQ(cpp.find("KovuraiCursor _kv_cur_") != std::string::npos, row.cursor) << row.what << "\n" << cpp;
    }
}

}  // namespace

namespace {

// Three statements that swap two places through a variable swap them where
// they are held; a place whose key the statements may change, places one
// inside the other, or a value only read (a parameter the caller holds)
// keep the three statements alone.
TEST(CallsSwaps, TwoPlacesAreSwappedWhereTheyAreHeldOnlyWhereTheStatementsChangeNothingElse) {
    // Each row has two answers, since swapping in place and keeping the third variable's value are
    // decided separately.
    struct Row {
        const char* what;
        std::string source;
        // True when the three statements are expected to become one swap through fn_swap_held.
        bool swapped;
        // True when the swap still has to store the value in the variable t, because something
        // reads t afterwards. It is compared only for rows that swap.
        bool keptInTheVariable;
    };
    // Lists inside a list, so that an element can be a whole list as well as a cell, and a second
    // list for the rows that swap two variables.
    const char* lists = "a = [[1], [2], [3]]\nb = [0]\n";
    // Ends after the fields, so a row can go on with a method of the structure or start a new
    // statement at the left margin. Two members are needed for the rows that mix h and g.
    const char* heap = "கட்டமைப்பு H:\n    h = [[1], [2]]\n    g = [[3], [4]]\n";
    // The rows change the places first and the later use of t afterwards. A lambda that mentions t
    // or t கூட்டிசேர் [1] counts as a read, so t keeps its value. When two functions each use t
    // for their own swap and nothing else reads it, the store is dropped in both. With p = o the
    // places o.h[0] and p.h[1] look like different objects but share one, so they are left as
    // three statements.
    const Row rows[] = {
        {"two elements of a list, the variable read afterwards",
         std::string(lists) + "i = 0\nt = a[i]\na[i] = a[i கூட்டு 1]\na[i கூட்டு 1] = t\nஅச்சிடு t\n", true, true},
        {"in a function, the variable its own",
         std::string(lists) + "செயல் f(i):\n    t = a[i]\n    a[i] = a[2]\n    a[2] = t\nf(0)\n", true, false},
        {"in a function, the variable read afterwards",
         std::string(lists) + "செயல் f(i):\n    t = a[i]\n    a[i] = a[2]\n    a[2] = t\n    அச்சிடு t\nf(0)\n", true, true},
        {"two variables", std::string(lists) + "t = a\na = b\nb = t\nஅச்சிடு t\n", true, true},
        {"cells of a grid", std::string(lists) + "t = a[0][0]\na[0][0] = a[1][0]\na[1][0] = t\nஅச்சிடு t\n", true,
         true},
        // a variable the program reads only in swaps' last statements
        {"two elements of a list, the variable read only by the swap",
         std::string(lists) + "i = 0\nt = a[i]\na[i] = a[i கூட்டு 1]\na[i கூட்டு 1] = t\n", true, false},
        {"swaps through one variable in two functions, read by no other code",
         std::string(lists) + "செயல் f():\n    t = a[0]\n    a[0] = a[1]\n    a[1] = t\n    திரும்பு 0\n"
                              "செயல் g():\n    t = a[2]\n    a[2] = a[1]\n    a[1] = t\n    திரும்பு 0\nf()\ng()\n",
         true, false},
        {"the same, the variable read in a lambda",
         std::string(lists) + "செயல் f():\n    t = a[0]\n    a[0] = a[1]\n    a[1] = t\n    திரும்பு 0\n"
                              "h = (x) => t\nf()\n",
         true, true},
        {"the same, one swap's second statement calling a function",
         std::string(lists) + "செயல் k():\n    திரும்பு [5]\nசெயல் f():\n    t = a[0]\n    a[0] = a[1]\n    a[1] = t\n"
                              "    திரும்பு 0\nt = a[2]\na[2] = k()\nb = t\nf()\n",
         true, true},
        {"the same, the variable added to", std::string(lists) + "t = a[0]\na[0] = a[1]\na[1] = t\nt கூட்டிசேர் [1]\n",
         true, true},
        {"a place inside the other", std::string(lists) + "t = a[0]\na[0] = a[1][0]\na[1][0] = t\n", false, false},
        {"a key that reads the list", std::string(lists) + "t = a[a[0][0]]\na[a[0][0]] = a[2]\na[2] = t\n", false, false},
        {"a key that calls a function",
         std::string(lists) + "செயல் k():\n    திரும்பு 1\nt = a[k()]\na[k()] = a[2]\na[2] = t\n", false, false},
        {"the third statement storing something else", std::string(lists) + "t = a[0]\na[0] = a[1]\na[1] = b\n", false,
         false},
        {"in a program that catches faults",
         std::string(lists) + "முயற்சி:\n    t = a[0]\n    a[0] = a[1]\n    a[1] = t\nபிடி:\n    அச்சிடு பிழை\n", false, false},
        {"a parameter the function only reads",
         "செயல் f(xs):\n    t = xs[0]\n    அச்சிடு t\n    திரும்பு 0\nசெயல் g(xs):\n    t = xs[0]\n    xs[0] = xs[1]\n"
         "    xs[1] = t\n    திரும்பு xs\nஅச்சிடு g([1, 2])\n",
         true, false},
        // elements of one member of one object's variable, as deep
        {"elements of an object's member in its method",
         std::string(heap) + "    செயல் s(தான், i, j):\n        t = தான்.h[i]\n        தான்.h[i] = தான்.h[j]\n"
                             "        தான்.h[j] = t\no = H()\no.s(0, 1)\nஅச்சிடு t\n",
         true, true},
        {"elements of an object's member by its variable",
         std::string(heap) + "o = H()\nt = o.h[0]\no.h[0] = o.h[1]\no.h[1] = t\nஅச்சிடு t\n", true, true},
        {"elements of two members",
         std::string(heap) + "o = H()\nt = o.h[0]\no.h[0] = o.g[1]\no.g[1] = t\n", false, false},
        {"the same member of two variables, which may hold one object",
         std::string(heap) + "o = H()\np = o\nt = o.h[0]\no.h[0] = p.h[1]\np.h[1] = t\n", false, false},
        {"a member's element and a cell inside another",
         std::string(heap) + "o = H()\nt = o.h[0]\no.h[0] = o.h[1][0]\no.h[1][0] = t\n", false, false},
        {"two members themselves", std::string(heap) + "o = H()\nt = o.h\no.h = o.g\no.g = t\n", false, false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Kept in a variable because the second check below applies only when a swap was made.
        bool swapped = cpp.find("fn_swap_held(") != std::string::npos;
        EXPECT_EQ(swapped, row.swapped) << row.what << "\n" << cpp;
        // The fragment is the copy of the second place into the variable, made as part of the
        // swap. Without a swap the three statements store into t themselves, so there is nothing
        // to compare.
        if (swapped)
            EXPECT_EQ(cpp.find(") = *_kv_swap_b;") != std::string::npos, row.keptInTheVariable) << row.what << "\n" << cpp;
    }
}

}  // namespace

namespace {

// A built-in that reads an argument as a text reads an element or member
// where it is held, unless another argument may change something first.
TEST(CallsBuiltins, ATextArgumentIsReadWhereItIsHeldWhenNoArgumentChangesAnything) {
    // f changes அ[0] from "a,b" to "x" and returns the separator. It is the argument that may
    // change something before the built-in reads its first text.
    const char* lists = "அ = [\"a,b\", \"c\"]\nசெயல் f():\n    அ[0] = \"x\"\n    திரும்பு \",\"\n";
    struct Row {
        const char* call;
        // True when the element is expected to go to fn_text_arg directly from its place.
        bool held;
    };
    // In the last row the split has to work on "a,b", the value that அ[0] had when the arguments
    // were written. Read where it is held after f() has run, it would be "x". In the second row
    // two elements are read and neither read changes anything, so both can stay in place.
    const Row rows[] = {
        {"பிளவு(அ[0], \",\")", true},
        {"பதில்(அ[0], அ[1], \"-\")", true},
        {"பெரியஎ(அ[1])", true},
        {"பிளவு(அ[0], f())", false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(std::string(lists) + "அச்சிடு " + row.call + "\n");
        // The element read stands directly inside fn_text_arg, without a copy made around it.
        EXPECT_EQ(cpp.find("fn_text_arg(fn_element(") != std::string::npos, row.held) << row.call << "\n" << cpp;
    }
}

}  // namespace

namespace {

// Whether the generated program moves the variable r out somewhere.
bool movesR(const std::string& cpp) {
    // Covers a read outside a loop and one inside it. The fragments end in the name r without a
    // closing bracket, so a variable whose name merely begins with r would match as well; the
    // programs tested with this function have no other such variable.
    return containsAny(cpp, {"fn_moved_out(fn_global(_kv_g_r", "fn_moved_out(fn_loop_global(_kv_g_r"});
}

// A function's own variable whose last use appends it to a list, or stores
// a list or map it made afresh, is moved there; a use after that, a loop
// appending it again, an append that may be a method's call, or a store of
// another value keeps the copy.
TEST(CallsLastUses, ATemporaryStoredElsewhereByItsLastUseIsMoved) {
    struct Row {
        const char* what;
        std::string source;
        // True when r is expected to be moved at its last use.
        bool moved;
    };
    // The function collects into out, which the rows fill or replace by way of the temporary r.
    const char* head = "செயல் f(n):\n    out = []\n";
    // The first and third rows differ in where r gets its value. Inside the loop each turn makes a
    // new [i], so the append is the last use of that value. Made once before the loop, r is
    // appended in every turn, and a move in the first turn would leave the second with nothing. A
    // structure with a method named சேர் also stops the move, since out.சேர்(r) could then run
    // program code.
    const Row rows[] = {
        {"appended last in a loop",
         std::string(head) + "    ஒவ்வொன்றாக i இல் வரம்பு(n):\n        r = [i]\n        out.சேர்(r)\n    திரும்பு out\nஅச்சிடு f(2)\n",
         true},
        {"appended, then read",
         std::string(head) + "    r = [n]\n    out.சேர்(r)\n    அச்சிடு r\n    திரும்பு out\nஅச்சிடு f(2)\n", false},
        {"given outside the loop that appends it",
         std::string(head) + "    r = [n]\n    ஒவ்வொன்றாக i இல் வரம்பு(n):\n        out.சேர்(r)\n    திரும்பு out\nஅச்சிடு f(2)\n",
         false},
        // a list or map made afresh is made again either way: stored, it is moved
        {"a list made afresh stored into another variable",
         std::string(head) + "    r = [n]\n    out = r\n    திரும்பு out\nஅச்சிடு f(2)\n", true},
        {"a map made afresh stored into an element",
         std::string(head) + "    r = {\"a\": n}\n    out = [0]\n    out[0] = r\n    திரும்பு out\nஅச்சிடு f(2)\n", true},
        // any other value keeps its copy, which goes into the target's room
        {"a copy of another value stored", "g = [1, 2]\n" + std::string(head) + "    r = g\n    out = r\n    திரும்பு out\nஅச்சிடு f(2)\n",
         false},
        {"a number stored", std::string(head) + "    r = n கூட்டு 1\n    out = r\n    திரும்பு out\nஅச்சிடு f(2)\n", false},
        {"a list made afresh, stored, then read",
         std::string(head) + "    r = [n]\n    out = r\n    அச்சிடு r\n    திரும்பு out\nஅச்சிடு f(2)\n", false},
        {"appended where an append may be a method",
         "கட்டமைப்பு K:\n    x = []\n    செயல் சேர்(தான், v):\n        தான்.x = v\n" + std::string(head) +
             "    r = [n]\n    out.சேர்(r)\n    திரும்பு out\nஅச்சிடு f(2)\n",
         false},
        {"read at the top level", std::string(head) + "    r = [n]\n    out.சேர்(r)\n    திரும்பு out\nஅச்சிடு f(2)\nஅச்சிடு r\n",
         false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Asks about r by name, as out is returned and may be moved on its own account.
        EXPECT_EQ(movesR(cpp), row.moved) << row.what << "\n" << cpp;
    }
}

// An element of a temporary given by a call or made afresh, stored into
// another variable by the temporary's last use, is moved out of it; a read
// after it, or a temporary copied from another variable, keeps the copy.
TEST(CallsLastUses, AnElementOfATemporaryStoredByItsLastUseIsMoved) {
    // Returns a fresh list of two lists, so its caller holds a value that no other variable
    // shares.
    const std::string pair = "செயல் pair(n):\n    திரும்பு [[n], [n, n]]\n";
    struct Row {
        const char* what;
        std::string source;
        bool moved;
    };
    // In the row with two elements r[0] is read first and r is still needed for r[1], so the move
    // belongs to the second store; one such move in the text satisfies the check. In the last row
    // r is a copy of g, which the program prints afterwards.
    const Row rows[] = {
        {"given by a call", pair + "செயல் f(n):\n    r = pair(n)\n    x = r[1]\n    திரும்பு x\nஅச்சிடு f(2)\n", true},
        {"made afresh", "செயல் f(n):\n    r = [[n], [n]]\n    x = r[0]\n    திரும்பு x\nஅச்சிடு f(2)\n", true},
        {"read again after", pair + "செயல் f(n):\n    r = pair(n)\n    x = r[1]\n    அச்சிடு r\n    திரும்பு x\nஅச்சிடு f(2)\n",
         false},
        {"two elements, the first not its last use",
         pair + "செயல் f(n):\n    r = pair(n)\n    x = r[0]\n    அச்சிடு x\n    x = r[1]\n    திரும்பு x\nஅச்சிடு f(2)\n", true},
        {"a copy of another variable",
         "g = [[1], [2]]\nசெயல் f(n):\n    r = g\n    x = r[1]\n    திரும்பு x\nஅச்சிடு f(2)\nஅச்சிடு g\n", false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // The move stands around the element read, fn_moved_out(fn_element(...)), and so takes one
        // item and not the whole of r. Both ways of reading r are accepted.
        EXPECT_EQ(containsAny(cpp, {"fn_moved_out(fn_element(fn_global(_kv_g_r", "fn_moved_out(fn_element(fn_loop_global(_kv_g_r"}),
                  row.moved)
            << row.what << "\n" << cpp;
    }
}

// Elements of the variable a call is stored over, given to it by keys
// written as numbers or texts, each once, are taken out of the old value.
TEST(CallsStoredOver, ElementsOfTheVariableStoredOverAreTakenOut) {
    // Changes both parameters, so each needs a value of its own, and returns them the other way
    // round. The old value of h is replaced by the result, which is why its two lists can be given
    // away.
    const std::string play = "செயல் play(a, b):\n    a.சேர்(1)\n    b.சேர்(2)\n    திரும்பு [b, a]\n";
    struct Row {
        const char* what;
        std::string source;
        // A count and not a flag, because both elements have to be taken out: one move and one
        // copy would be a different result.
        int moved;
    };
    // The keys 0 and 1 are written numbers, so the two elements are known to be different. With
    // h[0] twice both parameters would want the same list, and with h[i] the key is known only at
    // run time and could be 0 as well. In the row that stores into k, h keeps its value and must
    // not lose its elements.
    const Row rows[] = {
        {"both halves", play + "h = [[], []]\nh = play(h[0], h[1])\nஅச்சிடு h\n", 2},
        {"one half twice", play + "h = [[], []]\nh = play(h[0], h[0])\nஅச்சிடு h\n", 0},
        {"a key worked out", play + "h = [[], []]\ni = 1\nh = play(h[0], h[i])\nஅச்சிடு h\n", 0},
        {"the function reads the variable", "செயல் play(a, b):\n    a.சேர்(நீளம்(h))\n    b.சேர்(2)\n    திரும்பு [b, a]\n"
                                            "h = [[], []]\nh = play(h[0], h[1])\nஅச்சிடு h\n", 0},
        {"another variable stored", play + "h = [[], []]\nk = play(h[0], h[1])\nஅச்சிடு k\n", 0},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        int moved = 0;
        // Counts the occurrences by starting each search one byte after the last match. For the
        // first row the search finds two places and then npos, which ends the loop.
        for (size_t at = cpp.find("fn_moved_out(fn_element(fn_global(_kv_g_h"); at != std::string::npos;
             at = cpp.find("fn_moved_out(fn_element(fn_global(_kv_g_h", at + 1))
            ++moved;
        // Zero in a false row means that no element of h was taken out anywhere in the program.
        EXPECT_EQ(moved, row.moved) << row.what << "\n" << cpp;
    }
}

// A method's own variable is a temporary as a function's is: its last use
// storing it into a member is moved, unless other code may read it or run
// between its value and that use.
TEST(CallsLastUses, AMethodsTemporaryStoredByItsLastUseIsMoved) {
    struct Row {
        const char* what;
        std::string source;
        // True when the method's variable r is expected to be moved into the member.
        bool moved;
    };
    // Opens the method fill and gives r its first value there. The pieces added by the rows have
    // to be indented by eight blanks to stay in the method's body.
    const std::string structure = "கட்டமைப்பு K:\n    x = []\n    செயல் fill(தான், n):\n        r = []\n";
    // The last use of r in the method, and the place where the move is expected.
    const std::string store = "        தான்.x = r\n";
    // Makes an object, runs the method and reads the member, so that neither the structure nor the
    // method is left unused.
    const std::string use = "k = K()\nk.fill(2)\nஅச்சிடு k.x\n";
    // r is a program variable as far as the C++ is concerned, so another method or function that
    // writes r while fill is running would change the value that fill is about to store. In the
    // last row g writes r and then calls its parameter, which may be k.fill, so the two could be
    // running at the same time.
    const Row rows[] = {
        {"filled, then stored into a member", structure + "        r.சேர்(n)\n" + store + use, true},
        {"read by the program", structure + "        r.சேர்(n)\n" + store + use + "அச்சிடு r\n", false},
        {"mentioned by another method it runs",
         structure + "        தான்.other()\n        r.சேர்(n)\n" + store + "    செயல் other(தான்):\n        r = [1]\n" + use, false},
        {"mentioned by a function the method runs",
         "செயல் g():\n    r = [1]\n    திரும்பு r\n" + structure + "        r.சேர்(g())\n" + store + use, false},
        {"mentioned by a function that runs a function value",
         "செயல் g(h):\n    r = [1]\n    h()\n    திரும்பு r\n" + structure + "        r.சேர்(n)\n" + store + use +
             "அச்சிடு g(k.fill)\n",
         false},
    };
    for (const Row& row : rows) {
        std::string cpp = generateCpp(row.source);
        // Uses the same question as the tests of functions above, since a method's temporary is
        // written as a program variable too.
        EXPECT_EQ(movesR(cpp), row.moved) << row.what << "\n" << cpp;
    }
}

}  // namespace
