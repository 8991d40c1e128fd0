// --- PROGRAM STATE ---
// Every top-level variable of the program, by its name in the language, and
// the user-interface state that page code shares between widgets and frames.
std::map<std::string, std::any> global_vars;

// A top-level variable through its slot: the first use looks the name up
// (making the entry, as global_vars[name] does) and keeps the entry's
// address, which never changes, since no entry is ever erased. Emitted for
// every read and write of a top-level variable:
//   std::any* _kv_g_<name> = nullptr;  ...  fn_global(_kv_g_<name>, "<name>")
inline std::any& fn_global(std::any*& slot, const char* name) {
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

// The coded runtime report: prints the box and ends the program with status 1.
[[noreturn]] void kovurai_runtime_error(std::string code, std::string file, int line);

// --- CALL-DEPTH GUARD ---
// Every function body the generator writes opens with a CallTracker named
// _tracker, built from the source path:  CallTracker _tracker("<path>");
// Every call of a program function or of a function value first sets
// g_current_call_line to the line of the call, so a depth report names it.
int g_call_depth = 0;
int g_current_call_line = 0;
extern const int MAX_CALL_DEPTH = 150;

struct CallTracker {
    const char* file;  // the source path, a literal of the generated file

    explicit CallTracker(const char* f) : file(f) {
        ++g_call_depth;
        if (g_call_depth > MAX_CALL_DEPTH) {
            g_call_depth = 0;
            kovurai_runtime_error("ஒவெ-335", file, g_current_call_line);
        }
    }
    ~CallTracker() { --g_call_depth; }

    CallTracker(const CallTracker&) = delete;
    CallTracker& operator=(const CallTracker&) = delete;
};

float திரை_அகலம் = 1280.0f;
float திரை_உயரம் = 720.0f;

