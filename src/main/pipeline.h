// The compile pipeline of one build: lex, parse, generate, each stage under
// a guard that turns a standard exception into a StageFailure; and the work
// folder the generated files go to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ast.h"
#include "error_handler.h"
#include "parser.h"
#include "platform.h"

enum class Stage { lex, parse, generate };

// What a stage prints when it throws: on the first build (which then ends),
// in the native watch loop and in the web watch loop (which go on).
struct StageTexts {
    const char* firstBuild;
    const char* nativeWatch;  // followed by the exception's text
    const char* webWatch;
};
StageTexts textsOf(Stage stage);

// A standard exception thrown inside a stage, with the stage it came from.
struct StageFailure {
    Stage stage;
    std::string text;
};

// The syntax tree with the parser whose tables point into it; the program
// is declared first so that it outlives every use of those tables. A deep
// tree is taken apart on the deep stack (runWithDeepStack) too.
struct Parsed {
    Program program;
    std::unique_ptr<Parser> parser;

    Parsed() = default;
    Parsed(Parsed&&) = default;
    Parsed& operator=(Parsed&&) = default;
    ~Parsed();
};

// Both throw StageFailure.
Parsed lexAndParse(const std::string& source, const std::string& filename);
std::string generateCode(const Parsed& parsed, const std::string& source, const std::string& filename);

bool holdsWebApp(const Program& program);

// While one lives, a coded diagnostic of a stage (error_handler.h) prints
// its box as always and then is thrown back to the watch loop instead of
// ending the driver. Only the first build's diagnostics end it.
class RebuildScope {
public:
    RebuildScope();
    ~RebuildScope();
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
};

// The folder imports are looked up in after the path as written:
// KOVURAI_MODULE_DIR when set (an absolute folder), else the install tree's
// தொகுப்புகள். False after a message when the variable is not absolute.
bool chooseModuleLibraryFolder(const std::string& installFolder);

// The work folder and the paths in it, fixed on the first build.
struct WorkFolder {
    std::string shortForm;
    std::string generatedSource;
};

// Creates .நிலையற்ற in the current folder; nullopt after a message when it
// cannot be made.
std::optional<WorkFolder> prepareWorkFolder();

// Holds the work folder (its short form) for one build: on the native road
// from writing generated.cpp until the built program has started, on the
// web road for the whole em++ build. A second driver building in the same
// folder meanwhile waits, so each runs or serves what it built and no two
// write one work file.
FileLock lockWorkFolder(const std::string& workFolder);

// The name a file of this process's own is written under before it is
// renamed to `path`: the path, ".", the process id and ".tmp".
std::string freshNameFor(const std::string& path);

// Removes every fresh name of `path`, of any process id: what earlier runs
// left there. Only while nobody else can be writing one (under the work
// folder's lock).
void removeFreshLeftovers(const std::string& path);

// Puts a file holding `text` at `path`: written under its fresh name
// (opened only where nothing is, never through a symbolic link) and renamed
// into place. False, with nothing left at the fresh name, when it cannot.
bool replaceFile(const std::string& path, const std::string& text);

// replaceFile; false after the driver's message when it cannot.
bool writeGenerated(const std::string& path, const std::string& text);

// A real folder of ours at `path`: a symbolic link there is removed (never
// followed) and the folder made when it is missing. False when no folder
// stands there afterwards (a file does, or it cannot be made).
bool makeOwnFolder(const std::string& path);

// Polls the source file's modification time every 500 ms and calls
// `rebuild` on every change (newer or older). A file that is missing for a
// moment (editors replace files on save) is waited for. Never returns.
// `readAt` is the modification time the file had when it was read for the
// build just made (nullopt: read it now): a save made while that build ran
// is a change the loop sees at once.
[[noreturn]] void watchSource(const std::string& filename, const std::function<void()>& rebuild,
                              std::optional<std::int64_t> readAt);
