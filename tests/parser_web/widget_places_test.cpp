// Every widget word in every place where a child widget may stand: the
// child is the same node as in a column. Where no "(" follows a word that
// is also a name or a key, the place reads it as a value or a key.
#include <gtest/gtest.h>

#include <string>

#include "parse_helpers.h"
#include "tree_cases.h"
#include "web_tree_printer.h"

namespace {

// One call of each widget word the parser reads as a widget, with the lists
// its family needs: every kind the widget code generator draws, and பங்கு,
// a flexible area.
const char* const WIDGET_CALLS[] = {
    "உரை(\"அ\")",
    "விரிவாக்கம்(உரை(\"அ\"))",
    "நெகிழ்வு(பங்கு : 2, உரை(\"அ\"))",
    "பங்கு(உரை(\"அ\"))",
    "வெற்றிடம்(அளவு : 20)",
    "பொத்தான்(\"அ\")",
    "தேர்வுபெட்டி(\"அ\")",
    "வட்டத்தேர்வு(\"அ\")",
    "மாற்றி(அடையாளம் : \"அ\")",
    "அளவி(மதிப்பு : 5)",
    "கீழ்வரி(\"அ\")",
    "படம்(பாதை : \"அ.png\")",
    "வட்டபடம்(பாதை : \"அ.png\")",
    "பிரிப்பான்(அகலம் : 100, நிறம் : \"#FF0000\")",
    "அட்டை(உரை(\"அ\"))",
    "சுழல்_காட்டி(அடையாளம் : \"அ\")",
    "முன்னேற்றவரி(மதிப்பு : 40)",
    "தகவல்பட்டை(செய்தி : \"அ\")",
    "எச்சரிக்கை(காட்சி_பெயர் : \"அ\", உரை(\"ஆ\"))",
    "அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\")))",
    "தத்தல்(தத்தல்_உருப்படி(\"அ\"))",
    "பக்கம்(பக்கம் : \"அ\", உரை(\"ஆ\"))",
    "இவெ(அளவு : 8)",
    "அடுக்கி(உரை(\"அ\"))",
    "நெடுவரிசை(உரை(\"அ\"))",
    "கிடைவரிசை(சீரமைப்பு : மையம்)(உரை(\"அ\"))",
    "தேடல்_பட்டை(குறிப்பு : \"அ\")",
    "தேடுபொறி(குறிப்பு : \"அ\")",
    "மடிப்பு(உரை(\"அ\"))",
    "பெட்டி(அகலம் : 10, உரை(\"அ\"))",
    "பட்டியல்_காட்சி(உரை(\"அ\"))",
    "கட்டம்_காட்சி(cols : 2)(உரை(\"அ\"))",
    "உள்_இவே(அளவு : 4)(உரை(\"அ\"))",
    "உள்_இவெ()()",
    "உரைபொத்தான்(உரை(\"அ\"))",
    "உரைபெட்டி(குறிப்பு : \"அ\")",
    "பட்டியல்_உருப்படி(பெயர் : \"அ\")",
    "கடவுமறை(குறிப்பு : \"அ\")",
    "அறிவிப்பு_பட்டை(செய்தி : \"அ\")",
};

// The places, "@" standing for the child; the place is the program's first
// widget, or its page root. The column is where every widget word has
// always been a widget.
struct Place {
    const char* name;
    const char* pattern;
    bool isThePlace = false;  // the child is the page root itself
};

const Place PLACES[] = {
    {"box", "பெட்டி(@)"},
    {"box after its alignment", "பெட்டி(சீரமைப்பு : மையம்)(@)"},
    {"card", "அட்டை(@)"},
    {"alert", "எச்சரிக்கை(@)"},
    {"alert, second list", "எச்சரிக்கை(செய்தி : \"அ\")(@)"},
    {"generic widget", "பொத்தான்(\"அ\", @)"},
    {"row", "கிடைவரிசை(@)"},
    {"stack", "அடுக்கி(@)"},
    // A program's statement மடிப்பு( … ) is a call: the wrap stands as a page root.
    {"wrap", "வலைதளம் சோதனை (தலைமை() குமரி(மடிப்பு(@)) வரையறை())"},
    {"column after its properties", "நெடுவரிசை(இடைவெளி : 4)(@)"},
    {"list", "பட்டியல்_காட்சி(@)"},
    {"grid", "கட்டம்_காட்சி()(@)"},
    {"expanded", "விரிவாக்கம்(@)"},
    {"flexible", "நெகிழ்வு(@)"},
    {"padding", "உள்_இவெ()(@)"},
    {"snack bar message", "அறிவிப்பு_பட்டை(செய்தி : @)"},
    {"page root", "வலைதளம் சோதனை (தலைமை() குமரி(@) வரையறை())", true},
};

// The printed child in the place (the place's only child, or the page root
// itself), or the diagnostic the parse ended in instead.
std::string printedChild(const Place& place, const std::string& call) {
    std::string source = place.pattern;
    source.replace(source.find('@'), 1, call);
    std::string printed;
    CodedDiagnostic run = diagnosticOf([&] {
        Parsed parsed = parseSource(source + "\n");
        const Statement* first = parsed.program.statements.empty() ? nullptr : parsed.program.statements[0].get();
        if (auto app = dynamic_cast<const WebAppNode*>(first)) first = app->body.get();
        const Statement* child = place.isThePlace ? first : nullptr;
        auto widget = dynamic_cast<const WidgetNode*>(first);
        if (!place.isThePlace && widget && widget->children.size() == 1) child = widget->children[0].get();
        printed = child ? printWebStatement(child) : "not one child\n";
    });
    if (!run.code.empty()) return "the report " + run.code + " at line " + std::to_string(run.line) + "\n";
    return printed;
}

TEST(WidgetPlaces, EveryWidgetWordIsTheSameChildInEveryPlace) {
    const Place column = {"column", "நெடுவரிசை(@)"};
    for (const char* call : WIDGET_CALLS) {
        std::string inColumn = printedChild(column, call);
        ASSERT_EQ(inColumn.find("the report"), std::string::npos) << call << "\n" << inColumn;
        ASSERT_NE(inColumn, "not one child\n") << call;
        for (const Place& place : PLACES)
            EXPECT_EQ(printedChild(place, call), inColumn) << call << " in a " << place.name;
    }
}

// A word that is also a name or a key begins a widget only before its "(";
// without one it stays what it was.
TEST(WidgetPlaces, WithoutItsListAWordStaysAValueOrAKey) {
    expectTrees({
        {"names in a generic widget", "உரை(கடவுமறை, பக்கம், பிரிப்பான் கூட்டு 1)\n",
         R"(Widget உரை @1
  Property arg1
    Name பக்கம்
  Property arg2
    Binary கூட்டு @1
      Name பிரிப்பான் @1
      Number 1 @1
  Property உரை
    Name கடவுமறை @1
)"},
        {"a name as a snack bar's message", "அறிவிப்பு_பட்டை(செய்தி : பக்கம்)\nஅறிவிப்பு_பட்டை(செய்தி : கடவுமறை)\n",
         "SnackBar bg=#333333 அறிவிப்பு_பட்டை\n  Property செய்தி\n    Name பக்கம்\n"
         "SnackBar bg=#333333 அறிவிப்பு_பட்டை\n  Property செய்தி\n    Name கடவுமறை @2\n"},
        // A card keeps an identifier key; பங்கு : n is no card key and is
        // passed over.
        {"keys in a card", "அட்டை(பிரிப்பான் : 5, பங்கு : 2)\n",
         "Widget அட்டை @1\n  Property பிரிப்பான்\n    Number 5 @1\n"},
        {"a share and a share widget in an expanded area", "விரிவாக்கம்(பங்கு : 2, பங்கு(உரை(\"அ\")))\n",
         R"(Expanded விரிவாக்கம்
  Property flex
    Number 2 @1
  Flexible flex=1 நெகிழ்வு
    Widget உரை @1
      Property உரை
        String "அ" @1
)"},
        {"the ( on the next line still opens the widget", "பெட்டி(கடவுமறை\n(குறிப்பு : \"அ\"))\n",
         "Container பெட்டி\n  Widget கடவுமறை @1\n    Property குறிப்பு\n      String \"அ\" @2\n"},
    });
}

}  // namespace
