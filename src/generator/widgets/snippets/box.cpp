// The box (box.cpp): a rounded rectangle with a fill colour or a background
// image, a soft shadow, a hover colour, a click action and an animation,
// its children aligned inside it and clipped to it.

#ifdef __EMSCRIPTEN__
void checkBox() {
    float $x$ = 0.0f, $y$ = 0.0f;
    NVGcolor $target$ = nvgRGBAf(0, 0, 0, 1);
    std::any $path$, $value$;
    float $size$ = 16.0f;
// The window's size is the frame's (read once a frame by the frame head).
// @snippet BOX_HEAD
    {
        float boxX = std::floor($x$);
        float boxY = std::floor($y$);
        float boxW = 100.0f;
        float boxH = 100.0f;
// @end
        float radius = 0.0f, shadow = 0.0f;
        bool animActive = false;
        float t = 0.0f;
        (void)animActive;
        NVGcolor boxColor = nvgRGBAf(1, 1, 1, 1);
// An animation's colour target, or without one the hover colour.
// @snippet BOX_COLOUR_TARGET
        {
            NVGcolor targetCol = $target$;
            #ifdef __EMSCRIPTEN__
            boxColor = lerpColor(boxColor, targetCol, t);
            #else
            if (animActive) boxColor = targetCol;
            #endif
        }
// @end
// A blurred dark rim outside the box, the box's own area cut out.
// @snippet BOX_SHADOW
        if (shadow > 0) {
            {
                float shadowBlur = shadow * 8.0f;
                float offsetY = shadow * 1.5f;
                NVGpaint shadowPaint = nvgBoxGradient(vg, boxX, boxY + offsetY, boxW, boxH, radius, shadowBlur, nvgRGBA(0, 0, 0, 25), nvgRGBA(0, 0, 0, 0));
                nvgBeginPath(vg);
                nvgRect(vg, boxX - shadowBlur - 10, boxY - shadowBlur - 10, boxW + (shadowBlur * 2) + 20, boxH + (shadowBlur * 2) + 20);
// @splice hole
                nvgFillPaint(vg, shadowPaint);
// @end
            }
        }
        nvgBeginPath(vg);
        nvgRoundedRect(vg, boxX, boxY, boxW, boxH, radius);
// @end
// The image is loaded once per path and box; a failed load (handle 0) is
// not retried and leaves the fill colour.
// @snippet BOX_IMAGE
        {
            std::string bgPath = fn_any_to_string($path$);
            static std::map<std::string, int> bgImgCache;
            if (bgImgCache.find(bgPath) == bgImgCache.end()) {
                bgImgCache[bgPath] = nvgCreateImage(vg, bgPath.c_str(), 0);
            }
            int bgImgHandle = bgImgCache[bgPath];
            if (bgImgHandle > 0) {
                NVGpaint imgPaint = nvgImagePattern(vg, boxX, boxY, boxW, boxH, 0.0f, bgImgHandle, 1.0f);
                nvgFillPaint(vg, imgPaint);
            } else {
                nvgFillColor(vg, boxColor);
            }
        }
// @end
        nvgFill(vg);
// The click: the box's action runs inside it.
// @snippet BOX_CLICK
        float boxMx = EM_ASM_DOUBLE({ return window.mouseX; });
        float boxMy = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isBoxClicked = (boxMx >= boxX && boxMx <= boxX + boxW && boxMy >= boxY && boxMy <= boxY + boxH && g_mouseClicked);
        if (isBoxClicked) {
// @end
        }
        {
            float childW = 0.0f, childH = 0.0f;
// A text child is measured in the font it is drawn in, its style size
// scaled to the window: its width, and the room of its line, which the box
// aligns.
// @snippet BOX_TEXT_MEASURE
            if (std::string("உரை") == "$kind$") {
                std::string _boxTxt = fn_any_to_string($value$);
                float fSize = responsiveTextSize($size$, winWidth);
                #ifdef __EMSCRIPTEN__
                childW = getTextWidth(_boxTxt.c_str(), fSize, "$weight$", "$font$");
                childH = getTextRoom(_boxTxt.c_str(), fSize, "$weight$", "$font$").height;
                #endif
            }
// @end
            (void)childW;
            (void)childH;
        }
    }
}
#endif
