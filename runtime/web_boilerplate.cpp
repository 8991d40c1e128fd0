// --- Web Boilerplate ---
// The drawing context and the frame helpers of web builds come here, inside
// their own #ifdef __EMSCRIPTEN__ guard. g_mouseClicked is already defined in
// every build (scroll_state.cpp) and must not be defined again here.
