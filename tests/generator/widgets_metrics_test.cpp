// Compile-time widget metrics: the sizes layout code assumes for widgets
// written in the language, and the alignment factors.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "generator.h"
#include "generator_fixture.h"
#include "widget_fixture.h"
#include "widgets/widgets.h"

namespace {

// The root widget of a page whose body is `widget`, kept alive with its
// program.
struct ParsedWidget {
    // Owns the syntax tree that `widget` points into. Moving the struct moves the smart pointers
    // and not the nodes, so the pointer stays valid for as long as this program lives.
    Program program;
    const WidgetNode* widget = nullptr;
};

// Wraps the widget text in a small page: a header, the body and an empty definitions part. The
// widget begins on the third line of that source, which is the line the tests below expect in
// reports. Text that gives no widget as the page's body ends in an exception and not in a null
// pointer.
ParsedWidget parseWidget(const std::string& widget) {
    std::string source = "வலைதளம் அ (\n    தலைமை()\n    குமரி(" + widget + ")\n    வரையறை()\n)\n";
    ParsedWidget parsed;
    parsed.program = parseSource(source);
    // `at` throws on a program without statements, and the casts give null when the first
    // statement is no web application or its body is no widget; both cases end before a test can
    // dereference the pointer.
    auto app = dynamic_cast<const WebAppNode*>(parsed.program.statements.at(0).get());
    parsed.widget = app ? dynamic_cast<const WidgetNode*>(app->body.get()) : nullptr;
    if (!parsed.widget)
        throw std::logic_error("no widget in: " + source);
    return parsed;
}

// Joins `count` copies of the box with ", " between them and none in front: three copies of "b"
// give "b, b, b", and a count of 0 gives an empty text.
std::string boxes(int count, const std::string& box) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + box;
    return text;
}

// Which widgets say the size they drew: the labels measured at run time
// (a radio button's, a check box's text) and a tab bar say their width; a
// text its width and the height of its line; a grid, a list view, a
// scrolling column or row, and a column or row holding one that says its
// height (at any depth) their height; a wrap and a password field both; a
// column or a row holding one that says its width its own width; an alert
// 0 by 0; any other widget with a visibility flag both; a padding what its
// first child says; no other.
TEST(WidgetMetrics, WhichWidgetsSayTheSizeTheyDrew) {
    // The two flags tell whether the generated code reports that dimension, not how large it is.
    struct Case {
        const char* widget;
        bool width;
        bool height;
    };
    // Many rows come in pairs that differ in one child. A text already reports both sizes, so the
    // rows with a plain box of width 10, which reports neither, show that the answer comes from
    // the nested widget. The padding rows with a wrap show that order counts: the wrap alone gives
    // both sizes, and a box ahead of it gives neither.
    const Case cases[] = {
        {"உரை(\"அ\")", true, true},
        {"பொத்தான்(\"அ\")", true, false},
        {"உரைபொத்தான்(உரை(\"அ\"))", true, false},
        {"வட்டத்தேர்வு(\"அ\")", true, false},
        {"தேர்வுபெட்டி(உரை(\"அ\"))", true, false},
        {"தேர்வுபெட்டி(பெட்டி(அகலம் : 10))", false, false},
        {"தேர்வுபெட்டி()", false, false},
        {"கட்டம்_காட்சி()(உரை(\"அ\"))", false, true},
        {"மடிப்பு(உரை(\"அ\"))", true, true},
        {"நெடுவரிசை(உரை(\"அ\"), நெடுவரிசை(மடிப்பு(உரை(\"ஆ\"))))", true, true},
        {"நெடுவரிசை(பெட்டி(அகலம் : 10), நெடுவரிசை(மடிப்பு(உரை(\"ஆ\"))))", true, true},
        {"நெடுவரிசை(பெட்டி(அகலம் : 10), நெடுவரிசை(கட்டம்_காட்சி()(உரை(\"ஆ\"))))", false, true},
        {"நெடுவரிசை(உரை(\"அ\"), பொத்தான்(\"ஆ\"))", true, true},
        {"நெடுவரிசை(பெட்டி(அகலம் : 10), நெடுவரிசை(பொத்தான்(\"ஆ\")))", true, false},
        {"நெடுவரிசை(பெட்டி(அகலம் : 10))", false, false},
        {"கிடைவரிசை(உரை(\"அ\"), மடிப்பு(உரை(\"ஆ\")))", true, true},
        {"கிடைவரிசை(பெட்டி(அகலம் : 10), மடிப்பு(உரை(\"ஆ\")))", true, true},
        {"கிடைவரிசை(பெட்டி(அகலம் : 10), கட்டம்_காட்சி()(உரை(\"ஆ\")))", false, true},
        {"கிடைவரிசை(பெட்டி(அகலம் : 10), பொத்தான்(\"ஆ\"))", true, false},
        {"கிடைவரிசை(உருளும்பட்டை : மெய்)(பெட்டி(அகலம் : 10))", false, true},
        {"நெடுவரிசை(உருளும்பட்டை : மெய்)(பெட்டி(அகலம் : 10))", false, true},
        {"பட்டியல்_காட்சி(பெட்டி(அகலம் : 10))", false, true},
        {"கடவுமறை()", true, true},
        {"பெட்டி(அகலம் : 10, காட்சி_பெயர் : \"அ\")", true, true},
        {"நெடுவரிசை(பெட்டி(அகலம் : 10, காட்சி_பெயர் : \"அ\"))", true, true},
        {"எச்சரிக்கை(காட்சி_பெயர் : \"அ\", உரை(\"ஆ\"))", true, true},
        {"உள்_இவெ(அளவு : 4)(மடிப்பு(உரை(\"அ\")))", true, true},
        {"உள்_இவெ(அளவு : 4)(பொத்தான்(\"அ\"))", true, false},
        {"உள்_இவெ(அளவு : 4)(பெட்டி(அகலம் : 10) மடிப்பு(உரை(\"அ\")))", false, false},
        {"பெட்டி(அகலம் : 10)", false, false},
        {"தத்தல்(தத்தல்_உருப்படி(\"அ\"))", true, false},
        {"வட்டபடம்(வளைவு : 30)", false, false},
        {"எச்சரிக்கை(உரை(\"அ\"))", true, true},
        {"நெடுவரிசை(எச்சரிக்கை(உரை(\"அ\")))", true, true},
        {"அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\")))", false, false},
    };
    for (const Case& c : cases) {
        // Kept in a variable for the whole pass, since the widget belongs to its program.
        ParsedWidget parsed = parseWidget(c.widget);
        DrawnSize drawn = drawnSize(*parsed.widget);
        // An EXPECT lets the loop go on after a mismatch, so the widget text is added to tell
        // which row failed.
        EXPECT_EQ(drawn.width, c.width) << c.widget;
        EXPECT_EQ(drawn.height, c.height) << c.widget;
    }
}

// Both measures are computed from the syntax tree, with no page generated or drawn. A percentage
// depends on the room at run time, so in these rows it comes out as 0.
TEST(WidgetMetrics, SizesOfWrittenWidgets) {
    const std::string box100x50 = "பெட்டி(அகலம் : 100, உயரம் : 50)";
    struct Case {
        const char* name;
        // A std::string here, since the grid rows are put together from repeated boxes.
        std::string widget;
        float width;
        float height;
    };
    // Worked sums: seven code points at size 16 give 7 * 16 * 0.65 = 72.8. Seven boxes of 100 by
    // 50 in two columns fill four rows, so the grid is 2 * 100 + 10 = 210 wide and 4 * 50 + 3 * 10
    // = 230 high. A row of three boxes adds two gaps, 180 + 20 = 200. A padding of 16 counts on
    // both sides, 100 + 32 = 132. The strip of a scroll bar adds 10 across the scrolling
    // direction, 60 + 10 = 70 for the column.
    const Case cases[] = {
        {"text: seven code points at 16, its line's room", "உரை(\"வணக்கம்\")", 72.8f, 20.0f},
        {"text at size 24", "உரை(\"வணக்கம்\", உரைபாணி(அளவு : 24))", 109.2f, 30.0f},
        {"text measured by its text, not an id sorting first", "உரை(ID : \"நீண்ட_அடையாளம்\", \"வணக்கம்\")", 72.8f,
         20.0f},
        {"text without a literal counts ten", "உரை(பெயர்)", 104.0f, 20.0f},
        {"text button below the minimum", "உரைபொத்தான்(உரை(\"சரி\"))", 80.0f, 40.0f},
        {"text button of twenty code points", "உரைபொத்தான்(உரை(\"அஆஇஈஉஊஎஏஐஒஓஔகஙசஞடணதந\"))", 176.0f, 40.0f},
        {"button of 50%", "பொத்தான்(\"அ\", அகலம் : 50%)", 0.0f, 40.0f},
        {"button: the style width is read first", "பொத்தான்(\"அ\", அகலம் : 50%, பொ_பாணி(அகலம் : 120))", 120.0f,
         40.0f},
        {"button: a style width that is no number passes on",
         "பொத்தான்(\"அ\", அகலம் : 90, பொ_பாணி(அகலம் : அளவு, உயரம் : 44))", 90.0f, 44.0f},
        {"row of 100, 50 and 30 with gap 10",
         "கிடைவரிசை(இடைவெளி : 10)(பெட்டி(அகலம் : 100), பெட்டி(அகலம் : 50), பெட்டி(அகலம் : 30))", 200.0f, 100.0f},
        {"column of two 40 high with gap 8",
         "நெடுவரிசை(இடைவெளி : 8)(பெட்டி(அகலம் : 10, உயரம் : 40), பெட்டி(அகலம் : 60, உயரம் : 40))", 60.0f, 88.0f},
        {"a single child adds no gap", "நெடுவரிசை(இடைவெளி : 8)(பெட்டி(உயரம் : 40))", 100.0f, 40.0f},
        {"a scrolling column sized by its content keeps its bar's strip beside it",
         "நெடுவரிசை(உருளும்பட்டை : மெய்)(பெட்டி(அகலம் : 60, உயரம் : 40), பெட்டி(அகலம் : 30, உயரம் : 40))", 70.0f,
         80.0f},
        {"a scrolling column of a given width keeps none",
         "நெடுவரிசை(அகலம் : 150, உருளும்பட்டை : மெய்)(பெட்டி(அகலம் : 60, உயரம் : 40))", 60.0f, 40.0f},
        {"a scrolling row sized by its content keeps its bar's strip below it",
         "கிடைவரிசை(உருளும்பட்டை : மெய்)(பெட்டி(அகலம் : 60, உயரம் : 40), பெட்டி(அகலம் : 30, உயரம் : 30))", 90.0f,
         50.0f},
        {"a scrolling row of a given height keeps none",
         "கிடைவரிசை(உயரம் : 80, உருளும்பட்டை : மெய்)(பெட்டி(அகலம் : 60, உயரம் : 40))", 60.0f, 40.0f},
        {"a decimal gap is no gap", "நெடுவரிசை(இடைவெளி : 8.5)(பெட்டி(உயரம் : 40), பெட்டி(உயரம் : 40))", 100.0f,
         80.0f},
        {"wrap without a gap", "மடிப்பு(பெட்டி(உயரம் : 30))", 0.0f, 110.0f},
        {"wrap with gap 12", "மடிப்பு(இடைவெளி : 12)(பெட்டி(உயரம் : 30))", 0.0f, 114.0f},
        // A grid is as wide as the columns it draws and as tall as its rows,
        // its own gaps between them.
        {"grid of seven in its two columns", "கட்டம்_காட்சி()(" + boxes(7, box100x50) + ")", 210.0f, 230.0f},
        {"grid of seven in three columns", "கட்டம்_காட்சி(cols : 3)(" + boxes(7, box100x50) + ")", 320.0f, 170.0f},
        {"grid of its own gaps", "கட்டம்_காட்சி(cols : 3, கி_இவெ : 8, நெ_இவெ : 4)(" + boxes(7, box100x50) + ")",
         316.0f, 158.0f},
        {"grid of gaps in the gaps group", "கட்டம்_காட்சி(cols : 3, இவெ(அகலம் : 0, உயரம் : 2))(" + boxes(7, box100x50) +
         ")", 300.0f, 154.0f},
        {"grid of seven in two columns", "கட்டம்_காட்சி(cols : 2)(" + boxes(7, box100x50) + ")", 210.0f, 230.0f},
        {"grid columns through the Tamil word", "கட்டம்_காட்சி(குறுக்கு_எண்ணிக்கை : 2)(" + boxes(7, box100x50) + ")",
         210.0f, 230.0f},
        {"grid row gap", "கட்டம்_காட்சி(இவெ(உயரம் : 4))(" + boxes(7, box100x50) + ")", 210.0f, 212.0f},
        {"empty grid", "கட்டம்_காட்சி()()", 310.0f, 0.0f},
        {"grid of no columns counts one", "கட்டம்_காட்சி(cols : 0)(" + boxes(2, box100x50) + ")", 100.0f, 110.0f},
        {"grid width key", "கட்டம்_காட்சி(அகலம் : 500)(" + boxes(2, box100x50) + ")", 500.0f, 50.0f},
        {"avatar without keys", "வட்டபடம்()", 48.0f, 48.0f},
        {"avatar of radius 30: the circle it draws", "வட்டபடம்(வளைவு : 30, உரை(\"அக\"))", 60.0f, 60.0f},
        {"avatar 60 wide is 60 tall", "வட்டபடம்(அகலம் : 60)", 60.0f, 60.0f},
        {"avatar: the first size key decides", "வட்டபடம்(உயரம் : 40, வளைவு : 30)", 40.0f, 40.0f},
        {"avatar whose first size key is no size", "வட்டபடம்(அகலம் : \"அ\", வளைவு : 30)", 48.0f, 48.0f},
        {"avatar of 50%", "வட்டபடம்(அகலம் : 50%)", 0.0f, 0.0f},
        {"padding 16 around 100", "உள்_இவெ(அளவு : 16)(பெட்டி(அகலம் : 100, உயரம் : 10))", 132.0f, 42.0f},
        {"list tile with a subtitle", "பட்டியல்_உருப்படி(தலைப்பு : \"அ\", துணைத்_தலைப்பு : \"ஆ\")", 200.0f, 72.0f},
        {"list tile without", "பட்டியல்_உருப்படி(தலைப்பு : \"அ\")", 200.0f, 56.0f},
        {"check box alone", "தேர்வுபெட்டி()", 24.0f, 24.0f},
        {"check box with a child 50 x 16", "தேர்வுபெட்டி(பெட்டி(அகலம் : 50, உயரம் : 16))", 86.0f, 24.0f},
        {"card alone", "அட்டை()", 350.0f, 200.0f},
        {"card around a small child: the room it draws", "அட்டை(பெட்டி(அகலம் : 50, உயரம் : 30))", 350.0f, 200.0f},
        {"card around a large child: the room it draws", "அட்டை(பெட்டி(அகலம் : 500, உயரம் : 300))", 350.0f, 200.0f},
        {"card of a given size", "அட்டை(அட்டை_பாணி(அகலம் : 120, உயரம் : 60), பெட்டி(அகலம் : 500, உயரம் : 300))", 120.0f, 60.0f},
        {"stack: widest and tallest", "அடுக்கி(பெட்டி(அகலம் : 50, உயரம் : 90), பெட்டி(அகலம் : 70, உயரம் : 10))",
         70.0f, 90.0f},
        {"expanded: its child", "நெடுவரிசை(விரிவாக்கம்(பெட்டி(அகலம் : 30, உயரம் : 20)))", 30.0f, 20.0f},
        {"box default", "பெட்டி()", 100.0f, 100.0f},
        {"box style child of 50%", "பெட்டி(பெட்டி_பாணி(அகலம் : 50%, உயரம் : 70))", 0.0f, 70.0f},
        {"box: a conditional width is 0, a conditional height passes on",
         "பெட்டி(அகலம் : திரை_அகலம் பெரிது 600 ? 100 : 200, உயரம் : திரை_அகலம் பெரிது 600 ? 100 : 200)", 0.0f,
         100.0f},
        {"radio button", "வட்டத்தேர்வு(\"அ\")", 250.0f, 30.0f},
        {"slider with its own width", "அளவி(அகலம் : 320)", 320.0f, 28.0f},
        {"drop-down reads no style width", "கீழ்வரி(பொ_பாணி(அகலம் : 90))", 200.0f, 40.0f},
        {"spacer", "இவெ(உயரம் : 12)", 0.0f, 12.0f},
        {"tabs", "தத்தல்()", 0.0f, 50.0f},
        {"kinds of no size", "கடவுமறை()", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ParsedWidget parsed = parseWidget(c.widget);
        // Compared with a tolerance of a few units in the last place, since a value such as 72.8
        // has no exact float and a sum may round differently from the literal.
        EXPECT_FLOAT_EQ(calculateWidgetWidth(parsed.widget), c.width) << c.name;
        EXPECT_FLOAT_EQ(calculateWidgetHeight(parsed.widget), c.height) << c.name;
    }
}

// The tile has a subtitle as well, which alone would make it 72 high as in the table above; the
// result of 64 shows that the height key goes first. The node is built by hand, without the
// parser.
TEST(WidgetMetrics, ListTileHeightKey) {
    PropertyMap properties;
    properties["உயரம்"] = std::make_unique<NumberLiteral>("64");
    properties["துணைத்_தலைப்பு"] = std::make_unique<StringLiteral>("ஆ");
    // The map holds unique pointers and so must be moved; after this line the node owns the two
    // literals and `properties` is not to be read again.
    WidgetNode tile("பட்டியல்_உருப்படி", std::move(properties), {}, சீரமைப்பு_வகை::மேல்_இடது);
    EXPECT_FLOAT_EQ(calculateWidgetHeight(&tile), 64.0f);
}

TEST(WidgetMetrics, NoWidgetMeasuresNothingAndHugeNumbersEndTheBuild) {
    // A null statement gives 0 and is not dereferenced.
    EXPECT_EQ(calculateWidgetWidth(nullptr), 0.0f);
    // A statement that is no widget takes no room either.
    PassStatement pass;
    EXPECT_EQ(calculateWidgetHeight(&pass), 0.0f);

    // Thrown here, reported by the generator with the code at the line.
    ParsedWidget huge = parseWidget("பெட்டி(அகலம் : " + std::string(60, '9') + ")");
    // Sixty nines are about 1e60, far past the largest float of about 3.4e38. The measured value
    // is discarded, as the call is expected to throw.
    GenerationFault width = faultOf([&] { calculateWidgetWidth(huge.widget); });
    EXPECT_EQ(width.code, "ஒவெ-305");
    // The widget's text starts on the third line of the source made by parseWidget.
    EXPECT_EQ(width.line, 3);
    ParsedWidget columns = parseWidget("கட்டம்_காட்சி(cols : 99999999999)(பெட்டி())");
    // The height needs the column count to work out the rows, and 99999999999 is past the largest
    // 32-bit int, 2147483647, though it lies well within a float's range.
    GenerationFault height = faultOf([&] { calculateWidgetHeight(columns.widget); });
    EXPECT_EQ(height.code, "ஒவெ-305");
    EXPECT_EQ(height.line, 3);
}

// Values 0 to 8 run row by row through a grid of three by three: the first factor is value % 3 - 1
// and the second value / 3 - 1. Value 5 gives 2 - 1 = 1 and 1 - 1 = 0. The values 9 and -1 lie
// outside the grid and fall back to -1, -1, the same factors as 0.
TEST(WidgetMetrics, AlignmentFactors) {
    const std::pair<int, std::pair<float, float>> cases[] = {
        {0, {-1, -1}}, {1, {0, -1}}, {2, {1, -1}}, {3, {-1, 0}}, {4, {0, 0}},
        {5, {1, 0}},   {6, {-1, 1}}, {7, {0, 1}},  {8, {1, 1}},  {9, {-1, -1}}, {-1, {-1, -1}},
    };
    // The factors are exactly -1, 0 or 1, so the pairs can be compared for equality without a
    // tolerance.
    for (const auto& [value, factors] : cases)
        EXPECT_EQ(getAlignmentCoords(static_cast<சீரமைப்பு_வகை>(value)), factors) << value;
}

}  // namespace
