// Text and buttons (text_buttons.cpp): the text, one line on the text layer
// with shrink to fit, centring, fade-slide and count-up; the button, a
// rounded body sized from its label, with hover, shadows, border,
// animation and click; the text button, a bare clickable label.

#ifdef __EMSCRIPTEN__
// The text (emitText). Fade-slide and count-up follow the animation engine:
// the trigger "தானாக" (or "auto") advances a text's animation once the text
// is in view, a hover trigger while the pointer is over the rectangle the
// text drew in the last frame (at its place in this one); any other leaves
// it at its start. The pointer is read afresh, as the overlays see it
// inside an alert. It is measured in the font it is drawn in (its size,
// weight and face). A text wider than its room shrinks to fit it: the
// forced width less 20, else the room from its own left edge to the right
// edge of the room its parents give it, which ends 20 before the window's
// (inside a scrolling row, whose room has no edge, the window's width less
// 20); a zero width or no room leaves the size. The window's width is the
// frame's (read once a frame by the frame head). The width it is drawn at
// is the width it says it drew; its room, from the top of its tallest
// letter to the bottom of its lowest in the face and size it is drawn in,
// starts at its y, and that is the height it says.
void checkText() {
    float $x$ = 0.0f, $y$ = 0.0f, $size$ = 16.0f, $duration$ = 1.0f, $target$ = 100.0f;
    unsigned long long $node$ = 1ULL;
    bool $hover$ = false, $reachable$ = true, $active$ = false, $underline$ = false;
    int $fade$ = 0;
    {
        std::string textContent = "உரை";
        float animAlpha = 1.0f;
        float animOffsetY = 0.0f;
// Where a hover-animated text drew, for the next frame's hover test.
// @snippet TEXT_DRAWN_STATE
        static float drawnW_$N$ = 0.0f, drawnH_$N$ = 0.0f;
// @end
// @snippet TEXT_ANIMATION
        #ifdef __EMSCRIPTEN__
        {
// @splice pointer
// @end
            float p = updateProgress($node$, "$trigger$", $active$, $y$, winHeight, $duration$);
            float t = getCurveValue("$curve$", p);
            (void)t;
            if ($fade$) {
                animAlpha = p;
                animOffsetY = 30.0f * (1.0f - p);
            }
// @splice countUp
// @end
        }
        #endif
// @end
        {
            float t = 0.5f;
// @snippet COUNT_UP
            int currentNum = (int)(0.0f + ($target$ * t));
            TextParts parts = splitText(textContent);
            textContent = parts.prefix + std::to_string(currentNum) + parts.suffix;
// @end
        }
        {
// @snippet TEXT_HOVER
            float mx = EM_ASM_DOUBLE({ return window.mouseX; });
            float my = EM_ASM_DOUBLE({ return window.mouseY; });
            bool overText = $hover$ && $reachable$;
// @end
            (void)mx;
            (void)my;
            (void)overText;
        }
        {
            float responsiveSize = 16.0f;
            TextRoom textRoom = getTextRoom(textContent.c_str(), responsiveSize);
// @snippet TEXT_DRAWN
        #ifdef __EMSCRIPTEN__
        drawnW_$N$ = getTextWidth(textContent.c_str(), responsiveSize, "$weight$", "$font$");
        drawnH_$N$ = textRoom.height;
        #endif
// @end
        }
        (void)drawnW_$N$;
        (void)drawnH_$N$;
// @snippet TEXT_BODY
        float textX = $x$;
        float textY = $y$;
        float drawX = textX;
        float responsiveSize = responsiveTextSize($size$, winWidth);
        #ifdef __EMSCRIPTEN__
        float _actualW = getTextWidth(textContent.c_str(), responsiveSize, "$weight$", "$font$");
        float _roomW = (forcedW > 0.0f) ? forcedW - 20.0f
                     : (g_roomRight > 0.0f ? std::min(g_roomRight, winWidth - 20.0f) - textX : winWidth - 20.0f);
        if (_actualW > 0.0f && _roomW > 0.0f && _actualW > _roomW) {
            responsiveSize = responsiveSize * (_roomW / _actualW);
            _actualW = _roomW;
        }
        #endif
        std::string webAlign = "left";
        std::string alignProp = "$align$";
        if (alignProp == "மையம்" || alignProp == "center") {
            webAlign = "center";
            #ifdef __EMSCRIPTEN__
            drawX = textX + (getTextWidth(textContent.c_str(), responsiveSize, "$weight$", "$font$") / 2.0f);
            #endif
        }
        #ifdef __EMSCRIPTEN__
        TextRoom textRoom = getTextRoom(textContent.c_str(), responsiveSize, "$weight$", "$font$");
        drawFixedText(drawX, textY + textRoom.above, textContent.c_str(), "$colour$", responsiveSize, webAlign.c_str(), "$weight$", $underline$, "$font$", animAlpha, animOffsetY);
// @splice drawnSize
        g_drawnW = _actualW; g_drawnH = textRoom.height;
// @end
        #endif
// @splice drawn
// @end
    }
// @end
}

// The button (emitButton). The window's size is the frame's (read once a
// frame by the frame head). Each colour target of an animation gets a block
// of its own, so several never clash. The shapes are drawn with the radius
// the emitter knows; the label's face is loaded the first time it is drawn.
// The label is measured in the font it is drawn in (its size, weight and
// face), and the button is as wide as that and its padding; the line's
// height comes from the drawing layer's face.
void checkButton() {
    float $x$ = 0.0f, $y$ = 0.0f, $radius$ = 8.0f, $size$ = 16.0f, $width$ = 1.0f;
    const char* $label$ = u8"Click";
    bool $reachable$ = true;
    NVGcolor $target$ = nvgRGBAf(1, 0, 0, 1), $colour$ = nvgRGBAf(0, 0, 0, 1);
// @snippet BUTTON_HEAD
    {
        float btnX = $x$;
        float btnY = $y$;
        float radius = $radius$;
        float shadowBlur = 0.0f;
// @end
        int r=33, g=150, b=243, a=255;
        int tr=255, tg=255, tb=255;
// @snippet BUTTON_MEASURE
        float bounds[4];
        float responsiveSize = responsiveTextSize($size$, winWidth);
        nvgFontSize(vg, responsiveSize);
        nvgFontFace(vg, "$face$");
        std::string btnTextStr = $label$;
        nvgTextBounds(vg, 0, 0, btnTextStr.c_str(), NULL, bounds);
        float txtW = getTextWidth(btnTextStr.c_str(), responsiveSize, "$weight$", "$path$");
        float txtH = bounds[3] - bounds[1];
        float paddingX = 32.0f;
        float btnW = txtW + paddingX;
        if (btnW < 80.0f) btnW = 80.0f;
// @splice width
// @end
        btnW = responsiveW(btnW, winWidth, 40.0f);
        float paddingY = 18.0f;
        float btnH = txtH + paddingY;
        if (btnH < 36.0f) btnH = 36.0f;
// @splice height
// @end
        if (forcedW > 0.0f) btnW = forcedW;
        if (forcedH > 0.0f) btnH = forcedH;
// @splice drawnSize
        g_drawnW = btnW; g_drawnH = -1.0f;
// @end
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isHover = (mx >= btnX && mx <= btnX + btnW && my >= btnY && my <= btnY + btnH) && $reachable$;
// @end
        {
            float t = 0.5f;
            bool animActive = false;
            (void)animActive;
// @snippet BUTTON_COLOUR_TARGET
        {
            NVGcolor targetCol = $target$;
            #ifdef __EMSCRIPTEN__
            NVGcolor curCol = nvgRGBA(r, g, b, a);
            curCol = lerpColor(curCol, targetCol, t);
            r = (int)(curCol.r * 255.0f); g = (int)(curCol.g * 255.0f); b = (int)(curCol.b * 255.0f); a = (int)(curCol.a * 255.0f);
            #else
            if (animActive) { r = (int)(targetCol.r * 255.0f); g = (int)(targetCol.g * 255.0f); b = (int)(targetCol.b * 255.0f); a = (int)(targetCol.a * 255.0f); }
            #endif
        }
// @end
        }
        (void)isHover;
// @snippet BUTTON_SHAPES
        if (shadowBlur > 0.0f) {
            nvgBeginPath(vg);
            nvgRect(vg, btnX - 2, btnY - 2, btnW + 4, btnH + 4);
            NVGpaint shadowPaint = nvgBoxGradient(vg, btnX, btnY + 2, btnW, btnH, radius, shadowBlur, nvgRGBA(0,0,0,100), nvgRGBA(0,0,0,0));
            nvgFillPaint(vg, shadowPaint);
            nvgFill(vg);
        }
        if (true) {
            nvgBeginPath(vg);
            nvgRoundedRect(vg, btnX + 1, btnY + 2, btnW, btnH, $radius$);
            nvgFillColor(vg, nvgRGBA(0, 0, 0, 64));
            nvgFill(vg);
        }
        nvgBeginPath(vg);
        nvgRoundedRect(vg, btnX, btnY, btnW, btnH, $radius$);
        nvgFillColor(vg, nvgRGBA(r, g, b, a));
        nvgFill(vg);
// @end
// @snippet BUTTON_BORDER
        nvgBeginPath(vg);
        nvgRoundedRect(vg, btnX, btnY, btnW, btnH, $radius$);
        nvgStrokeColor(vg, $colour$);
        nvgStrokeWidth(vg, $width$);
        nvgStroke(vg);
// @end
// @snippet FONT_LOAD
        if (nvgFindFont(vg, "$path$") == -1) {
            nvgCreateFont(vg, "$path$", "$path$");
        }
// @end
// @snippet BUTTON_LABEL
        std::string tColor = "rgb(" + std::to_string(tr) + "," + std::to_string(tg) + "," + std::to_string(tb) + ")";
// @splice font
// @end
        #ifdef __EMSCRIPTEN__
        float centerX = btnX + (btnW / 2.0f);
        float centerY = btnY + (btnH / 2.0f) - (responsiveSize / 2.0f) + 2.0f;
        drawFixedText(centerX, centerY, btnTextStr.c_str(), tColor.c_str(), responsiveSize, "center", "$weight$", false, "$path$");
        #endif
    }
// @end
}

// The text button (emitTextButton). Its value becomes the body of a
// function that every click calls: the expression itself runs, and a
// function value it yields is not called. An error of it is reported over
// the page, and the page goes on. Its label is measured in the font it is
// drawn in, and it is as wide as that and 16.
void checkTextButton() {
    const char* $label$ = u8"Home";
    float $size$ = 16.0f, $x$ = 0.0f, $y$ = 0.0f;
#define $value$ (void)0  // the click's expression
// @snippet TEXT_BUTTON
    {
        const char* txt = $label$;
        float fs = $size$;
        float bX = $x$; float bY = $y$;
        float bW = getTextWidth(txt, fs) + 16.0f;
        float bH = 40.0f;
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isHov = (mx >= bX && mx <= bX + bW && my >= bY && my <= bY + bH);
// @splice click
// @end
        if (isHov) {
            EM_ASM(document.body.style.cursor = 'pointer');
        }
        #ifdef __EMSCRIPTEN__
        std::string activeColor = isHov ? "$hover$" : "$colour$";
        drawFixedText(bX + (bW / 2.0f), bY + (bH / 2.0f) - (fs / 2.0f) + 2.0f, txt, activeColor.c_str(), fs, "center", "400", false, "");
        #endif
// @splice drawnSize
        g_drawnW = bW; g_drawnH = -1.0f;
// @end
    }
// @end
    {
        bool isHov = false;
// @snippet TEXT_BUTTON_CLICK
        if (isHov && g_mouseClicked) {
            std::any callback = std::function<void()>([=](){ $value$; });
            try {
                if (callback.type() == typeid(std::function<void()>)) {
                    std::any_cast<std::function<void()>>(callback)();
                }
            } catch(...) {
                _KovuraiReportCaught();
            }
        }
// @end
    }
#undef $value$
}
#endif
