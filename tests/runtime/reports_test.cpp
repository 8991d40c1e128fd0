// Coded runtime reports end the process: each runs in a child (a death test)
// whose standard output goes to a file, and the box it printed is compared
// byte for byte, the random saying masked. Also the call-depth guard and
// the ending of a program by an exception nothing catches.
#include "prelude_all.h"

#include "test_support.h"

namespace {

using List = std::vector<std::any>;
using Map = std::map<std::string, std::any>;

// Boxes are compared byte for byte, so these sequences must equal the printed ones exactly. They
// are also the input of the ReportPieces tests, where a leading "1;" stands for bold: kRed gives a
// bold piece, while kGrey, which has no such part, gives one that is not bold.
const std::string kRed = "\033[1;31m";
const std::string kGold = "\033[1;93m";
const std::string kReset = "\033[0m";
const std::string kBlue = "\033[1;34m";
const std::string kGrey = "\033[38;5;242m";
const std::string kCyan = "\033[1;36m";
const std::string kGreen = "\033[1;32m";
// Parentheses pick the constructor that takes a count and a character, giving 60 dashes. Braces
// would pick the list of characters and give the two-character text "<-", since 60 is the code of
// '<'.
const std::string kRule(60, '-');
// Stands in for the random saying on both sides of a comparison: reportOf puts it into what was
// printed, expectedBox into what is expected.
const std::string kSaying = "{{saying}}";

// Runs `report` in a child with its standard output in `outFile`; the child
// must end with status 1. Returns what the child printed, the saying line
// (the line after the first empty line that follows the hint) masked.
std::string reportOf(const std::function<void()>& report, const std::string& outFile) {
    // The redirection happens in the child, so the parent keeps its own standard output, and the
    // file carries the text across. Status 3 means the file could not be opened and status 4 that
    // the report came back; either fails the check for status 1. The empty pattern accepts
    // whatever the child wrote to standard error.
    EXPECT_EXIT(
        {
            if (std::freopen(outFile.c_str(), "w", stdout) == nullptr) std::_Exit(3);
            report();
            std::_Exit(4);  // a report never returns
        },
        ::testing::ExitedWithCode(1), "");
    std::string text = readWholeFile(outFile);
    const std::string start = "  " + kGold + "✨ \"";
    const std::string end = "\"" + kReset + "\n";
    // The saying is found by its frame, not its words: two blanks, gold, the sparkles and a quote
    // before it, a quote, reset and line break after it. When either end is missing the text is
    // returned unmasked, so the comparison fails and shows what was really printed.
    std::size_t at = text.find(start);
    if (at == std::string::npos) return text;
    std::size_t stop = text.find(end, at);
    if (stop == std::string::npos) return text;
    // The end marker includes the line break, so one is put back after the placeholder and the
    // rest of the box stays on its own lines.
    return text.substr(0, at) + kSaying + "\n" + text.substr(stop + end.size());
}

// The explanation and the remedy come from the catalogue, so rewording an entry needs no change
// here, while the layout, labels and colours are fixed by this function. The caller passes the
// echoed source line ready made, because its padding and fallback text are what the tests vary.
std::string expectedBox(const std::string& code, const std::string& file, int line,
                        const std::string& echo) {
    const பிழைதகவல் entry = பிழை_அகராதி.at(code);
    return "\n" +
           kRed + kRule + kReset + "\n" +
           "  🚨 [ " + kGold + code + kReset + " ] :: " + kRed + "பொருள் பிழை (இயக்கநேரம்)" + kReset + "\n" +
           kRed + kRule + kReset + "\n" +
           "  " + kBlue + "📂 கோப்பு  " + kReset + ": " + file + "\n" +
           "  " + kBlue + "📍 இடம்    " + kReset + ": வரி " + std::to_string(line) + "\n" +
           kGrey + "  " + kRule + kReset + "\n" +
           kCyan + "  🔍 பிழை கண்டறியப்பட்ட பகுதி:" + kReset + "\n" +
           echo + "\n" +
           "       |  " + kGold + "        ▲" + kReset + "\n" +
           kRed + "       ╰── மச்சி, " + entry.விளக்கம் + kReset + "\n" +
           kGrey + "  " + kRule + kReset + "\n" +
           kGreen + "  💡 சரி செய்யும் முறை:" + kReset + "\n" +
           "     " + entry.தீர்வு + "\n" +
           kGrey + "  " + kRule + kReset + "\n" +
           "\n" +
           kSaying + "\n" +
           kGrey + "  " + kRule + kReset + "\n" +
           "\n";
}

std::string numberedLines(int count, bool finalLineBreak) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "வரி " + std::to_string(i) + " எழுத்து";
        // Only the last line can lack its break: a count of 2 gives "வரி 1 எழுத்து", a break, "வரி
        // 2 எழுத்து", and then a break only if finalLineBreak is set.
        if (i < count || finalLineBreak) text += "\n";
    }
    return text;
}

// googletest builds a new fixture for each test, so no test sees files left by another. Within one
// test the output file is reused, which works because each child opens it with "w" and so empties
// it first.
class Reports : public ::testing::Test {
protected:
    TempFolder folder;
    std::string out() const { return folder.file("stdout"); }
};

struct EchoCase {
    const char* name;
    int fileLines;         // 0: no source file at that path
    bool finalLineBreak;
    int line;
    // The whole echoed line as the box shows it, with the padded line number and the bar in front.
    std::string echo;
};

TEST_F(Reports, WholeBoxWithTheOffendingLine) {
    const std::string source = folder.file("முதன்மை.கொவுரை");
    const EchoCase cases[] = {
        {"line 7 of 20", 20, true, 7, "    07 |  வரி 7 எழுத்து"},
        {"three digits", 130, true, 123, "    123 |  வரி 123 எழுத்து"},
        {"beyond a final line break", 3, true, 9, "    09 |  "},
        {"beyond a last line without break", 3, false, 9, "    09 |  வரி 3 எழுத்து"},
        {"line 0 reads to the end", 2, true, 0, "    00 |  "},
        {"missing file", 0, true, 4, "    04 |  (கோப்பு கிடைக்கவில்லை)"},
    };
    for (const EchoCase& c : cases) {
        // Without this the "missing file" row would find the two-line file of the row before it.
        // Removing a path that does not exist is no error, so the first round passes too.
        std::filesystem::remove(source);
        if (c.fileLines > 0) writeWholeFile(source, numberedLines(c.fileLines, c.finalLineBreak));
        // Capturing by reference is sound here because the lambda runs before reportOf returns,
        // while source and c are still alive.
        EXPECT_EQ(reportOf([&] { kovurai_runtime_error("ஒவெ-311", source, c.line); }, out()),
                  expectedBox("ஒவெ-311", source, c.line, c.echo))
            << c.name;
    }
}

TEST_F(Reports, EmptyPathAndLineZeroShowThePlaceholder) {
    EXPECT_EQ(reportOf([] { kovurai_runtime_error("ஒவெ-335", "", 0); }, out()),
              expectedBox("ஒவெ-335", "", 0, "    00 |  (கோப்பு கிடைக்கவில்லை)"));
}

TEST_F(Reports, AFolderIsNoSourceFileAndCrLfIsDropped) {
    const std::string source = folder.file("crlf.கொவுரை");
    // The helper writes in binary mode, so both bytes of each line ending reach the disk. The
    // expected echo holds no carriage return, which would otherwise show up as one extra byte in
    // the comparison.
    writeWholeFile(source, "ஒன்று\r\nஇரண்டு\r\n");
    EXPECT_EQ(reportOf([&] { kovurai_runtime_error("ஒவெ-302", source, 2); }, out()),
              expectedBox("ஒவெ-302", source, 2, "    02 |  இரண்டு"));
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // alone does not prove there is a source file. The placeholder is expected here, not an empty
    // line.
    EXPECT_EQ(reportOf([&] { kovurai_runtime_error("ஒவெ-302", folder.path(), 1); }, out()),
              expectedBox("ஒவெ-302", folder.path(), 1, "    01 |  (கோப்பு கிடைக்கவில்லை)"));
}

TEST_F(Reports, WhatWasPrintedBeforeIsKept) {
    // The text before the report goes through two interfaces and has no line break. Standard
    // output is a file here, so it is buffered in full and would be lost if the process ended
    // without a flush.
    std::string text = reportOf(
        [] {
            std::cout << "முன்பு";
            std::printf("|printf");
            kovurai_runtime_error("ஒவெ-311", "", 0);
        },
        out());
    // A search backwards limited to position 0 is a test for a prefix. The single line break
    // between "printf" and the red rule is the one that opens every box.
    EXPECT_EQ(text.rfind("முன்பு|printf\n" + kRed + kRule, 0), 0u) << text;
}

// ----- which code each operation reports --------------------------------
struct CodeCase {
    const char* name;
    // A std::function, so that rows can capture the folder or the objects of the test; it is
    // called only in the child.
    std::function<void()> operation;
    const char* code;
    const char* file;
    int line;
};

// The code, path and line a report names, read from its box.
std::string codeLine(const std::string& code, const std::string& file, int line) {
    return "  🚨 [ " + kGold + code + kReset + " ] :: " + kRed + "பொருள் பிழை (இயக்கநேரம்)" + kReset + "\n" +
           kRed + kRule + kReset + "\n" +
           "  " + kBlue + "📂 கோப்பு  " + kReset + ": " + file + "\n" +
           "  " + kBlue + "📍 இடம்    " + kReset + ": வரி " + std::to_string(line) + "\n";
}

TEST_F(Reports, EachFaultOfTheBuiltinsHasItsCode) {
    const std::string dir = folder.path();
    writeWholeFile(folder.file("ok.txt"), "x");
    // A pointer to no object and an object without the member are different faults: the first is
    // expected to report ஒவெ-313, the second ஒவெ-324.
    auto emptyObject = std::shared_ptr<_StructBase>();
    auto object = std::make_shared<_StructBase>();
    // The suffixes decide the type a std::any holds: 0LL is a long long and 0.0L a long double.
    // That is why the decimal key is refused with ஒவெ-313 although its value is a valid index for
    // the one-item list.
    const CodeCase cases[] = {
        {"list index -1", [] { fn_எடு(List{1LL}, -1LL, "p.கொ", 3); }, "ஒவெ-311", "p.கொ", 3},
        {"list index at size", [] { fn_எடு(List{1LL}, 1LL, "p.கொ", 4); }, "ஒவெ-311", "p.கொ", 4},
        {"missing map key", [] { fn_எடு(Map{}, std::string("k"), "p.கொ", 5); }, "ஒவெ-312", "p.கொ", 5},
        {"decimal key", [] { fn_எடு(List{1LL}, 0.0L, "p.கொ", 6); }, "ஒவெ-313", "p.கொ", 6},
        {"text key on a list", [] { fn_எடு(List{1LL}, std::string("0"), "p.கொ", 6); }, "ஒவெ-313", "p.கொ", 6},
        {"integer key on a map", [] { fn_எடு(Map{}, 0LL, "p.கொ", 6); }, "ஒவெ-313", "p.கொ", 6},
        {"element of a number", [] { fn_எடு(5LL, 0LL, "p.கொ", 7); }, "ஒவெ-313", "p.கொ", 7},
        {"element write beyond the end", [] {
             std::any list = List{1LL};
             fn_index_ref(list, 1LL) = 2LL;
         }, "ஒவெ-311", "", 0},
        {"element write with its line", [] {
             std::any list = List{};
             fn_index_ref(list, -1LL, "p.கொ", 8) = 2LL;
         }, "ஒவெ-311", "p.கொ", 8},
        {"element write into a text", [] {
             // Index 0 lies inside "abc", so the fault is the kind of value and not the range:
             // ஒவெ-313 instead of ஒவெ-311.
             std::any text = std::string("abc");
             fn_index_ref(text, 0LL, "p.கொ", 9) = 2LL;
         }, "ஒவெ-313", "p.கொ", 9},
        {"member of no object", [&] { fn_get_property(emptyObject, "x", "p.கொ", 10); }, "ஒவெ-313", "p.கொ", 10},
        {"missing member", [&] { fn_get_property(object, "x", "p.கொ", 11); }, "ஒவெ-324", "p.கொ", 11},
        {"member write on a number", [] { fn_set_property(1LL, "x", 1LL, "p.கொ", 12); }, "ஒவெ-324", "p.கொ", 12},
        {"member write on no object", [&] { fn_set_property(emptyObject, "x", 1LL, "p.கொ", 13); },
         "ஒவெ-313", "p.கொ", 13},
        {"method of no object", [&] { fn_method_of<std::function<std::any()>>(emptyObject, "x", "p.கொ", 24); },
         "ஒவெ-313", "p.கொ", 24},
        {"missing method", [&] { fn_method_of<std::function<std::any()>>(object, "x", "p.கொ", 25); },
         "ஒவெ-324", "p.கொ", 25},
        {"method that is a number", [] {
             auto holder = std::make_shared<_StructBase>();
             // The name exists but holds a number, so the code is ஒவெ-332 and not the ஒவெ-324 of a
             // missing method.
             holder->properties["x"] = 1LL;
             fn_method_of<std::function<std::any()>>(holder, "x", "p.கொ", 26);
         }, "ஒவெ-332", "p.கொ", 26},
        {"method of another arity", [] {
             auto holder = std::make_shared<_StructBase>();
             // The stored function takes no argument and is asked for as one that takes a
             // std::any. These are two unrelated std::function types, so a stored one cannot be
             // read as the other.
             holder->properties["x"] = std::function<std::any()>([] { return std::any(); });
             fn_method_of<std::function<std::any(std::any)>>(holder, "x", "p.கொ", 27);
         }, "ஒவெ-332", "p.கொ", 27},
        {"method of a freed object", [] {
             // The weak pointer outlives the only owner, a temporary that is gone at the end of
             // the inner statement, so locking it finds no object.
             std::weak_ptr<_StructBase> gone;
             { gone = std::make_shared<_StructBase>(); }
             fn_lock_object(gone, "p.கொ", 14);
         }, "ஒவெ-313", "p.கொ", 14},
        {"remove from a map", [] { fn_நீக்கு(Map{}, fn_operand(1LL), "p.கொ", 15); }, "ஒவெ-304", "p.கொ", 15},
        {"remove a missing item", [] {
             std::any list = List{1LL};
             fn_நீக்கு(list, fn_operand(2LL), "p.கொ", 16);
         }, "ஒவெ-314", "p.கொ", 16},
        {"remove a list item", [] {
             // The list holds an empty list and another empty list is to be removed. The expected
             // ஒவெ-314 shows that items which are lists are not matched by their contents.
             std::any list = List{List{}};
             fn_நீக்கு(list, fn_operand(List{}), "p.கொ", 17);
         }, "ஒவெ-314", "p.கொ", 17},
        {"write to a//b", [&] { fn_கோப்பு_எழுது(dir + "//b", "x", "p.கொ", 20); }, "ஒவெ-342", "p.கொ", 20},
        {"write to an empty path", [] { fn_கோப்பு_எழுது("", "x", "p.கொ", 21); }, "ஒவெ-342", "p.கொ", 21},
        {"append to a*", [&] { fn_கோப்பு_சேர்(dir + "/a*", "x", "p.கொ", 22); }, "ஒவெ-342", "p.கொ", 22},
        {"read a?", [&] { fn_கோப்பு_படி(dir + "/a?", "p.கொ", 23); }, "ஒவெ-342", "p.கொ", 23},
        {"write into a missing folder", [&] { fn_கோப்பு_எழுது(dir + "/no/f", "x", "p.கொ", 24); },
         "ஒவெ-343", "p.கொ", 24},
        {"write that fails after opening", [] { fn_கோப்பு_எழுது("/dev/full", "x", "p.கொ", 29); },
         "ஒவெ-343", "p.கொ", 29},
        {"append to a folder", [&] { fn_கோப்பு_சேர்(dir, "x", "p.கொ", 25); }, "ஒவெ-343", "p.கொ", 25},
        {"read a missing file", [&] { fn_கோப்பு_படி(dir + "/missing", "p.கொ", 26); }, "ஒவெ-341", "p.கொ", 26},
        {"read a folder", [&] { fn_கோப்பு_படி(dir, "p.கொ", 27); }, "ஒவெ-344", "p.கொ", 27},
        {"read /dev/null", [] { fn_கோப்பு_படி("/dev/null", "p.கொ", 28); }, "ஒவெ-344", "p.கொ", 28},
        {"number from a text with a trailing blank", [] { fn_cast_to_number(std::string("42 "), 30); },
         "ஒவெ-302", "", 30},
        {"number from the empty text", [] { fn_cast_to_number(std::string(), 31); }, "ஒவெ-302", "", 31},
        {"number from a truth value", [] { fn_cast_to_number(true, 32); }, "ஒவெ-302", "", 32},
    };
    for (const CodeCase& c : cases) {
        const std::string text = reportOf(c.operation, out());
        // Only the code, path and line are looked for; the rest of the box is covered by the tests
        // that compare it whole.
        EXPECT_NE(text.find(codeLine(c.code, c.file, c.line)), std::string::npos) << c.name << "\n" << text;
    }
}

// ----- call-depth guard -------------------------------------------------
void nested(int depth) {
    // The tracker counts this call for as long as the body runs, so nested(n) has n of them alive
    // at its deepest point.
    CallTracker _tracker("ஆழம்.கொவுரை");
    if (depth > 1) {
        // Set before the deeper call, because the guard takes the reported line from here when the
        // next tracker goes over the limit.
        g_current_call_line = 9;
        nested(depth - 1);
    }
}

void throwsInside() {
    // Lives in the body that throws, so only unwinding can undo its count.
    CallTracker _tracker("x");
    throw std::runtime_error("x");
}

TEST_F(Reports, CallDepthGuardAllows150AndStops151) {
    nested(150);
    EXPECT_EQ(g_call_depth, 0);
    try {
        throwsInside();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(g_call_depth, 0) << "a thrown error leaving a body lowers the depth";
    EXPECT_EQ(MAX_CALL_DEPTH, 150);
    EXPECT_EQ(reportOf([] { nested(151); }, out()),
              expectedBox("ஒவெ-335", "ஆழம்.கொவுரை", 9, "    09 |  (கோப்பு கிடைக்கவில்லை)"));
}

// ----- exceptions nothing catches --------------------------------------
TEST_F(Reports, AnUncaughtExceptionEndsWithItsTextAndStatusOne) {
    // Standard error gets a file of its own, so the test can show that the message goes there and
    // that standard output holds nothing but the earlier line.
    const std::string err = folder.file("stderr");
    // The default terminate handler aborts, which ends a process by a signal. Exit status 1
    // therefore shows that the runtime's own handler ran.
    EXPECT_EXIT(
        {
            if (std::freopen(out().c_str(), "w", stdout) == nullptr) std::_Exit(3);
            if (std::freopen(err.c_str(), "w", stderr) == nullptr) std::_Exit(3);
            std::cout << "முன்பு\n";
            // Escaping a function that may not throw ends in std::terminate,
            // as escaping main does.
            auto body = []() noexcept { fn_div_any(1LL, 0LL); };
            body();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(readWholeFile(out()), "முன்பு\n");
    EXPECT_EQ(readWholeFile(err), "சுழியத்தால் (0) வகுக்க முடியாது!\n");

    EXPECT_EXIT(
        {
            if (std::freopen(err.c_str(), "w", stderr) == nullptr) std::_Exit(3);
            try {
                // An int carries no message, so the general text is expected. Opening the file
                // with "w" has already dropped the message of the first child.
                throw 5;
            } catch (...) {
                // Called inside the catch block, where the exception is still the current one.
                // Should it return, the death test fails, since its statement must end the
                // process.
                kovurai_uncaught_exception();
            }
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(readWholeFile(err), "பிடிக்கப்படாத பிழை (Uncaught Exception)\n");
}

}  // namespace

// ----- reports the page shows: what was caught, and in which colours -----
// The report of the exception being handled, taken inside its catch block.
template <typename Thrown>
_KovuraiReport reportOfThrown(Thrown thrown) {
    try {
        throw thrown;
    } catch (...) {
        // The report has to be built before the catch block is left, as the exception stops being
        // current there. The returned value holds its own text.
        return _KovuraiReportOfCaught();
    }
}

TEST_F(Reports, TheReportOfWhatWasCaughtIsWhatAnEndingProgramPrints) {
    _KovuraiReport coded = reportOfThrown(KovuraiCodedError("ஒவெ-303", "அ.கொவுரை", 4, "x"));
    EXPECT_TRUE(coded.boxed);
    EXPECT_NE(coded.text.find(codeLine("ஒவெ-303", "அ.கொவுரை", 4)), std::string::npos) << coded.text;
    EXPECT_NE(coded.text.find("    04 |  (கோப்பு கிடைக்கவில்லை)\n"), std::string::npos) << coded.text;

    struct TextCase {
        const char* name;
        _KovuraiReport report;
        std::string text;
    };
    // The reports are made while the array is filled. By the last row each earlier throw has been
    // fully handled, so that call runs with no current exception and gets the same text as a
    // thrown int. A bad_any_cast takes its words from the entry ஒவெ-303 but gets no box.
    const TextCase cases[] = {
        {"an error's text", reportOfThrown(std::runtime_error("சுழியத்தால் (0) வகுக்க முடியாது!")),
         "சுழியத்தால் (0) வகுக்க முடியாது!"},
        {"the library's failure in the catalogue's words", reportOfThrown(std::bad_any_cast()),
         பிழை_அகராதி.at("ஒவெ-303").விளக்கம்},
        {"anything else", reportOfThrown(5), "பிடிக்கப்படாத பிழை (Uncaught Exception)"},
        {"nothing being handled", _KovuraiReportOfCaught(), "பிடிக்கப்படாத பிழை (Uncaught Exception)"},
    };
    for (const TextCase& c : cases) {
        EXPECT_FALSE(c.report.boxed) << c.name;
        EXPECT_EQ(c.report.text, c.text) << c.name;
    }
}

// A guard's report goes where an ending program's would, and the program
// goes on.
TEST_F(Reports, ACaughtReportGoesToItsStreamAndTheProgramGoesOn) {
    std::ostringstream out, err;
    // Both streams write into local buffers until the old ones are put back. That must happen
    // before the string streams are destroyed, or the global streams would point at dead buffers.
    std::streambuf* savedOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* savedErr = std::cerr.rdbuf(err.rdbuf());
    try {
        fn_div_any(std::any(1LL), std::any(0LL));
    } catch (...) {
        _KovuraiReportCaught();
    }
    try {
        fn_throw_coded("ஒவெ-303", "ஆ.கொவுரை", 2);
    } catch (...) {
        _KovuraiReportCaught();
    }
    std::cout.rdbuf(savedOut);
    std::cerr.rdbuf(savedErr);
    // Equality, not a search: the plain error is the only text on standard error, so the coded
    // report that followed wrote nothing there.
    EXPECT_EQ(err.str(), "சுழியத்தால் (0) வகுக்க முடியாது!\n");
    EXPECT_EQ(out.str().rfind("\n" + kRed + kRule + kReset + "\n" + codeLine("ஒவெ-303", "ஆ.கொவுரை", 2), 0), 0u)
        << out.str();
}

TEST(ReportPieces, EscapeSequencesBecomeColoursAndWeights) {
    using Pieces = std::vector<_KovuraiReportPiece>;
    struct Case {
        const char* name;
        std::string text;
        Pieces pieces;
    };
    // A piece ends where the colour changes, so red text, a reset and more text give two pieces. A
    // sequence needs digits or semicolons up to its "m": "[xm" does not qualify, so only the
    // escape byte goes and the text splits there. A sequence cut off at the end of the text is
    // kept whole, escape byte included.
    const Case cases[] = {
        {"plain text is one piece", "சுழியத்தால்!", {{"சுழியத்தால்!", "", false}}},
        {"bold red, then back to plain", kRed + "பிழை" + kReset + " இங்கே",
         {{"பிழை", "#ff6b6b", true}, {" இங்கே", "", false}}},
        {"gold, blue, cyan and green are bold", kGold + "அ" + kBlue + "ஆ" + kCyan + "இ" + kGreen + "ஈ",
         {{"அ", "#ffd75f", true}, {"ஆ", "#7aa7ff", true}, {"இ", "#5fd7d7", true}, {"ஈ", "#5fd75f", true}}},
        {"the dim grey is not bold", kGrey + "  --" + kReset, {{"  --", "#8a8a8a", false}}},
        {"an unknown sequence is dropped, its text plain", "\033[4mஅ", {{"அ", "", false}}},
        {"no colour sequence: only the escape byte goes", "அ\033[xm", {{"அ", "", false}, {"[xm", "", false}}},
        {"an escape without its end stays", "அ\033[1;3", {{"அ\033[1;3", "", false}}},
        {"nothing between sequences makes no piece", kRed + kReset + kReset, {}},
    };
    for (const Case& c : cases) {
        Pieces pieces = _KovuraiReportPieces(c.text);
        // Asserted because the loop below indexes both lists by the size of the first; going on
        // with unequal sizes could read past the end of the shorter one.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.name;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i].text) << c.name << " " << i;
            EXPECT_EQ(pieces[i].colour, c.pieces[i].colour) << c.name << " " << i;
            EXPECT_EQ(pieces[i].bold, c.pieces[i].bold) << c.name << " " << i;
        }
    }
}

// The pieces of a whole box hold its text without one escape byte.
TEST(ReportPieces, AWholeBoxLosesOnlyItsSequences) {
    const std::string box = reportOfThrown(KovuraiCodedError("ஒவெ-302", "", 3, "x")).text;
    std::string joined;
    for (const _KovuraiReportPiece& piece : _KovuraiReportPieces(box)) joined += piece.text;
    EXPECT_EQ(joined.find('\033'), std::string::npos);
    std::string stripped = box;
    // Cuts from each escape byte through the next "m": for a reset at position 0 the "m" is at 3,
    // so 3 - 0 + 1 = 4 bytes go. This relies on every sequence in the box ending in "m".
    for (std::size_t at = stripped.find('\033'); at != std::string::npos; at = stripped.find('\033'))
        stripped.erase(at, stripped.find('m', at) - at + 1);
    // Comparing with an independent removal shows that no visible text was lost or moved, which
    // the missing escape byte alone would not show.
    EXPECT_EQ(joined, stripped);
}
