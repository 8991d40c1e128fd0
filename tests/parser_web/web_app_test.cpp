// Web-application blocks, the animation clause and the realtime-database
// forms, as printed trees.
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

#include "parse_helpers.h"
#include "tree_cases.h"

namespace {

// A WebApp prints its children in a fixed order: database, header, body, logic. The first
// application has no database, so its tree opens with "none", while in the third the database
// section is written last and still prints first. An empty குமரி() gives "none", but an empty
// வரையறை() still gives a Logic line. An application without a name becomes MyApp.
TEST(WebApp, RealisticApplications) {
    expectTrees({
        {"a page with a text and a button",
         R"(வலைதளம் கடை (
    தலைமை(
        இணைய_தலைப்பு : "கடை",
        நிறம் : "#ffffff",
        சுற்றளவு : அகலம் : 800, உயரம் : 600
    )
    குமரி(
        நெடுவரிசை(சீரமைப்பு : மையம், இடைவெளி : 10)(
            உரை("வணக்கம்", உரைபாணி(தடிமன் : "bold", அளவு : 18, நிறம் : "#ff0000"))
            பொத்தான்("அழுத்து", அழுத்தினால்(அச்சிடு("சரி")))
        )
    )
    வரையறை(
        எண்ணிக்கை = 0
    )
)
)",
         R"(WebApp கடை
  none
  Header screen=800x600 தலைமை
    Property இணைய_தலைப்பு
      String "கடை" @3
    Property பின்னணி
      Color hex=#ffffff
  Column நெடுவரிசை align=4
    Property இடைவெளி
      Number 10 @8
    Widget உரை @9
      TextStyle color=#ff0000 size=18 weight=700
      Property உரை
        String "வணக்கம்" @9
    Widget பொத்தான் @10
      Property உரை
        String "அழுத்து" @10
      OnPress
        Print
          String "சரி" @10
  Logic
    ExprStmt
      Assign எண்ணிக்கை = @14
        Number 0 @14
)"},
        {"two web applications with pages",
         R"(வலைதளம் முதல் (
    தலைமை(பக்கம் : "ஒன்று", பின்னணி : நிறம்.சிவப்பு)
    குமரி(உரை("ஒன்று"))
    வரையறை()
)
வலைதளம் இரண்டு (
    தலைமை(பக்கம் : "இரண்டு", சுற்றளவு : உயரம் : 600)
    குமரி(
        உரை("இரண்டு")
    )
    வரையறை()
)
)",
         R"(WebApp முதல்
  none
  Header screen=auto தலைமை
    Property பக்கம்
      String "ஒன்று" @2
    Property பின்னணி
      Color name=சிவப்பு
  Widget உரை @3
    Property உரை
      String "ஒன்று" @3
  Logic
WebApp இரண்டு
  none
  Header screen=0x600 தலைமை
    Property பக்கம்
      String "இரண்டு" @7
  Widget உரை @9
    Property உரை
      String "இரண்டு" @9
  Logic
)"},
        // Entries of the block itself are read and dropped; the screen
        // clause அதுவே keeps the window fitted; தலைப்பு and அகலம் outside
        // the clause are skipped token by token; an enumeration in the
        // logic section adds no statement; a repeated setting keeps the last.
        {"header keys, the database section and an empty body",
         R"(வலைதளம் (
    பக்கம் : "x",
    தலைப்பு : "y",
    தலைமை(சுற்றளவு : அதுவே, பக்கம் : "முகப்பு", சின்னம் : "i.png", பின்னணிபடம் : "b.png", ஆரம்ப_பக்கம் : "முகப்பு", தலைப்பு : "z", அகலம் : 5)
    குமரி()
    வரையறை(
        வகை நிறங்கள்:
            சிவப்பு
        அச்சிடு("தொடக்கம்")
    )
    தரவுத்தளமேலாண்மை(
        பயர்பேசு_அமைப்பு(
            api_key : "k1",
            database_url : "https://x.firebaseio.com",
            api_key : "k2"
        )
    )
)
)",
         R"(WebApp MyApp
  Database
    Firebase
      Property api_key
        String "k2" @15
      Property database_url
        String "https://x.firebaseio.com" @14
  Header screen=auto தலைமை
    Property ஆரம்ப_பக்கம்
      String "முகப்பு" @4
    Property சின்னம்
      String "i.png" @4
    Property பக்கம்
      String "முகப்பு" @4
    Property பின்னணிபடம்
      String "b.png" @4
  none
  Logic
    Print
      String "தொடக்கம்" @9
)"},
        // Every background word is stored under பின்னணி, the last one kept.
        {"header backgrounds",
         "வலைதளம் (\n    தலைமை(பெட்டிபின்னணி : \"#000000\", பின்னணிகாணொளி : \"v.mp4\", பின்னணி : நிறம்.நீலம்)\n"
         "    குமரி()\n    வரையறை()\n)\n",
         "WebApp MyApp\n  none\n  Header screen=auto தலைமை\n    Property பின்னணி\n      Color name=நீலம்\n"
         "    Property பின்னணிகாணொளி\n      String \"v.mp4\" @2\n  none\n  Logic\n"},
        // சுற்றளவு : followed by another word: the size is fixed at 0 x 0 and
        // the word is the next property.
        {"a screen clause without sizes",
         R"(வலைதளம் ஆ (
    தலைமை(சுற்றளவு : பெயர் : 3)
    குமரி()
    வரையறை()
)
)",
         R"(WebApp ஆ
  none
  Header screen=0x0 தலைமை
    Property பெயர்
      Number 3 @2
  none
  Logic
)"},
    });
}

// An animation prints as a line of its own under the widget, ahead of the properties, and is not
// itself a property. Number targets print bare and text targets in quotes, which shows how each
// was read: அகலம்=300 beside நிறம்='#ff0000'.
TEST(Animation, Clauses) {
    // In the last row the later clause starts again from the defaults and does not merge: the
    // first sets the duration to 1, yet the result shows duration=0 with the second clause's
    // curve.
    expectTrees({
        {"an empty clause keeps the defaults", "உரை(\"அ\", அசைவூட்டம்())\n",
         "Widget உரை @1\n  Animation duration=0 curve=linear\n  Property உரை\n    String \"அ\" @1\n"},
        {"every key, with targets",
         "உரை(\"அ\", அசைவூட்டம்(காலம் : 300, வகை : \"easeIn\", நிலைமை : \"hover\", இலக்கு : (அகலம் : 300, நிறம் : "
         "\"#ff0000\")))\n",
         "Widget உரை @1\n  Animation duration=300 curve=easeIn trigger=hover அகலம்=300 நிறம்='#ff0000'\n"
         "  Property உரை\n    String \"அ\" @1\n"},
        // Over several lines: a bare சுட்டி_மேல் is a keyword kind and is
        // skipped; இலக்கு without ":"; a later target replaces an earlier
        // one; a truth value is no target; an unknown key takes one token
        // of value; a text duration leaves the duration.
        {"settings over several lines",
         R"(உரை("அ", அசைவூட்டம்(
    காலம் : 1.5
    வகை : bounce
    நிலைமை : சுட்டி_மேல்
    இலக்கு (அகலம் : 3, உயரம் : 4, அகலம் : 5, நிறம் : சிவப்பு, வளைவு : மெய்)
    வேறு : 1 2, காலம் : "x"
))
)",
         "Widget உரை @1\n  Animation duration=1.5 curve=bounce அகலம்=5 உயரம்=4 நிறம்='சிவப்பு'\n"
         "  Property உரை\n    String \"அ\" @1\n"},
        {"a trigger written as a text", "உரை(\"அ\", அசைவூட்டம்(நிலைமை : \"சுட்டி_மேல்\"))\n",
         "Widget உரை @1\n  Animation duration=0 curve=linear trigger=சுட்டி_மேல்\n  Property உரை\n    String \"அ\" @1\n"},
        {"a later clause replaces an earlier one",
         "உரை(\"அ\", அசைவூட்டம்(காலம் : 1), அசைவூட்டம்(வகை : elastic))\n",
         "Widget உரை @1\n  Animation duration=0 curve=elastic\n  Property உரை\n    String \"அ\" @1\n"},
    });
}

// Insert, update and delete are expressions, so each sits inside an ExprStmt; the read form is a
// statement and stands at the top with its own line. Insert and update have two children, the path
// and a Map, whereas a read lists its statements straight after the path.
TEST(RealtimeDatabase, FourForms) {
    // A key is plain text whether quoted or bare, while the same word after the ":" is a variable:
    // பெயர் : பெயர் prints an Entry holding a Name. Empty braces still give an insert its Map,
    // without entries, and a read just its path. The print after the delete must come out as a
    // statement of its own.
    expectTrees({
        {"insert", "நிகழ்நேர.தரவுசேர்(\"பயனர்கள்/\" கூட்டு பெயர்) { பெயர் : பெயர், \"வயது\" : 20 }\n",
         R"(ExprStmt
  RTDBInsert @1
    Binary கூட்டு @1
      String "பயனர்கள்/" @1
      Name பெயர் @1
    Map @1
      Entry பெயர்
        Name பெயர் @1
      Entry வயது
        Number 20 @1
)"},
        // The brace on the next line, entries on their own lines, a
        // trailing comma; the nodes keep the keyword's line.
        {"update over several lines", R"(நிகழ்நேர.தரவுமாற்று(பாதை)
{
    முடிந்தது : மெய்,
    எண் : 5,
}
)",
         R"(ExprStmt
  RTDBUpdate @1
    Name பாதை @1
    Map @1
      Entry முடிந்தது
        Bool மெய் @3
      Entry எண்
        Number 5 @4
)"},
        {"delete takes no brace block", "நிகழ்நேர.தரவுஅழி(பாதை)\nஅச்சிடு(1)\n",
         "ExprStmt\n  RTDBDelete @1\n    Name பாதை @1\nPrint\n  Number 1 @2\n"},
        {"read with statements", R"(நிகழ்நேர.தரவுபடி("பயனர்கள்") {
    அச்சிடு(தரவு["பெயர்"])
    நிகழ்நேர.தரவுஅழி("பழையது")
}
)",
         R"(RTDBRead @1
  String "பயனர்கள்" @1
  Print
    Index @2
      Name தரவு @2
      String "பெயர்" @2
  ExprStmt
    RTDBDelete @3
      String "பழையது" @3
)"},
        {"a repeated key stays a separate entry", "நிகழ்நேர.தரவுசேர்(ப) { அ : 1, அ : 2 }\n",
         "ExprStmt\n  RTDBInsert @1\n    Name ப @1\n    Map @1\n      Entry அ\n        Number 1 @1\n      Entry அ\n"
         "        Number 2 @1\n"},
        {"empty blocks", "நிகழ்நேர.தரவுசேர்(ப) {}\nநிகழ்நேர.தரவுபடி(ப) {}\n",
         "ExprStmt\n  RTDBInsert @1\n    Name ப @1\n    Map @1\nRTDBRead @2\n  Name ப @2\n"},
    });
}

// Sizes and durations are read the same whatever the program's locale, and a
// number in Tamil digits fails as the standard conversion does.
TEST(NumberConversions, IndependentOfTheLocale) {
    // With this facet a stream writes 1.5 as 1,5 and stops reading "1.5" after the 1, so a
    // conversion that follows the global locale would change the trees.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The call returns the locale it replaces, kept for restoring below. The new locale owns the
    // facet and deletes it, so there is no delete here. Streams pick up the global locale when
    // they are constructed, so it must be set before the trees are made.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::string tree = webTreeOf("உரை(\"அ\", அசைவூட்டம்(காலம் : 1.5, இலக்கு(அகலம் : 2.25)))\n");
    // The second source covers the other fractional sizes: window width and height, and the text
    // size.
    std::string sizes = webTreeOf("வலைதளம் (\n    தலைமை(சுற்றளவு : அகலம் : 800.5, உயரம் : 600.25)\n"
                                  "    குமரி(உரை(\"அ\", உரைபாணி(அளவு : 12.5)))\n    வரையறை()\n)\n");
    // Restored before the checks, so that failure messages and later tests run under the earlier
    // locale.
    std::locale::global(previous);
    EXPECT_EQ(tree, "Widget உரை @1\n  Animation duration=1.5 curve=linear அகலம்=2.25\n  Property உரை\n    String \"அ\" @1\n");
    EXPECT_EQ(sizes, "WebApp MyApp\n  none\n  Header screen=800.5x600.25 தலைமை\n  Widget உரை @3\n    TextStyle size=12.5\n"
                     "    Property உரை\n      String \"அ\" @3\n  Logic\n");
}

// ௧ is 1 and ௦ is 0, so ௧௦ must come out as a duration of 10, and ௨௫ as a width of 25. The
// converted values show in the head lines in ordinary digits; a literal node keeps its source
// text, which is why the padding row has both padding=8 and Number ௮.
TEST(NumberConversions, TamilDigitsReadAsTheirValues) {
    expectTrees({
        {"an animation's duration and target", "உரை(\"அ\", அசைவூட்டம்(காலம் : ௧௦, இலக்கு(அகலம் : ௨௫)))\n",
         "Widget உரை @1\n  Animation duration=10 curve=linear அகலம்=25\n  Property உரை\n    String \"அ\" @1\n"},
        {"a flexible area's share", "நெகிழ்வு(பங்கு : ௨)\n", "Flexible flex=2 நெகிழ்வு\n"},
        {"a text style's size and weight", "உரை(உரைபாணி(அளவு : ௧௨, தடிமன் : ௭௦௦))\n",
         "Widget உரை @1\n  TextStyle size=12 weight=700\n"},
        {"a padding's amount (its property keeps the digits as written)", "உள்_இவெ(அளவு : ௮)\n",
         "Padding padding=8 உள்_இவே\n  Property அளவு\n    Number ௮ @1\n"},
        {"the window size",
         "வலைதளம் (\n    தலைமை(சுற்றளவு : அகலம் : ௮௦௦, உயரம் : ௬௦௦)\n    குமரி()\n    வரையறை()\n)\n",
         "WebApp MyApp\n  none\n  Header screen=800x600 தலைமை\n  none\n  Logic\n"},
    });
}

TEST(NumberConversions, NumbersPastTheirTypeAreReportedAtTheirLine) {
    // Forty digits, about 1.23e39, against a float's largest value of about 3.4e38. A double would
    // hold it, so the rows fail if the range is checked against the wider type.
    const std::string beyondFloat = "1234567890123456789012345678901234567890";
    // Each row gives a name, a source, the expected code and the expected line. The same code is
    // expected for int and float values, whichever construct the number belongs to.
    expectReports({
        {"a share past an int", "நெகிழ்வு(\n    பங்கு : 2147483648)\n", "ஒவெ-305", 2},
        {"a duration past a float", "உரை(\"அ\", அசைவூட்டம்(\n    காலம் : " + beyondFloat + "))\n", "ஒவெ-305", 2},
        {"a target past a float", "உரை(\"அ\", அசைவூட்டம்(இலக்கு(\n    அகலம் : " + beyondFloat + ")))\n", "ஒவெ-305", 2},
        {"a text size past a float", "உரை(உரைபாணி(\n    அளவு : " + beyondFloat + ".5))\n", "ஒவெ-305", 2},
        {"a padding past a float", "உள்_இவெ(அளவு : " + beyondFloat + ")\n", "ஒவெ-305", 1},
        {"a window width past a float",
         "வலைதளம் (\n    தலைமை(சுற்றளவு : அகலம் : " + beyondFloat + ", உயரம் : 600)\n    குமரி()\n    வரையறை()\n)\n",
         "ஒவெ-305", 2},
    });
    // The largest of each still fits.
    EXPECT_EQ(webTreeOf("நெகிழ்வு(பங்கு : 2147483647)\n"), "Flexible flex=2147483647 நெகிழ்வு\n");
}

}  // namespace
