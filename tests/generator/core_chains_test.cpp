// Long operator chains and deep nesting: the chain written one statement per
// link, its operand tests as before, and the deepest input the parser lets
// through translated on the deep stack without running out of it.
#include <gtest/gtest.h>

#include <string>

#include "deep_stack.h"
#include "generator_fixture.h"
#include "parser.h"

namespace {

std::string repeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

// "1" and `links` times " கூட்டு 1".
std::string sumOf(int links) { return "1" + repeat(" கூட்டு 1", links); }

TEST(LongChains, PastSixtyFourLinksOneStatementPerLink) {
    std::string nested = firstStatement("அச்சிடு " + sumOf(64) + "\n");
    EXPECT_EQ(nested.find("_kv_chain"), std::string::npos) << nested;
    EXPECT_NE(nested.find(repeat("fn_add(", 64) + "1LL, 1LL)"), std::string::npos) << nested;

    std::string flat = firstStatement("அச்சிடு " + sumOf(65) + "\n");
    // The links go sixteen to a block that the C++ compiler does not inline,
    // and the last link, outside the blocks, gives the value.
    std::string block = "[&]() __attribute__((noinline)) { " +
                        repeat("fn_place(_kv_chain) = fn_add(_kv_chain, 1LL); ", 16) + "}(); ";
    EXPECT_EQ(flat, "(fn_print([&]() { std::any _kv_chain = std::any(1LL); " + repeat(block, 4) +
                        "return fn_add(_kv_chain, 1LL); }()), fn_print_line());");
    // A part-filled last block is closed too.
    std::string ragged = firstStatement("அச்சிடு " + sumOf(70) + "\n");
    EXPECT_NE(ragged.find(repeat(block, 4) + "[&]() __attribute__((noinline)) { " +
                          repeat("fn_place(_kv_chain) = fn_add(_kv_chain, 1LL); ", 5) +
                          "}(); return fn_add(_kv_chain, 1LL); }()"),
              std::string::npos)
        << ragged;

    // Each link is its own operation's helper call on the value so far.
    std::string mixed = firstStatement("அச்சிடு 1" + repeat(" கழி 1", 64) + " இணை \"அ\" சமம் \"ஆ\"\n");
    EXPECT_NE(mixed.find("fn_place(_kv_chain) = fn_sub(_kv_chain, 1LL); "), std::string::npos) << mixed;
    EXPECT_NE(mixed.find("fn_place(_kv_chain) = fn_joined({fn_text_part(_kv_chain), u8\"அ\"_kv}, \"சோதனை.கொவுரை\", 1); "
                         "}(); return fn_compare(_kv_chain, u8\"ஆ\"_kv, KovuraiCompare::Equal); }()"),
              std::string::npos)
        << mixed;
}

TEST(LongChains, OperandTestsReportAsInShortChains) {
    struct Row {
        const char* name;
        std::string source;
        const char* code;
    };
    const Row rows[] = {
        {"text and number first", "\nஅ = \"அ\" கூட்டு 1" + repeat(" கூட்டு 1", 70) + "\n", "ஒவெ-303"},
        {"text and number last", "\nஅ = " + sumOf(70) + " கூட்டு \"அ\"\n", "ஒவெ-303"},
        {"division by zero inside", "\nஅ = " + sumOf(40) + " வகு 0" + repeat(" கூட்டு 1", 40) + "\n", "ஒவெ-301"},
        {"list in arithmetic", "\nஅ = [1] கழி 1" + repeat(" கூட்டு 1", 70) + "\n", "ஒவெ-304"},
    };
    for (const Row& row : rows) {
        CodedDiagnostic fault = generationDiagnostic(row.source);
        EXPECT_EQ(fault.code, row.code) << row.name;
        EXPECT_EQ(fault.line, 2) << row.name;
    }
}

TEST(DeepInput, TheDeepestTheParserAllowsTranslatesOnTheDeepStack) {
    struct Row {
        const char* name;
        std::string source;
    };
    const int brackets = Parser::kMaxNesting / 2 - 10;
    const Row rows[] = {
        {"longest chain", "அ = " + sumOf(Parser::kMaxChainLinks) + "\nஅச்சிடு அ\n"},
        {"deepest brackets", "அ = " + repeat("(", brackets) + sumOf(3) + repeat(")", brackets) + "\n"},
        {"chains in deep brackets", "அ = " + repeat("(1 கழி 1 கூட்டு ", brackets) + "1" + repeat(")", brackets) + "\n"},
    };
    for (const Row& row : rows) {
        std::string text;
        CodedDiagnostic fault = diagnosticOf([&] { runWithDeepStack([&] { text = generateCpp(row.source); }); });
        EXPECT_EQ(fault.code, "") << row.name << " at line " << fault.line;
        EXPECT_NE(text.find("int main()"), std::string::npos) << row.name;
    }
}

}  // namespace
