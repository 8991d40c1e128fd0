// --- PROGRAM STATE ---
// Every top-level variable of the program, by its name in the language, and
// the user-interface state that page code shares between widgets and frames.
std::map<std::string, std::any> global_vars;

std::any& fn_global(std::any*& slot, const char* name) {
    if (slot == nullptr) slot = &global_vars[name];
    return *slot;
}

std::map<std::string, std::string> g_inputErrors;   // error text under each text input
std::map<std::string, bool> g_kaatchi_nilai;
std::set<std::string> g_alert_names;                // truth values that show modal widgets
bool g_block_background_clicks = false;             // a modal widget is showing
bool g_inside_overlay = false;                      // the deferred overlays are drawing
std::any fn_return_value;
std::vector<std::function<void()>> g_overlays;      // drawing deferred to the end of a frame

// --- CALL-DEPTH GUARD ---
// The depth and the line of the latest call; CallTracker (in the header)
// counts the depth and reports a call past MAX_CALL_DEPTH.
int g_call_depth = 0;
int g_current_call_line = 0;

// This tracker's own count goes back (a constructor that throws runs no
// destructor); a web build's report unwinds through the trackers outside
// it, each taking back its own.
void fn_too_deep(const char* file) {
    --g_call_depth;
    kovurai_runtime_error("ஒவெ-335", file, g_current_call_line);
}

float திரை_அகலம் = 1280.0f;
float திரை_உயரம் = 720.0f;
