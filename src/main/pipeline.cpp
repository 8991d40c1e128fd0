// The compile pipeline and the work folder.
#include "pipeline.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>
#include <optional>
#include <vector>

#include "command_line.h"
#include "deep_stack.h"
#include "error_handler.h"
#include "generator.h"
#include "lexer.h"
#include "platform.h"

namespace fs = std::filesystem;

namespace {

const char* const kWorkFolderName = ".நிலையற்ற";

// Runs one stage on the deep stack and hands back what it made. The optional carries the value out
// of the lambda without needing a default constructor; `work` must return a value, since an
// optional cannot hold void. Only exceptions derived from std::exception become a StageFailure;
// other thrown types pass this catch unchanged.
template <class Work>
auto runStage(Stage stage, Work&& work) {
    std::optional<decltype(work())> result;
    try {
        runWithDeepStack([&] { result.emplace(work()); });
    } catch (const std::exception& e) {
        throw StageFailure{stage, e.what()};
    }
    return std::move(*result);
}

}  // namespace

Parsed::~Parsed() {
    // With neither statements nor a parser there is nothing deep to take apart, so no deep stack
    // is asked for.
    if (program.statements.empty() && !parser) return;
    runWithDeepStack([this] {
        // The parser goes first because its tables point into the tree. Assigning an empty Program
        // then frees the nodes here, so the members' own destructors find no deep tree left on the
        // ordinary stack.
        parser.reset();
        program = Program();
    });
}

StageTexts textsOf(Stage stage) {
    switch (stage) {
    case Stage::lex:
        // The texts fill StageTexts by position: first build, native watch, web watch. The middle
        // one ends in a colon and a space because the exception's text follows it.
        return {"🚨 (சொல் பகுப்பாய்வு): உமது நிரலில் ஏதோ பிழை உள்ளது. சரிபார்க்கவும்!", "லெக்சர் பிழை: ",
                "🚨 லெக்சர் பிழை (சொல் பகுப்பாய்வு): உமது நிரலில் ஏதோ பிழை உள்ளது. சரிபார்க்கவும்!"};
    case Stage::parse:
        return {"🚨 (இலக்கணப் பகுப்பாய்வு): நிரலின் கட்டமைப்பில் பிழை உள்ளது!", "பார்சர் பிழை: ",
                "🚨 பார்சர் பிழை (இலக்கணப் பகுப்பாய்வு): நிரலின் கட்டமைப்பில் பிழை உள்ளது!"};
    // Leaves the switch for the return below, so that every path of the function returns a value.
    case Stage::generate:
        break;
    }
    return {"🚨 (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!", "ஜெனரேட்டர் பிழை: ",
            "🚨 ஜெனரேட்டர் பிழை (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!"};
}

Parsed lexAndParse(const std::string& source, const std::string& filename) {
    std::vector<Token> tokens = runStage(Stage::lex, [&] {
        Lexer lexer(source, filename);
        return lexer.tokenize();
    });
    Parsed parsed;
    // Fills `parsed` by reference; the 0 is there only because runStage needs a value to store.
    runStage(Stage::parse, [&] {
        parsed.parser = std::make_unique<Parser>(tokens, source, filename);
        parsed.program = parsed.parser->parse();
        return 0;
    });
    return parsed;
}

// Needs a Parsed that came from lexAndParse: the parser pointer is followed without a check, and
// it is null in a default-made one.
std::string generateCode(const Parsed& parsed, const std::string& source, const std::string& filename) {
    return runStage(Stage::generate, [&] {
        Generator generator(parsed.program, parsed.parser->functions, parsed.parser->structs,
                            parsed.parser->abstractStructs, source, filename);
        return generator.generate();
    });
}

bool holdsWebApp(const Program& program) {
    // Looks at top-level statements only; a web block nested inside another statement does not
    // count.
    for (const auto& statement : program.statements)
        if (dynamic_cast<const WebAppNode*>(statement.get())) return true;
    return false;
}

namespace {

// The box as always, then the diagnostic back to the watch loop.
[[noreturn]] void printAndThrow(const CodedDiagnostic& diagnostic) {
    ErrorHandler::printBox(diagnostic);
    throw diagnostic;
}

}  // namespace

// The report ending is one shared setting, and the destructor clears it instead of restoring an
// earlier one, so scopes must not be nested.
RebuildScope::RebuildScope() { ErrorHandler::setReportEnding(printAndThrow); }
RebuildScope::~RebuildScope() { ErrorHandler::setReportEnding(nullptr); }

bool chooseModuleLibraryFolder(const std::string& installFolder) {
    std::string folder = installFolder + "/தொகுப்புகள்/";
    // A variable set to nothing counts as not set. "/opt/m" becomes "/opt/m/", while "m" or "./m"
    // is refused before any folder is set.
    if (auto setting = getEnvironment("KOVURAI_MODULE_DIR"); setting && !setting->empty()) {
        if ((*setting)[0] != '/') {
            std::cerr << kRed << "பிழை: KOVURAI_MODULE_DIR ஒரு முழுப் பாதையாக இருக்க வேண்டும்: '"
                      << *setting << "'" << kReset << std::endl;
            return false;
        }
        folder = *setting;
        if (!hasEnding(folder, "/")) folder += "/";
    }
    setModuleLibraryFolder(folder);
    return true;
}

std::optional<WorkFolder> prepareWorkFolder() {
    const std::string folder = (fs::current_path() / kWorkFolderName).string();
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder left by an earlier run is no error and is used again; a plain file of that name
    // ends here.
    if (error || !fs::is_directory(folder, error)) {
        std::cerr << "பிழை: '" << folder << "' என்ற கோப்புறையை உருவாக்க முடியவில்லை!" << std::endl;
        return std::nullopt;
    }
    hideFolder(folder);
    WorkFolder work;
    work.shortForm = getSafeMinGWPath(folder);
    work.generatedSource = work.shortForm + "/generated.cpp";
    return work;
}

namespace {

const char* const kFreshSuffix = ".tmp";

// True when `name` is `base`, ".", a process id and ".tmp".
bool isFreshNameOf(const std::string& name, const std::string& base) {
    const std::string suffix = kFreshSuffix;
    // The length test comes first: it keeps the index and the subtractions below in range and
    // demands at least one character of id. For base "generated.cpp" (13) the name must be longer
    // than 18, so "generated.cpp..tmp" fails.
    if (name.size() <= base.size() + 1 + suffix.size() || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // From "generated.cpp.4321.tmp" (22 characters) this takes 22 - 13 - 1 - 4 = 4 characters at
    // position 14, "4321". A name such as "generated.cpp.old.tmp" is left alone.
    const std::string id = name.substr(base.size() + 1, name.size() - base.size() - 1 - suffix.size());
    return id.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string freshNameFor(const std::string& path) {
    return path + "." + std::to_string(currentProcessId()) + kFreshSuffix;
}

void removeFreshLeftovers(const std::string& path) {
    const fs::path target(path);
    const std::string base = target.filename().string();
    std::error_code error;
    // Names are gathered before anything is removed, because it is unspecified whether a directory
    // walk notices changes made during it.
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entries(target.parent_path(), error), end; !error && entries != end;
         entries.increment(error))
        if (isFreshNameOf(entries->path().filename().string(), base)) leftovers.push_back(entries->path());
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

bool replaceFile(const std::string& path, const std::string& text) {
    // A fresh file of this process's own, renamed into place: whatever sat
    // at the path (a symbolic link, a file another build reads) is
    // replaced, never written through.
    const std::string fresh = freshNameFor(path);
    std::error_code error;
    // Process ids are used again, so a leftover may bear this very name, and writeNewFile fails
    // when anything is there.
    fs::remove(fresh, error);
    bool written = writeNewFile(fresh, text);
    if (written) {
        // The fresh name lies in the same folder as `path`, so the rename stays within one file
        // system.
        fs::rename(fresh, path, error);
        written = !error;
    }
    if (!written) fs::remove(fresh, error);
    return written;
}

bool writeGenerated(const std::string& path, const std::string& text) {
    if (replaceFile(path, text)) return true;
    std::cerr << "Error: " << path << " என்ற கோப்பை உருவாக்க முடியவில்லை!" << std::endl;
    return false;
}

bool makeOwnFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) fs::remove(path, error);
    fs::create_directory(path, error);
    // The answer comes from what stands there now, not from the calls above: an existing folder
    // passes, while a link that could not be removed fails, since symlink_status does not follow
    // it.
    return fs::is_directory(fs::symlink_status(path, error));
}

FileLock lockWorkFolder(const std::string& workFolder) { return FileLock::acquire(workFolder + "/build.lock"); }

// How often the watch loop looks at the source file's time.
const auto kWatchInterval = std::chrono::milliseconds(500);

void watchSource(const std::string& filename, const std::function<void()>& rebuild,
                 std::optional<std::int64_t> readAt) {
    // If the first build read the file at time 100 and a save at 150 came during that build, the
    // first look finds 150 and rebuilds without a wait.
    std::optional<std::int64_t> stored = readAt ? readAt : modificationTime(filename);
    for (;;) {
        std::optional<std::int64_t> now = modificationTime(filename);
        // A missing file leaves `stored` as it was, so one that returns with the same time causes
        // no rebuild.
        if (now && now != stored) {
            stored = now;
            // Runs on this thread, so the next look waits until it returns; several saves
            // meanwhile lead to one rebuild.
            rebuild();
        }
        std::this_thread::sleep_for(kWatchInterval);
    }
}
