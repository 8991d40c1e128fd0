// Nesting has a limit: input nested 100,000 deep ends in the coded parser
// limit report at the current line, never in a stack overflow.
#include <gtest/gtest.h>

#include <string>

#include <stdexcept>

#include "deep_stack.h"
#include "parse_helpers.h"
#include "tree_printer.h"

namespace {

constexpr int kDeep = 100000;

std::string repeat(const std::string& unit, int times) {
    std::string text;
    text.reserve(unit.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

struct DeepCase {
    const char* name;
    std::string source;
};

// Expressions nested `depth` deep, one of each kind of nesting.
std::vector<DeepCase> nestedExpressions(int depth) {
    return {
        {"groups", "அ = " + repeat("(", depth) + "1" + repeat(")", depth) + "\n"},
        {"lists", "அ = " + repeat("[", depth) + repeat("]", depth) + "\n"},
        {"maps", "அ = " + repeat("{அ : ", depth) + "1" + repeat("}", depth) + "\n"},
        {"call arguments", "ச" + repeat("(ச", depth) + repeat(")", depth) + "\n"},
        {"prefixes", "அ = " + repeat("இல்லை ", depth) + "மெய்\n"},
        {"arrow lambdas", "அ = " + repeat("x => ", depth) + "1\n"},
        {"வினை lambdas", "அச்சிடு " + repeat("வினை : ", depth) + "1\n"},
        {"ternaries", "அ = " + repeat("ஆ ? 1 : ", depth) + "2\n"},
        {"assignments", repeat("அ = ", depth) + "1\n"},
    };
}

TEST(NestingLimit, DeepExpressionsEndInTheLimitReport) {
    std::vector<DeepCase> cases = nestedExpressions(kDeep);
    cases.insert(cases.end(), {
        {"operator chain", "அ = 1" + repeat(" கூட்டு 1", kDeep) + "\n"},
        {"member chain", "அ = ஆ" + repeat(".இ", kDeep) + "\n"},
        {"call chain", "ச" + repeat("()", kDeep) + "\n"},
        {"index chain", "அ = ஆ" + repeat("[0]", kDeep) + "\n"},
    });
    for (const DeepCase& c : cases) {
        CodedDiagnostic report = diagnosticOfSource(c.source);
        EXPECT_EQ(report.code, "ஒவெ-291") << c.name;
        EXPECT_EQ(report.line, 1) << c.name;
    }
}

TEST(NestingLimit, DeepStatementsEndInTheLimitReport) {
    // Blocks nested 100,000 deep, made as tokens (as text the indentation
    // alone would take gigabytes).
    std::vector<Token> tokens;
    for (int level = 0; level < kDeep; ++level) {
        int line = level + 1;
        tokens.push_back({TokenType::KEYWORD, "சுற்று", line});
        tokens.push_back({TokenType::BOOLEAN, "மெய்", line});
        tokens.push_back({TokenType::COLON, ":", line});
        tokens.push_back({TokenType::NEWLINE, "\\n", line});
        tokens.push_back({TokenType::INDENT, std::to_string(4 * (level + 1)), line + 1});
    }
    CodedDiagnostic blocks = diagnosticOf([&] { Parser(tokensOf(tokens), "", "").parse(); });
    EXPECT_EQ(blocks.code, "ஒவெ-291");
    EXPECT_GT(blocks.line, 100);
    EXPECT_LT(blocks.line, kDeep);

    std::string chain = "எனில் அ:\n    விடு\n" + repeat("இல்லைஎனில் அ:\n    விடு\n", kDeep);
    CodedDiagnostic elseIfs = diagnosticOfSource(chain);
    EXPECT_EQ(elseIfs.code, "ஒவெ-291");
}

TEST(NestingLimit, OrdinaryNestingParses) {
    std::string groups = "அ = " + repeat("(", 100) + "1" + repeat(")", 100) + "\n";
    std::string tree = treeOf(groups);
    EXPECT_EQ(tree.rfind("Number 1 @1"), tree.size() - std::string("Number 1 @1\n").size());

    std::string sums = "அ = 1" + repeat(" கூட்டு 1", 300) + "\n";
    EXPECT_NE(treeOf(sums).find("Binary கூட்டு"), std::string::npos);

    std::string chain = "எனில் அ:\n    விடு\n" + repeat("இல்லைஎனில் அ:\n    விடு\n", 300);
    EXPECT_EQ(parseSource(chain).program.statements.size(), 1u);

    // The nesting count comes back down after every construct: many
    // moderately deep statements in a row are fine.
    std::string many = repeat("அ = " + repeat("(", 100) + "1" + repeat(")", 100) + "\n", 50);
    EXPECT_EQ(parseSource(many).program.statements.size(), 50u);
}

// A chain of operators written flat is no nesting, however long; it has a
// limit of its own, far beyond any real program.
TEST(NestingLimit, FlatChainsAreNotNesting) {
    const std::vector<DeepCase> cases = {
        {"600 terms", "அ = 1" + repeat(" கூட்டு 1", 599) + "\n"},
        {"10,000 terms", "அச்சிடு 1" + repeat(" கூட்டு 2", 9999) + "\n"},
        {"mixed levels", "அ = 1" + repeat(" கூட்டு 2 பெருக்கு 3 சமம் 4 மற்றும் மெய்", 3000) + "\n"},
        {"chains in brackets", "அ = " + repeat("(1" + repeat(" கழி 1", 400) + " கூட்டு ", 100) + "1" +
                                   repeat(")", 100) + "\n"},
        {"chains in arguments", "அச்சிடு(" + repeat("1 இணை ", 3000) + "1, " + repeat("2 வகு ", 3000) + "2)\n"},
    };
    for (const DeepCase& c : cases) {
        EXPECT_EQ(diagnosticOfSource(c.source).code, "") << c.name;
    }
    CodedDiagnostic tooLong = diagnosticOfSource("அ = 1" + repeat(" கூட்டு 1", Parser::kMaxChainLinks + 1) + "\n");
    EXPECT_EQ(tooLong.code, "ஒவெ-291");
    EXPECT_EQ(tooLong.line, 1);
    CodedDiagnostic justFits = diagnosticOfSource("அ = 1" + repeat(" கூட்டு 1", Parser::kMaxChainLinks) + "\n");
    EXPECT_EQ(justFits.code, "");
}

// The tokens of `depth` blocks nested in each other, the innermost holding
// a print statement.
std::vector<Token> nestedBlocks(int depth) {
    std::vector<Token> tokens;
    for (int level = 0; level < depth; ++level) {
        tokens.push_back({TokenType::KEYWORD, "எனில்", level + 1});
        tokens.push_back({TokenType::BOOLEAN, "மெய்", level + 1});
        tokens.push_back({TokenType::COLON, ":", level + 1});
        tokens.push_back({TokenType::NEWLINE, "\\n", level + 1});
        tokens.push_back({TokenType::INDENT, std::to_string(4 * (level + 1)), level + 2});
    }
    tokens.push_back({TokenType::KEYWORD, "அச்சிடு", depth + 1});
    tokens.push_back({TokenType::NUMBER, "1", depth + 1});
    tokens.push_back({TokenType::NEWLINE, "\\n", depth + 1});
    for (int level = 0; level < depth; ++level) tokens.push_back({TokenType::DEDENT, "0", depth + 2});
    tokens.push_back({TokenType::END_OF_FILE, "", depth + 2});
    return tokens;
}

// Real code nests a thousand deep: brackets, lists, calls, prefixes, blocks.
TEST(NestingLimit, AThousandLevelsOfRealNestingParse) {
    const int depth = 1000;
    for (const DeepCase& c : nestedExpressions(depth)) {
        CodedDiagnostic report = diagnosticOf([&] { runWithDeepStack([&] { parseSource(c.source); }); });
        EXPECT_EQ(report.code, "") << c.name;
    }
    CodedDiagnostic blocks = diagnosticOf([&] {
        runWithDeepStack([&] { Parser(tokensOf(nestedBlocks(depth)), "", "").parse(); });
    });
    EXPECT_EQ(blocks.code, "");
}

TEST(DeepStack, RunsTheWorkAndPassesOnWhatItThrows) {
    int ran = 0;
    runWithDeepStack([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_THROW(runWithDeepStack([] { throw std::runtime_error("x"); }), std::runtime_error);
    // Deeper than the usual 8 MiB of a main thread holds.
    std::function<int(int)> dig = [&](int left) -> int {
        volatile char room[1024];
        room[0] = static_cast<char>(left);
        return left == 0 ? room[0] : dig(left - 1) + 1;
    };
    int reached = 0;
    runWithDeepStack([&] { reached = dig(100000); });
    EXPECT_EQ(reached, 100000);
}

// A report that ends the process from the deep stack's thread ends it as
// it does from the main thread: the box, status 1.
TEST(DeepStack, AReportOnTheDeepStackEndsTheProcess) {
    BoxedReport report = boxedReportOf([] { runWithDeepStack([] { parseSource("அ = 1\nஆ = (2\n"); }); });
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.code, "ஒவெ-204");
    EXPECT_EQ(report.line, 2);
}

// A diagnostic thrown by the report's ending on the deep stack's thread
// (as in the driver's rebuilds) reaches the caller whole.
TEST(DeepStack, ADiagnosticThrownOnTheDeepStackReachesTheCaller) {
    CodedDiagnostic report = diagnosticOf([] { runWithDeepStack([] { parseSource("அ = 1\nஆ = (2\n"); }); });
    EXPECT_EQ(report.code, "ஒவெ-204");
    EXPECT_EQ(report.line, 2);
    EXPECT_EQ(report.lineText, "ஆ = (2");
}

}  // namespace
