// Internal header of the widget code generator: the helpers that the page
// frame and the widget emitters share. Not part of the generator's public
// face (generator.h); only the sources of this folder include it.
#pragma once

#include <string>

#include "generator.h"

// ----- colours and sizes (colours.cpp) ------------------------------------

// A channel as the integer byte of generated code: 255 x component,
// truncated toward zero in single precision.
int channelByte(float component);

// "nvgRGBA(r, g, b, a)" with the four channel bytes.
std::string rgbaText(const KovuraiColor& color);

// "nvgRGBAf(r, g, b, a)" with each component in the to_fstr form.
std::string rgbafText(const KovuraiColor& color);

// The C++ float expression of a size expression, or "" when it has no
// translation; `base` is the text a percentage is a fraction of.
std::string processPercentage(const Expression* expression, const std::string& base);

// ----- per-node state (page.cpp) -----------------------------------------

// The node number of a widget: handed out from a counter in the order the
// generator first asks for it, so the same source gives the same file.
unsigned long long nodeNumber(Generator& g, const WidgetNode* node);
