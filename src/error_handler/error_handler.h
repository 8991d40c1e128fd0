// The boxed report that ends the compiler on a fault in the user's source,
// and the saying picker that the report (and a generated program's runtime
// report) draws its closing line from.
#pragma once

#include <string>

// The kind of a fault; it picks the label of the report.
enum class பிழைவகை : int {
    சொல்_பிழை = 0,          // the lexer
    இலக்கண_பிழை = 1,        // the parser
    பொருள்_பிழை = 2,        // the code generators
    செயல்பாட்டு_பிழை = 3,
    இயக்கநேர_பிழை = 4,
};

class ErrorHandler {
public:
    ErrorHandler() = delete;

    // Prints one boxed report on standard output and ends the process with
    // status 1, or, while an ending is set, calls it (it must not return:
    // the driver's rebuilds throw back to their watch loop). Never returns.
    [[noreturn]] static void அறிக்கை(பிழைவகை kind, std::string code, std::string message,
                                     std::string file, int line, std::string lineText,
                                     std::string hint);

    // Sets the ending of reports; null restores ending the process.
    static void setReportEnding(void (*ending)());

    // One of the built-in sayings, chosen uniformly at random.
    static std::string பொன்மொழி_பெறு();

    // `text` with every control byte but the tab written as \x and two hex
    // digits (ESC as \x1b), so that a source line or name shown on the
    // console cannot move the cursor, retitle or clear the terminal.
    static std::string printable(const std::string& text);
};
