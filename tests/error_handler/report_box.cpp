// Test-only: prints one boxed report from its arguments
// (kind code message file line lineText hint) and ends as the report does.
#include <cstdlib>
#include <iostream>

#include "error_handler.h"

int main(int argc, char** argv) {
    if (argc != 8) {
        std::cerr << "usage: report_box KIND CODE MESSAGE FILE LINE LINE_TEXT HINT\n";
        return 2;
    }
    ErrorHandler::அறிக்கை(static_cast<பிழைவகை>(std::atoi(argv[1])), argv[2], argv[3], argv[4],
                          std::atoi(argv[5]), argv[6], argv[7]);
}
