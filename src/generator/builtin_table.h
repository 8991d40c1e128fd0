// The built-in functions (builtins.def) as the generator reads them: how a
// call of each is checked and written (generator_calls.cpp) and the type
// inferred for it (generator.cpp).
#pragma once

#include <string>

#include "ast.h"
#include "builtins.h"

// How a built-in meets a call with an argument count it does not accept.
enum class WrongCount {
    Fatal,      // the boxed report ஒவெ-331 at the call's line
    Thrown,     // throw_static_error ஒவெ-331
    Unchecked,  // any count
};

// How a built-in's arguments are translated.
enum class BuiltinArguments {
    Values,      // each as a value
    PlaceFirst,  // the first as the place it changes, the rest as values
    LookedAt,    // its one argument only looked at: the call changes nothing
    Ignored,     // not at all
};

// Which type inference gives a call of a built-in.
enum class BuiltinType {
    Always,           // `type`, even where a structure has the name
    UnlessStructure,  // `type`, where no structure has the name
    OfFirstArgument,  // the first argument's
};

// One row of builtins.def. `form` is written for `maxArgs` arguments,
// `shortForm` (when set) for `minArgs` of them.
struct Builtin {
    const char* word;
    int minArgs;
    int maxArgs;
    WrongCount wrongCount;
    BuiltinArguments arguments;
    BuiltinType typeRule;
    VarType type;
    const char* detail;
    const char* form;
    const char* shortForm;
};

// The built-in whose word is `word`, or nullptr.
const Builtin* findBuiltin(const std::string& word);
