// Functions, structures, abstract structures and enumerations, and the
// tables they fill.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "tree_printer.h"

namespace {

// Both definitions stay in the program tree in source order, while the parser's table is keyed by
// name, so tree and table are checked separately.
TEST(Functions, ParametersAndTable) {
    Parsed parsed = parseSource(
        "செயல் வெளி(மாற்று அ, ஆ):\n"
        "    செயல் உள்():\n"
        "        திரும்பு 1\n"
        "    திரும்பு அ\n"
        "செயல் வெளி(இ):\n"
        "    விடு\n");
    EXPECT_EQ(printProgram(parsed.program),
              "Function வெளி(மாற்று அ, ஆ)\n  Block\n    Function உள்()\n      Block\n        Return\n"
              "          Number 1 @3\n    Return\n      Name அ @4\nFunction வெளி(இ)\n  Block\n    Pass\n");
    const auto& functions = parsed.parser->functions;
    // Three definitions give two keys, because both வெளி definitions share one. The assertion
    // stops the test here if the count is off, before the lookups below.
    ASSERT_EQ(functions.size(), 2u);
    // at() throws when the key is absent, so this checks both that உள் was recorded and that its
    // parameter list is empty.
    EXPECT_TRUE(functions.at("உள்").empty());               // nested functions are recorded too
    ASSERT_EQ(functions.at("வெளி").size(), 1u);             // the later definition replaces the list
    // The first definition has அ and ஆ, so a single parameter named இ can only come from the
    // second.
    EXPECT_EQ(functions.at("வெளி")[0].name.value, "இ");
}

TEST(Structures, FieldsMethodsAndGroups) {
    Parsed parsed = parseSource(
        "கட்டமைப்பு புள்ளி:\n"
        "    x = 0\n"
        "    ரகசிய y = 1\n"
        "    ரகசிய (\n"
        "        z = 2\n"
        "        செயல் மறை(தான்):\n"
        "            திரும்பு தான்.z\n"
        "    )\n"
        "    பொது (\n"
        "        w = 3\n"
        "    )\n"
        "    அச்சிடு \"விடப்படும்\"\n"
        "    செயல் நீளம்(self, அ):\n"
        "        திரும்பு அ\n");
    // Fields are printed ahead of methods whatever their source order: மறை stands before w in the
    // source but after it here. The print line in the body leaves no node.
    EXPECT_EQ(printProgram(parsed.program),
              "Struct புள்ளி\n"
              "  Field x\n    Number 0 @2\n"
              "  Field y\n    Number 1 @3\n"  // "ரகசிய" without "(" has no effect
              "  Field z private\n    Number 2 @5\n"
              "  Field w\n    Number 3 @10\n"
              "  Function மறை(தான்) private\n    Block\n      Return\n        Get z @7\n          Name தான் @7\n"
              "  Function நீளம்(self, அ)\n    Block\n      Return\n        Name அ @14\n");
    ASSERT_EQ(parsed.parser->structs.count("புள்ளி"), 1u);
    // The table holds a plain pointer to the node owned by the program, so it must be compared
    // with and used alongside a living program.
    EXPECT_EQ(parsed.parser->structs.at("புள்ளி"), parsed.program.statements[0].get());
    EXPECT_TRUE(parsed.parser->functions.empty());  // methods are not functions
}

TEST(Structures, ParentsAndAbstractParents) {
    Parsed parsed = parseSource(
        "வடிவமைப்பு வடிவம்:\n"
        "    செயல் பரப்பு(தான்)\n"
        "    செயல் வரை(தான், அ): விடு\n"
        "    செயல் அழி(தான்):\n"
        "        விடு\n"
        "    செயல் கடைசி(தான்)\n"
        "கட்டமைப்பு அடி:\n"
        "    x = 1\n"
        "கட்டமைப்பு சதுரம்(வடிவம்):\n"
        "    செயல் பரப்பு(தான்):\n"
        "        திரும்பு 1\n"
        "    செயல் வரை(தான், அ):\n"
        "        விடு\n"
        "    செயல் அழி(தான்):\n"
        "        விடு\n"
        "    செயல் கடைசி(தான்):\n"
        "        விடு\n"
        "கட்டமைப்பு கிளை(அடி):\n"
        "    y = 2\n");
    std::string tree = printProgram(parsed.program);
    // A bare signature, one with விடு on the same line and one with an indented விடு print alike.
    // The fourth, கடைசி, shows that reading goes on correctly after the indented form.
    EXPECT_EQ(tree.substr(0, tree.find("Struct அடி")),
              "Abstract வடிவம்\n  Signature பரப்பு(தான்)\n  Signature வரை(தான், அ)\n  Signature அழி(தான்)\n"
              "  Signature கடைசி(தான்)\n");
    EXPECT_NE(tree.find("Struct சதுரம் : வடிவம்\n"), std::string::npos);
    EXPECT_NE(tree.find("Struct கிளை : அடி\n"), std::string::npos);
    EXPECT_EQ(parsed.parser->abstractStructs.at("வடிவம்"), parsed.program.statements[0].get());
    // The three are அடி, சதுரம் and கிளை; வடிவம் is counted only in the abstract table.
    EXPECT_EQ(parsed.parser->structs.size(), 3u);
}

TEST(Structures, LastLineWithoutLineFeed) {
    struct Case { const char* name; std::string source; std::string tree; };
    // The sources stop without a final line feed, so the last line must still be closed. An
    // enumeration leaves no node, hence the empty tree in the last row.
    const std::vector<Case> cases = {
        {"field", "கட்டமைப்பு அ:\n    x = 1", "Struct அ\n  Field x\n    Number 1 @2\n"},
        {"abstract signature", "வடிவமைப்பு அ:\n    செயல் ப(தான்)", "Abstract அ\n  Signature ப(தான்)\n"},
        {"indented placeholder", "வடிவமைப்பு அ:\n    செயல் ப(தான்):\n        விடு", "Abstract அ\n  Signature ப(தான்)\n"},
        {"enumeration member", "வகை அ:\n    ஒன்று\nஅச்சிடு அ.ஒன்று", "Print\n  Number 0\n"},
        {"enumeration at the very end", "வகை அ:\n    ஒன்று", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(treeOf(c.source), c.tree) << c.name;
}

TEST(Enumerations, MembersAreNumberedInOrder) {
    Parsed parsed = parseSource(
        "வகை நிறங்கள்:\n    சிவப்பு\n    பச்சை\n    நீலம்\n    சிவப்பு\n"
        "வகை நிறங்கள்:\n    மஞ்சள்\n"
        "அச்சிடு நிறங்கள்.சிவப்பு, நிறங்கள்.நீலம், நிறங்கள்.மஞ்சள், நிறங்கள்.ஊதா\n");
    const auto& members = ParserTestAccess::enums(*parsed.parser).at("நிறங்கள்");
    // Numbers follow position: சிவப்பு first gets 0, then its repetition at position 3 overwrites
    // that. The second block of the same name adds to the existing members but counts from 0
    // again, giving மஞ்சள் 0.
    EXPECT_EQ(members, (std::map<std::string, int>{{"சிவப்பு", 3}, {"பச்சை", 1}, {"நீலம்", 2}, {"மஞ்சள்", 0}}));
    EXPECT_EQ(printProgram(parsed.program),
              "Print\n  Number 3\n  Number 2\n  Number 0\n  Get ஊதா @8\n    Name நிறங்கள் @8\n");
}

TEST(Enumerations, UseBeforeDefinitionIsAMemberRead) {
    EXPECT_EQ(treeOf("அச்சிடு அ.ஒன்று\nவகை அ:\n    ஒன்று\n"), "Print\n  Get ஒன்று @1\n    Name அ @1\n");
}

}  // namespace
