// The rows of the widget kinds as the lexer and the parser read them.
#include "widget_kinds.h"

#include <unordered_map>

const std::vector<WidgetKind>& widgetKinds() {
    static const std::vector<WidgetKind> kinds = [] {
        std::vector<WidgetKind> rows = {
#define KIND_WORD(text, token, start) WidgetWord{text, TokenType::token, WidgetStart::start}
#define WIDGET_KIND(name, parser, emitter, size, ...) {kind::name, {__VA_ARGS__}},
#include "widget_kinds.def"
#undef WIDGET_KIND
#undef KIND_WORD
        };
        // The table rows carry no index, so each gets its position here, before the list becomes
        // const.
        for (size_t row = 0; row < rows.size(); ++row) rows[row].index = row;
        return rows;
    }();
    return kinds;
}

const WidgetKind* widgetKindOfWord(const std::string& word) {
    static const std::unordered_map<std::string, const WidgetKind*> byWord = [] {
        std::unordered_map<std::string, const WidgetKind*> made;
        // The map points into the static list, which never changes once built, so the pointers
        // stay valid. emplace keeps the first entry: a word found in two rows belongs to the
        // earlier one. Null texts are skipped, as no std::string can be made from them.
        for (const WidgetKind& kind : widgetKinds())
            for (const WidgetWord& written : kind.words)
                if (written.text) made.emplace(written.text, &kind);
        return made;
    }();
    auto found = byWord.find(word);
    return found == byWord.end() ? nullptr : found->second;
}
