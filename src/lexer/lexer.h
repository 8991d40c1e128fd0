// The lexer: the UTF-8 text of one source file in, the token list out.
//
// The scanner (scanner.cpp) reads one token at a time; tokenize (lexer.cpp)
// adds the line structure around it: where logical lines begin, blank and
// comment lines, INDENT and DEDENT, and the end of the list. The keyword
// tables and the word look-up live in keywords.cpp; the statement words,
// the built-ins' words and the widget words come from their tables
// (statement_words.def, builtins.def, widget_kinds.def).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "token.h"

// The byte length of the UTF-8 sequence that the lead byte begins: 1, 2, 3
// or 4; 1 for a continuation byte and for 0xF8 to 0xFF. The bytes after the
// lead byte are not checked.
int getUTF8SequenceLength(char leadByte);

// The text cut into its UTF-8 sequences, one text per sequence.
std::vector<std::string> splitUTF8Characters(const std::string& text);

// Every word the look-up gives a kind, with that kind (the statement words,
// the built-ins' words and the widget words among them come from their
// tables).
const std::unordered_map<std::string, TokenType>& keywordKinds();

class Lexer {
public:
    Lexer(const std::string& source, const std::string& filename);

    // The whole token list, ending in END_OF_FILE. A lexical fault ends the
    // process with a boxed report instead.
    std::vector<Token> tokenize();

    // The kind of a complete word.
    TokenType lookupKeyword(const std::string& word) const;

private:
    std::string source;
    std::string filename;
    int pos = 0;
    int line = 1;
    std::string currentLine;
    std::vector<int> indentStack{0};
    int lineStart = 0;
    bool atLineStart = true;
    // Set by a ";": the next logical line continues at the same indentation.
    bool afterSemicolon = false;

    // Reading the text.
    bool atEnd(int at) const { return at >= static_cast<int>(source.size()); }
    bool startsWith(int at, const char* text) const;
    char peek() const;
    char advance();
    void skipWhitespace();
    int getCurrentIndent() const;

    // Line structure (lexer.cpp).
    enum class LineKind { Blank, Comment, Code };
    LineKind beginLogicalLine(std::vector<Token>& tokens);
    void indentTo(int width, std::vector<Token>& tokens);

    // The scanner (scanner.cpp).
    Token getNextToken();
    void skipComment();
    Token readString();
    Token readChar();
    Token readAsciiNumber();
    Token readTamilNumber();
    void checkAfterNumber(bool (*mayFollow)(char));
    Token readWordToken();
    std::string readWord();
    void appendDottedWord(std::string& word);
    std::string peekFollowingWord() const;
    std::string uncheckedWordAt(int start) const;
    void checkSplitKeyword(const std::string& word);
    void checkTypo(const std::string& word);
    int validSequenceLength(int at) const;
    std::string takeCharacter(int faultLine);
    bool tamilDigitAt(int at) const;

    // Report a lexical fault (at the current line, or at the line given)
    // through ErrorHandler::அறிக்கை, which does not return.
    [[noreturn]] void பிழை(const std::string& code);
    [[noreturn]] void பிழைAtLine(const std::string& code, int faultLine);
};
