// Widgets above or at the edges of a page (overlays.cpp): the alert, a
// modal box over the dimmed page, drawn after the page; the info bar, a
// pill with one line of text; the bottom bar, navigation items along the
// window's bottom edge, drawn over the page's widgets; the tab bar, labels
// with a moving indicator; and the snack bar, a function value that, when
// called, asks the frame tail's snack-bar manager to show its message.

#ifdef __EMSCRIPTEN__
// The alert (emitAlert), an overlay: the page beneath is darkened on the
// text layer, and the alert's own shape is cut out of the dimming again
// (which also erases page texts there); the page's input elements are cut
// away under the box. Its children share the box's corner and are forced
// to its whole size.
void checkAlert() {
    int $r$ = 255, $g$ = 255, $b$ = 255;
    g_overlays.push_back([=]() mutable {
// @snippet ALERT_BODY
            nvgResetScissor(vg);
            float alertW = 400.0f;
// @splice width
// @end
            float alertH = 280.0f;
// @splice height
// @end
            float radius = 16.0f, shadow = 8.0f;
// @splice radius
// @end
// @splice shadow
// @end
            alertW = responsiveW(alertW, winWidth, 40.0f);
            float alertX = (winWidth - alertW) / 2.0f;
            float alertY = (winHeight - alertH) / 2.0f;
            _KovuraiCoverArea(alertX, alertY, alertW, alertH, false);
            EM_ASM({
                var canvas = document.getElementById('textCanvas');
                if (canvas) {
                    var ctx = canvas.getContext('2d');
                    ctx.save();
                    ctx.fillStyle = 'rgba(0,0,0,0.63)';
                    ctx.fillRect(-100, -100, window.innerWidth + 200, window.innerHeight + 200);
                    ctx.restore();
                }
            });
            _KovuraiClearTextRounded(alertX, alertY, alertW, alertH, radius);
            if (shadow > 0.0f) {
                NVGpaint shadowPaint = nvgBoxGradient(vg, alertX, alertY + (shadow * 1.5f), alertW, alertH, radius, shadow * 4.0f, nvgRGBA(0,0,0,80), nvgRGBA(0,0,0,0));
                nvgBeginPath(vg);
                nvgRect(vg, alertX - shadow*5 - 10, alertY - shadow*5 - 10, alertW + shadow*10 + 20, alertH + shadow*12 + 20);
// @splice hole
                nvgFillPaint(vg, shadowPaint);
// @end
            }
            nvgBeginPath(vg);
            nvgRoundedRect(vg, alertX, alertY, alertW, alertH, radius);
            nvgFillColor(vg, nvgRGBA($r$, $g$, $b$, 255));
            nvgFill(vg);
// @end
    });
}

// The info bar (emitInfoBar).
void checkInfoBar() {
    float $x$ = 0.0f, $y$ = 0.0f;
    std::string $message$ = u8"தகவல்";
// @snippet INFO_BAR
    {
        float sbX = std::floor($x$);
        float sbY = std::floor($y$);
        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
        float sbWidth = 300.0f;
        float sbHeight = 40.0f;
// @splice width
// @end
// @splice height
// @end
        if (forcedW > 0.0f) sbWidth = forcedW;
        if (forcedH > 0.0f) sbHeight = forcedH;
        sbWidth = responsiveW(sbWidth, winWidth, 0.0f);
        (void)winHeight;
        std::string msgText = $message$;
        float r=50.0f/255.0f, g=50.0f/255.0f, b=50.0f/255.0f, a=230.0f/255.0f;
// @splice colour
        r = 0.2f;
// @end
        nvgBeginPath(vg);
        nvgRect(vg, sbX-5, sbY-5, sbWidth+10, sbHeight+10);
        nvgRoundedRect(vg, sbX, sbY, sbWidth, sbHeight, sbHeight / 2.0f);
        nvgPathWinding(vg, NVG_HOLE);
        nvgFillPaint(vg, nvgBoxGradient(vg, sbX, sbY+2, sbWidth, sbHeight, sbHeight/2, 4, nvgRGBA(0,0,0,60), nvgRGBA(0,0,0,0)));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, sbX, sbY, sbWidth, sbHeight, sbHeight / 2.0f);
        nvgFillColor(vg, nvgRGBAf(r, g, b, a));
        nvgFill(vg);
        float txtX = sbX + (sbWidth / 2.0f);
        float txtY = sbY + (sbHeight / 2.0f) - 8.0f;
        #ifdef __EMSCRIPTEN__
        drawFixedText(txtX, txtY, msgText.c_str(), "#FFFFFF", 16.0f, "center");
        #endif
    }
// @end
}

// The bottom bar (emitBottomBar), drawn over the page's widgets after them,
// wherever it stands among them: the highlighted item is a constant; a
// click shows a ring where it landed and runs the bar's action, but moves
// no highlight. It hides what the page drew beneath it: the texts there are
// erased from the text layer, the page's input elements are cut away
// there, and its strip keeps the pointer and the click from the page's
// widgets. Each item has an icon (a படம் child's பாதை) and a label (an உரை
// child's text).
void checkBottomBar() {
    float $height$ = 64.0f;
    int $selected$ = 0, $count$ = 2, $i$ = 0;
    const char* $path$ = "home.png";
    const char* $label$ = "முகப்பு";
    _KovuraiDrawOverPage([=]() mutable {
// @snippet BOTTOM_BAR_HEAD
        float winW = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winH = EM_ASM_DOUBLE({ return window.innerHeight; });
        float navH = $height$;
        float navY = winH - navH;
        int currentIndex = $selected$;
// @splice colour
        int br = 255, bg = 255, bb = 255, ba = 255;
// @end
        nvgBeginPath(vg);
        nvgRect(vg, 0, navY-4, winW, 4);
        nvgFillPaint(vg, nvgBoxGradient(vg, 0, navY-2, winW, navH, 0, 4, nvgRGBA(0,0,0,30), nvgRGBA(0,0,0,0)));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRect(vg, 0, navY, winW, navH);
        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));
        nvgFill(vg);
        _KovuraiClearText(0, navY, winW, navH);
        _KovuraiCoverBarArea(0, navY, winW, navH);
        int itemCount = $count$;
        float itemW = winW / (float)(itemCount > 0 ? itemCount : 1);
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isNavClicked = g_mouseClicked && (my >= navY);
        if (isNavClicked) {
            int clickedIdx = (int)(mx / itemW);
            nvgBeginPath(vg);
            nvgCircle(vg, (clickedIdx * itemW) + (itemW / 2.0f), navY + (navH / 2.0f), 20.0f);
            nvgFillColor(vg, nvgRGBA(0,0,0,20));
            nvgFill(vg);
// @splice action
// @end
        }
// @end
// @snippet BOTTOM_ITEM_HEAD
        {
            float iX = $i$ * itemW;
            float cX = iX + (itemW / 2.0f);
            float iconY = navY + 18.0f;
            float textY = navY + 44.0f;
            bool isSelected = ($i$ == currentIndex);
            std::string htmlColor = isSelected ? "#2196F3" : "#757575";
            (void)iconY; (void)textY;
// @end
// @snippet BOTTOM_ITEM_ICON
            static int navImg_$node$ = nvgCreateImage(vg, $path$, 0);
            if (navImg_$node$ > 0) {
                NVGpaint iconPaint = nvgImagePattern(vg, cX - 12, iconY - 12, 24, 24, 0, navImg_$node$, isSelected ? 1.0f : 0.5f);
                nvgBeginPath(vg);
                nvgRect(vg, cX - 12, iconY - 12, 24, 24);
                nvgFillPaint(vg, iconPaint);
                nvgFill(vg);
            }
// @end
// @snippet BOTTOM_ITEM_LABEL
            #ifdef __EMSCRIPTEN__
            drawFixedText(cX, textY, $label$, htmlColor.c_str(), 11.0f, "center");
            #endif
// @end
        }
    });
}

// The tab bar (emitTabs): the selected tab is kept per tab bar from the
// first frame on; a click on a tab selects it. A label's line is centred
// on the bar.
void checkTabs() {
    float $x$ = 0.0f, $y$ = 0.0f;
    int $selected$ = 0, $count$ = 3, $i$ = 0;
    const char* $label$ = "ஒன்று";
// @snippet TABS_HEAD
    {
        float tbX = $x$;
        float tbY = $y$;
        float tbW = EM_ASM_DOUBLE({ return window.innerWidth; });
        float tbH = 50.0f;
        static int curTabIdx_$node$ = $selected$;
        int& curTabIdx = curTabIdx_$node$;
// @splice colour
        int br = 33, bg = 150, bb = 243, ba = 255;
// @end
        nvgBeginPath(vg);
        nvgRect(vg, tbX, tbY, tbW, tbH);
        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRect(vg, tbX, tbY+tbH, tbW, 6);
        nvgFillPaint(vg, nvgBoxGradient(vg, tbX, tbY+tbH-2, tbW, 6, 0, 6, nvgRGBA(0,0,0,30), nvgRGBA(0,0,0,0)));
        nvgFill(vg);
        int tabCount = $count$;
        float tabW = tbW / (float)(tabCount > 0 ? tabCount : 1);
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isTabClicked = g_mouseClicked && (mx >= tbX && mx <= tbX + tbW && my >= tbY && my <= tbY + tbH);
        if (isTabClicked) {
            int clickedTab = (int)((mx - tbX) / tabW);
            nvgBeginPath(vg);
            nvgCircle(vg, tbX + (clickedTab * tabW) + (tabW / 2.0f), tbY + (tbH/2.0f), 20.0f);
            nvgFillColor(vg, nvgRGBA(255,255,255,30));
            nvgFill(vg);
            if (clickedTab >= 0 && clickedTab < tabCount) {
                curTabIdx = clickedTab;
// @splice action
// @end
            }
        }
        float indX = tbX + (curTabIdx * tabW);
        nvgBeginPath(vg);
        nvgRect(vg, indX, tbY + tbH - 3.0f, tabW, 3.0f);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
// @end
// @snippet TAB_LABEL
        {
            float tx = tbX + ($i$ * tabW) + (tabW / 2.0f);
            bool isSelected = ($i$ == curTabIdx);
            std::string tColor = isSelected ? "#FFFFFF" : "#E0E0E0";
            float fontSize = isSelected ? 15.0f : 14.0f;
            float ty = tbY + (tbH - fontSize) / 2.0f;
            #ifdef __EMSCRIPTEN__
            drawFixedText(tx, ty, $label$, tColor.c_str(), fontSize, "center");
            #endif
        }
// @end
    }
}
#endif

// The snack bar as a value (writeSnackBarAction): a function that arms the
// frame tail's manager with its message and background.
std::any checkSnackBarAction() {
    std::any $message$ = std::string("தகவல்");
    int $r$ = 51, $g$ = 51, $b$ = 51;
    return std::any(
// @snippet SNACK_BAR_ACTION expression
std::function<std::any()>([=]() mutable -> std::any {
    global_vars["active_sb"] = std::any(true);
#ifdef __EMSCRIPTEN__
    global_vars["sb_start_time"] = std::any(emscripten_get_now());
#else
    global_vars["sb_start_time"] = std::any(0.0);
#endif
    global_vars["sb_y_pos"] = std::any(-100.0f);
    global_vars["sb_msg"] = $message$;
    global_vars["sb_bg_r"] = std::any((int)$r$);
    global_vars["sb_bg_g"] = std::any((int)$g$);
    global_vars["sb_bg_b"] = std::any((int)$b$);
    return std::any();
})
// @end
    );
}
