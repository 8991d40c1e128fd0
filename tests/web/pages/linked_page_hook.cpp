// Linked into generated pages beside the generated file (kovurai_generated_page):
// lets a browser case show one of the program's pages without clicking its way there.
#include <emscripten.h>

#include <string>

extern std::string g_currentPage;

extern "C" EMSCRIPTEN_KEEPALIVE void kovurai_test_show_page(const char* name) { g_currentPage = name ? name : ""; }
