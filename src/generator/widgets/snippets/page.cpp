// The page frame (page.cpp): the sizing functions every build holds, the
// head of render_frame, and one page block per web application with its
// background, title and root widget.

// Written in every build: widget code calls them, and they are plain C++.
// @snippet SIZING_FUNCTIONS
float responsiveW(float w, float winW, float margin = 40.0f) {
    if (w > winW - margin) return winW - margin;
    return w;
}

float responsiveTextSize(float baseSize, float winWidth) {
    float scale = winWidth / 1280.0f;
    if (scale < 0.65f) scale = 0.65f;
    if (scale > 1.3f) scale = 1.3f;
    return baseSize * scale;
}

// @end

// The head of render_frame: window size (the room of the page's widgets
// ends at its right and bottom edges), modal test, the pointer kept from the page
// (while an alert shows or it is over an open list or a bar), the one click
// of this frame, text layer, screen-size globals, GL set-up and the start
// of the NanoVG frame. The runtime's frame tail closes the function and the
// guard.
// @snippet FRAME_HEAD
#ifdef __EMSCRIPTEN__
void render_frame() {
    float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });
    float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });
    g_roomRight = winWidth;
    g_roomBottom = winHeight;
    int fbWidth = 0, fbHeight = 0;
    float pxRatio = 1.0f;

    g_block_background_clicks = false;
    for (const std::string& alertName : g_alert_names) {
        auto flag = global_vars.find(alertName);
        if (flag != global_vars.end() && flag->second.type() == typeid(bool) && std::any_cast<bool>(flag->second)) {
            g_block_background_clicks = true;
            break;
        }
    }
    _KovuraiKeepPointerFromPage(g_block_background_clicks);
    g_mouseClicked = EM_ASM_INT({ var c = window.mouseClicked; window.mouseClicked = 0; return c; });
    float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });
    float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });
    g_isHoveringH = g_nextHoveringH;
    g_nextHoveringH = false;
    EM_ASM(document.body.style.cursor = 'default');
    setupAndClearTextLayer();
    global_vars["திரை_அகலம்"] = (long double)winWidth;
    global_vars["திரை_உயரம்"] = (long double)winHeight;

    _KovuraiFitWindow((int)winWidth, (int)winHeight);
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    pxRatio = winWidth > 0.0f ? (float)fbWidth / (float)winWidth : 1.0f;
    glViewport(0, 0, fbWidth, fbHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    nvgBeginFrame(vg, winWidth, winHeight, pxRatio);
    nvgSave(vg);

// @end
    (void)mx;
    (void)my;
    std::any $path$, $title$;
    NVGcolor $colour$ = nvgRGBAf(1, 1, 1, 1);

// A page block (Generator::visitWebAppNode): the page's background, a
// colour, an image or a video behind the transparent canvas, else light
// grey; its title; its root widget.
// @snippet PAGE_OPEN
    if (g_currentPage == "$page$") {
        nvgBeginPath(vg);
        nvgRect(vg, 0, 0, winWidth, winHeight);
        bool bgSet = false;
// @end
// @snippet BACKGROUND_COLOUR
        nvgFillColor(vg, $colour$);
        nvgFill(vg);
        bgSet = true;
// @end
// The image is loaded once; a failed load (handle 0) leaves the fill.
// @snippet BACKGROUND_IMAGE
        static int bgImgHandle = -1;
        if (bgImgHandle == -1) {
            std::string bgPath = fn_any_to_string($path$);
            bgImgHandle = nvgCreateImage(vg, bgPath.c_str(), 0);
        }
        if (bgImgHandle > 0) {
            NVGpaint bgPaint = nvgImagePattern(vg, 0, 0, winWidth, winHeight, 0.0f, bgImgHandle, 1.0f);
            nvgBeginPath(vg);
            nvgRect(vg, 0, 0, winWidth, winHeight);
            nvgFillPaint(vg, bgPaint);
            nvgFill(vg);
            bgSet = true;
        }
// @end
// The video file is read from the preloaded file system on the page's
// first frame and played behind the transparent GL canvas. The path comes
// in as an argument, never as script text.
// @snippet BACKGROUND_VIDEO
        #ifdef __EMSCRIPTEN__
        static bool $flag$ = false;
        if (!$flag$) {
            std::string vPath = fn_any_to_string($path$);
        EM_ASM({
            try {
                var data = FS.readFile(UTF8ToString($0));
                var url = URL.createObjectURL(new Blob([data], { type: 'video/mp4' }));
// @splice element
                var v = document.getElementById('kovuraiVideo');
                if (!v) {
                    v = document.createElement('video');
// @end
                    v.id = 'kovuraiVideo';
                    v.style.position = 'fixed';
                    v.style.top = '0';
                    v.style.left = '0';
                    v.style.width = '100vw';
                    v.style.height = '100vh';
                    v.style.objectFit = 'cover';
                    v.style.zIndex = '-1';
                    v.muted = true;
                    v.autoplay = true;
                    v.loop = true;
                    document.body.appendChild(v);
                }
                v.src = url;
                console.log('காணொளி வெற்றிகரமாக லோட் செய்யப்பட்டது!');
            } catch (e) {
                console.log('காணொளி பிழை:', e);
            }
        }, vPath.c_str());
            $flag$ = true;
        }
        nvgFillColor(vg, nvgRGBA(0, 0, 0, 0));
        bgSet = true;
        #endif
// @end
// @snippet PAGE_BACKGROUND_END
        if (!bgSet) nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));
        nvgFill(vg);
// @end
// @snippet PAGE_TITLE
        #ifdef __EMSCRIPTEN__
        emscripten::val::global("document").set("title", fn_any_to_string($title$));
        #endif
// @end
// @snippet PAGE_CLOSE
    } // page "$page$"
// @end
}
#endif
