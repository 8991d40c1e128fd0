// The built-in library on its normal paths: files in a temporary folder,
// text, numbers, lists, maps, members, time, input from a pipe, page change
// and scrolling. The coded faults are in reports_test.cpp.
#include "prelude_all.h"

#include <climits>
#include <functional>
#include <regex>

#include "test_support.h"

namespace {

using List = std::vector<std::any>;
using Map = std::map<std::string, std::any>;

std::string str(const std::any& value) { return fn_any_to_string(value); }

class Files : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string here = "prog.கொவுரை";
};

TEST_F(Files, WriteReplacesAppendAddsReadGivesItBack) {
    const std::string path = folder.file("குறிப்பு.txt");
    fn_கோப்பு_எழுது(path, "முதல்\n", here, 1);
    fn_கோப்பு_எழுது(path, "ஒன்று", here, 2);
    EXPECT_EQ(readWholeFile(path), "ஒன்று") << "writing replaces and adds no line break";
    fn_கோப்பு_சேர்(path, " இரண்டு", here, 3);
    EXPECT_EQ(str(fn_கோப்பு_படி(path, here, 4)), "ஒன்று இரண்டு");

    const std::string fresh = folder.file("new.txt");
    fn_கோப்பு_சேர்(fresh, "a", here, 5);
    fn_கோப்பு_சேர்(fresh, "b", here, 6);
    EXPECT_EQ(readWholeFile(fresh), "ab") << "appending twice to a new file";
}

TEST_F(Files, EmptyFileReadsAsEmptyText) {
    const std::string path = folder.file("empty");
    writeWholeFile(path, "");
    std::any content = fn_கோப்பு_படி(path, here, 1);
    ASSERT_EQ(content.type(), typeid(std::string));
    EXPECT_EQ(str(content), "");
}

TEST_F(Files, ExistsAndDeleteTouchOnlyRegularFiles) {
    const std::string path = folder.file("f.txt");
    const std::string dir = folder.file("அடைவு");
    writeWholeFile(path, "x");
    std::filesystem::create_directory(dir);

    EXPECT_TRUE(std::any_cast<bool>(fn_கோப்பு_உள்ளதா(path)));
    EXPECT_FALSE(std::any_cast<bool>(fn_கோப்பு_உள்ளதா(dir))) << "a folder is no file";
    EXPECT_FALSE(std::any_cast<bool>(fn_கோப்பு_உள்ளதா(folder.file("missing"))));

    EXPECT_FALSE(std::any_cast<bool>(fn_கோப்பு_அழி(dir)));
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << "deleting never removes a folder";
    EXPECT_TRUE(std::any_cast<bool>(fn_கோப்பு_அழி(path)));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::any_cast<bool>(fn_கோப்பு_அழி(path))) << "a missing file gives false";
}

struct SplitCase {
    const char* text;
    const char* delimiter;
    const char* parts;
};

TEST(Text, SplitKeepsEmptyPiecesAndEnds) {
    const SplitCase cases[] = {
        {"a,,b,", ",", "[a, , b, ]"},
        {"abc", ",", "[abc]"},
        {"", ",", "[]"},
        {"a--b--", "--", "[a, b, ]"},
        {"aaa", "aa", "[, a]"},
        {"அ,ஆ", ",", "[அ, ஆ]"},
        {"abc", "", "[abc]"},
        {" a b  c ", " ", "[, a, b, , c, ]"},
        {",", ",", "[, ]"},
        {"ab", "abc", "[ab]"},
        {"அஇஆஈஆ", "ஆ", "[அஇ, ஈ, ]"},  // every letter's first bytes are the delimiter's
        {"x{a}{ab}{b}y", "{b}", "[x{a}{ab}, y]"},
    };
    for (const SplitCase& c : cases) {
        std::any parts = fn_பிளவு(c.text, c.delimiter);
        EXPECT_EQ(str(parts), c.parts) << "'" << c.text << "' at '" << c.delimiter << "'";
        if (std::string(c.text).empty()) {
            EXPECT_EQ(std::any_cast<List&>(parts).size(), 1u) << "the empty text is one empty part";
        }
    }
}

// A delimiter of one byte, wherever it stands in the eight-byte words the
// text is read by (the first and last byte of a word, runs of it, bytes of
// Tamil letters beside it, a byte with its top bit set), splits where the
// text's bytes, read one at a time, say.
TEST(Text, SplitByOneByteFindsEveryOccurrenceInEveryPlaceOfAWord) {
    auto byHand = [](const std::string& text, char byte) {
        std::vector<std::string> parts(1);
        for (char c : text)
            if (c == byte)
                parts.emplace_back();
            else
                parts.back() += c;
        return parts;
    };
    const std::string alphabet[] = {"a", ",", "அ", "\x80", "\x7f", "\xff", "  "};
    unsigned seed = 7;
    for (char byte : {',', ' ', '\x80', '\xae', 'a'})
        for (int round = 0; round < 300; ++round) {
            std::string text;
            for (int k = round % 40; k > 0; --k) {
                seed = seed * 1103515245u + 12345u;
                text += alphabet[(seed >> 16) % 7];
            }
            const std::vector<std::string> expected = byHand(text, byte);
            std::any parts = fn_பிளவு(text, std::string(1, byte));
            const List& got = std::any_cast<const List&>(parts);
            ASSERT_EQ(got.size(), expected.size()) << text;
            for (std::size_t i = 0; i < got.size(); ++i)
                ASSERT_EQ(std::any_cast<const std::string&>(got[i]), expected[i]) << text << " part " << i;
        }
}

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replace;
    const char* result;
};

TEST(Text, ReplaceScansOnAfterEachReplacement) {
    const ReplaceCase cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"வணக்கம் உலகம்", "உலகம்", "தமிழ்", "வணக்கம் தமிழ்"},
        {"abcabc", "bc", "", "aa"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"aaaa", "aa", "a", "aa"},
        {"abab", "ab", "abab", "abababab"},
        {"xay", "a", "", "xy"},
        {"Dear {title} {name}, {na}{name}", "{name}", "R", "Dear {title} R, {na}R"},
        {"abXc abYc", "abYc", "-", "abXc -"},
        {"ab", "abc", "-", "ab"},
        {"abc", "abc", "", ""},
        {"அஇஆஈ", "ஆ", "ஊ", "அஇஊஈ"},
        {"aXbaXb", "Xb", "Y", "aYaY"},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(str(fn_பதில்(c.text, c.find, c.replace)), c.result) << c.text << " " << c.find;
}

TEST(Text, CaseChangesOnlyAsciiLettersAndTrimStripsBlanks) {
    EXPECT_EQ(str(fn_பெரியஎ("தமிழ் abc XyZ 1")), "தமிழ் ABC XYZ 1");
    EXPECT_EQ(str(fn_சிறியஎ("தமிழ் ABC xYz 1")), "தமிழ் abc xyz 1");
    EXPECT_EQ(str(fn_சுத்தம்(" \t\n\r\f\v அ b \t")), "அ b");
    EXPECT_EQ(str(fn_சுத்தம்(" \t \t")), "");
}

struct LengthCase {
    const char* name;
    std::any value;
    long long length;
};

TEST(Length, EveryKindAndAnIntegerLikeAnyOther) {
    const LengthCase cases[] = {
        {"tamil word in bytes", std::string("தமிழ்"), 15},
        {"letter literal", _KovuraiChar{"தமி"}, 1},
        {"byte letter", 'a', 1},
        {"list", List{1LL, 2LL, 3LL}, 3},
        {"map", Map{{"a", 1LL}}, 1},
        {"decimal", 2.5L, 8},
        {"negative integer", -15LL, 3},
        {"truth value", true, 0},
        {"nothing", std::any(), 0},
    };
    for (const LengthCase& c : cases) EXPECT_EQ(fn_நீளம்(c.value), c.length) << c.name;

    std::any list = List{1LL, 2LL, 3LL};
    std::any length = std::any(fn_நீளம்(list));
    EXPECT_EQ(str(fn_add(length, 1LL)), "4");
    EXPECT_EQ(str(fn_sub(fn_நீளம்(list), 1LL)), "2");
    EXPECT_EQ(str(fn_div(length, 2LL)), "1");
    EXPECT_EQ(str(fn_எடு(list, fn_value(fn_sub(length, 1LL)), "p", 1)), "3") << "it indexes a list";
    EXPECT_EQ(str(fn_element(list, fn_sub(fn_நீளம்(list), 1LL), "p", 1)), "3");
}

TEST(Elements, ReadTextListAndMap) {
    std::any word = std::string("abc");
    EXPECT_EQ(fn_எடு(word, 1LL, "p", 1).type(), typeid(_KovuraiChar));
    EXPECT_EQ(str(fn_எடு(word, 1LL, "p", 1)), "b");
    EXPECT_EQ(str(fn_எடு(word, 100LL, "p", 1)), "") << "outside a text is the empty text";
    EXPECT_EQ(fn_எடு(word, -1LL, "p", 1).type(), typeid(std::string));

    std::any list = List{std::string("x"), 2LL};
    EXPECT_EQ(str(fn_எடு(list, 0LL, "p", 1)), "x");
    EXPECT_EQ(str(fn_எடு(list, 1, "p", 1)), "2") << "a length integer indexes too";

    std::any map = Map{{"k", 5LL}};
    EXPECT_EQ(str(fn_எடு(map, std::string("k"), "p", 1)), "5");
}

// A view of an element is the element itself, and a whole-number key reads
// and writes what a value holding it would.
TEST(Elements, ViewsAndWholeNumberKeysAgreeWithTheCopyingReads) {
    std::any list = List{std::string("x"), List{1LL, 2LL}};
    EXPECT_EQ(fn_element(list, std::any(1LL), "p", 1).held, &std::any_cast<List&>(list)[1]);
    EXPECT_EQ(fn_element(list, 1LL, "p", 1).held, &std::any_cast<List&>(list)[1]);
    EXPECT_EQ(str(fn_element(fn_element(list, 1LL, "p", 1), 0LL, "p", 1)), "1");

    std::any word = std::string("abc");
    EXPECT_EQ(fn_value(fn_element(word, 2LL, "p", 1)).type(), typeid(_KovuraiChar));
    EXPECT_EQ(str(fn_element(word, 2LL, "p", 1)), "c");
    EXPECT_EQ(fn_value(fn_element(word, 9LL, "p", 1)).type(), typeid(std::string));

    std::any map = Map{{"k", 5LL}};
    EXPECT_EQ(fn_element(map, std::any(std::string("k")), "p", 1).held, &std::any_cast<Map&>(map)["k"]);
    fn_index_ref(map, 7LL, "p", 1) = 1LL;  // a whole number names the entry by its text
    EXPECT_EQ(str(map), "{\"7\": 1, \"k\": 5}");
    fn_index_ref(list, 0LL, "p", 1) = 3LL;
    fn_index_ref(fn_index_ref(list, 1LL, "p", 1), 1LL, "p", 1) = 4LL;
    EXPECT_EQ(str(list), "[3, [1, 4]]");
    EXPECT_EQ(str(fn_index_ref(std::any(List{8LL}), 0LL, "p", 1)), "8") << "a temporary gives a copy of its element";
}

// A letter of a text is read where the text holds it: no letter is made
// until one is kept, and what each read gives is what a kept read gives.
TEST(Elements, LettersAreReadWhereTheTextHoldsThem) {
    std::any word = std::string("aஅ");
    KovuraiTemp first = fn_element(word, 0LL, "p", 1);
    ASSERT_EQ(first.kind, KovuraiTemp::Kind::Letter);
    EXPECT_EQ(first.letter, std::any_cast<std::string&>(word).data());
    EXPECT_FALSE(first.value.has_value()) << "no letter made for a read only looked at";
    EXPECT_EQ(str(first), "a");
    KovuraiTemp byte = fn_element(word, std::any(2LL), "p", 1);
    EXPECT_EQ(std::string(byte.letter, 1), "\xae");
    EXPECT_EQ(fn_value(fn_element(word, 4LL, "p", 1)).type(), typeid(std::string)) << "outside: the empty text";
    EXPECT_EQ(str(fn_element(word, 1LL, "p", 1)), str(fn_எடு(word, 1LL, "p", 1)));
    std::any list = List{7LL};
    EXPECT_EQ(fn_element(list, 0LL, "p", 1).held, &std::any_cast<List&>(list)[0]) << "an item is no letter";
}

// A stored element or value goes into the value the target holds when both
// are of one kind that holds no other values; anything else is copied
// whole, also when it is read out of the target itself.
TEST(Elements, StoresGoIntoTheValueTheTargetHolds) {
    std::any word = std::string("xyz");
    std::any target = _KovuraiChar{"q"};
    const _KovuraiChar* letter = std::any_cast<_KovuraiChar>(&target);
    fn_place(target) = fn_element(word, 1LL, "p", 1);
    EXPECT_EQ(std::any_cast<_KovuraiChar>(&target), letter);
    EXPECT_EQ(str(target), "y");
    fn_place(target) = fn_element(word, std::any(2LL), "p", 1);
    EXPECT_EQ(str(target), "z");
    fn_place(target) = fn_element(word, 3LL, "p", 1);
    EXPECT_EQ(target.type(), typeid(std::string)) << "outside the text: the empty text";
    EXPECT_EQ(str(target), "");
    fn_place(word) = fn_element(word, 0LL, "p", 1);  // a text read into itself
    EXPECT_EQ(word.type(), typeid(_KovuraiChar));
    EXPECT_EQ(str(word), "x");

    std::any grid = List{List{1LL, List{2LL}}, 3LL};
    fn_place(grid) = fn_element(grid, 0LL, "p", 1);  // a row read into its grid
    EXPECT_EQ(str(grid), "[1, [2]]");
    std::any row = List{9LL};
    std::any copy = List{};
    fn_store_copy(copy, row);
    std::any_cast<List&>(row).push_back(8LL);
    EXPECT_EQ(str(copy), "[9]") << "a list is copied whole";

    const std::any values[] = {5LL, 2.5L, std::string("மா"), _KovuraiChar{"அ"}, true, 4, List{1LL}, std::any()};
    for (const std::any& from : values) {
        for (const std::any& before : values) {
            std::any into = before;
            fn_store_copy(into, from);
            EXPECT_EQ(into.type(), from.type()) << str(before) << " <- " << str(from);
            EXPECT_EQ(str(into), str(from));
        }
    }
    std::any map = Map{{"k", std::string("v")}};
    std::any text = std::string("old");
    fn_place(text) = fn_element(map, std::string("k"), "p", 1);
    EXPECT_EQ(str(text), "v");
}

// A record stored over another of its keys goes into the target's entries
// value by value when every pair of values is flat, whatever its size (a
// few entries noted in one walk, more walked twice), and stays the
// target's own; a container among them, the last entry even, copies the
// record whole, and a record holding the target as that entry is copied as
// it was before the store.
TEST(Elements, RecordsStoredOverRecordsOfTheirKeys) {
    for (std::size_t size = 1; size <= 20; ++size) {
        Map flat, other;
        std::string last;
        for (std::size_t k = 0; k < size; ++k) {
            last = "k" + std::to_string(100 + k);
            const long long n = static_cast<long long>(k);
            const std::any values[][2] = {{n, n + 50}, {n + 0.5L, n + 7.25L}, {std::string(k + 1, 'x'), std::string("y")}};
            flat[last] = values[k % 3][0];
            other[last] = values[k % 3][1];
        }
        const std::string what = "a record of " + std::to_string(size) + " entries";
        std::any from = flat;
        std::any into = other;
        const std::any* kept = &std::any_cast<Map&>(into).begin()->second;
        fn_store_copy(into, from);
        EXPECT_EQ(str(into), str(from)) << what;
        EXPECT_EQ(&std::any_cast<Map&>(into).begin()->second, kept) << what << ": the target's entries kept";
        std::any_cast<Map&>(from).begin()->second = 99LL;
        EXPECT_EQ(str(std::any_cast<Map&>(into).begin()->second), "0") << what << ": a copy of its own";

        Map ending = flat;
        ending[last] = List{1LL};
        std::any whole = other;
        fn_store_copy(whole, std::any(ending));
        EXPECT_EQ(str(whole), str(std::any(ending))) << what << ": its last entry a list";

        Map outer = flat;
        outer[last] = other;  // holds the target, whose last value is flat where the record's is not
        Map expected = outer;
        expected[last] = outer;
        std::any held = outer;
        fn_store_copy(std::any_cast<Map&>(held)[last], held);
        EXPECT_EQ(str(held), str(std::any(expected))) << what << ": stored into its own last entry";
    }
}

// A map's value is found by its key alone, among keys of the same length
// and of others, in a map of a few keys (walked in order) and of many
// (searched by order); a key it lacks is report ஒவெ-312, and a write
// through such a key adds it.
TEST(Elements, MapKeysFoundAmongKeysOfEveryLength) {
    const std::vector<std::string> keys = {"", "a", "b", "ab", "ba", "வயது", "எண்", "ஊர்", "பெயர்", "abcdefgh",
                                           "abcdefgi", "bbcdefgh", "abcdefghijklmnop", "abcdefghijklmnoq",
                                           "abcdefghijklmnopq", "பெயர்கள்_பட்டியல்"};
    for (std::size_t size = 1; size <= keys.size(); ++size) {
        Map entries;
        for (std::size_t k = 0; k < size; ++k) entries[keys[k]] = static_cast<long long>(k);
        std::any map = entries;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (k < size) {
                EXPECT_EQ(fn_element(map, keys[k], "p", 1).held, &std::any_cast<Map&>(map)[keys[k]])
                    << "key " << k << " of a map of " << size;
                EXPECT_EQ(&fn_index_ref(map, keys[k], "p", 1), &std::any_cast<Map&>(map)[keys[k]]);
            } else {
                EXPECT_EXIT(fn_element(map, keys[k], "p", 1), ::testing::ExitedWithCode(1), "")
                    << "key " << k << " is not in a map of " << size;
            }
        }
        std::any grown = entries;
        fn_index_ref(grown, std::string("புதியது"), "p", 1) = 1LL;
        EXPECT_EQ(std::any_cast<Map&>(grown).size(), size + 1);
    }
}

// A key the generated file holds is looked for first by the way that last
// reached it: in records of one shape and of others, of a few entries and
// of many, the key at another place, missing, or taken out since, each
// read and write reaches the map's own entry for the key, and a map
// without the key is report ஒவெ-312 on reading and a new entry on writing.
TEST(Elements, WrittenKeysReachTheirOwnEntryWhateverTheWayBefore) {
    static const std::string name = "பெயர்", age = "வயது";
    std::vector<Map> shapes = {
        {{"பெயர்", std::string("அ")}, {"ஊர்", std::string("ஆ")}, {"வயது", 1LL}, {"எண்", 2LL}},
        {{"வயது", 3LL}, {"பெயர்", std::string("இ")}},
        {{"பெயர்", std::string("ஈ")}},
    };
    Map many;
    for (int k = 0; k < 40; ++k) many["k" + std::to_string(k)] = static_cast<long long>(k);
    many["பெயர்"] = std::string("உ");
    many["வயது"] = 4LL;
    shapes.push_back(many);
    std::vector<std::any> records(shapes.begin(), shapes.end());
    for (int round = 0; round < 3; ++round)
        for (std::size_t r = 0; r < records.size(); ++r) {
            Map& held = std::any_cast<Map&>(records[r]);
            EXPECT_EQ(fn_element(records[r], name, "p", 1).held, &held.find(name)->second) << r;
            EXPECT_EQ(&fn_index_ref(records[r], name, "p", 1), &held.find(name)->second) << r;
            if (held.count(age)) {
                EXPECT_EQ(fn_element(records[r], age, "p", 1).held, &held.find(age)->second) << r;
            } else {
                EXPECT_EXIT(fn_element(records[r], age, "p", 1), ::testing::ExitedWithCode(1), "") << r;
            }
        }
    // the entry the way led to is taken out, and others come after it
    std::any record = shapes[0];
    EXPECT_EQ(str(fn_value(fn_element(record, age, "p", 1))), "1");
    Map& held = std::any_cast<Map&>(record);
    held.erase(age);
    for (int k = 0; k < 10; ++k) held["z" + std::to_string(k)] = static_cast<long long>(k);
    EXPECT_EXIT(fn_element(record, age, "p", 1), ::testing::ExitedWithCode(1), "");
    fn_index_ref(record, age, "p", 1) = 9LL;
    EXPECT_EQ(held.size(), 14u);
    EXPECT_EQ(str(fn_value(fn_element(record, age, "p", 1))), "9");
    EXPECT_EQ(fn_element(record, name, "p", 1).held, &held.find(name)->second);
}

// A key held in a value (a variable's text, an item of a list) is looked
// for first by the way that last reached it, as a written key is: the same
// value holding another text later, the same key read in maps of other
// shapes, a map that has grown or lost the entry since, each read and
// write reaches the map's own entry for the text the key holds now.
TEST(Elements, KeysHeldInValuesReachTheirOwnEntryWhateverTheWayBefore) {
    Map many, other;
    for (int k = 0; k < 300; ++k) many["v" + std::to_string(k)] = static_cast<long long>(k);
    for (int k = 0; k < 50; ++k) other["v" + std::to_string(k * 7)] = static_cast<long long>(-k);
    std::any big = many, small = other;
    std::any key = std::string("v42");
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(str(fn_value(fn_element(big, key, "p", 1))), "42");
        EXPECT_EQ(str(fn_value(fn_element(small, key, "p", 1))), "-6");
    }
    // the same text, the same address, another text in it
    std::string& held = std::any_cast<std::string&>(key);
    const char* bytes = held.data();
    held = "v43";
    ASSERT_EQ(held.data(), bytes);
    EXPECT_EQ(str(fn_value(fn_element(big, key, "p", 1))), "43");
    EXPECT_EXIT(fn_element(small, key, "p", 1), ::testing::ExitedWithCode(1), "");
    held = "v49";  // a key of the same length and first bytes
    EXPECT_EQ(str(fn_value(fn_element(small, key, "p", 1))), "-7");
    fn_index_ref(small, key, "p", 1) = 70LL;
    EXPECT_EQ(std::any_cast<Map&>(small).at("v49").type(), typeid(long long));
    EXPECT_EQ(str(std::any_cast<Map&>(small).at("v49")), "70");
    // the entry taken out, then others put in and the key written anew
    Map& map = std::any_cast<Map&>(big);
    EXPECT_EQ(str(fn_value(fn_element(big, key, "p", 1))), "49");
    map.erase("v49");
    for (int k = 0; k < 40; ++k) map["w" + std::to_string(k)] = 0LL;
    EXPECT_EXIT(fn_element(big, key, "p", 1), ::testing::ExitedWithCode(1), "");
    fn_index_ref(big, key, "p", 1) = 5LL;
    EXPECT_EQ(map.size(), 340u);
    EXPECT_EQ(fn_element(big, key, "p", 1).held, &map.find("v49")->second);
    // every key of a list read in turn, twice, each at its own entry
    std::vector<std::any> keys;
    for (int k = 0; k < 300; k += 3) keys.push_back(std::string("v" + std::to_string(k)));
    for (int round = 0; round < 2; ++round)
        for (const std::any& item : keys) {
            const std::string& text = std::any_cast<const std::string&>(item);
            ASSERT_EQ(fn_element(big, item, "p", 1).held, &map.find(text)->second) << text;
            ASSERT_EQ(&fn_index_ref(big, item, "p", 1), &map.find(text)->second) << text;
        }
}

// The entry last found for a key in a map is taken again without a search
// only while it is still that map's: each read below must reach the entry
// the map holds now for the text, or report the key missing (ஒவெ-312).
TEST(Elements, AnEntryFoundBeforeIsTakenOnlyWhileTheMapStillHoldsIt) {
    auto fill = [](Map& map, const std::string& prefix, int count, long long base) {
        for (int k = 0; k < count; ++k) map[prefix + std::to_string(k)] = base + k;
    };
    auto root_key = [](const Map& map) {  // the key at the root of the map's tree
        using Entry = std::_Rb_tree_node<Map::value_type>;
        return static_cast<const Entry*>(map.end()._M_node->_M_parent)->_M_valptr()->first;
    };
    std::any key = std::string("k7");
    std::any held = Map();
    Map& map = std::any_cast<Map&>(held);
    fill(map, "k", 40, 0);
    EXPECT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "7");
    // taken out and put back: the new entry
    map.erase("k7");
    map["k7"] = 700LL;
    EXPECT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "700");
    EXPECT_EQ(fn_element(held, key, "p", 1).held, &map.at("k7"));
    // the whole tree moved to another map, whose root is then taken out
    // last, its block the first a new entry is made in
    EXPECT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "700");
    Map other = std::move(map);
    map.clear();
    map["k7"] = 9LL;  // nothing given back: the moved tree's entry is not this map's
    EXPECT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "9");
    EXPECT_EQ(fn_element(held, key, "p", 1).held, &map.at("k7"));
    map.clear();
    const std::string first_root = root_key(other);
    for (int k = 0; k < 40; ++k) {
        const std::string name = "k" + std::to_string(k);
        if (name != "k7" && name != first_root) other.erase(name);
    }
    if (first_root != "k7") other.erase(first_root);
    map["z"] = 1LL;
    EXPECT_EXIT(fn_element(held, key, "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(std::any_cast<long long>(other.at("k7")), 700);
    // another map copied over it, entry blocks used again for other keys
    fill(map, "k", 40, 1000);
    EXPECT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "1007");
    Map shifted;
    fill(shifted, "k", 40, 2000);
    shifted.erase("k7");
    shifted["j"] = 5LL;
    map = shifted;
    EXPECT_EXIT(fn_element(held, key, "p", 1), ::testing::ExitedWithCode(1), "");
    std::any_cast<std::string&>(key) = "k8";
    EXPECT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "2008");
    // maps of the same keys read in turn by one key: each its own entry
    std::vector<std::any> alike(6, std::any(Map()));
    for (std::size_t m = 0; m < alike.size(); ++m) fill(std::any_cast<Map&>(alike[m]), "k", 40, 100 * m);
    for (int round = 0; round < 3; ++round)
        for (std::size_t m = 0; m < alike.size(); ++m) {
            ASSERT_EQ(str(fn_value(fn_element(alike[m], key, "p", 1))), std::to_string(100 * m + 8));
            fn_index_ref(alike[m], key, "p", 1) = static_cast<long long>(100 * m + 8);
        }
    // entries made by held keys, read by other values of the same texts,
    // then taken out
    Map& built = std::any_cast<Map&>(alike[1]);
    for (int k = 0; k < 200; ++k) {
        const std::any name = std::string("n" + std::to_string(k));
        fn_index_ref(alike[1], name, "p", 1) = static_cast<long long>(k);
    }
    for (int k = 0; k < 200; k += 7) {
        const std::any again = std::string("n" + std::to_string(k));
        ASSERT_EQ(fn_element(alike[1], again, "p", 1).held, &built.at("n" + std::to_string(k)));
        ASSERT_EQ(str(fn_value(fn_element(alike[1], again, "p", 1))), std::to_string(k));
        built.erase("n" + std::to_string(k));
        EXPECT_EXIT(fn_element(alike[1], again, "p", 1), ::testing::ExitedWithCode(1), "");
    }
    // more keys than are kept, read in turn twice, by held and written keys
    Map& wide = std::any_cast<Map&>(alike[0]);
    fill(wide, "w", 30000, 0);
    std::vector<std::any> keys;
    for (int k = 0; k < 30000; k += 2) keys.push_back(std::string("w" + std::to_string(k)));
    for (int round = 0; round < 2; ++round)
        for (const std::any& item : keys) {
            const std::string& text = std::any_cast<const std::string&>(item);
            ASSERT_EQ(fn_element(alike[0], item, "p", 1).held, &wide.at(text)) << text;
            ASSERT_EQ(fn_element(alike[0], text, "p", 1).held, &wide.at(text)) << text;
        }
}

// An entry kept for a key is the map's own however its tree has turned
// since: its root taken down a level or more as entries came in (a map
// filled in its keys' order turns most), the root it was kept under taken
// out, the tree moved or swapped to another map that grew on while this one
// was filled anew. After each change every key, read twice by a value of
// its own text, reaches the entry each map holds now, or is reported
// missing (ஒவெ-312).
TEST(Elements, AnEntryKeptIsTheMapsOwnHoweverItsTreeHasTurnedSince) {
    auto name = [](int k) { return "t" + std::to_string(k); };
    auto write = [&](std::any& held, const std::string& key, long long value) {
        const std::any text = key;
        fn_index_ref(held, text, "p", 1) = value;
    };
    auto root_key = [](const Map& map) {
        using Entry = std::_Rb_tree_node<Map::value_type>;
        return static_cast<const Entry*>(map.end()._M_node->_M_parent)->_M_valptr()->first;
    };
    struct Change {
        const char* what;
        std::function<void(std::any& held, std::any& other, const std::string& early_root)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](std::any&, std::any&, const std::string&) {}},
        {"entries after them", [&](std::any& held, std::any&, const std::string&) {
             for (int k = 400; k < 3000; ++k) write(held, name(k), k);
         }},
        {"entries before them", [&](std::any& held, std::any&, const std::string&) {
             for (int k = 0; k < 3000; ++k) write(held, "s" + std::to_string(k), -k);
         }},
        {"the root they were kept under taken out", [&](std::any& held, std::any&, const std::string& early_root) {
             std::any_cast<Map&>(held).erase(early_root);
         }},
        {"taken out and made again", [&](std::any& held, std::any&, const std::string&) {
             for (int k = 0; k < 400; k += 3) std::any_cast<Map&>(held).erase(name(k));
             for (int k = 0; k < 400; k += 6) write(held, name(k), 1000 + k);
         }},
        {"the tree moved to another map that grew on, this one filled anew",
         [&](std::any& held, std::any& other, const std::string&) {
             std::any_cast<Map&>(other) = std::move(std::any_cast<Map&>(held));
             std::any_cast<Map&>(held).clear();
             for (int k = 400; k < 3000; ++k) write(other, name(k), k);
             for (int k = 0; k < 400; k += 2) write(held, name(k), 2000 + k);
         }},
        {"swapped with another map that grew on, this one filled anew",
         [&](std::any& held, std::any& other, const std::string&) {
             std::swap(std::any_cast<Map&>(held), std::any_cast<Map&>(other));
             for (int k = 400; k < 3000; ++k) write(other, name(k), k);
             for (int k = 0; k < 400; k += 2) write(held, name(k), 3000 + k);
         }},
    };
    for (const Change& change : changes) {
        std::any held = Map(), other = Map();
        std::string early_root;
        for (int k = 0; k < 400; ++k) {
            write(held, name(k), k);
            if (k == 99) early_root = root_key(std::any_cast<const Map&>(held));
        }
        change.apply(held, other, early_root);
        std::vector<std::any> keys;
        for (int k = 0; k < 400; ++k) keys.push_back(name(k));
        for (std::any* map_value : {&held, &other}) {
            const Map& map = std::any_cast<const Map&>(*map_value);
            if (map.size() <= 8) continue;
            int missing = 0;
            for (int round = 0; round < 2; ++round)
                for (const std::any& item : keys) {
                    const std::string& text = std::any_cast<const std::string&>(item);
                    if (map.count(text)) {
                        ASSERT_EQ(fn_element(*map_value, item, "p", 1).held, &map.at(text)) << change.what << " " << text;
                    } else if (missing++ % 60 == 0) {
                        EXPECT_EXIT(fn_element(*map_value, item, "p", 1), ::testing::ExitedWithCode(1), "")
                            << change.what << " " << text;
                    }
                }
        }
    }
}

// A key held in one place and read again in the same map takes the entry
// its address found last only while that entry is still the map's for the
// text the key holds: after each change below, with the key read twice
// before it, the read reaches the map's own entry now, or reports the key
// missing (ஒவெ-312).
TEST(Elements, AKeyReadAgainWhereItIsHeldReachesTheMapsEntryNow) {
    auto filled = [](const std::string& prefix, int count, long long base) {
        Map map;
        for (int k = 0; k < count; ++k) map[prefix + std::to_string(k)] = base + k;
        return map;
    };
    struct Change {
        const char* what;
        std::function<void(std::any& held, std::any& key)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](std::any&, std::any&) {}},
        {"the value stored over",
         [](std::any& held, std::any&) { std::any_cast<Map&>(held)["k7"] = std::string("new"); }},
        {"the entry taken out", [](std::any& held, std::any&) { std::any_cast<Map&>(held).erase("k7"); }},
        {"taken out and put back",
         [](std::any& held, std::any&) {
             Map& map = std::any_cast<Map&>(held);
             map.erase("k7");
             map["k7"] = 77LL;
         }},
        {"taken out, its block another key's",
         [](std::any& held, std::any&) {
             Map& map = std::any_cast<Map&>(held);
             map.erase("k7");
             map["k77"] = 77LL;
         }},
        {"cleared and filled again",
         [&](std::any& held, std::any&) {
             Map& map = std::any_cast<Map&>(held);
             map.clear();
             map = filled("k", 40, 500);
         }},
        {"another map copied over it",
         [&](std::any& held, std::any&) { std::any_cast<Map&>(held) = filled("k", 40, 1000); }},
        {"another map copied over it, its nodes used again",
         [&](std::any& held, std::any&) {
             const Map other = filled("k", 40, 1500);
             std::any_cast<Map&>(held) = other;
         }},
        {"another map moved over it",
         [&](std::any& held, std::any&) {
             Map other = filled("k", 40, 2000);
             std::any_cast<Map&>(held) = std::move(other);
         }},
        {"swapped with another map",
         [&](std::any& held, std::any&) {
             static Map other;
             other = filled("k", 40, 3000);
             std::swap(std::any_cast<Map&>(held), other);
         }},
        {"destroyed and another made at its address",
         [&](std::any& held, std::any&) {
             Map& map = std::any_cast<Map&>(held);
             map.~Map();
             new (&map) Map(filled("k", 20, 4000));
         }},
        {"another map at its address without the key",
         [&](std::any& held, std::any&) {
             Map& map = std::any_cast<Map&>(held);
             map.~Map();
             new (&map) Map(filled("j", 40, 0));
         }},
        {"the key's text changed where it is held",
         [](std::any&, std::any& key) { std::any_cast<std::string&>(key) = "k8"; }},
        {"the key let go and another text made in its block",
         [](std::any&, std::any& key) {
             const void* block = &std::any_cast<std::string&>(key);
             key = std::any();
             key = std::string("k9");
             EXPECT_EQ(&std::any_cast<std::string&>(key), block) << "the block is not used again";
         }},
    };
    for (const Change& change : changes) {
        std::any held = filled("k", 40, 0);
        std::any key = std::string("k7");
        for (int round = 0; round < 2; ++round)
            ASSERT_EQ(str(fn_value(fn_element(held, key, "p", 1))), "7") << change.what;
        change.apply(held, key);
        const Map& map = std::any_cast<const Map&>(held);
        const std::string& text = std::any_cast<const std::string&>(key);
        for (int round = 0; round < 2; ++round) {
            if (map.count(text)) {
                ASSERT_EQ(fn_element(held, key, "p", 1).held, &map.at(text)) << change.what;
                ASSERT_EQ(str(fn_value(fn_element(held, key, "p", 1))), str(map.at(text))) << change.what;
            } else {
                EXPECT_EXIT(fn_element(held, key, "p", 1), ::testing::ExitedWithCode(1), "") << change.what;
            }
        }
    }
}

// Keys made for one write or read (joins) reach their own entries however
// the map is filled (in the keys' order, the reverse, two maps in turn) and
// whatever happened to the entry met last (taken out, the map replaced).
TEST(Elements, KeysMadeForOneReadOrWriteReachTheirOwnEntries) {
    auto made = [](const std::string& prefix, int k) { return prefix + std::to_string(k); };
    std::any a = Map(), b = Map();
    Map& first = std::any_cast<Map&>(a);
    Map& second = std::any_cast<Map&>(b);
    for (int k = 0; k < 500; ++k) {
        fn_index_ref(a, made("k", k), "p", 1) = static_cast<long long>(k);
        fn_index_ref(b, made("k", 499 - k), "p", 1) = static_cast<long long>(-k);
        fn_index_ref(a, made("k", k), "p", 1) = static_cast<long long>(k + 1);  // there already
    }
    ASSERT_EQ(first.size(), 500u);
    ASSERT_EQ(second.size(), 500u);
    for (int k = 0; k < 500; ++k) {
        ASSERT_EQ(str(first.at(made("k", k))), std::to_string(k + 1)) << k;
        ASSERT_EQ(str(second.at(made("k", 499 - k))), std::to_string(-k)) << k;
        ASSERT_EQ(fn_element(a, made("k", k), "p", 1).held, &first.at(made("k", k))) << k;
        ASSERT_EQ(fn_element(b, made("k", k), "p", 1).held, &second.at(made("k", k))) << k;
    }
    // the entry met last taken out, then its neighbours read and written
    EXPECT_EQ(str(fn_value(fn_element(a, made("k", 250), "p", 1))), "251");
    first.erase("k250");
    EXPECT_EXIT(fn_element(a, made("k", 250), "p", 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(str(fn_value(fn_element(a, made("k", 251), "p", 1))), "252");
    fn_index_ref(a, made("k", 250), "p", 1) = 7LL;
    EXPECT_EQ(str(first.at("k250")), "7");
    EXPECT_EQ(first.size(), 500u);
    // the map replaced by another of other keys: nothing of the old met
    EXPECT_EQ(str(fn_value(fn_element(a, made("k", 300), "p", 1))), "301");
    first = second;
    first.erase("k301");
    EXPECT_EXIT(fn_element(a, made("k", 301), "p", 1), ::testing::ExitedWithCode(1), "");
    fn_index_ref(a, made("k", 301), "p", 1) = 1LL;
    EXPECT_EQ(first.size(), 500u);
    EXPECT_EQ(str(fn_value(fn_element(a, made("k", 302), "p", 1))), str(second.at("k302")));
    // a record's few entries, then past them
    std::any small = Map();
    for (int k = 9; k >= 0; --k) fn_index_ref(small, made("r", k), "p", 1) = static_cast<long long>(k);
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(str(fn_value(fn_element(small, made("r", k), "p", 1))), std::to_string(k)) << k;
    EXPECT_EQ(std::any_cast<Map&>(small).size(), 10u);
}

// A map filled by writes through keys held in values, in order, in
// reverse, scrambled and with keys written twice: each new entry is linked
// where its search ended, so the map holds each key once, walks them in
// order, and its tree stays one the library's own find, copy and erase
// work on (the entries taken out and the map copied and emptied after).
TEST(Elements, EntriesMadeWhereTheirSearchEndedKeepTheMapInOrder) {
    const auto name = [](int k) { return "st-" + std::to_string(k); };
    const std::vector<std::pair<const char*, std::function<int(int)>>> orders = {
        {"in order", [](int k) { return k; }},
        {"in reverse", [](int k) { return 599 - k; }},
        {"scrambled", [](int k) { return (k * 7919) % 600; }},
        {"each twice", [](int k) { return (k / 2 * 13) % 600; }},
    };
    for (const auto& [label, order] : orders) {
        std::any map = Map();
        Map& entries = std::any_cast<Map&>(map);
        std::vector<std::any> keys;
        for (int k = 0; k < 600; ++k) keys.push_back(std::string(name(order(k))));
        std::set<std::string> written;
        for (int k = 0; k < 600; ++k) {
            fn_index_ref(map, keys[k], "p", 1) = static_cast<long long>(order(k));
            written.insert(name(order(k)));
            ASSERT_EQ(entries.size(), written.size()) << label << " " << k;
        }
        ASSERT_TRUE(std::equal(entries.begin(), entries.end(), written.begin(), written.end(),
                               [](const auto& entry, const std::string& key) { return entry.first == key; }))
            << label;
        for (const std::string& key : written) {
            ASSERT_NE(entries.find(key), entries.end()) << label << " " << key;
            EXPECT_EQ(fn_element(map, std::any(key), "p", 1).held, &entries.find(key)->second) << label;
        }
        const Map copy = entries;
        for (auto at = entries.begin(); at != entries.end();) at = entries.size() % 2 ? entries.erase(at) : ++at;
        EXPECT_EQ(copy.size(), written.size()) << label;
        for (const std::string& key : written) EXPECT_EQ(std::any_cast<long long>(copy.at(key)), std::stoll(key.substr(3)));
        for (const auto& entry : entries) EXPECT_EQ(entries.find(entry.first)->first, entry.first) << label;
        entries.clear();
        fn_index_ref(map, keys[0], "p", 1) = 1LL;
        EXPECT_EQ(entries.size(), 1u) << label;
    }
}

// A map of more than a record's few keys read and written by the letters of
// a text and by written texts, whose bytes are copied into one text for
// each read: each read reaches its own key's entry, again after that entry
// is taken out (the read a report, the write a new entry), and after the
// map is made again.
TEST(Elements, LettersAndWrittenTextsReachTheirOwnEntriesOfALargeMap) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz ";
    std::any held = Map();
    Map& map = std::any_cast<Map&>(held);
    for (int round = 0; round < 3; ++round) {
        map.clear();
        for (char c : letters) map[std::string(1, c)] = 0LL;
        const std::string text = "the quick brown fox jumps over the lazy dog";
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < text.size(); ++i) {
                KovuraiTemp letter(text.data() + i);
                ASSERT_EQ(fn_element_by(held, fn_operand(letter), "p", 1).held, &map.at(text.substr(i, 1)));
                std::any& entry = fn_index_ref_by(held, fn_operand(letter), "p", 1);
                ASSERT_EQ(&entry, &map.at(text.substr(i, 1)));
                entry = std::any_cast<long long>(entry) + 1;
                ASSERT_EQ(fn_element_by(held, fn_operand(std::string_view("o")), "p", 1).held, &map.at("o"));
            }
        EXPECT_EQ(str(map.at("o")), "8");
        EXPECT_EQ(str(map.at(" ")), "16");
        map.erase("o");
        KovuraiTemp o(text.data() + 12);
        EXPECT_EXIT(fn_element_by(held, fn_operand(o), "p", 1), ::testing::ExitedWithCode(1), "");
        fn_index_ref_by(held, fn_operand(o), "p", 1) = 5LL;
        EXPECT_EQ(fn_element_by(held, fn_operand(o), "p", 1).held, &map.at("o"));
        EXPECT_EQ(str(fn_value(fn_element_by(held, fn_operand(std::string_view("o")), "p", 1))), "5");
    }
}

// In a map of many keys, searched down its tree by the keys' bytes a word
// at a time, every key is found at its own entry and no other: keys of
// every length to forty bytes sharing long beginnings, bytes above 0x7f,
// a key that is another's beginning; a key the map lacks, however near an
// existing one, is report ஒவெ-312 on reading and a new entry, in its
// place in the order, on writing, by a text, a written text or a letter.
TEST(Elements, KeysOfALargeMapFoundByTheirBytes) {
    std::vector<std::string> keys;
    for (std::size_t length = 0; length <= 40; ++length) {
        keys.push_back(std::string(length, 'n'));
        keys.push_back(std::string(length, 'n') + "\xe0\xae\x85");
        if (length > 0) keys.push_back(std::string(length - 1, 'n') + "o");
    }
    for (int k = 0; k < 300; ++k) keys.push_back("n" + std::to_string(k));
    // Blocks let go full of bytes, so that the room behind a key's last
    // byte, in the map's entries and in the keys looked for, is not zero.
    std::vector<std::unique_ptr<char[]>> dirty;
    for (std::size_t size = 8; size <= 160; size += 8)
        for (int k = 0; k < 400; ++k) {
            dirty.emplace_back(new char[size]);
            std::memset(dirty.back().get(), 0x7e, size);
        }
    dirty.clear();
    for (std::string& key : keys) {
        std::string longer = key + "~~~~~~~~~~~~~~~~";
        longer.resize(key.size());
        key.swap(longer);
    }
    Map entries;
    for (std::size_t k = 0; k < keys.size(); ++k) entries[keys[k]] = static_cast<long long>(k);
    std::any map = entries;
    Map& held = std::any_cast<Map&>(map);
    for (const std::string& key : keys) {
        EXPECT_EQ(fn_element(map, key, "p", 1).held, &held.find(key)->second) << key;
        EXPECT_EQ(&fn_index_ref(map, key, "p", 1), &held.find(key)->second) << key;
    }
    const std::vector<std::string> absent = {"m", "nnnnnnnp", "n3000", "n1a", "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
                                             "\xe0\xae\x86", "nnnnnnnnnnnnnnn\xe0\xae"};
    for (const std::string& key : absent) {
        EXPECT_EXIT(fn_element(map, key, "p", 1), ::testing::ExitedWithCode(1), "") << key;
        std::any grown = entries;
        fn_index_ref(grown, key, "p", 1) = 1LL;
        const Map& after = std::any_cast<Map&>(grown);
        EXPECT_EQ(after.size(), entries.size() + 1) << key;
        EXPECT_EQ(str(after.at(key)), "1") << key;
        EXPECT_EQ(std::distance(after.begin(), after.find(key)),
                  std::distance(entries.begin(), entries.lower_bound(key)))
            << key << " stands in its place in the order";
    }
    std::any byText = entries;
    fn_index_ref_by(byText, fn_operand(std::string_view("இ")), "p", 1) = 2LL;
    std::any letter = _KovuraiChar{"ம"};
    fn_index_ref_by(byText, fn_operand(letter), "p", 1) = 3LL;
    fn_index_ref_by(byText, fn_operand(letter), "p", 1) = 4LL;
    EXPECT_EQ(std::any_cast<Map&>(byText).size(), entries.size() + 2);
    EXPECT_EQ(str(std::any_cast<Map&>(byText).at("இ")), "2");
    EXPECT_EQ(str(std::any_cast<Map&>(byText).at("ம")), "4") << "a letter writes under its text, once";
}

// A record stored over another of its list takes its values into the room
// of the target's when both have the same keys, and replaces the target
// whole when any key differs, wherever it differs; the source is left as
// it was.
TEST(Elements, RecordsCopiedOverRecordsOfTheSameKeysOrWhole) {
    const Map record = {{"ஊர்", std::string("மதுரை")}, {"எண்", 1LL}, {"பெயர்", std::string("செந்தில்குமரன்")}};
    struct Row {
        const char* what;
        Map target;
        bool sameRoom;
    };
    const Row rows[] = {
        {"the same keys", {{"ஊர்", std::string("x")}, {"எண்", 2.5L}, {"பெயர்", std::string("y")}}, true},
        {"the first key differs", {{"ஆ", std::string("x")}, {"எண்", 2LL}, {"பெயர்", std::string("y")}}, false},
        {"the last key differs", {{"ஊர்", std::string("x")}, {"எண்", 2LL}, {"யாழ்", std::string("y")}}, false},
        {"a key more", {{"ஊர்", 1LL}, {"எண்", 2LL}, {"பெயர்", 3LL}, {"வயது", 4LL}}, false},
        {"a key fewer", {{"ஊர்", 1LL}, {"எண்", 2LL}}, false},
        {"no keys", {}, false},
    };
    for (const Row& row : rows) {
        std::any list = List{record, row.target};
        const std::any* from = &std::any_cast<List&>(list)[0];
        std::any& into = fn_store_sibling(list, 0LL, [] { return 1LL; }, "p", 1);
        EXPECT_EQ(&into, &std::any_cast<List&>(list)[1]) << row.what;
        EXPECT_EQ(str(into), str(record)) << row.what;
        EXPECT_EQ(str(*from), str(record)) << row.what << ": the source is as it was";
        std::any_cast<Map&>(std::any_cast<List&>(list)[0])["எண்"] = 9LL;
        EXPECT_EQ(str(std::any_cast<Map&>(into)["எண்"]), "1") << row.what << ": a copy of its own";
    }
    std::any list = List{record, std::string("not a record")};
    fn_store_sibling(list, 0LL, [] { return 1LL; }, "p", 1);
    EXPECT_EQ(str(std::any_cast<List&>(list)[1]), str(record));
}

// A list appended to past its room keeps every item, of every kind, in
// order: a list of the runtime's kinds grows by moving its items' bytes,
// any other as std::vector grows it, and an item that is one of the list's
// own is copied before the list moves.
TEST(Elements, ListsKeepTheirItemsAsTheyGrow) {
    const std::function<std::any(std::any)> same = [](std::any a) { return a; };
    const std::vector<std::any> kinds = {5LL, 2.5L, std::string("செந்தில்குமரன்"), _KovuraiChar{"அ"}, true, 4,
                                         List{1LL, List{2LL}}, Map{{"k", std::string("v")}}, std::any()};
    for (bool withFunction : {false, true}) {
        std::any list = List{};
        std::string expected;
        for (int i = 0; i < 70; ++i) {
            std::any item = kinds[static_cast<std::size_t>(i) % kinds.size()];
            if (withFunction && i == 40) item = same;
            fn_list_append(list, item, "p", 1);
        }
        const List& items = std::any_cast<List&>(list);
        ASSERT_EQ(items.size(), 70u);
        for (int i = 0; i < 70; ++i) {
            if (withFunction && i == 40) {
                EXPECT_EQ(items[40].type(), typeid(std::function<std::any(std::any)>));
                continue;
            }
            EXPECT_EQ(str(items[static_cast<std::size_t>(i)]), str(kinds[static_cast<std::size_t>(i) % kinds.size()]))
                << "item " << i << (withFunction ? " of a list holding a function" : "");
        }
    }
    std::any own = List{};
    for (long long i = 0; i < 8; ++i) fn_list_append(own, std::string("உரை ") + std::to_string(i), "p", 1);
    for (int round = 0; round < 40; ++round) {
        List& items = std::any_cast<List&>(own);
        fn_list_append_copy(own, items[items.size() / 2], "p", 1);
    }
    const List& items = std::any_cast<List&>(own);
    ASSERT_EQ(items.size(), 48u);
    for (std::size_t i = 8; i < items.size(); ++i)
        EXPECT_EQ(items[i].type(), typeid(std::string)) << "item " << i << " copied from the list itself";
    EXPECT_EQ(str(items[8]), "உரை 4");
}

// An item appended by its bytes (a value given to the list, or a copy of a
// whole number or a truth value) is the list's own: changing it changes no
// other value, and a copy of one of the list's own items, appended to a
// list without room or with room, is the item's value.
TEST(Elements, ItemsAppendedByTheirBytesAreTheListsOwn) {
    struct Row {
        const char* what;
        std::any value;
        std::function<void(std::any&)> change;
    };
    const std::vector<Row> rows = {
        {"a whole number", 7LL, [](std::any& v) { std::any_cast<long long&>(v) = 99; }},
        {"a truth value", true, [](std::any& v) { std::any_cast<bool&>(v) = false; }},
        {"a text", std::string("செந்தில்"), [](std::any& v) { std::any_cast<std::string&>(v) += "!"; }},
        {"a list", List{1LL, 2LL}, [](std::any& v) { std::any_cast<List&>(v).push_back(3LL); }},
        {"a decimal", 2.5L, [](std::any& v) { std::any_cast<long double&>(v) = 1; }},
    };
    for (const Row& row : rows) {
        const std::string shown = str(row.value);
        std::any held = row.value;
        std::any copied = List{};
        std::any given = List{};
        for (int i = 0; i < 20; ++i) {
            fn_list_append_copy(copied, held, "p", 1);
            fn_list_append(given, std::any(row.value), "p", 1);
        }
        List& copies = std::any_cast<List&>(copied);
        List& gifts = std::any_cast<List&>(given);
        ASSERT_EQ(copies.size(), 20u) << row.what;
        ASSERT_EQ(gifts.size(), 20u) << row.what;
        row.change(copies[3]);
        row.change(gifts[5]);
        EXPECT_EQ(str(held), shown) << row.what << ": the variable copied from is as it was";
        EXPECT_EQ(str(row.value), shown) << row.what;
        for (int i = 0; i < 20; ++i) {
            if (i != 3) EXPECT_EQ(str(copies[static_cast<std::size_t>(i)]), shown) << row.what << " copy " << i;
            if (i != 5) EXPECT_EQ(str(gifts[static_cast<std::size_t>(i)]), shown) << row.what << " item " << i;
        }
    }
    for (std::size_t size : {std::size_t{3}, std::size_t{8}, std::size_t{9}}) {
        std::any own = List{};
        std::any_cast<List&>(own).reserve(size);
        for (std::size_t i = 0; i < size; ++i) fn_list_append(own, static_cast<long long>(10 * i), "p", 1);
        for (int round = 0; round < 30; ++round) {
            List& items = std::any_cast<List&>(own);
            fn_list_append_copy(own, items[items.size() / 2], "p", 1);
            fn_list_append_copy(own, std::any_cast<List&>(own)[0], "p", 1);
        }
        std::any expected = List{};
        for (std::size_t i = 0; i < size; ++i) std::any_cast<List&>(expected).push_back(static_cast<long long>(10 * i));
        for (int round = 0; round < 30; ++round) {
            List& items = std::any_cast<List&>(expected);
            items.push_back(std::any(items[items.size() / 2]));
            items.push_back(std::any(items[0]));
        }
        EXPECT_EQ(str(own), str(expected)) << "own items copied into a list of room " << size;
    }
}

// A for-each loop walks a list's items and a map's keys in order, in a copy
// of its own or in the container where it is held; anything else is report
// ஒவெ-313 at the loop's line.
TEST(Elements, ForEachLoopsWalkItemsAndKeys) {
    std::any list = List{1LL, std::string("b"), List{2LL}};
    std::string walked;
    for (KovuraiEach each(list, "p", 1); each.next();) walked += str(each.item()) + ";";
    EXPECT_EQ(walked, "1;b;[2];");
    walked.clear();
    for (KovuraiEach each(std::any(list), "p", 1); each.next();) {
        std::any item = each.take();
        walked += str(item) + ";";
    }
    EXPECT_EQ(walked, "1;b;[2];");
    EXPECT_EQ(str(list), "[1, b, [2]]") << "the loop's own copy is what it moves items out of";
    std::any map = Map{{"பா", 1LL}, {"அ", 2LL}, {"k", 3LL}};
    walked.clear();
    for (KovuraiEach each(map, "p", 1); each.next();) {
        EXPECT_EQ(each.item().type(), typeid(std::string));
        walked += str(each.take()) + ";";
    }
    EXPECT_EQ(walked, "k;அ;பா;");
    for (KovuraiEach each(std::any(List{}), "p", 1); each.next();) ADD_FAILURE() << "an empty list has no items";
    EXPECT_EXIT(KovuraiEach(std::any(5LL), "p", 3), ::testing::ExitedWithCode(1), "");
}

TEST(Elements, ReferencesWriteIntoTheContainer) {
    std::any list = List{1LL, 2LL};
    fn_index_ref(list, 1LL) = std::string("two");
    fn_index_ref(list, 0.9L) = std::string("zero");
    EXPECT_EQ(str(list), "[zero, two]");

    std::any map = Map{};
    fn_index_ref(map, 5LL) = 1LL;
    fn_index_ref(map, 5.0L) = 2LL;
    fn_index_ref(map, std::string("k")) = 3LL;
    EXPECT_EQ(str(map), "{\"5\": 1, \"5.000000\": 2, \"k\": 3}");
    EXPECT_EQ(str(fn_index_ref(map, std::string("new"))), "[தெரியாத வகை]") << "a missing key is made empty";

    std::any nested = List{List{1LL, 2LL}};
    fn_index_ref(fn_index_ref(nested, 0LL), 1LL) = 9LL;
    EXPECT_EQ(str(nested), "[[1, 9]]");

    std::any temporary = fn_index_ref(List{1LL, 2LL}, 0LL);
    EXPECT_EQ(str(temporary), "1") << "a temporary gives a copy of its element";

    try {
        fn_index_ref(list, std::string("0"));
        ADD_FAILURE() << "a text index must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "பொருந்தாத தரவு வகை (Type Mismatch)!");
    }
}

TEST(Removal, FirstEqualItemGoesAndTemporariesStay) {
    std::any list = List{1LL, 2LL, 3LL, 2LL};
    fn_நீக்கு(list, fn_operand(2.0L), "p", 1);
    EXPECT_EQ(str(list), "[1, 3, 2]") << "2.0 removes the integer 2, only the first";
    fn_நீக்கு(list, fn_operand(3), "p", 1);
    EXPECT_EQ(str(list), "[1, 2]");
    EXPECT_FALSE(fn_நீக்கு(List{1LL}, fn_operand(1LL), "p", 1).has_value()) << "a temporary list, an empty result";
}

// A text looked for is compared with texts by their bytes and with any
// other kind as the equality operator compares them: a letter of the same
// byte is equal, a longer text or a number is not.
TEST(Removal, ATextGoesFromAmongTextsLettersAndNumbers) {
    std::any list = List{1LL, std::string("ab"), _KovuraiChar{"a"}, std::string("a"), std::string("b")};
    const std::any a = std::string("a"), b = std::string("b"), c = std::string("c");
    fn_நீக்கு(list, fn_operand(a), "p", 1);
    EXPECT_EQ(std::any_cast<List&>(list).size(), 4u);
    EXPECT_EQ(std::any_cast<List&>(list)[2].type(), typeid(std::string)) << "the letter went first";
    fn_நீக்கு(list, fn_operand(a), "p", 1);
    fn_நீக்கு(list, fn_operand(b), "p", 1);
    EXPECT_EQ(str(list), "[1, ab]");
    EXPECT_EXIT(fn_நீக்கு(list, fn_operand(c), "p", 1), ::testing::ExitedWithCode(1), "");
}

// The later items close the gap by their bytes when all are of the
// runtime's kinds, through std::vector otherwise (a function or an object
// among them, hundreds of items on): either way the list is the one erase
// leaves, at every position, the value read where the list itself holds
// it, and an object among them is held once, neither let go nor kept twice.
TEST(Removal, LaterItemsCloseTheGapAsEraseLeavesThem) {
    std::function<std::any()> step = [] { return std::any(5LL); };
    auto object = std::make_shared<_StructBase>();
    const List kinds = {1LL, std::string("a text longer than a small buffer"), 2.5L, true, List{1LL, 2LL},
                        Map{{"k", 1LL}}, _KovuraiChar{"அ"}, 7, std::string("x"), 9LL};
    for (bool withFunction : {false, true}) {
        List items = kinds;
        for (int i = 0; i < 600; ++i) {  // one kind, over more than one block
            if (withFunction && i == 320) items.push_back(std::shared_ptr<_StructBase>(object));
            items.push_back(std::string("t") + std::to_string(i));
        }
        if (withFunction) items.push_back(step);
        for (std::size_t at = 0; at + 1 < items.size(); ++at) {
            std::any list = items;
            List expected = items;
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            auto& held = std::any_cast<List&>(list);
            std::any same = held[at];
            if (same.type() == typeid(List) || same.type() == typeid(Map) ||
                same.type() == typeid(std::shared_ptr<_StructBase>))
                continue;  // never equal
            fn_நீக்கு(list, fn_operand(held[at]), "p", 1);
            ASSERT_EQ(held.size(), expected.size());
            EXPECT_EQ(str(list), str(std::any(expected))) << "removed at " << at << ", function " << withFunction;
            if (withFunction) {
                EXPECT_TRUE(held.back().type() == typeid(std::function<std::any()>));
                ASSERT_EQ(object.use_count(), 4) << "removed at " << at;  // here, in items, expected and the list
            }
        }
    }
    EXPECT_EQ(object.use_count(), 1);
}

// A member named by a written text is found again where the object
// remembers it: each object its own, a member added later found too, a copy
// remembering nothing of the original, and a name given as a view of any
// other text looked up as before.
TEST(Members, WrittenNamesFoundWhereEachObjectRemembersThem) {
    auto first = std::make_shared<_StructBase>();
    auto second = std::make_shared<_StructBase>();
    first->properties["எ"] = 1LL;
    second->properties["எ"] = 2LL;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(str(fn_property(first, "எ", "p", 1)), "1");
        EXPECT_EQ(str(fn_property(second, "எ", "p", 1)), "2");
    }
    fn_store_property(first, "எ", std::any(5LL), "p", 1);
    EXPECT_EQ(str(fn_get_property(first, "எ", "p", 1)), "5");
    EXPECT_EQ(str(first->properties["எ"]), "5") << "written where the map holds it";
    fn_store_property(first, "புது", std::any(std::string("x")), "p", 1);
    EXPECT_EQ(str(fn_property(first, "புது", "p", 1)), "x");
    EXPECT_EQ(&fn_property(first, "புது", "p", 1), &first->properties["புது"]);

    _StructBase copy = *first;
    EXPECT_EQ(str(fn_property(std::shared_ptr<_StructBase>(std::shared_ptr<_StructBase>(), &copy), "எ", "p", 1)), "5");
    EXPECT_EQ(&fn_property(std::shared_ptr<_StructBase>(std::shared_ptr<_StructBase>(), &copy), "எ", "p", 1),
              &copy.properties["எ"])
        << "a copy finds its own members";

    // more names than an object remembers, met in turn
    static const char names[11][3] = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "nx"};
    for (int i = 0; i < 10; ++i) second->properties[names[i]] = static_cast<long long>(i);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(str(fn_property(second, names[i], "p", 1)), std::to_string(i));
    EXPECT_EXIT(fn_property(second, names[10], "p", 1), testing::ExitedWithCode(1), "") << "a member it has not is reported";

    std::string name = "எ";
    EXPECT_EQ(str(fn_property(second, std::string_view(name), "p", 1)), "2");
    name = "புது";
    second->properties["புது"] = 7LL;
    EXPECT_EQ(str(fn_property(second, std::string_view(name), "p", 1)), "7") << "a view is looked up each time";
}

TEST(Members, GetSetAndWeakMethodBinding) {
    auto object = std::make_shared<_StructBase>();
    object->properties["பெயர்"] = std::string("ராமு");
    EXPECT_EQ(str(fn_get_property(object, "பெயர்", "p", 1)), "ராமு");
    std::any holder = std::shared_ptr<_StructBase>(object);
    EXPECT_EQ(str(fn_set_property(holder, "வயது", 30LL, "p", 1)), "30");
    EXPECT_EQ(str(object->properties["வயது"]), "30");

    // A method closure holding only a weak reference lets the object die.
    std::weak_ptr<_StructBase> watch;
    {
        auto temp_obj = std::make_shared<_StructBase>();
        std::weak_ptr<_StructBase> self = temp_obj;
        temp_obj->properties["பெயர்"] = std::string("x");
        temp_obj->properties["சொல்"] = std::any(std::function<std::any()>([self]() {
            return fn_get_property(fn_lock_object(self, "p", 1), "பெயர்", "p", 1);
        }));
        auto method = std::any_cast<std::function<std::any()>>(temp_obj->properties["சொல்"]);
        EXPECT_EQ(str(method()), "x");
        watch = temp_obj;
    }
    EXPECT_TRUE(watch.expired()) << "an object is freed when its last holder drops it";
}

// A method that replaces itself (or is replaced) during its own call runs on
// to its end with its own state; the next call finds the new value.
TEST(Members, MethodReplacedDuringItsCall) {
    auto object = std::make_shared<_StructBase>();
    const std::string word(40, 'w');  // held outside the closure's small buffer
    object->properties["சொல்"] = std::function<std::any(std::any)>([object, word](std::any next) {
        fn_set_property(std::any(object), "சொல்", next, "p", 1);
        return std::any(word);
    });
    std::any replacement = std::function<std::any(std::any)>([](std::any) { return std::any(std::string("புதியது")); });
    using Method = std::function<std::any(std::any)>;
    EXPECT_EQ(str(fn_method_of<Method>(object, "சொல்", "p", 1)(replacement)), word);
    EXPECT_EQ(str(fn_method_of<Method>(object, "சொல்", "p", 1)(std::any())), "புதியது");
    EXPECT_EQ(str(fn_set_property(std::any(object), "சொல்", 5LL, "p", 1)), "5") << "an existing member is replaced";
    EXPECT_EQ(str(fn_get_property(object, "சொல்", "p", 1)), "5");
}

TEST(Numbers, CeilingFloorAndTheirLimits) {
    EXPECT_EQ(fn_மேல்எண்(2.1L), 3);
    EXPECT_EQ(fn_கீழ்எண்(2.1L), 2);
    EXPECT_EQ(fn_மேல்எண்(-2.1L), -2);
    EXPECT_EQ(fn_கீழ்எண்(-2.1L), -3);
    EXPECT_EQ(fn_மேல்எண்(fn_as_decimal(5LL)), 5);
    EXPECT_EQ(fn_கீழ்எண்(std::nanl("")), 0);
    EXPECT_EQ(fn_மேல்எண்(1e300L), LLONG_MAX);
    EXPECT_EQ(fn_கீழ்எண்(-1e300L), LLONG_MIN);
}

TEST(Numbers, RandomStaysInItsBoundsAndRefusesReversedOnes) {
    std::set<long long> seen;
    for (int i = 0; i < 200; ++i) {
        const long long n = fn_சீரற்ற_எண்(1LL, 6LL);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        seen.insert(n);
    }
    EXPECT_GT(seen.size(), 3u);
    EXPECT_EQ(fn_சீரற்ற_எண்(7LL, 7), 7);
    const long long wide = fn_சீரற்ற_எண்(LLONG_MIN, LLONG_MAX);
    (void)wide;
    EXPECT_THROW(fn_சீரற்ற_எண்(6LL, 1LL), std::runtime_error);
    EXPECT_THROW(fn_சீரற்ற_எண்(std::string("1"), 6LL), std::runtime_error);
}

TEST(Numbers, RandomIsSeededOncePerRun) {
    // Two runs of a program draw their first number from a wide range. The
    // runs are fresh processes: a child forked from this test binary would
    // inherit an engine that an earlier test here has already seeded.
    std::string draws[2];
    for (std::string& draw : draws) {
        FILE* run = popen(KOVURAI_RANDOM_DRAW, "r");
        ASSERT_NE(run, nullptr);
        char line[64] = {};
        if (!fgets(line, sizeof line, run)) line[0] = '\0';
        ASSERT_EQ(pclose(run), 0);
        draw = line;
    }
    EXPECT_FALSE(draws[0].empty());
    EXPECT_NE(draws[0], draws[1]);
}

TEST(Time, FormatsAndOwnedValues) {
    std::tm t{};
    t.tm_year = 125;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 4;
    t.tm_sec = 3;
    EXPECT_EQ(fn_தேதி(&t), "05-03-2025");
    EXPECT_EQ(fn_நேரம்(&t), "09:04:03");
    EXPECT_EQ(fn_முழுவதும்(&t), "05-03-2025 09:04:03");
    EXPECT_EQ(fn_நேரம்_உருவாக்கு(&t, "%Y"), "2025");
    EXPECT_EQ(fn_நேரம்_உருவாக்கு(&t, std::string(100, 'x').c_str()), "") << "too long for the buffer";

    std::any first = fn_time_now();
    std::tm* firstTime = fn_time_of(first);
    firstTime->tm_year = 1;
    std::any second = fn_time_now();
    EXPECT_EQ(fn_time_of(first)->tm_year, 1) << "making a new time never changes an old one";
    EXPECT_NE(fn_time_of(second), firstTime);
    EXPECT_TRUE(std::regex_match(str(second), std::regex("\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d")));
    EXPECT_THROW(fn_time_of(std::string("x")), std::bad_any_cast);
    EXPECT_THROW(fn_time_of(std::any(static_cast<std::tm*>(nullptr))), std::bad_any_cast);
}

// Standard input replaced by a pipe holding the given bytes for one test.
class PipedInput {
public:
    explicit PipedInput(const std::string& bytes) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        EXPECT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(ends[1]);
        saved_ = dup(0);
        dup2(ends[0], 0);
        close(ends[0]);
        clearerr(stdin);
        std::cin.clear();
    }
    ~PipedInput() {
        dup2(saved_, 0);
        close(saved_);
        clearerr(stdin);
        std::cin.clear();
    }

private:
    int saved_ = -1;
};

TEST(Input, ReadsLinesFromAPipeAndShowsThePrompt) {
    PipedInput input("முதல் வரி\r\nஇரண்டு\nகடைசி");
    testing::internal::CaptureStdout();
    std::any first = fn_உள்ளீடு("பெயர்? ");
    std::any second = fn_உள்ளீடு();
    std::any third = fn_உள்ளீடு("");
    std::any atEnd = fn_உள்ளீடு("மேலும்: ");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "பெயர்? மேலும்: ");
    EXPECT_EQ(str(first), "முதல் வரி");
    EXPECT_EQ(str(second), "இரண்டு");
    EXPECT_EQ(str(third), "கடைசி");
    ASSERT_EQ(atEnd.type(), typeid(std::string));
    EXPECT_EQ(str(atEnd), "") << "the end of input gives the empty text";
}

TEST(PageAndScroll, StateChanges) {
    EXPECT_EQ(g_currentPage, "home");
    செல்க("அமைப்பு");
    EXPECT_EQ(g_currentPage, "அமைப்பு");
    fn_நகர்த்து(std::string("பகுதி"));
    EXPECT_EQ(g_scrollToId, "பகுதி");
    fn_நகர்த்து(5LL);
    EXPECT_EQ(g_scrollToId, "பகுதி") << "an integer leaves the request unchanged";
    g_mouseClicked = true;
    (g_currentPage = std::string("x"), g_mouseClicked = false);
    EXPECT_FALSE(g_mouseClicked);
    updateUI();
}

}  // namespace

namespace {

// Built-in arguments and members of the wrong kind throw the coded error,
// which carries the call's place and reads as the catalogue's message.
TEST(WrongKind, ArgumentsAndAppendThrowTheCodedMismatchWithItsPlace) {
    struct Row {
        const char* name;
        std::function<void()> call;
        std::string text;
    };
    const std::string mismatch = "பொருந்தாத தரவு வகை (Type Mismatch).";
    const Row rows[] = {
        {"text from a number", [] { fn_text_arg(std::any(5LL), "f.கொவுரை", 7); }, mismatch},
        {"text from a letter", [] { fn_text_arg(std::any(_KovuraiChar{"அ"}), "f.கொவுரை", 7); }, mismatch},
        {"time from a text", [] { fn_time_arg(std::any(std::string("x")), "f.கொவுரை", 7); }, mismatch},
        {"number from a text", [] { fn_number_arg(std::any(std::string("1")), "f.கொவுரை", 7); },
         "பொருந்தாத தரவு வகை (Type Mismatch)!"},
        {"append to a text", [] { std::any text = std::string("அ"); fn_list_append(text, 1LL, "f.கொவுரை", 7); },
         mismatch},
        {"append to nothing", [] { fn_list_append(std::any(), 1LL, "f.கொவுரை", 7); }, mismatch},
    };
    for (const Row& row : rows) {
        try {
            row.call();
            ADD_FAILURE() << row.name << ": nothing thrown";
        } catch (const KovuraiCodedError& error) {
            EXPECT_EQ(error.what(), row.text) << row.name;
            EXPECT_EQ(error.code, "ஒவெ-303") << row.name;
            EXPECT_EQ(error.file, "f.கொவுரை") << row.name;
            EXPECT_EQ(error.line, 7) << row.name;
        }
    }
}

TEST(WrongKind, RightKindsPassAndAppendToAValueLeavesNoTrace) {
    EXPECT_EQ(fn_text_arg(std::any(std::string("அ")), "f", 1), "அ");
    const std::any held = std::string("அஆ");
    EXPECT_EQ(&fn_text_arg(held, "f", 1), &std::any_cast<const std::string&>(held)) << "read where it is held";
    EXPECT_EQ(fn_number_arg(std::any(2), "f", 1), 2.0L);
    std::any list = List{1LL};
    fn_list_append(list, 2LL, "f", 1);
    EXPECT_EQ(str(list), "[1, 2]");
    EXPECT_FALSE(fn_list_append(List{1LL}, 2LL, "f", 1).has_value());
}

TEST(WrongKind, TheCatchReadsLibraryFailuresAsCatalogueMessages) {
    EXPECT_EQ(fn_error_text(std::bad_any_cast()), "பொருந்தாத தரவு வகை (Type Mismatch).");
    EXPECT_EQ(fn_error_text(std::bad_alloc()), "மெமரி பற்றாக்குறை (Out of Memory).");
    EXPECT_EQ(fn_error_text(std::length_error("basic_string")), "மெமரி பற்றாக்குறை (Out of Memory).");
    EXPECT_EQ(fn_error_text(std::runtime_error("சுழியத்தால் (0) வகுக்க முடியாது!")), "சுழியத்தால் (0) வகுக்க முடியாது!");
    EXPECT_EQ(fn_joined({u8"அ"_kv, u8"ஆ"_kv}, "f", 1), "அஆ");
}

}  // namespace
