// Text inputs (inputs.cpp): the text field, the password field and the
// search bar. Each draws its box with the drawing layer and lays one
// document input element over it, made once and placed, sized and shown
// again in every frame the widget is drawn. The element's id is the input
// id behind a fixed prefix ($prefix$); texts (ids, hints, colours) reach
// the scripts only as arguments.

#ifdef __EMSCRIPTEN__
// The styles of a borderless, transparent element over the canvas, and the
// canvas's corner in the page, shared by the text field and the search bar.
void checkElementStyles() {
    EM_ASM({
        var el = document.createElement('input');
// @snippet BARE_ELEMENT
                    el.style.position = 'absolute';
                    el.style.background = 'transparent';
                    el.style.border = 'none';
                    el.style.outline = 'none';
// @end
// @snippet CANVAS_CORNER
                el.style.display = 'block';
                var canvas = document.getElementById('canvas');
                var rectLeft = canvas ? canvas.getBoundingClientRect().left : 0;
                var rectTop = canvas ? canvas.getBoundingClientRect().top : 0;
// @end
        el.style.left = (rectLeft + rectTop) + 'px';
    });
}

// The text field (emitTextField): its box, a leading widget inside it, and
// its element, a textarea when it takes several lines.
void checkTextField() {
    float $x$ = 0.0f, $y$ = 0.0f;
    int $R$ = 255, $G$ = 255, $B$ = 255, $A$ = 255;
    float $borderWidth$ = 1.0f;
    float $w$ = 24.0f, $h$ = 24.0f;
    unsigned long long $node$ = 1;
    const char* $hint$ = "";
    const char* $textColour$ = "#333333";
    int $multi$ = 0;
#define $border$ 229, 231, 235, 255  // a colour's four channel bytes
// @snippet TEXT_FIELD_BOX
    {
        float tbX = std::floor($x$);
        float tbY = std::floor($y$);
        float tbW = 320.0f, tbH = 50.0f, radius = 8.0f, fSize = 16.0f;
// @splice sizes
        tbW = 300.0f;
// @end
        tbW = responsiveW(tbW, winWidth, 40.0f);
        if (forcedW > 0.0f) tbW = forcedW;
        int r = $R$, g = $G$, b = $B$, a = $A$;
        nvgBeginPath(vg);
        nvgRoundedRect(vg, tbX, tbY, tbW, tbH, radius);
        nvgFillColor(vg, nvgRGBA(r, g, b, a));
        nvgStrokeColor(vg, nvgRGBA($border$));
        nvgStrokeWidth(vg, $borderWidth$);
        nvgFill(vg);
        nvgStroke(vg);
// @splice errorMark
// @end
        float prefixOffset = 0.0f;
// @end
// @snippet TEXT_FIELD_LEADING
        {
            float leadW = $w$;
            float leadH = $h$;
            float leadY = tbY + std::floor((tbH - leadH) / 2.0f);
            float leadX = tbX + 12.0f;
            prefixOffset = leadW + 12.0f;
// @end
            (void)leadX;
            (void)leadY;
        }
// A box wholly outside the current clip shows no element: the frame tail
// hides it like the element of a widget not drawn.
// @snippet TEXT_FIELD_ELEMENT
        #ifdef __EMSCRIPTEN__
        std::string actual_id = "$id$";
        if (actual_id == "default_id") actual_id = "text_" + std::to_string($node$);
        if (!_KovuraiOutsideClip(tbX, tbY, tbW, tbH)) {
            EM_ASM({
                var id = UTF8ToString($0);
                var hint = UTF8ToString($1);
                var textColor = UTF8ToString($8);
                var isMulti = $9;
// @splice element
                if (!el) {
// @end
                    if (!isMulti) el.type = 'text';
                    el.id = '$prefix$' + id;
                    el.className = 'kovurai-input';
                    el.placeholder = hint;
// @splice bare
// @end
                    el.style.zIndex = '100';
                    el.style.fontFamily = '"Noto Sans Tamil", Arial, sans-serif';
                    if (isMulti) {
                        el.style.resize = 'none';
                        el.style.paddingTop = '10px';
                    }
                    document.body.appendChild(el);
                    el.addEventListener('input', function(e) {
                        Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]);
                        Module.ccall('clear_input_error', null, ['string'], [id]);
                    });
                }
                el.style.color = textColor;
// @splice corner
// @end
                el.style.left = (rectLeft + window.scrollX + $2 + 15 + $6) + 'px';
                el.style.top = (rectTop + window.scrollY + $3) + 'px';
                el.style.width = ($4 - 30 - $6) + 'px';
                el.style.height = ($5 - (isMulti ? 20 : 0)) + 'px';
                el.style.fontSize = $7 + 'px';
                el.dataset.touched = '1';
            }, actual_id.c_str(), $hint$, tbX, tbY, tbW, tbH, prefixOffset, fSize, $textColour$, $multi$);
        }
        #endif
    }
// @end
#undef $border$
}

// The password field (emitPasswordField): the element covers the whole
// box; reaching past the window's top or bottom it turns transparent and
// lets the pointer through. It says the size it drew.
void checkPasswordField() {
    float $x$ = 0.0f, $y$ = 0.0f, $w$ = 320.0f, $h$ = 60.0f;
    const char* $hint$ = "";
    const char* $backgroundCss$ = "#FFFFFF";
    const char* $textCss$ = "#000000";
#define $background$ 255, 255, 255, 255
// @snippet PASSWORD_FIELD
    {
        std::string inputId = "input_$n$";
        float tx = std::floor($x$);
        float ty = std::floor($y$);
        float tw = $w$;
        tw = responsiveW(tw, winWidth, 40.0f);
        float th = $h$;
        nvgBeginPath(vg);
        nvgRoundedRect(vg, tx, ty, tw, th, 12.0f);
        nvgFillColor(vg, nvgRGBA($background$));
        nvgFill(vg);
        if (!_KovuraiOutsideClip(tx, ty, tw, th)) {
            EM_ASM({
                let id = UTF8ToString($0);
                let hint = UTF8ToString($5);
                let background = UTF8ToString($6);
                let color = UTF8ToString($7);
// @splice element
                if (!el) {
// @end
                    el.id = '$prefix$' + id;
                    el.type = 'password';
                    el.placeholder = hint;
                    el.className = 'kovurai-input';
                    el.style.position = 'absolute';
                    el.style.zIndex = '2000';
                    el.style.pointerEvents = 'auto';
                    el.style.border = '2px solid #E0E0E0';
                    el.style.borderRadius = '12px';
                    el.style.padding = '0 15px';
                    el.style.fontSize = '17px';
                    el.style.fontFamily = '"Noto Sans Tamil", sans-serif';
                    el.style.outline = 'none';
                    el.style.boxSizing = 'border-box';
                    el.style.transition = 'opacity 0.2s ease, border-color 0.2s ease';
                    el.style.backgroundColor = background;
                    el.style.color = color;
                    el.onfocus = () => { el.style.borderColor = '#2196F3'; el.style.boxShadow = '0 0 8px rgba(33,150,243,0.2)'; };
                    el.onblur = () => { el.style.borderColor = '#E0E0E0'; el.style.boxShadow = 'none'; };
                    el.oninput = (e) => { Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]); };
                    document.body.appendChild(el);
                }
                el.dataset.touched = '1';
                el.style.display = 'block';
                let rect = document.getElementById('canvas').getBoundingClientRect();
                el.style.left = (rect.left + window.scrollX + $1) + 'px';
                el.style.top = (rect.top + window.scrollY + $2) + 'px';
                el.style.width = $3 + 'px';
                el.style.height = $4 + 'px';
                if ($2 < 0 || $2 + $4 > window.innerHeight) {
                    el.style.opacity = '0';
                    el.style.pointerEvents = 'none';
                } else {
                    el.style.opacity = '1';
                    el.style.pointerEvents = 'auto';
                }
            }, inputId.c_str(), tx, ty, tw, th, $hint$, $backgroundCss$, $textCss$);
        }
// @splice drawnSize
        g_drawnW = tw; g_drawnH = th;
// @end
    }
// @end
#undef $background$
}

// The search bar (emitSearchBar): its box, the magnifier or an icon image,
// its element, and a cross that empties it once it holds text.
void checkSearchBar() {
    float $x$ = 0.0f, $y$ = 0.0f;
    unsigned long long $node$ = 1;
    const char* $hint$ = "Search...";
    const char* $path$ = "icon.png";
#define $fill$ 240, 244, 250, 255
// @snippet SEARCH_BAR_BOX
    {
        float sbX = std::floor($x$);
        float sbY = std::floor($y$);
        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
        float sbW = 350.0f, sbH = 50.0f, radius = 25.0f, fSize = 16.0f;
// @splice sizes
        (void)winHeight;
// @end
        sbW = responsiveW(sbW, winWidth, 0.0f);
        nvgBeginPath(vg);
        nvgRoundedRect(vg, sbX, sbY, sbW, sbH, radius);
        nvgFillColor(vg, nvgRGBA($fill$));
        nvgFill(vg);
        float iconX = sbX + 20.0f;
        float iconY = sbY + (sbH / 2.0f);
// @end
        {
// An icon image, loaded once; nothing is drawn when it does not load.
// @snippet SEARCH_ICON_IMAGE indented
            static int $handle$ = nvgCreateImage(vg, $path$, 0);
            if ($handle$ > 0) {
                NVGpaint imgPaint = nvgImagePattern(vg, $x$ - 10, $y$ - 10, 20, 20, 0, $handle$, 0.5f);
                nvgBeginPath(vg);
                nvgRect(vg, $x$ - 10, $y$ - 10, 20, 20);
                nvgFillPaint(vg, imgPaint);
                nvgFill(vg);
            }
// @end
        }
// @snippet MAGNIFIER
        nvgBeginPath(vg);
        nvgCircle(vg, iconX - 2, iconY - 2, 6.0f);
        nvgMoveTo(vg, iconX + 2.5f, iconY + 2.5f);
        nvgLineTo(vg, iconX + 8.0f, iconY + 8.0f);
        nvgStrokeWidth(vg, 2.0f);
        nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
        nvgStroke(vg);
// @end
// @snippet SEARCH_BAR_ELEMENT
        #ifdef __EMSCRIPTEN__
        std::string sbId = "search_" + std::to_string($node$);
        if (!_KovuraiOutsideClip(sbX, sbY, sbW, sbH)) {
            EM_ASM({
                var id = UTF8ToString($0);
                var hint = UTF8ToString($1);
// @splice element
                if (!el) {
// @end
                    el.type = 'text';
                    el.id = '$prefix$' + id;
                    el.className = 'kovurai-input';
                    el.placeholder = hint;
// @splice bare
// @end
                    el.style.color = '#333';
                    el.style.zIndex = '100';
                    document.body.appendChild(el);
                    el.addEventListener('input', function(e) {
                        Module.ccall('set_input_value', null, ['string', 'string'], [id, e.target.value]);
                    });
                }
// @splice corner
// @end
                el.style.left = (rectLeft + window.scrollX + $2 + 45) + 'px';
                el.style.top = (rectTop + window.scrollY + $3) + 'px';
                el.style.width = ($4 - 80) + 'px';
                el.style.height = $5 + 'px';
                el.style.fontSize = $6 + 'px';
                el.dataset.touched = '1';
            }, sbId.c_str(), $hint$, sbX, sbY, sbW, sbH, fSize);
        }
        if (g_inputValues.count(sbId) && !g_inputValues[sbId].empty()) {
            float clearX = sbX + sbW - 25.0f;
            float clearY = sbY + (sbH / 2.0f);
// @splice cross
// @end
            float mx = EM_ASM_DOUBLE({ return window.mouseX; });
            float my = EM_ASM_DOUBLE({ return window.mouseY; });
            if (g_mouseClicked && mx >= clearX - 15 && mx <= clearX + 15 && my >= clearY - 15 && my <= clearY + 15) {
                g_inputValues[sbId] = "";
                EM_ASM({
                    var el = document.getElementById('$prefix$' + UTF8ToString($0));
                    if (el) el.value = "";
                }, sbId.c_str());
            }
        }
        #endif
    }
// @end
#undef $fill$
    {
        float clearX = 0.0f, clearY = 0.0f;
// The cross of a search bar that holds text.
// @snippet CROSS
            nvgBeginPath(vg);
            nvgMoveTo(vg, clearX - 5, clearY - 5);
            nvgLineTo(vg, clearX + 5, clearY + 5);
            nvgMoveTo(vg, clearX + 5, clearY - 5);
            nvgLineTo(vg, clearX - 5, clearY + 5);
            nvgStrokeWidth(vg, 2.0f);
            nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
            nvgStroke(vg);
// @end
    }
}
#endif
