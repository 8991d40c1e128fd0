// Statements: each form against its printed tree.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "tree_printer.h"

namespace {

// Rows fill these by position; source and tree are both strings, so swapping them still compiles
// and shows only as a failed comparison.
struct TreeCase {
    const char* name;
    std::string source;
    std::string tree;
};

// The whole text is compared, so indentation and the final newline count. EXPECT_EQ does not stop
// the test: one run reports every failing row by name.
void expectTrees(const std::vector<TreeCase>& cases) {
    for (const TreeCase& c : cases) EXPECT_EQ(treeOf(c.source), c.tree) << c.name;
}

// Bare and parenthesised forms must give the same tree: the arguments hang straight under Print,
// with no Group node for the brackets.
TEST(Statements, Print) {
    expectTrees({
        {"bare", "அச்சிடு \"அ\", 1\n", "Print\n  String \"அ\" @1\n  Number 1 @1\n"},
        {"parenthesised", "அச்சிடு(\"அ\", 1)\n", "Print\n  String \"அ\" @1\n  Number 1 @1\n"},
        {"empty parentheses", "அச்சிடு()\n", "Print\n"},
        // The "(" belongs to the print, so the sum is the print's and the ")" closes it.
        {"parenthesis opens the list", "அச்சிடு (1) \n", "Print\n  Number 1 @1\n"},
    });
}

// An else-if is an If held as the else branch of the one before it, printed one level deeper with
// no Block around it. The Block with Continue therefore belongs to the inner If.
TEST(Statements, Conditionals) {
    expectTrees({
        {"if only", "எனில் அ:\n    விடு\n", "If\n  Name அ @1\n  Block\n    Pass\n"},
        {"chain with final else",
         "எனில் அ:\n    விடு\nஇல்லைஎனில் ஆ:\n    நிறுத்து\nஇல்லை:\n    தொடர்\n",
         "If\n  Name அ @1\n  Block\n    Pass\n  If\n    Name ஆ @3\n    Block\n      Break\n    Block\n      Continue\n"},
        {"nested blocks",
         "எனில் அ:\n    எனில் ஆ:\n        விடு\n    விடு\n",
         "If\n  Name அ @1\n  Block\n    If\n      Name ஆ @2\n      Block\n        Pass\n    Pass\n"},
    });
}

// A For carries its line, a While keeps 0 and so shows no "@". The callee வரம்பு has no line
// either, though its Call does.
TEST(Statements, Loops) {
    expectTrees({
        {"while", "சுற்று அ சிறிது 3:\n    அ கூட்டிசேர் 1\n",
         "While\n  Binary சிறிது @1\n    Name அ @1\n    Number 3 @1\n  Block\n    ExprStmt\n      Assign அ கூட்டிசேர் @2\n        Number 1 @2\n"},
        {"for each", "ஒவ்வொன்றாக உ இல் [1, 2]:\n    அச்சிடு உ\n",
         "For உ @1\n  List @1\n    Number 1 @1\n    Number 2 @1\n  Block\n    Print\n      Name உ @2\n"},
        {"keyword as loop variable", "ஒவ்வொன்றாக வகை இல் வரம்பு(3):\n    விடு\n",
         "For வகை @1\n  Call @1\n    Name வரம்பு\n    Number 3 @1\n  Block\n    Pass\n"},
    });
}

// The default stands first in the source yet prints last, because the tree keeps it apart from the
// list of cases.
TEST(Statements, Switch) {
    expectTrees({
        {"cases and default in any order",
         "தேர்வு அ:\n    மற்றவை:\n        விடு\n    நிலை 1:\n        நிறுத்து\n    நிலை 2:\n        தொடர்\n",
         "Switch\n  Name அ @1\n  Case\n    Number 1 @4\n    Block\n      Break\n  Case\n    Number 2 @6\n    Block\n"
         "      Continue\n  Default\n    Block\n      Pass\n"},
    });
}

TEST(Statements, TryWaitRefresh) {
    expectTrees({
        {"default error name", "முயற்சி:\n    விடு\nபிடி:\n    அச்சிடு பிழை\n",
         "Try பிழை\n  Block\n    Pass\n  Block\n    Print\n      Name பிழை @4\n"},
        {"named error", "முயற்சி:\n    விடு\nபிடி (த):\n    விடு\n", "Try த\n  Block\n    Pass\n  Block\n    Pass\n"},
        {"empty catch parentheses", "முயற்சி:\n    விடு\nபிடி ():\n    விடு\n", "Try பிழை\n  Block\n    Pass\n  Block\n    Pass\n"},
        {"wait", "காத்திரு 1.5\n", "Wait\n  Double 1.5 @1\n"},
        {"refresh", "புதுப்பி()\n", "Refresh\n"},
    });
}

TEST(Statements, ReturnInsideAFunction) {
    expectTrees({
        {"with and without value", "செயல் ச():\n    திரும்பு\n    திரும்பு 1\n",
         "Function ச()\n  Block\n    Return\n    Return\n      Number 1 @3\n"},
    });
}

// An element write becomes a call of _set_index_internal with the list, the index and the value,
// so அ[0] = 7 prints a callee and three arguments.
TEST(Statements, ExpressionStatements) {
    expectTrees({
        {"call", "ச(1)\n", "ExprStmt\n  Call @1\n    Name ச @1\n    Number 1 @1\n"},
        {"member write", "ப.x = 2\n", "ExprStmt\n  SetMember x @1\n    Name ப @1\n    Number 2 @1\n"},
        {"element write", "அ[0] = 7\n",
         "ExprStmt\n  Call @1\n    Name _set_index_internal\n    Name அ @1\n    Number 0 @1\n    Number 7 @1\n"},
        {"two statements on one line", "அ = 1; ஆ = 2\n",
         "ExprStmt\n  Assign அ = @1\n    Number 1 @1\nExprStmt\n  Assign ஆ = @1\n    Number 2 @1\n"},
        {"செயல் as a name", "செயல் = 1\n", "ExprStmt\n  Assign செயல் = @1\n    Number 1 @1\n"},
        {"வகை as a name", "வகை = 1\n", "ExprStmt\n  Assign வகை = @1\n    Number 1 @1\n"},
    });
}

TEST(Statements, NoSeparatorNeeded) {
    expectTrees({
        {"two prints on one block line", "எனில் அ:\n    அச்சிடு 1 அச்சிடு 2\n",
         "If\n  Name அ @1\n  Block\n    Print\n      Number 1 @2\n    Print\n      Number 2 @2\n"},
        {"statement right after a nested block", "சுற்று அ:\n    எனில் ஆ:\n        விடு\n    நிறுத்து\n",
         "While\n  Name அ @1\n  Block\n    If\n      Name ஆ @2\n      Block\n        Pass\n    Break\n"},
    });
}

// The printed trees leave out a line of 0, so the field itself is read here.
TEST(Statements, StatementLinesStayZero) {
    Parsed parsed = parseSource("எனில் அ:\n    அச்சிடு 1\n");
    // ASSERT, not EXPECT: the subscript below needs the statement to exist.
    ASSERT_EQ(parsed.program.statements.size(), 1u);
    EXPECT_EQ(parsed.program.statements[0]->line, 0);
}

}  // namespace
