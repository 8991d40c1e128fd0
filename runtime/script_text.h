// A text as the contents of a JavaScript or JSON string closed by `quote`:
// a backslash before every backslash and quote, control characters as
// escapes. The one escaping of the database operations: the generator uses
// it for the texts it knows when it compiles a program, the runtime's
// database bridge for the texts a program makes while it runs.
#pragma once

#include <string>

inline std::string kovurai_script_quoted(const std::string& text, char quote) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\' || c == static_cast<unsigned char>(quote)) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}
