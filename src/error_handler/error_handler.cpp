// The boxed diagnostic report and the saying picker. This unit is compiled
// into the driver and, as a prebuilt object, linked into every generated
// program.
#include "error_handler.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

#include "error_codes.h"

namespace {

// Each colour is a terminal escape that stays in force until another replaces it, so whoever
// prints one must finish with RESET or the colour runs on into later output.
const char* const RED = "\x1b[1;31m";
const char* const BLUE = "\x1b[1;34m";
const char* const CYAN = "\x1b[1;36m";
const char* const GOLD = "\x1b[1;93m";
const char* const GREEN = "\x1b[1;32m";
const char* const DIM = "\x1b[2;37m";
const char* const RESET = "\x1b[0m";

// The parentheses matter: with braces the string would hold the two characters '<' (code 60) and
// '-' instead of sixty dashes.
const std::string RULE(60, '-');

// Null means that a report prints its box and ends the process. Whatever is set here receives the
// diagnostic after its code has been checked against the catalogue.
void (*reportEnding)(const CodedDiagnostic&) = nullptr;

// The catalogue's own entry for a fault it has no code for.
const char* const UNKNOWN_CODE = "ஒவெ-399";

// The picker takes its range from the length of this table, so sayings can be added or removed
// freely, but at least one must stay: with none, its upper bound of size minus one would wrap
// round.
const char* const SAYINGS[] = {
    // Programming, errors and perseverance.
    "பிழைகளைக் கண்டு அஞ்சாதே, அவை உன்னைச் சிறந்த நிரலாளனாகச் செதுக்கும்!",
    "உன் கொவுரை பிழை இல்லாமல் ஓடும்போது கிடைக்கும் மகிழ்ச்சியே அலாதியானது.",
    "நேற்றைய பிழை இன்றைய பாடம், இன்றைய உழைப்பு நாளைய வெற்றி!",
    "உன் ஒவ்வொரு 'கம்பைல்' முயற்சியும் உன்னை இலக்கை நோக்கி நகர்த்துகிறது.",
    "ஒவ்வொரு பிழைச் செய்தியும் உன் கோடு சொல்லும் ஒரு ரகசியக் குறிப்பு!",
    "பொறுமையாகப் படித்தால் எந்தப் பிழையும் தன் வழியைச் சொல்லிவிடும்.",
    "சிறந்த நிரலாளர்களும் ஒரு காலத்தில் பிழைகளோடு போராடியவர்களே!",
    "ஒரு வரி திருத்தம் கூட பெரிய வெற்றியின் முதல் படி.",
    "விழுவது தவறல்ல, எழுந்து மீண்டும் கம்பைல் செய்வதே வெற்றி!",
    "கோடை எழுதுவது கலை, பிழையைக் கண்டுபிடிப்பது அதைவிடப் பெரிய கலை!",
    "இன்று நீ சரி செய்யும் பிழை நாளை உனக்கு அனுபவமாக மாறும்.",
    "தொடர்ந்து முயற்சி செய், உன் நிரல் ஒருநாள் உலகை மாற்றும்!",
    "ஒவ்வொரு தோல்வியும் அடுத்த ஓட்டத்துக்கான பயிற்சி தான்.",
    "சின்னச் சின்னப் படிகளில் எழுதினால் பெரிய நிரலும் எளிதாகும்!",
    "பிழை இல்லாத கோடு இல்லை, முயற்சி இல்லாத வெற்றியும் இல்லை.",
    "ஒரு கணம் நிதானித்துப் பார், தீர்வு உன் கண்முன்னே இருக்கும்!",
    "கற்றுக்கொண்டே இருப்பவனுக்குக் கணினியும் நண்பன் தான்.",
    "இன்றைய சிக்கல் நாளைய எளிய பாடமாக மாறும், விடாதே!",
    "சிந்தித்து எழுதிய ஒரு வரி, அவசரமாக எழுதிய நூறு வரிகளுக்குச் சமம்.",
    "உன் விடாமுயற்சியே உன் நிரலின் உண்மையான பலம்!",
    // The Tamil language, its heritage and its place in technology.
    "தமிழால் இணைவோம், தொழில்நுட்பத்தால் உயர்வோம்.",
    "யாதும் ஊரே யாவரும் கேளிர், கோடும் அனைவருக்கும் சொந்தம்!",
    "தமிழில் நிரல் எழுதுவது நம் மொழிக்குச் சூட்டும் புதிய மகுடம்!",
    "கணினியும் தமிழ் பேசும் காலம் இது, பெருமையோடு எழுது!",
    "இரண்டாயிரம் ஆண்டுத் தமிழ் இன்று கணினியிலும் ஒலிக்கிறது.",
    "தாய்மொழியில் சிந்திப்பவனே தெளிவாக நிரல் எழுதுவான்!",
    "தமிழ் வாழ்க, தமிழில் எழுதும் நிரலும் வாழ்க!",
    "வள்ளுவன் வழியில் ஒவ்வொரு வரியும் சுருக்கமாகவும் செறிவாகவும் இருக்கட்டும்.",
    "கற்றது கைம்மண் அளவு, கல்லாதது உலகளவு, கற்றுக்கொண்டே இரு!",
    "தமிழின் இனிமை உன் கோடிலும் மணக்கட்டும்!",
    "தொன்மையான மொழியில் நவீன தொழில்நுட்பம், இதுவே நம் பெருமை.",
    "உலகின் மூத்த மொழி இன்று இளைய தொழில்நுட்பத்தோடு கைகோர்க்கிறது!",
    "தமிழில் கணினி கற்பது நம் அடுத்த தலைமுறைக்கு நாம் தரும் பரிசு.",
    "எண்ணும் எழுத்தும் கண்ணெனத் தகும், நிரலும் அப்படியே!",
    "சங்கத் தமிழ் முதல் கணினித் தமிழ் வரை நம் பயணம் தொடர்கிறது.",
    "தமிழ் எழுத்துக்களில் ஓடும் நிரல் நம் மொழியின் புதிய அடையாளம்!",
    "மொழி வளர்ந்தால் அறிவு வளரும், அறிவு வளர்ந்தால் நாடு வளரும்.",
    "தமிழில் யோசி, தமிழில் எழுது, உலகுக்குக் காட்டு!",
    "கணினி யுகத்திலும் தமிழ் முன்னணியில் நிற்கும்!",
    "ஓலைச்சுவடியில் எழுதிய மொழி இன்று திரையில் மின்னுகிறது.",
    "தமிழ் கற்றவன் எந்தக் கணினி மொழியையும் கற்பான்!",
    "நம் மொழியில் தொழில்நுட்பம் பேசுவது நம் உரிமை.",
    "அகர முதல எழுத்தெல்லாம், நிரலின் முதல் வரியும் தமிழே!",
    "தமிழின் செழுமை தொழில்நுட்பத்தின் புதிய கதவுகளைத் திறக்கும்.",
    "உன் கோடு தமிழின் புகழை உலகெங்கும் கொண்டு செல்லட்டும்!",
    "கணினியோடு தமிழ் பேசும் ஒவ்வொரு நாளும் ஒரு திருநாள்!",
    "தமிழுக்கு அமுதென்று பேர், அந்தத் தமிழில் நிரல் எழுதுவோம்!",
};

// The cases go by the enum's numbers, so a kind renumbered or added in the header needs its case
// changed here too. A value outside 0 to 4 gets the bare word for an error.
std::string kindLabel(பிழைவகை kind) {
    switch (static_cast<int>(kind)) {
        case 0: return "சொல் பிழை";
        case 1: return "இலக்கணப் பிழை";
        case 2: return "பொருள் பிழை";
        case 3: return "செயல்பாட்டுப் பிழை";
        case 4: return "இயக்கநேரப் பிழை";
        default: return "பிழை";
    }
}

// One seed for the saying picker. A machine without a usable random device
// falls back to the clock rather than failing the report.
unsigned int pickerSeed() {
    // Both opening the device and reading from it can throw, so both stand inside the try.
    try {
        std::random_device device;
        return device();
    } catch (...) {
        // The cast keeps the low bits of the tick count, the ones that differ between runs close
        // together.
        return static_cast<unsigned int>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

// The lead is printed before the dashes and serves as their indent: empty for the outer rules, two
// spaces for the inner ones.
void printRule(std::ostream& out, const char* colour, const char* lead) {
    out << colour << lead << RULE << RESET << std::endl;
}

// The diagnostic as it is reported: a code the catalogue lacks becomes the
// catalogue's fallback, the code it was given named in the detail.
CodedDiagnostic catalogued(const CodedDiagnostic& diagnostic) {
    if (பிழை_அகராதி.count(diagnostic.code)) return diagnostic;
    // Work on a copy, so that the kind, file, line and source text are kept while only the code
    // and the detail change.
    CodedDiagnostic unknown = diagnostic;
    unknown.code = UNKNOWN_CODE;
    // An unlisted code X with the detail "abc" becomes "X: abc", and with no detail just "X"; the
    // box then shows it in brackets after the fallback's message.
    unknown.detail = diagnostic.detail.empty() ? diagnostic.code : diagnostic.code + ": " + diagnostic.detail;
    return unknown;
}

}  // namespace

void ErrorHandler::அறிக்கை(const CodedDiagnostic& diagnostic) {
    // This copy lives only as long as this call. An ending that throws the diagnostic onward must
    // throw it by value, not keep a reference or pointer to it.
    const CodedDiagnostic reported = catalogued(diagnostic);
    if (reportEnding) {
        reportEnding(reported);
    } else {
        printBox(reported);
    }
    // Also reached if an ending returns after all, which keeps the noreturn promise. Objects on
    // the callers' stacks are not destroyed by this exit.
    std::exit(1);
}

void ErrorHandler::printBox(const CodedDiagnostic& diagnostic) {
    const பிழைதகவல்& entry = entryOf(diagnostic.code);
    std::string message = entry.விளக்கம்;
    // The detail may quote the user's source, so the joined message goes through printable when it
    // is printed below.
    if (!diagnostic.detail.empty()) message += " (" + diagnostic.detail + ")";
    const std::string label = kindLabel(diagnostic.kind);
    const int line = diagnostic.line;
    std::ostream& out = std::cout;

    out << std::endl;
    printRule(out, RED, "");
    out << "  🚨 [ " << GOLD << diagnostic.code << RESET << " ] :: " << RED << label << RESET << std::endl;
    printRule(out, RED, "");
    out << "  " << BLUE << "📂 கோப்பு  " << RESET << ": " << printable(diagnostic.file) << std::endl;
    out << "  " << BLUE << "📍 இடம்    " << RESET << ": வரி " << std::to_string(line) << std::endl;
    printRule(out, DIM, "  ");
    out << CYAN << "  🔍 பிழை கண்டறியப்பட்ட பகுதி:" << RESET << std::endl;
    out << (line <= 9 ? "    0" : "    ") << std::to_string(line) << " |  " << printable(diagnostic.lineText)
        << std::endl;
    // The arrow stands at a fixed place, because the diagnostic carries a line but no column.
    out << "       |  " << GOLD << "        ▲" << RESET << std::endl;
    out << RED << "       ╰── மச்சி, " << printable(message) << RESET << std::endl;
    printRule(out, DIM, "  ");
    out << GREEN << "  💡 சரி செய்யும் முறை:" << RESET << std::endl;
    out << "     " << entry.தீர்வு << std::endl;
    printRule(out, DIM, "  ");
    const std::string saying = பொன்மொழி_பெறு();
    out << "  " << GOLD << "✨ \"" << saying << "\"" << RESET << std::endl;
    printRule(out, DIM, "  ");
    out << std::endl;
}

// Looks up with find, which adds nothing to the catalogue. The second look-up is not checked, so
// the entry of UNKNOWN_CODE must never be removed. The result refers to the catalogue's own entry,
// not to a copy.
const பிழைதகவல்& ErrorHandler::entryOf(const std::string& code) {
    auto entry = பிழை_அகராதி.find(code);
    if (entry == பிழை_அகராதி.end()) entry = பிழை_அகராதி.find(UNKNOWN_CODE);  // always there
    return entry->second;
}

void ErrorHandler::setReportEnding(void (*ending)(const CodedDiagnostic&)) { reportEnding = ending; }

std::string ErrorHandler::printable(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // Where char is signed, the bytes of Tamil letters in UTF-8 (0xE0 and so on) are negative
        // and would fail the test against 0x20; as unsigned values they pass through unchanged.
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 || byte == '\t') {
            shown += c;
        } else {
            shown += "\\x";
            // The high half of the byte comes first, then the low: ESC, 0x1B, gives digits[1] and
            // digits[11], so "\x1b". A newline becomes "\x0a", which keeps the shown text on one
            // row.
            shown += digits[byte >> 4];
            shown += digits[byte & 0x0F];
        }
    }
    return shown;
}

std::string ErrorHandler::பொன்மொழி_பெறு() {
    // Built on the first call: the table, then a generator seeded once.
    static const std::vector<std::string> sayings(std::begin(SAYINGS), std::end(SAYINGS));
    // Static, so that later calls continue one random sequence instead of seeding again. The
    // generator changes with each draw and has no lock, so calls from several threads must be kept
    // apart by the caller.
    static std::mt19937 generator(pickerSeed());
    // Both bounds are included in the draw, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, sayings.size() - 1);
    return sayings[pick(generator)];
}
