// Layout containers (layout.cpp): a column's children placed by the widths
// they draw, the wrap's lines, the page widget. The column's and the row's
// own lines are written by their emitters, which work the sums out.

#ifdef __EMSCRIPTEN__
// A child of a column (writeColumnChild): a text is centred by the width it
// measures at run time in the font it is drawn in; any other child that says the width it drew is
// placed by the width it drew in the last frame, and the widest of what
// they drew is the column's width in the next.
void checkColumnChild() {
    std::any $value$;
    float $size$ = 16.0f;
    float widestNow = 0.0f;
    {
        float childW = 0.0f;
// @snippet TEXT_CHILD_MEASURE
            std::string _uTxt = fn_any_to_string($value$);
            #ifdef __EMSCRIPTEN__
            float _uRespSize = responsiveTextSize($size$, winWidth);
            childW = getTextWidth(_uTxt.c_str(), _uRespSize, "$weight$", "$font$");
            #endif
// @end
        (void)childW;
// @snippet WIDEST_DRAWN
            if (g_drawnW > widestNow) widestNow = g_drawnW;
// @end
    }
}

// The wrap (emitWrap): a child goes to the next line when it would pass the
// right edge of the room its parents give it, unless it is the line's
// first. One that says the width it drew is placed by the width it drew in
// the last frame and moves the line on by the width it draws.
void checkWrap() {
    float $x$ = 0.0f, $y$ = 0.0f, $w$ = 10.0f, $h$ = 10.0f;
// @snippet WRAP_HEAD
    { // --- மடிப்பு (Wrap) ---
        float wrapStartX = $x$;
        float wrapStartY = $y$;
        float curX = wrapStartX;
        float curY = wrapStartY;
        float rowMaxH = 0.0f;
        float wrapDrawnW = 0.0f; // its widest line
        float wrapMaxW = (forcedW > 0.0f) ? forcedW : (g_roomRight > 0.0f ? g_roomRight - wrapStartX : winWidth);
// @end
        float spacing = 10.0f;
// @snippet WRAP_CHILD
        {
            float childW = $w$;
            float childH = $h$;
// @splice keptWidth
// @end
            if (curX + childW > wrapStartX + wrapMaxW && curX != wrapStartX) {
                curX = wrapStartX; // back to the line's start
                curY += rowMaxH + spacing; // below the line's tallest child
                rowMaxH = 0.0f; // a new line
            }
            if (childH > rowMaxH) rowMaxH = childH;
// @end
            curX += childW + spacing;
        }
        (void)curY;
        (void)wrapDrawnW;
    }
}

// The page widget (emitPage): its children are roots.
void checkPageWidget() {
// @snippet PAGE_WIDGET
    // --- Page: "$name$" ---
    if (g_currentPage == "$name$") {
        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
        nvgBeginPath(vg);
        nvgRect(vg, 0, 0, winWidth, winHeight);
        nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));
        nvgFill(vg);
// @end
    }
}
#endif
