// Colours and size expressions of widget code: the colour parser, colour
// literals inside expressions, and the translation of size expressions into
// float expressions evaluated every frame.
#include <iomanip>
#include <locale>
#include <map>
#include <sstream>
#include <string>

#include "widgets.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads up to `count` channels of up to two hex digits each from the start of
// `digits` into `channels`. Reading stops at the first channel whose first
// character is not a hex digit; a channel with one digit reads that digit.
void readChannels(const std::string& digits, int count, int* channels) {
    size_t at = 0;
    for (int channel = 0; channel < count; ++channel) {
        if (at >= digits.size() || hexValue(digits[at]) < 0)
            return;
        int value = hexValue(digits[at++]);
        if (at < digits.size() && hexValue(digits[at]) >= 0)
            value = value * 16 + hexValue(digits[at++]);
        channels[channel] = value;
    }
}

std::string fixedText(float value, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// "(" base " * " fraction "f)" for a percentage of the value given.
std::string percentageText(float percentage, const std::string& base) {
    float fraction = percentage / 100.0f;
    return "(" + base + " * " + fixedText(fraction, 6) + "f)";
}

// The C++ operator of a binary size expression, or "" for a word that has
// none here: the six comparisons and the four arithmetic operations.
std::string sizeOperator(const std::string& word) {
    static const std::map<std::string, std::string> OPERATORS = {
        {"சமம்", "=="},   {"சமமில்லை", "!="},  {"பெரிது", ">"},   {"சிறிது", "<"},
        {"பெரிதுசமம்", ">="}, {"சிறிதுசமம்", "<="}, {"கூட்டு", "+"}, {"கழி", "-"},
        {"பெருக்கு", "*"}, {"வகு", "/"},
    };
    auto found = OPERATORS.find(word);
    return found == OPERATORS.end() ? "" : found->second;
}

bool endsWithPercent(const std::string& text) { return !text.empty() && text.back() == '%'; }

}  // namespace

int channelByte(float component) { return static_cast<int>(component * 255.0f); }

std::string rgbaText(const KovuraiColor& c) {
    return "nvgRGBA(" + std::to_string(channelByte(c.r)) + ", " + std::to_string(channelByte(c.g)) + ", " +
           std::to_string(channelByte(c.b)) + ", " + std::to_string(channelByte(c.a)) + ")";
}

std::string rgbafText(const KovuraiColor& c) {
    return "nvgRGBAf(" + to_fstr(c.r) + ", " + to_fstr(c.g) + ", " + to_fstr(c.b) + ", " + to_fstr(c.a) + ")";
}

KovuraiColor Generator::parseKovuraiColor(std::string text, bool isHex) {
    if (!isHex) {
        auto found = kovurai_colors.find(text);
        return found == kovurai_colors.end() ? KovuraiColor{0.0f, 0.0f, 0.0f, 1.0f} : found->second;
    }
    if (!text.empty() && text[0] == '#')
        text.erase(0, 1);
    int channels[4] = {0, 0, 0, 255};
    if (text.size() == 8)
        readChannels(text, 4, channels);
    else if (text.size() > 5)
        readChannels(text, 3, channels);
    return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

// Inside widget code a colour literal is an NVGcolor. Anywhere else (logic
// code, console programs, which know no NanoVG) it is its colour text: the
// hex text as written, or the colour's name.
void Generator::visitColorExpression(const ColorExpression* color) {
    if (widgetCodeDepth == 0) {
        out << "std::string(u8\"" << escape_cpp_string(color->isHex ? color->hex : color->colorName) << "\")";
        return;
    }
    out << rgbaText(color->isHex ? parseKovuraiColor(color->hex, true) : parseKovuraiColor(color->colorName, false));
}

// A composite (grouping, conditional, comparison) whose part has no
// translation has none as a whole, so no broken C++ is ever written. A
// number past a float, or a text ending in "%" that starts with no number,
// ends the build at its line.
std::string processPercentage(const Expression* e, const std::string& base) {
    if (!e)
        return "";
    if (auto percentage = dynamic_cast<const PercentageLiteral*>(e))
        return percentageText(percentageValue(percentage), base);
    if (auto text = dynamic_cast<const StringLiteral*>(e))
        return endsWithPercent(text->value) ? percentageText(percentageValue(text), base) : "";
    if (auto number = dynamic_cast<const NumberLiteral*>(e))
        return integerFloatLiteral(number);
    if (auto number = dynamic_cast<const DoubleLiteral*>(e))
        return decimalFloatLiteral(number);
    if (auto grouping = dynamic_cast<const GroupingExpression*>(e)) {
        std::string inner = processPercentage(grouping->inner.get(), base);
        return inner.empty() ? "" : "(" + inner + ")";
    }
    if (auto ternary = dynamic_cast<const TernaryExpression*>(e)) {
        std::string condition = processPercentage(ternary->condition.get(), base);
        std::string then = processPercentage(ternary->thenExpr.get(), base);
        std::string otherwise = processPercentage(ternary->elseExpr.get(), base);
        if (condition.empty() || then.empty() || otherwise.empty())
            return "";
        return "(" + condition + " ? " + then + " : " + otherwise + ")";
    }
    if (auto binary = dynamic_cast<const BinaryExpression*>(e)) {
        std::string op = sizeOperator(binary->op.value);
        std::string left = processPercentage(binary->left.get(), base);
        std::string right = processPercentage(binary->right.get(), base);
        if (op.empty() || left.empty() || right.empty())
            return "";
        return "(" + left + " " + op + " " + right + ")";
    }
    if (auto variable = dynamic_cast<const VariableAccess*>(e)) {
        if (variable->name == "திரை_அகலம்")
            return "winWidth";
        if (variable->name == "திரை_உயரம்")
            return "winHeight";
        return "fn_get_double(global_vars[\"" + escape_cpp_string(variable->name) + "\"])";
    }
    return "";
}
