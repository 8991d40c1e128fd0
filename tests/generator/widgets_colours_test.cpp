// Colours and size expressions of the widget code generator: the colour
// parser, colour literals in expressions, and size expressions as C++.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "generator.h"
#include "generator_fixture.h"
#include "widget_fixture.h"
#include "widgets/widgets.h"

namespace {

struct Fixture : GeneratorTables {
    Generator generator{program, functions, structs, abstractStructs, "", "x.கொவுரை"};
};

struct Channels {
    int r, g, b, a;
    bool operator==(const Channels& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

std::ostream& operator<<(std::ostream& os, const Channels& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

Channels channels(const KovuraiColor& c) {
    return {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)};
}

TEST(ColourParser, TextAndFlagGiveChannels) {
    Fixture f;
    struct Case {
        const char* text;
        bool isHex;
        Channels expected;
    };
    const Case cases[] = {
        {"#FF000080", true, {255, 0, 0, 128}},   // eight digits: alpha read too
        {"FF8000", true, {255, 128, 0, 255}},    // the sign is optional
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#ff8000", true, {255, 128, 0, 255}},   // either case
        {"#FF80001", true, {255, 128, 0, 255}},  // seven digits read as six
        {"#FF8000AB0", true, {255, 128, 0, 255}},
        {"#F00", true, {0, 0, 0, 255}},          // five or fewer: black
        {"#FF800", true, {0, 0, 0, 255}},
        {"##FF8000", true, {0, 0, 0, 255}},      // the second sign is no digit
        {"GG8000", true, {0, 0, 0, 255}},        // stops at the first channel
        {"#FFGG00", true, {255, 0, 0, 255}},     // ... and keeps what it read
        {"#FF80GG", true, {255, 128, 0, 255}},
        {"#F08000", true, {240, 128, 0, 255}},
        {"#FG8000", true, {15, 0, 0, 255}},      // one digit before a non-digit
        {"#FF 8000", true, {255, 0, 0, 255}},    // a blank is no digit either
        {"", true, {0, 0, 0, 255}},
        {"ஆரஞ்சு", false, {255, 164, 0, 255}},   // truncated, not rounded
        {"ஊதா", false, {127, 0, 127, 255}},
        {"பழுப்பு", false, {165, 40, 40, 255}},
        {"வெள்ளை", false, {255, 255, 255, 255}},
        {"கடல்நீலம்", false, {0, 104, 147, 255}},
        {"மஞ்சல்", false, {0, 0, 0, 255}},       // a missing name: black
        {"#FF0000", false, {0, 0, 0, 255}},      // a name is looked up, never read as hex
    };
    for (const Case& c : cases)
        EXPECT_EQ(channels(f.generator.parseKovuraiColor(c.text, c.isHex)), c.expected)
            << c.text << (c.isHex ? " (hex)" : " (name)");
}

TEST(ColourParser, HexChannelsComeBackExact) {
    Fixture f;
    for (int v : {0, 1, 127, 128, 200, 254, 255}) {
        char text[8];
        snprintf(text, sizeof text, "#%02x%02x%02x", v, v, v);
        EXPECT_EQ(channelByte(f.generator.parseKovuraiColor(text, true).g), v) << text;
    }
}

TEST(ColourLiteral, InsideWidgetCodeIsAnNvgColour) {
    Fixture f;
    struct Case {
        ColorExpression colour;
        const char* expected;
    };
    Case cases[] = {
        {{"#FF000080", true}, "nvgRGBA(255, 0, 0, 128)"},
        {{"ஆரஞ்சு", false}, "nvgRGBA(255, 164, 0, 255)"},
        {{"ஊதா", false}, "nvgRGBA(127, 0, 127, 255)"},
        {{"இல்லாதநிறம்", false}, "nvgRGBA(0, 0, 0, 255)"},
    };
    f.generator.widgetCodeDepth = 1;
    for (Case& c : cases) {
        f.generator.out.str("");
        f.generator.visitColorExpression(&c.colour);
        EXPECT_EQ(f.generator.out.str(), c.expected);
    }
}

TEST(ColourLiteral, OutsideWidgetCodeIsItsTextAndRunsNatively) {
    EXPECT_EQ(firstStatement("x = நிறம்.சிவப்பு\n"),
              "(fn_place(fn_global(_kv_g_x, \"x\")) = std::string(u8\"சிவப்பு\"));");
    RunResult run = buildAndRun("x = நிறம்.சிவப்பு\nஅச்சிடு(x)\ny = \"#FF8000\"\nஅச்சிடு(y)\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "சிவப்பு\n#FF8000\n");
}

// ----- size expressions -------------------------------------------------

// The value of the first statement "x = <expression>" of a program, kept
// alive with the program that owns it.
struct ParsedExpression {
    Program program;
    const Expression* value = nullptr;
};

ParsedExpression parseValue(const std::string& expression) {
    std::string source = "x = " + expression + "\n";
    ParsedExpression parsed;
    parsed.program = parseSource(source);
    auto statement = dynamic_cast<const ExpressionStatement*>(parsed.program.statements.at(0).get());
    auto assignment = statement ? dynamic_cast<const AssignmentExpression*>(statement->expression.get()) : nullptr;
    if (!assignment)
        throw std::logic_error("not an assignment: " + source);
    parsed.value = assignment->value.get();
    return parsed;
}

TEST(SizeExpression, TranslatesToFloatText) {
    const std::string B = "(forcedW > 0.0f ? forcedW : winWidth)";
    struct Case {
        const char* expression;
        std::string base;
        std::string expected;
    };
    const Case cases[] = {
        {"50%", "winWidth", "(winWidth * 0.500000f)"},
        {"\"25%\"", "containerH", "(containerH * 0.250000f)"},
        {"12.5%", B, "(" + B + " * 0.125000f)"},
        {"\"25\"", B, ""},                       // a text without the sign has none
        {"\"\"", B, ""},
        {"200", B, "200.0f"},
        {"12.5", B, "12.5f"},
        {"(200)", B, "(200.0f)"},
        {"திரை_அகலம் பெரிது 600 ? 50% : 100%", B,
         "((winWidth > 600.0f) ? (" + B + " * 0.500000f) : (" + B + " * 1.000000f))"},
        {"திரை_உயரம் சிறிதுசமம் 400", B, "(winHeight <= 400.0f)"},
        {"அளவு", B, "fn_get_double(global_vars[\"அளவு\"])"},
        {"திரை_அகலம் கழி 40", B, "(winWidth - 40.0f)"},
        {"இல்லை 20", B, ""},                     // a unary expression has none
        {"நீளம்(\"அ\")", B, ""},                 // nor a call
        {"[1, 2]", B, ""},
        {"நிறம்.சிவப்பு", B, ""},
        // A composite with an untranslatable part has none as a whole.
        {"(இல்லை 20)", B, ""},
        {"திரை_அகலம் பெரிது 600 ? இல்லை 1 : 100%", B, ""},
        {"திரை_அகலம் கழி நீளம்(\"அ\")", B, ""},
        {"திரை_அகலம் மீதி 2", B, ""},           // no float remainder
    };
    for (const Case& c : cases) {
        ParsedExpression parsed = parseValue(c.expression);
        EXPECT_EQ(processPercentage(parsed.value, c.base), c.expected) << c.expression;
    }
    EXPECT_EQ(processPercentage(nullptr, B), "");
}

TEST(SizeExpression, PercentWithoutNumberOrPastAFloatEndsTheBuild) {
    // Thrown here, reported by the generator with the code at the line.
    const std::pair<const char*, const char*> cases[] = {
        {"\"%\"", "ஒவெ-252"},
        {"\"அரை%\"", "ஒவெ-252"},
        {"\"nan%\"", "ஒவெ-252"},
        {"\"1e50%\"", "ஒவெ-305"},
        {"\"inf%\"", "ஒவெ-305"},
        {"1234567890123456789012345678901234567890%", "ஒவெ-305"},
        {"1234567890123456789012345678901234567890", "ஒவெ-305"},
        {"1234567890123456789012345678901234567890.5", "ஒவெ-305"},
    };
    for (const auto& [expression, code] : cases) {
        ParsedExpression parsed = parseValue(expression);
        GenerationFault fault = faultOf([&] { processPercentage(parsed.value, "winWidth"); });
        EXPECT_EQ(fault.code, code) << expression;
        EXPECT_EQ(fault.line, 1) << expression;
    }
}

TEST(SizeExpression, VariableNameIsEscaped) {
    VariableAccess strange("a\"b\\c");
    EXPECT_EQ(processPercentage(&strange, "winWidth"), "fn_get_double(global_vars[\"a\\\"b\\\\c\"])");
}

}  // namespace
