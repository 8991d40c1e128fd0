// A table of (name, source, expected printed tree), checked case by case.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "web_tree_printer.h"

struct TreeCase {
    const char* name;
    const char* source;
    const char* tree;
};

inline void expectTrees(const std::vector<TreeCase>& cases) {
    for (const TreeCase& c : cases) EXPECT_EQ(webTreeOf(c.source), c.tree) << c.name;
}
