// The command line and the console look of the driver.
#include "command_line.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "error_handler.h"
#include "platform.h"

namespace fs = std::filesystem;

bool hasEnding(const std::string& text, const std::string& suffix) {
    // The size test comes first: without it the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

CommandLine readCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returning here keeps what was read before and ignores the rest: "--வலை -v" sets both web
        // and version, while "-v --வலை" sets version alone.
        if (arg == "--பதிப்பு" || arg == "--version" || arg == "-v") {
            line.version = true;
            return line;
        }
        if (arg == "--வலை") line.web = true;
        else if (arg == "--கண்காணி") line.watch = true;
        else if (hasEnding(arg, kSourceExtension)) line.source = arg;
    }
    return line;
}

bool canOpenSource(const std::string& path) {
    // With an error_code the check reports a missing or unreachable path as false instead of
    // throwing.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

void reportUnopenable(const std::string& path) {
    std::cerr << "பிழை: '" << path << "' என்ற கோப்பை திறக்க முடியவில்லை!" << std::endl;
}

// A zero or negative count gives an empty text, so padding computed for a name wider than its box
// just vanishes.
std::string repeat(const std::string& unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

namespace {

// Terminal columns of a UTF-8 text: one per character, none for the Tamil
// marks that sit on the letter before them (anusvara, vowel sign ii, virama).
int displayWidth(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone tells how many bytes the character takes, and the loop steps over
        // them together.
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        bool mark = false;
        // The bound keeps a sequence cut off at the end of the text from being read past it; it
        // still counts as one column.
        if (length == 3 && i + 2 < text.size()) {
            // Joins the payload bits, 4 + 6 + 6: the bytes E0 AF 8D give 0x000 | 0xBC0 | 0x00D =
            // 0x0BCD, the virama, which adds no column.
            unsigned codePoint = ((lead & 0x0Fu) << 12) |
                                 ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            mark = codePoint == 0x0B82 || codePoint == 0x0BC0 || codePoint == 0x0BCD;
        }
        if (!mark) ++width;
        i += length;
    }
    return width;
}

}  // namespace

void printVersionBox() {
    const int inner = 46;
    const std::string name = "ஒரிவெல்";
    // Padding is counted in columns, not bytes: the name has 21 bytes but 6 columns, so 20 spaces
    // go on each side. An odd remainder would go to the right.
    int left = (inner - displayWidth(name)) / 2;
    int right = inner - displayWidth(name) - left;
    std::cout << "\n"
              << kCyan << "  ┌" << repeat("─", inner) << "┐\n"
              << "  │" << repeat(" ", left) << name << repeat(" ", right) << "│\n"
              << "  └" << repeat("─", inner) << "┘\n"
              << kReset
              << "    " << kWhite << "பதிப்பு" << kReset << "      : மு-பதிப்பு - 0.2\n"
              << "    " << kWhite << "தளம்" << kReset << "         : "
              << (kWindowsBuild ? "Windows" : "தெரியாத தளம்") << "\n\n";
    std::cout.flush();
}

void printTezhunBanner() {
    const int inner = 58;
    // The name starts at a fixed column rather than centred; its 9 columns leave 58 - 20 - 9 = 29
    // spaces before the right border.
    const int nameColumn = 20;
    const std::string name = "ஒ ரி வெ ல்";
    const std::string blankLine = " │" + repeat(" ", inner) + "│";
    std::cout << kBlue;
    std::cout << " ┌" << repeat("─", inner) << "┐" << std::endl;
    std::cout << blankLine << std::endl;
    std::cout << " │" << repeat(" ", nameColumn) << kCyan << name
              << repeat(" ", inner - nameColumn - displayWidth(name)) << "│" << std::endl;
    std::cout << blankLine << std::endl;
    std::cout << " └" << repeat("─", inner) << "┘" << std::endl;
    std::cout << kGreen << "    [ பதிப்பு: 0.2-முதல்_பதிப்பு ]" << kReset << "\n" << std::endl;
}

std::string compilingLine(const std::string& fileName) {
    return "✨ ஒரிவெல் -> " + ErrorHandler::printable(fileName) + " தொகுக்கப்படுகிறது...";
}

void showCompilingLine(const std::string& line, bool typed) {
    std::cout << kCyan;
    if (typed) {
        // Each byte is flushed alone, so a three-byte Tamil letter is complete only after its
        // third write. The calling thread sleeps 20 ms per byte: a line of 100 bytes holds it for
        // about two seconds.
        for (char byte : line) {
            std::cout << byte << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        std::cout << line;
    }
    // Both branches leave the colour on, so it is reset here for whatever is printed next.
    std::cout << kReset << std::endl;
}
