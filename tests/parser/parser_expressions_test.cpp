// Expressions: each form of the grammar against its printed tree.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "tree_printer.h"

namespace {

// The source is a bare expression without a line end, and the tree is its full printed form, where
// @n is a line number.
struct ExprCase {
    std::string source;
    std::string tree;
};

// The tree of the one expression printed by "அச்சிடு(<source>)".
std::string exprTree(const std::string& source) {
    Parsed parsed = parseSource("அச்சிடு(" + source + ")\n");
    auto print = dynamic_cast<PrintStatement*>(parsed.program.statements.at(0).get());
    // A source with a top-level comma, such as 1, 2, would become two arguments. The returned text
    // matches no expected tree, so the case fails with a readable message, and a failed cast is
    // caught before it is dereferenced.
    if (!print || print->arguments.size() != 1) return "not one printed expression";
    return printExpression(print->arguments[0].get());
}

void expectExpressions(const std::vector<ExprCase>& cases) {
    for (const ExprCase& c : cases) EXPECT_EQ(exprTree(c.source), c.tree) << c.source;
}

TEST(Expressions, Literals) {
    // A leading # alone turns a text into a colour, even for the short "#1". Lists and maps accept
    // a comma before the closing bracket. A repeated map key is kept as a second entry, in order,
    // and a bare name serves as a key like a quoted one.
    expectExpressions({
        {"12", "Number 12 @1\n"},
        {"1.5", "Double 1.5 @1\n"},
        {"50%", "Percent 50% @1\n"},
        {"\"FF0000\"", "String \"FF0000\" @1\n"},
        {"\"#FF0000\"", "Color hex=#FF0000\n"},
        {"\"#1\"", "Color hex=#1\n"},
        {"\"\"", "String \"\" @1\n"},
        {"'அ'", "Char 'அ' @1\n"},
        {"மெய்", "Bool மெய் @1\n"},
        {"நிறம்.சிவப்பு", "Color name=சிவப்பு\n"},
        {"[]", "List @1\n"},
        {"[1, 2,]", "List @1\n  Number 1 @1\n  Number 2 @1\n"},
        {"{}", "Map @1\n"},
        {"{\"அ\" : 1, \"அ\" : 2, ஆ : 3,}", "Map @1\n  Entry அ\n    Number 1 @1\n  Entry அ\n    Number 2 @1\n  Entry ஆ\n    Number 3 @1\n"},
    });
}

TEST(Expressions, MapOverIndentedLines) {
    EXPECT_EQ(exprTree("{\n    \"அ\" : 1,\n    \"ஆ\" :\n        2\n}"),
              "Map @1\n  Entry அ\n    Number 1 @2\n  Entry ஆ\n    Number 2 @4\n");
}

TEST(Expressions, PrecedenceAndGrouping) {
    // Operators of equal rank group to the left: அ கூட்டு ஆ கழி இ has கழி at the root. A tighter
    // operator sits deeper in the tree, so இடதுஇருமை takes the whole of 1 கூட்டு 2 as its right
    // side. Brackets leave a Group node instead of vanishing.
    expectExpressions({
        {"அ கூட்டு ஆ கழி இ", "Binary கழி @1\n  Binary கூட்டு @1\n    Name அ @1\n    Name ஆ @1\n  Name இ @1\n"},
        {"அ கூட்டு ஆ பெருக்கு இ", "Binary கூட்டு @1\n  Name அ @1\n  Binary பெருக்கு @1\n    Name ஆ @1\n    Name இ @1\n"},
        {"அ அல்லது ஆ மற்றும் இ", "Logical அல்லது @1\n  Name அ @1\n  Logical மற்றும் @1\n    Name ஆ @1\n    Name இ @1\n"},
        {"அ சமம் 1 மற்றும் ஆ பெரிது 2",
         "Logical மற்றும் @1\n  Binary சமம் @1\n    Name அ @1\n    Number 1 @1\n  Binary பெரிது @1\n    Name ஆ @1\n    Number 2 @1\n"},
        {"அ கூட்டுஇருமை ஆ வேறுஇருமை இ பெருக்குஇருமை ஈ",
         "Binary கூட்டுஇருமை @1\n  Name அ @1\n  Binary வேறுஇருமை @1\n    Name ஆ @1\n    Binary பெருக்குஇருமை @1\n"
         "      Name இ @1\n      Name ஈ @1\n"},
        {"அ இடதுஇருமை 1 கூட்டு 2", "Binary இடதுஇருமை @1\n  Name அ @1\n  Binary கூட்டு @1\n    Number 1 @1\n    Number 2 @1\n"},
        {"(அ கூட்டு ஆ) பெருக்கு இ",
         "Binary பெருக்கு @1\n  Group @1\n    Binary கூட்டு @1\n      Name அ @1\n      Name ஆ @1\n  Name இ @1\n"},
        {"அ இணை \"உ\"", "Binary இணை @1\n  Name அ @1\n  String \"உ\" @1\n"},
    });
}

TEST(Expressions, Prefixes) {
    // The same word கழி is a prefix at the start and an operator between values. The prefix binds
    // tighter, so கழி அ கழி ஆ subtracts ஆ from the negated அ.
    expectExpressions({
        {"இல்லை இல்லை அ", "Unary இல்லை @1\n  Unary இல்லை @1\n    Name அ @1\n"},
        {"கழி அ கழி ஆ", "Binary கழி @1\n  Unary கழி @1\n    Name அ @1\n  Name ஆ @1\n"},
        {"எதிர்இருமை அ", "Unary எதிர்இருமை @1\n  Name அ @1\n"},
        {"மிகை 1", "Unary மிகை @1\n  Number 1 @1\n"},
        {"குறை 1", "Unary குறை @1\n  Number 1 @1\n"},
    });
}

TEST(Expressions, Ternaries) {
    // The else part takes in a following ternary, so the second row reads as அ ? 1 : (ஆ ? 2 : 3).
    // The sign ? may also be paired with the word இல்லைஎனில்.
    expectExpressions({
        {"அ எனில் 1 இல்லைஎனில் 2", "Ternary @1\n  Name அ @1\n  Number 1 @1\n  Number 2 @1\n"},
        {"அ ? 1 : ஆ ? 2 : 3", "Ternary @1\n  Name அ @1\n  Number 1 @1\n  Ternary @1\n    Name ஆ @1\n    Number 2 @1\n    Number 3 @1\n"},
        {"அ ? 1 இல்லைஎனில் 2", "Ternary @1\n  Name அ @1\n  Number 1 @1\n  Number 2 @1\n"},
    });
}

TEST(Expressions, Postfixes) {
    // Postfixes apply from left to right, so the last one written is the root: in அ.ஆ[0].இ the
    // read of இ encloses the index, which encloses the read of ஆ. After a dot even the keyword வகை
    // is a member name.
    expectExpressions({
        {"ச(1, அ)(2)", "Call @1\n  Call @1\n    Name ச @1\n    Number 1 @1\n    Name அ @1\n  Number 2 @1\n"},
        {"அ.ஆ[0].இ",
         "Get இ @1\n  Index @1\n    Get ஆ @1\n      Name அ @1\n    Number 0 @1\n"},
        {"இப்போதுநேரம்()", "Call @1\n  Name இப்போதுநேரம்\n"},
        {"பக்கம்(\"முகப்பு\")", "Call @1\n  Name பக்கம்\n  String \"முகப்பு\" @1\n"},
        {"மடிப்பு(1)", "Call @1\n  Name மடிப்பு @1\n  Number 1 @1\n"},
        {"உரை", "Name உரை\n"},  // a TokenType::TEXT word
        {"நெடுவரிசை", "Name நெடுவரிசை\n"},  // a widget word with no "(" is a name
        {"ப.வகை", "Get வகை @1\n  Name ப @1\n"},
    });
}

TEST(Expressions, Assignments) {
    // Assignment groups to the right, so ஆ = 5 is the value given to அ. On a plain name the
    // compound word stays in the Assign node; on an element or member it is expanded. The
    // expansion repeats the target, so ச(1) appears twice in the tree, once for the write and once
    // for the read.
    expectExpressions({
        {"அ = ஆ = 5", "Assign அ = @1\n  Assign ஆ = @1\n    Number 5 @1\n"},
        {"அ ஒன்றுசேர் 1", "Assign அ ஒன்றுசேர் @1\n  Number 1 @1\n"},
        {"காட்சி_நிலை.எண் : 5", "SetMember எண் @1\n  Name காட்சி_நிலை @1\n  Number 5 @1\n"},
        // A compound word on an element or a member combines the old value.
        {"அ[0] கூட்டிசேர் 5",
         "Call @1\n  Name _set_index_internal\n  Name அ @1\n  Number 0 @1\n"
         "  Binary கூட்டு @1\n    Index @1\n      Name அ @1\n      Number 0 @1\n    Number 5 @1\n"},
        {"ப.x கழிசேர் 1", "SetMember x @1\n  Name ப @1\n  Binary கழி @1\n    Get x @1\n      Name ப @1\n    Number 1 @1\n"},
        {"ப.அ[ச(1)] வலதுஇசேர் 2",
         "Call @1\n  Name _set_index_internal\n  Get அ @1\n    Name ப @1\n  Call @1\n    Name ச @1\n    Number 1 @1\n"
         "  Binary வலதுஇருமை @1\n    Index @1\n      Get அ @1\n        Name ப @1\n      Call @1\n        Name ச @1\n"
         "        Number 1 @1\n    Number 2 @1\n"},
    });
}

TEST(Expressions, CompoundWordsCombineWithTheirOperator) {
    const std::vector<std::pair<std::string, std::string>> words = {
        {"கூட்டிசேர்", "கூட்டு"}, {"கழிசேர்", "கழி"},       {"பெருக்குசேர்", "பெருக்கு"},
        {"வகுசேர்", "வகு"},       {"மீதிசேர்", "மீதி"},      {"பெஇசேர்", "பெருக்குஇருமை"},
        {"கூட்டுஇசேர்", "கூட்டுஇருமை"}, {"வேஇசேர்", "வேறுஇருமை"}, {"இடதுஇசேர்", "இடதுஇருமை"},
        {"வலதுஇசேர்", "வலதுஇருமை"}, {"ஒன்றுசேர்", "கூட்டு"}, {"ஒன்றுகழி", "கழி"},
    };
    // Source and tree keep the same shape throughout, so a failure points to the word's operator.
    // Two pairs share one: கூட்டிசேர் and ஒன்றுசேர் give கூட்டு, கழிசேர் and ஒன்றுகழி give கழி.
    for (const auto& [word, op] : words)
        EXPECT_EQ(exprTree("ப.x " + word + " 1"),
                  "SetMember x @1\n  Name ப @1\n  Binary " + op + " @1\n    Get x @1\n      Name ப @1\n    Number 1 @1\n")
            << word;
}

TEST(Expressions, Lambdas) {
    // What follows the closing bracket decides: an arrow makes (a, b) a parameter list, anything
    // else leaves a Group. After வினை the brackets and the commas are optional. A lambda body may
    // itself be a lambda, so chained arrows nest to the right.
    expectExpressions({
        {"x => x பெருக்கு 2", "Lambda(x) @1\n  Binary பெருக்கு @1\n    Name x @1\n    Number 2 @1\n"},
        {"(a, b) => a கூட்டு b", "Lambda(a, b) @1\n  Binary கூட்டு @1\n    Name a @1\n    Name b @1\n"},
        {"() => 5", "Lambda() @1\n  Number 5 @1\n"},
        {"x =பெரிது x", "Lambda(x) @1\n  Name x @1\n"},
        {"(a கூட்டு b)", "Group @1\n  Binary கூட்டு @1\n    Name a @1\n    Name b @1\n"},
        {"வினை (a, b) : a", "Lambda(a, b) @1\n  Name a @1\n"},
        {"வினை a b : a", "Lambda(a, b) @1\n  Name a @1\n"},
        // Each "(" looks at the first ")" after it, also where an outer
        // bracket's look already went past it.
        {"((a) கூட்டு b)", "Group @1\n  Binary கூட்டு @1\n    Group @1\n      Name a @1\n    Name b @1\n"},
        {"(a) => (b) => a கூட்டு b",
         "Lambda(a) @1\n  Lambda(b) @1\n    Binary கூட்டு @1\n      Name a @1\n      Name b @1\n"},
    });
}

TEST(Expressions, ArrowLambdaStartsAStatementValue) {
    // This goes through a whole statement instead of the print wrapper. The arrow form is accepted
    // as the assigned value, whereas the வினை form in that place is reported as ஒவெ-234.
    EXPECT_EQ(treeOf("ச = x => x\n"), "ExprStmt\n  Assign ச = @1\n    Lambda(x) @1\n      Name x @1\n");
}

}  // namespace
