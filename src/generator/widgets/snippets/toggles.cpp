// Toggles, slider and drop-down (toggles.cpp): the check box, bound to a
// global of its id's name, with an error mark and its first child as
// label; the radio button, a pair of values compared each frame or a
// toggle of its own; the switch; the slider, dragged while the button is
// held; and the drop-down, its open list drawn above the page. Their state
// lives in per-node statics; properties are constants of the emitted block.

#ifdef __EMSCRIPTEN__
// The pointer and the window's width read again inside a widget's block,
// and the hand over what a click reaches.
void checkPointerReread() {
    bool $hover$ = false;
    {
// @snippet POINTER_REREAD
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
// @end
        (void)mx;
        (void)my;
    }
    {
// @snippet WIDTH_REREAD
        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
// @end
        (void)winWidth;
    }
// @snippet POINTER_CURSOR
        if ($hover$) EM_ASM(document.body.style.cursor = 'pointer');
// @end
}

// The red mark of an input whose id has an error message, and the message
// (inputErrorMark): the rounded box and the point of the message come in.
void checkInputErrorMark() {
#define $box$ 0, 0, 100, 40, 5  // x, y, width, height, radius
#define $at$ 0, 46              // the message's corner
// @snippet INPUT_ERROR_MARK
        bool hasError = g_inputErrors.count("$key$") && !g_inputErrors["$key$"].empty();
        if (hasError) {
            nvgBeginPath(vg);
            nvgRoundedRect(vg, $box$);
            nvgStrokeColor(vg, nvgRGBA(244, 67, 54, 255));
            nvgStrokeWidth(vg, 2.0f);
            nvgStroke(vg);
            #ifdef __EMSCRIPTEN__
            drawFixedText($at$, g_inputErrors["$key$"].c_str(), "#F44336", 12.0f, "left");
            #endif
        }
// @end
#undef $box$
#undef $at$
}

// The check box (emitCheckBox): the box, a 15-pixel gap and the measured
// label react together, while the label is drawn 12 pixels after the box.
// The bound global wins each frame, read only while it holds a truth
// value: any other value leaves the box as it was. The label is a child
// like any other: the box's forced size stays with the box.
void checkCheckBox() {
    float $x$ = 0.0f, $y$ = 0.0f;
    bool $initial$ = false;
#define $checked$ 33, 150, 243  // a colour's three channel bytes
#define $unchecked$ 117, 117, 117
    {
        float cb_w = 24.0f, cb_h = 24.0f, _txtW = 0.0f;
// @snippet CHECK_BOX_HEAD
        float cbX = ($x$);
        float cbY = ($y$);
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isClicked = g_mouseClicked;
        static bool checked_$N$ = $initial$;
        float hitW = cb_w + 15.0f + _txtW;
        bool isHover = (mx >= cbX && mx <= cbX + hitW && my >= cbY && my <= cbY + cb_h);
        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');
        if (isClicked && isHover) {
            checked_$N$ = !checked_$N$;
// @splice store
// @end
        }
// @splice bind
// @end
// @end
        {
// @snippet CHECK_BOX_STORE
            global_vars["$id$"] = std::any(checked_$N$);
            g_inputErrors.erase("$id$");
// @end
        }
// @snippet CHECK_BOX_BIND
        if (global_vars.count("$id$") == 0) global_vars["$id$"] = std::any(checked_$N$);
        else if (global_vars["$id$"].type() == typeid(bool)) checked_$N$ = std::any_cast<bool>(global_vars["$id$"]);
// @end
// @snippet CHECK_BOX_DRAW
        nvgBeginPath(vg);
        nvgRoundedRect(vg, cbX, cbY, cb_w, cb_h, 5);
        if (checked_$N$) {
            nvgFillColor(vg, nvgRGBA($checked$, 255));
            nvgFill(vg);
            nvgBeginPath(vg);
            nvgMoveTo(vg, cbX + (cb_w * 0.25f), cbY + (cb_h * 0.5f));
            nvgLineTo(vg, cbX + (cb_w * 0.42f), cbY + (cb_h * 0.68f));
            nvgLineTo(vg, cbX + (cb_w * 0.75f), cbY + (cb_h * 0.33f));
            nvgStrokeWidth(vg, cb_w * 0.1f);
            nvgStrokeColor(vg, nvgRGBA(255, 255, 255, 255));
            nvgLineCap(vg, NVG_ROUND);
            nvgStroke(vg);
        } else {
            nvgStrokeColor(vg, nvgRGBA($unchecked$, 255));
            nvgStrokeWidth(vg, 2.0f);
            nvgStroke(vg);
        }
// @end
// @snippet CHECK_BOX_LABEL_OPEN
        {
            float cbChildX = cbX + cb_w + 12.0f;
            float cbTextY = cbY + (cb_h - 16.0f) / 2.0f + 2.5f;
// @end
            (void)cbChildX;
            (void)cbTextY;
        }
    }
#undef $checked$
#undef $unchecked$
}

// The radio button (emitRadioButton): the label is measured in the font it
// is drawn in; its line is centred on the circle, and the circle and the
// label are the width it says it drew.
void checkRadioButton() {
    const char* $label$ = u8"ஒன்று";
#define $selected$ 33, 150, 243  // a colour's three channel bytes
#define $unselected$ 120, 120, 120
    {
        float rbX = 0.0f, rbY = 0.0f, rbSize = 20.0f, mx = 0.0f, my = 0.0f;
        bool isSelected = false;
// @snippet RADIO_MEASURE
        float txtW = getTextWidth($label$, 18.0f);
        float hitW = rbSize + 15.0f + txtW;
        bool isHover = (mx >= rbX && mx <= rbX + hitW && my >= rbY && my <= rbY + rbSize);
// @end
        (void)isHover;
// @snippet RADIO_DRAW
        nvgBeginPath(vg);
        nvgCircle(vg, rbX + (rbSize/2), rbY + (rbSize/2), rbSize/2);
        if (isSelected) {
            nvgStrokeColor(vg, nvgRGBA($selected$, 255));
            nvgStrokeWidth(vg, 2.0f);
        } else {
            nvgStrokeColor(vg, nvgRGBA($unselected$, 255));
            nvgStrokeWidth(vg, 2.0f);
        }
        nvgStroke(vg);
        if (isSelected) {
            nvgBeginPath(vg);
            nvgCircle(vg, rbX + (rbSize/2), rbY + (rbSize/2), (rbSize/2) - 5.0f);
            nvgFillColor(vg, nvgRGBA($selected$, 255));
            nvgFill(vg);
        }
        #ifdef __EMSCRIPTEN__
        drawFixedText(std::floor(rbX + rbSize + 10), std::floor(rbY + (rbSize - 18.0f) / 2.0f), $label$, "#000000", 18.0, "left");
// @splice drawnSize
// @end
        #endif
    }
// @end
#undef $selected$
#undef $unselected$
}

// The switch (emitSwitch): its state kept from the first frame on.
void checkSwitch() {
    float $x$ = 0.0f, $y$ = 0.0f;
    bool $initial$ = false;
// @snippet SWITCH_HEAD
    {
        float swX = std::floor($x$);
        float swY = std::floor($y$);
        float swW = 48.0f;
        float swH = 28.0f;
        float thumbSize = 24.0f;
        float padding = (swH - thumbSize) / 2.0f;
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isClicked = g_mouseClicked;
        static bool isOn_$N$ = $initial$;
        int onR=33, onG=150, onB=243, onA=255;
        int offR=224, offG=224, offB=224, offA=255;
// @splice colours
// @end
        bool isHover = (mx >= swX - 5 && mx <= swX + swW + 5 && my >= swY - 5 && my <= swY + swH + 5);
// @end
// @snippet SWITCH_CLICK
        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');
        if (isClicked && isHover) {
            isOn_$N$ = !isOn_$N$;
// @splice change
// @end
        }
// @end
// @snippet SWITCH_DRAW
        nvgBeginPath(vg);
        nvgRoundedRect(vg, swX, swY, swW, swH, swH / 2.0f);
        if (isOn_$N$) {
            nvgFillColor(vg, nvgRGBA(onR, onG, onB, onA));
        } else {
            nvgFillColor(vg, nvgRGBA(offR, offG, offB, offA));
            nvgStrokeColor(vg, nvgRGBA(180, 180, 180, 255));
            nvgStrokeWidth(vg, 1.0f);
            nvgStroke(vg);
        }
        nvgFill(vg);
        float thumbX;
        if (isOn_$N$) {
            thumbX = swX + swW - thumbSize - padding;
        } else {
            thumbX = swX + padding;
        }
        float thumbY = swY + padding;
        NVGpaint shadowPaint = nvgBoxGradient(vg, thumbX, thumbY + 2, thumbSize, thumbSize, thumbSize/2, 4, nvgRGBA(0,0,0,60), nvgRGBA(0,0,0,0));
        nvgBeginPath(vg);
        nvgRect(vg, thumbX - 5, thumbY - 5, thumbSize + 10, thumbSize + 10);
        nvgFillPaint(vg, shadowPaint);
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX + thumbSize/2, thumbY + thumbSize/2, thumbSize/2);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
    }
// @end
}

// The slider (emitSlider): the value is continuous; the change runs in
// every frame of a drag. With no room (max <= min) or no width the thumb
// stays at the start.
void checkSlider() {
    float $initial$ = 0.0f;
    {
        float minVal = 0.0f, maxVal = 100.0f, slX = 0.0f, slY = 0.0f, slW = 200.0f, slH = 20.0f;
// @snippet SLIDER_VALUE
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isMouseDown = (glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS);
        static float currentVal_$N$ = -99999.0f;
        if (currentVal_$N$ == -99999.0f) {
            currentVal_$N$ = $initial$;
        }
        bool isHover = (mx >= slX - 10 && mx <= slX + slW + 10 && my >= slY - 10 && my <= slY + slH + 10);
// @end
// @snippet SLIDER_DRAG
        if (isHover) EM_ASM(document.body.style.cursor = 'pointer');
        if (isMouseDown && isHover) {
            float normalized = slW > 0.0f ? (mx - slX) / slW : 0.0f;
            if (normalized < 0.0f) normalized = 0.0f;
            if (normalized > 1.0f) normalized = 1.0f;
            currentVal_$N$ = minVal + (normalized * (maxVal - minVal));
// @splice change
// @end
        }
// @end
// @snippet SLIDER_DRAW
        float val = currentVal_$N$;
        if (val < minVal) val = minVal; if (val > maxVal) val = maxVal;
        float ratio = (maxVal > minVal && slW > 0.0f) ? (val - minVal) / (maxVal - minVal) : 0.0f;
        float thumbX = slX + (ratio * slW);
        float trackY = slY + (slH / 2.0f);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, slX, trackY - 2, slW, 4, 2);
        nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, slX, trackY - 2, thumbX - slX, 4, 2);
        nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));
        nvgFill(vg);
        if (isHover && isMouseDown) {
            nvgBeginPath(vg);
            nvgCircle(vg, thumbX, trackY, 15.0f);
            nvgFillColor(vg, nvgRGBA(33, 150, 243, 50));
            nvgFill(vg);
        }
        NVGpaint shadowPaint = nvgBoxGradient(vg, thumbX - 10, trackY - 10, 20, 20, 10, 4, nvgRGBA(0,0,0,100), nvgRGBA(0,0,0,0));
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX, trackY + 1, 10.0f);
        nvgFillPaint(vg, shadowPaint);
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX, trackY, 10.0f);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
        if (isHover && isMouseDown) {
            std::string valStr = std::to_string((int)val);
            #ifdef __EMSCRIPTEN__
            drawFixedText(thumbX, trackY - 25, valStr.c_str(), "#000000", 12.0, "center");
            #endif
        }
    }
// @end
}

// The drop-down (emitDropDown). Its open list lies above the whole page; it
// always opens downward. It reads the pointer after the page has drawn:
// while the pointer is over the open panel, the frame head keeps it (and
// its click) from the page's widgets. No text of the page shows in the
// panel, and no input element over it. A click outside the box and the
// panel closes it.
void checkDropDown() {
    bool $reachable$ = true;
    {
        float ddX = 0.0f, ddY = 0.0f, ddW = 200.0f, ddH = 40.0f;
// @snippet DROP_DOWN_STATE
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isClicked = g_mouseClicked;
        static bool isOpen_$N$ = false;
        static int selectedIndex_$N$ = -1;
        std::vector<std::string> items;
// @splice items
// @end
        std::string displayFilter = "தேர்ந்தெடு...";
        if (selectedIndex_$N$ >= 0 && selectedIndex_$N$ < (int)items.size()) {
            displayFilter = items[selectedIndex_$N$];
        }
        bool isHoverBox = (mx >= ddX && mx <= ddX + ddW && my >= ddY && my <= ddY + ddH);
        bool pointerReachesList = $reachable$;
// @end
// @snippet DROP_DOWN_CLICK
        if (isHoverBox) EM_ASM(document.body.style.cursor = 'pointer');
        if (isClicked && isHoverBox) {
            isOpen_$N$ = !isOpen_$N$;
        }
// @end
// @snippet DROP_DOWN_BOX
        nvgBeginPath(vg);
        nvgRoundedRect(vg, ddX, ddY, ddW, ddH, 6);
        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
        nvgFill(vg);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, ddX, ddY, ddW, ddH, 6);
        if (isOpen_$N$) {
            nvgStrokeColor(vg, nvgRGBA(33, 150, 243, 255));
            nvgStrokeWidth(vg, 2.0f);
        } else {
            nvgStrokeColor(vg, nvgRGBA(200, 200, 200, 255));
            nvgStrokeWidth(vg, 1.5f);
        }
        nvgStroke(vg);
        #ifdef __EMSCRIPTEN__
        drawFixedText(ddX + 15, ddY + (ddH/2) - 8, displayFilter.c_str(), "#333333", 16.0, "left");
        #endif
        float arrowX = ddX + ddW - 20;
        float arrowY = ddY + ddH / 2;
        nvgBeginPath(vg);
        nvgMoveTo(vg, arrowX - 5, arrowY - 3);
        nvgLineTo(vg, arrowX, arrowY + 3);
        nvgLineTo(vg, arrowX + 5, arrowY - 3);
        nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
        nvgStrokeWidth(vg, 2.0f);
        nvgLineCap(vg, NVG_ROUND);
        nvgStroke(vg);
        if (isOpen_$N$) {
// @end
            g_overlays.push_back([=]() mutable {
// @snippet DROP_DOWN_LIST
            float itemH = 40.0f;
            float menuH = items.size() * itemH;
            float menuY = ddY + ddH + 4;
            if (pointerReachesList) {
                mx = EM_ASM_DOUBLE({ return window.mouseX; });
                my = EM_ASM_DOUBLE({ return window.mouseY; });
                isClicked = g_mouseClicked;
            }
            _KovuraiCoverArea(ddX, menuY, ddW, menuH, true);
            nvgBeginPath(vg);
            nvgRoundedRect(vg, ddX, menuY, ddW, menuH, 6);
            nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
            nvgFill(vg);
            nvgStrokeColor(vg, nvgRGBA(220, 220, 220, 255));
            nvgStrokeWidth(vg, 1.0f);
            nvgStroke(vg);
            #ifdef __EMSCRIPTEN__
            _KovuraiClearText(ddX - 1, menuY - 1, ddW + 2, menuH + 2);
            #endif
            for (size_t i = 0; i < items.size(); ++i) {
                float curY = menuY + (i * itemH);
                bool isItemHover = (mx >= ddX && mx <= ddX + ddW && my >= curY && my <= curY + itemH);
                if (isItemHover) {
                    nvgBeginPath(vg);
                    nvgRect(vg, ddX, curY, ddW, itemH);
                    nvgFillColor(vg, nvgRGBA(240, 240, 240, 255));
                    nvgFill(vg);
// @splice pick
// @end
                }
                #ifdef __EMSCRIPTEN__
                drawFixedText(ddX + 15, curY + (itemH / 2.0f) - 8.0f, items[i].c_str(), (int)i == selectedIndex_$N$ ? "#2196F3" : "#333333", 16.0, "left");
                #endif
            }
            if (g_mouseClicked && !isHoverBox && !(mx >= ddX && mx <= ddX + ddW && my >= menuY && my <= menuY + menuH)) {
                isOpen_$N$ = false;
            }
// @end
                for (size_t i = 0; i < items.size(); ++i) {
// @snippet DROP_DOWN_PICK
                    EM_ASM(document.body.style.cursor = 'pointer');
                    if (isClicked) {
                        selectedIndex_$N$ = i;
                        isOpen_$N$ = false;
// @splice change
// @end
                    }
// @end
                }
            });
        }
    }
}
#endif
