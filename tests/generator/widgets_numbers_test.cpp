// Numbers in widget properties: every number form in every numeric key ends
// either in a page that the driver's own em++ line compiles or in a coded
// report at the property's line, and Tamil digits read as their values in
// every key.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "widget_fixture.h"

namespace {

// How a key's number is written into the page, which decides the numbers
// that fit it.
enum Kind {
    SIZE,       // a size expression: whole numbers, decimals, percentages, texts ending in "%", up to a float
    FLOAT,      // an integer literal as a float (other forms keep the default)
    DECIMAL,    // a whole or decimal number read by the parser as a float
    ANIMATION,  // the same, in the animation clause, which takes only a number token
    INTEGER,    // an integer literal copied as one (up to 64 bits)
    COUNT,      // an integer literal as an int
    KINDS
};

// What a program with the number ends in.
enum Outcome {
    OK,      // the page compiles
    BIG,     // ஒவெ-305 at the number's line: past the key's type
    NOTNUM,  // ஒவெ-252 at the number's line: a percentage text without a number
    SYNTAX,  // a syntax report of the parser
};

// A widget with one numeric key; "@" stands for the number.
struct Key {
    const char* name;
    const char* widget;
    Kind kind;
};

const Key KEYS[] = {
    {"box width", "பெட்டி(\n    அகலம் : @\n)", SIZE},
    {"box style height", "பெட்டி(பெட்டி_பாணி(\n    உயரம் : @\n))", SIZE},
    {"box style radius", "பெட்டி(பெட்டி_பாணி(\n    வளைவு : @\n))", FLOAT},
    {"box style shadow", "பெட்டி(பெட்டி_பாணி(\n    நிழல் : @\n))", FLOAT},
    {"image width", "படம்(\n    அகலம் : @\n)", SIZE},
    {"image radius", "படம்(\n    வளைவு : @\n)", FLOAT},
    {"button width", "பொத்தான்(உரை(\"அ\"),\n    அகலம் : @\n)", SIZE},
    {"button radius", "பொத்தான்(உரை(\"அ\"),\n    வளைவு : @\n)", FLOAT},
    {"button shadow", "பொத்தான்(உரை(\"அ\"), பொ_பாணி(\n    நிழல் : @\n))", FLOAT},
    {"button border", "பொத்தான்(உரை(\"அ\"), பொ_பாணி(கரை_நிறம் : \"#000000\",\n    கரை_அளவு : @\n))", INTEGER},
    {"check box width", "தேர்வுபெட்டி(\n    அகலம் : @\n)", SIZE},
    {"slider width", "அளவி(\n    அகலம் : @\n)", SIZE},
    {"slider value", "அளவி(\n    மதிப்பு : @\n)", FLOAT},
    {"slider maximum", "அளவி(\n    அதிகபட்சம் : @\n)", FLOAT},
    {"alert width", "எச்சரிக்கை(எச்சரிக்கை_பாணி(\n    அகலம் : @\n))", SIZE},
    {"alert radius", "எச்சரிக்கை(\n    style_வளைவு : @\n)", FLOAT},
    {"progress bar width", "முன்னேற்றவரி(\n    அகலம் : @\n)", SIZE},
    {"progress bar value", "முன்னேற்றவரி(\n    மதிப்பு : @\n)", INTEGER},
    {"column width", "நெடுவரிசை(அகலம் : @)(உரை(\"அ\"))", FLOAT},
    {"column gap", "நெடுவரிசை(இடைவெளி : @)(உரை(\"அ\"), உரை(\"ஆ\"))", INTEGER},
    {"row height", "கிடைவரிசை(உயரம் : @)(உரை(\"அ\"))", FLOAT},
    {"row gap", "கிடைவரிசை(இடைவெளி : @)(உரை(\"அ\"), உரை(\"ஆ\"))", INTEGER},
    {"wrap gap", "மடிப்பு(இடைவெளி : @)(உரை(\"அ\"))", INTEGER},
    {"spacer height in a column", "நெடுவரிசை(இவெ(\n    உயரம் : @\n), உரை(\"அ\"))", SIZE},
    {"stack offset", "அடுக்கி(பெட்டி(\n    நகர்வு_X : @\n))", FLOAT},
    {"padding", "உள்_இவெ(அளவு : @)(உரை(\"அ\"))", FLOAT},
    {"flexible share", "கிடைவரிசை(நெகிழ்வு(\n    பங்கு : @, உரை(\"அ\")))", COUNT},
    {"text size", "உரை(\"அ\", உரைபாணி(\n    அளவு : @\n))", DECIMAL},
    {"text button size", "உரைபொத்தான்(உரை : \"அ\", பாணி(\n    அளவு : @\n))", FLOAT},
    {"text field border", "உரைபெட்டி(\n    கரை_அளவு : @\n)", FLOAT},
    {"text field width", "உரைபெட்டி(\n    அகலம் : @\n)", FLOAT},
    {"password field width", "கடவுமறை(\n    அகலம் : @\n)", FLOAT},
    {"avatar radius", "வட்டபடம்(\n    வளைவு : @\n)", INTEGER},
    {"avatar border", "வட்டபடம்(கரை_நிறம் : \"#000000\",\n    கரை_அளவு : @\n)", INTEGER},
    {"divider thickness", "பிரிப்பான்(\n    style_தடிமன் : @\n)", FLOAT},
    {"card radius", "அட்டை(அட்டை_பாணி(\n    வளைவு : @\n))", FLOAT},
    {"spinner size", "சுழல்_காட்டி(\n    style_அளவு : @\n)", INTEGER},
    {"grid columns", "கட்டம்_காட்சி(\n    cols : @\n)(பெட்டி())", COUNT},
    {"grid columns, Tamil key", "கட்டம்_காட்சி(\n    குறுக்கு_எண்ணிக்கை : @\n)(பெட்டி())", COUNT},
    {"grid width", "கட்டம்_காட்சி(\n    அகலம் : @\n)(பெட்டி())", INTEGER},
    {"grid row gap", "கட்டம்_காட்சி(\n    நெ_இவெ : @\n)(பெட்டி())", FLOAT},
    {"bottom bar selected", "அடிப்பகுதி(\n    அடிப்பகுதிதேர்வு : @\n)", INTEGER},
    {"tabs selected", "தத்தல்(\n    தத்தல்_தேர்வு : @\n)", INTEGER},
    {"animation duration", "பெட்டி(அசைவூட்டம்(\n    காலம் : @\n))", ANIMATION},
    {"animation target", "பெட்டி(அசைவூட்டம்(இலக்கு(\n    அகலம் : @\n)))", ANIMATION},
};

#define D40 "1234567890123456789012345678901234567890"  // past the largest float

// A number form and what it ends in for each kind of key.
struct Form {
    const char* text;
    Outcome outcome[KINDS];  // SIZE, FLOAT, DECIMAL, ANIMATION, INTEGER, COUNT
};

const Form FORMS[] = {
    {"12", {OK, OK, OK, OK, OK, OK}},
    {"12.5", {OK, OK, OK, OK, OK, OK}},
    {"12.", {OK, OK, OK, OK, OK, OK}},
    {"௧௨", {OK, OK, OK, OK, OK, OK}},
    {"09", {OK, OK, OK, OK, OK, OK}},  // no octal literal
    {"௦௯", {OK, OK, OK, OK, OK, OK}},
    {"கழி 5", {OK, OK, OK, SYNTAX, OK, OK}},  // a negative number is an expression
    {"0", {OK, OK, OK, OK, OK, OK}},
    {"1000000", {OK, OK, OK, OK, OK, OK}},
    {"2147483648", {OK, OK, OK, OK, OK, BIG}},
    {"9223372036854775808", {OK, OK, OK, OK, BIG, BIG}},
    {"123456789012345678901234567890", {OK, OK, OK, OK, BIG, BIG}},
    {D40, {BIG, BIG, BIG, BIG, BIG, BIG}},
    {D40 ".5", {BIG, OK, BIG, BIG, OK, OK}},
    {"50%", {OK, OK, OK, OK, OK, OK}},
    {"12.5%", {OK, OK, OK, OK, OK, OK}},
    {"௫௦%", {OK, OK, OK, OK, OK, OK}},
    {"0%", {OK, OK, OK, OK, OK, OK}},
    {D40 "%", {BIG, OK, OK, OK, OK, OK}},
    {"\"%\"", {NOTNUM, OK, OK, OK, OK, OK}},
    {"\"abc%\"", {NOTNUM, OK, OK, OK, OK, OK}},
    {"\"x%\"", {NOTNUM, OK, OK, OK, OK, OK}},
    {"\"50%\"", {OK, OK, OK, OK, OK, OK}},
    {"\"-5%\"", {OK, OK, OK, OK, OK, OK}},
    {"\"௫௦%\"", {OK, OK, OK, OK, OK, OK}},
    {"\"12abc%\"", {OK, OK, OK, OK, OK, OK}},  // read as the float conversion reads it, as always
    {"\"1e50%\"", {BIG, OK, OK, OK, OK, OK}},
    {"\"25\"", {OK, OK, OK, OK, OK, OK}},  // no percentage: no size
};

// The lines of a web application before its body's first line.
const int HEAD_LINES = 3;

std::string webAppOf(const std::string& name, const std::string& body) {
    return "வலைதளம் " + name + " (\n    தலைமை(பக்கம் : \"" + name + "\")\n    குமரி(\n" + body +
           "\n    )\n    வரையறை()\n)\n";
}

// The widget with the number in place, indented as a page body.
std::string bodyOf(const Key& key, const std::string& number) {
    std::string body = "        ";
    for (const char* c = key.widget; *c; ++c) {
        if (*c == '@')
            body += number;
        else
            body += *c;
        if (*c == '\n')
            body += "        ";
    }
    return body;
}

int numberLine(const Key& key) {
    std::string widget = key.widget;
    int line = HEAD_LINES + 1;
    for (size_t i = 0; i < widget.find('@'); ++i)
        line += widget[i] == '\n';
    return line;
}

const char* codeOf(Outcome outcome) { return outcome == BIG ? "ஒவெ-305" : "ஒவெ-252"; }

// A page that must compile, and what it shows.
struct Page {
    std::string name;
    std::string body;
};

std::string programOf(const std::vector<Page>& pages) {
    std::string source;
    for (size_t i = 0; i < pages.size(); ++i)
        source += webAppOf("c" + std::to_string(i), pages[i].body);
    return source;
}

// Every page in one program, one web application each, generated once and
// checked with one em++ run; a failure names the pages that do not generate
// (the others are still checked) or that em++'s errors lie in.
void expectPagesCompile(std::vector<Page> pages) {
    Translation generated = translate(programOf(pages));
    if (!generated.succeeded()) {
        std::vector<Page> generating;
        for (const Page& page : pages) {
            Translation one = translate(webAppOf("c", page.body));
            if (one.succeeded())
                generating.push_back(page);
            else
                ADD_FAILURE() << page.name << " does not generate: " << one.failure();
        }
        pages = generating;
        generated = translate(programOf(pages));
    }
    if (!haveEmxx())
        GTEST_SKIP() << "em++ is not installed";
    const std::string& cpp = generated.text;
    RunResult check = driverEmxxSyntaxCheck(cpp);
    EXPECT_EQ(check.status, 0) << check.err.substr(0, 3000);
    if (check.status == 0)
        return;
    std::vector<size_t> lineStarts = {0};
    for (size_t at = cpp.find('\n'); at != std::string::npos; at = cpp.find('\n', at + 1))
        lineStarts.push_back(at + 1);
    std::regex errorLine(R"(\.cpp:(\d+):\d+: error)");
    for (std::sregex_iterator match(check.err.begin(), check.err.end(), errorLine), end; match != end; ++match) {
        size_t line = std::stoul((*match)[1].str());
        size_t page = cpp.rfind("g_currentPage == \"c", line < lineStarts.size() ? lineStarts[line] : cpp.size());
        if (page == std::string::npos)
            continue;
        size_t index = std::stoul(cpp.substr(page + std::string("g_currentPage == \"c").size()));
        ADD_FAILURE() << "em++ rejects " << pages.at(index).name;
    }
}

TEST(WidgetNumbers, EveryFormInEveryKeyCompilesOrIsReportedAtItsLine) {
    std::vector<Page> pages;
    for (const Key& key : KEYS) {
        for (const Form& form : FORMS) {
            const std::string name = std::string(key.name) + " = " + form.text;
            const std::string body = bodyOf(key, form.text);
            Outcome outcome = form.outcome[key.kind];
            if (outcome == OK) {
                pages.push_back({name, body});
                continue;
            }
            CodedDiagnostic fault = generationDiagnostic(webAppOf("c", body));
            if (outcome == SYNTAX) {
                EXPECT_EQ(fault.kind, பிழைவகை::இலக்கண_பிழை) << name;
                EXPECT_EQ(fault.code.rfind("ஒவெ-2", 0), 0u) << name << ": " << fault.code;
                continue;
            }
            EXPECT_EQ(fault.code, codeOf(outcome)) << name;
            EXPECT_EQ(fault.line, numberLine(key)) << name;
        }
    }
    expectPagesCompile(pages);
}

// The generated file of a page, or what its generation ended in.
std::string generatedPage(const std::string& body) {
    Translation translation = translate(webAppOf("c", body));
    return translation.succeeded() ? translation.text : "<failed> " + translation.failure();
}

TEST(WidgetNumbers, TamilDigitsReadAsTheirValuesInEveryKey) {
    for (const Key& key : KEYS) {
        std::string ascii = generatedPage(bodyOf(key, "12"));
        EXPECT_EQ(ascii.rfind("<failed>", 0), std::string::npos) << key.name << "\n" << ascii;
        EXPECT_TRUE(generatedPage(bodyOf(key, "௧௨")) == ascii) << key.name;  // no dump of two whole files
        EXPECT_TRUE(generatedPage(bodyOf(key, "௫௦%")) == generatedPage(bodyOf(key, "50%"))) << key.name;
    }
}

// Numbers that work are written as before; the forms that did not compile
// are now valid C++ of the same value.
TEST(WidgetNumbers, EmittedForms) {
    const EmittedCase cases[] = {
        {"a padding of a million is a float literal", "உள்_இவெ(அளவு : 1000000)(உரை(\"அ\"))",
         {"float padX = 0.0f + 1000000.0f;"}, {"e+06.0f"}},
        {"a padding of 16 as before", "உள்_இவெ(அளவு : 16)(உரை(\"அ\"))", {"float padX = 0.0f + 16.0f;"}, {}},
        {"a share of a million in the flex total", "கிடைவரிசை(நெகிழ்வு(பங்கு : 1000000, உரை(\"அ\")))",
         {"float totalFlex = 1000000.0f;"}, {"e+06.0f"}},
        {"a gap with a leading zero is decimal", "நெடுவரிசை(இடைவெளி : 010)(உரை(\"அ\"), உரை(\"ஆ\"))",
         {"spacing = 10;"}, {"010"}},
        {"a gap as before", "நெடுவரிசை(இடைவெளி : 10)(உரை(\"அ\"), உரை(\"ஆ\"))", {"spacing = 10;"}, {}},
        {"a text percentage as before", "பெட்டி(அகலம் : \"-5%\")", {"boxW = ((forcedW > 0.0f ? forcedW : winWidth) * -0.050000f);"}, {}},
        {"a radius with Tamil digits", "படம்(வளைவு : ௧௨)", {"r = 12.0f;"}, {"௧"}},
    };
    for (const EmittedCase& c : cases)
        checkEmitted(c);
}

// Sizes that each fit a float but whose sums do not are written as the
// largest float: the page still compiles.
TEST(WidgetNumbers, SumsPastAFloatCompile) {
    const std::string big = "300000000000000000000000000000000000000";  // above half the largest float
    const std::vector<Page> pages = {
        {"a column of two boxes", "        நெடுவரிசை(பெட்டி(உயரம் : " + big + "), பெட்டி(உயரம் : " + big + "))"},
        {"a padding around a box", "        நெடுவரிசை(உள்_இவெ(அளவு : " + big + ")(பெட்டி(அகலம் : " + big + ")))"},
        {"a row of two wide boxes", "        கிடைவரிசை(பெட்டி(அகலம் : " + big + "), பெட்டி(அகலம் : " + big + "))"},
    };
    for (const Page& page : pages) {
        std::string text = rootWidgetText(generateCpp(webAppOf("c", page.body)));
        EXPECT_EQ(text.find("inf"), std::string::npos) << page.name << "\n" << text;
    }
    expectPagesCompile(pages);
}

TEST(WidgetNumbers, APercentageAsAClickValueIsReportedAtItsLine) {
    CodedDiagnostic fault = generationDiagnostic(webAppOf("c", "        பொத்தான்(உரை(\"அ\"),\n            அழுத்தினால் : 0%)"));
    EXPECT_EQ(fault.code, "ஒவெ-252");
    EXPECT_EQ(fault.line, 5);
}

}  // namespace
