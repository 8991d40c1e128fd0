/*
 * Turns source text into C++ text and, when a test asks for it, compiles and runs the result in
 * child processes. Source passes through Lexer, Parser and Generator; translate wraps that path so
 * that a failure becomes data instead of an exception, and mainBody and firstStatement cut pieces
 * out of the text. Compilers and built programs go through runProgram and runInChild, which gather
 * output and status into a RunResult. Files live in a TempFolder that must outlast each command
 * using them.
 */
#include "generator_fixture.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "generator.h"
#include "lexer.h"
#include "parser.h"

Program parseSource(const std::string& source, const std::string& filename) {
    Lexer lexer(source, filename);
    std::vector<Token> tokens = lexer.tokenize();
    Parser parser(tokens, source, filename);
    return parser.parse();
}

// Repeats the steps of parseSource because the Generator also needs the tables the Parser
// gathered, and that function returns the program alone. Failures leave as exceptions; translate
// is the form that catches them.
std::string generateCpp(const std::string& source, const std::string& filename) {
    Lexer lexer(source, filename);
    std::vector<Token> tokens = lexer.tokenize();
    Parser parser(tokens, source, filename);
    Program program = parser.parse();
    Generator generator(program, parser.functions, parser.structs, parser.abstractStructs, source, filename);
    return generator.generate();
}

// An empty result means that neither kind of failure was recorded. An exception is reported ahead
// of a diagnostic.
std::string Translation::failure() const {
    if (!thrown.empty())
        return "thrown: " + thrown;
    if (!diagnostic.code.empty())
        return "the diagnostic " + diagnostic.code + " at line " + std::to_string(diagnostic.line) + ": " +
               diagnostic.detail;
    return "";
}

Translation translate(const std::string& source, const std::string& filename) {
    Translation translation;
    try {
        // If generateCpp throws, the assignment never happens and text stays empty.
        translation.diagnostic = diagnosticOf([&] { translation.text = generateCpp(source, filename); });
    } catch (const std::exception& e) {
        translation.thrown = e.what();
    }
    return translation;
}

CodedDiagnostic generationDiagnostic(const std::string& source) {
    return diagnosticOf([&] { generateCpp(source); });
}

// Cuts out what stands between the opening of main and its last "return 0;". Failures come back as
// text in angle brackets, so a comparison in a test fails with the cause in view.
std::string mainBody(const std::string& source) {
    Translation translation = translate(source);
    if (!translation.succeeded())
        return "<generation failed>\n" + translation.failure();
    const std::string& text = translation.text;
    const std::string open = "int main() {\n";
    const std::string close = "return 0;\n}\n";
    size_t start = text.find(open);
    // Searched from the end, so an earlier "return 0;" followed by a closing brace does not cut
    // the body short.
    size_t end = text.rfind(close);
    if (start == std::string::npos || end == std::string::npos || end < start)
        return "<no console main>";
    start += open.size();
    return text.substr(start, end - start);
}

// Gives the first line of the body without its leading spaces: "    a;\n    b;\n" gives "a;". A
// body with no line end, such as "<no console main>", comes back whole.
std::string firstStatement(const std::string& source) {
    std::string body = mainBody(source);
    size_t first = body.find_first_not_of(' ');
    size_t end = body.find('\n');
    if (first == std::string::npos || end == std::string::npos)
        return body;
    return body.substr(first, end - first);
}

namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

// Runs `body` in a child with its standard streams on pipes (and standard
// input from `input`); collects what it wrote and how it ended. A standard
// exception that leaves `body` is written to standard error and ends the
// child with status 2 (never running the rest of the tests in the child).
RunResult runInChild(const std::function<void()>& body, const std::string& input) {
    std::string inputPath;
    if (!input.empty()) {
        char name[] = "/tmp/kovurai_gen_input_XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0)
            throw std::runtime_error("mkstemp failed");
        if (write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
            throw std::runtime_error("write failed");
        close(fd);
        inputPath = name;
    }
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        throw std::runtime_error("pipe failed");
    // Buffered output would otherwise be copied by fork and written twice, once by each process.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        int in = open(inputPath.empty() ? "/dev/null" : inputPath.c_str(), O_RDONLY);
        dup2(in, STDIN_FILENO);
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        int status = 0;
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            status = 2;
        }
        // _exit does not flush the stdio buffers, so this must come first. _exit itself keeps the
        // child from running the exit handlers and static destructors it inherited.
        std::fflush(nullptr);
        _exit(status);
    }
    // The parent must close its write ends, or readAll would never see the end of the stream.
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult result;
    // Standard error is small; read standard output first, then the rest.
    result.out = readAll(outPipe[0]);
    result.err = readAll(errPipe[0]);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gets 128 plus its number, as in a shell: SIGABRT, 6 on Linux,
    // gives 134.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!inputPath.empty())
        unlink(inputPath.c_str());
    return result;
}

RunResult runProgram(const std::vector<std::string>& argv, const std::string& input = "") {
    return runInChild(
        [&] {
            std::vector<char*> args;
            for (const std::string& arg : argv)
                args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            // execvp returns only when it fails; the child then ends with 127, the shell's status
            // for a command not found.
            execvp(args[0], args.data());
            _exit(127);
        },
        input);
}

// Owns one folder under /tmp and removes it with its contents at the end of its scope. Pass it by
// reference, since each object removes the folder at its path.
class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/kovurai_gen_XXXXXX";
        if (!mkdtemp(name))
            throw std::runtime_error("mkdtemp failed");
        path = name;
    }
    ~TempFolder() { runProgram({"rm", "-rf", path}); }
    std::string path;
};

}  // namespace

// The caller supplies the folder so that the built program is still there to run afterwards. The
// objects of the prelude and the error handler are linked in, so link errors show up too.
static RunResult compileIn(const TempFolder& folder, const std::string& cpp) {
    std::string file = folder.path + "/program.cpp";
    std::ofstream(file, std::ios::binary) << cpp;
    return runProgram({CXX_COMPILER, "-std=c++17", "-w", "-I", INCLUDE_DIR, file,
                       std::string(LIB_DIR) + "/kovurai_prelude_native_linux.o",
                       std::string(LIB_DIR) + "/error_handler_native_linux.o", "-o", folder.path + "/program"});
}

RunResult compileOnly(const std::string& cpp) {
    TempFolder folder;
    return compileIn(folder, cpp);
}

RunResult buildAndRun(const std::string& source, const std::string& input, const std::string& filename) {
    Translation generated = translate(source, filename);
    if (!generated.succeeded()) {
        RunResult failed;
        failed.err = "generation failed:\n" + generated.failure();
        // Lies outside what runInChild can return, so a failed build cannot be mistaken for the
        // exit status of the program.
        failed.status = -1000;
        return failed;
    }
    TempFolder folder;
    RunResult built = compileIn(folder, generated.text);
    if (built.status != 0) {
        built.err = "compile failed:\n" + built.err + built.out;
        built.status = -1000;
        return built;
    }
    return runProgram({folder.path + "/program"}, input);
}

// The file is added as the last argument, so the command must be one that takes its source there.
RunResult runOnSource(const std::vector<std::string>& command, const std::string& cpp) {
    TempFolder folder;
    std::string file = folder.path + "/program.cpp";
    std::ofstream(file, std::ios::binary) << cpp;
    std::vector<std::string> argv = command;
    argv.push_back(file);
    return runProgram(argv);
}

RunResult runCommand(const std::vector<std::string>& argv) { return runProgram(argv); }
