// Names in the emitted C++: each character that both g++ and clang take in
// an identifier stays; any other is written out, so that a name g++ takes
// (an emoji, a place of the Tamil block with no letter) builds on the web
// road too, and two names never meet in one C++ name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cpp_names.h"
#include "widget_fixture.h"

namespace {

TEST(CppNames, TakenCharactersStayAndOthersAreWrittenOut) {
    struct Row {
        const char* name;
        std::string given;
        std::string written;
    };
    const Row rows[] = {
        {"Tamil letters and signs", "அழுத்தல்கள்", "அழுத்தல்கள்"},
        {"ASCII, digits, underscores", "x_1", "x_1"},
        {"Tamil digits after a letter", "அ௧௨", "அ௧௨"},
        {"an emoji", "அ😀", "அஹ1F600ஹ"},
        {"an unassigned place of the Tamil block", "ப\xe0\xae\x8d", "பஹB8Dஹ"},
        {"a Tamil number sign", "அ௰", "அஹBF0ஹ"},
        {"a sign first", "\xe0\xae\x82அ", "ஹB82ஹஅ"},
        {"a Latin letter beyond ASCII", "café", "cafஹE9ஹ"},
        {"a byte of no UTF-8 character", "அ\xff", "அஹஹFFஹ"},
        {"a character cut short", "அ\xe0\xae", "அஹஹE0ஹஹஹAEஹ"},
    };
    for (const Row& row : rows) EXPECT_EQ(cppNameText(row.given), row.written) << row.name;
}

TEST(CppNames, DistinctNamesStayDistinct) {
    const std::string names[] = {"அ😀", "அ😀😀", "அ😀1F600", "அ1F600😀", "அ\xff", "அ\xc3\xbf", "அ_😀", "அ😀_"};
    std::set<std::string> written;
    for (const std::string& name : names) written.insert(cppNameText(name));
    EXPECT_EQ(written.size(), std::size(names));
}

// Every place a name becomes a C++ name: a global, a function and its
// parameter, a local, a structure, its method and its parameter, a loop's
// variable; in a web application, whose em++ refused each of them before.
TEST(CppNames, NamesBeyondTamilBuildForBothRoads) {
    const std::string body =
        "அ😀 = 1\n"
        "செயல் ச😀(ப\xe0\xae\x8d):\n"
        "    ம௰ = ப\xe0\xae\x8d கூட்டு அ😀\n"
        "    திரும்பு ம௰\n"
        "கட்டமைப்பு பை😀:\n"
        "    எண்ணிக்கை = 0\n"
        "    செயல் கூட்டு😀(தான், x😀):\n"
        "        திரும்பு x😀 கூட்டு 1\n"
        "அச்சிடு ச😀(2), பை😀().கூட்டு😀(3)\n"
        "ஒவ்வொன்றாக உ😀 இல் [1, 2]:\n"
        "    அச்சிடு உ😀\n";
    const std::string cpp = generateCpp(webApp("", "உரை(\"அ\")") + body);
    RunResult native = gxxSyntaxCheck(cpp);
    EXPECT_EQ(native.status, 0) << native.err.substr(0, 3000);
    if (!haveEmxx()) return;
    RunResult web = driverEmxxSyntaxCheck(cpp);
    EXPECT_EQ(web.status, 0) << web.err.substr(0, 3000);
}

}  // namespace
