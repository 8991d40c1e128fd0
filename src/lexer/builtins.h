// The built-in functions (builtins.def) as the lexer reads them: each
// built-in's word and the token kind the lexer gives it; and each word as a
// constant, for the places that name one built-in. The generator reads the
// other columns from the same rows (generator_calls.cpp).
#pragma once

#include <string>
#include <vector>

#include "token.h"

struct BuiltinWord {
    const char* text;
    TokenType token;  // what the lexer gives the word; IDENTIFIER: none
};

// The words of builtins.def, in its order.
const std::vector<BuiltinWord>& builtinWords();

// Whether `word` is a built-in's word.
bool isBuiltinWord(const std::string& word);

// The word of each built-in: builtin::LENGTH is "நீளம்".
namespace builtin {
#define BUILTIN(name, word, ...) inline constexpr char name[] = word;
#include "builtins.def"
#undef BUILTIN
}  // namespace builtin
