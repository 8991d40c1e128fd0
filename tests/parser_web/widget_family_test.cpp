// The layout families (columns, rows, stacks, wraps, expanded and flexible
// areas, spacers, padding) and the containers and collections (boxes,
// grids, list views, snack bars, text buttons).
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "tree_cases.h"

namespace {

// What follows the ( decides the form. A widget starts the list form, where the list holds the
// children. A key with its : starts the property form, where the first list holds settings and an
// optional second list the children. The alignment goes into its own field, so சீரமைப்பு : மையம்
// shows as align=4 on the head line and not as a property. Columns, rows, stacks and wraps print
// no "@" because their nodes carry no line, while the உரை widgets do.
TEST(LayoutFamilies, ColumnsRowsStacksWraps) {
    // Properties are expected in the order of their keys, not of the source: the spacer written
    // அளவு, அகலம், பங்கு prints flex, அகலம், உயரம், with Latin keys before Tamil ones. பங்கு has
    // two roles, a widget word that makes a flexible with share 1, and a key of the spacer that is
    // stored as flex.
    expectTrees({
        {"column, list form", "நெடுவரிசை(உரை(\"அ\"), உரை(\"ஆ\"))\n",
         "Column நெடுவரிசை\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"
         "  Widget உரை @1\n    Property உரை\n      String \"ஆ\" @1\n"},
        {"row, property form with children", "கிடைவரிசை(சீரமைப்பு : மையம், இடைவெளி : 10)(உரை(\"அ\"))\n",
         "Row கிடைவரிசை align=4\n  Property இடைவெளி\n    Number 10 @1\n  Widget உரை @1\n"
         "    Property உரை\n      String \"அ\" @1\n"},
        {"row without a children list", "கிடைவரிசை(சீரமைப்பு : மையம், அசைவூட்டம்(காலம் : 5), அகலம் : 50)\n",
         "Row கிடைவரிசை align=4\n  Animation duration=5 curve=linear\n  Property அகலம்\n    Number 50 @1\n"},
        {"stack, children on the next line", "அடுக்கி(உயரம் : 100)\n    (உரை(\"அ\"))\n",
         "Widget அடுக்கி\n  Property உயரம்\n    Number 100 @1\n  Widget உரை @2\n    Property உரை\n"
         "      String \"அ\" @2\n"},
        // In a column: a wrap, a flexible written பங்கு, a bare spacer and a
        // spacer whose அளவு is its height.
        {"wraps, shares and spacers as children",
         "நெடுவரிசை(மடிப்பு(இடைவெளி : 4)(உரை(\"அ\")), பங்கு(உரை(\"ஆ\")), வெற்றிடம், வெற்றிடம்(அளவு : 20, அகலம் : 5, "
         "பங்கு : 2))\n",
         R"(Column நெடுவரிசை
  Widget மடிப்பு
    Property இடைவெளி
      Number 4 @1
    Widget உரை @1
      Property உரை
        String "அ" @1
  Flexible flex=1 நெகிழ்வு
    Widget உரை @1
      Property உரை
        String "ஆ" @1
  Widget வெற்றிடம்
  Widget வெற்றிடம்
    Property flex
      Number 2 @1
    Property அகலம்
      Number 5 @1
    Property உயரம்
      Number 20 @1
)"},
    });
}

// A column holding a padded, right-aligned row with a text field, and an
// alert whose visibility is a variable (its title is not an identifier and
// is skipped).
TEST(LayoutFamilies, AFormInAColumn) {
    const char* source = R"(நெடுவரிசை(
    உள்_இவெ(அளவு : 16)(கிடைவரிசை(சீரமைப்பு : மைய_வலது)(உரை("பெயர்"), உரைபெட்டி(குறிப்பு : "உங்கள் பெயர்", அடையாளம் : "பெயர்", அகலம் : 200, உரைபாணி(அளவு : 14))))
    எச்சரிக்கை(தலைப்பு : "x", காட்டு : காட்டவா, செய்தி : "சேமிக்கவா?")(
        உரைபொத்தான்(உரை("சரி"), அழுத்தினால் : மூடு)
    )
)
)";
    // The உரைபாணி group fills the text style and leaves no property, hence "TextStyle size=14".
    // The alert shows align=4 though the source sets no alignment: that is its own default. Inside
    // the text button உரை("சரி") becomes the property உரை, not a child widget as in the row. The
    // padding is printed as உள்_இவே although the source spells it உள்_இவெ; both spellings end in
    // the same type name.
    EXPECT_EQ(webTreeOf(source), R"(Column நெடுவரிசை
  Padding padding=16 உள்_இவே
    Property அளவு
      Number 16 @2
    Row கிடைவரிசை align=5
      Widget உரை @2
        Property உரை
          String "பெயர்" @2
      Widget உரைபெட்டி @2
        TextStyle size=14
        Property அகலம்
          Number 200 @2
        Property அடையாளம்
          String "பெயர்" @2
        Property குறிப்பு
          String "உங்கள் பெயர்" @2
  Widget எச்சரிக்கை align=4 @3
    Property காட்டு
      Name காட்டவா @3
    Property செய்தி
      String "சேமிக்கவா?" @3
    Widget உரைபொத்தான்
      Property அழுத்தினால்
        Name மூடு @4
      Property உரை
        String "சரி" @4
)");
}

TEST(LayoutFamilies, FlexAndPadding) {
    // A flexible takes its child in the same list as its share, whereas padding wants the child in
    // a second list after the amount, even when the first list is empty.
    expectTrees({
        {"flexible with a share and a child", "நெகிழ்வு(பங்கு : 2, உரை(\"அ\"))\n",
         "Flexible flex=2 நெகிழ்வு\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"},
        // A decimal share leaves 1; a later ratio overrides; an id is kept.
        {"flexible share, ratio and id", "நெகிழ்வு(பங்கு : 1.5, விகிதம் : 3, அடையாளம் : \"x\")\n",
         "Flexible flex=3 நெகிழ்வு\n  Property அடையாளம்\n    String \"x\" @1\n"},
        {"expanded keeps its share", "விரிவாக்கம்(பங்கு : 2)\n", "Expanded விரிவாக்கம்\n  Property flex\n    Number 2 @1\n"},
        {"padding", "உள்_இவெ(அளவு : 8)(உரை(\"அ\"))\n",
         "Padding padding=8 உள்_இவே\n  Property அளவு\n    Number 8 @1\n  Widget உரை @1\n    Property உரை\n"
         "      String \"அ\" @1\n"},
        {"padding without an amount", "உள்_இவே()(உரை(\"அ\"))\n",
         "Padding padding=0 உள்_இவே\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"},
        {"a decimal amount is kept but sets no padding", "உள்_இவெ(அளவு : 2.5)\n",
         "Padding padding=0 உள்_இவே\n  Property அளவு\n    Double 2.5 @1\n"},
    });
}

// A grid stores its settings under Latin keys: அகலம் becomes width, அளவு becomes height and
// குறுக்கு_எண்ணிக்கை becomes cols. Inside the இவெ group the same words mean gaps, so அகலம் : 12
// gives h_gap and உயரம் : 8 gives v_gap. A list view keeps its keys as written, which is why உயரம்
// : 300 stays உயரம்.
TEST(ContainerFamilies, GridsAndLists) {
    // Cells and list items may be separated by a comma or by a line break. A list tile keeps the
    // statements of அழுத்தினால்( ) in its on-press list, printed under "OnPress"; a box or a text
    // button stores the same form as the property அழுத்தினால் holding an expression.
    expectTrees({
        {"grid with gaps",
         "கட்டம்_காட்சி(cols : 3, இவெ(உயரம் : 8, அகலம் : 12), அகலம் : 300, அளவு : 40)(உரை(\"அ\"), உரை(\"ஆ\"))\n",
         R"(GridView கட்டம்_காட்சி
  Property cols
    Number 3 @1
  Property h_gap
    Number 12 @1
  Property height
    Number 40 @1
  Property v_gap
    Number 8 @1
  Property width
    Number 300 @1
  Widget உரை @1
    Property உரை
      String "அ" @1
  Widget உரை @1
    Property உரை
      String "ஆ" @1
)"},
        {"empty grid", "கட்டம்_காட்சி()()\n", "GridView கட்டம்_காட்சி\n"},
        {"grid of cards", "கட்டம்_காட்சி(குறுக்கு_எண்ணிக்கை : 2)(\n    அட்டை(உரை(\"அ\"))\n    அட்டை(உரை(\"ஆ\"))\n)\n",
         R"(GridView கட்டம்_காட்சி
  Property cols
    Number 2 @1
  Widget அட்டை @2
    Widget உரை @2
      Property உரை
        String "அ" @2
  Widget அட்டை @3
    Widget உரை @3
      Property உரை
        String "ஆ" @3
)"},
        // அளவு is a height: inside the gap group it is the vertical gap.
        {"grid: அளவு inside and outside the gap group", "கட்டம்_காட்சி(இவெ(அளவு : 8), அளவு : 9)()\n",
         "GridView கட்டம்_காட்சி\n  Property height\n    Number 9 @1\n  Property v_gap\n    Number 8 @1\n"},
        // No section-word guard here: குமரி is read as a generic widget.
        {"a section word in a list view is a widget", "பட்டியல்_காட்சி(உரை(\"அ\"), குமரி(\"ஆ\"))\n",
         "ListView பட்டியல்_காட்சி\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"
         "  Widget குமரி @1\n    Property உரை\n      String \"ஆ\" @1\n"},
        {"list view, list form", "பட்டியல்_காட்சி(உரை(\"அ\"), உரை(\"ஆ\"))\n",
         "ListView பட்டியல்_காட்சி\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"
         "  Widget உரை @1\n    Property உரை\n      String \"ஆ\" @1\n"},
        {"a list view of list tiles",
         "பட்டியல்_காட்சி(உயரம் : 300)(\n    பட்டியல்_உருப்படி(பெயர் : \"அ\", அழுத்தினால்(அச்சிடு(\"ஆ\")))\n"
         "    பட்டியல்_உருப்படி(பெயர் : \"இ\")\n)\n",
         R"(ListView பட்டியல்_காட்சி
  Property உயரம்
    Number 300 @1
  Widget பட்டியல்_உருப்படி @2
    Property பெயர்
      String "அ" @2
    OnPress
      Print
        String "ஆ" @2
  Widget பட்டியல்_உருப்படி @3
    Property பெயர்
      String "இ" @3
)"},
    });
}

// The form of a box depends on whether the alignment comes first on the line of the (. If it does,
// the alignment fills the field, and the பெட்டி_பாணி group in the second list is merged into the
// box: பெட்டிபின்னணி : "#fff" ends up as the colour property பின்னணி of the box. Otherwise the
// alignment is stored as a plain property without align=, and the group stays a child widget with
// its own properties.
TEST(ContainerFamilies, BoxesSnackBarsTextButtons) {
    // A snack bar starts with the background #333333. A text such as "green" replaces that field
    // and is also kept as a property, while a hex colour is kept only as a property. A widget
    // given as செய்தி becomes a child, a text becomes a property. The style keys of a text button
    // get the prefix style_, so அளவு : 12 in the group cannot clash with a key of the button
    // itself. Words without a value, like தனி and வெறுமை, leave no trace in the tree.
    expectTrees({
        {"box, alignment form with a style group",
         "பெட்டி(சீரமைப்பு : மையம்)(அகலம் : 100, உரை(\"அ\"), பெட்டி_பாணி(பெட்டிபின்னணி : \"#fff\", வளைவு : 8), "
         "விகிதம் : 2, அழுத்தினால் : f())\n",
         R"(Container பெட்டி align=4
  Property ratio
    Number 2 @1
  Property அகலம்
    Number 100 @1
  Property அழுத்தினால்
    Call @1
      Name f @1
  Property பின்னணி
    Color hex=#fff
  Property வளைவு
    Number 8 @1
  Widget உரை @1
    Property உரை
      String "அ" @1
)"},
        // Plain form: the alignment is a key, பின்னணி is skipped, the style
        // group is a child widget, on-press spans lines.
        {"box, plain form",
         "பெட்டி(உரை(\"அ\"), சீரமைப்பு : மையம், பின்னணி : \"#fff\", பெட்டி_பாணி(வளைவு : 8), அழுத்தினால்(\n    f()\n))\n",
         R"(Container பெட்டி
  Property அழுத்தினால்
    Call @2
      Name f @2
  Property சீரமைப்பு
    Name மையம் @1
  Widget உரை @1
    Property உரை
      String "அ" @1
  Widget பெட்டி_பாணி @1
    Property வளைவு
      Number 8 @1
)"},
        // பின்னணி is no key of the box-style group.
        {"box-style group: image, shadow and sizes",
         "பெட்டி(சீரமைப்பு : கீழ்_வலது)(பெட்டி_பாணி(பின்னணிபடம் : \"p.png\", நிழல் : 4, அகலம் : 10, உயரம் : 20, "
         "பின்னணி : \"#fff\"))\n",
         "Container பெட்டி align=8\n  Property அகலம்\n    Number 10 @1\n  Property உயரம்\n    Number 20 @1\n"
         "  Property நிழல்\n    Number 4 @1\n  Property பின்னணிபடம்\n    String \"p.png\" @1\n"},
        // After a line break the alignment word is an ordinary key.
        {"box whose alignment does not come first", "பெட்டி(\nசீரமைப்பு : மையம்)\n",
         "Container பெட்டி\n  Property சீரமைப்பு\n    Name மையம் @2\n"},
        // A colour background leaves the field; காலம் has no effect.
        {"snack bar with a widget message",
         "அறிவிப்பு_பட்டை(செய்தி : உரை(\"சேமி\"), பின்னணி : \"#00ff00\", காலம் : 500, உரை : \"x\")\n",
         R"(SnackBar bg=#333333 content=0 அறிவிப்பு_பட்டை
  Property உரை
    String "x" @1
  Property பின்னணி
    Color hex=#00ff00
  Widget உரை @1
    Property உரை
      String "சேமி" @1
)"},
        {"snack bar with a text message and a named background",
         "அறிவிப்பு_பட்டை(செய்தி : \"சேமிக்கப்பட்டது\", பின்னணி : \"green\", நிறம் : \"x\", தனி)\n",
         "SnackBar bg=green அறிவிப்பு_பட்டை\n  Property செய்தி\n    String \"சேமிக்கப்பட்டது\" @1\n"
         "  Property நிறம்\n    String \"x\" @1\n  Property பின்னணி\n    String \"green\" @1\n"},
        {"the last widget message is the content", "அறிவிப்பு_பட்டை(செய்தி : உரை(\"அ\"), செய்தி : உரை(\"ஆ\"))\n",
         "SnackBar bg=#333333 content=1 அறிவிப்பு_பட்டை\n  Widget உரை @1\n    Property உரை\n      String \"அ\" @1\n"
         "  Widget உரை @1\n    Property உரை\n      String \"ஆ\" @1\n"},
        {"text button",
         "உரைபொத்தான்(உரை(\"சேமி\"), அழுத்தினால் : f, உரைபொ_பாணி(நிறம் : \"#fff\", அளவு : 12, வெறுமை), அடையாளம் : \"b\")\n",
         R"(Widget உரைபொத்தான்
  Property style_அளவு
    Number 12 @1
  Property style_நிறம்
    Color hex=#fff
  Property அடையாளம்
    String "b" @1
  Property அழுத்தினால்
    Name f @1
  Property உரை
    String "சேமி" @1
)"},
        {"text button: உரை : is no text, உரை followed by a text is",
         "உரைபொத்தான்(உரை : \"சேமி\", உரை \"ஆ\", அழுத்தினால்(g()))\n",
         "Widget உரைபொத்தான்\n  Property அழுத்தினால்\n    Call @1\n      Name g @1\n  Property உரை\n    String \"ஆ\" @1\n"},
    });
}

// A box with a style group and a snack bar, inside a page.
TEST(ContainerFamilies, InsideAPage) {
    // The application has neither a name nor a database section, which exercises both fallbacks:
    // the name MyApp and "none" for the absent part. The style group and the snack bar are
    // separated by a line break only.
    const char* source = R"(வலைதளம் (
    தலைமை()
    குமரி(
        பெட்டி(சீரமைப்பு : மையம்)(
            பெட்டி_பாணி(பெட்டிபின்னணி : "#eeeeee", வளைவு : 12)
            அறிவிப்பு_பட்டை(
                செய்தி : உரை("சேமிக்கப்பட்டது"),
                பின்னணி : "கருப்பு"
            )
        )
    )
    வரையறை()
)
)";
    // The body section has no node of its own; its single widget hangs directly under WebApp,
    // between the header and the logic. The header is empty, so the screen setting falls back to
    // auto, and the empty logic section still prints its "Logic" line. The background "கருப்பு" is
    // a name and not a hex colour, so it shows both as bg= and as a property, as with "green"
    // above.
    EXPECT_EQ(webTreeOf(source), R"(WebApp MyApp
  none
  Header screen=auto தலைமை
  Container பெட்டி align=4
    Property பின்னணி
      Color hex=#eeeeee
    Property வளைவு
      Number 12 @5
    SnackBar bg=கருப்பு content=0 அறிவிப்பு_பட்டை
      Property பின்னணி
        String "கருப்பு" @8
      Widget உரை @7
        Property உரை
          String "சேமிக்கப்பட்டது" @7
  Logic
)");
}

}  // namespace
