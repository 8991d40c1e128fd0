// Times the compiler's own stages on one source file: reading, lexing,
// parsing and generating, the work the driver does before g++ starts.
//
//   kovurai_bench_stages <source file> [repeats]
//
// Prints one line per stage with the best time over the repeats, in
// milliseconds, and the size of the generated text.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "generator.h"
#include "lexer.h"
#include "parser.h"
#include "source_reader.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <source file> [repeats]\n";
        return 2;
    }
    const std::string path = argv[1];
    // atoi gives 0 for text that is not a number, so "abc", "0" and "-3" all mean one round;
    // leaving the argument out means five.
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    // The starting values, in milliseconds, lie far above a real round, so the first round
    // replaces them.
    double bestRead = 1e9, bestLex = 1e9, bestParse = 1e9, bestGenerate = 1e9, bestTotal = 1e9;
    size_t outputBytes = 0;
    // Each round repeats the whole pipeline from the file onwards. The minimum is kept because
    // interference from other processes can only lengthen a stage.
    for (int round = 0; round < repeats; ++round) {
        Clock::time_point start = Clock::now();
        // Later rounds usually find the file in the system's cache, so the best read time tends to
        // be that of a cached file.
        std::optional<std::string> source = readSourceFile(path);
        if (!source) {
            std::cerr << "cannot read " << path << "\n";
            return 1;
        }
        double read = millisecondsSince(start);

        Clock::time_point lexStart = Clock::now();
        Lexer lexer(*source, path);
        std::vector<Token> tokens = lexer.tokenize();
        double lex = millisecondsSince(lexStart);

        Clock::time_point parseStart = Clock::now();
        // The parser has to outlive this stage: its function and struct tables go to the Generator
        // together with the program.
        Parser parser(tokens, *source, path);
        Program program = parser.parse();
        double parse = millisecondsSince(parseStart);

        Clock::time_point generateStart = Clock::now();
        Generator generator(program, parser.functions, parser.structs, parser.abstractStructs, *source, path);
        std::string cpp = generator.generate();
        double generate = millisecondsSince(generateStart);

        outputBytes = cpp.size();
        bestRead = std::min(bestRead, read);
        bestLex = std::min(bestLex, lex);
        bestParse = std::min(bestParse, parse);
        bestGenerate = std::min(bestGenerate, generate);
        // The total is the best single round, not the sum of the lines above it, whose minimums
        // may come from different rounds. With read and parse at 1 + 5 ms and then 2 + 3 ms, the
        // bests add up to 4 but the best total is 5.
        bestTotal = std::min(bestTotal, millisecondsSince(start));
    }
    std::printf("  read      %8.2f ms\n", bestRead);
    std::printf("  lex       %8.2f ms\n", bestLex);
    std::printf("  parse     %8.2f ms\n", bestParse);
    std::printf("  generate  %8.2f ms\n", bestGenerate);
    std::printf("  total     %8.2f ms   (goal: under 50 ms; %zu bytes of C++)\n", bestTotal, outputBytes);
    return 0;
}
