// The native road of the driver.
#include "native_build.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "command_line.h"
#include "error_handler.h"
#include "platform.h"
#include "source_reader.h"

namespace fs = std::filesystem;

namespace {

// The folder holding the first regular file called `program` under `root`,
// walked in the file system's order; empty when there is none.
std::string findProgramFolder(const fs::path& root, const std::string& program) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return "";
    fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        std::error_code kindError;
        if (walk->path().filename() == program && walk->is_regular_file(kindError))
            return walk->path().parent_path().string();
    }
    return "";
}

// Generated files up to this size (a program of about two thousand lines)
// build with -O1, which makes them several times faster for a second or so
// more; larger ones build at -O0, which takes a third of the time there.
constexpr std::uintmax_t kOptimisedSourceBytes = 256 * 1024;

const char* optimisationFor(const std::string& source) {
    std::error_code error;
    std::uintmax_t size = fs::file_size(source, error);
    return !error && size <= kOptimisedSourceBytes ? "-O1" : "-O0";
}

}  // namespace

void injectEmscriptenEnvironment(const std::string& installFolder) {
    const std::string root = installFolder + "/emsdk";
    std::error_code error;
    if (!fs::exists(root, error)) return;
    const std::string compilerFolder = root + "/upstream/emscripten";
    const std::string pythonFolder = findProgramFolder(root + "/python", "python3");
    const std::string nodeFolder = findProgramFolder(root + "/node", "node");

    const std::string separator(1, kSearchPathSeparator);
    std::string path = compilerFolder + separator + root + separator;
    if (!pythonFolder.empty()) path += pythonFolder + separator;
    if (!nodeFolder.empty()) path += nodeFolder + separator;
    path += getEnvironment("PATH").value_or("");

    setEnvironment("PATH", path);
    setEnvironment("EMSDK", root);
    setEnvironment("EMSDK_PYTHON", pythonFolder.empty() ? "python3" : pythonFolder + "/python3");
    setEnvironment("EMSDK_NODE", nodeFolder.empty() ? "node" : nodeFolder + "/node");
}

namespace {

// The objects every native program links, in the library folder, each with
// the unit of the install tree it is compiled from when it is missing.
struct SystemObject {
    const char* object;
    const char* unit;
};
const SystemObject kSystemObjects[] = {
    {"kovurai_prelude_native_linux.o", "src/runtime/kovurai_prelude.cpp"},
    {"error_handler_native_linux.o", "src/error_handler.cpp"},
};

// Compiles an object under a name of this process's own and renames it
// into place, so that two first builds never write one file. A failure
// shows in the link that follows, which names the missing object.
void buildSystemObject(const std::string& unit, const std::string& include, const std::string& object) {
    const std::string fresh = object + "." + std::to_string(currentProcessId()) + ".o";
    std::error_code error;
    fs::remove(fresh, error);
    if (run_command({"g++", "-c", unit, "-o", fresh, "-std=c++17", "-O2", "-I" + include}) == 0)
        fs::rename(fresh, object, error);
    fs::remove(fresh, error);
}

// The system objects the library folder lacks, by their paths there.
std::vector<const SystemObject*> missingSystemObjects(const std::string& library) {
    std::vector<const SystemObject*> missing;
    std::error_code error;
    for (const SystemObject& each : kSystemObjects)
        if (!fs::exists(library + "/" + each.object, error)) missing.push_back(&each);
    return missing;
}

}  // namespace

namespace {

// Runs g++ with its output held in a log beside the program while `typeLine`
// types the compiling line, then shows the log: compiler messages come
// after the whole line.
int compileWhileTyping(const std::vector<std::string>& compile, const std::string& log,
                       const std::function<void()>& typeLine) {
    std::error_code error;
    fs::remove(log, error);
    bool typedOut = false;
    int status = run_command_to_log(compile, log, [&] {
        typeLine();
        typedOut = true;
    });
    if (!typedOut) typeLine();
    std::ifstream messages(log, std::ios::binary);
    if (messages && messages.peek() != std::ifstream::traits_type::eof()) std::cerr << messages.rdbuf();
    std::cerr.flush();
    messages.close();
    fs::remove(log, error);
    return status;
}

}  // namespace

NativeResult buildNativeApp(const std::string& installFolder, const std::string& generatedSource,
                            const std::string& workFolder, FileLock hold, const std::string& announce) {
    const std::string include = getSafeMinGWPath(installFolder) + "/உள்ளடக்கம்";
    const std::string library = getSafeMinGWPath(installFolder) + "/திரட்டு";
    const std::string source = getSafeMinGWPath(generatedSource);
    const std::string finalProgram = workFolder + "/கொவுரை_செயலி";
    const std::string tempProgram = workFolder + "/kovurai_temp_app";

    // The line is typed only for a person watching; then g++ starts first.
    const bool typed = !announce.empty() && standardOutputIsTerminal();
    bool announced = announce.empty();
    auto showAnnounce = [&] {
        if (!announced) showCompilingLine(announce, typed);
        announced = true;
    };
    if (!typed) showAnnounce();

    // One line for whatever has to be made, then each object.
    const std::vector<const SystemObject*> missing = missingSystemObjects(library);
    if (!missing.empty()) {
        showAnnounce();
        std::cout << "⚙️ சிஸ்டம் ஆப்ஜெக்ட் ஃபைல் புதிதாக உருவாக்கப்படுகிறது...\n";
    }
    for (const SystemObject* each : missing)
        buildSystemObject(installFolder + "/" + each->unit, include, library + "/" + each->object);

    // Whatever sits at the temporary name (a symbolic link, an earlier
    // leftover) goes first, so that the linker makes a fresh file.
    std::error_code error;
    fs::remove(tempProgram, error);
    // The runtime's header comes first, from its precompiled form in the
    // install tree (the generated file's own include of it then costs
    // nothing), and the runtime object links beside the diagnostics. A
    // missing header, or an object that could not be made, fails the
    // compile, with g++ naming the file.
    std::vector<std::string> compile = {"g++", "-include", include + "/kovurai_prelude.h", source};
    for (const SystemObject& each : kSystemObjects) compile.push_back(library + "/" + each.object);
    compile.insert(compile.end(), {"-o", tempProgram, "-std=c++17", optimisationFor(source), "-I" + include,
                                   "-I" + include + "/nanovg", "-static", "-static-libstdc++", "-static-libgcc",
                                   "-lm", "-lpthread"});
    // gold links a static program in half the time of the default linker.
    if (onSearchPath("ld.gold")) compile.push_back("-fuse-ld=gold");
    int status = announced ? run_command(compile)
                           : compileWhileTyping(compile, workFolder + "/build.log", showAnnounce);
    NativeResult result;
    if (status != 0) {
        std::cerr << kRed << "பிழை: தொகுப்பதில் சிக்கல்! உன்னோட கோடை ஒருவாட்டி பாரு மச்சி." << kReset
                  << std::endl;
        return result;
    }
    // The rename replaces a symbolic link at the program's name rather than
    // writing through it; when it fails, whatever sits there is not run.
    fs::rename(tempProgram, finalProgram, error);
    if (error) {
        fs::remove(tempProgram, error);
        std::cerr << kRed << "பிழை: உருவான நிரலை '" << finalProgram << "' என்ற இடத்தில் வைக்க முடியவில்லை!"
                  << kReset << std::endl;
        return result;
    }
    result.built = true;
    // Once the program runs, another build may replace the file.
    result.programStatus = run_command({finalProgram}, false, [&hold] { hold.release(); });
    return result;
}

namespace {

// One rebuild after a change: every stage afresh; a failure is reported and
// the loop waits for the next change.
void rebuildNative(const std::string& installFolder, const std::string& filename, const WorkFolder& work) {
    std::cout << "\n🔄 மாற்றம் கண்டறியப்பட்டது! புதுப்பிக்கப்படுகிறது..." << std::endl;
    std::optional<std::string> source = readSourceFile(filename);
    if (!source) {
        reportUnopenable(filename);
        return;
    }
    std::string generated;
    try {
        RebuildScope rebuild;
        Parsed parsed = lexAndParse(*source, filename);
        generated = generateCode(parsed, *source, filename);
    } catch (const StageFailure& failure) {
        std::cerr << textsOf(failure.stage).nativeWatch << ErrorHandler::printable(failure.text) << std::endl;
        return;
    } catch (const CodedDiagnostic&) {
        return;  // its box is printed; the next change builds again
    }
    // Building the previous file again would run stale code: stop here.
    FileLock hold = lockWorkFolder(work.shortForm);
    if (!writeGenerated(work.generatedSource, generated)) return;
    buildNativeApp(installFolder, work.generatedSource, work.shortForm, std::move(hold));
}

}  // namespace

void watchNative(const std::string& installFolder, const std::string& filename, const WorkFolder& work,
                 std::optional<std::int64_t> readAt) {
    watchSource(filename, [&] { rebuildNative(installFolder, filename, work); }, readAt);
}
