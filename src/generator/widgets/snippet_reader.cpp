/*
 * Cuts a stream into named templates in a single pass. readSnippets sorts each line by its mark
 * and gathers the lines of the open snippet as Line records; at the closing mark, templateText
 * joins them into one string, taking off indentation and rewriting places through withPlaces. A
 * Reading handed to the helpers carries the path and the current line number, so any of them can
 * fail with a position. The first broken rule throws, so a caller gets the whole list or nothing.
 */
#include "snippet_reader.h"

#include <cctype>

namespace {

const char* const SNIPPET_MARK = "// @snippet ";
const char* const SPLICE_MARK = "// @splice ";
const char* const END_MARK = "// @end";
// The known marks begin with this too, so it has to be tested after them.
const char* const ANY_MARK = "// @";

// One line of a snippet as written: a line of its text, or a place of
// whole lines.
struct Line {
    std::string text;
    std::string splice;  // the place's name; empty for a line of text
};

// Holds the path by reference, so it must not outlive the string given to readSnippets.
struct Reading {
    const std::string& path;
    int lineNumber = 0;

    // Being noreturn, it lets formOf end in a failure without a return value.
    [[noreturn]] void fail(const std::string& message) const {
        throw SnippetError(path + ":" + std::to_string(lineNumber) + ": " + message);
    }
};

std::string trimmedStart(const std::string& line) {
    std::size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

std::string trimmed(const std::string& text) {
    std::string start = trimmedStart(text);
    std::size_t end = start.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : start.substr(0, end + 1);
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The cast matters: bytes of UTF-8 text can be negative as char, which the ctype functions do not
// accept.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "$name$" becomes "@{name}"; a "$" before anything but a name's first
// letter (a script's "$0") stays.
std::string withPlaces(const std::string& line, const Reading& reading) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '@')
            reading.fail("an '@' in a snippet, which would read as a place");
        if (line[i] != '$' || i + 1 == line.size() || !isNameStart(line[i + 1])) {
            text += line[i];
            continue;
        }
        // In "a$x$b", i is 1 and end stops at 3, so the name is "x"; setting i to end resumes the
        // scan at "b".
        std::size_t end = i + 1;
        while (end < line.size() && isNameChar(line[end]))
            ++end;
        if (end == line.size() || line[end] != '$')
            reading.fail("a place without its closing '$'");
        text += "@{" + line.substr(i + 1, end - i - 1) + "}";
        i = end;
    }
    return text;
}

enum class Form { Lines, Indented, Expression };

Form formOf(const std::string& word, const Reading& reading) {
    if (word.empty())
        return Form::Lines;
    if (word == "indented")
        return Form::Indented;
    if (word == "expression")
        return Form::Expression;
    reading.fail("a snippet written '" + word + "': only 'indented' or 'expression'");
}

// The indentation of the first line of text; every other line of text
// starts with it.
std::string commonIndentation(const std::vector<Line>& lines, const Reading& reading) {
    std::string indentation;
    bool first = true;
    for (const Line& line : lines) {
        // Only an empty line is passed over; a line of blanks counts as text and must carry the
        // indentation too.
        if (!line.splice.empty() || line.text.empty())
            continue;
        if (first) {
            // For "    if" this is 6 - 2 = 4 characters. The later lines are compared character by
            // character, so a tab does not match spaces.
            indentation = line.text.substr(0, line.text.size() - trimmedStart(line.text).size());
            first = false;
        } else if (!startsWith(line.text, indentation)) {
            reading.fail("a line of the snippet before its first line's indentation");
        }
    }
    return indentation;
}

std::string templateText(const std::vector<Line>& lines, Form form, const Reading& reading) {
    std::string indentation = form == Form::Lines ? "" : commonIndentation(lines, reading);
    std::string text;
    for (const Line& line : lines) {
        if (!line.splice.empty()) {
            // No line break is added after the place, so a filling that more lines follow has to
            // end with its own.
            text += "@{" + line.splice + "}";
            continue;
        }
        std::string body = line.text.empty() ? "" : line.text.substr(indentation.size());
        // commonIndentation has checked every non-empty line, so the substr above stays in range.
        // "@{I}" is added outside withPlaces, which would refuse its "@"; empty lines go without
        // it.
        text += (form == Form::Indented && !body.empty() ? "@{I}" : "") + withPlaces(body, reading) + "\n";
    }
    if (form == Form::Expression) {
        // Each line of text ends in a line break, so any other last character comes from a place.
        if (text.empty() || text.back() != '\n')
            reading.fail("an expression that ends in a place of whole lines");
        text.pop_back();
    }
    return text;
}

}  // namespace

std::vector<Snippet> readSnippets(std::istream& in, const std::string& path) {
    Reading reading{path};
    std::vector<Snippet> snippets;
    Snippet current;
    Form form = Form::Lines;
    std::vector<Line> lines;
    enum { Outside, InSnippet, InSplice } where = Outside;
    std::string line;
    while (std::getline(in, line)) {
        ++reading.lineNumber;
        // Marks are recognised at any indentation, while the untrimmed line is what gets stored as
        // text.
        std::string mark = trimmed(line);
        if (startsWith(mark, SNIPPET_MARK)) {
            if (where != Outside)
                reading.fail("a snippet inside a snippet");
            std::string rest = trimmed(mark.substr(std::string(SNIPPET_MARK).size()));
            // For "SHOWN_TEST expression" blank is 10, which splits name and form; with no blank,
            // substr takes the whole rest as the name.
            std::size_t blank = rest.find(' ');
            current = Snippet{rest.substr(0, blank), "", reading.lineNumber};
            form = formOf(blank == std::string::npos ? "" : trimmed(rest.substr(blank)), reading);
            if (current.name.empty())
                reading.fail("a snippet without a name");
            lines.clear();
            where = InSnippet;
        } else if (startsWith(mark, SPLICE_MARK)) {
            if (where != InSnippet)
                reading.fail("a place of whole lines outside a snippet, or inside another");
            std::string name = trimmed(mark.substr(std::string(SPLICE_MARK).size()));
            if (name.empty() || !isNameStart(name[0]))
                reading.fail("a place of whole lines without a name");
            lines.push_back({"", name});
            where = InSplice;
        } else if (mark == END_MARK) {
            if (where == Outside)
                reading.fail("an @end outside a snippet");
            // An end mark closes the innermost opening: after a splice it only returns to the
            // snippet. Errors found while building the text therefore carry the line of the
            // snippet's end mark.
            if (where == InSnippet) {
                current.text = templateText(lines, form, reading);
                snippets.push_back(current);
            }
            where = where == InSplice ? InSnippet : Outside;
        } else if (startsWith(mark, ANY_MARK)) {
            reading.fail("a mark of no kind: " + mark);
        } else if (where == InSnippet) {
            // Lines outside a snippet or within a splice match no branch and are dropped.
            lines.push_back({line, ""});
        }
    }
    if (where != Outside)
        reading.fail("the file ends inside a snippet");
    return snippets;
}
