// Writes the C++ file that the real generator makes of a language source,
// as the driver's web road does, for a browser case to build with em++.
//
//   generate_page OUT.cpp SOURCE.கொவுரை
//
// A diagnostic in the source prints its box and ends with status 1.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "generator.h"
#include "lexer.h"
#include "parser.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_page OUT.cpp SOURCE.கொவுரை\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "generate_page: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::vector<Token> tokens = Lexer(source, argv[2]).tokenize();
    Parser parser(tokens, source, argv[2]);
    Program program = parser.parse();
    Generator generator(program, parser.functions, parser.structs, parser.abstractStructs, source, argv[2]);
    std::ofstream out(argv[1], std::ios::binary);
    out << generator.generate();
    return out ? 0 : 1;
}
