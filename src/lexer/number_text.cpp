// Reading the numbers a program writes (see number_text.h).
#include "number_text.h"

#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

std::string ascii_digits(const std::string& number) {
    // ௦ to ௯ are U+0BE6 to U+0BEF: E0 AF A6 to E0 AF AF in UTF-8.
    std::string out;
    for (size_t i = 0; i < number.size(); ++i) {
        unsigned char a = number[i];
        if (a == 0xe0 && i + 2 < number.size() && static_cast<unsigned char>(number[i + 1]) == 0xaf) {
            unsigned char c = number[i + 2];
            if (c >= 0xa6 && c <= 0xaf) {
                out += static_cast<char>('0' + (c - 0xa6));
                i += 2;
                continue;
            }
        }
        out += static_cast<char>(a);
    }
    return out;
}

namespace {

using Outcome = NumberReading::Outcome;

bool allDigits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The digits without their leading zeros; "0" for zeros only.
std::string significantDigits(const std::string& digits) {
    size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Whether the digits of a whole number, leading zeros aside, are at most
// `largest`, compared as digits: no conversion can round them.
bool atMost(const std::string& digits, const std::string& largest) {
    std::string significant = significantDigits(digits);
    return significant.size() < largest.size() || (significant.size() == largest.size() && significant <= largest);
}

const char* largestOf(NumberType type) {
    return type == NumberType::Int ? "2147483647" : "9223372036854775807";
}

}  // namespace

std::string integer_digits(const std::string& text) {
    const std::string number = ascii_digits(text);
    const bool negative = !number.empty() && number[0] == '-';
    const std::string digits = number.substr(negative ? 1 : 0);
    if (digits.empty() || !allDigits(digits))
        return "";
    return (negative ? "-" : "") + significantDigits(digits);
}

NumberReading readNumber(const std::string& text, NumberType type) {
    const std::string number = ascii_digits(text);
    const size_t start = !number.empty() && number[0] == '-' ? 1 : 0;
    const size_t point = number.find('.', start);
    const std::string whole = number.substr(start, point == std::string::npos ? std::string::npos : point - start);
    const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction))
        return {Outcome::NotANumber, 0.0};
    if (type != NumberType::Float && point != std::string::npos)
        return {Outcome::NotANumber, 0.0};
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    if (type != NumberType::Float) {
        if (!atMost(whole, largestOf(type)))
            return {Outcome::TooLarge, 0.0};
        long long value = 0;
        in >> value;
        return {Outcome::Fits, static_cast<double>(value)};
    }
    // Read as a float straight away, as the standard float conversion does:
    // no rounding through a double first. Past the float range it fails.
    float value = 0.0f;
    in >> value;
    if (in.fail() || std::isinf(value))
        return {Outcome::TooLarge, 0.0};
    return {Outcome::Fits, value};
}

NumberReading readLeadingNumber(const std::string& text) {
    const std::string number = ascii_digits(text);
    char* end = nullptr;
    float value = std::strtof(number.c_str(), &end);
    if (end == number.c_str() || std::isnan(value))
        return {Outcome::NotANumber, 0.0};
    if (std::isinf(value))
        return {Outcome::TooLarge, 0.0};
    return {Outcome::Fits, value};
}
