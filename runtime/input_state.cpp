// --- INPUT STATE ---
std::map<std::string, std::string> g_inputValues;   // current text of each text input
std::map<std::string, int> g_inputCursorPos;        // cursor of each canvas text input
std::string g_focusedInput;                         // the focused canvas text input
std::map<std::string, bool> g_inputSelected;        // select-all state of each canvas input

