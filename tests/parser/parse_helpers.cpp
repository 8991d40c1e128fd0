/*
 * Turns source text into tokens and then a program, and gives tests the outcome as a printed tree
 * or a diagnostic. parseSource is the shared path: treeOf prints its program, and
 * diagnosticOfSource runs it under diagnosticOf for expectReports to compare. Apart from these,
 * boxedReportOf runs work in a forked child and searches its standard output for a code and a
 * line.
 */
#include "parse_helpers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "lexer.h"
#include "tree_printer.h"

Parsed parseSource(const std::string& source, const std::string& filename) {
    std::vector<Token> tokens = Lexer(source, filename).tokenize();
    Parsed parsed;
    parsed.parser = std::make_unique<Parser>(tokens, source, filename);
    parsed.program = parsed.parser->parse();
    return parsed;
}

std::string treeOf(const std::string& source) { return printProgram(parseSource(source).program); }

CodedDiagnostic diagnosticOfSource(const std::string& source, const std::string& filename) {
    return diagnosticOf([&] { parseSource(source, filename); });
}

void expectReports(const std::vector<DiagnosticCase>& cases, std::optional<பிழைவகை> kind) {
    for (const DiagnosticCase& c : cases) {
        CodedDiagnostic diagnostic = diagnosticOfSource(c.source);
        EXPECT_EQ(diagnostic.code, c.code) << c.name;
        EXPECT_EQ(diagnostic.line, c.line) << c.name;
        EXPECT_EQ(diagnostic.file, "சோதனை.கொவுரை") << c.name;
        if (kind) {
            EXPECT_EQ(diagnostic.kind, *kind) << c.name;
        }
    }
}

std::vector<Token> tokensOf(std::vector<Token> tokens) {
    int line = tokens.empty() ? 1 : tokens.back().line;
    tokens.push_back(Token{TokenType::END_OF_FILE, "", line});
    return tokens;
}

BoxedReport boxedReportOf(const std::function<void()>& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    // Text still buffered here would be copied into the child and printed again into the pipe.
    std::cout.flush();
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        work();
        std::cout.flush();
        // Work that returns gives status 0, and _exit skips the exit handlers inherited from the
        // test process.
        _exit(0);
    }
    // While the parent holds a write end, read would not see the end of the output.
    close(pipeEnds[1]);
    BoxedReport report;
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) report.output.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal becomes 128 plus its number, so signal 6 gives 134.
    report.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const std::string& out = report.output;
    size_t code = out.find("ஒவெ-");
    // Sizes are in bytes: in UTF-8 the prefix takes 10, so 13 are cut out.
    if (code != std::string::npos) report.code = out.substr(code, std::string("ஒவெ-").size() + 3);
    const std::string lineLabel = ": வரி ";
    size_t line = out.find(lineLabel);
    if (line != std::string::npos) report.line = std::atoi(out.c_str() + line + lineLabel.size());
    return report;
}
