// --- FRAME TAIL ---
// The end of render_frame of web builds comes here.
