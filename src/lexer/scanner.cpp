// The token scanner: reads one token from the current position, skipping
// blanks and comments before it, and checks the lexical rules of words,
// numbers and literals on the way.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "builtins.h"
#include "lexer.h"
#include "statement_words.h"

namespace {

// Character classes. They are ASCII tests on bytes, independent of the
// process locale; every byte of 0x80 and above falls outside all of them.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool isWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiAlnum(char c) {
    return isAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// An ASCII byte that may stand inside a word.
bool isAsciiWordByte(char c) { return isAsciiAlnum(c) || c == '_'; }

bool inWordStopSet(char c) {
    return c != '\0' && std::string("(){}();=,:?.[]*{}").find(c) != std::string::npos;
}

bool inNumberStopSet(char c) { return c == '%' || inWordStopSet(c); }

unsigned char byteOf(const std::string& text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

const char* const COMMENT_MARK = "\xE0\xAE\x83";              // ஃ
const char* const BLOCK_COMMENT_MARK = "\xE0\xAE\x83\xE0\xAE\x83";  // ஃஃ

// The letters a word may not hold: ஜ ஷ ஸ ஹ; a built-in's word (builtins.def)
// may.
bool isGranthaLetter(const std::string& ch) {
    return ch == "\xE0\xAE\x9C" || ch == "\xE0\xAE\xB7" || ch == "\xE0\xAE\xB8" ||
           ch == "\xE0\xAE\xB9";
}

// The characters beyond ASCII that a name may hold, first to last: those
// the C++ compiler takes inside an identifier, since a name is written into
// the generated C++ as it is.
struct CharacterRange {
    unsigned long first, last;
};

const CharacterRange NAME_CHARACTERS[] = {
    {0x00A8, 0x00A8},   {0x00AA, 0x00AA},   {0x00AD, 0x00AD},   {0x00AF, 0x00AF},   {0x00B2, 0x00B5},
    {0x00B7, 0x00BA},   {0x00BC, 0x00BE},   {0x00C0, 0x00D6},   {0x00D8, 0x00F6},   {0x00F8, 0x00FF},
    {0x0100, 0x167F},   {0x1681, 0x180D},   {0x180F, 0x1FFF},   {0x200B, 0x200D},   {0x202A, 0x202E},
    {0x203F, 0x2040},   {0x2054, 0x2054},   {0x2060, 0x206F},   {0x2070, 0x218F},   {0x2460, 0x24FF},
    {0x2776, 0x2793},   {0x2C00, 0x2DFF},   {0x2E80, 0x2FFF},   {0x3004, 0x3007},   {0x3021, 0x302F},
    {0x3031, 0x303F},   {0x3040, 0xD7FF},   {0xF900, 0xFD3D},   {0xFD40, 0xFDCF},   {0xFDF0, 0xFE44},
    {0xFE47, 0xFFFD},   {0x10000, 0x1FFFD}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}, {0x40000, 0x4FFFD},
    {0x50000, 0x5FFFD}, {0x60000, 0x6FFFD}, {0x70000, 0x7FFFD}, {0x80000, 0x8FFFD}, {0x90000, 0x9FFFD},
    {0xA0000, 0xAFFFD}, {0xB0000, 0xBFFFD}, {0xC0000, 0xCFFFD}, {0xD0000, 0xDFFFD}, {0xE0000, 0xEFFFD},
};

// Combining marks that the compiler takes inside a name but not first.
const CharacterRange NOT_FIRST_IN_NAME[] = {
    {0x0300, 0x036F}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

// Blanks and line breaks beyond ASCII: none may stand in a name, and none
// shows as what it is.
const CharacterRange INVISIBLE_BLANKS[] = {
    {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

template <std::size_t N>
bool inRanges(const CharacterRange (&ranges)[N], unsigned long code) {
    for (const CharacterRange& range : ranges)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

// The code point of one well-formed UTF-8 sequence of two to four bytes.
unsigned long codePointOf(const std::string& ch) {
    static const unsigned char LEAD_MASK[] = {0, 0, 0x1F, 0x0F, 0x07};
    unsigned long code = static_cast<unsigned char>(ch[0]) & LEAD_MASK[ch.size()];
    for (std::size_t i = 1; i < ch.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
    return code;
}

// The code of the fault of a character beyond ASCII that cannot stand in a
// name (at its start when `first`), or nullptr when it can.
const char* nameCharacterFault(const std::string& ch, bool first) {
    unsigned long code = codePointOf(ch);
    if (inRanges(INVISIBLE_BLANKS, code)) return "ஒவெ-117";
    if (!inRanges(NAME_CHARACTERS, code) || (first && inRanges(NOT_FIRST_IN_NAME, code))) return "ஒவெ-101";
    return nullptr;
}

// The dependent vowel signs and the virama, U+0BBE to U+0BCD.
bool isVowelSignOrVirama(const std::string& ch) {
    if (ch.size() != 3 || byteOf(ch, 0) != 0xE0) return false;
    unsigned char second = byteOf(ch, 1), third = byteOf(ch, 2);
    return (second == 0xAE && (third == 0xBE || third == 0xBF)) ||
           (second == 0xAF && third >= 0x80 && third <= 0x8D);
}

// The independent vowels அ to ஔ, U+0B85 to U+0B94.
bool endsWithIndependentVowel(const std::string& word) {
    if (word.size() < 3) return false;
    std::size_t at = word.size() - 3;
    return byteOf(word, at) == 0xE0 && byteOf(word, at + 1) == 0xAE &&
           byteOf(word, at + 2) >= 0x85 && byteOf(word, at + 2) <= 0x94;
}

const char* const VOWEL_SIGN_AA = "\xE0\xAE\xBE";  // ா

struct Punctuation {
    char mark;
    TokenType type;
};

const Punctuation PUNCTUATION[] = {
    {'(', TokenType::LPAREN},   {')', TokenType::RPAREN},   {':', TokenType::COLON},
    {'?', TokenType::QUESTION}, {';', TokenType::NEWLINE},  {',', TokenType::COMMA},
    {'.', TokenType::DOT},      {'[', TokenType::LBRACKET}, {']', TokenType::RBRACKET},
    {'{', TokenType::LBRACE},   {'}', TokenType::RBRACE},   {'*', TokenType::STAR},
};

// True when one insertion, deletion or substitution of a character turns
// one sequence into the other (an edit distance of exactly 1).
bool oneEditApart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::vector<std::string>& longer = a.size() >= b.size() ? a : b;
    const std::vector<std::string>& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1) return false;
    std::size_t i = 0;
    while (i < shorter.size() && longer[i] == shorter[i]) ++i;
    if (longer.size() == shorter.size()) {
        if (i == longer.size()) return false;  // the same word
        return std::equal(longer.begin() + static_cast<long>(i) + 1, longer.end(),
                          shorter.begin() + static_cast<long>(i) + 1);
    }
    return std::equal(longer.begin() + static_cast<long>(i) + 1, longer.end(),
                      shorter.begin() + static_cast<long>(i));
}

// The statement words whose misspellings are caught, each split into its
// characters, made once.
const std::vector<std::vector<std::string>>& keywordCharacterLists() {
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::vector<std::string>> made;
        for (const StatementWord& word : statementWords())
            if (word.misspelling == Misspelling::Caught) made.push_back(splitUTF8Characters(word.text));
        return made;
    }();
    return lists;
}

}  // namespace

int getUTF8SequenceLength(char leadByte) {
    unsigned char c = static_cast<unsigned char>(leadByte);
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

std::vector<std::string> splitUTF8Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = static_cast<std::size_t>(getUTF8SequenceLength(text[at]));
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// --- Reading the text ----------------------------------------------------

bool Lexer::startsWith(int at, const char* text) const {
    return source.compare(static_cast<std::size_t>(at), std::char_traits<char>::length(text), text) == 0;
}

char Lexer::peek() const { return atEnd(pos) ? '\0' : source[pos]; }

char Lexer::advance() {
    if (atEnd(pos)) return '\0';
    char c = source[pos];
    pos = std::min(pos + getUTF8SequenceLength(c), static_cast<int>(source.size()));
    return c;
}

void Lexer::skipWhitespace() {
    while (!atEnd(pos) && isBlank(peek())) advance();
}

// The bytes that may follow a lead byte as the second of a well-formed
// sequence, where it is narrower than 0x80 to 0xBF: an overlong form, a
// surrogate or a code point beyond U+10FFFF is no character.
namespace {

struct SecondByteRange {
    unsigned char lead, low, high;
};

const SecondByteRange NARROW_SECOND_BYTES[] = {
    {0xE0, 0xA0, 0xBF},  // below U+0800: overlong
    {0xED, 0x80, 0x9F},  // U+D800 to U+DFFF: surrogates
    {0xF0, 0x90, 0xBF},  // below U+10000: overlong
    {0xF4, 0x80, 0x8F},  // beyond U+10FFFF
};

}  // namespace

// The length of the well-formed UTF-8 sequence at `at`, or 0 for a NUL
// byte, a stray continuation byte, a byte that begins no sequence (C0, C1
// and F5 to FF only begin overlong or out-of-range forms), a lead byte
// without all of its continuation bytes, or a second byte out of its
// lead's range.
int Lexer::validSequenceLength(int at) const {
    unsigned char lead = byteOf(source, static_cast<std::size_t>(at));
    if (lead == 0 || (lead >= 0x80 && lead <= 0xC1) || lead >= 0xF5) return 0;
    int length = getUTF8SequenceLength(source[at]);
    for (int i = 1; i < length; ++i) {
        if (atEnd(at + i)) return 0;
        unsigned char next = byteOf(source, static_cast<std::size_t>(at + i));
        unsigned char low = 0x80, high = 0xBF;
        if (i == 1)
            for (const SecondByteRange& range : NARROW_SECOND_BYTES)
                if (range.lead == lead) low = range.low, high = range.high;
        if (next < low || next > high) return 0;
    }
    return length;
}

// The whole character at the current position, stepped over; a byte that is
// not well-formed UTF-8 is reported at `faultLine`.
std::string Lexer::takeCharacter(int faultLine) {
    int length = validSequenceLength(pos);
    if (length == 0) பிழைAtLine("ஒவெ-101", faultLine);
    std::string ch = source.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(length));
    pos += length;
    return ch;
}

bool Lexer::tamilDigitAt(int at) const {
    return !atEnd(at + 2) && byteOf(source, at) == 0xE0 && byteOf(source, at + 1) == 0xAF &&
           byteOf(source, at + 2) >= 0xA6 && byteOf(source, at + 2) <= 0xAF;
}

// --- The scanner -----------------------------------------------------------

Token Lexer::getNextToken() {
    for (;;) {
        skipWhitespace();
        if (atEnd(pos)) return Token{TokenType::END_OF_FILE, "", line};
        char c = peek();
        if (c == '\n') {
            ++line;
            ++pos;
            return Token{TokenType::NEWLINE, "\\n", line - 1};
        }
        if (startsWith(pos, COMMENT_MARK)) {
            skipComment();
            continue;
        }
        if (c == '"') return readString();
        if (c == '\'') return readChar();
        if (isAsciiDigit(c)) return readAsciiNumber();
        if (tamilDigitAt(pos)) return readTamilNumber();
        for (const Punctuation& p : PUNCTUATION) {
            if (c == p.mark) {
                ++pos;
                return Token{p.type, std::string(1, c), line};
            }
        }
        if (c == '=') {
            ++pos;
            if (peek() == '>') {
                ++pos;
                return Token{TokenType::OPERATOR, "=>", line};
            }
            return Token{TokenType::ASSIGN, "=", line};
        }
        return readWordToken();
    }
}

// A line comment runs to the line end, which stays unread; a block comment
// runs to the next ஃஃ and may span lines. Both are skipped byte by byte, so
// nothing inside them can hide the line end or the closing mark.
void Lexer::skipComment() {
    if (startsWith(pos, BLOCK_COMMENT_MARK)) {
        std::size_t from = static_cast<std::size_t>(pos) + 6;
        std::size_t close = source.find(BLOCK_COMMENT_MARK, from);
        if (close == std::string::npos) பிழை("ஒவெ-118");
        line += static_cast<int>(std::count(source.begin() + static_cast<long>(from),
                                            source.begin() + static_cast<long>(close), '\n'));
        pos = static_cast<int>(close) + 6;
        return;
    }
    std::size_t lineEnd = source.find('\n', static_cast<std::size_t>(pos));
    pos = lineEnd == std::string::npos ? static_cast<int>(source.size()) : static_cast<int>(lineEnd);
}

// A double-quoted text with no escapes; it may span lines and carries the
// line of its opening quote.
Token Lexer::readString() {
    const int startLine = line;
    int lineHere = line;
    ++pos;
    std::string text;
    while (!atEnd(pos) && peek() != '"') {
        if (peek() == '\n') ++lineHere;
        text += takeCharacter(lineHere);
    }
    if (atEnd(pos)) பிழை("ஒவெ-102");
    ++pos;
    line = lineHere;
    return Token{TokenType::STRING, text, startLine};
}

// A single-quoted text on one line; it may hold any number of characters
// but not none.
Token Lexer::readChar() {
    ++pos;
    if (peek() == '\'') பிழை("ஒவெ-105");
    std::string text;
    while (!atEnd(pos) && peek() != '\'' && peek() != '\n') text += takeCharacter(line);
    if (atEnd(pos) || peek() != '\'') பிழை("ஒவெ-103");
    ++pos;
    return Token{TokenType::CHAR, text, line};
}

// What may follow a number: the end, whitespace or a stop character. A
// byte that is not well-formed text is reported as such.
void Lexer::checkAfterNumber(bool (*mayFollow)(char)) {
    if (atEnd(pos) || isWhitespace(peek()) || mayFollow(peek())) return;
    if (validSequenceLength(pos) == 0) பிழை("ஒவெ-101");
    பிழை("ஒவெ-108");
}

Token Lexer::readAsciiNumber() {
    std::string text;
    int points = 0;
    while (!atEnd(pos) && (isAsciiDigit(peek()) || peek() == '.')) {
        if (peek() == '.' && ++points == 2) பிழை("ஒவெ-104");
        text += source[pos++];
    }
    if (peek() == '%') {
        ++pos;
        return Token{TokenType::PERCENTAGE, text + "%", line};
    }
    if (tamilDigitAt(pos)) பிழை("ஒவெ-109");
    checkAfterNumber(inNumberStopSet);
    return Token{TokenType::NUMBER, text, line};
}

// Tamil digits as written; a Tamil number has no decimal point.
Token Lexer::readTamilNumber() {
    std::string text;
    while (tamilDigitAt(pos)) {
        text += source.substr(static_cast<std::size_t>(pos), 3);
        pos += 3;
    }
    if (peek() == '%') {
        ++pos;
        return Token{TokenType::PERCENTAGE, text + "%", line};
    }
    if (isAsciiDigit(peek())) பிழை("ஒவெ-109");
    checkAfterNumber(inWordStopSet);
    return Token{TokenType::NUMBER, text, line};
}

// A word, its kind, and for an identifier the split-keyword and typo checks.
Token Lexer::readWordToken() {
    std::string word = readWord();
    if (word.empty()) பிழை("ஒவெ-101");
    TokenType kind = lookupKeyword(word);
    if (kind != TokenType::IDENTIFIER) return Token{kind, word, line};
    checkSplitKeyword(word);
    checkTypo(word);
    return Token{TokenType::IDENTIFIER, word, line};
}

// A run of non-ASCII characters, ASCII letters, digits and underscores,
// checked against the rules of Tamil script as it is read.
std::string Lexer::readWord() {
    std::string word;
    const int start = pos;
    while (!atEnd(pos) && !isWhitespace(peek()) && !inWordStopSet(peek())) {
        if (startsWith(pos, "\xE2\x80") && !atEnd(pos + 2) && byteOf(source, pos + 2) >= 0x8C &&
            byteOf(source, pos + 2) <= 0x8F) {
            பிழை("ஒவெ-117");  // zero width (non-)joiner, left-to-right or right-to-left mark
        }
        if (isAscii(peek()) && !isAsciiWordByte(peek())) break;
        int length = validSequenceLength(pos);
        if (length == 0) பிழை("ஒவெ-101");
        std::string ch = source.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(length));
        if (length > 1)
            if (const char* fault = nameCharacterFault(ch, word.empty())) பிழை(fault);
        if (word.empty() && isVowelSignOrVirama(ch)) பிழை("ஒவெ-106");
        if (isGranthaLetter(ch) && !isBuiltinWord(uncheckedWordAt(start))) பிழை("ஒவெ-115");
        if (ch == VOWEL_SIGN_AA && endsWithIndependentVowel(word)) பிழை("ஒவெ-114");
        word += ch;
        pos += length;
    }
    if (word == "நிகழ்நேர" && peek() == '.') appendDottedWord(word);
    return word;
}

// The realtime-database words join "நிகழ்நேர" and what follows its full
// stop into one word: word characters only, without the script checks.
void Lexer::appendDottedWord(std::string& word) {
    word += source[pos++];
    while (!atEnd(pos) && (!isAscii(peek()) || isAsciiWordByte(peek()))) word += takeCharacter(line);
}

// The word after the blanks that follow the current position, read without
// consuming anything and without checks.
std::string Lexer::peekFollowingWord() const {
    int at = pos;
    while (!atEnd(at) && (source[at] == ' ' || source[at] == '\t')) ++at;
    return uncheckedWordAt(at);
}

// The word that starts at `start`, read without consuming anything and
// without checks.
std::string Lexer::uncheckedWordAt(int start) const {
    int at = start;
    while (!atEnd(at)) {
        char c = source[at];
        if (isWhitespace(c) || inWordStopSet(c) || (isAscii(c) && !isAsciiWordByte(c))) break;
        int length = validSequenceLength(at);
        if (length == 0) break;  // broken text is reported when it is read
        at += length;
    }
    return source.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
}

// An identifier that joins the next word on its line into a keyword is a
// keyword written with a blank inside it.
void Lexer::checkSplitKeyword(const std::string& word) {
    std::string following = peekFollowingWord();
    if (!following.empty() && lookupKeyword(word + following) != TokenType::IDENTIFIER) {
        பிழை("ஒவெ-112");
    }
}

// An identifier of more than three characters one edit away from a
// statement keyword is taken for a misspelt keyword.
void Lexer::checkTypo(const std::string& word) {
    // A program names the same identifiers again and again: each is checked once.
    static std::unordered_set<std::string> checked;
    if (checked.count(word)) return;
    std::vector<std::string> characters = splitUTF8Characters(word);
    if (characters.size() > 3) {
        for (const std::vector<std::string>& keyword : keywordCharacterLists()) {
            if (oneEditApart(characters, keyword)) பிழை("ஒவெ-113");
        }
    }
    checked.insert(word);
}
