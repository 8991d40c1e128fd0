// A user's name as text that every C++ compiler takes inside an identifier.
#pragma once

#include <string>

// The name itself when each of its characters may stand in a C++
// identifier for g++ and clang alike (ASCII letters, digits and "_", the
// Tamil letters, signs and digits; a digit or sign not first); otherwise the
// name with each other character written as "ஹ", its code point in hex and
// "ஹ" again (a byte of no UTF-8 character as "ஹஹ", the byte, "ஹ"). The
// lexer refuses ஹ in a name, so a written form never equals another name
// or another name's written form.
std::string cppNameText(const std::string& name);
