// The tree printer of the parser tests, extended for the user-interface
// nodes: web applications with their header's screen settings, and widgets
// with their node class, typed fields, text style and animation. Everything
// else (expressions, ordinary statements) is printed by the shared printer.
#pragma once

#include <string>

#include "ast.h"

std::string printWebProgram(const Program& program);
std::string printWebStatement(const Statement* statement, int depth = 0);

// Lexes, parses and prints a whole program with the printer above.
std::string webTreeOf(const std::string& source);
