// Test helpers shared by the generator's tests: translate a source text
// through the real lexer, parser and generator; catch the coded diagnostic
// a translation ends in; build a generated program with the real g++ and
// run it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ast.h"
#include "caught_diagnostic.h"

// An empty program and the parser tables a Generator is built from.
struct GeneratorTables {
    Program program;
    std::map<std::string, std::vector<Param>> functions;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;
};

// The program the real lexer and parser make of the source.
Program parseSource(const std::string& source, const std::string& filename = "x.கொவுரை");

// Everything the generator writes for the source.
std::string generateCpp(const std::string& source, const std::string& filename = "சோதனை.கொவுரை");

// What translating a source made: the generated text, or the diagnostic or
// the standard exception it ended in instead.
struct Translation {
    std::string text;
    CodedDiagnostic diagnostic;  // an empty code when there was none
    std::string thrown;          // the exception's text, empty when none
    bool succeeded() const { return diagnostic.code.empty() && thrown.empty(); }
    // How it failed, for a test's message.
    std::string failure() const;
};

// Translates the source in this process, catching a diagnostic or a
// standard exception.
Translation translate(const std::string& source, const std::string& filename = "சோதனை.கொவுரை");

// The diagnostic that translating the source ends in (an empty code when
// it translates).
CodedDiagnostic generationDiagnostic(const std::string& source);

// The text of the console main's statements.
std::string mainBody(const std::string& source);

// The translation of the first top-level statement of a console program,
// without its indentation and the line break after it.
std::string firstStatement(const std::string& source);

struct RunResult {
    int status = -1;  // the exit status, or 128 + the signal number
    std::string out;  // standard output
    std::string err;  // standard error
};

// Generates, compiles the text with g++ against the installed diagnostics
// and runs the program with the given standard input.
RunResult buildAndRun(const std::string& source, const std::string& input = "",
                      const std::string& filename = "சோதனை.கொவுரை");

// Compiles already generated C++ (no run); the compiler's status and output.
RunResult compileOnly(const std::string& cpp);

// Writes `cpp` to a temporary file and runs `command` with the file's path
// appended (a compiler with its flags); the status and output.
RunResult runOnSource(const std::vector<std::string>& command, const std::string& cpp);

// Runs a program from its argument vector; the status and output.
RunResult runCommand(const std::vector<std::string>& argv);
