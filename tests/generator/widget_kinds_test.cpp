// The widget kinds' table (widget_kinds.def) against the lexer, the parser
// and the generator that read it: every row has its parser entry, emitter
// and size rule, every word that begins a widget has a row, and every row's
// word is lexed and parsed as its kind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generator_fixture.h"
#include "lexer.h"
#include "parser.h"
#include "widget_fixture.h"
#include "widget_kinds.h"
#include "widgets/widgets.h"

namespace {

// Each written word of the table with its kind.
struct KindWord {
    const WidgetKind* kind;
    const WidgetWord* word;
};

std::vector<KindWord> writtenWords() {
    std::vector<KindWord> words;
    for (const WidgetKind& kind : widgetKinds())
        for (const WidgetWord& word : kind.words)
            if (word.text) words.push_back({&kind, &word});
    return words;
}

// The widget a page's body holds when the word stands there with an empty
// list (a grid's cells are a second list).
std::string widgetOf(const KindWord& written) {
    std::string list = std::string(written.kind->name) == kind::GRID_VIEW ? "()()" : "()";
    return written.word->text + list;
}

TEST(WidgetKinds, EveryRowHasItsWordsAndColumns) {
    std::set<std::string> seen;
    ASSERT_FALSE(widgetKinds().empty());
    for (const WidgetKind& kind : widgetKinds()) {
        ASSERT_FALSE(kind.words.empty());
        ASSERT_NE(kind.words.front().text, nullptr);
        EXPECT_STREQ(kind.name, kind.words.front().text);
        EXPECT_EQ(&widgetKinds()[kind.index], &kind);
        EXPECT_NE(kindEmitter(kind.name), nullptr) << kind.name;
        EXPECT_TRUE(hasSizeRule(kind.name)) << kind.name;
        for (const WidgetWord& word : kind.words)
            if (word.text) {
                EXPECT_TRUE(seen.insert(word.text).second) << word.text << " is in two rows";
            }
    }
}

TEST(WidgetKinds, TheLexerGivesEachWordItsKind) {
    Lexer lexer("", "");
    for (const KindWord& written : writtenWords())
        EXPECT_EQ(lexer.lookupKeyword(written.word->text), written.word->token) << written.word->text;
}

// A word the look-up gives a kind that begins a widget, and a kind that
// begins one, belong to a row.
TEST(WidgetKinds, EveryWordThatBeginsAWidgetHasARow) {
    for (const auto& [word, type] : keywordKinds()) {
        Token token{type, word, 1};
        if (isWidgetToken(token) || beginsWidgetBeforeParen(token)) {
            EXPECT_NE(widgetKindOfWord(word), nullptr) << word;
        }
    }
    std::set<TokenType> rowKinds;
    for (const WidgetKind& kind : widgetKinds())
        for (const WidgetWord& word : kind.words) rowKinds.insert(word.token);
    for (int value = 0; value <= static_cast<int>(TokenType::END_OF_FILE); ++value) {
        Token token{static_cast<TokenType>(value), "", 1};
        if (isWidgetToken(token) || beginsWidgetBeforeParen(token)) {
            EXPECT_TRUE(rowKinds.count(token.type)) << "token kind " << value;
        }
    }
}

// Each word where a page's root widget stands: the row's parser entry reads
// it into a node that the generator takes for the same kind.
TEST(WidgetKinds, EachWordIsParsedAsItsKind) {
    for (const KindWord& written : writtenWords()) {
        const std::string widget = widgetOf(written);
        Program program = parseSource(webApp("", widget));
        auto app = dynamic_cast<const WebAppNode*>(program.statements.at(0).get());
        ASSERT_NE(app, nullptr) << widget;
        auto root = dynamic_cast<const WidgetNode*>(app->body.get());
        ASSERT_NE(root, nullptr) << widget;
        EXPECT_EQ(widgetKindOfWord(root->widgetType), written.kind) << widget << " gave " << root->widgetType;
    }
}

}  // namespace
