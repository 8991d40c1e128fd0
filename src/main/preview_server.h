// The preview server of the web road and the state it shares with the web
// build: the live-reload counter and the finished page.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

// The live-reload counter: the page's script reloads when it grows.
extern std::atomic<int> g_appVersion;
// The finished page, read and written only under g_web_html_mutex.
extern std::string& g_web_html;
extern std::mutex& g_web_html_mutex;
