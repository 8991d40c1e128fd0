// Reading the numbers a program writes. A number token holds ASCII digits
// with at most one decimal point, or Tamil digits ௦ to ௯ (U+0BE6 to U+0BEF),
// which count as the digits 0 to 9 wherever a number is read: the parser's
// numbers of the user-interface forms and the generator's numbers of widget
// properties all go through readNumber.
#pragma once

#include <string>

// The number with its Tamil digits written as ASCII digits; every other byte
// is kept.
std::string ascii_digits(const std::string& number);

// A whole number as the digits of a C++ integer literal: Tamil digits as
// ASCII digits, without leading zeros (C++ reads "010" as octal), a minus
// sign kept; "" for a text that is no whole number.
std::string integer_digits(const std::string& text);

// The C++ types that numbers of the program are written into; each bounds
// the numbers it takes.
enum class NumberType {
    Float,    // any number up to the largest float
    Int,      // a whole number up to 2147483647
    Integer,  // a whole number written as an integer literal: up to 9223372036854775807
};

struct NumberReading {
    enum class Outcome { Fits, TooLarge, NotANumber };
    Outcome outcome;
    double value;  // when it fits
};

// A number as a number token holds it (a minus sign may stand before it, as
// in a folded enumeration member), read in the classic locale and checked
// against the type. Any other text, and a decimal for a whole-number type,
// is no number.
NumberReading readNumber(const std::string& text, NumberType type);

// The number at the start of a text, as the standard float conversion reads
// it (blanks, a sign, decimals, an exponent), with Tamil digits read as
// ASCII digits, checked against Float: the number of a percentage written
// as a text ("50%", "௫௦%"). A text that does not start with a number, and
// "nan", is no number; an infinite value is too large.
NumberReading readLeadingNumber(const std::string& text);
