// Writes the C++ file of one browser case the way the generator writes a web
// program: the runtime's header and the program's values, the translation of a few language statements (optional), the case's own
// init_globals and frame head with its page code, then the prelude's frame
// tail and web main.
//
//   assemble_case OUT.cpp CASE.cpp [STATEMENTS.கொவுரை]
//
// The statements become the body of `void case_statements()`, translated by
// the real generator.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "generator.h"
#include "lexer.h"
#include "parser.h"
#include "prelude_text.h"

namespace {

using Splices = std::map<std::string, std::string>;

void writeSection(std::ostream& out, const prelude::Section& section, const Splices& splices) {
    for (const prelude::Piece& piece : section.pieces) {
        out << piece.text;
        if (!piece.splice.empty()) out << splices.at(std::string(piece.splice));
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "assemble_case: cannot read " << path << "\n";
        std::exit(1);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string translatedStatements(const std::string& path) {
    std::string source = readFile(path);
    std::vector<Token> tokens = Lexer(source, path).tokenize();
    Parser parser(tokens, source, path);
    Program program = parser.parse();
    Generator generator(program, parser.functions, parser.structs, parser.abstractStructs, source, path);
    generator.indentLevel = 1;
    for (const StmtPtr& statement : program.statements) generator.visitStatement(statement.get());
    return generator.globalSlotDeclarations() + "void case_statements() {\n" + generator.out.str() + "}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: assemble_case OUT.cpp CASE.cpp [STATEMENTS.கொவுரை]\n";
        return 2;
    }
    const Splices splices = {
        {"frame_head", ""},
        {"web_main_open", "int main() {\n"},
        {"window_create", "    window = glfwCreateWindow((int)1280, (int)720, \"case\", NULL, NULL);\n"},
    };
    std::ostringstream out;
    out << "#include \"" << prelude::header_name << "\"\n\n"
        << "std::string g_currentPage = \"home\"; // the page shown first\n"
        << "const char* const kovurai_program_file = \"case\";\n\n";
    if (argc > 3) out << translatedStatements(argv[3]);
    out << readFile(argv[2]);
    writeSection(out, prelude::frame_tail, splices);
    writeSection(out, prelude::web_main, splices);
    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
