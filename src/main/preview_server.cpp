// The preview server.
#include "preview_server.h"

std::atomic<int> g_appVersion{1};
// Never destroyed: a diagnostic may end the process with exit() while the
// server thread still reads them.
std::string& g_web_html = *new std::string();
std::mutex& g_web_html_mutex = *new std::mutex();
