// The parser core: the cursor, the token classes, the line excerpt, the
// indentation routine and the top-level loop.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "tree_printer.h"

namespace {

// Builds a token by hand, without the lexer. The line matters only in tests that check where a
// report points.
Token tok(TokenType type, const std::string& value, int line = 1) { return Token{type, value, line}; }

// A list holding only END_OF_FILE and one holding only line breaks both parse to no statements, so
// line breaks alone leave nothing in the program.
TEST(ParserCursor, EmptyInputsGiveAnEmptyProgram) {
    for (const auto& tokens : {tokensOf({}), tokensOf({tok(TokenType::NEWLINE, "\\n"), tok(TokenType::NEWLINE, "\\n", 2)})}) {
        Parser parser(tokens, "", "");
        EXPECT_TRUE(parser.parse().statements.empty());
    }
}

TEST(ParserCursor, AdvanceStopsAtTheEnd) {
    Parser parser(tokensOf({tok(TokenType::IDENTIFIER, "அ")}), "அ", "");
    EXPECT_EQ(ParserTestAccess::advance(parser).value, "அ");
    EXPECT_TRUE(ParserTestAccess::isAtEnd(parser));
    // At the end the cursor stays and hands back the token before it.
    EXPECT_EQ(ParserTestAccess::advance(parser).value, "அ");
    EXPECT_EQ(ParserTestAccess::current(parser), 1);

    // With END_OF_FILE as the sole token there is no token before it to hand back, so advance
    // returns END_OF_FILE itself and the cursor stays at 0.
    Parser only(tokensOf({}), "", "");
    EXPECT_EQ(ParserTestAccess::advance(only).type, TokenType::END_OF_FILE);
    EXPECT_EQ(ParserTestAccess::current(only), 0);
}

// The same word counts or not depending on the token kind. A failed match must leave the cursor
// where it was, which is why current is still 1 after the identifier is refused; a successful
// match consumes the token and here reaches the end.
TEST(ParserCursor, ChecksLookAtKindAndText) {
    Parser parser(tokensOf({tok(TokenType::IDENTIFIER, "எனில்"), tok(TokenType::IDENTIFIER, "கூட்டு"),
                            tok(TokenType::OPERATOR, "கூட்டு")}),
                  "", "");
    EXPECT_FALSE(ParserTestAccess::checkKeyword(parser, "எனில்"));  // same text, not a keyword
    ParserTestAccess::advance(parser);
    EXPECT_FALSE(ParserTestAccess::match(parser, {"கழி", "கூட்டு"}));  // an identifier, not an operator
    EXPECT_EQ(ParserTestAccess::current(parser), 1);
    ParserTestAccess::advance(parser);
    EXPECT_TRUE(ParserTestAccess::match(parser, {"கழி", "கூட்டு"}));
    EXPECT_TRUE(ParserTestAccess::isAtEnd(parser));
    EXPECT_FALSE(ParserTestAccess::check(parser, TokenType::END_OF_FILE));  // only is_at_end sees the end
}

TEST(ParserCursor, ConsumeReportsAtTheGivenLine) {
    CodedDiagnostic report = diagnosticOf([] {
        Parser parser(tokensOf({tok(TokenType::IDENTIFIER, "அ", 3)}), "ஒன்று\nஇரண்டு\nமூன்று", "கோப்பு.கொவுரை");
        ParserTestAccess::consume(parser, TokenType::COLON, "ஒவெ-202", 2);
    });
    EXPECT_EQ(report, (CodedDiagnostic{பிழைவகை::இலக்கண_பிழை, "ஒவெ-202", 2, "கோப்பு.கொவுரை", "", "இரண்டு"}));
}

// A code the catalogue lacks is reported as its fallback, the code named in
// the detail, never as the failed lookup's own exception.
TEST(ParserCursor, AnUnknownCodeIsReportedAsTheFallback) {
    CodedDiagnostic report = diagnosticOf([] {
        Parser parser(tokensOf({tok(TokenType::IDENTIFIER, "அ")}), "அ", "கோப்பு.கொவுரை");
        ParserTestAccess::consume(parser, TokenType::COLON, "ஒவெ-116", 1);
    });
    // The fallback keeps the line, file and excerpt of the failed consume; only the code changes,
    // and the requested one moves into the detail field.
    EXPECT_EQ(report, (CodedDiagnostic{பிழைவகை::இலக்கண_பிழை, "ஒவெ-399", 1, "கோப்பு.கொவுரை", "ஒவெ-116", "அ"}));
}

// An empty source gives the placeholder text whatever line is asked for. With a source present, a
// line outside it, such as 0 or 3 of 2, gives an empty string instead.
TEST(ParserCursor, LineText) {
    struct Case { std::string source; int line; std::string expected; };
    const std::vector<Case> cases = {
        {"ஒன்று\nஇரண்டு\r\nமூன்று", 2, "இரண்டு\r"},  // only "\n" splits
        {"ஒன்று\nஇரண்டு", 3, ""},
        {"ஒன்று\nஇரண்டு", 0, ""},
        {"ஒரே வரி", 1, "ஒரே வரி"},
        {"", 1, "(சோர்ஸ் கோடு கிடைக்கவில்லை)"},
        {"", 7, "(சோர்ஸ் கோடு கிடைக்கவில்லை)"},
    };
    for (const Case& c : cases) {
        // The tokens hold nothing but END_OF_FILE, because the excerpt is cut from the source
        // string and not rebuilt from tokens.
        Parser parser(tokensOf({}), c.source, "");
        EXPECT_EQ(ParserTestAccess::getLineText(parser, c.line), c.expected) << c.source << " / " << c.line;
    }
}

// INDENT raises the caller's depth and DEDENT lowers it, so the balanced pair goes 0, 1, 0. The
// routine consumes both layout tokens and stops at the first other token, leaving it for the
// caller.
TEST(ParserCursor, HandleIndentation) {
    Parser balanced(tokensOf({tok(TokenType::INDENT, "4"), tok(TokenType::DEDENT, "0"), tok(TokenType::IDENTIFIER, "அ")}), "", "");
    int depth = 0;
    EXPECT_TRUE(ParserTestAccess::handleIndentation(balanced, depth));
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(ParserTestAccess::peek(balanced).value, "அ");

    // The first DEDENT brings the depth from 1 back to 0, so the second has no block left to close
    // and is the one reported.
    CodedDiagnostic report = diagnosticOf([] {
        Parser parser(tokensOf({tok(TokenType::INDENT, "4", 2), tok(TokenType::DEDENT, "0", 3), tok(TokenType::DEDENT, "0", 5)}), "", "");
        int depth = 0;
        ParserTestAccess::handleIndentation(parser, depth);
    });
    EXPECT_EQ(report.code, "ஒவெ-204");
    EXPECT_EQ(report.line, 4);  // the line before the second DEDENT

    CodedDiagnostic early = diagnosticOf([] {
        Parser parser(tokensOf({tok(TokenType::DEDENT, "0", 1)}), "", "");
        int depth = 0;
        ParserTestAccess::handleIndentation(parser, depth);
    });
    EXPECT_EQ(early.line, 1);
}

// In this table each widget token is also a valid name, but not the reverse: a keyword, PAGE and
// BACKGROUND can be names without being widgets. The text decides only for some kinds: "உரை" is a
// widget as an IDENTIFIER and not as a STRING, while WIDGET_RESERVED is one even with empty text.
TEST(TokenClasses, WidgetTokens) {
    struct Case { Token token; bool widget; bool name; };
    const std::vector<Case> cases = {
        {tok(TokenType::IDENTIFIER, "உரை"), true, true},
        {tok(TokenType::IDENTIFIER, "உள்_இவெ"), true, true},
        {tok(TokenType::IDENTIFIER, "நெடுவரிசை"), false, true},  // a widget only through its own kind
        {tok(TokenType::COLUMN, "நெடுவரிசை"), true, true},
        {tok(TokenType::WIDGET_RESERVED, ""), true, true},
        {tok(TokenType::SEARCH_BAR, "தேடல்"), true, true},
        {tok(TokenType::STRING, "உரை"), false, false},
        {tok(TokenType::KEYWORD, "அச்சிடு"), false, true},
        {tok(TokenType::PAGE, "பக்கம்"), false, true},
        {tok(TokenType::BACKGROUND, "நிறம்"), false, true},
        {tok(TokenType::HEADER, "தலைமை"), false, false},
        {tok(TokenType::NUMBER, "5"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWidgetToken(c.token), c.widget) << c.token.value;
        EXPECT_EQ(isValidVariableName(c.token), c.name) << c.token.value;
    }
}

// Pins the values a node has when the source sets nothing. Code that builds nodes without filling
// in a style relies on them, so a changed default shows up here.
TEST(SyntaxTree, Defaults) {
    WidgetNode widget("உரை", {}, {}, சீரமைப்பு_வகை::மேல்_இடது);
    EXPECT_EQ(widget.alignment, சீரமைப்பு_வகை::மேல்_இடது);
    EXPECT_TRUE(widget.onPress.empty());
    EXPECT_EQ(widget.animation, nullptr);
    EXPECT_EQ(widget.textStyle.color, "#000000");
    EXPECT_EQ(widget.textStyle.fontSize, 16.0f);
    EXPECT_EQ(widget.textStyle.fontWeight, "normal");
    EXPECT_EQ(widget.textStyle.textAlign, "left");
    EXPECT_EQ(widget.textStyle.fontPath, "");
    EXPECT_FALSE(widget.textStyle.isUnderline);

    PaddingNode padding;
    EXPECT_EQ(padding.widgetType, "உள்_இவே");
    EXPECT_EQ(padding.padding, 0.0f);
    EXPECT_TRUE(padding.children.empty());
    EXPECT_EQ(SnackBarNode({}).background, "#333333");

    // The flag picks which field receives the text, and the other stays empty, so a reader can
    // tell the two forms apart by the empty field.
    ColorExpression hex("#FF0000", true);
    EXPECT_EQ(hex.hex, "#FF0000");
    EXPECT_EQ(hex.colorName, "");
    ColorExpression named("சிவப்பு", false);
    EXPECT_EQ(named.hex, "");
    EXPECT_EQ(named.colorName, "சிவப்பு");

    // Properties walk in UTF-8 byte order, whatever the written order.
    widget.properties["ஆ"] = std::make_unique<NumberLiteral>("2");
    // "a" is byte 0x61 and the Tamil letters start with 0xE0, so "arg1" comes first; அ and ஆ
    // differ only in their third byte, 0x85 against 0x86.
    widget.properties["arg1"] = std::make_unique<NumberLiteral>("1");
    widget.properties["அ"] = std::make_unique<NumberLiteral>("0");
    std::vector<std::string> keys;
    for (const auto& entry : widget.properties) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"arg1", "அ", "ஆ"}));
}

// carriedWidget only looks, while takeCarriedWidget moves ownership out. Both give null for an
// expression that carries no widget, so callers can try them on any expression node.
TEST(SyntaxTree, WidgetCarrier) {
    auto carrier = std::make_unique<WidgetExpression>(std::make_unique<ColumnNode>(StmtList{}, சீரமைப்பு_வகை::மையம்));
    WidgetNode* widget = carriedWidget(carrier.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->widgetType, "நெடுவரிசை");
    NumberLiteral number("1");
    EXPECT_EQ(carriedWidget(&number), nullptr);
    EXPECT_EQ(takeCarriedWidget(&number), nullptr);
    // The same object changes owner and is not copied, so the earlier raw pointer still matches.
    // The carrier is left empty, and a later look at it gives null.
    std::unique_ptr<WidgetNode> taken = takeCarriedWidget(carrier.get());
    EXPECT_EQ(taken.get(), widget);
    EXPECT_EQ(carriedWidget(carrier.get()), nullptr);
}

// The enumeration adds no node to the tree. Its members are numbered from 0 in written order, so
// பச்சை, the second, is printed as Number 1.
TEST(ParseLoop, EnumerationThenStatementAreBothRead) {
    EXPECT_EQ(treeOf("வகை நிறம்_வகை:\n    சிவப்பு\n    பச்சை\nஅச்சிடு நிறம்_வகை.பச்சை\n"),
              "Print\n  Number 1\n");
}

// A DEDENT with no open block and a trailing NEWLINE are passed over without a report, leaving
// just the one statement between them.
TEST(ParseLoop, StrayLayoutAtTopLevelIsSkipped) {
    Parser parser(tokensOf({tok(TokenType::DEDENT, "0"), tok(TokenType::KEYWORD, "விடு", 2), tok(TokenType::NEWLINE, "\\n", 2)}), "", "");
    EXPECT_EQ(printProgram(parser.parse()), "Pass\n");
}

TEST(ParseLoop, PassLimitEndsAStuckLoop) {
    // The loop allows 100,001 passes; the next one reports at its token.
    std::vector<Token> tokens;
    // Each token is a whole statement and takes one pass, and its line equals its position counted
    // from 1. More tokens than allowed passes are needed, or the loop would end normally at
    // END_OF_FILE.
    for (int i = 0; i < 100005; ++i) tokens.push_back(tok(TokenType::KEYWORD, "விடு", i + 1));
    Parser parser(tokensOf(tokens), "", "");
    CodedDiagnostic report = diagnosticOf([&] { parser.parse(); });
    EXPECT_EQ(report.code, "ஒவெ-291");
    EXPECT_EQ(report.line, 100002);
}

}  // namespace
