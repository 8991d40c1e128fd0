// A test-only printer of syntax trees: one line per node (its kind, its key
// fields and its line when that is not 0), children indented by two blanks.
// The widget printer is kept apart so the widget tests can extend it.
#pragma once

#include <string>

#include "ast.h"

std::string printProgram(const Program& program);
std::string printStatement(const Statement* statement, int depth = 0);
std::string printExpression(const Expression* expression, int depth = 0);
