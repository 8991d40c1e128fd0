// --- WEB EXPORTS ---
// The functions that web builds export to the page's scripts come here,
// inside their own #ifdef __EMSCRIPTEN__ guard.
