// What the two halves of the user-interface parser share (parser_web.cpp
// and parser_widgets.cpp): number and word tests, and the item loop of a
// list in parentheses. Internal to the parser.
#pragma once

#include <initializer_list>
#include <string>

#include "parser.h"

namespace web_forms {

bool isWord(const Token& token, const char* word);
bool isWordOrKeyword(const Token& token, const char* word);
bool isOneOf(TokenType type, std::initializer_list<TokenType> kinds);
bool isSectionWord(const Token& token);

}  // namespace web_forms

// The item loop of a list whose "(" is consumed: line breaks and
// indentation pass, a lone "," is skipped, `readItem` reads one item (and
// consumes at least one token; it gets the list's depth counter), a ","
// after it goes too. The ")" closes the list, ஒவெ-204 at `closeLine` (-1:
// the current token's line) when it is missing, at the end of input too.
template <typename ReadItem>
void Parser::readItemList(int closeLine, ReadItem readItem) {
    int depth = 0;
    while (!check(TokenType::RPAREN) && !is_at_end()) {
        skipNewlines();
        handleIndentation(depth);
        if (check(TokenType::RPAREN) || is_at_end()) break;
        if (check(TokenType::COMMA)) {
            advance();
            continue;
        }
        readItem(depth);
        if (check(TokenType::COMMA)) advance();
    }
    consume(TokenType::RPAREN, "ஒவெ-204", closeLine);
}
