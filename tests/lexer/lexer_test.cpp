// The lexer on real source files: token streams, keyword kinds, the
// source reader, and every lexical fault with its code and line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builtins.h"
#include "caught_diagnostic.h"
#include "lexer.h"
#include "run_process.h"
#include "source_reader.h"
#include "statement_words.h"
#include "widget_kinds.h"

using namespace std::string_literals;

namespace {

constexpr TokenType KW = TokenType::KEYWORD, ID = TokenType::IDENTIFIER, NUM = TokenType::NUMBER,
                    STR = TokenType::STRING, CHR = TokenType::CHAR, PCT = TokenType::PERCENTAGE,
                    NL = TokenType::NEWLINE, IND = TokenType::INDENT, DED = TokenType::DEDENT,
                    EOF_ = TokenType::END_OF_FILE, ASSIGN = TokenType::ASSIGN,
                    LP = TokenType::LPAREN, RP = TokenType::RPAREN, DOT = TokenType::DOT,
                    COLON = TokenType::COLON;

std::string render(const std::vector<Token>& tokens) {
    std::ostringstream out;
    for (const Token& t : tokens) out << t.line << ' ' << static_cast<int>(t.type) << " [" << t.value << "]\n";
    return out.str();
}

// The tokens of a source written to a file and read the way the driver reads it.
std::vector<Token> tokensOfFile(const std::string& source) {
    TempFolder folder;
    std::string path = folder.write("முதன்மை.கொவுரை", source);
    std::optional<std::string> text = readSourceFile(path);
    if (!text) ADD_FAILURE() << "cannot read " << path;
    return Lexer(text.value_or(""), path).tokenize();
}

struct TokenCase {
    const char* name;
    std::string source;
    std::vector<Token> expected;
};

void PrintTo(const TokenCase& c, std::ostream* out) { *out << c.name; }

class TokenStream : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenStream, MatchesExpectedTokens) {
    EXPECT_EQ(render(tokensOfFile(GetParam().source)), render(GetParam().expected));
}

const TokenCase TOKEN_CASES[] = {
    {"OneWord", "a\n", {{ID, "a", 1}, {NL, "\\n", 1}, {EOF_, "", 2}}},
    {"NoFinalLineEnd", "a", {{ID, "a", 1}, {EOF_, "", 1}}},
    {"Empty", "", {{EOF_, "", 1}}},
    {"KeywordCall", "அச்சிடு(\"வணக்கம்\")\n",
     {{KW, "அச்சிடு", 1}, {LP, "(", 1}, {STR, "வணக்கம்", 1}, {RP, ")", 1}, {NL, "\\n", 1}, {EOF_, "", 2}}},
    {"Numbers", "3.14 5. 50% ௧௨௩ ௫% 7",
     {{NUM, "3.14", 1}, {NUM, "5.", 1}, {PCT, "50%", 1}, {NUM, "௧௨௩", 1}, {PCT, "௫%", 1}, {NUM, "7", 1},
      {EOF_, "", 1}}},
    {"NumbersBesideStops", ".5 ௧௨.௫ 5( 9]",
     {{DOT, ".", 1}, {NUM, "5", 1}, {NUM, "௧௨", 1}, {DOT, ".", 1}, {NUM, "௫", 1}, {NUM, "5", 1},
      {LP, "(", 1}, {NUM, "9", 1}, {TokenType::RBRACKET, "]", 1}, {EOF_, "", 1}}},
    {"Punctuation", "( ) : ? , . [ ] { } * = =>",
     {{LP, "(", 1}, {RP, ")", 1}, {COLON, ":", 1}, {TokenType::QUESTION, "?", 1},
      {TokenType::COMMA, ",", 1}, {DOT, ".", 1}, {TokenType::LBRACKET, "[", 1},
      {TokenType::RBRACKET, "]", 1}, {TokenType::LBRACE, "{", 1}, {TokenType::RBRACE, "}", 1},
      {TokenType::STAR, "*", 1}, {ASSIGN, "=", 1}, {TokenType::OPERATOR, "=>", 1}, {EOF_, "", 1}}},
    {"StringKeepsBackslashes", "\"a\\nb\"", {{STR, "a\\nb", 1}, {EOF_, "", 1}}},
    {"StringOverTwoLines", "அ = \"x\ny\"\nஆ\n",
     {{ID, "அ", 1}, {ASSIGN, "=", 1}, {STR, "x\ny", 1}, {NL, "\\n", 2}, {ID, "ஆ", 3}, {NL, "\\n", 3},
      {EOF_, "", 4}}},
    {"StringHoldsAnyCharacter", "\"ஜ\xE2\x80\x8D+%\"", {{STR, "ஜ\xE2\x80\x8D+%", 1}, {EOF_, "", 1}}},
    {"Characters", "'அ' 'கா' 'abc'", {{CHR, "அ", 1}, {CHR, "கா", 1}, {CHR, "abc", 1}, {EOF_, "", 1}}},
    {"BlockCommentAtLineStart", "ஃஃ one\ntwo\nthree ஃஃ அ\n", {{ID, "அ", 3}, {NL, "\\n", 3}, {EOF_, "", 4}}},
    {"BlockCommentInsideLine", "x ஃஃ c\nc ஃஃ y\n",
     {{ID, "x", 1}, {ID, "y", 2}, {NL, "\\n", 2}, {EOF_, "", 3}}},
    {"EmptyAndOddBlockComments", "ஃஃஃஃ அ ஃஃஃ c ஃஃ ஆ", {{ID, "அ", 1}, {ID, "ஆ", 1}, {EOF_, "", 1}}},
    {"LineCommentAfterCode", "அ ஃ note\nஆ\n",
     {{ID, "அ", 1}, {NL, "\\n", 1}, {ID, "ஆ", 2}, {NL, "\\n", 2}, {EOF_, "", 3}}},
    // A broken byte inside a comment cannot swallow the line end after it.
    {"BrokenByteInLineComment", "ஃ \xE0\nx\n", {{ID, "x", 2}, {NL, "\\n", 2}, {EOF_, "", 3}}},
    {"CommentMarkInsideWord", "அஃது அஃ", {{ID, "அஃது", 1}, {ID, "அஃ", 1}, {EOF_, "", 1}}},
    // The cosine built-in is the one name that may hold a grantha letter.
    {"BuiltinWithGranthaLetter", "காஸ்(0) காஸ்",
     {{ID, "காஸ்", 1}, {LP, "(", 1}, {NUM, "0", 1}, {RP, ")", 1}, {ID, "காஸ்", 1}, {EOF_, "", 1}}},
    // What the C++ compiler takes in an identifier stays in a word: a
    // combining mark after the first character, Latin letters, emoji.
    {"CharactersTheCompilerTakes", "a\xCC\x80 \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 ௳",
     {{ID, "a\xCC\x80", 1}, {ID, "\xC3\xA9t\xC3\xA9", 1}, {ID, "\xF0\x9F\x98\x80", 1}, {ID, "௳", 1}, {EOF_, "", 1}}},
    {"Identifiers", "_x1 abc பிட", {{ID, "_x1", 1}, {ID, "abc", 1}, {ID, "பிட", 1}, {EOF_, "", 1}}},
    {"DottedWords", "நிகழ்நேர.தரவுசேர்(நிகழ்நேர .x நிகழ்நேர.அ.ப",
     {{TokenType::RTDB_INSERT, "நிகழ்நேர.தரவுசேர்", 1}, {LP, "(", 1}, {ID, "நிகழ்நேர", 1}, {DOT, ".", 1},
      {ID, "x", 1}, {ID, "நிகழ்நேர.அ", 1}, {DOT, ".", 1}, {ID, "ப", 1}, {EOF_, "", 1}}},
    {"SplitWordsOnTwoLines", "வலை\nதளம்",
     {{ID, "வலை", 1}, {NL, "\\n", 1}, {ID, "தளம்", 2}, {EOF_, "", 2}}},
    {"BlockOpensAndCloses", "எனில் அ:\n    ஆ\n",
     {{KW, "எனில்", 1}, {ID, "அ", 1}, {COLON, ":", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "ஆ", 2},
      {NL, "\\n", 2}, {DED, "0", 3}, {EOF_, "", 3}}},
    {"ClosingLevelsAtTheEnd", "a\n    b\n        c",
     {{ID, "a", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "b", 2}, {NL, "\\n", 2}, {IND, "8", 3},
      {ID, "c", 3}, {DED, "0", 3}, {DED, "0", 3}, {EOF_, "", 3}}},
    {"DedentTwoLevelsInside", "a\n    b\n        c\nd\n",
     {{ID, "a", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "b", 2}, {NL, "\\n", 2}, {IND, "8", 3},
      {ID, "c", 3}, {NL, "\\n", 3}, {DED, "4", 4}, {DED, "0", 4}, {ID, "d", 4}, {NL, "\\n", 4},
      {EOF_, "", 5}}},
    {"TabsMoveToMultiplesOfFour", "a\n\tb\n    c\n\t\td\n",
     {{ID, "a", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "b", 2}, {NL, "\\n", 2}, {ID, "c", 3},
      {NL, "\\n", 3}, {IND, "8", 4}, {ID, "d", 4}, {NL, "\\n", 4}, {DED, "0", 5}, {DED, "0", 5},
      {EOF_, "", 5}}},
    {"BlankAndCommentLinesKeepLevels", "a\n    b\n\n  ஃ note\n\t\t\n    c\n",
     {{ID, "a", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "b", 2}, {NL, "\\n", 2}, {ID, "c", 6},
      {NL, "\\n", 6}, {DED, "0", 7}, {EOF_, "", 7}}},
    {"BlockCommentLineGetsNoIndent", "a\n    ஃஃ x ஃஃ b\n",
     {{ID, "a", 1}, {NL, "\\n", 1}, {ID, "b", 2}, {NL, "\\n", 2}, {EOF_, "", 3}}},
    {"LastLineOnlyBlanks", "a\n   ", {{ID, "a", 1}, {NL, "\\n", 1}, {EOF_, "", 2}}},
    {"LastLineCodeAndComment", "a\n    b ஃ c",
     {{ID, "a", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "b", 2}, {DED, "0", 2}, {EOF_, "", 2}}},
    {"IndentedFirstLine", "  a\n", {{IND, "2", 1}, {ID, "a", 1}, {NL, "\\n", 1}, {DED, "0", 2}, {EOF_, "", 2}}},
    // A carriage return of its own is a blank, not a line end: the line holding
    // it is not blank, so it closes the open level.
    {"LoneCarriageReturn", "a\n    b\n\r \nc\n",
     {{ID, "a", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "b", 2}, {NL, "\\n", 2}, {DED, "0", 3},
      {NL, "\\n", 3}, {ID, "c", 4}, {NL, "\\n", 4}, {EOF_, "", 5}}},
    {"SemicolonWithoutBlank", "a = 1;b = 2\n",
     {{ID, "a", 1}, {ASSIGN, "=", 1}, {NUM, "1", 1}, {NL, ";", 1}, {ID, "b", 1}, {ASSIGN, "=", 1},
      {NUM, "2", 1}, {NL, "\\n", 1}, {EOF_, "", 2}}},
    // After a ";" the next statement shares the line's level, whatever blanks follow.
    {"SemicolonKeepsTopLevel", "a = 1;  \t b = 2\n",
     {{ID, "a", 1}, {ASSIGN, "=", 1}, {NUM, "1", 1}, {NL, ";", 1}, {ID, "b", 1}, {ASSIGN, "=", 1},
      {NUM, "2", 1}, {NL, "\\n", 1}, {EOF_, "", 2}}},
    {"SemicolonStaysInBlock", "x:\n    a;b; c\n    d\n",
     {{ID, "x", 1}, {COLON, ":", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "a", 2}, {NL, ";", 2},
      {ID, "b", 2}, {NL, ";", 2}, {ID, "c", 2}, {NL, "\\n", 2}, {ID, "d", 3}, {NL, "\\n", 3},
      {DED, "0", 4}, {EOF_, "", 4}}},
    {"SemicolonAtLineEnd", "x:\n    a;\n    b\n",
     {{ID, "x", 1}, {COLON, ":", 1}, {NL, "\\n", 1}, {IND, "4", 2}, {ID, "a", 2}, {NL, ";", 2},
      {ID, "b", 3}, {NL, "\\n", 3}, {DED, "0", 4}, {EOF_, "", 4}}},
    // The reader turns CR LF into LF and drops a leading byte-order mark.
    {"CrLfAndByteOrderMark", "\xEF\xBB\xBF" "அச்சிடு(1)\r\n    b\r\n",
     {{KW, "அச்சிடு", 1}, {LP, "(", 1}, {NUM, "1", 1}, {RP, ")", 1}, {NL, "\\n", 1}, {IND, "4", 2},
      {ID, "b", 2}, {NL, "\\n", 2}, {DED, "0", 3}, {EOF_, "", 3}}},
};

INSTANTIATE_TEST_SUITE_P(Lexer, TokenStream, testing::ValuesIn(TOKEN_CASES),
                         [](const testing::TestParamInfo<TokenCase>& info) { return info.param.name; });

// ---- Word kinds -------------------------------------------------------------

TEST(Keywords, LookupOrderDecidesEachKind) {
    const std::pair<const char*, TokenType> cases[] = {
        {"வகை", KW},                            // the fixed words before the animation words
        {"மூலம்", KW},
        {"எழுத்துரு", TokenType::SOURCE},
        {"நிறம்", TokenType::BACKGROUND},         // the web words before the animation words
        {"அகலம்", TokenType::WIDTH},
        {"உயரம்", TokenType::HEIGHT},
        {"வளைவு", TokenType::RADIUS},
        {"ஒன்றுசேர்", TokenType::ASSIGN_OP},     // the operator words before the inc/dec words
        {"ஒன்றுகழி", TokenType::ASSIGN_OP},
        {"உரைசீரமைப்பு", ID},
        {"அடையாளம்", ID},
        {"உருளும்பட்டை", ID},
        {"கிஉருளும்பட்டை", ID},
        {"கடவுமறை", ID},
        {"நிகழ்நேர", ID},
        {"புதுப்பி", TokenType::REFRESH},
        {"சுட்டி_மேல்", TokenType::TRIGGER},
        {"நிலைமை", TokenType::TRIGGER},
        {"நிகழ்நேர.தரவுசேர்", TokenType::RTDB_INSERT},
        {"நிகழ்நேர.தரவுமாற்று", TokenType::RTDB_UPDATE},
        {"நிகழ்நேர.தரவுஅழி", TokenType::RTDB_DELETE},
        {"நிகழ்நேர.தரவுபடி", TokenType::RTDB_READ},
        {"எனில்", KW},
        {"இல்லை", KW},
        {"ரகசியம்", TokenType::PRIVATE},
        {"பொய்", TokenType::BOOLEAN},
        {"மிகை", TokenType::UNARY_PLUS},
        {"குறை", TokenType::UNARY_MINUS},
        {"எதிர்இருமை", TokenType::BIT_NOT},
        {"கூட்டு", TokenType::OPERATOR},
        {"வேஇசேர்", TokenType::ASSIGN_OP},
        {"விரிவாக்கம்", TokenType::EXPANDED},
        {"தேடுபொறி", TokenType::TEXT_FIELD},
        {"அளவு", TokenType::HEIGHT},
        {"இவெ", TokenType::GAP},
        {"காலம்", TokenType::DURATION},
        {"விரிந்து_மாறு", TokenType::EXPAND_TRANSITION},
        {"பொது", KW},
        {"ப\xE0\xAF\x86\xE0\xAE\xBE" "து", ID},  // பொது with its vowel sign in two code points
    };
    Lexer lexer("", "f");
    for (const auto& [word, kind] : cases) {
        EXPECT_EQ(static_cast<int>(lexer.lookupKeyword(word)), static_cast<int>(kind)) << word;
    }
}

// ---- The tables of words --------------------------------------------------

// The first token of a source and the diagnostic lexing it ended in (an
// empty code when none).
struct FirstToken {
    Token token;
    CodedDiagnostic fault;
};

FirstToken firstTokenOf(const std::string& source) {
    FirstToken first;
    first.fault = diagnosticOf([&] { first.token = Lexer(source, "f").tokenize().at(0); });
    return first;
}

// Where a statement or a call begins, each statement word and each
// built-in's word is one token of the kind its row gives it: no other table
// takes it first, a built-in's ஜ ஷ ஸ ஹ pass the script's check, and no
// built-in's word is taken for a misspelt statement word.
TEST(WordTables, EachWordIsLexedAsItsRowSays) {
    for (const StatementWord& word : statementWords()) {
        FirstToken first = firstTokenOf(std::string(word.text) + " 1\n");
        EXPECT_EQ(first.fault.code, "") << word.text;
        EXPECT_EQ(static_cast<int>(first.token.type), static_cast<int>(word.token)) << word.text;
        EXPECT_EQ(first.token.value, word.text);
    }
    for (const BuiltinWord& word : builtinWords()) {
        FirstToken first = firstTokenOf(std::string(word.text) + "(1)\n");
        EXPECT_EQ(first.fault.code, "") << word.text;
        EXPECT_EQ(static_cast<int>(first.token.type), static_cast<int>(word.token)) << word.text;
        EXPECT_EQ(first.token.value, word.text);
    }
}

TEST(WordTables, NoWordStandsInTwoRows) {
    std::set<std::string> seen;
    auto add = [&](const char* text) { EXPECT_TRUE(seen.insert(text).second) << text << " is in two rows"; };
    for (const StatementWord& word : statementWords()) add(word.text);
    for (const BuiltinWord& word : builtinWords()) add(word.text);
    for (const WidgetKind& kind : widgetKinds())
        for (const WidgetWord& word : kind.words)
            if (word.text) add(word.text);
}

// A name one letter longer than a statement word (and longer than three
// letters) is the word misspelt where its row says so, and a name where not.
TEST(WordTables, AMisspeltStatementWordIsCaughtWhereItsRowSays) {
    for (const StatementWord& word : statementWords()) {
        std::string misspelt = std::string(word.text) + "க";
        if (splitUTF8Characters(misspelt).size() <= 3) continue;
        FirstToken first = firstTokenOf(misspelt + " = 1\n");
        EXPECT_EQ(first.fault.code, word.misspelling == Misspelling::Caught ? "ஒவெ-113" : "") << misspelt;
    }
}

TEST(Keywords, SequenceLengthFromLeadByte) {
    const std::pair<char, int> cases[] = {
        {'a', 1}, {'\0', 1}, {'\x83', 1}, {'\xFF', 1}, {'\xF8', 1}, {'\xC0', 2}, {'\xE0', 3}, {'\xF0', 4},
    };
    for (const auto& [lead, length] : cases) EXPECT_EQ(getUTF8SequenceLength(lead), length) << int(lead);
}

// ---- The token dump and the source reader -----------------------------------

TEST(TokenDump, PrintsLineKindNumberAndText) {
    TempFolder folder;
    std::string path = folder.write("a.கொவுரை", "பின்னணி = \"x\\\ny\"\nநிகழ்நேர.தரவுபடி\n");
    ProcessResult result = runProcess({TOKEN_DUMP, path});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output,
              "1 57 பின்னணி\n"
              "1 141 =\n"
              "1 3 x\\\\\\ny\n"
              "2 139 \\\\n\n"
              "3 99 நிகழ்நேர.தரவுபடி\n"
              "3 139 \\\\n\n"
              "4 144 \n");
}

// Outside a test the report's ending is the box: the dump prints the
// lexer's box and ends with status 1.
TEST(TokenDump, ALexicalFaultEndsInItsBox) {
    TempFolder folder;
    std::string path = folder.write("முதன்மை.கொவுரை", "a = 1\nx+y\n");
    ProcessResult result = runProcess({TOKEN_DUMP, path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output.rfind("\n\x1b[1;31m", 0), 0u) << result.output;
    EXPECT_NE(result.output.find("[ \x1b[1;93mஒவெ-101\x1b[0m ] :: \x1b[1;31mசொல் பிழை"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find(": " + path + "\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(": வரி 2\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("    02 |  x+y\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("மச்சி, அடையாளம் தெரியாத குறியீடு கண்டறியப்பட்டது."), std::string::npos)
        << result.output;
}

TEST(SourceReader, RefusesWhatIsNotARegularFile) {
    TempFolder folder;
    EXPECT_FALSE(readSourceFile(folder.path()).has_value());
    EXPECT_FALSE(readSourceFile(folder.path() + "/missing.கொவுரை").has_value());
    EXPECT_EQ(runProcess({TOKEN_DUMP, folder.path()}).status, 2);
    // A pipe is refused at once rather than read (which would wait for a writer).
    std::string pipePath = folder.path() + "/குழாய்.கொவுரை";
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    EXPECT_FALSE(readSourceFile(pipePath).has_value());
    unlink(pipePath.c_str());
}

// The byte-order mark is the reader's business: the lexer itself keeps it
// as the first character of the first word.
TEST(SourceReader, LexerKeepsAByteOrderMarkItIsGiven) {
    std::vector<Token> tokens = Lexer("\xEF\xBB\xBF" "abc\n", "f").tokenize();
    EXPECT_EQ(render(tokens), render({{ID, "\xEF\xBB\xBF" "abc", 1}, {NL, "\\n", 1}, {EOF_, "", 2}}));
}

TEST(SourceReader, TurnsCrLfIntoLfOnly) {
    TempFolder folder;
    std::string path = folder.write("a", "a\r\nb\rc\r\r\n\xEF\xBB\xBFz");
    EXPECT_EQ(readSourceFile(path).value_or("?"), "a\nb\rc\r\n\xEF\xBB\xBFz");
    EXPECT_EQ(readSourceFile(folder.write("b", "\xEF\xBB\xBF")).value_or("?"), "");
}

// ---- Lexical faults -----------------------------------------------------------

struct FaultCase {
    std::string source;
    const char* code;
    int line;
    const char* lineText;  // the line the report shows, when the case checks it
};

// Lexes the source and compares the diagnostic it ends in.
void expectFault(const FaultCase& c) {
    CodedDiagnostic fault = diagnosticOf([&] { Lexer(c.source, "அ/முதன்மை.கொவுரை").tokenize(); });
    SCOPED_TRACE(c.source);
    EXPECT_EQ(fault.kind, பிழைவகை::சொல்_பிழை);
    EXPECT_EQ(fault.code, c.code);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.file, "அ/முதன்மை.கொவுரை");
    EXPECT_EQ(fault.detail, "");
    if (c.lineText) {
        EXPECT_EQ(fault.lineText, c.lineText);
    }
}

TEST(LexicalFaults, ReportCodeAndLine) {
    const FaultCase cases[] = {
        {"x+y\n", "ஒவெ-101", 1, "x+y"},
        {"a\n5 +", "ஒவெ-101", 2, "5 +"},
        {"50%%", "ஒவெ-101", 1, nullptr},
        {"= >", "ஒவெ-101", 1, nullptr},
        {"a = 1\n\n\"abc\nd", "ஒவெ-102", 3, "\"abc"},
        {"'அ\n'", "ஒவெ-103", 1, nullptr},
        {"'அ", "ஒவெ-103", 1, nullptr},
        {"1.2.3", "ஒவெ-104", 1, nullptr},
        {"''", "ஒவெ-105", 1, nullptr},
        {"அ ிஅ", "ஒவெ-106", 1, nullptr},
        {"\xE0\xAF\x8D", "ஒவெ-106", 1, nullptr},
        {"5x", "ஒவெ-108", 1, nullptr},
        {"5+2", "ஒவெ-108", 1, nullptr},
        {"௫அ", "ஒவெ-108", 1, nullptr},
        {"௫5", "ஒவெ-109", 1, nullptr},
        {"5௫", "ஒவெ-109", 1, nullptr},
        {"a\n \tb", "ஒவெ-110", 2, " \tb"},
        {"a\n  \t\nb", "ஒவெ-110", 2, nullptr},
        {"a\n    b\n        c\n  d", "ஒவெ-111", 4, "  d"},
        {"வலை தளம்", "ஒவெ-112", 1, nullptr},
        {"வலை\tதளம்", "ஒவெ-112", 1, nullptr},
        {"அச்சிட(1)", "ஒவெ-113", 1, nullptr},
        {"எனல் x", "ஒவெ-113", 1, nullptr},
        {"முயற்சிக", "ஒவெ-113", 1, nullptr},
        {"அா", "ஒவெ-114", 1, nullptr},
        {"ராஜா", "ஒவெ-115", 1, nullptr},
        {"எலிவேஷன்", "ஒவெ-115", 1, nullptr},
        // Only the built-in's whole name passes: longer, shorter or other words do not.
        {"காஸ்அ", "ஒவெ-115", 1, nullptr},
        {"அகாஸ்", "ஒவெ-115", 1, nullptr},
        {"காஸ", "ஒவெ-115", 1, nullptr},
        {"a\nகாஸ்_1 = 2", "ஒவெ-115", 2, nullptr},
        {"காஸ்(ஸ)", "ஒவெ-115", 1, nullptr},
        {"அ\xE2\x80\x8Dஆ", "ஒவெ-117", 1, nullptr},
        {"அ\xE2\x80\x8F", "ஒவெ-117", 1, nullptr},
        // Blanks and line breaks beyond ASCII inside a word, and characters the
        // C++ compiler takes in no identifier, are reported, never written out.
        {"அ\xC2\xA0ஆ = 1", "ஒவெ-117", 1, nullptr},
        {"அ\xC2\x85", "ஒவெ-117", 1, nullptr},
        {"x\nஅ\xE2\x80\xA8ஆ", "ஒவெ-117", 2, nullptr},
        {"\xE3\x80\x80அ", "ஒவெ-117", 1, nullptr},
        {"அ\xC2\xAB", "ஒவெ-101", 1, nullptr},
        {"a\xC3\x97" "b", "ஒவெ-101", 1, nullptr},
        {"அ\xE2\x86\x90", "ஒவெ-101", 1, nullptr},
        {"\xCC\x80அ", "ஒவெ-101", 1, nullptr},
        {"அ\xED\xA0\x80", "ஒவெ-101", 1, nullptr},
        {"அ\xC0\x80", "ஒவெ-101", 1, nullptr},
        {"அ\xF4\x90\x80\x80", "ஒவெ-101", 1, nullptr},
        // Overlong forms of name characters (ſ, அ) and of text, never written out.
        {"சாவ\xE0\x85\xBF", "ஒவெ-101", 1, nullptr},
        {"\xF0\x80\xAE\x85", "ஒவெ-101", 1, nullptr},
        {"\"\xC1\xBF\"", "ஒவெ-101", 1, nullptr},
        {"\"\xED\xA0\x80\"", "ஒவெ-101", 1, nullptr},
        {"\"\xF5\x80\x80\x80\"", "ஒவெ-101", 1, nullptr},
        {"a\nஃஃ never closed\nmore", "ஒவெ-118", 2, nullptr},
        // Broken text and NUL bytes are reported where they stand.
        {"a\n\xE0" "a", "ஒவெ-101", 2, nullptr},
        {"அ\x80", "ஒவெ-101", 1, nullptr},
        {"\xFF", "ஒவெ-101", 1, nullptr},
        {"\"x\ny\xC3\"", "ஒவெ-101", 2, nullptr},
        {"'\xE0\xAE'", "ஒவெ-101", 1, nullptr},
        {"a\n\0b"s, "ஒவெ-101", 2, nullptr},
        {"\"a\0\""s, "ஒவெ-101", 1, nullptr},
        {"5\0"s, "ஒவெ-101", 1, nullptr},
        {"நிகழ்நேர.அ+ப", "ஒவெ-101", 1, nullptr},
        // The blanks after a string spanning lines report the line where the fault stands.
        {"\"a\nb\" 5x", "ஒவெ-108", 2, nullptr},
    };
    for (const FaultCase& c : cases) expectFault(c);
}

}  // namespace
