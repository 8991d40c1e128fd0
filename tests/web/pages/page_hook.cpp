// Appended to a generated test page by build_page: lets a browser case show
// any page of the program, so that one build holds many cases. The runner's
// "page" step calls it once the program runs.
#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void kovurai_test_show_page(const char* name) {
    g_currentPage = name ? name : "";
    g_mouseClicked = false;
}
#endif
