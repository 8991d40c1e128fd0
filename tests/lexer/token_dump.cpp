// Test-only: prints the tokens of a source file, one a line:
//   <line> <kind number> <text>
// In the text a backslash is written "\\", a line feed "\n", a carriage
// return "\r" and a tab "\t", so every token stays on its own line.
// A lexical fault prints the lexer's boxed report and ends with status 1.
#include <iostream>

#include "lexer.h"
#include "source_reader.h"

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: token_dump FILE\n";
        return 2;
    }
    std::optional<std::string> source = readSourceFile(argv[1]);
    if (!source) {
        std::cerr << "token_dump: cannot read " << argv[1] << "\n";
        return 2;
    }
    Lexer lexer(*source, argv[1]);
    for (const Token& token : lexer.tokenize()) {
        std::cout << token.line << ' ' << static_cast<int>(token.type) << ' ' << escaped(token.value) << '\n';
    }
}
