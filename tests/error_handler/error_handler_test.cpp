// The catalogue, the boxed report and the saying picker.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "error_codes.h"
#include "error_handler.h"
#include "run_process.h"

const void* catalogueSeenByOtherUnit();

namespace {

// ---- The catalogue --------------------------------------------------------

TEST(Catalogue, HoldsNinetyFourWellFormedEntries) {
    EXPECT_EQ(பிழை_அகராதி.size(), 94u);
    const std::regex key("ஒவெ-[0-9]{3}");
    for (const auto& [code, entry] : பிழை_அகராதி) {
        EXPECT_TRUE(std::regex_match(code, key)) << code;
        EXPECT_FALSE(entry.விளக்கம்.empty()) << code;
        EXPECT_FALSE(entry.தீர்வு.empty()) << code;
        EXPECT_EQ(entry.தீர்வு.find('\n'), std::string::npos) << code;
        EXPECT_EQ(entry.விளக்கம்.find('\n'), std::string::npos) << code;
    }
}

TEST(Catalogue, LexicalSeriesSkips116) {
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-116"), 0u);
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-115"), 1u);
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-117"), 1u);
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-404"), 0u);
}

// Each code the lexer, the parser and generated programs raise is a key.
TEST(Catalogue, HoldsEveryRaisedCode) {
    const int raised[] = {101, 102, 103, 104, 105, 106, 108, 109, 110, 111, 112, 113, 114, 115,
                          117, 118, 201, 212, 221, 225, 231, 234, 243, 252, 254, 262, 271, 273,
                          281, 291, 292, 302, 304, 311, 312, 313, 314, 324, 332, 335, 341, 344,
                          362, 382, 399, 401, 402};
    for (int code : raised) EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-" + std::to_string(code)), 1u) << code;
}

// The texts whose blanks, quotes and missing full stops are easy to lose.
TEST(Catalogue, KeepsTheExactTexts) {
    struct Case { const char* code; const char* message; const char* hint; };
    const Case cases[] = {
        {"ஒவெ-101", "அடையாளம் தெரியாத குறியீடு கண்டறியப்பட்டது.",
         "நம்ம மொழியில் அனுமதிக்கப்பட்ட குறியீடுகளை  மட்டும் பயன்படுத்து"},
        {"ஒவெ-102", "சரத்தை (String) நிறைவு செய்யும் '\"' விடுபட்டுள்ளது.", nullptr},
        {"ஒவெ-103", "எழுத்தை (Char) நிறைவு செய்யும் ''' விடுபட்டுள்ளது.", nullptr},
        {"ஒவெ-113", "திறவுச்சொல்லில் ஒற்றுப் பிழை (Typo) உள்ளது.",
         "எழுத்துப் பிழையைச் சரிபார்த்துச் சரியான சொல்லைப் பயன்படுத்து."},
        {"ஒவெ-254", "'படம்' விட்ஜெட் பிழை.", "படத்தின் முகவரி (Source) சரியாக இல்லை."},
        {"ஒவெ-273", "இந்த வசதி இன்னும் சேர்க்கப்படவில்லை. அல்லது இந்தச் செயல்பாடு இன்னும் எழுதப்படவில்லை.",
         nullptr},
        {"ஒவெ-301", "பூஜ்ஜியத்தால் வகுக்க முயற்சி ",
         "மச்சி, ஒரு எண்ணை '0' ஆல வகுக்க முடியாது, வகுக்கும் எண்ணை மாத்து!"},
        {"ஒவெ-302", "வகை மாற்றப் பிழை", nullptr},
        // The hints that other parts of the system and the users rely on.
        {"ஒவெ-110", "ஸ்பேஸ் மற்றும் டேப் (Tab) கலந்து பயன்படுத்தப்பட்டுள்ளன.",
         "உள்-தள்ளலுக்கு (Indentation) ஏதேனும் ஒன்றை மட்டும் பயன்படுத்து."},
        {"ஒவெ-111", "சீரற்ற உள்-தள்ளல் அளவு கண்டறியப்பட்டது.",
         "அடுத்தடுத்த வரிகளின் இடைவெளி (Spaces) சீராக இருக்கட்டும்."},
        {"ஒவெ-204", "எதிர்பார்க்கப்பட்ட ')' விடுபட்டுள்ளது.",
         "திறந்த அடைப்புக்குறியைச் சரியாக மூடினால் கொவுரை ஓடும்!"},
        {"ஒவெ-234", "லாம்ப்டா (வினை) அமைப்புப் பிழை.",
         "லாம்ப்டாவை (Anonymous Function) ஒரு வரியில் எழுது மச்சி! நேரடியாக ':' வைத்து block-ஆக எழுதக் கூடாது."},
        {"ஒவெ-271", "'தான்' (Self) விடுபட்டுள்ளது.",
         "மெத்தட்ல முதல் ஆளா 'தான்' இருக்கணும் மச்சி, அப்போ தான் அதுக்கு அதிகாரம்!"},
        {"ஒவெ-281", "கோப்பு எங்கும் காணப்படவில்லை.", "நீ கூப்பிட்ட '.கொவுரை' கோப்பு அந்த இடத்துல இல்ல மச்சி!"},
        {"ஒவெ-291", "முடிவில்லாத லூப் (Safety Break).",
         "பார்ஸர் ரொம்ப நேரம் ஒரே இடத்துல சுத்துது, லாஜிக்கைச் செக் பண்ணு!"},
        {"ஒவெ-331", "தவறான உள்ளீடு எண்ணிக்கை (Arguments Mismatch).",
         "இந்தச் செயலுக்கு (Function) நீ கொடுத்த தகவல்கள் குறைவா/அதிகமா இருக்கு!"},
        {"ஒவெ-362", "தவறான நிறக் குறியீடு (Invalid Color).",
         "நிறம் சொல்லும்போது 'நிறம்.சிவப்பு' அல்லது '#HEX' குறியீட்டைச் சரியா சொல்லு."},
        {"ஒவெ-399", "அறியப்படாத பிழை (Unknown Error).",
         "ஏதோ ஒன்னு தப்பா ஆகிடுச்சு மச்சி, கோடை ஒருவாட்டி ஆழமா செக் பண்ணு!"},
        {"ஒவெ-401", "வலைதளக் கட்டமைப்பு விடுபட்டுள்ளது.",
         "மச்சி, 'வலைதளம்' உள்ளே தலைமை(), குமரி(), மற்றும் வரையறை() ஆகிய மூன்றும் இருக்கணும்! ஏதோ ஒன்னு "
         "விடுபட்டுருக்கு பாரு."},
        {"ஒவெ-402", "வலைதளப் பண்புப் பிழை .",
         "இணைய_தலைப்பு மற்றும் சின்னம் ஆகியவற்றுக்கு உரை (String) வடிவில் மட்டுமே மதிப்பளிக்க "
         "வேண்டும்! எண்களைக் கொடுக்கக்கூடாது ( \"தலைப்பு\" என இரட்டை மேற்கோள் குறிக்குள் தரவும்)."},
    };
    for (const Case& c : cases) {
        const பிழைதகவல்& entry = பிழை_அகராதி.at(c.code);
        EXPECT_EQ(entry.விளக்கம், c.message) << c.code;
        if (c.hint) {
            EXPECT_EQ(entry.தீர்வு, c.hint) << c.code;
        }
    }
}

TEST(Catalogue, ParentStructureCodesShareTheMessageOnly) {
    const பிழைதகவல் parser = பிழை_அகராதி.at("ஒவெ-272");
    const பிழைதகவல் generator = பிழை_அகராதி.at("ஒவெ-323");
    EXPECT_EQ(parser.விளக்கம், "பெற்றோர் கட்டமைப்பு இல்லை.");
    EXPECT_EQ(parser.விளக்கம், generator.விளக்கம்);
    EXPECT_NE(parser.தீர்வு, generator.தீர்வு);
}

TEST(Catalogue, IsOneTableAcrossTranslationUnits) {
    EXPECT_EQ(catalogueSeenByOtherUnit(), static_cast<const void*>(&பிழை_அகராதி));
}

// ---- The sayings ----------------------------------------------------------

std::set<std::string> drawSayings(int draws) {
    std::set<std::string> seen;
    for (int i = 0; i < draws; ++i) seen.insert(ErrorHandler::பொன்மொழி_பெறு());
    return seen;
}

TEST(Sayings, EveryOneOfTheFortySevenComesUp) {
    const std::set<std::string> seen = drawSayings(5000);
    EXPECT_EQ(seen.size(), 47u);
    for (const char* fixed : {"பிழைகளைக் கண்டு அஞ்சாதே, அவை உன்னைச் சிறந்த நிரலாளனாகச் செதுக்கும்!",
                              "உன் கொவுரை பிழை இல்லாமல் ஓடும்போது கிடைக்கும் மகிழ்ச்சியே அலாதியானது.",
                              "நேற்றைய பிழை இன்றைய பாடம், இன்றைய உழைப்பு நாளைய வெற்றி!",
                              "உன் ஒவ்வொரு 'கம்பைல்' முயற்சியும் உன்னை இலக்கை நோக்கி நகர்த்துகிறது.",
                              "தமிழால் இணைவோம், தொழில்நுட்பத்தால் உயர்வோம்."}) {
        EXPECT_EQ(seen.count(fixed), 1u) << fixed;
    }
    for (const std::string& saying : seen) {
        EXPECT_FALSE(saying.empty());
        EXPECT_EQ(saying.find('\n'), std::string::npos) << saying;
        EXPECT_EQ(saying.find('"'), std::string::npos) << saying;
    }
}

// ---- The boxed report -----------------------------------------------------

const std::string RED = "\x1b[1;31m", BLUE = "\x1b[1;34m", CYAN = "\x1b[1;36m",
                  GOLD = "\x1b[1;93m", GREEN = "\x1b[1;32m", DIM = "\x1b[2;37m",
                  RESET = "\x1b[0m";
const std::string RULE(60, '-');

struct Report {
    int kind;
    std::string code, message, file;
    int line;
    std::string lineText, hint;
};

ProcessResult printReport(const Report& r) {
    return runProcess({REPORT_BOX, std::to_string(r.kind), r.code, r.message, r.file,
                       std::to_string(r.line), r.lineText, r.hint});
}

// The report with its saying line replaced by a marker; the saying must be
// one of the table, whole.
std::string maskSaying(const std::string& output) {
    static const std::set<std::string> sayings = drawSayings(5000);
    const std::string open = "  " + GOLD + "✨ \"", close = "\"" + RESET + "\n";
    std::size_t start = output.find(open);
    if (start == std::string::npos) return output;
    std::size_t end = output.find(close, start + open.size());
    if (end == std::string::npos) return output;
    std::string saying = output.substr(start + open.size(), end - start - open.size());
    EXPECT_EQ(sayings.count(saying), 1u) << saying;
    return output.substr(0, start) + "{{saying}}\n" + output.substr(end + close.size());
}

TEST(Report, PrintsTheWholeBoxAndEndsWithStatusOne) {
    ProcessResult result = printReport({0, "ஒவெ-113", "திறவுச்சொல்லில் பிழை.", "அ/முதன்மை.கொவுரை", 7,
                                        "அச்சிடுவ(1)", "சரியான சொல்லைப் பயன்படுத்து."});
    const std::string expected =
        "\n" +
        RED + RULE + RESET + "\n" +
        "  🚨 [ " + GOLD + "ஒவெ-113" + RESET + " ] :: " + RED + "சொல் பிழை" + RESET + "\n" +
        RED + RULE + RESET + "\n" +
        "  " + BLUE + "📂 கோப்பு  " + RESET + ": அ/முதன்மை.கொவுரை\n" +
        "  " + BLUE + "📍 இடம்    " + RESET + ": வரி 7\n" +
        DIM + "  " + RULE + RESET + "\n" +
        CYAN + "  🔍 பிழை கண்டறியப்பட்ட பகுதி:" + RESET + "\n" +
        "    07 |  அச்சிடுவ(1)\n" +
        "       |  " + GOLD + "        ▲" + RESET + "\n" +
        RED + "       ╰── மச்சி, திறவுச்சொல்லில் பிழை." + RESET + "\n" +
        DIM + "  " + RULE + RESET + "\n" +
        GREEN + "  💡 சரி செய்யும் முறை:" + RESET + "\n" +
        "     சரியான சொல்லைப் பயன்படுத்து.\n" +
        DIM + "  " + RULE + RESET + "\n" +
        "{{saying}}\n" +
        DIM + "  " + RULE + RESET + "\n" +
        "\n";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(maskSaying(result.output), expected);
}

TEST(Report, LabelsEachKind) {
    const std::pair<int, const char*> cases[] = {
        {0, "சொல் பிழை"}, {1, "இலக்கணப் பிழை"}, {2, "பொருள் பிழை"},
        {3, "செயல்பாட்டுப் பிழை"}, {4, "இயக்கநேரப் பிழை"}, {7, "பிழை"}, {-1, "பிழை"},
    };
    for (const auto& [kind, label] : cases) {
        ProcessResult result = printReport({kind, "ஒவெ-201", "m", "f", 1, "x", "h"});
        EXPECT_EQ(result.status, 1);
        std::string heading = "  🚨 [ " + GOLD + "ஒவெ-201" + RESET + " ] :: " + RED + label + RESET + "\n";
        EXPECT_NE(result.output.find(heading), std::string::npos) << kind;
    }
}

TEST(Report, WritesTheLineNumberInTwoDigitsAtLeast) {
    const std::pair<int, const char*> cases[] = {
        {7, "    07 |  "}, {12, "    12 |  "}, {0, "    00 |  "}, {9, "    09 |  "}, {10, "    10 |  "},
        {1234, "    1234 |  "},
    };
    for (const auto& [line, prefix] : cases) {
        ProcessResult result = printReport({1, "ஒவெ-201", "m", "f", line, "", "h"});
        // An empty line text still prints the number and the bar.
        EXPECT_NE(result.output.find(std::string("\n") + prefix + "\n"), std::string::npos) << line;
        EXPECT_NE(result.output.find(": வரி " + std::to_string(line) + "\n"), std::string::npos) << line;
    }
}

TEST(Printable, EscapesControlBytesButTheTab) {
    const std::pair<std::string, std::string> rows[] = {
        {"அச்சிடு 1", "அச்சிடு 1"},
        {"a\tb", "a\tb"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x01\x08\r\n\x1f", "\\x01\\x08\\x0d\\x0a\\x1f"},
        {"\x7f ~ ", "\x7f ~ "},
        {"", ""},
    };
    for (const auto& [raw, shown] : rows) EXPECT_EQ(ErrorHandler::printable(raw), shown) << shown;
}

// A source line, a file name or a detail with control bytes reaches the
// console escaped; every other piece of the box stays as it is.
TEST(Report, ShowsControlBytesOfTheSourceEscaped) {
    ProcessResult result = printReport({0, "ஒவெ-113", "பெயர் \x1b[2J", "அ\x07.கொவுரை", 3,
                                        "அ = 1\x1b]0;pwned\x07 \x01", "சரி"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("    03 |  அ = 1\\x1b]0;pwned\\x07 \\x01\n"), std::string::npos);
    EXPECT_NE(result.output.find(": அ\\x07.கொவுரை\n"), std::string::npos);
    EXPECT_NE(result.output.find("மச்சி, பெயர் \\x1b[2J" + RESET), std::string::npos);
    for (char byte : result.output) {
        if (static_cast<unsigned char>(byte) < 0x20) {
            EXPECT_TRUE(byte == '\n' || byte == '\x1b');
        }
    }
    EXPECT_EQ(result.output.find("\x1b]"), std::string::npos);
    EXPECT_EQ(result.output.find("\x1b[2J"), std::string::npos);
}

// The installed headers and the prebuilt object are what generated programs
// compile and link against: a program of its own units links with them
// without duplicate symbols and reports through the object.
TEST(InstallTree, GeneratedProgramLinksTheDiagnosticsObject) {
    TempFolder folder;
    std::string program = folder.write("program.cpp",
        "#include \"error_codes.h\"\n"
        "#include \"error_handler.h\"\n"
        "int main() {\n"
        "  const பிழைதகவல் e = பிழை_அகராதி.at(\"ஒவெ-311\");\n"
        "  ErrorHandler::அறிக்கை(பிழைவகை::இயக்கநேர_பிழை, \"ஒவெ-311\", e.விளக்கம், \"f\", 3, \"x\", e.தீர்வு);\n"
        "}\n");
    std::string executable = folder.path() + "/program";
    folder.write("program", "");  // so the folder's clean-up removes the output too
    ProcessResult build = runProcess({CXX_COMPILER, "-std=c++17", program, "-o", executable,
                                      "-I", INCLUDE_DIR, LIB_DIR "/error_handler_native_linux.o"});
    ASSERT_EQ(build.status, 0);
    ProcessResult run = runProcess({executable});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("பட்டியல் எல்லை மீறல் (Index Out of Bounds)."), std::string::npos);
    EXPECT_NE(run.output.find("இயக்கநேரப் பிழை"), std::string::npos);
}

}  // namespace
