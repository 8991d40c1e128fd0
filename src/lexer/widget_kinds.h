// The widget kinds (widget_kinds.def) as the lexer and the parser read
// them: each kind's words, the token kinds the lexer gives them and where a
// token of them begins a widget; and each kind's name as a constant. The
// parser's entries and the generator's emitters and size rules are read
// from the same rows by their own units: each holds one column in the
// table's order, so a kind's place in widgetKinds() is its place there too.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "token.h"

// Where a token of a widget word begins a widget.
enum class WidgetStart {
    Kind,         // its token kind does, wherever a widget may stand
    KindOrName,   // so does an identifier of the same text
    Name,         // an identifier of its text does (within a list only before
                  // its "("), its token kind does not
    BeforeParen,  // its token kind stands for something else too: within a
                  // list it begins a widget only before its "("
};

struct WidgetWord {
    const char* text;  // nullptr: a token kind that selects the kind, no word's
    TokenType token;   // what the lexer gives the word; IDENTIFIER: none
    WidgetStart start;
};

struct WidgetKind {
    const char* name;  // its first word: the widgetType of its nodes
    std::vector<WidgetWord> words;
    size_t index = 0;  // its row: the place of its entry in every column
};

// The rows of widget_kinds.def, in its order.
const std::vector<WidgetKind>& widgetKinds();

// The kind one of whose words is `word`, or nullptr: the kind of a node
// whose widgetType is `word`.
const WidgetKind* widgetKindOfWord(const std::string& word);

// The name of each kind, the text of its first word: kind::TEXT is "உரை".
namespace kind {
#define KIND_WORD(text, token, start) text
#define WIDGET_KIND(name, parser, emitter, size, first, ...) inline constexpr char name[] = first;
#include "widget_kinds.def"
#undef WIDGET_KIND
#undef KIND_WORD
}  // namespace kind
