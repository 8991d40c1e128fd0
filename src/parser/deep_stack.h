// A stack deep enough for one build.
//
// The parser, the generator and the syntax tree's own destruction recurse
// once per level of nesting; the parser's limits (Parser::kMaxNesting,
// Parser::kMaxChainLinks) bound that recursion, and kDeepStackBytes holds
// the deepest of it with room to spare. The driver runs each build's lexer,
// parser and generator, and drops the tree, inside runWithDeepStack.
#pragma once

#include <cstddef>
#include <functional>

constexpr std::size_t kDeepStackBytes = std::size_t{1} << 29;  // 512 MiB, taken from memory only as used

// Runs `work` on a thread of its own with a stack of kDeepStackBytes and
// waits for it. What `work` throws is thrown again here. When no such thread
// can be started, `work` runs on the caller's thread.
void runWithDeepStack(const std::function<void()>& work);
