// Test helpers shared by the generator's tests: translate a source text
// through the real lexer, parser and generator; run the translation in a
// child process when it is expected to end in a boxed report; build a
// generated program with the real g++ and run it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ast.h"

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

// Generates in a child process, so that a boxed report (which ends the
// process) can be looked at: its standard output, error and status.
RunResult generateInChild(const std::string& source);

// The same, with the generated text on standard output.
RunResult generateTextInChild(const std::string& source);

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
