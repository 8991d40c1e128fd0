// The code around every widget's and shared by the families (core.cpp):
// the widget's function, its id record and visibility test, a widget
// written as a value, the click's callback, the animation hook, the
// forced-size protocol, scrolling and clipping.

// A widget written as a value: an empty function (Generator::visitWidgetValue).
std::any checkWidgetValue() {
    return
// @snippet EMPTY_FUNCTION_VALUE expression
        std::any(std::function<std::any()>([]() { return std::any(); }))
// @end
        ;
}

#ifdef __EMSCRIPTEN__
// The frame of one widget (Generator::generateWidgetCode): a function of its
// own, where it was drawn when it has an id, and its visibility test.
void checkWidgetFrame() {
    bool $shown$ = true;
    std::any $id$;
    float $x$ = 0.0f, $y$ = 0.0f;
// @snippet WIDGET_FUNCTION_OPEN
    [&]() __attribute__((noinline)) {
// @end
// @snippet ID_RECORD
    {
        std::string _wid = fn_any_to_string($id$);
        if (!_wid.empty()) {
            // where this widget was drawn, for scroll requests
            g_widgetPositions[_wid] = {(float)($x$), (float)($y$)};
        }
    }
// @end
// @snippet ALERT_VISIBILITY
    // --- Visibility Check for: "$N$" ---
    g_alert_names.insert("$N$");
    if (global_vars.count("$N$") && global_vars["$N$"].type() == typeid(bool) && std::any_cast<bool>(global_vars["$N$"]) == true) {
// @end
// A widget with a flag (not an alert) that is hidden takes no room: it says
// it drew nothing.
// @snippet VISIBILITY_HIDDEN
    } else {
        g_drawnW = 0.0f; g_drawnH = 0.0f; // hidden: it takes no room
// @end
// @snippet VISIBILITY_END
    } // End Visibility Check for "$N$"
// @end
// @snippet WIDGET_VISIBILITY
    // --- Visibility Check for: "$N$" ---
    if ($shown$) {
// @end
    }
    bool shown =
// Whether a widget other than an alert shows: its flag is absent or true.
// @snippet SHOWN_TEST expression
        global_vars.find("$N$") == global_vars.end() || (global_vars["$N$"].type() == typeid(bool) && std::any_cast<bool>(global_vars["$N$"]) == true)
// @end
        ;
    (void)shown;
// @snippet WIDGET_FUNCTION_CLOSE
    }();
// @end
}

// A click's value, evaluated and called inside the guard (writeCallbackAction),
// and a hover test that lets the pointer through only while no alert shows
// or inside an overlay.
void checkCallbackAction() {
    std::any $value$;
    bool reachable =
// @snippet BACKGROUND_BLOCKING expression
        (!g_block_background_clicks || g_inside_overlay)
// @end
        ;
    if (reachable) {
// @snippet CALLBACK_ACTION indented
        try {
            std::any callback = $value$;
            if (callback.type() == typeid(std::function<std::any()>)) {
                std::any_cast<std::function<std::any()>>(callback)();
            }
        } catch(...) {
            _KovuraiReportCaught();
        }
// @end
    }
}

// The animation hook (writeAnimationHook): whether it runs, its progress and
// curve value t, then a line or a block per number target, over the locals
// the animated widget names.
void checkAnimationHook() {
    float $y$ = 0.0f, $duration$ = 300.0f;
    unsigned long long $node$ = 1;
    bool $hoverTrigger$ = false, $hover$ = false;
    float $local$ = 0.0f, $v$ = 1.0f;
    float $w$ = 10.0f, $h$ = 10.0f, $x$ = 0.0f;
// @snippet ANIMATION_PROGRESS
        bool animActive = false;
        std::string aCond = "$trigger$";
        if ($hoverTrigger$) {
            animActive = $hover$;
            if (animActive) EM_ASM(document.body.style.cursor = 'pointer');
        } else if (aCond == "தானாக") {
            animActive = true;
        }
        #ifdef __EMSCRIPTEN__
        float progress = updateProgress($node$, aCond, animActive, $y$, winHeight, $duration$);
        float t = getCurveValue("$curve$", progress);
        #else
        float t = animActive ? 1.0f : 0.0f;
        #endif
// @end
// @snippet NUMBER_TARGET
        $local$ = lerp($local$, $v$, t);
// @end
// @snippet SCALE_TARGET
        {
            float scale = lerp(1.0f, $v$, t);
            float oldW = $w$; float oldH = $h$;
            $w$ *= scale;
            $h$ *= scale;
            $x$ -= ($w$ - oldW) / 2.0f;
            $y$ -= ($h$ - oldH) / 2.0f;
        }
// @end
// @snippet MOVE_TARGET
        $local$ = lerp($local$, $local$ + $v$, t);
// @end
    (void)$x$;
}

// A child placed by the width it drew in the last frame (writeKeptWidthBefore
// and writeKeptWidthAfter), its estimate before the first.
void checkKeptWidth() {
    float $w$ = 0.0f, $estimate$ = 10.0f;
// @snippet KEPT_WIDTH_BEFORE indented
            static float keptW_$n$ = $estimate$; // the width it drew in the last frame
            $w$ = keptW_$n$;
// @end
// @snippet KEPT_WIDTH_AFTER indented
            if (g_drawnW >= 0.0f) $w$ = keptW_$n$ = g_drawnW; // the width it drew
// @end
    (void)$w$;
}

// The forced-size protocol around a parent's children (withForcedSize): the
// parent's forced size kept, the size imposed, and the kept size put back.
void checkForcedSize() {
    float $w$ = -1.0f, $h$ = -1.0f;
    {
// @snippet FORCED_SIZE_KEPT indented
        float oldForcedW$s$ = forcedW; float oldForcedH$s$ = forcedH;
// @end
// @snippet FORCED_SIZE_IMPOSED indented
        forcedW = $w$; forcedH = $h$;
// @end
// @snippet FORCED_SIZE_PUT_BACK indented
        forcedW = oldForcedW$s$; forcedH = oldForcedH$s$;
// @end
    }
    {
// @snippet FORCED_SIZE_KEPT_PER_LINE indented
        float oldForcedW$s$ = forcedW;
        float oldForcedH$s$ = forcedH;
// @end
// @snippet FORCED_SIZE_PUT_BACK_PER_LINE indented
        forcedW = oldForcedW$s$; // the forced width from before $note$
        forcedH = oldForcedH$s$; // the forced height from before $note$
// @end
    }
}

// A scroll region (writeScrollStart, writeScrollBar): its extents and offset,
// the wheel over it, the scroll request, and its bar. The position a scroll
// request goes to is where its target was drawn in the last frame, already
// shifted by the offset, so the offset converges over frames. A click is
// hit-tested against what the last frame drew under the pointer: in a frame
// that carries one, the offset stays where it was drawn, and a turn of the
// wheel over the region waits for the next frame (g_wheelWaits).
void checkScrollRegion() {
    float $content$ = 100.0f, $visible$ = 50.0f, $start$ = 0.0f;
    float $x$ = 0.0f, $y$ = 0.0f, $w$ = 100.0f, $h$ = 50.0f, $barX$ = 94.0f;
#define $axis$ y  // the member of the target's position along the region's axis
// @snippet SCROLL_START
        float contentExtent = $content$;
        float visibleExtent = $visible$;
        if (contentExtent < visibleExtent) contentExtent = visibleExtent;
        static float $offset$ = 0.0f;
        bool holdOffset = g_mouseClicked;
        float smx = (float)EM_ASM_DOUBLE({ return window.mouseX || 0; });
        float smy = (float)EM_ASM_DOUBLE({ return window.mouseY || 0; });
// @splice wheel
// @end
        float maxScroll = contentExtent - visibleExtent;
        if (maxScroll < 0.0f) maxScroll = 0.0f;
        if ($offset$ < 0.0f) $offset$ = 0.0f;
        if ($offset$ > maxScroll) $offset$ = maxScroll;
        if (!holdOffset && !g_scrollToId.empty() && g_widgetPositions.count(g_scrollToId)) {
            float scrollError = g_widgetPositions[g_scrollToId].$axis$ - ($start$ + 50.0f);
            $offset$ += scrollError * 0.1f;
            bool atLimit = false;
            if ($offset$ <= 0.5f) {
                $offset$ = 0.0f;
                if (scrollError < 0.0f) atLimit = true;
            }
            if ($offset$ >= maxScroll - 0.5f) {
                $offset$ = maxScroll;
                if (scrollError > 0.0f) atLimit = true;
            }
            if (std::fabs(scrollError) < 2.0f || atLimit) g_scrollToId = "";
        }
// @end
// A vertical region takes the wheel only while no horizontal region had the
// pointer in the last frame; a horizontal one claims the pointer for the
// next frame, reads both deltas and prefers the horizontal one.
// @snippet VERTICAL_WHEEL
        if (!g_isHoveringH && smx >= $x$ && smx <= $x$ + $w$ && smy >= $y$ && smy <= $y$ + $h$) {
            if (holdOffset) g_wheelWaits = true;
            else $offset$ += (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
        }
// @end
// @snippet HORIZONTAL_WHEEL
        if (smx >= $x$ && smx <= $x$ + $w$ && smy >= $y$ && smy <= $y$ + $h$) {
            g_nextHoveringH = true;
            if (holdOffset) {
                g_wheelWaits = true;
            } else {
                float wheelX = (float)EM_ASM_DOUBLE({ var d = window.wheelDeltaX || 0; window.wheelDeltaX = 0; return d; });
                float wheelY = (float)EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
                $offset$ += wheelX != 0.0f ? wheelX : wheelY;
            }
        }
// @end
// The bar, only while there is room to scroll: a vertical one stands 6
// pixels inside the right edge its region gives it (barX), a horizontal one
// inside the region's bottom edge.
// @snippet VERTICAL_BAR
        if (maxScroll > 0.0f && contentExtent > 0.0f) {
            float barLength = visibleExtent / contentExtent * visibleExtent;
            float barStart = $y$ + $offset$ / contentExtent * visibleExtent;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, $barX$ - 6.0f, barStart, 4.0f, barLength, 2.0f);
            nvgFillColor(vg, nvgRGBA(0,0,0,100));
            nvgFill(vg);
        }
// @end
// @snippet HORIZONTAL_BAR
        if (maxScroll > 0.0f && contentExtent > 0.0f) {
            float barLength = visibleExtent / contentExtent * visibleExtent;
            float barStart = $x$ + $offset$ / contentExtent * visibleExtent;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, barStart, $y$ + $h$ - 6.0f, barLength, 4.0f, 2.0f);
            nvgFillColor(vg, nvgRGBA(0,0,0,100));
            nvgFill(vg);
        }
// @end
#undef $axis$
}

// The element of the page that a widget keeps over the canvas (an input
// field, a background video): found by its id, or made once.
void checkElementOfId() {
    EM_ASM({
// @snippet ELEMENT_OF_ID indented
        $declare$ $el$ = document.getElementById($id$);
        if (!$el$) {
            $el$ = document.createElement($tag$);
// @end
        }
    });
}

// A blurred rim drawn around a rounded rectangle (a box's shadow, a
// card's, an alert's): the rectangle cut out of the rim, the rim filled
// with the shadow's paint.
void checkShadowHole() {
    float $x$ = 0.0f, $y$ = 0.0f, $w$ = 100.0f, $h$ = 50.0f, radius = 4.0f;
    NVGpaint shadowPaint = nvgBoxGradient(vg, $x$, $y$, $w$, $h$, radius, 8.0f, nvgRGBA(0,0,0,80), nvgRGBA(0,0,0,0));
    nvgBeginPath(vg);
    nvgRect(vg, $x$ - 20, $y$ - 20, $w$ + 40, $h$ + 40);
// @snippet SHADOW_HOLE indented
        nvgRoundedRect(vg, $x$, $y$, $w$, $h$, radius);
        nvgPathWinding(vg, NVG_HOLE);
        nvgFillPaint(vg, shadowPaint);
        nvgFill(vg);
// @end
}

// The clip around a widget's children (writeClipStart, writeClipEnd): a
// scroll region replaces the scissor, a box narrows it; the clip globals,
// which the text layer honours, follow it.
void checkClip() {
    float $x$ = 0.0f, $y$ = 0.0f, $w$ = 100.0f, $h$ = 50.0f;
// @snippet CLIP_START
        nvgSave(vg);
// @splice scissor
        nvgScissor(vg, $x$, $y$, $w$, $h$);
// @end
        float oldClipX = g_currentClipX, oldClipY = g_currentClipY, oldClipW = g_currentClipW, oldClipH = g_currentClipH;
// @splice clip
        g_currentClipX = $x$; g_currentClipY = $y$; g_currentClipW = $w$; g_currentClipH = $h$;
// @end
// @end
    {
// @snippet SCISSOR_REPLACE
        nvgScissor(vg, $x$, $y$, $w$, $h$);
// @end
// @snippet CLIP_REPLACE
        g_currentClipX = $x$; g_currentClipY = $y$; g_currentClipW = $w$; g_currentClipH = $h$;
// @end
// @snippet SCISSOR_NARROW
        nvgBeginPath(vg);
        nvgIntersectScissor(vg, $x$, $y$, $w$, $h$);
// @end
// @snippet CLIP_NARROW
        _KovuraiNarrowClip($x$, $y$, $w$, $h$);
// @end
    }
// @snippet CLIP_END
        nvgRestore(vg);
        g_currentClipX = oldClipX; g_currentClipY = oldClipY; g_currentClipW = oldClipW; g_currentClipH = oldClipH;
// @end
}
#endif
