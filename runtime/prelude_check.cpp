// Compiles and links the whole runtime prelude, placeholders in, the way a
// generated program holds it; its main does what an empty console program
// does.
#include "prelude_all.h"

void init_globals() {}

int main() {
    return 0;
}
