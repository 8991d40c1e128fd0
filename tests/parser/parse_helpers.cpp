#include "parse_helpers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

namespace {

// The text after `label` up to the end of its line.
std::string fieldAfter(const std::string& output, const std::string& label) {
    size_t at = output.find(label);
    if (at == std::string::npos) return "";
    at += label.size();
    size_t end = output.find('\n', at);
    return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void fillReport(Report& report) {
    const std::string& out = report.output;
    size_t at = out.find("ஒவெ-");
    if (at != std::string::npos) report.code = out.substr(at, std::string("ஒவெ-").size() + 3);
    std::string line = fieldAfter(out, ": வரி ");
    if (!line.empty()) report.line = std::stoi(line);
    report.file = fieldAfter(out, "\x1b[0m: ");
    // The excerpt line: "    0N |  text" or "    N |  text".
    std::string excerpt = fieldAfter(out, " |  ");
    report.excerpt = excerpt;
}

}  // namespace

Report reportOf(const std::function<void()>& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::cout.flush();
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        work();
        std::cout.flush();
        _exit(0);
    }
    close(pipeEnds[1]);
    Report report;
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) report.output.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    report.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    fillReport(report);
    return report;
}

Report syntaxReportOf(const std::string& source, const std::string& filename) {
    return reportOf([&] { parseSource(source, filename); });
}

std::vector<Token> tokensOf(std::vector<Token> tokens) {
    int line = tokens.empty() ? 1 : tokens.back().line;
    tokens.push_back(Token{TokenType::END_OF_FILE, "", line});
    return tokens;
}

void expectReports(const std::vector<DiagnosticCase>& cases, const char* label) {
    for (const DiagnosticCase& c : cases) {
        Report report = syntaxReportOf(c.source);
        EXPECT_EQ(report.status, 1) << c.name;
        EXPECT_EQ(report.code, c.code) << c.name;
        EXPECT_EQ(report.line, c.line) << c.name;
        if (label) {
            EXPECT_NE(report.output.find(label), std::string::npos) << c.name;
        }
    }
}
