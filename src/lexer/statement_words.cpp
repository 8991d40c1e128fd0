// The words of the statements as the lexer reads them.
#include "statement_words.h"

const std::vector<StatementWord>& statementWords() {
    static const std::vector<StatementWord> words = {
#define STATEMENT_WORD(name, word, token, misspelling) {word, TokenType::token, Misspelling::misspelling},
#include "statement_words.def"
#undef STATEMENT_WORD
    };
    return words;
}
