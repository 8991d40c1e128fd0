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
}  // namespace kovurai_report

[[noreturn]] void kovurai_runtime_error(std::string code, std::string file, int line) {
    using namespace kovurai_report;
    const பிழைதகவல் entry = பிழை_அகராதி.at(code);
    const std::string lineText = ErrorHandler::printable(sourceLine(file, line));
    std::cout << std::endl;
    std::cout << RED << separator << RESET << std::endl;
    std::cout << "  🚨 [ " << GOLD << code << RESET << " ] :: " << RED
              << "பொருள் பிழை (இயக்கநேரம்)" << RESET << std::endl;
    std::cout << RED << separator << RESET << std::endl;
    std::cout << "  " << BLUE << "📂 கோப்பு  " << RESET << ": " << ErrorHandler::printable(file) << std::endl;
    std::cout << "  " << BLUE << "📍 இடம்    " << RESET << ": வரி " << line << std::endl;
    std::cout << DIM_GREY << "  " << separator << RESET << std::endl;
    std::cout << CYAN << "  🔍 பிழை கண்டறியப்பட்ட பகுதி:" << RESET << std::endl;
    std::printf("    %02d |  %s\n", line, lineText.c_str());
    std::fflush(stdout);
    std::cout << "       |  " << GOLD << "        ▲" << RESET << std::endl;
    std::cout << RED << "       ╰── மச்சி, " << entry.விளக்கம் << RESET << std::endl;
    std::cout << DIM_GREY << "  " << separator << RESET << std::endl;
    std::cout << GREEN << "  💡 சரி செய்யும் முறை:" << RESET << std::endl;
    std::cout << "     " << entry.தீர்வு << std::endl;
    std::cout << DIM_GREY << "  " << separator << RESET << std::endl;
    std::cout << std::endl;
    std::cout << "  " << GOLD << "✨ \"" << ErrorHandler::பொன்மொழி_பெறு() << "\"" << RESET
              << std::endl;
    std::cout << DIM_GREY << "  " << separator << RESET << std::endl;
    std::cout << std::endl;
    std::exit(1);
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

// --- UNCAUGHT EXCEPTIONS ---
// An exception that nothing in the program catches ends it in order: what the
// program printed so far is flushed, then a coded error shows its boxed
// report; any other exception's text (as the catch would receive it) and a
// line break go to standard error, and the exit status is 1. Installed as the terminate
// handler before main runs, so a console main needs no wrapping; it may also
// be called from a `catch (...)` block.
[[noreturn]] void kovurai_uncaught_exception() {
    std::cout.flush();
    std::string text = "பிடிக்கப்படாத பிழை (Uncaught Exception)";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const KovuraiCodedError& error) {
            kovurai_runtime_error(error.code, error.file, error.line);
        } catch (const std::exception& error) {
            text = fn_error_text(error);
        } catch (...) {
        }
    }
    std::cerr << text << std::endl;
    std::fflush(nullptr);
    std::_Exit(1);
}

const std::terminate_handler kovurai_previous_terminate =
    std::set_terminate(kovurai_uncaught_exception);

