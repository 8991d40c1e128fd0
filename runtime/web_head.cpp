// --- WEB HEAD ---
// The web includes and the text-layer functions of web builds come here,
// inside their own #ifdef __EMSCRIPTEN__ guard.
