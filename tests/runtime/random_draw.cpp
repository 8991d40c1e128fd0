// One run of a program that draws a random number: prints the first number
// it draws from the widest range. The built-ins test starts it twice.
#include "prelude_all.h"

#include <climits>
#include <iostream>

int main() {
    std::cout << fn_சீரற்ற_எண்(0LL, LLONG_MAX) << "\n";
    return 0;
}
