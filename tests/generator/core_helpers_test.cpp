// The generator's shared routines and free functions.
#include <gtest/gtest.h>

#include <locale>

#include "generator.h"
#include "generator_fixture.h"

namespace {

using Fixture = GeneratorTables;

// The tables stay with the caller's fixture, which each test declares ahead of its generators so
// that it outlives them. Returning the unnamed object builds the generator directly in the
// caller's variable, with no copy or move.
Generator makeGenerator(Fixture& f, const std::string& source) {
    return Generator(f.program, f.functions, f.structs, f.abstractStructs, source, "x.கொவுரை");
}

TEST(LineText, CountsLinesFromOneAndSplitsOnlyAtLineFeeds) {
    Fixture f;
    Generator single = makeGenerator(f, "ஒரே வரி");
    EXPECT_EQ(single.getLineText(1), "ஒரே வரி");
    EXPECT_EQ(single.getLineText(0), "");
    EXPECT_EQ(single.getLineText(2), "");

    Generator three = makeGenerator(f, "a\r\nb\n\nd");
    EXPECT_EQ(three.getLineText(1), "a\r");  // a carriage return stays with its line
    EXPECT_EQ(three.getLineText(2), "b");
    EXPECT_EQ(three.getLineText(3), "");
    EXPECT_EQ(three.getLineText(4), "d");
    EXPECT_EQ(three.getLineText(5), "");
    EXPECT_EQ(three.getLineText(-1), "");
}

TEST(OperatorWords, MapToCppOperators) {
    Fixture f;
    Generator g = makeGenerator(f, "");
    // The rows take words from different groups: arithmetic, comparison, logic, bits, a compound
    // shift and a decrement.
    const std::pair<const char*, const char*> cases[] = {
        {"கூட்டு", "+"}, {"மீதி", "%"},  {"சமம்", "=="},      {"சிறிதுசமம்", "<="}, {"மற்றும்", "&&"},
        {"இல்லை", "!"},  {"வேறுஇருமை", "^"}, {"இடதுஇசேர்", "<<="}, {"ஒன்றுகழி", "--"},
    };
    for (const auto& [word, op] : cases)
        EXPECT_EQ(g.mapOperator(word), op) << word;
}

TEST(Indentation, FourBlanksPerLevel) {
    Fixture f;
    Generator g = makeGenerator(f, "");
    g.indentLevel = 3;
    g.indent();
    // A level below zero must write nothing. Both calls append to the same stream, so the expected
    // twelve blanks are 3 × 4 from the first call and none from the second.
    g.indentLevel = -1;
    g.indent();
    EXPECT_EQ(g.out.str(), std::string(12, ' '));
}

TEST(FloatText, FixedThreeDecimalsInAnyLocale) {
    EXPECT_EQ(to_fstr(0.1f), "0.100f");
    EXPECT_EQ(to_fstr(100.0f), "100.000f");
    EXPECT_EQ(to_fstr(-2.0f), "-2.000f");
    // A global locale with a decimal comma and digit grouping must not
    // change the text.
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The grouping string holds one character of value 3, meaning groups of three digits. A
        // stream that follows this locale would write 1234.5 with three decimals as 1.234,500,
        // which is no C++ literal.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes over the facet and deletes it with its last user, so the bare new needs
    // no delete. The call returns the locale it replaces, which is kept to be put back.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    std::string text = to_fstr(1234.5f);
    // The global locale is shared by the whole process, so it is restored before the check, and
    // neither a failure message nor a later test is formatted with commas.
    std::locale::global(previous);
    EXPECT_EQ(text, "1234.500f");
}

TEST(StaticError, JoinsCodeMessageHintAndDetail) {
    try {
        throw_static_error("ஒவெ-399", "");
        // Reached only when nothing was thrown. FAIL also returns from the test, so the blocks
        // after this one are then not run.
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(text.rfind("ஒவெ-399: ", 0), 0u);
        EXPECT_NE(text.find(" - "), std::string::npos);
        // With an empty detail no empty pair of brackets may be left at the end of the message.
        EXPECT_NE(text.back(), ')');
    }
    try {
        throw_static_error("ஒவெ-399", "Unknown statement type in generator");
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(" (Unknown statement type in generator)"), std::string::npos);
    }
    try {
        throw_static_error("ஒவெ-000", "x");
        FAIL();
    } catch (const std::runtime_error& e) {
        // A code the catalogue lacks still throws the same exception type, but the whole text is
        // replaced: the detail "x" does not appear in it.
        EXPECT_STREQ(e.what(), "அறியப்படாத பிழைக் குறியீடு: ஒவெ-000");
    }
}

TEST(Colours, NamedByExactText) {
    // An assertion that stops the test, because the lookups below throw for a missing name.
    ASSERT_EQ(kovurai_colors.size(), 16u);
    const KovuraiColor& green = kovurai_colors.at("பச்சை");
    // Two names may share one colour; the three channels are compared to hold them together.
    const KovuraiColor& lime = kovurai_colors.at("சுண்ணாம்பு");
    EXPECT_EQ(green.r, lime.r);
    EXPECT_EQ(green.g, lime.g);
    EXPECT_EQ(green.b, lime.b);
    EXPECT_FLOAT_EQ(kovurai_colors.at("ஆரஞ்சு").g, 0.647f);
    // Names are matched without trimming, so a trailing blank makes a different name. Using count
    // leaves the table as it is.
    EXPECT_EQ(kovurai_colors.count("பச்சை "), 0u);
    for (const auto& [name, colour] : kovurai_colors)
        EXPECT_EQ(colour.a, 1.0f) << name;
}

TEST(Escaping, CompleteEscapeLeavesNoWayOutOfTheLiteral) {
    // Control characters become octal escapes of exactly three digits: 0x1f is 31, written \037,
    // and 0x7f is 127, written \177. The fixed width keeps a digit that follows in the text from
    // being read as part of the escape. Tamil letters pass through as their own bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"a\\b", "a\\\\b"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"line\nbreak\ttab\rcr", "line\\nbreak\\ttab\\rcr"},
        {std::string("\x01\x1f\x7f", 3), "\\001\\037\\177"},
        {"தமிழ்", "தமிழ்"},
        {"trailing\\", "trailing\\\\"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(escape_cpp_string(text), escaped) << text;
}

TEST(Escaping, TextLiteralsKeepValidEscapesOnly) {
    // Unlike escape_cpp_string, which doubles each backslash, this routine leaves one that begins
    // a valid escape. A C++ hex escape takes every hex digit after it, so \x41BC would be one
    // value, 0x41BC, and its backslash is doubled. Octal stops at three digits: \377 is 255 and
    // stays, \777 is 511 and is doubled.
    const std::pair<std::string, std::string> cases[] = {
        {"a\\nb", "a\\nb"},            // a line-break escape keeps its meaning
        {"tab\\t", "tab\\t"},
        {"q\\\"x", "q\\\"x"},          // an escaped quote stays escaped
        {"end\\", "end\\\\"},          // would swallow the closing quote
        {"\\q", "\\\\q"},              // no escape: the backslash stands for itself
        {"raw\nline", "raw\\nline"},   // a raw line feed becomes an escape
        {"a\"b", "a\\\"b"},            // a bare quote cannot end the literal
        {"\\x41", "\\x41"},
        {"\\x41BC", "\\\\x41BC"},      // would not fit in one byte
        {"\\101", "\\101"},
        {"\\377", "\\377"},
        {"\\1234", "\\1234"},        // three digits at most; the 4 is a plain digit
        {"\\777", "\\\\777"},        // would not fit in one byte
        {"\\u0B85", "\\u0B85"},
        {"\\uD800", "\\\\uD800"},      // a surrogate is no character
        {"\\\\", "\\\\"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(escape_text_literal(text), escaped) << text;
}

TEST(Digits, TamilDigitsBecomeAscii) {
    // Each Tamil digit takes three bytes in UTF-8, so these nine bytes shrink to three. Other
    // characters, such as the point and the percent sign below, are kept.
    EXPECT_EQ(ascii_digits("௧௨௩"), "123");
    EXPECT_EQ(ascii_digits("௦.௫"), "0.5");
    EXPECT_EQ(ascii_digits("42"), "42");
    EXPECT_EQ(ascii_digits("௯௯%"), "99%");
}

TEST(Names, UserLocalsNeverTakeReservedNames) {
    Fixture f;
    Generator g = makeGenerator(f, "");
    EXPECT_EQ(g.localName("அளவு"), "அளவு");
    EXPECT_EQ(g.localName("count"), "count");
    // Keywords, names the generated code uses itself and names beginning with its prefixes all get
    // the marker _u_. A name that already starts with it is marked again, so _u_x becomes _u__u_x.
    for (const char* reserved : {"int", "global_vars", "_tracker", "_u_x", "fn_x", "std", "e", "pair", "stdout",
                                 "CallTracker", "M_PI", "temp_obj", "KovuraiMethod", "KovuraiCompare"})
        EXPECT_EQ(g.localName(reserved), std::string("_u_") + reserved) << reserved;
    // Two different names never meet in one C++ name.
    EXPECT_NE(g.localName("_u_int"), g.localName("int"));
}

TEST(Names, UserFunctionsNeverTakePreludeFunctions) {
    Fixture f;
    Generator g = makeGenerator(f, "");
    EXPECT_EQ(g.functionName("கணக்கு"), "fn_கணக்கு");
    EXPECT_EQ(g.functionName("any_to_string"), "fn__u_any_to_string");
    // The generated code calls its own helper fn_add for addition, so a user function written with
    // the plain prefix would clash with it.
    EXPECT_EQ(g.functionName("add"), "fn__u_add");
    EXPECT_EQ(g.functionName("place"), "fn__u_place");
    EXPECT_EQ(g.functionName("global"), "fn__u_global");
    // A leading underscore is marked as well. Otherwise a user function named _u_add would be
    // written fn__u_add, the name already given to add.
    EXPECT_EQ(g.functionName("_x"), "fn__u__x");
    // Names of the runtime's header and of its object alone count too.
    EXPECT_EQ(g.functionName("is_integer"), "fn__u_is_integer");
    EXPECT_EQ(g.functionName("is_bad_path"), "fn__u_is_bad_path");
    EXPECT_EQ(g.functionName("clamp_to_integer"), "fn__u_clamp_to_integer");
}

}  // namespace
