// For the tests of the stages' diagnostics: the coded diagnostic a piece of
// work ends in, caught in the test's own process and compared field by
// field, instead of a box read from a child process.
#pragma once

#include <ostream>
#include <tuple>
#include <utility>

#include "error_handler.h"

// Diagnostics compare field by field, and print so in a test's message.
inline bool operator==(const CodedDiagnostic& a, const CodedDiagnostic& b) {
    return std::tie(a.kind, a.code, a.line, a.file, a.detail, a.lineText) ==
           std::tie(b.kind, b.code, b.line, b.file, b.detail, b.lineText);
}

inline void PrintTo(const CodedDiagnostic& d, std::ostream* out) {
    *out << "{kind " << static_cast<int>(d.kind) << ", " << d.code << ", line " << d.line << ", file \"" << d.file
         << "\", detail \"" << d.detail << "\", line text \"" << d.lineText << "\"}";
}

// While one lives, a stage's report throws its diagnostic as it is: no box
// is printed and the process goes on.
class ThrownDiagnostics {
public:
    ThrownDiagnostics() {
        ErrorHandler::setReportEnding([](const CodedDiagnostic& diagnostic) { throw diagnostic; });
    }
    ~ThrownDiagnostics() { ErrorHandler::setReportEnding(nullptr); }
    ThrownDiagnostics(const ThrownDiagnostics&) = delete;
    ThrownDiagnostics& operator=(const ThrownDiagnostics&) = delete;
};

// The diagnostic that `work` ends in; one with an empty code when it ends
// without one.
template <typename Work>
CodedDiagnostic diagnosticOf(Work&& work) {
    ThrownDiagnostics thrown;
    try {
        std::forward<Work>(work)();
    } catch (const CodedDiagnostic& diagnostic) {
        return diagnostic;
    }
    return {};
}
