// The built-in functions' table (builtins.def) against the generator that
// reads it: every row's word is called as its built-in, a call with each
// count the row takes translates, a call with any other count ends as the
// row says, and a program calling every built-in compiles.
#include <gtest/gtest.h>

#include <string>

#include "builtin_table.h"
#include "builtins.h"
#include "generator_fixture.h"

namespace {

// The arguments of a call with `count` of them: the first a variable,
// which a built-in that changes its first argument needs, the rest numbers.
std::string argumentsOf(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += i == 0 ? "அ" : ", 1";
    return text;
}

// A program calling the built-in with `count` arguments on its second line.
std::string callOf(const Builtin& builtin, size_t count) {
    return "அ = [1, 2]\n" + std::string(builtin.word) + "(" + argumentsOf(count) + ")\n";
}

bool takes(const Builtin& builtin, size_t count) {
    return builtin.wrongCount == WrongCount::Unchecked ||
           (count >= static_cast<size_t>(builtin.minArgs) && count <= static_cast<size_t>(builtin.maxArgs));
}

std::vector<const Builtin*> everyBuiltin() {
    std::vector<const Builtin*> rows;
    for (const BuiltinWord& word : builtinWords()) {
        const Builtin* builtin = findBuiltin(word.text);
        EXPECT_NE(builtin, nullptr) << word.text << " has no row the generator reads";
        if (builtin) rows.push_back(builtin);
    }
    return rows;
}

TEST(BuiltinTable, EveryRowIsTheGeneratorsBuiltin) {
    ASSERT_FALSE(builtinWords().empty());
    for (const Builtin* builtin : everyBuiltin()) {
        EXPECT_GE(builtin->maxArgs, builtin->minArgs) << builtin->word;
        EXPECT_NE(builtin->form, nullptr) << builtin->word;
    }
}

// From no argument to one more than the most the row takes.
TEST(BuiltinTable, EachCallEndsAsItsCountSays) {
    for (const Builtin* builtin : everyBuiltin()) {
        for (size_t count = 0; count <= static_cast<size_t>(builtin->maxArgs) + 1; ++count) {
            std::string source = callOf(*builtin, count);
            Translation translated = translate(source);
            if (takes(*builtin, count)) {
                EXPECT_TRUE(translated.succeeded()) << source << translated.failure();
            } else if (builtin->wrongCount == WrongCount::Fatal) {
                EXPECT_EQ(translated.diagnostic.code, "ஒவெ-331") << source << translated.failure();
                EXPECT_EQ(translated.diagnostic.line, 2) << source;
                EXPECT_EQ(translated.diagnostic.detail, builtin->detail) << source;
            } else {
                EXPECT_EQ(translated.thrown.rfind("ஒவெ-331", 0), 0u) << source << translated.failure();
                EXPECT_NE(translated.thrown.find(builtin->detail), std::string::npos) << translated.thrown;
            }
        }
    }
}

// Each built-in called with the fewest and the most arguments it takes: the
// C++ of every row's forms meets the runtime's functions.
TEST(BuiltinTable, AProgramCallingEveryBuiltinCompiles) {
    std::string source = "அ = [1, 2]\n";
    for (const Builtin* builtin : everyBuiltin()) {
        for (int count : {builtin->minArgs, builtin->maxArgs})
            source += std::string(builtin->word) + "(" + argumentsOf(static_cast<size_t>(count)) + ")\n";
    }
    Translation translated = translate(source);
    ASSERT_TRUE(translated.succeeded()) << translated.failure();
    RunResult built = compileOnly(translated.text);
    EXPECT_EQ(built.status, 0) << source << built.err << built.out;
}

}  // namespace
