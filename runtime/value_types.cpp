// --- VALUE TYPES ---
// _KovuraiChar, _StructBase and _KovuraiTime are types of the header; here
// are the runtime error box and the errors a program may catch.
#include <sys/stat.h>

#include "error_codes.h"

// --- RUNTIME ERROR REPORT ---
namespace kovurai_report {
const std::string RED = "\033[1;31m";
const std::string GOLD = "\033[1;93m";
const std::string RESET = "\033[0m";
const std::string BLUE = "\033[1;34m";
const std::string DIM_GREY = "\033[38;5;242m";
const std::string CYAN = "\033[1;36m";
const std::string GREEN = "\033[1;32m";
const std::string separator(60, '-');

// The text of line `line` of the source file, or the placeholder when the
// file cannot be read. A line the file does not reach leaves what the last
// read left: the last line, or the empty text after a final line break.
inline std::string sourceLine(const std::string& file, int line) {
    std::string text = "(கோப்பு கிடைக்கவில்லை)";
    struct stat info;
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return text;
    std::ifstream in(file);
    if (!in) return text;
    int counter = 1;
    while (std::getline(in, text)) {
        if (counter == line) break;
        ++counter;
    }
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

// The boxed report of a coded runtime error, as a console program prints it.
inline std::string box(const std::string& code, const std::string& file, int line) {
    const பிழைதகவல் entry = பிழை_அகராதி.at(code);
    const std::string lineText = ErrorHandler::printable(sourceLine(file, line));
    char echo[32];
    std::snprintf(echo, sizeof echo, "    %02d |  ", line);
    std::string text = "\n";
    text += RED + separator + RESET + "\n";
    text += "  🚨 [ " + GOLD + code + RESET + " ] :: " + RED + "பொருள் பிழை (இயக்கநேரம்)" + RESET + "\n";
    text += RED + separator + RESET + "\n";
    text += "  " + BLUE + "📂 கோப்பு  " + RESET + ": " + ErrorHandler::printable(file) + "\n";
    text += "  " + BLUE + "📍 இடம்    " + RESET + ": வரி " + std::to_string(line) + "\n";
    text += DIM_GREY + "  " + separator + RESET + "\n";
    text += CYAN + "  🔍 பிழை கண்டறியப்பட்ட பகுதி:" + RESET + "\n";
    text += echo + std::string(lineText.c_str()) + "\n";
    text += "       |  " + GOLD + "        ▲" + RESET + "\n";
    text += RED + "       ╰── மச்சி, " + entry.விளக்கம் + RESET + "\n";
    text += DIM_GREY + "  " + separator + RESET + "\n";
    text += GREEN + "  💡 சரி செய்யும் முறை:" + RESET + "\n";
    text += "     " + entry.தீர்வு + "\n";
    text += DIM_GREY + "  " + separator + RESET + "\n";
    text += "\n";
    text += "  " + GOLD + "✨ \"" + ErrorHandler::பொன்மொழி_பெறு() + "\"" + RESET + "\n";
    text += DIM_GREY + "  " + separator + RESET + "\n";
    text += "\n";
    return text;
}

const char* const UNCAUGHT = "பிடிக்கப்படாத பிழை (Uncaught Exception)";

#ifdef __EMSCRIPTEN__
// A web program does not end in the middle of a frame: where a console
// program prints the box and ends, a web build throws this instead. It is
// no std::exception, so the language's catch lets it pass; the guard of a
// click or a page script reports it and the page goes on, and a frame it
// leaves ends the program with the box (kovurai_uncaught_exception).
struct Ending {
    std::string code;
    std::string file;
    int line;
};
#endif
}  // namespace kovurai_report

// The coded runtime report: the box, then the end of the program with
// status 1 (in a web build, through the guard or the frame that catches it).
[[noreturn]] void kovurai_runtime_error(std::string code, std::string file, int line) {
#ifdef __EMSCRIPTEN__
    throw kovurai_report::Ending{code, file, line};
#else
    std::cout << kovurai_report::box(code, file, line) << std::flush;
    std::exit(1);
#endif
}

// --- CODED ERRORS A PROGRAM MAY CATCH ---
// A value of the wrong kind given to a built-in or a member: inside the
// language's try block the catch receives the text (the catalogue's message
// unless one is given); when nothing catches it, the program ends with the
// boxed report of its code at the line of the call.
// (KovuraiCodedError is a type of the header.)
[[noreturn]] void fn_throw_coded(const std::string& code, std::string_view file, int line) {
    throw KovuraiCodedError(code, file, line, பிழை_அகராதி.at(code).விளக்கம்);
}

// The text the language's catch receives: the C++ library's own failures
// read as the catalogue's messages, every other error as its text.
std::string fn_error_text(const std::exception& error) {
    if (dynamic_cast<const std::bad_any_cast*>(&error)) return பிழை_அகராதி.at("ஒவெ-303").விளக்கம்;
    if (dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return பிழை_அகராதி.at("ஒவெ-382").விளக்கம்;
    return error.what();
}

// --- REPORTS OF ERRORS THE PROGRAM DID NOT CATCH ---
// (_KovuraiReport and _KovuraiReportPiece are types of the header.)
// The report of the error being handled, as a console program ending with
// it prints it: a coded error's box, or the text the language's catch would
// receive.
_KovuraiReport _KovuraiReportOfCaught() {
    using namespace kovurai_report;
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const KovuraiCodedError& error) {
            return {box(error.code, error.file, error.line), true};
#ifdef __EMSCRIPTEN__
        } catch (const Ending& ending) {
            return {box(ending.code, ending.file, ending.line), true};
#endif
        } catch (const std::exception& error) {
            return {fn_error_text(error), false};
        } catch (...) {
        }
    }
    return {UNCAUGHT, false};
}

// A box goes to standard output, a text and a line break to standard error;
// in a web build the report is also shown over the page, and one that ends
// the program says so.
void _KovuraiSendReport(const _KovuraiReport& report, bool ends) {
    std::cout.flush();  // what the program printed before comes first
    if (report.boxed)
        std::cout << report.text << std::flush;
    else
        std::cerr << report.text << std::endl;
#ifdef __EMSCRIPTEN__
    _KovuraiShowReport(report.text, ends);
#else
    (void)ends;
#endif
}

// An error that a guard of the page caught (a click's value, a page
// script's call): reported as above, and the page goes on.
void _KovuraiReportCaught() { _KovuraiSendReport(_KovuraiReportOfCaught(), false); }

// The console colours of the reports as the page shows them, by the
// parameters of their escape sequences (a leading "1;" makes them bold);
// other sequences are dropped.
const std::map<std::string, std::string> _KovuraiReportColours = {
    {"31", "#ff6b6b"}, {"32", "#5fd75f"}, {"34", "#7aa7ff"},
    {"36", "#5fd7d7"}, {"93", "#ffd75f"}, {"38;5;242", "#8a8a8a"},
};

// A report's text cut at its escape sequences: each piece with the colour
// and weight the sequences before it set ("0" sets them back).
std::vector<_KovuraiReportPiece> _KovuraiReportPieces(const std::string& text) {
    std::vector<_KovuraiReportPiece> pieces;
    _KovuraiReportPiece current;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t escape = text.find("\033[", at);
        std::size_t end = escape == std::string::npos ? std::string::npos : text.find('m', escape);
        current.text = text.substr(at, end == std::string::npos ? std::string::npos : escape - at);
        if (!current.text.empty()) pieces.push_back(current);
        if (end == std::string::npos) break;
        std::string parameters = text.substr(escape + 2, end - escape - 2);
        if (parameters.find_first_not_of("0123456789;") != std::string::npos) {
            at = escape + 1;  // no colour sequence: only the escape byte goes
            continue;
        }
        current.bold = parameters.compare(0, 2, "1;") == 0 || parameters == "1";
        if (current.bold) parameters.erase(0, parameters.size() > 1 ? 2 : 1);
        auto colour = _KovuraiReportColours.find(parameters);
        current.colour = colour == _KovuraiReportColours.end() ? "" : colour->second;
        at = end + 1;
    }
    return pieces;
}

// --- UNCAUGHT EXCEPTIONS ---
// An exception that nothing in the program catches ends it in order: what the
// program printed so far is flushed, then its report (above) is sent, and
// the exit status is 1. Installed as the terminate handler before main runs,
// so a console main needs no wrapping; it may also be called from a
// `catch (...)` block, as the web main and every web frame do. In a web
// build the page's main loop stops first, so no frame runs after it.
[[noreturn]] void kovurai_uncaught_exception() {
    std::cout.flush();
#ifdef __EMSCRIPTEN__
    emscripten_cancel_main_loop();
#endif
    _KovuraiReport report = _KovuraiReportOfCaught();
    _KovuraiSendReport(report, true);
    std::fflush(nullptr);
    if (report.boxed) std::exit(1);  // as the box has always ended
    std::_Exit(1);
}

const std::terminate_handler kovurai_previous_terminate =
    std::set_terminate(kovurai_uncaught_exception);
