// Test-only: reports one coded diagnostic from its arguments
// (kind code file line lineText detail) and ends as the report does.
#include <cstdlib>
#include <iostream>

#include "error_handler.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: report_box KIND CODE FILE LINE LINE_TEXT DETAIL\n";
        return 2;
    }
    ErrorHandler::அறிக்கை({static_cast<பிழைவகை>(std::atoi(argv[1])), argv[2], std::atoi(argv[4]), argv[3], argv[6],
                          argv[5]});
}
