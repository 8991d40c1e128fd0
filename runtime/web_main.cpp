// --- WEB MAIN ---
// @splice web_main_open
// The check build names the web main apart and inline, so that the
// runtime's tests keep their own main and need no init_globals.
void init_globals();
inline int _KovuraiWebMainCheck() {
// @end
    // An error of the logic sections ends the program with its report (in a
    // web build an exception never reaches the terminate handler).
    try {
        init_globals();
    } catch (...) {
        kovurai_uncaught_exception();
    }
    #ifdef __EMSCRIPTEN__
    if (!glfwInit()) return -1;
// @splice window_create
    window = glfwCreateWindow((int)1280, (int)720, "check", NULL, NULL);
// @end
    if (!window) {
        glfwTerminate();
        return -1;
    }
    glfwMakeContextCurrent(window);
    glewInit();
    _KovuraiGuardKeys();

    vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES | NVG_DEBUG);
    if (nvgCreateFont(vg, "tamil_font", "assets/font/Coiny-Regular.ttf") == -1)
        printf("எச்சரிக்கை: 'tamil_font' எழுத்துருவை இணைக்க முடியவில்லை.\n");
    if (nvgCreateFont(vg, "sans", "assets/font/Tamil-Regular.ttf") == -1)
        printf("எச்சரிக்கை: 'sans' எழுத்துருவை இணைக்க முடியவில்லை.\n");
    nvgFontFace(vg, "tamil_font");
    nvgFontSize(vg, 32.0f);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));

    _KovuraiStylePage();
    _KovuraiCreateTextLayer();
    _KovuraiListenToPointer();
    emscripten_set_main_loop(_KovuraiFrame, 0, 1);
    #else
    std::cout << "\033[1;31m🚨 பிழை: இந்த கொவுரை வலைத்தள (WebAssembly) தொகுப்புக்கு மட்டுமே அனுமதிக்கப்படும்!\033[0m" << std::endl;
    #endif
    return 0;
}
