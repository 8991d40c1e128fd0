// Generic widgets (positional arguments, properties, style groups, on-press
// and alignment clauses, children) and the card, list tile and alert.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "tree_cases.h"

namespace {

// Positional arguments are numbered apart from named ones. The first goes into the property உரை,
// the second into arg1: in the first row 5 becomes arg1 although அளவு follows it. A named உரை does
// not use up the first position, so the "ஆ" after it still lands in உரை and replaces "அ". Nested
// widgets become children, never properties, and are printed after them.
TEST(GenericWidget, ArgumentsAndProperties) {
    // Each row is a label, a source and the tree it must print. Properties are printed in the
    // order of their names, not of the source, so arg1 comes before அளவு and அளவு before உரை. The
    // number after @ is the line a node was read on: a widget keeps the line of its word even when
    // its list opens on the next one.
    expectTrees({
        {"positional arguments and a property", "உரை(\"வணக்கம்\", 5, அளவு : 20)\n",
         "Widget உரை @1\n  Property arg1\n    Number 5 @1\n  Property அளவு\n    Number 20 @1\n"
         "  Property உரை\n    String \"வணக்கம்\" @1\n"},
        {"a later write of உரை wins", "உரை(உரை : \"அ\", \"ஆ\")\n",
         "Widget உரை @1\n  Property உரை\n    String \"ஆ\" @1\n"},
        {"arguments over several lines", "உரை(\n    \"அ\",\n    அளவு : 20\n)\n",
         "Widget உரை @1\n  Property அளவு\n    Number 20 @3\n  Property உரை\n    String \"அ\" @2\n"},
        {"the word and its ( on separate lines", "உரை\n(\"அ\")\n",
         "Widget உரை @1\n  Property உரை\n    String \"அ\" @2\n"},
        // A nested widget is a child; பக்கம்( … ) inside a list is a widget
        // too, and அடையாளம் is a key.
        {"children, ids and a page child",
         "தேடல்_பட்டை(அடையாளம் : \"தேடு\", உரை(\"அ\"), பக்கம்(\"முகப்பு\"))\n",
         R"(Widget தேடல்_பட்டை @1
  Property அடையாளம்
    String "தேடு" @1
  Widget உரை @1
    Property உரை
      String "அ" @1
  Widget பக்கம் @1
    Property உரை
      String "முகப்பு" @1
)"},
        {"a wrap word inside a list is a wrap", "உரை(மடிப்பு(உரை(\"அ\")))\n",
         "Widget உரை @1\n  Widget மடிப்பு\n    Widget உரை @1\n      Property உரை\n        String \"அ\" @1\n"},
    });
}

// A text style is stored in two places: size, colour, weight, alignment, font and underline go
// into one TextStyle node, while layout keys such as அகலம் become style_ properties of the widget.
// With layout keys alone no TextStyle is printed. A button style stores everything as style_
// properties, and a text starting with # given for a colour key becomes a Color node instead of a
// String.
TEST(GenericWidget, StyleGroups) {
    // The key written and the key stored may differ: in a button style அளவு is kept as style_உயரம்
    // and பொபின்னணி as style_பின்னணி. The weight "bold" becomes 700 and "normal" 400. For colour
    // and alignment the name after the dot counts, so நிறம்.நீலம் gives நீலம் and x.மையம் gives
    // மையம். Groups of one widget write into the same set of properties, so the search bar ends up
    // with keys from both of its groups.
    expectTrees({
        {"text style", "உரை(\"அ\", உரைபாணி(தடிமன் : \"bold\", அளவு : 18))\n",
         "Widget உரை @1\n  TextStyle size=18 weight=700\n  Property உரை\n    String \"அ\" @1\n"},
        {"text style: the other keys",
         "உரை(\"அ\", உரைபாணி(தடிமன் : \"normal\", அடிக்குறிப்பு : மெய், எழுத்துரு : \"a.ttf\", சீரமைப்பு : \"center\", "
         "நிறம் : நிறம்.நீலம்))\n",
         "Widget உரை @1\n  TextStyle color=நீலம் weight=400 align=center font=a.ttf underline\n"
         "  Property உரை\n    String \"அ\" @1\n"},
        // A number weight stays as written; a layout key becomes a style_
        // property; an unknown key is dropped; a value of the wrong kind
        // leaves the field.
        {"text style: layout keys and dropped keys",
         "உரை(\"அ\", பாணி(தடிமன் : 600, அகலம் : 100, வேறு : 3, அளவு : \"பெரிது\", உரைசீரமைப்பு : x.மையம்))\n",
         "Widget உரை @1\n  TextStyle weight=600 align=மையம்\n  Property style_அகலம்\n    Number 100 @1\n"
         "  Property உரை\n    String \"அ\" @1\n"},
        // அளவு is a height here; unknown tokens are skipped one by one.
        {"button style",
         "பொத்தான்(\"அ\", பொ_பாணி(அளவு : 40, பொபின்னணி : \"#ff0000\", வளைவு : 8, கரை_நிறம் : \"#000000\", "
         "மேம்படுத்தப்பட்ட_நிறம் : \"#111111\", தெரியாதது : 5, எழுத்து_நிறம் : \"#222222\"))\n",
         R"(Widget பொத்தான் @1
  Property style_உயரம்
    Number 40 @1
  Property style_எழுத்து_நிறம்
    Color hex=#222222
  Property style_கரை_நிறம்
    Color hex=#000000
  Property style_பின்னணி
    Color hex=#ff0000
  Property style_மேம்படுத்தப்பட்ட_நிறம்
    Color hex=#111111
  Property style_வளைவு
    Number 8 @1
  Property உரை
    String "அ" @1
)"},
        {"button style: the size, shadow and border keys",
         "பொத்தான்(பொ_பாணி(நிழல் : 2, அகலம் : 80, உயரம் : 30, கரை_அளவு : 1))\n",
         "Widget பொத்தான் @1\n  Property style_அகலம்\n    Number 80 @1\n  Property style_உயரம்\n    Number 30 @1\n"
         "  Property style_கரை_அளவு\n    Number 1 @1\n  Property style_நிழல்\n    Number 2 @1\n"},
        {"text style: every layout key", "உரை(\"அ\", உரைபாணி(உயரம் : 1, வளைவு : 2, பின்னணி : \"#fff\", நிழல் : 3))\n",
         "Widget உரை @1\n  Property style_உயரம்\n    Number 1 @1\n  Property style_நிழல்\n    Number 3 @1\n"
         "  Property style_பின்னணி\n    Color hex=#fff\n  Property style_வளைவு\n    Number 2 @1\n"
         "  Property உரை\n    String \"அ\" @1\n"},
        // The search style takes field background, not shadow; the alert
        // style takes shadow.
        {"keyed style groups",
         "தேடல்_பட்டை(தேடல்_பாணி(களப்பின்னணி : \"#eeeeee\", அகலம் : 200, நிழல் : 3), "
         "எச்சரிக்கை_பாணி(நிழல் : 4, பின்னணி : \"#fff\"))\n",
         R"(Widget தேடல்_பட்டை @1
  Property style_அகலம்
    Number 200 @1
  Property style_களப்பின்னணி
    Color hex=#eeeeee
  Property style_நிழல்
    Number 4 @1
  Property style_பின்னணி
    Color hex=#fff
)"},
    });
}

// An on-press clause has two results. A lone expression, after a colon or in parentheses, is
// stored as the property அழுத்தினால். A statement such as அச்சிடு, or several statements, becomes
// an OnPress block instead. Code that handles a press has to look for both forms, since a widget
// in these rows carries one or the other.
TEST(GenericWidget, OnPressAndAlignment) {
    // In the row that begins with a database word, the deletion is followed by a print, so the
    // list stays a block and the deletion is wrapped in an ExprStmt; a line break is enough to
    // separate the two. Alignment is printed as a number on the widget's own line, 4 for மையம் and
    // 1 for மேல்_மையம், and is left out when none was accepted. A qualifier such as X. before the
    // name makes no difference.
    expectTrees({
        {"on-press as an expression", "பொத்தான்(அழுத்தினால் : எண் = எண் கூட்டு 1)\n",
         "Widget பொத்தான் @1\n  Property அழுத்தினால்\n    Assign எண் = @1\n      Binary கூட்டு @1\n"
         "        Name எண் @1\n        Number 1 @1\n"},
        {"on-press with statements", "பொத்தான்(அழுத்தினால்(அச்சிடு(\"சரி\")))\n",
         "Widget பொத்தான் @1\n  OnPress\n    Print\n      String \"சரி\" @1\n"},
        {"on-press with one expression in parentheses", "பொத்தான்(அழுத்தினால்(f()))\n",
         "Widget பொத்தான் @1\n  Property அழுத்தினால்\n    Call @1\n      Name f @1\n"},
        {"on-press statements over lines, a database word first",
         "பொத்தான்(அழுத்தினால்(\n    நிகழ்நேர.தரவுஅழி(\"அ\")\n    அச்சிடு(1)\n))\n",
         "Widget பொத்தான் @1\n  OnPress\n    ExprStmt\n      RTDBDelete @2\n        String \"அ\" @2\n"
         "    Print\n      Number 1 @3\n"},
        {"alignment by name", "உரை(\"அ\", சீரமைப்பு : மையம்)\n",
         "Widget உரை align=4 @1\n  Property உரை\n    String \"அ\" @1\n"},
        {"alignment given as a text is no alignment", "உரை(\"அ\", சீரமைப்பு : \"மையம்\")\n",
         "Widget உரை @1\n  Property உரை\n    String \"அ\" @1\n"},
        {"a second alignment replaces the first", "உரை(\"அ\", சீரமைப்பு : X.கீழ்_வலது, சீரமைப்பு : மேல்_மையம்)\n",
         "Widget உரை align=1 @1\n  Property உரை\n    String \"அ\" @1\n"},
    });
}

// These three widgets do not share the generic argument rules, so a change to the generic ones
// need not reach them. An alert without an alignment gets 4, the number of மையம், while a card
// without one gets none. Both lists of an alert fill the same widget: properties, style keys,
// children and alignment may come from either, and கீழ்_மையம் in the second list replaces the
// default with 7.
TEST(CardListTileAlert, OwnArgumentRules) {
    expectTrees({
        // பின்னணி and நிழல் are not identifiers: skipped; the style group
        // stores them.
        {"card",
         "அட்டை(சீரமைப்பு : மையம், உரை(\"அ\"), பின்னணி : \"#ffffff\", அட்டை_பாணி(பின்னணி : \"#ffffff\", வளைவு : 4), "
         "நிழல் : 2, பெயர் : \"x\")\n",
         R"(Widget அட்டை align=4 @1
  Property style_பின்னணி
    Color hex=#ffffff
  Property style_வளைவு
    Number 4 @1
  Property பெயர்
    String "x" @1
  Widget உரை @1
    Property உரை
      String "அ" @1
)"},
        {"a card without alignment", "அட்டை(உரை(\"அ\"))\n",
         "Widget அட்டை @1\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"},
        // Its title is read as a key although its word is a keyword; other
        // keywords (பின்னணி) are skipped, and a widget inside is skipped
        // token by token and its ")" closes the tile.
        {"list tile", "பட்டியல்_உருப்படி(பெயர் : \"அ\", தலைப்பு : \"x\", பின்னணி : \"#fff\", அழுத்தினால்(அச்சிடு(\"ஆ\")))\n",
         "Widget பட்டியல்_உருப்படி @1\n  Property தலைப்பு\n    String \"x\" @1\n  Property பெயர்\n    String \"அ\" @1\n"
         "  OnPress\n    Print\n      String \"ஆ\" @1\n"},
        {"a list tile's title may be a widget", "பட்டியல்_உருப்படி(தலைப்பு : உரை(\"த\"))\n",
         "Widget பட்டியல்_உருப்படி @1\n  Property தலைப்பு\n    WidgetValue @1\n      Widget உரை @1\n        Property உரை\n"
         "          String \"த\" @1\n"},
        {"a widget in a list tile closes it", "பட்டியல்_உருப்படி(பெயர் : \"அ\", உரை(\"x\")\n",
         "Widget பட்டியல்_உருப்படி @1\n  Property பெயர்\n    String \"அ\" @1\n"},
        {"a list tile's database word is an expression", "பட்டியல்_உருப்படி(அழுத்தினால்(நிகழ்நேர.தரவுஅழி(ப)))\n",
         "Widget பட்டியல்_உருப்படி @1\n  Property அழுத்தினால்\n    RTDBDelete @1\n      Name ப @1\n"},
        {"alert with two lists",
         "எச்சரிக்கை(செய்தி : \"அ\", காட்டு : தெரியும்)(உரை(\"ஆ\"), எச்சரிக்கை_பாணி(அகலம் : 300, வளைவு : 9), "
         "சீரமைப்பு : கீழ்_மையம்)\n",
         R"(Widget எச்சரிக்கை align=7 @1
  Property style_அகலம்
    Number 300 @1
  Property காட்டு
    Name தெரியும் @1
  Property செய்தி
    String "அ" @1
  Widget உரை @1
    Property உரை
      String "ஆ" @1
)"},
        {"an alert is centred; its second list may start on the next line", "எச்சரிக்கை(செய்தி : \"அ\")\n(உரை(\"ஆ\"))\n",
         "Widget எச்சரிக்கை align=4 @1\n  Property செய்தி\n    String \"அ\" @1\n  Widget உரை @2\n"
         "    Property உரை\n      String \"ஆ\" @2\n"},
    });
}

}  // namespace
