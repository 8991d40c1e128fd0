// Dynamic values: text forms, script-literal forms, type names, numeric
// readings, comparisons, indexes, arithmetic, conversion and truth.
#include "prelude_all.h"

#include <climits>
#include <limits>

#include "test_support.h"

namespace {

using List = std::vector<std::any>;
using Map = std::map<std::string, std::any>;

std::any text(const char* s) { return std::string(s); }
std::any letter(const char* s) { return _KovuraiChar{s}; }

std::any timeValue() {
    _KovuraiTime t = std::make_shared<std::tm>();
    t->tm_year = 125;
    t->tm_mon = 2;
    t->tm_mday = 5;
    t->tm_hour = 14;
    t->tm_min = 7;
    t->tm_sec = 9;
    return t;
}

std::any object() { return std::shared_ptr<_StructBase>(std::make_shared<_StructBase>()); }

// The kind and text of a result, or the text of what it threw.
std::string outcome(const std::function<std::any()>& operation) {
    try {
        std::any result = operation();
        return என்னவகை_கண்டுபிடி(result) + "|" + fn_any_to_string(result);
    } catch (const std::bad_any_cast&) {
        return "throws bad_any_cast";
    } catch (const std::exception& error) {
        return std::string("throws ") + error.what();
    }
}

const std::string kDivision = "throws சுழியத்தால் (0) வகுக்க முடியாது!";
const std::string kMismatch = "throws பொருந்தாத தரவு வகை (Type Mismatch)!";
const std::string kOverflow = "throws எண் எல்லை மீறல் (Overflow).";

struct TextCase {
    const char* name;
    std::any value;
    const char* text;
    const char* json;
    const char* typeName;
};

TEST(ValueText, EveryKindHasItsTextScriptFormAndTypeName) {
    const std::function<std::any(std::any)> one = [](std::any a) { return a; };
    const std::function<std::any()> none = []() { return std::any(); };
    const std::function<std::any(std::any, std::any, std::any, std::any)> four;
    const TextCase cases[] = {
        {"integer", -42LL, "-42", "-42", "எண் "},
        {"length integer", 7, "7", "7", "எண் "},
        {"decimal", 2.5L, "2.500000", "2.500000", "தசம_எண்"},
        {"decimal zero", 0.0L, "0.000000", "0.000000", "தசம_எண்"},
        {"text", text("வணக்கம் 'x' \"y\" \\ \n"), "வணக்கம் 'x' \"y\" \\ \n",
         "'வணக்கம் \\'x\\' \\\"y\\\" \\\\ \\n'", "உரை"},
        {"letter", letter("அ"), "அ", "'அ'", "எழுத்து"},
        {"byte letter", 'z', "z", "'z'", "எழுத்து"},
        {"true", true, "மெய்", "true", "நிலை "},
        {"false", false, "பொய்", "false", "நிலை "},
        {"time", timeValue(), "05-03-2025 14:07:09", "null", "நேரம் "},
        {"list", List{text("a"), 1LL, 1.5L}, "[a, 1, 1.500000]", "['a', 1, 1.500000]", "பட்டியல்"},
        {"empty list", List{}, "[]", "[]", "பட்டியல்"},
        {"list of an empty map", List{Map{}}, "[{}]", "[{}]", "பட்டியல்"},
        {"map in key order", Map{{"b", 2LL}, {"a", text("x")}}, "{\"a\": x, \"b\": 2}",
         "{'a': 'x', 'b': 2}", "அகராதி"},
        {"map key quoting", Map{{"it's\n", true}}, "{\"it's\n\": மெய்}", "{'it\\'s\n': true}", "அகராதி"},
        {"function", one, "[வினை]", "null", "வினை"},
        {"function of none", none, "[வினை]", "null", "வினை"},
        {"function of four", four, "[தெரியாத வகை]", "null", "வினை"},
        {"time holding nothing", static_cast<std::tm*>(nullptr), "[தெரியாத வகை]", "null", "நேரம் "},
        {"object", object(), "[பொருள்]", "null", "பொருள் "},
        {"nothing", std::any(), "[தெரியாத வகை]", "null", "தெரியாத_வகை (Unknown)"},
        {"web float", 1.5f, "[தெரியாத வகை]", "null", "தெரியாத_வகை (Unknown)"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(fn_any_to_string(c.value), c.text) << c.name;
        EXPECT_EQ(fn_any_to_json(c.value), c.json) << c.name;
        EXPECT_EQ(என்னவகை_கண்டுபிடி(c.value), c.typeName) << c.name;
    }
}

TEST(ValueText, OldStyleTimePointersStillRead) {
    std::tm t{};
    t.tm_year = 100;
    t.tm_mon = 0;
    t.tm_mday = 1;
    EXPECT_EQ(fn_any_to_string(std::any(&t)), "01-01-2000 00:00:00");
    EXPECT_EQ(என்னவகை_கண்டுபிடி(std::any(&t)), "நேரம் ");
}

TEST(ValueNumbers, GetDoubleReadsOnlyNumbers) {
    EXPECT_EQ(fn_get_double(3LL), 3.0L);
    EXPECT_EQ(fn_get_double(4), 4.0L);
    EXPECT_EQ(fn_get_double(2.5L), 2.5L);
    EXPECT_EQ(fn_get_double(text("7")), 0.0L);
    EXPECT_EQ(fn_get_double(true), 0.0L);
}

struct CompareCase {
    std::any left;
    std::any right;
    const char* op;
    bool expected;
};

TEST(ValueCompare, NumbersTextsAndTruthValues) {
    const CompareCase cases[] = {
        {2LL, 2.0L, "சமம்", true},
        {2LL, 2.0L, "==", true},
        {3LL, 2, ">", true},
        {3LL, 2, "பெரிது", true},
        {2.5L, 3LL, "<", true},
        {2.5L, 3LL, "சிறிது", true},
        {3LL, 3LL, ">=", true},
        {3LL, 4LL, "பெரிதுசமம்", false},
        {3LL, 3LL, "<=", true},
        {4LL, 3LL, "சிறிதுசமம்", false},
        {1LL, 2LL, "!=", true},
        {1LL, 1LL, "சமமில்லை", false},
        {3LL, 2LL, "<>", false},
        {1LL, text("1"), "==", false},
        {1LL, text("1"), "!=", false},
        {text("a"), text("a"), "==", true},
        {text("a"), text("b"), "சமமில்லை", true},
        {text("a"), text("b"), "<", false},
        {letter("அ"), text("அ"), "==", true},
        {'x', text("x"), "==", true},
        {'x', letter("y"), "!=", true},
        {true, true, "==", true},
        {true, false, "!=", true},
        {true, false, ">", false},
        {List{}, List{}, "==", false},
        {List{}, List{}, "!=", false},
        {Map{}, Map{}, "==", false},
        {true, 1LL, "==", false},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(fn_compare_any(c.left, c.right, c.op), c.expected)
            << fn_any_to_string(c.left) << " " << c.op << " " << fn_any_to_string(c.right);
}

// The named operators the generator writes give what the words give, for
// every pair of a grid of kinds (integers at the ends of their range
// included, which the integer path compares without a decimal).
// A comparison with a text written in the program gives what the text as a
// value gives, for values of every kind, and so does the one inlined in
// loops (texts of one length and first byte included).
TEST(ValueCompare, WrittenTextsCompareAsTextValues) {
    const std::any values[] = {text("x"), text(""), text("அ"), letter("x"), letter("அ"), std::any('x'),
                               std::any(1LL), std::any(true), std::any(List{}), std::any(), text("xy"),
                               text("ஆ"), letter("y")};
    const char* texts[] = {"x", "", "அ", "1", "xz", "xy", "ஆ"};
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal,   KovuraiCompare::NotEqual,     KovuraiCompare::Greater,
                                    KovuraiCompare::Less,    KovuraiCompare::GreaterEqual, KovuraiCompare::LessEqual};
    for (const std::any& value : values)
        for (const char* written : texts)
            for (KovuraiCompare kind : kinds) {
                EXPECT_EQ(fn_compare_text(value, written, kind), fn_compare_values(value, text(written), kind))
                    << fn_any_to_string(value) << " " << written << " " << static_cast<int>(kind);
                EXPECT_EQ(fn_loop_compare_text(value, written, kind), fn_compare_values(value, text(written), kind))
                    << fn_any_to_string(value) << " " << written << " " << static_cast<int>(kind);
            }
}

TEST(ValueCompare, NamedOperatorsAgreeWithTheWords) {
    const std::any values[] = {LLONG_MAX,   LLONG_MAX - 1, LLONG_MIN, -1LL,        0LL,    2LL,
                               2,           2.0L,          2.5L,      -0.0L,       text("2"), text("அ"),
                               letter("அ"), 'x',           true,      false,       List{},  std::any()};
    const std::pair<const char*, KovuraiCompare> operators[] = {
        {"சமம்", KovuraiCompare::Equal},         {"சமமில்லை", KovuraiCompare::NotEqual},
        {"பெரிது", KovuraiCompare::Greater},      {"சிறிது", KovuraiCompare::Less},
        {"பெரிதுசமம்", KovuraiCompare::GreaterEqual}, {"சிறிதுசமம்", KovuraiCompare::LessEqual},
    };
    for (const std::any& left : values)
        for (const std::any& right : values)
            for (const auto& [word, kind] : operators)
                EXPECT_EQ(fn_compare_any(left, right, kind), fn_compare_any(left, right, std::string_view(word)))
                    << fn_any_to_string(left) << " " << word << " " << fn_any_to_string(right);
    EXPECT_TRUE(fn_compare_any(LLONG_MAX, LLONG_MAX - 1, KovuraiCompare::Greater));
    EXPECT_FALSE(fn_compare_any(LLONG_MAX, LLONG_MAX - 1, KovuraiCompare::Equal));
    EXPECT_FALSE(fn_compare_any(3LL, 2LL, KovuraiCompare::Unknown));
}

// A slot binds to its variable's entry on first use, making the entry as a
// look-up by name does, and keeps reaching the same entry.
TEST(ValueGlobals, SlotsBindOnFirstUseAndStayOnTheirEntry) {
    std::any* slot = nullptr;
    EXPECT_EQ(global_vars.count("_kv_test_slot"), 0u);
    EXPECT_FALSE(fn_global(slot, "_kv_test_slot").has_value());
    ASSERT_EQ(global_vars.count("_kv_test_slot"), 1u);
    EXPECT_EQ(slot, &global_vars["_kv_test_slot"]);
    fn_global(slot, "_kv_test_slot") = 5LL;
    for (int i = 0; i < 100; ++i) global_vars["_kv_test_other_" + std::to_string(i)] = i;
    EXPECT_EQ(std::any_cast<long long>(global_vars.at("_kv_test_slot")), 5LL);
    global_vars["_kv_test_slot"] = text("பின்");
    EXPECT_EQ(fn_any_to_string(fn_global(slot, "_kv_test_slot")), "பின்");
    std::any* again = nullptr;
    EXPECT_EQ(&fn_global(again, "_kv_test_slot"), slot);
}

// A member read takes the object of a method as it is and any other value
// out of its std::any; a value that holds no object throws.
TEST(ValueObjects, ObjectOfAMethodOrOfAValue) {
    auto object = std::make_shared<_StructBase>();
    std::shared_ptr<_StructBase> self = object;
    std::any held = self;
    EXPECT_EQ(&fn_object_of(self), &self);
    EXPECT_EQ(fn_object_of(held).get(), object.get());
    EXPECT_THROW(fn_object_of(std::any(1LL)), std::bad_any_cast);
    EXPECT_THROW(fn_object_of(std::any()), std::bad_any_cast);
    EXPECT_EQ(std::any_cast<long long>(fn_set_property(self, "அ", 1LL, "", 0)), 1LL);
    EXPECT_EQ(std::any_cast<long long>(fn_set_property(held, "ஆ", 2LL, "", 0)), 2LL);
    fn_store_property(self, "இ", 3LL, "", 0);
    fn_store_property(held, "அ", text("மாற்றம்"), "", 0);
    EXPECT_EQ(object->properties.size(), 3u);
    EXPECT_EQ(fn_any_to_string(object->properties.at("இ")), "3");
    EXPECT_EQ(fn_any_to_string(fn_get_property(fn_object_of(held), "அ", "", 0)), "மாற்றம்");
    // An empty object and a value that is no object end the program.
    EXPECT_EXIT(fn_set_property(std::shared_ptr<_StructBase>(), "அ", 1LL, "", 3), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_set_property(std::any(1LL), "அ", 1LL, "", 3), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_store_property(std::shared_ptr<_StructBase>(), "அ", 1LL, "", 3), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_store_property(std::any(1LL), "அ", 1LL, "", 3), ::testing::ExitedWithCode(1), "");
}

TEST(ValueIndex, IntegersAndTruncatedDecimals) {
    EXPECT_EQ(fn_index(5LL), 5);
    EXPECT_EQ(fn_index(6), 6);
    EXPECT_EQ(fn_index(std::any(7)), 7);
    EXPECT_EQ(fn_index(std::any(2.9L)), 2);
    EXPECT_EQ(fn_index(std::any(-2.9L)), -2);
    EXPECT_EQ(fn_index(std::any(1e30L)), LLONG_MAX);
    EXPECT_EQ(fn_index(std::any(-1e30L)), LLONG_MIN);
    EXPECT_EQ(fn_index(std::any(std::nanl(""))), 0);
    EXPECT_EQ(outcome([] { return std::any(fn_index(text("2"))); }), kMismatch);
    EXPECT_EQ(outcome([] { return std::any(fn_index(std::any())); }), kMismatch);
}

struct ArithmeticCase {
    const char* name;
    std::function<std::any()> operation;
    std::string expected;
};

TEST(ValueArithmetic, DynamicOperationsOnEveryMixOfNumbers) {
    const ArithmeticCase cases[] = {
        {"7/2", [] { return fn_div_any(7LL, 2LL); }, "எண் |3"},
        {"-7/2", [] { return fn_div_any(-7LL, 2LL); }, "எண் |-3"},
        {"7/2.0", [] { return fn_div_any(7LL, 2.0L); }, "தசம_எண்|3.500000"},
        {"7/int 2", [] { return fn_div_any(7LL, 2); }, "எண் |3"},
        {"7.5/2.5", [] { return fn_div_any(7.5L, 2.5L); }, "தசம_எண்|3.000000"},
        {"1/0.0", [] { return fn_div_any(1LL, 0.0L); }, kDivision},
        {"1/-0.0", [] { return fn_div_any(1LL, -0.0L); }, kDivision},
        {"1/int 0", [] { return fn_div_any(1LL, 0); }, kDivision},
        {"text/0", [] { return fn_div_any(text("a"), 0LL); }, kDivision},
        {"text/2", [] { return fn_div_any(text("a"), 2LL); }, "throws bad_any_cast"},
        {"min/-1", [] { return fn_div_any(LLONG_MIN, -1LL); }, kOverflow},
        {"min/int -1", [] { return fn_div_any(LLONG_MIN, -1); }, kOverflow},
        {"3+4", [] { return fn_add_any(3LL, 4LL); }, "எண் |7"},
        {"int 3+4", [] { return fn_add_any(3, 4LL); }, "எண் |7"},
        {"1+2.5", [] { return fn_add_any(1LL, 2.5L); }, "தசம_எண்|3.500000"},
        {"text+1", [] { return fn_add_any(text("x"), 1LL); }, "உரை|x1"},
        {"text+2.5", [] { return fn_add_any(text("x"), 2.5L); }, "உரை|x2.500000"},
        {"list+list", [] { return fn_add_any(List{1LL}, List{}); }, "உரை|[1][]"},
        {"true+false", [] { return fn_add_any(true, false); }, "உரை|மெய்பொய்"},
        {"max+1 wraps", [] { return fn_add_any(LLONG_MAX, 1LL); }, "எண் |" + std::to_string(LLONG_MIN)},
        {"10-2.5", [] { return fn_sub_any(10LL, 2.5L); }, "தசம_எண்|7.500000"},
        {"10-3", [] { return fn_sub_any(10LL, 3); }, "எண் |7"},
        {"min-1 wraps", [] { return fn_sub_any(LLONG_MIN, 1LL); }, "எண் |" + std::to_string(LLONG_MAX)},
        {"text-1", [] { return fn_sub_any(text("5"), 1LL); }, kMismatch},
        {"6*7", [] { return fn_mul_any(6LL, 7LL); }, "எண் |42"},
        {"1.5*2", [] { return fn_mul_any(1.5L, 2LL); }, "தசம_எண்|3.000000"},
        {"max*2 wraps", [] { return fn_mul_any(LLONG_MAX, 2LL); }, "எண் |-2"},
        {"true*2", [] { return fn_mul_any(true, 2LL); }, kMismatch},
        {"7%3", [] { return fn_mod_any(7LL, 3LL); }, "எண் |1"},
        {"-7%3", [] { return fn_mod_any(-7LL, 3LL); }, "எண் |-1"},
        {"7.5%2", [] { return fn_mod_any(7.5L, 2LL); }, "தசம_எண்|1.500000"},
        {"7%0", [] { return fn_mod_any(7LL, 0LL); }, kDivision},
        {"7%0.0", [] { return fn_mod_any(7LL, 0.0L); }, kDivision},
        {"min%-1", [] { return fn_mod_any(LLONG_MIN, -1LL); }, "எண் |0"},
        {"text%2", [] { return fn_mod_any(text("7"), 2LL); }, kMismatch},
        {"-5", [] { return fn_neg_any(5LL); }, "எண் |-5"},
        {"-2.5", [] { return fn_neg_any(2.5L); }, "தசம_எண்|-2.500000"},
        {"-min wraps", [] { return fn_neg_any(LLONG_MIN); }, "எண் |" + std::to_string(LLONG_MIN)},
        {"-text", [] { return fn_neg_any(text("1")); }, kMismatch},
    };
    for (const ArithmeticCase& c : cases) EXPECT_EQ(outcome(c.operation), c.expected) << c.name;
}

TEST(ValueArithmetic, TypedIntegerOperationsNeverEndTheProgram) {
    const ArithmeticCase cases[] = {
        {"add", [] { return std::any(fn_int_add(LLONG_MAX, 1)); }, "எண் |" + std::to_string(LLONG_MIN)},
        {"sub", [] { return std::any(fn_int_sub(3, 5)); }, "எண் |-2"},
        {"mul", [] { return std::any(fn_int_mul(LLONG_MIN, -1)); }, "எண் |" + std::to_string(LLONG_MIN)},
        {"neg", [] { return std::any(fn_int_neg(7)); }, "எண் |-7"},
        {"div", [] { return std::any(fn_int_div(-9, 2)); }, "எண் |-4"},
        {"div by 0", [] { return std::any(fn_int_div(1, 0)); }, kDivision},
        {"min div -1", [] { return std::any(fn_int_div(LLONG_MIN, -1)); }, kOverflow},
        {"mod", [] { return std::any(fn_int_mod(9, -4)); }, "எண் |1"},
        {"mod by 0", [] { return std::any(fn_int_mod(1, 0)); }, kDivision},
        {"min mod -1", [] { return std::any(fn_int_mod(LLONG_MIN, -1)); }, "எண் |0"},
        {"decimal mod", [] { return std::any(fn_dec_mod(-7.5L, 2.0L)); }, "தசம_எண்|-1.500000"},
        {"decimal mod by 0", [] { return std::any(fn_dec_mod(1.0L, 0.0L)); }, kDivision},
    };
    for (const ArithmeticCase& c : cases) EXPECT_EQ(outcome(c.operation), c.expected) << c.name;
}

// The typed steps give, for every pair of numbers, what the dynamic
// operations give: the same kind, the same value, the same error.
TEST(ValueArithmetic, TypedNumberStepsAgreeWithTheDynamicOperations) {
    const std::any numbers[] = {0LL, 7LL, -7LL, 2LL, -1LL, LLONG_MIN, LLONG_MAX, 2, 0, 2.5L, 0.0L, -0.0L, -7.5L};
    using Dynamic = std::any (*)(const std::any&, const std::any&);
    using Typed = KovuraiNumber (*)(const KovuraiNumber&, const KovuraiNumber&);
    const struct {
        const char* name;
        Dynamic dynamic;
        Typed typed;
    } steps[] = {
        {"add", fn_add_any, fn_number_add}, {"sub", fn_sub_any, fn_number_sub}, {"mul", fn_mul_any, fn_number_mul},
        {"div", fn_div_any, fn_number_div}, {"mod", fn_mod_any, fn_number_mod},
    };
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal,   KovuraiCompare::NotEqual,     KovuraiCompare::Greater,
                                    KovuraiCompare::Less,    KovuraiCompare::GreaterEqual, KovuraiCompare::LessEqual};
    for (const std::any& a : numbers) {
        ASSERT_TRUE(fn_holds_number(a) && fn_holds_number<long double>(a));
        // the order the kinds are tried in changes nothing
        KovuraiNumber first = fn_number(a), decimalFirst = fn_number<long double>(a);
        EXPECT_EQ(first.decimal, decimalFirst.decimal);
        EXPECT_EQ(fn_any_to_string(fn_number_value(first)), fn_any_to_string(fn_number_value(decimalFirst)));
        for (const std::any& b : numbers) {
            std::string pair = fn_any_to_string(a) + " " + fn_any_to_string(b);
            for (const auto& step : steps) {
                std::string dynamic = outcome([&] { return step.dynamic(a, b); });
                std::string typed = outcome([&] { return fn_number_value(step.typed(fn_number(a), fn_number(b))); });
                EXPECT_EQ(typed, dynamic) << step.name << " " << pair;
            }
            for (KovuraiCompare kind : kinds)
                EXPECT_EQ(fn_number_compare(fn_number(a), fn_number(b), kind), fn_compare_any(a, b, kind))
                    << static_cast<int>(kind) << " " << pair;
        }
        EXPECT_EQ(outcome([&] { return fn_number_value(fn_number_neg(fn_number(a))); }),
                  outcome([&] { return fn_neg_any(a); }))
            << fn_any_to_string(a);
    }
}

// Only numbers take the typed steps; a variable keeps the kind the stored
// number has, in the value it holds when that is of the same kind.
TEST(ValueArithmetic, TypedNumbersAreTestedAndStoredByKind) {
    for (const std::any& number : {std::any(1LL), std::any(2.5L), std::any(3)}) {
        EXPECT_TRUE(fn_holds_number(number));
        EXPECT_TRUE(fn_holds_number<long double>(number));
    }
    for (const std::any& other : {text("1"), std::any(true), std::any(), letter("அ"), std::any(List{1LL})}) {
        EXPECT_FALSE(fn_holds_number(other));
        EXPECT_FALSE(fn_holds_number<long double>(other));
    }

    std::any slot = 2.5L;
    const long double* held = std::any_cast<long double>(&slot);
    fn_store_number(slot, fn_number(4.5L));
    EXPECT_EQ(std::any_cast<long double>(&slot), held);  // the same value, changed in place
    EXPECT_EQ(outcome([&] { return slot; }), "தசம_எண்|4.500000");
    fn_store_number(slot, fn_number(3LL));
    EXPECT_EQ(outcome([&] { return slot; }), "எண் |3");
    slot = text("x");
    fn_store_number(slot, fn_number(-1.5L));
    EXPECT_EQ(outcome([&] { return slot; }), "தசம_எண்|-1.500000");
    slot = 7;  // an int, as the web state keeps some
    fn_store_number(slot, fn_number(8LL));
    EXPECT_EQ(slot.type(), typeid(long long));
}

// The plain typed form: two integers take the integer operations, any
// other two numbers the decimal ones (C++'s operators between a long long
// and a long double, fn_dec_div, fn_dec_mod), as the generator writes them;
// each gives what the dynamic operation gives, errors included.
TEST(ValueArithmetic, PlainTypedFormAgreesWithTheDynamicOperations) {
    const std::any numbers[] = {0LL, 7LL, -7LL, 2LL, -1LL, LLONG_MIN, LLONG_MAX, 2.5L, 0.0L, -0.0L, -7.5L, 1e30L};
    struct Pair {
        bool integers;
        long long i, j;
        long double x, y;
    };
    using Dynamic = std::any (*)(const std::any&, const std::any&);
    const struct {
        const char* name;
        Dynamic dynamic;
        std::any (*typed)(const Pair&);
    } steps[] = {
        {"add", fn_add_any, [](const Pair& p) { return p.integers ? std::any(fn_int_add(p.i, p.j)) : std::any(p.x + p.y); }},
        {"sub", fn_sub_any, [](const Pair& p) { return p.integers ? std::any(fn_int_sub(p.i, p.j)) : std::any(p.x - p.y); }},
        {"mul", fn_mul_any, [](const Pair& p) { return p.integers ? std::any(fn_int_mul(p.i, p.j)) : std::any(p.x * p.y); }},
        {"div", fn_div_any,
         [](const Pair& p) { return p.integers ? std::any(fn_int_div(p.i, p.j)) : std::any(fn_dec_div(p.x, p.y)); }},
        {"mod", fn_mod_any,
         [](const Pair& p) { return p.integers ? std::any(fn_int_mod(p.i, p.j)) : std::any(fn_dec_mod(p.x, p.y)); }},
    };
    for (const std::any& a : numbers) {
        for (const std::any& b : numbers) {
            Pair pair{fn_is_integer(a) && fn_is_integer(b), 0, 0, fn_decimal_of(a), fn_decimal_of(b)};
            if (pair.integers) {
                ASSERT_TRUE(fn_take(a, pair.i) && fn_take(b, pair.j));
            } else {
                long double taken = 0;
                EXPECT_EQ(fn_take(a, taken), !fn_is_integer(a));  // each kind is taken as itself only
            }
            std::string names = fn_any_to_string(a) + " " + fn_any_to_string(b);
            for (const auto& step : steps)
                EXPECT_EQ(outcome([&] { return step.typed(pair); }), outcome([&] { return step.dynamic(a, b); }))
                    << step.name << " " << names;
            bool less = pair.integers ? pair.i < pair.j : pair.x < pair.y;
            EXPECT_EQ(less, fn_compare_any(a, b, KovuraiCompare::Less)) << names;
        }
    }
}

// A value is taken only as the kind it holds, an element only when there is
// one; a store keeps the stored number's kind, in place when it can.
TEST(ValueArithmetic, PlainTypedFormTakesAndStoresExactKinds) {
    long long integer = -1;
    long double decimal = -1;
    EXPECT_TRUE(fn_take(std::any(5LL), integer));
    EXPECT_EQ(integer, 5);
    EXPECT_FALSE(fn_take(std::any(5), integer));  // an int of the web state is not a long long
    EXPECT_FALSE(fn_take(std::any(2.5L), integer));
    EXPECT_FALSE(fn_take(std::any(5LL), decimal));
    EXPECT_TRUE(fn_take(std::any(2.5L), decimal));
    EXPECT_EQ(decimal, 2.5L);
    for (const std::any& other : {text("1"), std::any(true), std::any(), letter("அ"), std::any(List{1LL})})
        EXPECT_FALSE(fn_take(other, integer) || fn_take(other, decimal));
    const std::any* none = nullptr;
    std::any element = 9LL;
    EXPECT_FALSE(fn_take(none, integer));
    EXPECT_TRUE(fn_take(&element, integer));
    EXPECT_EQ(integer, 9);

    std::any slot = 2LL;
    const long long* held = std::any_cast<long long>(&slot);
    fn_store_number(slot, 3LL);
    EXPECT_EQ(std::any_cast<long long>(&slot), held);  // the same value, changed in place
    fn_store_number(slot, 1.5L);
    EXPECT_EQ(outcome([&] { return slot; }), "தசம_எண்|1.500000");
    fn_store_number(slot, 4LL);
    EXPECT_EQ(outcome([&] { return slot; }), "எண் |4");
    slot = text("x");
    fn_store_number(slot, -0.5L);
    EXPECT_EQ(outcome([&] { return slot; }), "தசம_எண்|-0.500000");
}

TEST(ValueArithmetic, NumberBuiltinsTakeIntegersAndDecimals) {
    EXPECT_EQ(std::sqrt(fn_as_decimal(16LL)), 4.0L);
    EXPECT_EQ(std::sqrt(fn_as_decimal(16.0L)), 4.0L);
    EXPECT_EQ(std::pow(fn_as_decimal(2), fn_as_decimal(10LL)), 1024.0L);
    EXPECT_EQ(outcome([] { return std::any(fn_as_decimal(text("16"))); }), kMismatch);
    EXPECT_EQ(outcome([] { return std::any(fn_as_decimal(true)); }), kMismatch);
}

TEST(ValueConversion, TextsReadAsIntegersOrDecimals) {
    const ArithmeticCase cases[] = {
        {"leading blank", [] { return fn_cast_to_number(text(" 42"), 1); }, "எண் |42"},
        {"sign", [] { return fn_cast_to_number(text("-17"), 1); }, "எண் |-17"},
        {"decimal", [] { return fn_cast_to_number(text("3.14"), 1); }, "தசம_எண்|3.140000"},
        {"hex float", [] { return fn_cast_to_number(text("0x1A"), 1); }, "தசம_எண்|26.000000"},
        {"exponent", [] { return fn_cast_to_number(text("1e3"), 1); }, "தசம_எண்|1000.000000"},
        {"too big", [] { return fn_cast_to_number(text("99999999999999999999"), 1); },
         "தசம_எண்|100000000000000000000.000000"},
        {"integer", [] { return fn_cast_to_number(5LL, 1); }, "எண் |5"},
        {"length integer", [] { return fn_cast_to_number(5, 1); }, "எண் |5"},
        {"decimal value", [] { return fn_cast_to_number(0.5L, 1); }, "தசம_எண்|0.500000"},
    };
    for (const ArithmeticCase& c : cases) EXPECT_EQ(outcome(c.operation), c.expected) << c.name;
    EXPECT_EQ(fn_cast_to_number(5, 1).type(), typeid(int)) << "a number keeps its kind";
}

struct TruthCase {
    const char* name;
    std::any value;
    bool notValue;
};

TEST(ValueLogic, NotAndTruthAreOpposites) {
    const TruthCase cases[] = {
        {"true", true, false},
        {"false", false, true},
        {"zero", 0LL, true},
        {"one", 1LL, false},
        {"int zero", 0, true},
        {"decimal zero", 0.0L, true},
        {"decimal", 0.5L, false},
        {"empty text", text(""), true},
        {"text", text("a"), false},
        {"empty letter", letter(""), true},
        {"letter", letter("அ"), false},
        {"zero byte", '\0', true},
        {"byte", 'a', false},
        {"empty list", List{}, false},
        {"empty map", Map{}, false},
        {"object", object(), false},
        {"time", timeValue(), false},
        {"nothing", std::any(), false},
    };
    for (const TruthCase& c : cases) {
        std::any result = fn_logic_not(c.value);
        ASSERT_EQ(result.type(), typeid(bool)) << c.name;
        EXPECT_EQ(std::any_cast<bool>(result), c.notValue) << c.name;
        EXPECT_EQ(fn_truth(c.value), !c.notValue) << c.name;
    }
    EXPECT_TRUE(fn_truth(5LL > 3LL));
    EXPECT_FALSE(fn_truth(0LL));
    EXPECT_TRUE(fn_truth(std::string("x")));
}

TEST(ValueModules, ResolvesBesideTheProgramOrThrows) {
    TempFolder folder;
    writeWholeFile(folder.file("கணிதம்.கொவுரை"), "x = 1\n");
    std::filesystem::create_directory(folder.file("அடைவு.கொவுரை"));
    const std::string base = folder.path() + "/";
    EXPECT_EQ(fn_resolve_module_path(base + "கணிதம்"), base + "கணிதம்.கொவுரை");
    EXPECT_EQ(outcome([&] { return std::any(fn_resolve_module_path(base + "இல்லை")); }),
              "throws தொகுப்பு (Module) கிடைக்கவில்லை!");
    EXPECT_EQ(outcome([&] { return std::any(fn_resolve_module_path(base + "அடைவு")); }),
              "throws தொகுப்பு (Module) கிடைக்கவில்லை!")
        << "a folder is no module";
}

TEST(ValueCopies, ListsAndMapsCopyWholeObjectsShare) {
    std::any list = List{1LL};
    std::any copy = list;
    std::any_cast<List&>(copy).push_back(2LL);
    EXPECT_EQ(fn_any_to_string(list), "[1]");
    std::any shared = object();
    std::any alias = shared;
    std::any_cast<std::shared_ptr<_StructBase>&>(alias)->properties["x"] = 1LL;
    EXPECT_EQ(std::any_cast<std::shared_ptr<_StructBase>&>(shared)->properties.count("x"), 1u);
}

// Appending in place gives what the copying join gives: the old value's
// text form followed by the new text, held as a text.
// A join made at once gives the text the joins two by two give.
TEST(ValueJoins, JoinedAtOnceMatchesTheJoinsTwoByTwo) {
    const std::any parts[] = {text("ab"), std::any(12LL), letter("அ"), std::any(2.5L), std::any(List{1LL}), text("")};
    std::string twoByTwo;
    for (const std::any& part : parts) twoByTwo = fn_join_text(twoByTwo, fn_any_to_string(part), "p", 1);
    EXPECT_EQ(fn_joined({fn_text_part(parts[0]), fn_text_part(parts[1]), fn_text_part(parts[2]), fn_text_part(parts[3]),
                         fn_text_part(parts[4]), fn_text_part(parts[5])},
                        "p", 1),
              twoByTwo);
    EXPECT_EQ(fn_joined({std::string_view("x"), fn_text_part(text("y"))}, "p", 1), "xy");
    EXPECT_EQ(fn_joined({}, "p", 1), "");
}

// A join stored in place gives what the join made apart gives, whether or
// not its parts read the text the target holds; the room of that text is
// kept only when none does.
TEST(ValueJoins, StoredInPlaceMatchesTheJoinMadeApart) {
    std::any target = text("a long enough text to hold its own room");
    const char* room = std::any_cast<std::string&>(target).data();
    std::any word = text("அம்");
    fn_store_joined(target, {fn_text_part(word), std::string_view("-"), fn_text_part(word)}, "p", 1);
    EXPECT_EQ(fn_any_to_string(target), "அம்-அம்");
    EXPECT_EQ(std::any_cast<std::string&>(target).data(), room) << "made in the room the text had";

    const std::string& held = std::any_cast<std::string&>(target);
    std::string_view own(held);
    fn_store_joined(target, {std::string_view("["), own, std::string_view("]"), own.substr(0, 3)}, "p", 1);
    EXPECT_EQ(fn_any_to_string(target), "[அம்-அம்]அ") << "a part viewing the old text";
    fn_store_joined(target, {std::string_view(std::any_cast<std::string&>(target)).substr(1, 3)}, "p", 1);
    EXPECT_EQ(fn_any_to_string(target), "அ");

    std::any number = std::any(12LL);
    fn_store_joined(number, {fn_text_part(number), std::string_view("!")}, "p", 1);
    EXPECT_EQ(number.type(), typeid(std::string)) << "a value of another kind becomes the text";
    EXPECT_EQ(fn_any_to_string(number), "12!");
    std::any mark = letter("x");
    fn_store_joined(mark, {fn_text_part(mark), fn_text_part(mark)}, "p", 1);
    EXPECT_EQ(fn_any_to_string(mark), "xx");
}

TEST(ValueJoins, AppendInPlaceMatchesTheCopyingJoin) {
    struct Case {
        std::any start;
        std::string appended;
    } cases[] = {
        {text("அ"), "ஆ"}, {text(""), ""},      {std::any(5LL), "7"}, {std::any(2.5L), "x"},
        {letter("க"), "ா"}, {List{std::any(1LL)}, "z"}, {std::any(true), "!"}, {std::any(), "?"},
    };
    for (Case& c : cases) {
        const std::string joined = fn_any_to_string(c.start) + c.appended;
        fn_append_text(c.start, c.appended, "", 0);
        EXPECT_EQ(outcome([&] { return c.start; }), "உரை|" + joined);
    }
}

// Every kind of value a program holds, for the tables that set each inline
// fast path of the header against the general form it stands for.
struct KindValue {
    const char* name;
    std::any value;
};

std::vector<KindValue> everyKind() {
    const std::function<std::any(std::any)> one = [](std::any a) { return a; };
    return {
        {"integer", 7LL},
        {"negative integer", -3LL},
        {"largest integer", LLONG_MAX},
        {"int", 7},
        {"zero", 0LL},
        {"decimal", 7.0L},
        {"half", 2.5L},
        {"negative zero", -0.0L},
        {"not a number", std::numeric_limits<long double>::quiet_NaN()},
        {"true", true},
        {"false", false},
        {"text", text("அம்மா")},
        {"one-byte text", text("a")},
        {"empty text", text("")},
        {"letter", letter("a")},
        {"Tamil letter", letter("அ")},
        {"empty letter", letter("")},
        {"byte", 'a'},
        {"list", List{std::any(1LL)}},
        {"map", Map{{"k", std::any(1LL)}}},
        {"nothing", std::any()},
        {"object", object()},
        {"function", one},
        {"time", timeValue()},
    };
}

TEST(ValueFastPaths, ArithmeticOfEveryKindPairIsTheGeneralForms) {
    struct Operation {
        const char* name;
        std::any (*inline_form)(const std::any&, const std::any&);
        std::any (*general)(const std::any&, const std::any&);
    } operations[] = {
        {"add", fn_add_any, fn_add_values},
        {"sub", fn_sub_any, fn_sub_values},
        {"mul", fn_mul_any, fn_mul_values},
    };
    const std::vector<KindValue> kinds = everyKind();
    for (const Operation& operation : operations)
        for (const KindValue& a : kinds)
            for (const KindValue& b : kinds)
                EXPECT_EQ(outcome([&] { return operation.inline_form(a.value, b.value); }),
                          outcome([&] { return operation.general(a.value, b.value); }))
                    << a.name << " " << operation.name << " " << b.name;
}

TEST(ValueFastPaths, ComparisonOfEveryKindPairIsTheGeneralForm) {
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal,   KovuraiCompare::NotEqual,     KovuraiCompare::Greater,
                                    KovuraiCompare::Less,    KovuraiCompare::GreaterEqual, KovuraiCompare::LessEqual,
                                    KovuraiCompare::Unknown};
    const std::vector<KindValue> values = everyKind();
    for (KovuraiCompare kind : kinds)
        for (const KindValue& a : values)
            for (const KindValue& b : values)
                EXPECT_EQ(fn_compare_any(a.value, b.value, kind), fn_compare_values(a.value, b.value, kind))
                    << a.name << " against " << b.name << " by operator " << static_cast<int>(kind);
}

TEST(ValueFastPaths, TruthAndNotOfEveryKindAreTheGeneralForms) {
    for (const KindValue& v : everyKind()) {
        EXPECT_EQ(fn_truth(v.value), fn_truth_of(v.value)) << v.name;
        EXPECT_EQ(!fn_truth(v.value), std::any_cast<bool>(fn_logic_not(v.value))) << v.name;
    }
}

// A list's item found inline is the item itself, as the general find gives
// it; a letter of a text and a map's value go the general way.
TEST(ValueFastPaths, ElementsByWholeNumbersAreTheGeneralReads) {
    const std::any list = List{std::any(1LL), text("b"), std::any(2.5L)};
    for (long long i = 0; i < 3; ++i) {
        EXPECT_EQ(&fn_element_at(list, i, "p", 1), &fn_element(list, std::any(i), "p", 1)) << i;
        EXPECT_EQ(&fn_element_at(list, i, "p", 1), &std::any_cast<const List&>(list)[static_cast<std::size_t>(i)]);
    }
    const std::any word = text("ab");
    std::any made;
    EXPECT_EQ(outcome([&] { return fn_element_at(word, 1, "p", 1, made); }), "எழுத்து|b");
    EXPECT_EQ(outcome([&] { return fn_element_at(word, 5, "p", 1, made); }), "உரை|");
}

}  // namespace
