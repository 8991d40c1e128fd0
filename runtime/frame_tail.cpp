// @splice frame_head
// The check build's stand-in for what the generator writes before the frame
// tail: the guard, the head of render_frame and the page blocks.
#ifdef __EMSCRIPTEN__
void render_frame() {
    float winWidth = static_cast<float>(EM_ASM_DOUBLE({ return window.innerWidth; }));
    float winHeight = static_cast<float>(EM_ASM_DOUBLE({ return window.innerHeight; }));
    nvgBeginFrame(vg, winWidth, winHeight, 1.0f);
    nvgSave(vg);
// @end
    // --- FRAME TAIL ---
    // The bars over the page (a bottom bar) are drawn over its widgets; they
    // see the pointer the head kept from the page for them.
    _KovuraiDrawBarsOverPage();

    // The overlays see the real pointer: what the head kept from the page
    // (while an alert blocks it, or the pointer is over an open list or a
    // bar) comes back, the click only once.
    _KovuraiGivePointerToOverlays();

    // Overlays may queue further overlays; those run in this frame too.
    g_inside_overlay = true;
    for (std::size_t overlay = 0; overlay < g_overlays.size(); ++overlay) {
        std::function<void()> draw = g_overlays[overlay];
        draw();
    }
    g_overlays.clear();
    g_inside_overlay = false;

    _KovuraiSnackBarFrame(winWidth);

    nvgRestore(vg);
    nvgEndFrame(vg);
    _KovuraiSweepInputs();
    _KovuraiEndWheelFrame();
    g_mouseClicked = false;
}

// The main loop's frame: an error that the program's own code did not catch
// ends the program in order: the main loop stops, and its report goes to
// the page's console and over the page, which says the program has ended.
void _KovuraiFrame() {
    try {
        render_frame();
    } catch (...) {
        kovurai_uncaught_exception();
    }
}
#endif

