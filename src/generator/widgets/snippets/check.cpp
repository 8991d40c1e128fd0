// The check build of the widget snippets: every snippet file compiled as it
// stands, in one unit against the runtime's header, each snippet in the
// context its code is written into, with a stand-in for each place. The
// files' check functions are never called: compiling them is the check.
// g++ compiles what every build writes; em++ compiles the widget code too,
// which only web builds hold (each file keeps it inside __EMSCRIPTEN__).
#include "kovurai_prelude.h"

#ifdef __EMSCRIPTEN__
// What a widget's code reads from the frame around it: the window's size
// and the pointer the frame head read, and the size its parent forces on
// it (-1 for none).
float winWidth = 1280.0f, winHeight = 720.0f;
float mx = 0.0f, my = 0.0f;
float forcedW = -1.0f, forcedH = -1.0f;
#endif

#include "page.cpp"
#include "core.cpp"
#include "box.cpp"
#include "inputs.cpp"
#include "layout.cpp"
#include "lists.cpp"
#include "media.cpp"
#include "overlays.cpp"
#include "text_buttons.cpp"
#include "toggles.cpp"
