// Compiles and links the whole runtime in one unit: the header, the stand-ins
// of a program's values, every definition section and the two sections
// written around a program's code, placeholders in. Its main does what an
// empty console program does.
#include "prelude_all.h"

void init_globals() {}

int main() {
    return 0;
}
