// The built-in functions' words as the lexer reads them.
#include "builtins.h"

const std::vector<BuiltinWord>& builtinWords() {
    static const std::vector<BuiltinWord> words = {
#define BUILTIN(name, word, token, ...) {word, TokenType::token},
#include "builtins.def"
#undef BUILTIN
    };
    return words;
}

bool isBuiltinWord(const std::string& word) {
    for (const BuiltinWord& builtin : builtinWords())
        if (word == builtin.text) return true;
    return false;
}
