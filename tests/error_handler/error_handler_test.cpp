// The catalogue, the boxed report and the saying picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "caught_diagnostic.h"
#include "error_codes.h"
#include "error_handler.h"
#include "run_process.h"

// Defined in other_unit.cpp. It is declared outside the unnamed namespace below because a
// declaration inside it would name a different function, local to this unit, and the link would
// fail.
const void* catalogueSeenByOtherUnit();

namespace {

// ---- The catalogue --------------------------------------------------------

TEST(Catalogue, HoldsNinetyFourWellFormedEntries) {
    // Adding or removing an entry changes this count, so the number here and the test's name must
    // follow the catalogue.
    EXPECT_EQ(பிழை_அகராதி.size(), 94u);
    // regex_match tests the whole key, so anything before the lead or after the third digit fails.
    // The Tamil letters are matched as plain bytes, which works because no quantifier or bracket
    // touches them.
    const std::regex key("ஒவெ-[0-9]{3}");
    for (const auto& [code, entry] : பிழை_அகராதி) {
        EXPECT_TRUE(std::regex_match(code, key)) << code;
        EXPECT_FALSE(entry.விளக்கம்.empty()) << code;
        EXPECT_FALSE(entry.தீர்வு.empty()) << code;
        // The report prints the message and the hint on one indented line each; a line break
        // inside a text would leave its remainder without the indent.
        EXPECT_EQ(entry.தீர்வு.find('\n'), std::string::npos) << code;
        EXPECT_EQ(entry.விளக்கம்.find('\n'), std::string::npos) << code;
    }
}

// The neighbours 115 and 117 are looked up as well, so the test shows one missing number and not a
// series that ends early.
TEST(Catalogue, LexicalSeriesSkips116) {
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-116"), 0u);
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-115"), 1u);
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-117"), 1u);
    EXPECT_EQ(பிழை_அகராதி.count("ஒவெ-404"), 0u);
}

// Every code the sources raise (the lexer, the parser, the generator, the
// code it emits and the runtime all write a code as a quoted text, "ஒவெ-"
// and three digits) is a key: read from the sources themselves, so that a
// new code without an entry fails here.
std::set<std::string> codesQuotedIn(const std::string& folder) {
    // Offsets below are in bytes. In UTF-8 the three Tamil characters take three bytes each and
    // the hyphen one, so the lead is 10 bytes long and a whole code 13.
    const std::string lead = "ஒவெ-";
    std::set<std::string> codes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The catalogue's header is passed over by name in whatever folder it lies: its own keys
        // are quoted codes too, and would count as raised and prove themselves.
        if (!entry.is_regular_file() || entry.path().filename() == "error_codes.h") continue;
        // A file that can't be opened reads as empty text and adds no codes, without an error. The
        // lower bound on the number of codes in the calling test guards against a scan that found
        // little.
        std::ifstream file(entry.path(), std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as the
        // declaration of a function.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
            // Index of the byte just after the third digit. With a lead found at byte 5, the
            // digits are bytes 15 to 17 and end is 18.
            const size_t end = at + lead.size() + 3;
            // The order of the tests matters: at == 0 comes first so that text[at - 1] exists, and
            // the last one ensures that text[end] can be read below. Asking for a quote in front
            // leaves out codes that are merely mentioned in comments.
            if (at == 0 || text[at - 1] != '"' || end >= text.size()) continue;
            const std::string digits = text.substr(at + lead.size(), 3);
            // A backslash may close the code as well as a quote, because a code inside emitted
            // text is written with escaped quotes: in \"ஒவெ-311\" the byte before the lead is a
            // quote and the byte after the digits is a backslash.
            if (digits.find_first_not_of("0123456789") == std::string::npos && (text[end] == '"' || text[end] == '\\'))
                codes.insert(text.substr(at, end - at));
        }
    }
    return codes;
}

TEST(Catalogue, HoldsEveryCodeTheSourcesRaise) {
    // SOURCE_DIR must be a string literal, since it is joined to the folder name at compile time.
    // A folder that does not exist makes the directory iterator throw, which fails the test.
    std::set<std::string> raised = codesQuotedIn(SOURCE_DIR "/src");
    const std::set<std::string> runtime = codesQuotedIn(SOURCE_DIR "/runtime");
    raised.insert(runtime.begin(), runtime.end());
    // As many as the sources held when this test was written, at least: the
    // scan does read them.
    EXPECT_GE(raised.size(), 76u);
    // Samples from the 1xx, 2xx, 3xx and 4xx series, so that a scan that misses a whole series is
    // noticed even when the total is high enough.
    for (const char* code : {"ஒவெ-101", "ஒவெ-201", "ஒவெ-313", "ஒவெ-331", "ஒவெ-402"})
        EXPECT_EQ(raised.count(code), 1u) << code;
    for (const std::string& code : raised) EXPECT_EQ(பிழை_அகராதி.count(code), 1u) << code;
}

// The one lookup of the stages never throws: a code the catalogue lacks
// reads as its fallback, ஒவெ-399.
TEST(Catalogue, LookupOfAnUnknownCodeGivesTheFallback) {
    // Addresses are compared, not texts: the lookup has to return a reference to the entry inside
    // the table, and another entry or a copy with the same words would fail.
    EXPECT_EQ(&ErrorHandler::entryOf("ஒவெ-201"), &பிழை_அகராதி.at("ஒவெ-201"));
    // Two well-formed codes without an entry, an empty code, and digits without the lead.
    for (const char* unknown : {"ஒவெ-116", "ஒவெ-404", "", "201"})
        EXPECT_EQ(&ErrorHandler::entryOf(unknown), &பிழை_அகராதி.at("ஒவெ-399")) << unknown;
}

// The texts whose blanks, quotes and missing full stops are easy to lose.
TEST(Catalogue, KeepsTheExactTexts) {
    // A null hint means that only the message is checked for that code.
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
    // at() throws for a code that is missing, which ends the test there and leaves the later cases
    // unchecked.
    for (const Case& c : cases) {
        const பிழைதகவல்& entry = பிழை_அகராதி.at(c.code);
        EXPECT_EQ(entry.விளக்கம், c.message) << c.code;
        if (c.hint) {
            EXPECT_EQ(entry.தீர்வு, c.hint) << c.code;
        }
    }
}

// The two codes describe the same fault with the same message, and the differing hints are what
// tells them apart for the reader. Editing one message means editing the other.
TEST(Catalogue, ParentStructureCodesShareTheMessageOnly) {
    const பிழைதகவல் parser = பிழை_அகராதி.at("ஒவெ-272");
    const பிழைதகவல் generator = பிழை_அகராதி.at("ஒவெ-323");
    EXPECT_EQ(parser.விளக்கம், "பெற்றோர் கட்டமைப்பு இல்லை.");
    EXPECT_EQ(parser.விளக்கம், generator.விளக்கம்);
    EXPECT_NE(parser.தீர்வு, generator.தீர்வு);
}

// The header has to define the table as one entity for the whole program. If each unit got its own
// copy, the program would still link, but the two addresses would differ.
TEST(Catalogue, IsOneTableAcrossTranslationUnits) {
    EXPECT_EQ(catalogueSeenByOtherUnit(), static_cast<const void*>(&பிழை_அகராதி));
}

// ---- The sayings ----------------------------------------------------------

std::set<std::string> drawSayings(int draws) {
    // The draws are random, so a set gathers the distinct sayings. With 47 equally likely sayings,
    // 5000 draws give each about 106 hits, and the chance of missing a given one is (46/47)^5000,
    // around 10^-47.
    std::set<std::string> seen;
    for (int i = 0; i < draws; ++i) seen.insert(ErrorHandler::பொன்மொழி_பெறு());
    return seen;
}

// Equality checks both sides: fewer than 47 means a saying that can't be drawn or a duplicate, and
// more means that the table has grown and this number must follow.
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
    // The box prints a saying on one line between double quotes, so a line break or a double quote
    // inside it would spoil that line and the search in maskSaying.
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
// The round brackets matter: with braces, 60 and '-' would be taken as a list of two characters,
// giving "<-" instead of sixty hyphens.
const std::string RULE(60, '-');

// Filled by position. Here lineText comes before detail, while CodedDiagnostic has detail first;
// both are strings, so a swap compiles. The kind is a plain int so that tests can pass values
// outside the named kinds.
struct Report {
    int kind;
    std::string code, file;
    int line;
    std::string lineText, detail;
};

// The report of the diagnostic, printed by a process of its own as the
// stages print it.
ProcessResult printReport(const Report& r) {
    // A separate process is needed because the report ends the one it runs in. The order matches
    // argv[1] to argv[6] of report_box, which exits with status 2 on a wrong count. Arguments end
    // at a zero byte, so a text holding one can't be tested this way; the Printable test calls the
    // function directly.
    return runProcess({REPORT_BOX, std::to_string(r.kind), r.code, r.file, std::to_string(r.line), r.lineText,
                       r.detail});
}

// The report with its saying line replaced by a marker; the saying must be
// one of the table, whole.
std::string maskSaying(const std::string& output) {
    // Drawn once, on the first call, and reused by later ones.
    static const std::set<std::string> sayings = drawSayings(5000);
    const std::string open = "  " + GOLD + "✨ \"", close = "\"" + RESET + "\n";
    std::size_t start = output.find(open);
    // Without a saying line the output goes back unmasked, so the caller's comparison fails and
    // shows the whole box.
    if (start == std::string::npos) return output;
    std::size_t end = output.find(close, start + open.size());
    if (end == std::string::npos) return output;
    std::string saying = output.substr(start + open.size(), end - start - open.size());
    EXPECT_EQ(sayings.count(saying), 1u) << saying;
    // The replaced stretch includes the closing quote, the colour reset and the line break, so the
    // marker brings its own line break.
    return output.substr(0, start) + "{{saying}}\n" + output.substr(end + close.size());
}

TEST(Report, PrintsTheWholeBoxAndEndsWithStatusOne) {
    ProcessResult result = printReport({0, "ஒவெ-113", "அ/முதன்மை.கொவுரை", 7, "அச்சிடுவ(1)", ""});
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
        RED + "       ╰── மச்சி, திறவுச்சொல்லில் ஒற்றுப் பிழை (Typo) உள்ளது." + RESET + "\n" +
        DIM + "  " + RULE + RESET + "\n" +
        GREEN + "  💡 சரி செய்யும் முறை:" + RESET + "\n" +
        "     எழுத்துப் பிழையைச் சரிபார்த்துச் சரியான சொல்லைப் பயன்படுத்து.\n" +
        DIM + "  " + RULE + RESET + "\n" +
        "{{saying}}\n" +
        DIM + "  " + RULE + RESET + "\n" +
        "\n";
    // report_box would end with 0 if the report returned to it and with 2 on bad arguments, so 1
    // shows that the report itself ended the process.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(maskSaying(result.output), expected);
}

// Kinds 0 to 4 have labels of their own; 7 and -1 stand for values outside them and get the bare
// word.
TEST(Report, LabelsEachKind) {
    const std::pair<int, const char*> cases[] = {
        {0, "சொல் பிழை"}, {1, "இலக்கணப் பிழை"}, {2, "பொருள் பிழை"},
        {3, "செயல்பாட்டுப் பிழை"}, {4, "இயக்கநேரப் பிழை"}, {7, "பிழை"}, {-1, "பிழை"},
    };
    for (const auto& [kind, label] : cases) {
        ProcessResult result = printReport({kind, "ஒவெ-201", "f", 1, "x", ""});
        EXPECT_EQ(result.status, 1);
        // The colour codes on both sides pin the whole label. Without them, the bare word expected
        // for 7 and -1 would also be found at the end of the longer labels.
        std::string heading = "  🚨 [ " + GOLD + "ஒவெ-201" + RESET + " ] :: " + RED + label + RESET + "\n";
        EXPECT_NE(result.output.find(heading), std::string::npos) << kind;
    }
}

TEST(Report, WritesTheLineNumberInTwoDigitsAtLeast) {
    // Two digits are a minimum, not a fixed width: 7 becomes 07, while 1234 is neither cut nor
    // padded.
    const std::pair<int, const char*> cases[] = {
        {7, "    07 |  "}, {12, "    12 |  "}, {0, "    00 |  "}, {9, "    09 |  "}, {10, "    10 |  "},
        {1234, "    1234 |  "},
    };
    for (const auto& [line, prefix] : cases) {
        ProcessResult result = printReport({1, "ஒவெ-201", "f", line, "", ""});
        // An empty line text still prints the number and the bar.
        EXPECT_NE(result.output.find(std::string("\n") + prefix + "\n"), std::string::npos) << line;
        // The location line shows the same number without padding: 7 reads 07 beside the source
        // text but 7 here.
        EXPECT_NE(result.output.find(": வரி " + std::to_string(line) + "\n"), std::string::npos) << line;
    }
}

// Bytes below 0x20 other than the tab become \x and two lower-case hex digits; 0x7f passes
// unchanged. The Tamil row shows that bytes from 0x80 up are kept, which a comparison on signed
// chars would get wrong. The row with a zero byte gives its length, because construction from a
// bare literal would stop at that byte.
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
    // The file name, the line text and the detail each carry control bytes, so leaving out the
    // escaping for any one of them fails a search below.
    ProcessResult result = printReport({0, "ஒவெ-113", "அ\x07.கொவுரை", 3, "அ = 1\x1b]0;pwned\x07 \x01",
                                        "பெயர் \x1b[2J"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("    03 |  அ = 1\\x1b]0;pwned\\x07 \\x01\n"), std::string::npos);
    EXPECT_NE(result.output.find(": அ\\x07.கொவுரை\n"), std::string::npos);
    EXPECT_NE(result.output.find("மச்சி, திறவுச்சொல்லில் ஒற்றுப் பிழை (Typo) உள்ளது. (பெயர் \\x1b[2J)" + RESET),
              std::string::npos);
    for (char byte : result.output) {
        // The cast is needed where char is signed: the bytes of Tamil letters would be negative
        // there and count as control bytes. What may remain are the box's own line breaks and the
        // escape bytes of its colours.
        if (static_cast<unsigned char>(byte) < 0x20) {
            EXPECT_TRUE(byte == '\n' || byte == '\x1b');
        }
    }
    // The loop above lets every escape byte through, so the sequences that came in with the input
    // are looked for separately.
    EXPECT_EQ(result.output.find("\x1b]"), std::string::npos);
    EXPECT_EQ(result.output.find("\x1b[2J"), std::string::npos);
}

// The message and the hint are the catalogue's; a detail follows the
// message in brackets.
TEST(Report, TakesTheTextsFromTheCatalogueAndTheDetailAfterTheMessage) {
    // The message keeps its full stop, and the detail follows after one blank. An empty detail
    // adds no brackets, as the full box test above shows.
    ProcessResult result = printReport({2, "ஒவெ-331", "f", 3, "f(1)", "'f' 2 உள்ளீடுகளை ஏற்கும்"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find(RED + "       ╰── மச்சி, தவறான உள்ளீடு எண்ணிக்கை (Arguments Mismatch). ('f' 2 "
                                       "உள்ளீடுகளை ஏற்கும்)" + RESET + "\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("     இந்தச் செயலுக்கு (Function) நீ கொடுத்த தகவல்கள் குறைவா/அதிகமா இருக்கு!\n"),
              std::string::npos)
        << result.output;
}

// A code the catalogue lacks is reported as the catalogue's fallback, with
// the code given in the detail, never as the text of a failed lookup.
TEST(Report, AnUnknownCodeIsReportedAsTheFallback) {
    // The unknown code moves into the detail: alone when there was none, otherwise in front of it
    // with a colon. The third row has neither code nor detail to show, so it looks for the message
    // itself.
    const std::pair<Report, const char*> cases[] = {
        {{1, "ஒவெ-116", "f", 2, "x", ""}, "(ஒவெ-116)"},
        {{2, "ஒவெ-999", "f", 2, "x", "விவரம்"}, "(ஒவெ-999: விவரம்)"},
        {{0, "", "f", 2, "x", ""}, "மச்சி, அறியப்படாத பிழை (Unknown Error)." },
    };
    for (const auto& [report, detail] : cases) {
        ProcessResult result = printReport(report);
        EXPECT_EQ(result.status, 1) << report.code;
        EXPECT_NE(result.output.find("  🚨 [ " + GOLD + "ஒவெ-399" + RESET + " ] :: "), std::string::npos)
            << result.output;
        EXPECT_NE(result.output.find("மச்சி, அறியப்படாத பிழை (Unknown Error)."), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(detail), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("     ஏதோ ஒன்னு தப்பா ஆகிடுச்சு மச்சி, கோடை ஒருவாட்டி ஆழமா செக் பண்ணு!\n"),
                  std::string::npos)
            << result.output;
        EXPECT_EQ(result.output.find("unordered_map"), std::string::npos) << result.output;
    }
}

// ---- The report's ending --------------------------------------------------

[[noreturn]] void throwIt(const CodedDiagnostic& diagnostic) { throw diagnostic; }

// Runs the report with a throwing ending and returns what that ending was given. If nothing is
// thrown, the result is a default diagnostic, which the callers' comparisons reject.
CodedDiagnostic endingReceives(const CodedDiagnostic& reported) {
    ErrorHandler::setReportEnding(throwIt);
    CodedDiagnostic received;
    try {
        ErrorHandler::அறிக்கை(reported);
    } catch (const CodedDiagnostic& thrown) {
        received = thrown;
    }
    // The ending stays set after the report, so it is cleared here; otherwise later reports in
    // this process would go on throwing.
    ErrorHandler::setReportEnding(nullptr);
    return received;
}

// While an ending is set it receives the diagnostic, every field as it
// was reported, and prints nothing itself.
TEST(ReportEnding, ReceivesTheDiagnosticWhole) {
    // Every field holds a value of its own, so one that is dropped or swapped on the way shows up
    // in the comparison.
    const CodedDiagnostic reported = {பிழைவகை::பொருள்_பிழை, "ஒவெ-331", 12, "அ/நிரல்.கொவுரை", "'f' 2", "f(1)"};
    // Capturing starts before the report and is read straight after it, so the captured text
    // covers just that call.
    testing::internal::CaptureStdout();
    const CodedDiagnostic received = endingReceives(reported);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Uses the operator== of caught_diagnostic.h, and its PrintTo shows both diagnostics field by
    // field on a failure.
    EXPECT_EQ(received, reported);
}

TEST(ReportEnding, ReceivesAnUnknownCodeAsTheFallback) {
    // Only the code and the detail change; kind, line, file and line text pass through. The
    // expected value stands in brackets because the macro would otherwise split it at the commas
    // between its braces.
    EXPECT_EQ(endingReceives({பிழைவகை::இலக்கண_பிழை, "ஒவெ-116", 3, "f", "", "x"}),
              (CodedDiagnostic{பிழைவகை::இலக்கண_பிழை, "ஒவெ-399", 3, "f", "ஒவெ-116", "x"}));
    EXPECT_EQ(endingReceives({பிழைவகை::பொருள்_பிழை, "ஒவெ-999", 3, "f", "விவரம்", "x"}).detail, "ஒவெ-999: விவரம்");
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
        "  if (பிழை_அகராதி.count(\"ஒவெ-311\") != 1) return 2;\n"
        "  ErrorHandler::அறிக்கை({பிழைவகை::இயக்கநேர_பிழை, \"ஒவெ-311\", 3, \"f\", \"\", \"x\"});\n"
        "}\n");
    std::string executable = folder.path() + "/program";
    folder.write("program", "");  // so the folder's clean-up removes the output too
    ProcessResult build = runProcess({CXX_COMPILER, "-std=c++17", program, "-o", executable,
                                      "-I", INCLUDE_DIR, LIB_DIR "/error_handler_native_linux.o"});
    // Stops here on a failed build, since the path may then hold only the empty placeholder and
    // running it would tell nothing.
    ASSERT_EQ(build.status, 0);
    ProcessResult run = runProcess({executable});
    // The status tells the outcomes apart: 2 when the catalogue lacks the code, 0 when the report
    // returns to main, 1 when it ends the process.
    EXPECT_EQ(run.status, 1);
    // The program passes only the code and the kind, so finding the message and the label shows
    // that both texts come from the installed headers and object.
    EXPECT_NE(run.output.find("பட்டியல் எல்லை மீறல் (Index Out of Bounds)."), std::string::npos);
    EXPECT_NE(run.output.find("இயக்கநேரப் பிழை"), std::string::npos);
}

}  // namespace
