// The line structure around the scanner's tokens: where logical lines
// begin, blank and comment lines, INDENT and DEDENT, and the end of the list.
#include "lexer.h"

#include "error_handler.h"

Lexer::Lexer(const std::string& source, const std::string& filename)
    : source(source), filename(filename) {}

std::vector<Token> Lexer::tokenize() {
    std::vector<Token> tokens;
    while (!atEnd(pos)) {
        if (atLineStart) {
            LineKind kind = beginLogicalLine(tokens);
            if (kind == LineKind::Blank || kind == LineKind::Comment) continue;
        }
        Token token = getNextToken();
        if (token.type == TokenType::END_OF_FILE) break;
        tokens.push_back(token);
        if (token.type == TokenType::NEWLINE) {
            atLineStart = true;
            afterSemicolon = token.value == ";";
        }
    }
    while (indentStack.size() > 1) {
        indentStack.pop_back();
        tokens.push_back(Token{TokenType::DEDENT, "0", line});
    }
    tokens.push_back(Token{TokenType::END_OF_FILE, "", line});
    return tokens;
}

// The start of a logical line: its indentation, or the blank or comment
// line it turns out to be. After a ";" the next statement shares the line
// and its indentation, so the blanks after the ";" open or close nothing.
Lexer::LineKind Lexer::beginLogicalLine(std::vector<Token>& tokens) {
    lineStart = pos;
    std::size_t lineEnd = source.find('\n', static_cast<std::size_t>(pos));
    currentLine = source.substr(static_cast<std::size_t>(pos),
                                lineEnd == std::string::npos ? std::string::npos : lineEnd - pos);

    int runEnd = pos;
    bool spaces = false, tabs = false;
    while (!atEnd(runEnd) && (source[runEnd] == ' ' || source[runEnd] == '\t')) {
        (source[runEnd] == ' ' ? spaces : tabs) = true;
        ++runEnd;
    }
    if (spaces && tabs && !afterSemicolon) பிழை("ஒவெ-110");
    int width = getCurrentIndent();
    pos = runEnd;

    if (atEnd(pos)) return LineKind::Blank;
    if (source[pos] == '\n') {
        ++line;
        ++pos;
        afterSemicolon = false;
        return LineKind::Blank;
    }
    if (startsWith(pos, "\xE0\xAE\x83\xE0\xAE\x83")) {  // a block comment: no indentation tokens
        atLineStart = false;
        afterSemicolon = false;
        return LineKind::Code;
    }
    if (startsWith(pos, "\xE0\xAE\x83")) {  // a line comment: up to the line end, unread
        pos = lineEnd == std::string::npos ? static_cast<int>(source.size()) : static_cast<int>(lineEnd);
        return LineKind::Comment;
    }
    atLineStart = false;
    if (!afterSemicolon) indentTo(width, tokens);
    afterSemicolon = false;
    return LineKind::Code;
}

// The width of the line that begins at lineStart: a blank counts 1, a tab
// moves to the next multiple of 4.
int Lexer::getCurrentIndent() const {
    int width = 0;
    for (int at = lineStart; !atEnd(at); ++at) {
        if (source[at] == ' ') {
            width += 1;
        } else if (source[at] == '\t') {
            width += 4 - width % 4;
        } else {
            break;
        }
    }
    return width;
}

void Lexer::indentTo(int width, std::vector<Token>& tokens) {
    if (width > indentStack.back()) {
        indentStack.push_back(width);
        tokens.push_back(Token{TokenType::INDENT, std::to_string(width), line});
        return;
    }
    while (indentStack.back() > width) {
        indentStack.pop_back();
        tokens.push_back(Token{TokenType::DEDENT, std::to_string(indentStack.back()), line});
    }
    if (indentStack.back() < width) பிழை("ஒவெ-111");
}

void Lexer::பிழை(const std::string& code) {
    ErrorHandler::அறிக்கை({பிழைவகை::சொல்_பிழை, code, line, filename, "", currentLine});
}

void Lexer::பிழைAtLine(const std::string& code, int faultLine) {
    line = faultLine;
    பிழை(code);
}
