// --- WEB MAIN ---
// The main of web builds comes here.
