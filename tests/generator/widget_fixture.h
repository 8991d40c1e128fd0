// Helpers of the widget generator's tests: web programs around a header
// and a body, the page code cut out of a generated file, and the compile
// checks of generated web programs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator.h"
#include "generator_fixture.h"

// A web application with the given header properties and body.
std::string webApp(const std::string& header, const std::string& body = "");

// The text between the frame head and the frame tail: every page block.
std::string pageBlocks(const std::string& cpp);

// The root widget's text of the first page block of the generated file:
// what stands after the page's background and title, before its close.
std::string rootWidgetText(const std::string& cpp);

// Compiles the whole generated file with em++ -fsyntax-only. While the
// prelude's web layer is still to come, declarations of the names it will
// provide stand in for each name the file does not define itself. A local
// read in its own initialisation and a self-assignment fail the check.
RunResult emxxSyntaxCheck(const std::string& cpp);

// Compiles the whole generated file with g++ -fsyntax-only.
RunResult gxxSyntaxCheck(const std::string& cpp);

// Whether em++ is installed (the em++ checks are skipped without it).
bool haveEmxx();

// Expects the file to pass g++ -fsyntax-only and, where em++ is installed,
// em++ -fsyntax-only.
void expectCompilesForBothBuilds(const std::string& cpp);

// Compiles the whole generated file with the driver's own em++ line (its
// options, include folders and precompiled header) and -fsyntax-only.
RunResult driverEmxxSyntaxCheck(const std::string& cpp);

// The fault that `work` throws where no Generator is at hand, or one with an
// empty code when it throws none.
template <typename Work>
GenerationFault faultOf(Work work) {
    try {
        work();
    } catch (const GenerationFault& fault) {
        return fault;
    }
    return {"", 0};
}

// How often `part` occurs in `text`.
size_t occurrences(const std::string& text, const std::string& part);

// Whether the parts occur in `text` in this order; the message names the
// first missing one.
::testing::AssertionResult inOrder(const std::string& text, const std::vector<std::string>& parts);

// A widget written as a page's root, the emitted parts expected in order in
// its text, and parts that must not be there.
struct EmittedCase {
    const char* name;
    std::string widget;
    std::vector<std::string> inOrder;
    std::vector<std::string> absent;
};

// The root widget's text of a page whose body is `widget`.
std::string rootOf(const std::string& widget);

void checkEmitted(const EmittedCase& c);
