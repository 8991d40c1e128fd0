// --- WEB EXPORTS ---
// Web builds only: the functions the page's scripts call through
// Module.ccall, the database reads waiting for their results, and the
// scroll request under its Tamil name. An exception out of any of them is
// reported on the page's console and over the page, and goes no further: it
// never unwinds into the page script that called.
#ifdef __EMSCRIPTEN__
std::map<int, std::function<void()>> g_rtdb_callbacks;  // database reads waiting, by callback number
int g_rtdb_cb_counter = 0;                              // the last callback number handed out

// A text report names the function the page called; a coded error's box
// stands as it is.
template <typename Body>
void _KovuraiFromPage(const char* exportName, Body body) {
    try {
        body();
    } catch (...) {
        _KovuraiReport report = _KovuraiReportOfCaught();
        if (!report.boxed) report.text = std::string(exportName) + ": " + report.text;
        _KovuraiSendReport(report, false);
    }
}

// The pending database result; replaced by an empty map when it holds
// anything else.
std::map<std::string, std::any>& _KovuraiRtdbTemp() {
    std::any& temp = global_vars["_temp_rtdb"];
    if (temp.type() != typeid(std::map<std::string, std::any>)) temp = std::map<std::string, std::any>();
    return std::any_cast<std::map<std::string, std::any>&>(temp);
}

inline std::string _KovuraiPageText(const char* text) { return text ? std::string(text) : std::string(); }

extern "C" {
EMSCRIPTEN_KEEPALIVE void set_input_value(const char* id, const char* val) {
    _KovuraiFromPage("set_input_value", [&] { g_inputValues[_KovuraiPageText(id)] = _KovuraiPageText(val); });
}

EMSCRIPTEN_KEEPALIVE void clear_input_error(const char* id) {
    _KovuraiFromPage("clear_input_error", [&] { g_inputErrors[_KovuraiPageText(id)] = ""; });
}

EMSCRIPTEN_KEEPALIVE void rtdb_clear_temp() {
    _KovuraiFromPage("rtdb_clear_temp", [] { global_vars["_temp_rtdb"] = std::map<std::string, std::any>(); });
}

EMSCRIPTEN_KEEPALIVE void rtdb_add_temp_str(const char* key, const char* val) {
    _KovuraiFromPage("rtdb_add_temp_str", [&] { _KovuraiRtdbTemp()[_KovuraiPageText(key)] = _KovuraiPageText(val); });
}

EMSCRIPTEN_KEEPALIVE void rtdb_add_temp_num(const char* key, double val) {
    _KovuraiFromPage("rtdb_add_temp_num", [&] { _KovuraiRtdbTemp()[_KovuraiPageText(key)] = static_cast<long double>(val); });
}

EMSCRIPTEN_KEEPALIVE void rtdb_add_temp_bool(const char* key, int val) {
    _KovuraiFromPage("rtdb_add_temp_bool", [&] { _KovuraiRtdbTemp()[_KovuraiPageText(key)] = val != 0; });
}

// Runs the read waiting under that number once: the callback leaves the
// table before it runs, so a callback that starts another read, or throws,
// leaves the table sound. A number nobody waits for does nothing.
EMSCRIPTEN_KEEPALIVE void rtdb_execute_callback(int id) {
    _KovuraiFromPage("rtdb_execute_callback", [id] {
        auto waiting = g_rtdb_callbacks.find(id);
        if (waiting == g_rtdb_callbacks.end()) return;
        std::function<void()> callback = std::move(waiting->second);
        g_rtdb_callbacks.erase(waiting);
        global_vars["தரவு"] = global_vars["_temp_rtdb"];
        if (callback) callback();
    });
}

// The scroll request for page scripts, under an ASCII name; the page knows
// it as Module["நகர்த்து"] (set below).
EMSCRIPTEN_KEEPALIVE void kovurai_scroll_to(const char* id) {
    _KovuraiFromPage("நகர்த்து", [&] { நகர்த்து(_KovuraiPageText(id)); });
}
}

// Module["நகர்த்து"](id) asks for a scroll to the widget with that id. The
// Tamil name travels as an argument, so no tool between here and the page
// changes its bytes.
int _KovuraiBindScrollRequest() {
    EM_ASM({
        Module[UTF8ToString($0)] = function(id) {
            Module.ccall('kovurai_scroll_to', null, ['string'], [String(id)]);
        };
    }, "நகர்த்து");
    return 0;
}
const int _KovuraiScrollBinding = _KovuraiBindScrollRequest();
#endif

