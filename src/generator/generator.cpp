// The generator core: construction, the routines every translator shares,
// the static type inference and the assembly of the whole output file.
#include "generator.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <locale>
#include <set>
#include <stdexcept>

#include "builtin_table.h"
#include "cpp_names.h"
#include "error_codes.h"
#include "error_handler.h"
#include "prelude_text.h"

// ---------------------------------------------------------------- tables

const std::map<std::string, KovuraiColor> kovurai_colors = {
    {"வெள்ளை", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"கருப்பு", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"சிவப்பு", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"பச்சை", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"நீலம்", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"மஞ்சள்", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"ஆரஞ்சு", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"ஊதா", {0.5f, 0.0f, 0.5f, 1.0f}},
    {"இளஞ்சிவப்பு", {1.0f, 0.75f, 0.8f, 1.0f}},
    {"சாம்பல்", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"பழுப்பு", {0.65f, 0.16f, 0.16f, 1.0f}},
    {"வானநீலம்", {0.53f, 0.81f, 0.92f, 1.0f}},
    {"தங்கம்", {1.0f, 0.84f, 0.0f, 1.0f}},
    {"வெள்ளி", {0.75f, 0.75f, 0.75f, 1.0f}},
    {"சுண்ணாம்பு", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"கடல்நீலம்", {0.0f, 0.41f, 0.58f, 1.0f}},
};

// Words a user's local may not be written as: C++ keywords and alternative
// tokens, names the prelude and the emitted code define at namespace scope
// without one of the reserved prefixes, the emitted code's own locals, and
// object-like macros of the C library.
static const std::set<std::string> RESERVED_LOCAL_NAMES = {
    // C++ keywords and alternative tokens
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char16_t", "char32_t", "class", "compl", "const", "constexpr", "const_cast",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "return", "short",
    "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template",
    "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    "final", "override", "main", "std",
    // prelude names at namespace scope
    "global_vars", "kovurai_runtime_error", "CallTracker", "MAX_CALL_DEPTH", "திரை_அகலம்",
    "திரை_உயரம்", "செல்க", "நகர்த்து", "என்னவகை_கண்டுபிடி", "lerp", "easeLinear", "easeInQuad",
    "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic", "AnimationState",
    "OrivelCurves", "பெறு_அசைவூட்ட_வளைவு", "getEasingFunction", "updateAnimationProgress",
    "applyAnimation", "WidgetPos", "id_map", "targetScrollY", "currentScrollY", "updateUI",
    "init_globals", "render_frame", "vg", "window", "TextParts", "splitText", "lerpColor",
    "updateProgress", "getCurveValue", "responsiveW", "responsiveTextSize", "loadSVGImage",
    "setupAndClearTextLayer", "drawFixedText", "drawWebText", "getTextWidth", "copyToClipboard",
    "setupClipboardListener", "set_input_value", "clear_input_error", "on_paste_text",
    "key_callback", "scroll_logic", "ErrorHandler", "பிழை_அகராதி", "பிழைதகவல்", "பிழைவகை",
    "emscripten", "prelude", "KovuraiMethod", "KovuraiCompare",
    // locals of the emitted code
    "temp_obj", "pair", "e", "path_str", "json_data", "script", "cb_id", "winWidth", "winHeight",
    "mx", "my", "forcedW", "forcedH", "maxW", "maxH", "bgSet", "line_num",
    // object-like macros of the C library
    "stdin", "stdout", "stderr", "errno", "assert", "offsetof", "unix", "linux", "major", "minor",
};

// Every "fn_" name the runtime declares, defines or mentions (its header,
// the definitions in its object, the sections around a program's code): a
// user function's C++ name ("fn_" + its name) must be none of them.
static const std::set<std::string>& preludeFunctionNames() {
    // The set is built on the first call and kept, since functionName and methodFunctionName ask
    // it for each name they make. Later calls return the same set without scanning the prelude
    // again.
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        // Bytes from 0x80 up count as name characters, so a Tamil name in UTF-8 is read to its
        // end. The parameter is unsigned because such a byte in a signed char would be negative
        // and fail the first test.
        auto isNameByte = [](unsigned char c) {
            return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        };
        for (const prelude::Section* section : prelude::sections)
            for (const prelude::Piece& piece : section->pieces) {
                // Each piece is scanned by itself, so a name is found whole only when it lies
                // within a single piece.
                std::string_view text = piece.text;
                for (size_t at = text.find("fn_"); at != std::string_view::npos; at = text.find("fn_", at + 1)) {
                    // An "fn_" after a name character is the inside of a longer name. In
                    // "fn_a_fn_b" the match at 0 records the whole name, and the one at 5 is
                    // passed over because "_" stands before it.
                    if (at > 0 && isNameByte(text[at - 1]))
                        continue;
                    size_t end = at;
                    while (end < text.size() && isNameByte(text[end]))
                        ++end;
                    found.insert(std::string(text.substr(at, end - at)));
                }
            }
        return found;
    }();
    return names;
}

// ---------------------------------------------------------------- free functions

void throw_static_error(const std::string& code, const std::string& detail) {
    // A code that the dictionary lacks throws as well, but with a text that names the unknown
    // code, so a mistyped code shows up as such and not as an empty explanation.
    auto entry = பிழை_அகராதி.find(code);
    if (entry == பிழை_அகராதி.end())
        throw std::runtime_error("அறியப்படாத பிழைக் குறியீடு: " + code);
    // The message is the code, ": ", the explanation, " - " and the remedy, then the detail in
    // brackets when there is one.
    std::string text = code + ": " + entry->second.விளக்கம் + " - " + entry->second.தீர்வு;
    if (!detail.empty())
        text += " (" + detail + ")";
    throw std::runtime_error(text);
}

// Gives a value that can be written as a C++ literal: NaN becomes 0, an infinity becomes FLT_MAX
// with the same sign, and a finite value comes back unchanged. Printed as they are, the first two
// would give words such as "nan" or "inf", which are not numbers in C++.
float finite_float(float value) {
    if (std::isnan(value))
        return 0.0f;
    return std::isinf(value) ? std::copysign(FLT_MAX, value) : value;
}

// The fixed format always prints a decimal point, which the suffix needs: 2 becomes "2.000f",
// while "2f" would not compile. The classic locale keeps that point a "." on any system. Three
// decimals are kept, so 0.647 stays "0.647f" but 0.0004 is written "0.000f".
std::string to_fstr(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(3) << finite_float(value) << "f";
    return text.str();
}

// Always writes three digits, the most an octal escape can take, so a digit that follows in the
// text is not drawn into it: byte 1 before the character 2 gives \0012, read as \001 and then 2.
// Byte 0x1F gives the digits 0, 3, 7.
static void appendOctalEscape(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + ((byte >> 6) & 7));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

// Bytes from 0x80 up are not control bytes here, so UTF-8 text goes into the literal unchanged and
// stays readable in the generated file.
static bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// Escapes one byte that stands for itself inside a C++ string literal.
static void appendEscapedByte(std::string& out, unsigned char byte) {
    // The named escapes are tested before isControlByte, which matches newline, tab and carriage
    // return too and would write them in octal. A raw newline or an unescaped quote would break or
    // end the literal.
    if (byte == '\\')
        out += "\\\\";
    else if (byte == '"')
        out += "\\\"";
    else if (byte == '\n')
        out += "\\n";
    else if (byte == '\t')
        out += "\\t";
    else if (byte == '\r')
        out += "\\r";
    else if (isControlByte(byte))
        appendOctalEscape(out, byte);
    else
        out += static_cast<char>(byte);
}

// Every byte stands for itself: a backslash followed by n in the input comes out as two
// backslashes and n, and so remains two characters in the running program. Text whose escapes are
// to keep their meaning goes through escape_text_literal instead. The surrounding quotes are left
// to the caller.
std::string escape_cpp_string(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char byte : text)
        appendEscapedByte(out, byte);
    return out;
}

static bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
static bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The length of the valid C++ escape sequence that starts with the backslash
// at text[at], or 0 when none starts there.
static size_t validEscapeLength(const std::string& text, size_t at) {
    // A backslash at the very end has nothing to escape. Returning 0 makes escape_text_literal
    // double it; left single, it would swallow the closing quote of the literal.
    if (at + 1 >= text.size())
        return 0;
    char next = text[at + 1];
    static const std::string SIMPLE = "'\"?\\abfnrtv";
    // Each of these is a backslash and one character, so the length is 2. The backslash is in the
    // list itself, so a pair of them is taken together and the second does not begin another
    // escape.
    if (SIMPLE.find(next) != std::string::npos)
        return 2;
    if (isOctalDigit(next)) {
        // Up to three octal digits, and the value must fit in a byte.
        size_t end = at + 1;
        // The loop stops at at + 4, after three digits. For \101 the value runs 1, 8, 65 and the
        // length is 4; \777 gives 511, above 0377 (255), so it is refused and its backslash is
        // written as a plain character.
        unsigned value = 0;
        while (end < text.size() && end < at + 4 && isOctalDigit(text[end]))
            value = value * 8 + static_cast<unsigned>(text[end++] - '0');
        return value <= 0377 ? end - at : 0;
    }
    if (next == 'x') {
        // Hexadecimal escapes read every following hex digit; more than two
        // would not fit in a byte, so such a run is no valid escape here.
        size_t end = at + 2;
        while (end < text.size() && isHexDigit(text[end]))
            ++end;
        // With \x41 the scan ends at at + 4, which makes two digits and a length of 4. A bare \x
        // has no digits and \x412 has three, and both give 0.
        size_t digits = end - at - 2;
        return (digits >= 1 && digits <= 2) ? end - at : 0;
    }
    if (next == 'u' || next == 'U') {
        // These escapes have a fixed number of digits, four after u and eight after U. A shorter
        // run is refused, and digits beyond that number are ordinary text.
        size_t digits = next == 'u' ? 4 : 8;
        if (at + 2 + digits > text.size())
            return 0;
        unsigned long value = 0;
        for (size_t i = 0; i < digits; ++i) {
            char c = text[at + 2 + i];
            if (!isHexDigit(c))
                return 0;
            // Setting bit 0x20 turns a capital into its small letter, so B and b both give 11.
            // Eight digits make at most 32 bits, which an unsigned long holds on every platform.
            value = value * 16 + static_cast<unsigned long>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        bool allowed = value >= 0xa0 && value <= 0x10ffff && !(value >= 0xd800 && value <= 0xdfff);
        return allowed ? 2 + digits : 0;
    }
    return 0;
}

// Keeps the escapes that the text already holds and escapes everything else: a written \n remains
// a newline escape, while \q becomes \\q and shows as a backslash and q. Raw control bytes and
// quotes are escaped as in escape_cpp_string.
std::string escape_text_literal(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            size_t length = validEscapeLength(text, i);
            if (length > 0) {
                out.append(text, i, length);
                // The loop's own ++i supplies the last step, so i moves over exactly the
                // characters that were copied.
                i += length - 1;
                continue;
            }
        }
        appendEscapedByte(out, static_cast<unsigned char>(text[i]));
    }
    return out;
}

// ---------------------------------------------------------------- construction

Generator::Generator(const Program& program,
                     const std::map<std::string, std::vector<Param>>& functionSignatures,
                     const std::map<std::string, StructDefinitionStatement*>& structs,
                     const std::map<std::string, AbstractStructDefinitionStatement*>& abstractStructs,
                     const std::string& source, const std::string& filename)
    : program(program),
      structs(structs),
      abstractStructs(abstractStructs),
      functionSignatures(functionSignatures),
      source(source),
      filename(filename) {}

Generator::~Generator() = default;

// ---------------------------------------------------------------- shared routines

void Generator::பிழை(const std::string& code, int line, const std::string& detail) {
    // mapOperator and generate have nothing sensible to do after this call and count on it not
    // returning. A line of 0 stands for an unknown place, for which getLineText gives an empty
    // text.
    ErrorHandler::அறிக்கை({பிழைவகை::பொருள்_பிழை, code, line, filename, detail, getLineText(line)});
}

// Lines count from 1. A number below 1 or past the last line gives an empty string, so a report
// can be made for any line number.
std::string Generator::getLineText(int n) {
    if (n < 1)
        return "";
    size_t start = 0;
    // Each round steps over one newline. For the source "a\nb" and n = 2, start becomes 2 and the
    // text returned is "b".
    for (int current = 1; current < n; ++current) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos)
            return "";
        start = end + 1;
    }
    if (start > source.size() || (start == source.size() && n > 1))
        return "";
    size_t end = source.find('\n', start);
    // The last line may end without a newline and then runs to the end of the source. The newline
    // is left out, but a carriage return before it would remain.
    return source.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Gives the C++ operator for a word of the language. The six comparison words here must agree with
// comparisonKinds, which names the same operators for the runtime.
std::string Generator::mapOperator(const std::string& word) {
    static const std::map<std::string, std::string> opMap = {
        {"கூட்டு", "+"},         {"கழி", "-"},           {"பெருக்கு", "*"},      {"வகு", "/"},
        {"மீதி", "%"},           {"சமம்", "=="},         {"சமமில்லை", "!="},     {"பெரிது", ">"},
        {"சிறிது", "<"},          {"பெரிதுசமம்", ">="},    {"சிறிதுசமம்", "<="},    {"மற்றும்", "&&"},
        {"அல்லது", "||"},         {"இல்லை", "!"},         {"பெருக்குஇருமை", "&"}, {"கூட்டுஇருமை", "|"},
        {"வேறுஇருமை", "^"},      {"எதிர்இருமை", "~"},    {"இடதுஇருமை", "<<"},   {"வலதுஇருமை", ">>"},
        {"கூட்டிசேர்", "+="},     {"கழிசேர்", "-="},      {"பெருக்குசேர்", "*="}, {"வகுசேர்", "/="},
        {"மீதிசேர்", "%="},       {"பெஇசேர்", "&="},      {"கூட்டுஇசேர்", "|="},  {"வேஇசேர்", "^="},
        {"இடதுஇசேர்", "<<="},    {"வலதுஇசேர்", ">>="},  {"ஒன்றுசேர்", "++"},   {"ஒன்றுகழி", "--"},
    };
    auto found = opMap.find(word);
    // Only the word is passed in, so the report has no line to show. The lookup result is used
    // straight afterwards, which is valid only because the report does not return.
    if (found == opMap.end())
        பிழை("ஒவெ-304", 0, "Operator: " + word);
    return found->second;
}

// Writes only the leading spaces, four for each level. Code that opens a block raises indentLevel
// and must lower it again, or everything written later is shifted.
void Generator::indent() {
    for (int level = 0; level < indentLevel; ++level)
        out << "    ";
}

// The path is escaped because it goes between quotes in the output: in C:\new the backslash and n
// would otherwise be read as a newline. Callers add the quotes.
std::string Generator::fileLiteral() const { return escape_cpp_string(filename); }

// The emitted local begins with an underscore, which no user's local can match: localName puts
// "_u_" before any name that begins with one.
void Generator::writeCallTracker() {
    indent();
    out << "CallTracker _tracker(\"" << fileLiteral() << "\");\n";
}

// compare cuts the range at the end of the text, so a text shorter than the prefix is simply
// unequal and needs no length check.
static bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A name written only in ASCII capitals, digits and underscores could be a
// macro of the system headers.
static bool looksLikeMacro(const std::string& name) {
    // At least one capital is required: "MAX_2" looks like a macro, while "_" or "12" does not. A
    // small letter or a byte of a Tamil character settles the answer as false at once.
    bool hasCapital = false;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            hasCapital = true;
        else if (!((c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return hasCapital;
}

// Whether a user's name, written into the C++ as it is, could mean something
// C++, the system headers, the prelude or the emitted code already mean.
static bool clashesWithCpp(const std::string& name) {
    // The tests by prefix are deliberately broad, so a harmless name such as "glow" is caught by
    // "gl" too. That costs only a longer name in the output, whereas a clash that is missed could
    // stop the C++ from compiling or change its meaning.
    return name.empty() || name[0] == '_' || startsWith(name, "fn_") || startsWith(name, "g_") ||
           startsWith(name, "T_") || startsWith(name, "nvg") || startsWith(name, "NVG") ||
           startsWith(name, "rtdb_") || startsWith(name, "gl") || startsWith(name, "GL") || looksLikeMacro(name) ||
           RESERVED_LOCAL_NAMES.count(name) > 0;
}

// A local that shares a structure's name is prefixed too, so it does not hide the type in C++.
// "int" becomes "_u_int", and a user's own "_u_int" becomes "_u__u_int", because a leading
// underscore also counts as a clash; the two therefore stay apart.
std::string Generator::localName(const std::string& name) const {
    bool clashes = clashesWithCpp(name) || structs.count(name) > 0 || abstractStructs.count(name) > 0 ||
                   structNames.count(name) > 0;
    return clashes ? "_u_" + cppNameText(name) : cppNameText(name);
}

static bool isAsciiOnly(const std::string& name) {
    for (unsigned char c : name)
        if (c >= 0x80)
            return false;
    return true;
}

// A structure's type stands at namespace scope beside every name of the C
// library (stat, tm, time, printf...), which no list could hold; those are
// all ASCII, so an ASCII-only structure name takes the prefix "_s_" like a
// name that clashes, and the prefix differs from a local's "_u_", so a local
// of the same name never hides the type.
std::string Generator::structTypeName(const std::string& name) const {
    // A structure "stat" becomes "_s_stat", while one named in Tamil keeps its name unless it
    // clashes. Everything that names the type must come through here, as methodFunctionName does,
    // or declaration and use would differ.
    return (clashesWithCpp(name) || isAsciiOnly(name)) ? "_s_" + cppNameText(name) : cppNameText(name);
}

// Whether "fn_" + name is also the C++ name of a method function.
static bool isMethodFunctionName(const std::map<std::string, StructDefinitionStatement*>& structs,
                                 const std::string& name) {
    // A method's function is "fn_", the type name, "_" and the method name, so a free function
    // whose name is the structure's and the method's joined by "_" could get the same one. The
    // check joins the user's own names and so also matches ASCII structures, whose "_s_" already
    // keeps them apart; the extra prefix does no harm there.
    for (const auto& [structName, structure] : structs) {
        if (!structure || name.compare(0, structName.size() + 1, structName + "_") != 0)
            continue;
        for (const auto& method : structure->methods)
            if (method && name == structName + "_" + method->name.value)
                return true;
    }
    return false;
}

std::string Generator::functionName(const std::string& name) const {
    // The plain form is "fn_" and the name. A name that begins with "_" may not use it, since it
    // would fall among the generated "fn__u_", "fn__m_" and "fn__s_" names: "_m_x" would become
    // "fn__m_x", but is written "fn__u__m_x".
    std::string plain = "fn_" + cppNameText(name);
    if (name.empty() || name[0] == '_' || preludeFunctionNames().count(plain) > 0 ||
        isMethodFunctionName(structs, name))
        return "fn__u_" + cppNameText(name);
    return plain;
}

// "fn__m_" stands before a method's name that the prelude already uses (a
// structure "any" with a method "to_string"); no user function begins so.
std::string Generator::methodFunctionName(const std::string& structName, const std::string& method) const {
    // Starts from the type's C++ name, so a structure "Point" with a method "move" gives
    // "fn__s_Point_move". The method's name needs no check against keywords, because it only ever
    // stands inside the longer name.
    std::string joined = structTypeName(structName) + "_" + cppNameText(method);
    return preludeFunctionNames().count("fn_" + joined) > 0 ? "fn__m_" + joined : "fn_" + joined;
}

// ---------------------------------------------------------------- type inference

// The comparison words and the runtime's name of each operator.
static const std::map<std::string, std::string>& comparisonKinds() {
    static const std::map<std::string, std::string> KINDS = {
        {"சமம்", "KovuraiCompare::Equal"},         {"சமமில்லை", "KovuraiCompare::NotEqual"},
        {"பெரிது", "KovuraiCompare::Greater"},      {"சிறிது", "KovuraiCompare::Less"},
        {"பெரிதுசமம்", "KovuraiCompare::GreaterEqual"}, {"சிறிதுசமம்", "KovuraiCompare::LessEqual"},
    };
    return KINDS;
}

bool is_comparison_word(const std::string& word) { return comparisonKinds().count(word) > 0; }

// The word must be one of the six comparison words; at() throws std::out_of_range for any other,
// so ask is_comparison_word first.
std::string comparison_kind(const std::string& word) { return comparisonKinds().at(word); }

// Finds the type that is known before the program runs; ANY means that it is not known. Operands
// are inferred by recursion. A null expression fails every cast and ends as ANY, so callers need
// not test for it.
VarType Generator::inferExpressionType(const Expression* expression) {
    // A type recorded for this very node, found by its address, wins over every rule below.
    auto chained = chainTypes.find(expression);
    if (chained != chainTypes.end())
        return chained->second;
    if (dynamic_cast<const NumberLiteral*>(expression))
        return VarType::INT;
    if (dynamic_cast<const DoubleLiteral*>(expression))
        return VarType::DOUBLE;
    if (dynamic_cast<const StringLiteral*>(expression))
        return VarType::STRING;
    if (dynamic_cast<const BooleanLiteral*>(expression))
        return VarType::BOOL;
    if (dynamic_cast<const ListLiteral*>(expression))
        return VarType::LIST;
    if (dynamic_cast<const MapLiteral*>(expression))
        return VarType::MAP;
    if (dynamic_cast<const LambdaExpression*>(expression))
        return VarType::OBJECT;
    if (auto call = dynamic_cast<const CallExpression*>(expression)) {
        if (auto callee = dynamic_cast<const VariableAccess*>(call->callee.get())) {
            // The order of these tests carries the rules of BuiltinType: built-ins typed by their
            // first argument or marked Always answer before structures are looked at, and the
            // remaining ones only when no structure has the name. A callee that is neither a
            // built-in nor a structure gives ANY.
            const Builtin* builtin = findBuiltin(callee->name);
            // The argument list is checked first, because a call without arguments has no first
            // one to infer from; it gives ANY.
            if (builtin && builtin->typeRule == BuiltinType::OfFirstArgument)
                return call->arguments.empty() ? VarType::ANY : inferExpressionType(call->arguments[0].get());
            if (builtin && builtin->typeRule == BuiltinType::Always)
                return builtin->type;
            if (structNames.count(callee->name))
                return VarType::OBJECT;
            return builtin ? builtin->type : VarType::ANY;
        }
        if (auto member = dynamic_cast<const GetExpression*>(call->callee.get())) {
            // This is null when the member is taken from anything but a plain name, so the two
            // tests on the object's name check it first.
            auto object = dynamic_cast<const VariableAccess*>(member->object.get());
            const std::string& name = member->name.value;
            if (object && object->name == "நேரம்" && name == "வினாடிகள்")
                return VarType::DOUBLE;
            if (object && object->name == "நேரம்" && name == "உருவாக்கு")
                return VarType::TIME;
            if (name == "தேதி" || name == "நேரம்" || name == "முழுவதும்")
                return VarType::STRING;
        }
        return VarType::ANY;
    }
    if (auto access = dynamic_cast<const VariableAccess*>(expression)) {
        const std::string& name = access->name;
        if (name == "தான்" || name == "self") {
            // The word for the object itself has a meaning only inside a structure. currentStruct
            // is empty outside one, and the use is then reported with its line.
            if (currentStruct.empty())
                பிழை("ஒவெ-325", access->line, "");
            return VarType::OBJECT;
        }
        // A local gives ANY even when varTypes has an entry under its name, so that it is not
        // taken to have the type of another variable it hides.
        if (localVars.count(name))
            return VarType::ANY;
        auto known = varTypes.find(name);
        return known == varTypes.end() ? VarType::ANY : known->second;
    }
    if (auto get = dynamic_cast<const GetExpression*>(expression)) {
        // Stays ANY when the object is not a plain name or has no known type. The field names
        // below mean whole numbers only on a known TIME value; on anything else a field of the
        // same name could hold any type.
        VarType objectType = VarType::ANY;
        if (auto object = dynamic_cast<const VariableAccess*>(get->object.get())) {
            auto known = varTypes.find(object->name);
            if (known != varTypes.end())
                objectType = known->second;
        }
        static const std::set<std::string> TIME_FIELDS = {"ஆண்டு", "மாதம்", "நாள்", "மணி", "நிமிடம்", "வினாடி", "வாரநாள்"};
        if (objectType == VarType::TIME && TIME_FIELDS.count(get->name.value))
            return VarType::INT;
        return VarType::ANY;
    }
    if (dynamic_cast<const IndexExpression*>(expression))
        return VarType::ANY;
    if (auto binary = dynamic_cast<const BinaryExpression*>(expression)) {
        VarType left = inferExpressionType(binary->left.get());
        VarType right = inferExpressionType(binary->right.get());
        const std::string& word = binary->op.value;
        // Text is tested before numbers because joining to a text gives a text: a string and 1.5
        // under கூட்டு give STRING, not DOUBLE. A whole number with a DOUBLE falls to the next
        // test and gives DOUBLE.
        if ((word == "கூட்டு" || word == "இணை") && (left == VarType::STRING || right == VarType::STRING))
            return VarType::STRING;
        if (left == VarType::DOUBLE || right == VarType::DOUBLE)
            return VarType::DOUBLE;
        if (left == VarType::INT && right == VarType::INT)
            return VarType::INT;
        if (is_comparison_word(word))
            return VarType::BOOL;
        return VarType::ANY;
    }
    if (auto ternary = dynamic_cast<const TernaryExpression*>(expression))
        return inferExpressionType(ternary->thenExpr.get());
    return VarType::ANY;
}

// ---------------------------------------------------------------- file assembly

using SpliceTexts = std::map<std::string, std::string>;

// Writes one section of the prelude: each piece's text, then the generator's
// own text for the splice point that follows it.
static void writeSection(std::ostream& out, const prelude::Section& section, const SpliceTexts& splices) {
    for (const prelude::Piece& piece : section.pieces) {
        out << piece.text;
        // An empty splice name means that nothing is inserted after this piece.
        if (piece.splice.empty())
            continue;
        auto text = splices.find(std::string(piece.splice));
        // A missing text is an error, so a new splice point in the prelude cannot go unnoticed. A
        // point that needs nothing must be given an empty text, as writeWebTail does for
        // "frame_head". Texts for points that the section lacks are ignored.
        if (text == splices.end())
            throw std::logic_error("prelude splice point without text: " + std::string(piece.splice));
        out << text->second;
    }
}

// One web application among the top-level statements is enough. generateFile chooses the ending of
// the file by this answer.
bool Generator::hasWebApp() const {
    for (const auto& statement : program.statements)
        if (dynamic_cast<const WebAppNode*>(statement.get()))
            return true;
    return false;
}

// Returns null when there is no web application. writeWebTail uses the result unchecked, which
// holds because generateFile calls it only after hasWebApp.
static const WebAppNode* firstWebApp(const Program& program) {
    for (const auto& statement : program.statements)
        if (auto app = dynamic_cast<const WebAppNode*>(statement.get()))
            return app;
    return nullptr;
}

// An absent property gives null, and a dynamic_cast of null is null again, so startPage treats a
// missing property and one of the wrong kind alike.
static const Expression* headerProperty(const WidgetNode* header, const std::string& key) {
    auto found = header->properties.find(key);
    return found == header->properties.end() ? nullptr : found->second.get();
}

std::string Generator::startPage() const {
    std::string page;
    for (const auto& statement : program.statements) {
        auto app = dynamic_cast<const WebAppNode*>(statement.get());
        auto header = app ? dynamic_cast<const WidgetNode*>(app->header.get()) : nullptr;
        if (!header)
            continue;
        auto name = dynamic_cast<const StringLiteral*>(headerProperty(header, "பக்கம்"));
        if (!name)
            continue;
        // The first named page is the choice until a page marked as the start replaces it, and the
        // last marked one wins. With pages A, B and C of which B is marked, page goes from A to B
        // and stays there. Without any named page the result is "home".
        if (page.empty())
            page = name->value;
        auto isStart = dynamic_cast<const BooleanLiteral*>(headerProperty(header, "ஆரம்ப_பக்கம்"));
        if (isStart && isStart->value == "மெய்")
            page = name->value;
    }
    return page.empty() ? "home" : page;
}

// The head of every generated file: the runtime's header, then the values
// the runtime takes from this program (the start page; the source path that
// the conversion errors name).
void Generator::writePreludeHead() {
    out << "#include \"" << prelude::header_name << "\"\n\n";
    // The page name is the user's text, so it is escaped: a quote in it would otherwise end the
    // literal. User names beginning with "g_" are prefixed, which keeps them off this variable.
    out << "std::string g_currentPage = \"" << escape_cpp_string(startPage()) << "\"; // the page shown first\n";
    out << "const char* const kovurai_program_file = \"" << fileLiteral() << "\"; // the program's source\n\n";
}

// The function definitions that become free functions of the generated
// file: every top-level one, and those written inside top-level blocks
// (conditions, loops, a web application's logic section), which C++ cannot
// hold inside main or init_globals. Source order.
static void collectTopLevelFunctions(const Statement* statement, std::vector<const FunctionDefinitionStatement*>& found);

static void collectFromBlock(const BlockStatement* block, std::vector<const FunctionDefinitionStatement*>& found) {
    // Optional blocks, such as a switch without a default, arrive here as null and add nothing.
    if (!block)
        return;
    for (const auto& statement : block->statements)
        collectTopLevelFunctions(statement.get(), found);
}

static void collectTopLevelFunctions(const Statement* statement, std::vector<const FunctionDefinitionStatement*>& found) {
    if (auto function = dynamic_cast<const FunctionDefinitionStatement*>(statement)) {
        // The body of a function is not searched, so a function written inside another is not
        // collected here.
        found.push_back(function);
    } else if (auto block = dynamic_cast<const BlockStatement*>(statement)) {
        collectFromBlock(block, found);
    } else if (auto ifStatement = dynamic_cast<const IfStatement*>(statement)) {
        collectFromBlock(ifStatement->thenBranch.get(), found);
        // The else branch may be another condition and not a block, so it goes through the general
        // function, which follows a whole chain. Without an else the pointer is null, every cast
        // fails and nothing is added.
        collectTopLevelFunctions(ifStatement->elseBranch.get(), found);
    } else if (auto whileStatement = dynamic_cast<const WhileStatement*>(statement)) {
        collectFromBlock(whileStatement->body.get(), found);
    } else if (auto forStatement = dynamic_cast<const ForStatement*>(statement)) {
        collectFromBlock(forStatement->body.get(), found);
    } else if (auto switchStatement = dynamic_cast<const SwitchStatement*>(statement)) {
        for (const auto& branch : switchStatement->cases)
            collectFromBlock(branch.body.get(), found);
        collectFromBlock(switchStatement->defaultBlock.get(), found);
    } else if (auto tryStatement = dynamic_cast<const TryCatchStatement*>(statement)) {
        collectFromBlock(tryStatement->tryBlock.get(), found);
        collectFromBlock(tryStatement->catchBlock.get(), found);
    } else if (auto app = dynamic_cast<const WebAppNode*>(statement)) {
        collectTopLevelFunctions(app->definition.get(), found);
    } else if (auto logic = dynamic_cast<const LogicBlockNode*>(statement)) {
        collectFromBlock(logic->block.get(), found);
    }
}

static std::vector<const FunctionDefinitionStatement*> topLevelFunctions(const Program& program) {
    std::vector<const FunctionDefinitionStatement*> found;
    for (const auto& statement : program.statements)
        collectTopLevelFunctions(statement.get(), found);
    return found;
}

// One slot per top-level variable the program names, each bound to the
// variable's entry of global_vars the first time the program reaches it
// (fn_global), so that a variable is looked up by its name once.
std::string Generator::globalSlotDeclarations() const {
    // globalSlots fills up while the bodies are translated, so this must be asked only after all
    // of them are written. With no slots the heading is left out too.
    if (globalSlots.empty())
        return "";
    std::string text = "// --- VARIABLE SLOTS ---\n";
    for (const auto& [name, slot] : globalSlots)
        text += "std::any* " + slot + " = nullptr;\n";
    return text + "\n";
}

// Prototypes of every method and top-level function, so that any function
// may call one written after it.
void Generator::writePrototypes() {
    bool any = false;
    for (const auto& statement : program.statements) {
        auto structure = dynamic_cast<const StructDefinitionStatement*>(statement.get());
        if (!structure)
            continue;
        // currentStruct is set only around the methods of this structure. Left set, it would make
        // the code after it count as standing inside a structure, and inferExpressionType would
        // accept the word for the object itself there.
        currentStruct = structure->name.value;
        for (const auto& method : structure->methods) {
            writeFunctionSignature(method.get());
            out << ";\n";
            any = true;
        }
        currentStruct.clear();
        if (startsAlike(structure->name.value))
            out << "const KovuraiShape& " << shapeName(structure->name.value) << "();\n";
    }
    std::vector<const FunctionDefinitionStatement*> functions = topLevelFunctions(program);
    // These passes look at the whole program and run here so that their results stand before the
    // signatures of the free functions and before every body, which generateFile writes after the
    // prototypes.
    findReadOnlyParams(functions);
    programCatches = anyStatementCatches(program.statements);
    programHasPages = hasWebApp();
    findFunctionTemporaries(program.statements, functions);
    findSwapOnlyNames(program.statements);
    for (const FunctionDefinitionStatement* function : functions) {
        // writeFunctions uses the same list and the same test. If the two ever differed, a
        // function would be declared without a body or called before any declaration.
        if (!isEmittedFunction(function, functions))
            continue;
        writeFunctionSignature(function);
        out << ";\n";
        any = true;
    }
    if (any)
        out << "\n";
}

void Generator::writeStructures() {
    for (const auto& statement : program.statements)
        if (auto structure = dynamic_cast<const StructDefinitionStatement*>(statement.get()))
            visitStructDefinitionStatement(structure);
}

void Generator::writeFunctions() {
    std::vector<const FunctionDefinitionStatement*> functions = topLevelFunctions(program);
    for (const FunctionDefinitionStatement* function : functions)
        if (isEmittedFunction(function, functions))
            visitFunctionDefinitionStatement(function);
}

void Generator::writeInitGlobals() {
    // This function is written for every program. Without a web application both loops find
    // nothing and its body stays empty.
    out << "void init_globals() {\n";
    indentLevel++;
    inInitGlobals = true;
    // The database managers of all web applications come first and the logic sections follow in a
    // second pass, so no logic section runs before a manager, even one that belongs to a later
    // application.
    for (const auto& statement : program.statements) {
        auto app = dynamic_cast<const WebAppNode*>(statement.get());
        if (app && app->databaseManager)
            if (auto manager = dynamic_cast<const DatabaseManagerNode*>(app->databaseManager.get()))
                visitDatabaseManagerNode(manager);
    }
    for (const auto& statement : program.statements) {
        auto app = dynamic_cast<const WebAppNode*>(statement.get());
        if (app && app->definition)
            if (auto logic = dynamic_cast<const LogicBlockNode*>(app->definition.get()))
                visitLogicBlockNode(logic);
    }
    inInitGlobals = false;
    indentLevel--;
    out << "}\n\n";
}

// The console main runs the top-level statements. (An exception that the
// program does not catch reaches the prelude's terminate handler, which
// prints its text on the error stream and ends with status 1.)
void Generator::writeConsoleMain() {
    out << "int main() {\n";
    indentLevel++;
    for (size_t i = 0; i < program.statements.size(); ++i) {
        // When writeSwap answers true it has written three statements as one. Adding 2 here and 1
        // in the loop header moves i past all of them, so none is written twice.
        if (writeSwap(program.statements, i)) {
            i += 2;
            continue;
        }
        const Statement* s = program.statements[i].get();
        // These definitions produce no code in main: structures and free functions already stand
        // at namespace scope. Null statements are skipped with them.
        if (!s || dynamic_cast<const StructDefinitionStatement*>(s) ||
            dynamic_cast<const FunctionDefinitionStatement*>(s) ||
            dynamic_cast<const AbstractStructDefinitionStatement*>(s))
            continue;
        visitStatement(s);
    }
    indentLevel--;
    indent();
    out << "return 0;\n";
    out << "}\n";
}

// Writes the shortest usual form, so 1280 gives "1280". The classic locale matters because another
// could write "1,280", and the comma would split the argument of the emitted call in two.
static std::string floatText(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

void Generator::writeWebTail() {
    // The window's title and size come from the first web application alone, although the loop
    // below writes the pages of every one.
    const WebAppNode* app = firstWebApp(program);
    ScreenConfig screen;
    // With a header of another kind, or none, screen keeps the defaults of ScreenConfig.
    if (auto header = dynamic_cast<const HeaderNode*>(app->header.get()))
        screen = header->screen;
    // An automatic fit still needs a size to open the window with, which is 1280 by 720. Only
    // these two values change; generateWebBoilerplate gets the configuration as it is.
    float width = screen.autoFit ? 1280.0f : screen.width;
    float height = screen.autoFit ? 720.0f : screen.height;

    generateWebBoilerplate(screen);
    // These four locals are declared once, ahead of the code of all pages. Their names are in
    // RESERVED_LOCAL_NAMES, so a user's local of the same name is written with a prefix.
    out << "    float forcedW = -1.0f;\n";
    out << "    float forcedH = -1.0f;\n";
    out << "    float maxW = -1.0f;\n";
    out << "    float maxH = -1.0f;\n";
    for (const auto& statement : program.statements)
        if (auto page = dynamic_cast<const WebAppNode*>(statement.get()))
            visitWebAppNode(page);
    // The tail closes render_frame and the guard the frame head opened.
    writeSection(out, prelude::frame_tail, {{"frame_head", ""}});
    // The title is the user's text and is escaped for its quotes. The sizes are cast in the
    // emitted code, so a width of 800.5 opens a window 800 wide.
    SpliceTexts splices = {
        {"web_main_open", "int main() {\n"},
        {"window_create", "    window = glfwCreateWindow((int)" + floatText(width) + ", (int)" + floatText(height) +
                              ", \"" + escape_cpp_string(app->name) + "\", NULL, NULL);\n"},
    };
    writeSection(out, prelude::web_main, splices);
}

std::string Generator::generate() {
    try {
        // A GenerationFault carries only a code and a line; the report adds the file name and the
        // source line. Other exceptions, such as those of throw_static_error, pass on to the
        // caller.
        return generateFile();
    } catch (const GenerationFault& fault) {
        பிழை(fault.code, fault.line, "");
    }
}

std::string Generator::generateFile() {
    // Numbers go straight into this stream, and a locale with digit grouping would write 1234 as
    // "1,234".
    out.imbue(std::locale::classic());
    writePreludeHead();

    // The slots of the program's variables, and the places of its loops,
    // are known only once everything is translated; they stand before the
    // prototypes.
    std::streampos slotsAt = out.tellp();
    findDecimalHints();
    writePrototypes();
    writeStructures();
    writeFunctions();
    writeInitGlobals();
    if (hasWebApp())
        writeWebTail();
    else
        writeConsoleMain();
    std::string text = out.str();
    // The offset taken before the prototypes is still right, because text was only added after it.
    // The insertion must come last, once every body has been translated and no more slots or
    // places can arise.
    text.insert(static_cast<size_t>(slotsAt), globalSlotDeclarations() + placeDeclarations());
    return text;
}
