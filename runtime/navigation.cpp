// --- NAVIGATION STATE ---
// g_currentPage, the page being shown, is defined by the generated file,
// which starts it at the program's start page.

// Changes the page a web program shows. The language's page change writes
// its own inline assignment that also clears g_mouseClicked.
void செல்க(std::string pageName) {
    g_currentPage = pageName;
}
