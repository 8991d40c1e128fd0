// The driver's command line and its console look: the options, the version
// box, the start banner of the native road and the typed-out compiling line.
#pragma once

#include <string>
#include <vector>

// Console colours (ANSI SGR sequences) shared by the driver's units.
inline const char* const kRed = "\x1b[1;31m";
inline const char* const kGreen = "\x1b[1;32m";
inline const char* const kYellow = "\x1b[1;33m";
inline const char* const kBlue = "\x1b[1;34m";
inline const char* const kCyan = "\x1b[1;36m";
inline const char* const kWhite = "\x1b[1;37m";
inline const char* const kReset = "\x1b[0m";

inline const char* const kDefaultSource = "முதன்மை.கொவுரை";
inline const char* const kSourceExtension = ".கொவுரை";

// True when `text` ends with `suffix`, byte for byte; an empty suffix
// matches every text.
bool hasEnding(const std::string& text, const std::string& suffix);

struct CommandLine {
    bool version = false;
    bool web = false;
    bool watch = false;
    std::string source;  // as typed; empty when none was given
};

// Reads the arguments from index 1: the version options end the reading,
// the last source path wins, anything unknown is ignored.
CommandLine readCommandLine(const std::vector<std::string>& args);

// True when `path` is a regular file that opens for reading.
bool canOpenSource(const std::string& path);

// "பிழை: '<path>' என்ற கோப்பை திறக்க முடியவில்லை!" on standard error.
void reportUnopenable(const std::string& path);

// A text repeated `count` times.
std::string repeat(const std::string& unit, int count);

void printVersionBox();
void printTezhunBanner();

// The line that says the source file is being compiled.
std::string compilingLine(const std::string& fileName);
// Writes the compiling line with its colour: typed out a byte at a time
// when `typed` (the compiler runs meanwhile), otherwise at once.
void showCompilingLine(const std::string& line, bool typed);
