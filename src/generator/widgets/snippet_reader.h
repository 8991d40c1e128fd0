// The snippet files of the widget emitters (snippets/): the C++ and the
// page scripts inside it that widget code is made of, written as files a
// compiler reads. The check build compiles each file as it stands; the
// build cuts it into named snippets, templates that the emitters choose
// and fill with fillTemplate (template_fill.h).
//
// In a snippet file, the lines
//
//     // @snippet NAME
//     ...
//     // @end
//
// are the snippet NAME. The lines outside every snippet are the check
// build's own: the context the snippets compile in. Inside a snippet
//
//     $name$             is a place, @{name} in the template; the check
//                        build declares a stand-in of that name
//     // @splice name    starts a place of whole lines: the lines up to the
//     ...                next "// @end" stand in for it in the check build
//     // @end            and the template holds @{name} in their place
//
// A word after the snippet's name says how it is written:
//
//     indented     at the indentation the emitter gives in the place I:
//                  each line loses the first line's indentation and starts
//                  with @{I}
//     expression   inside a line: each line loses the first line's
//                  indentation, and the text ends without a line break
//
// A snippet's text holds no "@" of its own, which fillTemplate would read
// as a place.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

struct Snippet {
    std::string name;
    std::string text;  // the template
    int line = 0;      // of its "// @snippet" line
};

// A snippet file that breaks the rules above: the message names the file
// and the line.
struct SnippetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The snippets of one file, in the order they stand; `path` names it in
// the errors.
std::vector<Snippet> readSnippets(std::istream& in, const std::string& path);
