// Reading number texts: the bounds of each type, compared as digits, and
// Tamil digits read as their values.
#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <string>

#include "number_text.h"

namespace {

using Outcome = NumberReading::Outcome;

// One table row, used by both readers. In rows that expect TooLarge or NotANumber the value is 0
// only to fill the field.
struct Reading {
    const char* text;
    // Passed on to readNumber. readLeadingNumber takes the text alone, so its rows give Float just
    // to complete the row.
    NumberType type;
    Outcome outcome;
    double value;  // when it fits
};

template <typename Read>
void expectReadings(std::initializer_list<Reading> cases, Read read) {
    for (const Reading& c : cases) {
        NumberReading reading = read(c);
        EXPECT_EQ(reading.outcome, c.outcome) << c.text;
        // The value is compared only for a row that expects Fits, so the tests promise nothing
        // about what a refused text leaves in it.
        if (c.outcome == Outcome::Fits) {
            // A double cannot hold 9223372036854775807 exactly and rounds it to
            // 9223372036854775808. The value check cannot tell those two apart, so it is the
            // outcome that pins the Integer bound.
            EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
        }
    }
}

// The whole text must be a number that starts with a digit, after an optional minus: "12." passes,
// while ".5", "1e5" and "12a" do not. Leading zeros do not count towards the size, so the thirteen
// digits of "0002147483647" still fit an Int.
TEST(NumberText, ReadsANumberTokenAgainstItsType) {
    expectReadings({
        {"12", NumberType::Float, Outcome::Fits, 12},
        {"12.5", NumberType::Float, Outcome::Fits, 12.5},
        {"12.", NumberType::Float, Outcome::Fits, 12},
        {"௧௨", NumberType::Float, Outcome::Fits, 12},
        {"௧௨", NumberType::Int, Outcome::Fits, 12},
        {"-1", NumberType::Int, Outcome::Fits, -1},
        {"007", NumberType::Integer, Outcome::Fits, 7},
        {"2147483647", NumberType::Int, Outcome::Fits, 2147483647.0},
        {"2147483648", NumberType::Int, Outcome::TooLarge, 0},
        {"0002147483647", NumberType::Int, Outcome::Fits, 2147483647.0},
        {"9223372036854775807", NumberType::Integer, Outcome::Fits, 9223372036854775807.0},
        {"9223372036854775808", NumberType::Integer, Outcome::TooLarge, 0},
        {"340282346638528859811704183484516925440", NumberType::Float, Outcome::Fits, FLT_MAX},
        {"1234567890123456789012345678901234567890", NumberType::Float, Outcome::TooLarge, 0},
        {"1234567890123456789012345678901234567890.5", NumberType::Float, Outcome::TooLarge, 0},
        {"12.5", NumberType::Int, Outcome::NotANumber, 0},
        {"", NumberType::Float, Outcome::NotANumber, 0},
        {".5", NumberType::Float, Outcome::NotANumber, 0},
        {"1e5", NumberType::Float, Outcome::NotANumber, 0},
        {"12a", NumberType::Float, Outcome::NotANumber, 0},
        {"1.2.3", NumberType::Float, Outcome::NotANumber, 0},
    }, [](const Reading& c) { return readNumber(c.text, c.type); });
}

// A percentage written as a text reads its start as the float conversion
// does, as it always has.
TEST(NumberText, ReadsTheStartOfAText) {
    // Looser than readNumber: a leading space and an exponent are accepted, and letters after the
    // number are ignored, so "12abc" gives 12. "inf" counts as too large but "nan" as no number.
    expectReadings({
        {"50", NumberType::Float, Outcome::Fits, 50},
        {"௫௦", NumberType::Float, Outcome::Fits, 50},
        {" -5", NumberType::Float, Outcome::Fits, -5},
        {"12abc", NumberType::Float, Outcome::Fits, 12},
        {"1e3", NumberType::Float, Outcome::Fits, 1000},
        {"", NumberType::Float, Outcome::NotANumber, 0},
        {"abc", NumberType::Float, Outcome::NotANumber, 0},
        {"nan", NumberType::Float, Outcome::NotANumber, 0},
        {"inf", NumberType::Float, Outcome::TooLarge, 0},
        {"1e50", NumberType::Float, Outcome::TooLarge, 0},
    }, [](const Reading& c) { return readLeadingNumber(c.text); });
}

// Tamil digits become ASCII, a minus stays, and zeros are dropped down to the last digit, so "000"
// gives "0". An empty result means the text is not an integer.
TEST(NumberText, IntegerDigitsHaveNoLeadingZeros) {
    EXPECT_EQ(integer_digits("010"), "10");
    EXPECT_EQ(integer_digits("௦௯"), "9");
    EXPECT_EQ(integer_digits("000"), "0");
    EXPECT_EQ(integer_digits("-07"), "-7");
    EXPECT_EQ(integer_digits("12.5"), "");
    EXPECT_EQ(integer_digits(""), "");
    EXPECT_EQ(ascii_digits("௧௨.௫"), "12.5");
}

}  // namespace
