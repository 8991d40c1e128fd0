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
    // The bars over the page (a bottom bar) are drawn over its widgets, then
    // the overlays above them, those an overlay queued above it; each layer
    // sees the pointer the head kept from the page once it is that layer's
    // or a lower one's (see _KovuraiKeepPointerFromPage).
    _KovuraiDrawBarsOverPage();
    _KovuraiDrawOverlays();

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

