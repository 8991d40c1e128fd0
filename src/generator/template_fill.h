// Emitted C++ is written from templates with named places. In a form, "@"
// followed by one character ("@0", "@F") or by a name in braces ("@{boxX}")
// is a place; fillTemplate puts each place's text in, in one pass, so text
// put in (which may hold "@" inside a user's text literal) is never read
// again. A place without text, and an "@" at the very end, stay as written.
#pragma once

#include <map>
#include <string>

using Places = std::map<std::string, std::string>;

std::string fillTemplate(const std::string& form, const Places& places);
