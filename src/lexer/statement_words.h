// The words of the statements (statement_words.def) as the lexer reads
// them: each word, the token kind it is given and whether a misspelling of
// it is caught; and each word as a constant, which the parser names.
#pragma once

#include <vector>

#include "token.h"

// Whether an identifier one edit away from a word is taken for the word
// misspelt.
enum class Misspelling { Caught, NotCaught };

struct StatementWord {
    const char* text;
    TokenType token;
    Misspelling misspelling;
};

// The rows of statement_words.def, in its order.
const std::vector<StatementWord>& statementWords();

// Each word: keyword::PRINT is "அச்சிடு".
namespace keyword {
#define STATEMENT_WORD(name, word, token, misspelling) inline constexpr char name[] = word;
#include "statement_words.def"
#undef STATEMENT_WORD
}  // namespace keyword
