// Names in the emitted C++. g++ takes any character beyond ASCII in an
// identifier; clang (em++) takes only those of Unicode's identifier classes,
// and refuses an emoji, a letter of the Tamil block's unassigned places or
// a Tamil number sign in a name. So the characters that both take are
// listed here, and any other is written out.
#include "cpp_names.h"

#include <cstdio>

namespace {

struct Range {
    unsigned first;
    unsigned last;
};

// Tamil letters (Unicode's identifier starts).
const Range kTamilLetters[] = {
    {0x0B83, 0x0B83}, {0x0B85, 0x0B8A}, {0x0B8E, 0x0B90}, {0x0B92, 0x0B95}, {0x0B99, 0x0B9A},
    {0x0B9C, 0x0B9C}, {0x0B9E, 0x0B9F}, {0x0BA3, 0x0BA4}, {0x0BA8, 0x0BAA}, {0x0BAE, 0x0BB9},
    {0x0BD0, 0x0BD0},
};

// Tamil signs and digits (identifier characters, but not first).
const Range kTamilMarksAndDigits[] = {
    {0x0B82, 0x0B82}, {0x0BBE, 0x0BC2}, {0x0BC6, 0x0BC8}, {0x0BCA, 0x0BCD}, {0x0BD7, 0x0BD7}, {0x0BE6, 0x0BEF},
};

template <size_t N>
bool inRanges(const Range (&ranges)[N], unsigned code) {
    for (const Range& range : ranges)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

bool isAsciiLetter(unsigned code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '_'; }

bool takenFirst(unsigned code) { return isAsciiLetter(code) || inRanges(kTamilLetters, code); }

bool takenAfter(unsigned code) {
    return takenFirst(code) || (code >= '0' && code <= '9') || inRanges(kTamilMarksAndDigits, code);
}

// The code point of the UTF-8 character at `at` and its length; length 0
// when no well-formed character begins there.
unsigned readCharacter(const std::string& text, size_t at, size_t& length) {
    const unsigned char lead = text[at];
    length = lead < 0x80 ? 1 : lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5) length = 0;
    if (length == 0 || at + length > text.size()) return length = 0;
    unsigned code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = text[at + i];
        if ((next & 0xC0) != 0x80) return length = 0;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

std::string hex(unsigned value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%X", value);
    return digits;
}

const char* const kMark = "ஹ";

}  // namespace

std::string cppNameText(const std::string& name) {
    std::string text;
    bool rewritten = false;
    for (size_t at = 0; at < name.size();) {
        size_t length = 0;
        const unsigned code = readCharacter(name, at, length);
        if (length == 0) {
            text += std::string(kMark) + kMark + hex(static_cast<unsigned char>(name[at])) + kMark;
            rewritten = true;
            at += 1;
            continue;
        }
        if (at == 0 ? takenFirst(code) : takenAfter(code)) {
            text.append(name, at, length);
        } else {
            text += kMark + hex(code) + kMark;
            rewritten = true;
        }
        at += length;
    }
    return rewritten ? text : name;
}
