// The web road of the driver.
#include "web_build.h"

#include <iostream>

#include "command_line.h"

int stopOnWebRoad() {
    std::cerr << kRed << "பிழை: வலைத்தள உருவாக்கம் (--வலை, வலைதளம்) இந்தப் பதிப்பில் இன்னும் இல்லை!"
              << kReset << std::endl;
    return 1;
}
