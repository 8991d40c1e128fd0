// Every diagnostic of the web-application blocks, the animation clause, the
// database forms and the widget parsers: (source, code, line).
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

// The three sections every application needs, for the cases below.
#define SECTIONS "    தலைமை()\n    குமரி()\n    வரையறை()\n"

TEST(WebDiagnostics, ApplicationBlocks) {
    expectReports({
        {"a name written as a text", "வலைதளம் \"கடை\" (\n" SECTIONS ")\n", "ஒவெ-203", 1},
        {"no ( after a section word", "வலைதளம் (\n    தலைமை\n    குமரி()\n    வரையறை()\n)\n", "ஒவெ-203", 2},
        {"the block's ) missing at the end", "வலைதளம் (\n" SECTIONS, "ஒவெ-204", 1},
        {"the header's ) missing at the end", "\nவலைதளம் (\n    தலைமை(\n", "ஒவெ-204", 3},
        {"a second widget in the body",
         "வலைதளம் (\n    தலைமை()\n    குமரி(\n        உரை(\"அ\")\n        உரை(\"ஆ\")\n    )\n    வரையறை()\n)\n",
         "ஒவெ-204", 3},
        {"no : after a header key", "வலைதளம் (\n    தலைமை(\n        பக்கம் \"x\"\n    )\n)\n", "ஒவெ-202", 3},
        {"a word after சுற்றளவு : needs its :", "வலைதளம் (\n    தலைமை(சுற்றளவு : பெயர் 3)\n)\n", "ஒவெ-202", 2},
        {"a screen width that is no number", "வலைதளம் (\n    தலைமை(\n        சுற்றளவு : அகலம் : \"800\")\n)\n", "ஒவெ-243", 3},
        {"a screen height that is no number", "வலைதளம் (\n    தலைமை(சுற்றளவு : உயரம் : \"x\")\n)\n", "ஒவெ-243", 2},
        {"no : after சுற்றளவு", "வலைதளம் (\n    தலைமை(\n        சுற்றளவு அதுவே)\n)\n", "ஒவெ-202", 3},
        {"no : after the screen width", "வலைதளம் (\n    தலைமை(சுற்றளவு : அகலம் 5)\n)\n", "ஒவெ-202", 2},
        // The clause reads no line break: உயரம் on the next line is skipped
        // as a word outside it, and the name after it is a property key.
        {"the screen height on the next line", "வலைதளம் (\n    தலைமை(சுற்றளவு : அகலம் : 5,\n        உயரம் : x)\n)\n",
         "ஒவெ-202", 3},
        {"a background that is no colour", "வலைதளம் (\n    தலைமை(பின்னணி : 5)\n)\n", "ஒவெ-362", 2},
        {"a background image that is no text", "வலைதளம் (\n    தலைமை(பின்னணிபடம் : படம்)\n)\n", "ஒவெ-303", 2},
        {"a background video that is no text", "வலைதளம் (\n    தலைமை(பின்னணிகாணொளி : 1)\n)\n", "ஒவெ-303", 2},
        {"a page title that is no text", "வலைதளம் (\n    தலைமை(\n        இணைய_தலைப்பு : 5)\n)\n", "ஒவெ-402", 3},
        {"an icon that is no text", "வலைதளம் (\n    தலைமை(சின்னம் : x)\n)\n", "ஒவெ-402", 2},
        {"no logic section", "வலைதளம் (\n    தலைமை()\n    குமரி()\n)\n\nஅச்சிடு(1)\n", "ஒவெ-401", 4},
        {"no header", "வலைதளம் (\n    குமரி()\n    வரையறை()\n)\n", "ஒவெ-401", 4},
        {"a Firebase setting without :", "வலைதளம் (\n    தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(\n        api_key \"k\"))\n)\n",
         "ஒவெ-202", 3},
        {"the database section's ) missing", "வலைதளம் (\n    தரவுத்தளமேலாண்மை(\n", "ஒவெ-204", 2},
        {"the Firebase settings' ) missing", "வலைதளம் (\n    தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(api_key : \"x\"\n",
         "ஒவெ-204", 2},
        {"no ( after the Firebase word", "வலைதளம் (\n    தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு\n)\n", "ஒவெ-203", 2},
        {"no ( after the logic word", "வலைதளம் (\n    தலைமை()\n    குமரி()\n    வரையறை\n)\n", "ஒவெ-203", 4},
        {"the logic section's ) missing", "வலைதளம் (\n    தலைமை()\n    குமரி()\n    வரையறை(அச்சிடு(1)\n", "ஒவெ-204", 4},
        {"the body's ) missing", "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(\"அ\")\n", "ஒவெ-204", 3},
        {"more dedents than indents in a list", "எனில் மெய்:\n    உரை(\"அ\",\nஅச்சிடு(1))\n", "ஒவெ-204", 2},
    });
}

TEST(WebDiagnostics, AnimationClause) {
    expectReports({
        {"no ( after அசைவூட்டம்", "உரை(\"அ\",\n  அசைவூட்டம் காலம்)\n", "ஒவெ-203", 2},
        {"no ( after இலக்கு", "உரை(\"அ\", அசைவூட்டம்(\n  இலக்கு : 5))\n", "ஒவெ-203", 2},
        {"no : after நிலைமை", "உரை(\"அ\", அசைவூட்டம்(நிலைமை \"x\"))\n", "ஒவெ-202", 1},
        {"no : after காலம்", "உரை(\"அ\", அசைவூட்டம்(\n  காலம் 5))\n", "ஒவெ-202", 2},
        {"no : after வகை", "உரை(\"அ\", அசைவூட்டம்(வகை\n  bounce))\n", "ஒவெ-202", 2},
        {"no : after a target", "உரை(\"அ\", அசைவூட்டம்(இலக்கு(அகலம்\n 5)))\n", "ஒவெ-202", 2},
        {"a curve that is a number", "உரை(\"அ\", அசைவூட்டம்(\n  வகை :\n    5))\n", "ஒவெ-262", 2},
        {"the clause runs to the end", "உரை(\"அ\", அசைவூட்டம்(\n  காலம் : 5\n", "ஒவெ-204", 1},
        {"the target list runs to the end", "உரை(\"அ\", அசைவூட்டம்(\n  இலக்கு(அகலம் : 5\n", "ஒவெ-204", 2},
    });
}

TEST(WebDiagnostics, DatabaseForms) {
    expectReports({
        {"no ( after the keyword", "\nநிகழ்நேர.தரவுஅழி \"அ\"\n", "ஒவெ-203", 2},
        {"no ) after the path", "நிகழ்நேர.தரவுசேர்(\"அ\" {\n}\n", "ஒவெ-204", 1},
        {"no { after the path", "நிகழ்நேர.தரவுமாற்று(\"அ\")\n\nஅச்சிடு(1)\n", "ஒவெ-206", 3},
        {"no } after the entries", "நிகழ்நேர.தரவுசேர்(\"அ\") {\n  அ : 1\n  ஆ : 2\n}\n", "ஒவெ-206", 3},
        {"a key written as a number", "நிகழ்நேர.தரவுசேர்(\"அ\") {\n  5 : 1 }\n", "ஒவெ-212", 2},
        {"no : after a key", "நிகழ்நேர.தரவுசேர்(\"அ\") { அ 1 }\n", "ஒவெ-202", 1},
        {"a read without a brace block", "நிகழ்நேர.தரவுபடி(\"அ\")\nஅச்சிடு(1)\n", "ஒவெ-206", 2},
        {"a read not closed before the end", "நிகழ்நேர.தரவுபடி(\"அ\") {\n    அச்சிடு(1)\n", "ஒவெ-206", 3},
        {"a read where an expression stands", "அ = நிகழ்நேர.தரவுபடி(\"அ\") {}\n", "ஒவெ-201", 1},
    });
}

TEST(WebDiagnostics, GenericWidgets) {
    expectReports({
        {"no ( after a child's widget word", "உரை(\n  பொத்தான் 5)\n", "ஒவெ-203", 2},
        {"no ( after a text-style word", "உரை(\"அ\",\n  பாணி : 5)\n", "ஒவெ-203", 2},
        {"no ( after a button-style word", "பொத்தான்(\"அ\",\n  பொ_பாணி 5)\n", "ஒவெ-203", 2},
        {"no ( after a search-style word", "தேடல்_பட்டை(\n  தேடல்_பாணி 5)\n", "ஒவெ-203", 2},
        {"no ( after an alert-style word", "உரை(\"அ\",\n  எச்சரிக்கை_பாணி வளைவு)\n", "ஒவெ-203", 2},
        {"no : after a text-style key", "உரை(\"அ\", உரைபாணி(அளவு\n  5))\n", "ஒவெ-202", 2},
        {"a keyed style group runs to the end", "தேடல்_பட்டை(\n  தேடல்_பாணி(அகலம் : 5,\n", "ஒவெ-204", 2},
        {"a button-style group runs to the end", "பொத்தான்(\n  பொ_பாணி(வளைவு : 5\n", "ஒவெ-204", 2},
        {"the widget list runs to the end", "\nஉரை(\"அ\",\n", "ஒவெ-204", 2},
        {"a style group runs to the end", "உரை(\"அ\",\n  உரைபாணி(அளவு : 5,\n", "ஒவெ-204", 2},
        {"an on-press list runs to the end", "பொத்தான்(\n  அழுத்தினால்(அச்சிடு(1)\n", "ஒவெ-204", 2},
        {"no : after அடையாளம்", "உரை(\n  அடையாளம் \"x\")\n", "ஒவெ-202", 2},
        {"no : after சீரமைப்பு", "உரை(சீரமைப்பு மையம்)\n", "ஒவெ-202", 1},
        {"no : after அழுத்தினால்", "பொத்தான்(\n  அழுத்தினால் f)\n", "ஒவெ-202", 2},
        {"no : after a button-style key", "பொத்தான்(பொ_பாணி(\n  வளைவு 5))\n", "ஒவெ-202", 2},
        {"a text-style key written as a text", "உரை(\"அ\", உரைபாணி(\n  \"நிறம்\" : \"#fff\"))\n", "ஒவெ-252", 2},
    });
}

TEST(WebDiagnostics, WidgetFamilies) {
    expectReports({
        {"a column without (", "நெடுவரிசை(\n  நெடுவரிசை 5)\n", "ஒவெ-203", 2},
        {"a column's list runs to the end", "\nநெடுவரிசை(உரை(\"அ\")\n", "ஒவெ-204", 2},
        {"no : after a property-form key", "நெடுவரிசை(சீரமைப்பு : மையம்,\n  அகலம் 5)\n", "ஒவெ-202", 2},
        // After a line break the list form reads the key as a widget word.
        {"a property on the line after (", "நெடுவரிசை(\n  அகலம் : 5)\n", "ஒவெ-203", 2},
        {"a section word after a text child", "நெடுவரிசை(\n  உரை(\"அ\"),\n  குமரி())\n", "ஒவெ-204", 2},
        {"a section word after a column child", "நெடுவரிசை(\n  நெடுவரிசை(),\n  தலைமை())\n", "ஒவெ-204", 0},
        {"a section word before any child", "\nகிடைவரிசை(வரையறை())\n", "ஒவெ-204", 2},
        {"a section word in a second list", "கிடைவரிசை(அகலம் : 5)\n  (\n  குமரி())\n", "ஒவெ-204", 2},
        {"a section word in a spacer", "வெற்றிடம்(\n  தலைமை())\n", "ஒவெ-204", 1},
        {"no ( after expanded", "நெடுவரிசை(\n  விரிவாக்கம் 1)\n", "ஒவெ-203", 2},
        {"no : after a flexible share", "நெகிழ்வு(\n  பங்கு 2)\n", "ஒவெ-202", 2},
        {"no ( after flexible", "நெடுவரிசை(\n  நெகிழ்வு 2)\n", "ஒவெ-203", 2},
        {"a spacer's list runs to the end", "\nவெற்றிடம்(அளவு : 5\n", "ஒவெ-204", 2},
        {"no : after padding's amount", "உள்_இவெ(அளவு 8)\n", "ஒவெ-202", 1},
        {"padding takes no line break before (", "நெடுவரிசை(\n  உள்_இவெ\n  (அளவு : 2))\n", "ஒவெ-203", 2},
        {"padding amount on the next line", "உள்_இவெ(\n  அளவு : 8)\n", "ஒவெ-204", 1},
        {"padding's first list holds a child", "உள்_இவெ(உரை(\"அ\"))\n", "ஒவெ-204", 1},
        {"a comma in padding's children starts a widget", "உள்_இவெ()(உரை(\"அ\"),\n உரை(\"ஆ\"))\n", "ஒவெ-203", 1},
        {"padding's children run to the end", "உள்_இவெ()\n(உரை(\"அ\")\n", "ஒவெ-204", 2},
    });
}

TEST(WebDiagnostics, ContainerFamilies) {
    expectReports({
        {"a grid without cells", "கட்டம்_காட்சி(cols : 2)\n\nஅச்சிடு(1)\n", "ஒவெ-203", 3},
        {"no ( after a gap word", "கட்டம்_காட்சி(\n  இவெ உயரம் : 5)()\n", "ஒவெ-203", 2},
        {"no : after cols", "கட்டம்_காட்சி(\n  cols 3)()\n", "ஒவெ-202", 2},
        {"a section word in the cells", "கட்டம்_காட்சி()(\n  உரை(\"அ\")\n  குமரி())\n", "ஒவெ-204", 2},
        {"the cells run to the end", "கட்டம்_காட்சி()\n\n(உரை(\"அ\")\n", "ஒவெ-204", 3},
        {"a box's alignment list holds more", "\nபெட்டி(சீரமைப்பு : மையம், அகலம் : 100)\n", "ஒவெ-204", 2},
        {"a line break between a box's lists", "பெட்டி(சீரமைப்பு : மையம்)\n(உரை(\"அ\"))\n", "ஒவெ-203", 1},
        {"no ( after a box-style word", "பெட்டி(சீரமைப்பு : மையம்)(\n  பெட்டி_பாணி வளைவு)\n", "ஒவெ-203", 2},
        {"a box's on-press list runs to the end", "பெட்டி(அழுத்தினால்(\n f()\n", "ஒவெ-204", 1},
        {"no ( after a snack bar", "நெடுவரிசை(\n  அறிவிப்பு_பட்டை செய்தி)\n", "ஒவெ-203", 2},
        {"a snack bar runs to the end", "அறிவிப்பு_பட்டை(செய்தி : \"அ\",\n", "ஒவெ-204", 1},
        {"a section word in a text button", "உரைபொத்தான்(உரை(\"அ\"),\n  வரையறை)\n", "ஒவெ-204", 1},
        {"no ( after a text-button style word", "உரைபொத்தான்(\n  உரைபொ_பாணி நிறம்)\n", "ஒவெ-203", 2},
        {"no : after a text button's on-press", "உரைபொத்தான்(\n  அழுத்தினால் f)\n", "ஒவெ-202", 2},
        {"no ( after a list view", "நெடுவரிசை(\n  பட்டியல்_காட்சி 1)\n", "ஒவெ-203", 2},
    });
}

TEST(WebDiagnostics, CardListTileAlert) {
    expectReports({
        {"no ( after a card", "நெடுவரிசை(\n  அட்டை 1)\n", "ஒவெ-203", 2},
        {"a card runs to the end", "\nஅட்டை(உரை(\"அ\")\n", "ஒவெ-204", 2},
        {"no ( after a card-style word", "அட்டை(\n  அட்டை_பாணி வளைவு)\n", "ஒவெ-203", 2},
        {"no : after a card's alignment", "அட்டை(\n  சீரமைப்பு மையம்)\n", "ஒவெ-202", 2},
        {"a list tile's on-press list runs to the end", "பட்டியல்_உருப்படி(\n  அழுத்தினால்(அச்சிடு(1)\n", "ஒவெ-204", 2},
        {"an alert's second list runs to the end", "எச்சரிக்கை(செய்தி : \"அ\")\n\n(உரை(\"ஆ\")\n", "ஒவெ-204", 3},
        {"no ( after an alert-style word", "எச்சரிக்கை(\n  எச்சரிக்கை_பாணி அகலம்)\n", "ஒவெ-203", 2},
    });
}

// Widgets nest within the parser's nesting limit, not until the stack runs
// out: one column more than the limit ends in ஒவெ-291.
TEST(WebDiagnostics, NestingLimit) {
    // The loop runs to kMaxNesting inclusive, so it opens kMaxNesting + 1 columns.
    std::string deep;
    for (int i = 0; i <= Parser::kMaxNesting; ++i) deep += "நெடுவரிசை(";
    // The columns are never closed. The limit has to stop the parser before it reaches the end of
    // the input, otherwise the report would be ஒவெ-204 for an open list.
    CodedDiagnostic report = diagnosticOfSource(deep + "\n");
    EXPECT_EQ(report.code, "ஒவெ-291");
    EXPECT_EQ(report.line, 1);
    std::string fits;
    // Both loops need the same bound so that the parentheses balance. Staying ten below the limit
    // leaves room for levels the parser may count besides the columns, and it needs a limit above
    // ten to build any column at all.
    for (int i = 0; i < Parser::kMaxNesting - 10; ++i) fits += "நெடுவரிசை(";
    for (int i = 0; i < Parser::kMaxNesting - 10; ++i) fits += ")";
    // An empty code stands for a source without a diagnostic; the innermost column is empty, which
    // is allowed.
    EXPECT_EQ(diagnosticOfSource(fits + "\n").code, "");
}

}  // namespace
