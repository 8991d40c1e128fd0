// The boxed report that ends the compiler on a fault in the user's source,
// and the saying picker that the report (and a generated program's runtime
// report) draws its closing line from.
#pragma once

#include <string>

struct பிழைதகவல்;

// The kind of a fault; it picks the label of the report.
enum class பிழைவகை : int {
    சொல்_பிழை = 0,          // the lexer
    இலக்கண_பிழை = 1,        // the parser
    பொருள்_பிழை = 2,        // the code generators
    செயல்பாட்டு_பிழை = 3,
    இயக்கநேர_பிழை = 4,
};

// A fault in the user's source that a stage of the compiler found: what
// its report says, before the catalogue gives the message and the hint.
struct CodedDiagnostic {
    பிழைவகை kind = பிழைவகை::சொல்_பிழை;
    std::string code;      // a key of the catalogue, such as "ஒவெ-201"
    int line = 0;          // counted from 1
    std::string file;
    std::string detail;    // said after the message in brackets; may be empty
    std::string lineText;  // the source line the box shows
};

class ErrorHandler {
public:
    ErrorHandler() = delete;

    // The one report of the lexer, the parser and the generator; never
    // returns. A code the catalogue lacks is reported as its own fallback,
    // ஒவெ-399, with the code given as the detail. The diagnostic goes to the
    // ending while one is set (it must not return: the driver's rebuilds
    // print the box and throw the diagnostic back to their watch loop);
    // otherwise its box is printed on standard output and the process ends
    // with status 1.
    [[noreturn]] static void அறிக்கை(const CodedDiagnostic& diagnostic);

    // Sets the ending of reports; null restores the box.
    static void setReportEnding(void (*ending)(const CodedDiagnostic&));

    // Prints the boxed report of the diagnostic on standard output: the
    // catalogue's message (then the detail in brackets) and hint.
    static void printBox(const CodedDiagnostic& diagnostic);

    // The catalogue's entry for the code; never throws: a code the
    // catalogue lacks gives the entry of ஒவெ-399 (unknown error).
    static const பிழைதகவல்& entryOf(const std::string& code);

    // One of the built-in sayings, chosen uniformly at random.
    static std::string பொன்மொழி_பெறு();

    // `text` with every control byte but the tab written as \x and two hex
    // digits (ESC as \x1b), so that a source line or name shown on the
    // console cannot move the cursor, retitle or clear the terminal.
    static std::string printable(const std::string& text);
};
