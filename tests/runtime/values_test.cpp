// Dynamic values: text forms, script-literal forms, type names, numeric
// readings, comparisons, indexes, arithmetic, conversion and truth.
#include "prelude_all.h"

#include <cfloat>
#include <climits>
#include <cstring>
#include <limits>
#include <random>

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

// A method for MembersGivenToANewObject: the number of its object's members.
std::any made_member_count(std::shared_ptr<_StructBase> self) {
    return static_cast<long long>(self->properties.size());
}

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

// A long double's exact value in hexadecimal, to name it in a failure.
std::string hexOf(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", v);
    return text;
}

// The long double of a sign, a biased exponent and a 64-bit significand laid
// out as x86 extended bytes.
long double extendedOf(bool negative, unsigned biased, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    unsigned top = (negative ? 0x8000u : 0u) | (biased & 0x7fffu);
    bytes[8] = static_cast<unsigned char>(top);
    bytes[9] = static_cast<unsigned char>(top >> 8);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// Counts a decimal whose text is not std::to_string's, reporting the first few.
void expectPrintfText(long double v, int& wrong) {
    std::string expected = std::to_string(v);
    std::string made = fn_decimal_text(v);
    if (made == expected) return;
    if (++wrong <= 10) ADD_FAILURE() << hexOf(v) << ": " << made << " instead of " << expected;
}

TEST(ValueText, DecimalsRoundHalfToEvenAtTheSixthPlace) {
    const std::pair<long double, const char*> cases[] = {
        {0.0078125L, "0.007812"},            // 1/128, a tie below an even digit
        {0.0234375L, "0.023438"},            // 3/128, a tie below an odd digit
        {-0.0078125L, "-0.007812"},
        {0.9999995L, "0.999999"},            // the nearest long double lies below .9999995
        {0.99999950001L, "1.000000"},
        {-0.0000001L, "-0.000000"},
        {-0.0L, "-0.000000"},
        {999999.9921875L, "999999.992188"},  // n/128 with a whole part
        {9223372036854775807.0L, "9223372036854775807.000000"},
        {18446744073709551615.0L, "18446744073709551615.000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(fn_decimal_text(value), text) << hexOf(value);
}

TEST(ValueText, DecimalsAreWrittenAsPrintfWritesThem) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    std::vector<long double> edges = {
        0.0L, 0.5L, 1.0L, 2.5L, 0.1L, 1e-6L, 5e-7L, 4.9999999e-7L, 1e-7L, 1e-20L, 1e-300L,
        0.9999995L, 0.99999949999L, 0.9999994999999999L, 999999.9999995L, 999999.9999994L,
        123456789.123456789L, 0x1p62L, 0x1p62L + 0.5L, 0x1p63L - 1, 0x1p63L - 0.5L, 0x1p63L,
        0x1p64L - 1, 0x1p64L, 1e19L, 1.8e19L, 1e30L, LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN,
        LDBL_MIN / 3, LDBL_EPSILON, inf, nan,
        // Encodings the processor never makes: an unnormal, a pseudo-denormal,
        // a pseudo-infinity.
        extendedOf(false, 16383, 0x4000000000000000ULL), extendedOf(false, 0, 0x8000000000000001ULL),
        extendedOf(false, 0x7fff, 0),
    };
    // Ties at the sixth place (odd n / 2^7) and their neighbours, and values
    // of 20 fraction bits, with whole parts small and large.
    for (long double whole : {0.0L, 1.0L, 41.0L, 999999.0L, 0x1p40L, 0x1p55L})
        for (int n = 0; n < 1 << 7; ++n) {
            long double tie = whole + n / 128.0L;
            edges.insert(edges.end(), {tie, nextafterl(tie, inf), nextafterl(tie, -inf)});
        }
    for (int n = 0; n < 1 << 20; n += 7) edges.push_back(n / 1048576.0L);
    // Just below and above x.9999995, where the fraction carries.
    for (long double whole : {0.0L, 7.0L, 999999.0L, 0x1p32L, 0x1p50L})
        for (long double near = whole + 0.9999995L, step = 0; step < 4; ++step) {
            edges.insert(edges.end(), {near, nextafterl(near, inf), nextafterl(near, -inf)});
            near = nextafterl(near, step < 2 ? inf : -inf);
        }
    int wrong = 0;
    for (long double v : edges) {
        expectPrintfText(v, wrong);
        expectPrintfText(-v, wrong);
    }

    // Random significands under random exponents: mostly where the fast
    // path writes the digits, some from the denormals up to 2^200 (printf
    // takes a millisecond for each of the largest).
    std::mt19937_64 draw(20240611);
    for (int i = 0; i < 1500000; ++i) {
        std::uint64_t significand = draw() | 0x8000000000000000ULL;
        unsigned biased = 16383 - 40 + static_cast<unsigned>(draw() % 110);
        if (i % 16 == 0) biased = 1 + static_cast<unsigned>(draw() % (16383 + 200));
        if (i % 64 == 1) biased = 0, significand >>= 1 + draw() % 63;
        expectPrintfText(extendedOf(draw() & 1, biased, significand), wrong);
    }
    // Decimals of the kinds programs make.
    for (int i = -400000; i < 400000; ++i) {
        expectPrintfText(i / 1000.0L, wrong);
        expectPrintfText(i * 0.1L, wrong);
        expectPrintfText(i / 7.0L, wrong);
        expectPrintfText(i * 1234.5678L, wrong);
    }
    EXPECT_EQ(wrong, 0);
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
// A comparison with a text written in the program (a view of its bytes)
// gives what the text as a value gives, for values of every kind (texts of
// one length and first byte included), and so does a letter read out of a
// text where the text holds it.
TEST(ValueCompare, WrittenTextsCompareAsTextValues) {
    const std::any values[] = {text("x"), text(""), text("அ"), letter("x"), letter("அ"), std::any('x'),
                               std::any(1LL), std::any(true), std::any(List{}), std::any(), text("xy"),
                               text("ஆ"), letter("y")};
    const char* texts[] = {"x", "", "அ", "1", "xz", "xy", "ஆ"};
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal,   KovuraiCompare::NotEqual,     KovuraiCompare::Greater,
                                    KovuraiCompare::Less,    KovuraiCompare::GreaterEqual, KovuraiCompare::LessEqual};
    const std::any letters = text("xyz");
    for (const std::any& value : values)
        for (const char* written : texts)
            for (KovuraiCompare kind : kinds) {
                bool general = fn_compare_values(value, text(written), kind);
                EXPECT_EQ(fn_compare(value, std::string_view(written), kind), general)
                    << fn_any_to_string(value) << " " << written << " " << static_cast<int>(kind);
                EXPECT_EQ(fn_compare(std::string_view(written), value, kind), fn_compare_values(text(written), value, kind))
                    << written << " " << fn_any_to_string(value) << " " << static_cast<int>(kind);
                EXPECT_EQ(fn_compare(fn_element(letters, 0LL, "p", 1), std::string_view(written), kind),
                          fn_compare_values(letter("x"), text(written), kind))
                    << "a letter of a text against " << written << " " << static_cast<int>(kind);
                // the value on its way: where it is held, and its own
                EXPECT_EQ(fn_compare(KovuraiTemp(&value), std::string_view(written), kind), general)
                    << "held " << fn_any_to_string(value) << " " << written << " " << static_cast<int>(kind);
                EXPECT_EQ(fn_compare(std::string_view(written), KovuraiTemp(std::any(value)), kind),
                          fn_compare_values(text(written), value, kind))
                    << written << " owned " << fn_any_to_string(value) << " " << static_cast<int>(kind);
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
                EXPECT_EQ(fn_compare(left, right, kind), fn_compare_any(left, right, std::string_view(word)))
                    << fn_any_to_string(left) << " " << word << " " << fn_any_to_string(right);
    EXPECT_TRUE(fn_compare(LLONG_MAX, LLONG_MAX - 1, KovuraiCompare::Greater));
    EXPECT_FALSE(fn_compare(LLONG_MAX, LLONG_MAX - 1, KovuraiCompare::Equal));
    EXPECT_FALSE(fn_compare(3LL, 2LL, KovuraiCompare::Unknown));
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

// The operations on values of every mix of numbers, and of other kinds:
// the quotient and remainder's general forms, and the helpers the program
// calls for the others.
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
        {"3+4", [] { return fn_value(fn_add(3LL, 4LL)); }, "எண் |7"},
        {"int 3+4", [] { return fn_value(fn_add(3, 4LL)); }, "எண் |7"},
        {"1+2.5", [] { return fn_value(fn_add(1LL, 2.5L)); }, "தசம_எண்|3.500000"},
        {"text+1", [] { return fn_value(fn_add(text("x"), 1LL)); }, "உரை|x1"},
        {"text+2.5", [] { return fn_value(fn_add(text("x"), 2.5L)); }, "உரை|x2.500000"},
        {"list+list", [] { return fn_value(fn_add(List{1LL}, List{})); }, "உரை|[1][]"},
        {"true+false", [] { return fn_value(fn_add(true, false)); }, "உரை|மெய்பொய்"},
        {"max+1 wraps", [] { return fn_value(fn_add(LLONG_MAX, 1LL)); }, "எண் |" + std::to_string(LLONG_MIN)},
        {"10-2.5", [] { return fn_value(fn_sub(10LL, 2.5L)); }, "தசம_எண்|7.500000"},
        {"10-3", [] { return fn_value(fn_sub(10LL, 3)); }, "எண் |7"},
        {"min-1 wraps", [] { return fn_value(fn_sub(LLONG_MIN, 1LL)); }, "எண் |" + std::to_string(LLONG_MAX)},
        {"text-1", [] { return fn_value(fn_sub(text("5"), 1LL)); }, kMismatch},
        {"6*7", [] { return fn_value(fn_mul(6LL, 7LL)); }, "எண் |42"},
        {"1.5*2", [] { return fn_value(fn_mul(1.5L, 2LL)); }, "தசம_எண்|3.000000"},
        {"max*2 wraps", [] { return fn_value(fn_mul(LLONG_MAX, 2LL)); }, "எண் |-2"},
        {"true*2", [] { return fn_value(fn_mul(true, 2LL)); }, kMismatch},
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

// A number as the program's C++ may give it to an operation: a value
// (std::any), the number as itself (a long long, a long double), a value on
// its way (an operation's result, or an element read where its list holds
// it).
template <typename Visit>
void eachForm(const std::any& number, const Visit& visit) {
    visit("value", number);
    if (const long long* integer = std::any_cast<long long>(&number)) visit("long long", *integer);
    if (const long double* decimal = std::any_cast<long double>(&number)) visit("long double", *decimal);
    visit("result", fn_temp_of(std::any(number)));
    const std::any list = List{number};
    visit("element", fn_element(list, 0LL, "p", 1));
}

// Every operation helper gives, for every pair of numbers in every form,
// what the dynamic operation gives for the two values: the same kind, the
// same value, the same error.
TEST(ValueArithmetic, HelpersOnEveryFormOfANumberAgreeWithTheDynamicOperations) {
    const std::any numbers[] = {0LL, 7LL, -7LL, 2LL, -1LL, LLONG_MIN, LLONG_MAX, 2, 0, 2.5L, 0.0L, -0.0L, -7.5L, 1e30L};
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal,   KovuraiCompare::NotEqual,     KovuraiCompare::Greater,
                                    KovuraiCompare::Less,    KovuraiCompare::GreaterEqual, KovuraiCompare::LessEqual};
    for (const std::any& a : numbers)
        for (const std::any& b : numbers) {
            const std::string pair = fn_any_to_string(a) + " " + fn_any_to_string(b);
            const std::string add = outcome([&] { return fn_add_values(a, b); });
            const std::string sub = outcome([&] { return fn_sub_values(a, b); });
            const std::string mul = outcome([&] { return fn_mul_values(a, b); });
            const std::string div = outcome([&] { return fn_div_any(a, b); });
            const std::string mod = outcome([&] { return fn_mod_any(a, b); });
            eachForm(a, [&](const char* left, const auto& x) {
                eachForm(b, [&](const char* right, const auto& y) {
                    const std::string forms = pair + " (" + left + ", " + right + ")";
                    EXPECT_EQ(outcome([&] { return fn_value(fn_add(x, y)); }), add) << "add " << forms;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_sub(x, y)); }), sub) << "sub " << forms;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_mul(x, y)); }), mul) << "mul " << forms;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_div(x, y)); }), div) << "div " << forms;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_mod(x, y)); }), mod) << "mod " << forms;
                    for (KovuraiCompare kind : kinds)
                        EXPECT_EQ(fn_compare(x, y, kind), fn_compare_values(a, b, kind))
                            << static_cast<int>(kind) << " " << forms;
                });
            });
        }
    for (const std::any& a : numbers)
        eachForm(a, [&](const char* form, const auto& x) {
            EXPECT_EQ(outcome([&] { return fn_value(fn_neg(x)); }), outcome([&] { return fn_neg_any(a); }))
                << fn_any_to_string(a) << " " << form;
            EXPECT_EQ(fn_truth(x), fn_truth_of(a)) << fn_any_to_string(a) << " " << form;
        });
}

// A store puts a number, a truth value, a text or a letter into the value
// the target holds when that is of the same kind, so no new value is made
// for it (its address stays); a value of another kind replaces it, and a
// value read out of the target itself is made whole first.
TEST(ValueStores, IntoTheValueTheTargetHoldsWhenOfTheSameKind) {
    std::any decimal = 2.5L;
    const long double* held = std::any_cast<long double>(&decimal);
    fn_place(decimal) = fn_mul(decimal, 3LL);
    EXPECT_EQ(std::any_cast<long double>(&decimal), held) << "a decimal stored into a decimal, in place";
    EXPECT_EQ(outcome([&] { return decimal; }), "தசம_எண்|7.500000");
    std::any copy = decimal;  // another variable's copy keeps its value
    fn_place(decimal) = fn_sub(decimal, 0.5L);
    EXPECT_EQ(outcome([&] { return decimal; }), "தசம_எண்|7.000000");
    EXPECT_EQ(outcome([&] { return copy; }), "தசம_எண்|7.500000");
    fn_place(decimal) = fn_add(decimal, text("!"));
    EXPECT_EQ(outcome([&] { return decimal; }), "உரை|7.000000!");

    std::any integer = 4LL;
    const long long* whole = std::any_cast<long long>(&integer);
    fn_place(integer) = fn_add(integer, 1LL);
    fn_place(integer) = 9LL;
    EXPECT_EQ(std::any_cast<long long>(&integer), whole);
    EXPECT_EQ(outcome([&] { return integer; }), "எண் |9");
    fn_place(integer) = fn_div(integer, 2.0L);
    EXPECT_EQ(outcome([&] { return integer; }), "தசம_எண்|4.500000");

    std::any word = text("ab");
    std::any letterHeld = letter("q");
    const _KovuraiChar* room = std::any_cast<_KovuraiChar>(&letterHeld);
    fn_place(letterHeld) = fn_element(word, 1LL, "p", 1);
    EXPECT_EQ(std::any_cast<_KovuraiChar>(&letterHeld), room) << "a letter made in the letter held";
    EXPECT_EQ(outcome([&] { return letterHeld; }), "எழுத்து|b");
    fn_place(word) = fn_element(word, 0LL, "p", 1);  // a letter of the text stored over it
    EXPECT_EQ(outcome([&] { return word; }), "எழுத்து|a");
    fn_place(word) = fn_element(text("xy"), 5LL, "p", 1);
    EXPECT_EQ(outcome([&] { return word; }), "உரை|") << "outside the text: the empty text";

    std::any truth = false;
    const bool* flag = std::any_cast<bool>(&truth);
    fn_place(truth) = true;
    EXPECT_EQ(std::any_cast<bool>(&truth), flag);
    EXPECT_TRUE(std::any_cast<bool>(truth));

    std::any grid = List{List{1LL, List{2LL}}, 3LL};
    fn_place(grid) = fn_element(grid, 0LL, "p", 1);  // a row stored over its grid
    EXPECT_EQ(fn_any_to_string(grid), "[1, [2]]");
    std::any row = List{9LL};
    std::any into = List{};
    fn_place(into) = row;
    std::any_cast<List&>(row).push_back(8LL);
    EXPECT_EQ(fn_any_to_string(into), "[9]") << "a list is copied whole";

    const std::any values[] = {5LL, 2.5L, text("மா"), letter("அ"), true, 4, List{1LL}, std::any()};
    for (const std::any& from : values)
        for (const std::any& before : values) {
            std::any target = before;
            fn_place(target) = from;
            EXPECT_EQ(target.type(), from.type()) << fn_any_to_string(before) << " <- " << fn_any_to_string(from);
            EXPECT_EQ(fn_any_to_string(target), fn_any_to_string(from));
            std::any kept = before;
            fn_place(kept) = fn_temp_of(std::any(from));
            EXPECT_EQ(kept.type(), from.type()) << "a result " << fn_any_to_string(from);
            std::any given = before;
            fn_place(given) = std::any(from);  // what a call gives
            EXPECT_EQ(given.type(), from.type()) << "a call's " << fn_any_to_string(from);
            EXPECT_EQ(fn_any_to_string(given), fn_any_to_string(from));
        }

    // a call's number or truth value goes into the one the target holds
    std::any count = 1LL;
    std::any seen = count;
    const long long* counted = std::any_cast<long long>(&count);
    fn_place(count) = std::any(2LL);
    EXPECT_EQ(std::any_cast<long long>(&count), counted);
    EXPECT_EQ(outcome([&] { return count; }), "எண் |2");
    EXPECT_EQ(outcome([&] { return seen; }), "எண் |1") << "another variable's copy keeps its value";
    fn_place(count) = std::any(List{7LL});
    EXPECT_EQ(fn_any_to_string(count), "[7]");
}

// A member write stores as an assignment does: a decimal into the decimal
// the member holds (its address stays), another kind in place of it, a
// missing member added; and every pair of kinds ends as a plain write
// (fn_put_property) leaves it.
TEST(ValueStores, MembersStoreIntoTheValueTheyHold) {
    auto object = std::make_shared<_StructBase>();
    std::shared_ptr<_StructBase> self = object;
    fn_store_property(self, "x", fn_value(KovuraiTemp(1.5L)), "", 0);
    const long double* held = std::any_cast<long double>(&object->properties.at("x"));
    std::any old = fn_property(self, "x", "", 0);
    fn_store_property(self, "x", fn_mul(fn_property(self, "x", "", 0), 2LL), "", 0);
    EXPECT_EQ(std::any_cast<long double>(&object->properties.at("x")), held) << "a decimal stored into a decimal";
    EXPECT_EQ(outcome([&] { return object->properties.at("x"); }), "தசம_எண்|3.000000");
    EXPECT_EQ(outcome([&] { return old; }), "தசம_எண்|1.500000") << "the old value another variable holds";
    std::any word = text("ab");
    fn_store_property(std::any(self), "x", fn_element(word, 1LL, "p", 1), "", 0);
    EXPECT_EQ(outcome([&] { return object->properties.at("x"); }), "எழுத்து|b");

    const std::any values[] = {5LL, 2.5L, text("மா"), letter("அ"), true, List{1LL}, std::any()};
    for (const std::any& from : values)
        for (const std::any& before : values) {
            auto stored = std::make_shared<_StructBase>(), put = std::make_shared<_StructBase>();
            fn_put_property(stored, "m", before, "", 0);
            fn_put_property(put, "m", before, "", 0);
            fn_store_property(std::shared_ptr<_StructBase>(stored), "m", from, "", 0);
            fn_put_property(put, "m", from, "", 0);
            EXPECT_EQ(stored->properties.at("m").type(), put->properties.at("m").type());
            EXPECT_EQ(fn_any_to_string(stored->properties.at("m")), fn_any_to_string(put->properties.at("m")));
            fn_store_property(std::shared_ptr<_StructBase>(stored), "m", fn_temp_of(std::any(from)), "", 0);
            EXPECT_EQ(stored->properties.at("m").type(), from.type()) << "a result " << fn_any_to_string(from);
        }
}

// A new object's members, given in any order and some names twice, are

// A call that gives its arguments where they are held (viewed): a
// parameter the method only reads is the argument itself, any other the
// method's own copy; a member holding another function value takes copies.
const std::any* seen_argument = nullptr;
std::any method_reading(std::shared_ptr<_StructBase>, const std::any& a) {
    seen_argument = &a;
    return a;
}
std::any method_changing(std::shared_ptr<_StructBase>, std::any a) {
    seen_argument = &a;
    a = std::any(0LL);
    return a;
}
TEST(ValueObjects, AViewedCallGivesAParameterItOnlyReadsTheArgumentItself) {
    auto made = std::make_shared<_StructBase>();
    fn_init_method<&method_reading, std::any>(made, "read", "p", 1);
    fn_init_method<&method_changing, std::any>(made, "change", "p", 2);
    fn_init_member(made, "value", std::any(std::function<std::any(std::any)>([](std::any a) {
                       seen_argument = &a;
                       return a;
                   })));
    std::shared_ptr<_StructBase> self = made;
    const std::any held = std::vector<std::any>{std::any(1LL), std::any(2LL)};
    using Call = std::function<std::any(std::any)>;
    EXPECT_EQ(fn_method_of<Call>(self, "read", "", 0).viewed(held).type(), typeid(std::vector<std::any>));
    EXPECT_EQ(seen_argument, &held);
    EXPECT_EQ(std::any_cast<long long>(fn_method_of<Call>(self, "change", "", 0).viewed(held)), 0LL);
    EXPECT_NE(seen_argument, &held);
    EXPECT_EQ(std::any_cast<const std::vector<std::any>&>(held).size(), 2u);
    EXPECT_EQ(fn_method_of<Call>(self, "value", "", 0).viewed(held).type(), typeid(std::vector<std::any>));
    EXPECT_NE(seen_argument, &held);
}

// A new object's method is given as its site: called on the object as it
// is, and bound to the object (a closure, which outlives nothing) when it
// is first read as a value; reading it again reads that same closure.
TEST(ValueObjects, AMethodGivenAsItsSiteIsBoundWhenReadAsAValue) {
    auto made = std::make_shared<_StructBase>();
    fn_init_member(made, "a", std::any(1LL));
    fn_init_method<&made_member_count>(made, "c", "p", 1);
    std::shared_ptr<_StructBase> self = made;
    EXPECT_EQ(std::any_cast<long long>(fn_method_of<std::function<std::any()>>(self, "c", "", 0)()), 2LL);
    EXPECT_EQ(made->properties.at("c").type(), typeid(KovuraiUnbound));
    EXPECT_EXIT(fn_method_of<std::function<std::any(std::any)>>(self, "c", "", 0), ::testing::ExitedWithCode(1), "");
    const std::any& value = fn_property(self, "c", "", 0);
    ASSERT_EQ(value.type(), typeid(std::function<std::any()>));
    EXPECT_EQ(&fn_property(self, "c", "", 0), &value);
    std::any kept = value;
    EXPECT_EQ(std::any_cast<long long>(std::any_cast<std::function<std::any()>&>(kept)()), 2LL);
    EXPECT_EQ(std::any_cast<long long>(fn_method_of<std::function<std::any()>>(self, "c", "", 0)()), 2LL);
    made.reset();
    self.reset();
    EXPECT_EXIT(std::any_cast<std::function<std::any()>&>(kept)(), ::testing::ExitedWithCode(1), "");
}

// those the plain writes in the same order leave, each found again where
// the object remembers it.
TEST(ValueObjects, MembersGivenToANewObject) {
    auto made = std::make_shared<_StructBase>();
    auto written = std::make_shared<_StructBase>();
    const char* names[] = {"b", "d", "a", "c"};
    fn_init_member(made, "b", std::any(1LL));
    fn_init_member(made, "d", std::any(2LL));
    fn_init_member(made, "a", std::any(3LL));  // before the last: no hint, the search
    fn_init_member_again(made, "b", std::any(text("again")));
    fn_init_method(made, "c", &fn_method_trampoline<&made_member_count>, "p", 1);
    fn_put_property(written, "b", 1LL, "", 0);
    fn_put_property(written, "d", 2LL, "", 0);
    fn_put_property(written, "a", 3LL, "", 0);
    fn_put_property(written, "b", text("again"), "", 0);
    ASSERT_EQ(made->properties.size(), 4u);
    std::string order;
    for (const auto& member : made->properties) order += member.first;
    EXPECT_EQ(order, "abcd");
    for (const auto& [name, value] : written->properties)
        EXPECT_EQ(fn_any_to_string(made->properties.at(name)), fn_any_to_string(value)) << name;
    for (const char* name : names)
        EXPECT_EQ(fn_written_member(*made, name, 1), &made->properties.at(name)) << name;
    std::shared_ptr<_StructBase> self = made;
    EXPECT_EQ(std::any_cast<long long>(fn_method_of<std::function<std::any()>>(self, "c", "", 0)()), 4LL);
}

// Objects made from one shape: each holds its own copy of every member, of
// every kind (those copied by their bytes too), whatever is added to it or
// changed in it later; a member found stays where it is while many more
// are added, the walk stays in the names' order, and a name given as a
// view of a text let go of since is still found.
TEST(ValueObjects, ObjectsOfOneShapeEachHoldTheirOwnMembers) {
    static const KovuraiShape shape = [] {
        KovuraiShape made;
        fn_init_member(made, "n", std::any(1LL));
        fn_init_member(made, "d", std::any(0.5L));
        fn_init_member(made, "t", text("நீண்ட உரை, சிறு உரையின் அளவுக்கு மேல்"));
        fn_init_member(made, "l", std::any(List{1LL}));
        fn_init_member(made, "b", std::any(true));
        fn_init_method<&made_member_count>(made, "துவக்கம்", "p", 1);
        return made.finished();
    }();
    auto first = std::make_shared<_StructBase>();
    auto second = std::make_shared<_StructBase>();
    fn_init_shape(*first, shape);
    fn_init_shape(*second, shape);
    const struct {
        const char* name;
        std::any changed;
        const char* before;
    } rows[] = {
        {"n", 7LL, "1"},
        {"d", 2.25L, "0.500000"},
        {"t", text("வேறு"), "நீண்ட உரை, சிறு உரையின் அளவுக்கு மேல்"},
        {"l", List{}, "[1]"},
        {"b", false, "மெய்"},
    };
    for (const auto& row : rows) {
        std::any* member = fn_written_member(*first, row.name, 1);
        ASSERT_NE(member, nullptr) << row.name;
        *member = row.changed;
        EXPECT_EQ(fn_any_to_string(second->properties.at(row.name)), row.before) << row.name;
        EXPECT_EQ(fn_any_to_string(shape.members.at(row.name)), row.before) << row.name;
        EXPECT_EQ(fn_any_to_string(first->properties.at(row.name)), fn_any_to_string(row.changed)) << row.name;
    }
    std::shared_ptr<_StructBase> self = second;
    EXPECT_EQ(std::any_cast<long long>(fn_method_of<std::function<std::any()>>(self, "துவக்கம்", "", 0)()), 6LL);

    std::any* kept = &second->properties.at("n");
    for (int i = 0; i < 40; ++i) {
        std::string name = "m" + std::to_string(100 + i);
        fn_put_property(self, std::string_view(name), static_cast<long long>(i), "", 0);
    }
    EXPECT_EQ(&second->properties.at("n"), kept) << "an entry does not move while others are added";
    EXPECT_EQ(fn_written_member(*second, "n", 1), kept);
    EXPECT_EQ(fn_any_to_string(fn_property(self, std::string_view("m139"), "", 0)), "39");
    std::string walked;
    for (const auto& member : second->properties) walked += std::string(member.first) + " ";
    EXPECT_EQ(walked.substr(0, 20), "b d l m100 m101 m102") << walked;
    EXPECT_EQ(second->properties.size(), 46u);
    EXPECT_EQ(first->properties.size(), 6u) << "the other object has nothing added";

    _StructBase copy = *second;
    *fn_written_member(copy, "n", 1) = 9LL;
    copy.properties.at("m120") = text("x");
    EXPECT_EQ(fn_any_to_string(second->properties.at("n")), "1");
    EXPECT_EQ(fn_any_to_string(second->properties.at("m120")), "20");
    EXPECT_EQ(copy.properties.size(), 46u);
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

// A text of a whole number reads as std::stoll reads it, however it is
// written (a sign, zeros in front, nineteen digits, blanks the library
// takes or refuses), and a text stoll cannot read whole falls to strtold.
TEST(ValueConversion, WholeNumbersReadAsStollReadsThem) {
    std::vector<std::string> texts = {"0", "-0", "+7", "-17", "000123", "999999999999999999", "-999999999999999999",
                                      "9223372036854775807", "-9223372036854775808", "9223372036854775808",
                                      "00000000000000000000042", " 42", "\t-3", "42 ", "4 2", "+", "-", "", "1a",
                                      "١٢", "12e", "0x10"};
    std::uint64_t seed = 11;
    auto next = [&seed] { return (seed = seed * 6364136223846793005ull + 1442695040888963407ull) >> 11; };
    for (int k = 0; k < 100000; ++k) {
        std::string digits = std::to_string(next() % 1000000000000000000ull);
        texts.push_back((k % 4 == 0 ? "-" : k % 7 == 0 ? "+" : "") + digits.substr(0, 1 + next() % digits.size()));
    }
    for (const std::string& t : texts) {
        std::string want = "ஒவெ-302";
        try {
            std::size_t used = 0;
            long long number = std::stoll(t, &used, 10);
            if (used == t.size()) want = "integer " + std::to_string(number);
        } catch (const std::exception&) {
        }
        if (want == "ஒவெ-302") try {
                std::size_t used = 0;
                long double number = std::stold(t, &used);
                if (used == t.size()) want = "decimal " + fn_decimal_text(number);
            } catch (const std::exception&) {
            }
        if (want == "ஒவெ-302") {  // the report ends the program
            EXPECT_EXIT(fn_cast_to_number(std::any(t), 1), ::testing::ExitedWithCode(1), "") << "'" << t << "'";
            continue;
        }
        const std::any value = fn_cast_to_number(std::any(t), 1);
        const std::string got = value.type() == typeid(long long)
                                    ? "integer " + std::to_string(std::any_cast<long long>(value))
                                    : "decimal " + fn_decimal_text(std::any_cast<long double>(value));
        ASSERT_EQ(got, want) << "'" << t << "'";
    }
}

// A decimal written plainly reads as the very value strtold reads, bit for
// bit, however many digits it has and wherever its point stands; a text
// that is not one (two points, a lone point or sign) is still ஒவெ-302.
TEST(ValueConversion, PlainDecimalsReadAsStrtoldReadsThem) {
    std::vector<std::string> texts = {"0.0", "-0.0", "+.5", "5.", "-.125", "0.1", "0.3", "2.675", "1.0000000000000000001",
                                      "9999999999999999999.5", "0.000000000000000000000000001",
                                      "0.0000000000000000000000000001", "123456789012345678.9", "1234567890123456789.0",
                                      "12345678901234567890.0", "00000000000000000000000012.5", "3.999999999999999999999"};
    std::uint64_t seed = 7;
    auto next = [&seed] { return (seed = seed * 6364136223846793005ull + 1442695040888963407ull) >> 33; };
    for (int k = 0; k < 200000; ++k) {
        std::string whole = std::to_string(next() % 1000000), part = std::to_string(next());
        part = part.substr(0, 1 + next() % part.size());
        if (k % 3 == 0) part = std::string(next() % 12, '0') + part;
        texts.push_back((k % 5 == 0 ? "-" : "") + whole + "." + part);
    }
    for (const std::string& t : texts) {
        const long double want = std::stold(t);
        const std::any got = fn_cast_to_number(std::any(t), 1);
        ASSERT_EQ(got.type(), typeid(long double)) << t;
        const long double value = std::any_cast<long double>(got);
        ASSERT_EQ(std::memcmp(&value, &want, 10), 0) << t << ": " << fn_decimal_text(value);
    }
    for (const char* bad : {".", "-.", "1.2.3", "1.5 ", "+", "1..2"})
        EXPECT_EXIT(fn_cast_to_number(text(bad), 1), ::testing::ExitedWithCode(1), "") << bad;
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

// A join made at once gives the text the joins two by two give, whatever
// form each part is given in.
TEST(ValueJoins, JoinedAtOnceMatchesTheJoinsTwoByTwo) {
    const std::any parts[] = {text("ab"), std::any(12LL), letter("அ"), std::any(2.5L), std::any(List{1LL}), text(""),
                              std::any(true)};
    std::string twoByTwo;
    for (const std::any& part : parts) twoByTwo = twoByTwo + fn_any_to_string(part);
    EXPECT_EQ(fn_joined({fn_text_part(parts[0]), fn_text_part(parts[1]), fn_text_part(parts[2]), fn_text_part(parts[3]),
                         fn_text_part(parts[4]), fn_text_part(parts[5]), fn_text_part(parts[6])},
                        "p", 1),
              twoByTwo);
    const std::any word = text("xy");
    EXPECT_EQ(fn_joined({u8"ab"_kv, fn_text_part(12LL), fn_text_part(2.5L), fn_text_part(true), fn_text_part(std::string("q")),
                         fn_text_part(fn_element(word, 1LL, "p", 1)), fn_text_part(fn_add(1LL, 2.5L)),
                         fn_text_part(fn_temp_of(std::any(List{}))), fn_text_part(fn_element(word, 4LL, "p", 1))},
                        "p", 1),
              "ab122.500000மெய்qy3.500000[]");
    EXPECT_EQ(fn_joined({}, "p", 1), "");
}

// Appending in place gives what the join made apart gives: the old value's
// text form followed by the parts, held as a text; a part that views the
// text appended to is read before the text's room may move.
TEST(ValueJoins, AppendInPlaceMatchesTheJoinMadeApart) {
    struct Case {
        std::any start;
        std::string appended;
    } cases[] = {
        {text("அ"), "ஆ"}, {text(""), ""},      {std::any(5LL), "7"}, {std::any(2.5L), "x"},
        {letter("க"), "ா"}, {List{std::any(1LL)}, "z"}, {std::any(true), "!"}, {std::any(), "?"},
    };
    for (Case& c : cases) {
        const std::string joined = fn_any_to_string(c.start) + c.appended + "-" + c.appended;
        fn_append(c.start, {std::string_view(c.appended), u8"-"_kv, std::string_view(c.appended)}, "", 0);
        EXPECT_EQ(outcome([&] { return c.start; }), "உரை|" + joined);
    }
    std::any own = text("abc");
    for (int round = 0; round < 6; ++round) {
        const std::string before = fn_any_to_string(own);
        fn_append(own, {fn_text_part(own), fn_text_part(fn_element(own, 0LL, "p", 1))}, "p", 1);
        EXPECT_EQ(fn_any_to_string(own), before + before + before.substr(0, 1)) << "round " << round;
    }
    std::any grown = text("");
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        fn_append(grown, {u8"அ"_kv}, "p", 1);
        expected += "அ";
    }
    EXPECT_EQ(fn_any_to_string(grown), expected);
    EXPECT_LT(std::any_cast<std::string&>(grown).capacity(), 2 * expected.size() + 64) << "grown as a text grows";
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
        {"text of that length", text("அம்மை")},
        {"long text", text("ஒரு நீண்ட உரை, பதினாறு எழுத்துக்கு மேல்")},
        {"long text ending otherwise", text("ஒரு நீண்ட உரை, பதினாறு எழுத்துக்கு மேள்")},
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

// A value of any kind as emitted code may give it to an operation: the
// value itself, an element read where its list holds it, a value on its way
// (a result owned by the temporary), and for a text or a letter a view of
// its bytes (a text written in the program, a letter of a text).
template <typename Visit>
void eachOperand(const std::any& value, const Visit& visit) {
    visit("value", value);
    const std::any list = List{value};
    visit("element", fn_element(list, 0LL, "p", 1));
    visit("result", fn_temp_of(std::any(value)));
    std::string_view bytes;
    if (const std::string* held = std::any_cast<std::string>(&value)) bytes = *held;
    if (const _KovuraiChar* held = std::any_cast<_KovuraiChar>(&value)) bytes = held->val;
    if (std::any_cast<std::string>(&value) || std::any_cast<_KovuraiChar>(&value)) visit("bytes", bytes);
    if (bytes.size() == 1) {
        const std::any word = text(std::string(bytes).c_str());
        visit("letter of a text", fn_element(word, 0LL, "p", 1));
    }
}

TEST(ValueFastPaths, ArithmeticOfEveryKindPairIsTheGeneralForms) {
    const std::vector<KindValue> kinds = everyKind();
    for (const KindValue& a : kinds)
        for (const KindValue& b : kinds) {
            const std::string add = outcome([&] { return fn_add_values(a.value, b.value); });
            const std::string sub = outcome([&] { return fn_sub_values(a.value, b.value); });
            const std::string mul = outcome([&] { return fn_mul_values(a.value, b.value); });
            const std::string div = outcome([&] { return fn_div_any(a.value, b.value); });
            const std::string mod = outcome([&] { return fn_mod_any(a.value, b.value); });
            eachOperand(a.value, [&](const char* left, const auto& x) {
                eachOperand(b.value, [&](const char* right, const auto& y) {
                    const std::string pair = std::string(a.name) + " (" + left + "), " + b.name + " (" + right + ")";
                    EXPECT_EQ(outcome([&] { return fn_value(fn_add(x, y)); }), add) << "add " << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_sub(x, y)); }), sub) << "sub " << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_mul(x, y)); }), mul) << "mul " << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_div(x, y)); }), div) << "div " << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_mod(x, y)); }), mod) << "mod " << pair;
                    // the form told decimals first, where an operand is likely one
                    EXPECT_EQ(outcome([&] { return fn_value(fn_decimals_first<KovuraiAdd>(x, y)); }), add) << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_decimals_first<KovuraiSub>(x, y)); }), sub) << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_decimals_first<KovuraiMul>(x, y)); }), mul) << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_decimals_first<KovuraiDiv>(x, y)); }), div) << pair;
                    EXPECT_EQ(outcome([&] { return fn_value(fn_decimals_first<KovuraiMod>(x, y)); }), mod) << pair;
                });
            });
        }
}

TEST(ValueFastPaths, ComparisonOfEveryKindPairIsTheGeneralForm) {
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal,   KovuraiCompare::NotEqual,     KovuraiCompare::Greater,
                                    KovuraiCompare::Less,    KovuraiCompare::GreaterEqual, KovuraiCompare::LessEqual,
                                    KovuraiCompare::Unknown};
    const std::vector<KindValue> values = everyKind();
    for (const KindValue& a : values)
        for (const KindValue& b : values)
            eachOperand(a.value, [&](const char* left, const auto& x) {
                eachOperand(b.value, [&](const char* right, const auto& y) {
                    for (KovuraiCompare kind : kinds) {
                        const bool general = fn_compare_values(a.value, b.value, kind);
                        EXPECT_EQ(fn_compare(x, y, kind), general)
                            << a.name << " (" << left << ") against " << b.name << " (" << right << ") by operator "
                            << static_cast<int>(kind);
                        EXPECT_EQ(fn_compare_decimals_first(x, y, kind), general)
                            << a.name << " (" << left << ") against " << b.name << " (" << right
                            << ") by operator " << static_cast<int>(kind) << ", decimals first";
                    }
                });
            });
}

TEST(ValueFastPaths, TruthAndNotOfEveryKindAreTheGeneralForms) {
    for (const KindValue& v : everyKind())
        eachOperand(v.value, [&](const char* form, const auto& x) {
            EXPECT_EQ(fn_truth(x), fn_truth_of(v.value)) << v.name << " " << form;
            EXPECT_EQ(fn_not(x), std::any_cast<bool>(fn_logic_not(v.value))) << v.name << " " << form;
        });
}

// A map's key, walked by a for-each loop, is a text of the key's bytes to
// every operation (compared with a value of every kind, its type, its
// printed form, a copy of its own that outlives the loop), whether the loop
// walks the map where it is held or a copy of it, or an element holding it.
TEST(ValueFastPaths, KeysWalkedAreTextsOfTheirBytes) {
    const std::any map = Map{{"", 1LL}, {"a", 2LL}, {u8"அம்மா", 3LL}, {"a key longer than sixteen bytes", 4LL}};
    const std::any holder = List{map};
    const KovuraiCompare kinds[] = {KovuraiCompare::Equal, KovuraiCompare::NotEqual, KovuraiCompare::Less};
    std::vector<std::any> kept;
    auto check = [&](KovuraiEach& each, const char* walk) {
        auto key = std::any_cast<const Map&>(map).begin();
        for (; each.next(); ++key) {
            const std::any& item = each.item();
            const std::any same = text(key->first.c_str());
            EXPECT_TRUE(item.type() == typeid(std::string)) << walk;
            EXPECT_EQ(fn_any_to_string(item), key->first) << walk;
            for (const KindValue& other : everyKind())
                for (KovuraiCompare kind : kinds) {
                    EXPECT_EQ(fn_compare(item, other.value, kind), fn_compare_values(same, other.value, kind))
                        << walk << " key " << key->first << " against " << other.name;
                    EXPECT_EQ(fn_compare(other.value, item, kind), fn_compare_values(other.value, same, kind))
                        << walk << " key " << key->first << " against " << other.name;
                }
            EXPECT_TRUE(fn_compare(item, same, KovuraiCompare::Equal)) << walk;
            kept.push_back(item);
        }
    };
    {
        KovuraiEach each(map, "p", 1);
        check(each, "in place");
    }
    {
        KovuraiEach each(std::any(map), "p", 1);
        check(each, "a copy");
    }
    {
        KovuraiEach each(fn_element(holder, 0LL, "p", 1), "p", 1);
        check(each, "an element");
    }
    ASSERT_EQ(kept.size(), 12u);
    EXPECT_EQ(std::any_cast<const std::string&>(kept[2]), "a key longer than sixteen bytes");
    EXPECT_EQ(std::any_cast<const std::string&>(kept[11]), u8"அம்மா");
}

// Two texts are the same exactly when their bytes are: texts of every
// length up to past sixteen bytes, differing in each one of their bytes.
TEST(ValueFastPaths, TextsAreTheSameExactlyWhenTheirBytesAre) {
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i) a += static_cast<char>('a' + i);
        EXPECT_TRUE(fn_same_text(a, std::string(a))) << n;
        EXPECT_FALSE(fn_same_text(a, a + "x")) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string b = a;
            b[at] = static_cast<char>(b[at] ^ 0x40);
            EXPECT_FALSE(fn_same_text(a, b)) << n << " bytes, differing at " << at;
            EXPECT_FALSE(fn_same_text(b, a)) << n << " bytes, differing at " << at;
        }
    }
    EXPECT_TRUE(fn_same_text(u8"வயது", std::string(u8"வயது")));
    EXPECT_FALSE(fn_same_text(u8"வயது", u8"வயத"));
}

// A list's item found inline is the item itself, where the list holds it,
// as the general read gives it; a letter of a text is its byte where the
// text holds it, kept as a letter; a map's value and every fault go the
// general way.
TEST(ValueFastPaths, ElementsByWholeNumbersAreTheGeneralReads) {
    const std::any list = List{std::any(1LL), text("b"), std::any(2.5L)};
    for (long long i = 0; i < 3; ++i) {
        KovuraiTemp inline_read = fn_element(list, i, "p", 1);
        KovuraiTemp general = fn_element_by(list, fn_operand(std::any(i)), "p", 1);
        ASSERT_EQ(inline_read.kind, KovuraiTemp::Kind::Held);
        EXPECT_EQ(inline_read.held, general.held) << i;
        EXPECT_EQ(inline_read.held, &std::any_cast<const List&>(list)[static_cast<std::size_t>(i)]);
        EXPECT_EQ(fn_element(list, std::any(i), "p", 1).held, inline_read.held) << "a key held as a value";
        EXPECT_EQ(fn_element(list, fn_temp_of(std::any(i)), "p", 1).held, inline_read.held) << "a key worked out";
    }
    const std::any word = text("ab");
    KovuraiTemp letter_read = fn_element(word, 1LL, "p", 1);
    ASSERT_EQ(letter_read.kind, KovuraiTemp::Kind::Letter);
    EXPECT_EQ(letter_read.letter, std::any_cast<const std::string&>(word).data() + 1) << "read where the text holds it";
    EXPECT_EQ(outcome([&] { return fn_value(fn_element(word, 1LL, "p", 1)); }), "எழுத்து|b");
    EXPECT_EQ(outcome([&] { return fn_value(fn_element(word, 5LL, "p", 1)); }), "உரை|");
    EXPECT_EQ(outcome([&] { return fn_value(fn_element(word, -1LL, "p", 1)); }), "உரை|");
    const std::any map = Map{{"k", std::any(3LL)}};
    const std::string key = "k";
    EXPECT_EQ(fn_element(map, key, "p", 1).held, &std::any_cast<const Map&>(map).at("k"));
    EXPECT_EQ(fn_element(map, text("k"), "p", 1).held, &std::any_cast<const Map&>(map).at("k"));
    EXPECT_EQ(fn_element(map, std::string_view("k"), "p", 1).held, &std::any_cast<const Map&>(map).at("k"));
    const std::any keys = text("kx");
    EXPECT_EQ(fn_element(map, fn_element(keys, 0LL, "p", 1), "p", 1).held, &std::any_cast<const Map&>(map).at("k"))
        << "a letter reads the map by its text";
    EXPECT_EXIT(fn_element(list, 3LL, "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_element(list, 0.5L, "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_element(map, std::string("x"), "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_element(map, 0LL, "p", 1), ::testing::ExitedWithCode(1), "");
}

// A letter of a text, or a text written in the program, as the key of a
// map of a record's few entries finds and makes the entry that its text
// finds and makes, with no text made for a key the map has.
TEST(ValueFastPaths, ElementsByTheBytesOfALetterAreTheTextsElements) {
    const std::any letters = text("bax");
    std::any map = Map{{"a", std::any(1LL)}, {"b", std::any(2LL)}};
    for (long long i = 0; i < 2; ++i) {
        KovuraiTemp read = fn_element(map, fn_element(letters, i, "p", 1), "p", 1);
        const std::string key(1, "ba"[i]);
        EXPECT_EQ(read.held, &std::any_cast<Map&>(map).at(key)) << key;
        EXPECT_EQ(&fn_index_ref(map, fn_element(letters, i, "p", 1)), &std::any_cast<Map&>(map).at(key)) << key;
    }
    fn_place(fn_index_ref(map, fn_element(letters, 2LL, "p", 1))) = 3LL;
    fn_place(fn_index_ref(map, std::string_view("yz"))) = 4LL;
    EXPECT_EQ(outcome([&] { return map; }), outcome([&] { return std::any(Map{{"a", std::any(1LL)}, {"b", std::any(2LL)},
                                                                               {"x", std::any(3LL)}, {"yz", std::any(4LL)}}); }));
    EXPECT_EXIT(fn_element(map, fn_element(text("q"), 0LL, "p", 1), "p", 1), ::testing::ExitedWithCode(1), "");
}

// An element grown by a join that starts with it holds what the join made
// apart and stored through the element's place holds, by every kind of key
// and of element; a key a map lacks and a letter of a text are the faults
// the written form reports.
TEST(ValueFastPaths, ElementJoinsAreTheJoinStoredApart) {
    const std::any starts[] = {text("அ"), std::any(5LL), std::any(2.5L), List{std::any(1LL)}, letter("க")};
    const std::any keys = text("kx");
    for (const std::any& start : starts) {
        const std::string joined = fn_any_to_string(start) + "-" + "ஆ";
        std::any map = Map{{"k", start}, {"x", text("")}};
        std::any list = List{text(""), start};
        std::any general = map;
        fn_place(fn_index_ref(general, std::string("k"))) = fn_joined(
            {fn_text_part(fn_element(general, std::string("k"), "p", 1)), u8"-"_kv, u8"ஆ"_kv}, "p", 1);
        const std::string key = "k";
        std::any& grown = fn_element_join(map, key, "p", 1)({u8"-"_kv, u8"ஆ"_kv}, "p", 1);
        EXPECT_EQ(&grown, &std::any_cast<Map&>(map)["k"]) << "the element where the map holds it";
        EXPECT_EQ(outcome([&] { return grown; }), outcome([&] { return fn_index_ref(general, key); }));
        EXPECT_EQ(outcome([&] { return grown; }), "உரை|" + joined);
        std::any again = Map{{"k", start}};
        fn_element_join(again, fn_element(keys, 0LL, "p", 1), "p", 1)({u8"-"_kv, u8"ஆ"_kv}, "p", 1);
        EXPECT_EQ(outcome([&] { return fn_index_ref(again, key); }), "உரை|" + joined) << "a letter as the key";
        fn_element_join(list, 1LL, "p", 1)({u8"-"_kv, u8"ஆ"_kv}, "p", 1);
        fn_element_join(list, fn_temp_of(std::any(0LL)), "p", 1)({u8"ஆ"_kv}, "p", 1);
        EXPECT_EQ(outcome([&] { return fn_value(fn_element(list, 1LL, "p", 1)); }), "உரை|" + joined);
        EXPECT_EQ(outcome([&] { return fn_value(fn_element(list, std::any(0LL), "p", 1)); }), "உரை|ஆ");
    }
    std::any own = Map{{"k", text("ab")}};
    for (int round = 0; round < 6; ++round) {
        const std::string before = fn_any_to_string(fn_value(fn_element(own, std::string("k"), "p", 1)));
        fn_element_join(own, std::string("k"), "p", 1)({fn_text_part(fn_element(own, std::string("k"), "p", 1))}, "p", 1);
        EXPECT_EQ(fn_any_to_string(fn_value(fn_element(own, std::string("k"), "p", 1))), before + before) << round;
    }
    std::any map = Map{{"k", text("")}};
    std::any word = text("ab");
    EXPECT_EXIT(fn_element_join(map, std::string("y"), "p", 1)({u8"-"_kv}, "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_element_join(word, 0LL, "p", 1)({u8"-"_kv}, "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(fn_element_join(word, 5LL, "p", 1)({u8"-"_kv}, "p", 1), ::testing::ExitedWithCode(1), "");
}

}  // namespace
