// Nesting has a limit: input nested 100,000 deep ends in the coded parser
// limit report at the current line, never in a stack overflow.
#include <gtest/gtest.h>

#include <string>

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

TEST(NestingLimit, DeepExpressionsEndInTheLimitReport) {
    const std::vector<DeepCase> cases = {
        {"groups", "அ = " + repeat("(", kDeep) + "1" + repeat(")", kDeep) + "\n"},
        {"lists", "அ = " + repeat("[", kDeep) + repeat("]", kDeep) + "\n"},
        {"maps", "அ = " + repeat("{அ : ", kDeep) + "1" + repeat("}", kDeep) + "\n"},
        {"call arguments", "ச" + repeat("(ச", kDeep) + repeat(")", kDeep) + "\n"},
        {"prefixes", "அ = " + repeat("இல்லை ", kDeep) + "மெய்\n"},
        {"arrow lambdas", "அ = " + repeat("x => ", kDeep) + "1\n"},
        {"வினை lambdas", "அச்சிடு " + repeat("வினை : ", kDeep) + "1\n"},
        {"ternaries", "அ = " + repeat("ஆ ? 1 : ", kDeep) + "2\n"},
        {"assignments", repeat("அ = ", kDeep) + "1\n"},
        {"operator chain", "அ = 1" + repeat(" கூட்டு 1", kDeep) + "\n"},
        {"member chain", "அ = ஆ" + repeat(".இ", kDeep) + "\n"},
        {"call chain", "ச" + repeat("()", kDeep) + "\n"},
        {"index chain", "அ = ஆ" + repeat("[0]", kDeep) + "\n"},
    };
    for (const DeepCase& c : cases) {
        Report report = syntaxReportOf(c.source);
        EXPECT_EQ(report.status, 1) << c.name;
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
    Report blocks = reportOf([&] { Parser(tokensOf(tokens), "", "").parse(); });
    EXPECT_EQ(blocks.code, "ஒவெ-291");
    EXPECT_GT(blocks.line, 100);
    EXPECT_LT(blocks.line, kDeep);

    std::string chain = "எனில் அ:\n    விடு\n" + repeat("இல்லைஎனில் அ:\n    விடு\n", kDeep);
    Report elseIfs = syntaxReportOf(chain);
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

}  // namespace
