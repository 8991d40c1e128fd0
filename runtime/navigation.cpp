// --- NAVIGATION STATE ---
// @splice start_page
std::string g_currentPage = "home"; // the page being shown
// @end
// Changes the page a web program shows. The language's page change writes
// its own inline assignment that also clears g_mouseClicked.
void செல்க(std::string pageName) {
    g_currentPage = pageName;
}

