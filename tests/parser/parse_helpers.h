// Shared helpers of the parser tests: parse a source text, print its tree,
// and catch the coded diagnostic a parse ends in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caught_diagnostic.h"
#include "parser.h"

// Reaches the parser's own cursor and tables.
struct ParserTestAccess {
    static Token& peek(Parser& p) { return p.peek(); }
    static Token& advance(Parser& p) { return p.advance(); }
    static bool isAtEnd(Parser& p) { return p.is_at_end(); }
    static bool check(Parser& p, TokenType type) { return p.check(type); }
    static bool checkKeyword(Parser& p, const std::string& word) { return p.checkKeyword(word); }
    static bool match(Parser& p, const std::vector<std::string>& words) { return p.match(words); }
    static Token consume(Parser& p, TokenType type, const std::string& code, int line) {
        return p.consume(type, code, line);
    }
    static bool handleIndentation(Parser& p, int& depth) { return p.handleIndentation(depth); }
    static std::string getLineText(Parser& p, int line) { return p.getLineText(line); }
    static int current(Parser& p) { return p.current; }
    static const std::map<std::string, std::map<std::string, int>>& enums(Parser& p) { return p.enums; }
    static const std::set<std::string>& importedFiles(Parser& p) { return p.importedFiles; }
};

struct Parsed {
    std::unique_ptr<Parser> parser;
    Program program;
};

// Lexes and parses the text (a syntax error ends the process).
Parsed parseSource(const std::string& source, const std::string& filename = "சோதனை.கொவுரை");

// The printed tree of the whole program.
std::string treeOf(const std::string& source);

// The diagnostic that lexing and parsing the text ends in (an empty code
// when it parses), caught in this process.
CodedDiagnostic diagnosticOfSource(const std::string& source, const std::string& filename = "சோதனை.கொவுரை");

// One row of a diagnostics table: the source, the code of the report it
// ends in and the line the report names.
struct DiagnosticCase {
    const char* name;
    std::string source;
    std::string code;
    int line;
};

// Checks every row; with a kind, each diagnostic must be of it.
void expectReports(const std::vector<DiagnosticCase>& cases, std::optional<பிழைவகை> kind = std::nullopt);

// What a child process that ends in a boxed report printed, for the tests
// of the box itself and of the end of the process.
struct BoxedReport {
    int status = -1;     // the exit status of the child
    std::string code;    // "ஒவெ-" and three digits, empty when none was printed
    int line = -1;       // the line the box names
    std::string output;  // everything printed on standard output
};

// Runs `work` in a child process and reads the box it printed.
BoxedReport boxedReportOf(const std::function<void()>& work);

// A token list made by hand (an END_OF_FILE is added at the end).
std::vector<Token> tokensOf(std::vector<Token> tokens);
