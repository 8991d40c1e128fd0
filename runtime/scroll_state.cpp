// --- SCROLL AND UPDATE STATE ---
// (WidgetPos is a type of the header.)

std::map<std::string, WidgetPos> g_widgetPositions;  // last drawn corner of each widget with an id
std::map<std::string, float> id_map;
std::string g_scrollToId;                           // the widget a scroll request targets
float targetScrollY = 0.0f;
float currentScrollY = 0.0f;

// A click waits in the current frame of a web program; defined in every
// build (a console program's page change only clears it).
bool g_mouseClicked = false;

void நகர்த்து(std::string id) {
    g_scrollToId = id;
}

// Asks the page to scroll to the widget with that id; any value other than a
// text does nothing.
std::any fn_நகர்த்து(std::any id_any) {
    if (id_any.type() == typeid(std::string)) {
        g_scrollToId = std::any_cast<const std::string&>(id_any);
        நகர்த்து(g_scrollToId);
    }
    return std::any();
}

// The refresh statement: a web page redraws every frame and a console
// program has no page, so there is nothing to do.
void updateUI() {}

