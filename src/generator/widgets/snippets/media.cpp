// Media and decoration (media.cpp): the image (a raster or SVG picture
// drawn with the drawing layer, or an animated GIF shown as a document
// image over the canvas), the avatar, the divider, the card with its
// clipped children, the spinner and the progress bar.

#ifdef __EMSCRIPTEN__
// The head of a media widget's block: its corner in the locals named, and
// the window's size read again.
void checkBlockHead() {
    float $ox$ = 0.0f, $oy$ = 0.0f;
// @snippet BLOCK_HEAD
    {
        float $x$ = std::floor($ox$);
        float $y$ = std::floor($oy$);
        float winWidth = EM_ASM_DOUBLE({ return window.innerWidth; });
        float winHeight = EM_ASM_DOUBLE({ return window.innerHeight; });
// @end
        (void)$x$;
        (void)$y$;
        (void)winWidth;
        (void)winHeight;
    }
}

// The image (emitImage). The document image of a GIF restarts its animation
// on the frame the pointer enters (its source assigned again) and shows its
// first frame otherwise. A raster that fails to load keeps the handle 0 and
// is not tried again; an SVG that fails is parsed again only when the size
// asked for changes.
void checkImage() {
    const char* $path$ = "logo.png";
    float imgX = 0.0f, imgY = 0.0f, tw = 100.0f, th = 100.0f, r = 0.0f;
    {
// @snippet GIF_IMAGE
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isImgHover = (mx >= imgX - 10.0f && mx <= imgX + tw + 10.0f && my >= imgY - 10.0f && my <= imgY + th + 10.0f);
        _KovuraiPlaceAnimatedImage("$id$", $path$, imgX, imgY, tw, th, r, isImgHover);
// @end
    }
    {
// @snippet RASTER_LOAD
        static int img_$n$ = -1;
        if (img_$n$ == -1) img_$n$ = nvgCreateImage(vg, $path$, NVG_IMAGE_GENERATE_MIPMAPS | NVG_IMAGE_NEAREST);
// @end
// @snippet IMAGE_DRAW
        if (img_$n$ > 0) {
            NVGpaint imgP = nvgImagePattern(vg, imgX, imgY, tw, th, 0.0f, img_$n$, 1.0f);
            nvgBeginPath(vg);
            if (r > 0.1f) nvgRoundedRect(vg, imgX, imgY, tw, th, r);
            else nvgRect(vg, imgX, imgY, tw, th);
            nvgFillPaint(vg, imgP);
            nvgFill(vg);
        }
// @end
    }
    {
// @snippet SVG_LOAD
        static int img_$n$ = -1;
        static float svgTriedW_$n$ = -1.0f, svgTriedH_$n$ = -1.0f;
        if (img_$n$ == -1 && (tw != svgTriedW_$n$ || th != svgTriedH_$n$)) {
            svgTriedW_$n$ = tw;
            svgTriedH_$n$ = th;
            img_$n$ = loadSVGImage(vg, $path$, tw, th);
        }
// @end
    }
}

// The avatar (emitAvatar): a picture from the last image child with a path,
// else its fill colour and the initials of the last text child, which
// stand in the middle of the circle, their ink centred on it, at 0.8 of the
// radius: smaller when they would be wider than 1.5 radii.
void checkAvatar() {
    const char* $path$ = "face.png";
    const char* $initials$ = "அ";
    float $w$ = 2.0f;
#define $colour$ 0, 0, 0, 255  // a colour's four channel bytes
    float caX = 0.0f, caY = 0.0f, diameter = 48.0f, radius = diameter / 2.0f;
    float br = 0.8f, bg = 0.8f, bb = 0.8f, ba = 1.0f;
    {
// @snippet AVATAR_IMAGE
        static int avatarImg_$n$ = -1;
        if (avatarImg_$n$ == -1) avatarImg_$n$ = nvgCreateImage(vg, $path$, 0);
        nvgBeginPath(vg);
        nvgCircle(vg, caX + radius, caY + radius, radius);
        if (avatarImg_$n$ > 0) nvgFillPaint(vg, nvgImagePattern(vg, caX, caY, diameter, diameter, 0.0f, avatarImg_$n$, 1.0f));
        else nvgFillColor(vg, nvgRGBAf(br, bg, bb, ba));
        nvgFill(vg);
// @end
    }
// @snippet AVATAR_FILL
        nvgBeginPath(vg);
        nvgCircle(vg, caX + radius, caY + radius, radius);
        nvgFillColor(vg, nvgRGBAf(br, bg, bb, ba));
        nvgFill(vg);
// @end
// @snippet AVATAR_INITIALS
        {
            const char* initials = $initials$;
            float initialsSize = radius * 0.8f;
            float initialsW = getTextWidth(initials, initialsSize);
            if (initialsW > radius * 1.5f) initialsSize *= radius * 1.5f / initialsW;
            float initialsY = caY + radius - getTextInkMiddle(initials, initialsSize);
            drawFixedText(caX + radius, initialsY, initials, "#FFFFFF", initialsSize, "center");
        }
// @end
// @snippet AVATAR_BORDER
        nvgBeginPath(vg);
        nvgCircle(vg, caX + radius, caY + radius, radius + $w$ / 2.0f);
        nvgStrokeColor(vg, nvgRGBA($colour$));
        nvgStrokeWidth(vg, $w$);
        nvgStroke(vg);
// @end
#undef $colour$
}

// The divider (emitDivider): a line across the middle of its height.
void checkDivider() {
    {
        float divX = 0.0f, divY = 0.0f, divWidth = 300.0f, divHeight = 20.0f, thickness = 1.0f;
        int r = 158, g = 158, b = 158, a = 255;
// @snippet DIVIDER_LINE
        float centerY = divY + (divHeight / 2.0f);
        nvgBeginPath(vg);
        nvgMoveTo(vg, divX, centerY);
        nvgLineTo(vg, divX + divWidth, centerY);
        nvgStrokeColor(vg, nvgRGBA(r, g, b, a));
        nvgStrokeWidth(vg, thickness);
        nvgStroke(vg);
    }
// @end
}

// The card (emitCard): a rounded body over a shadow its elevation blurs.
void checkCard() {
#define $fill$ 255, 255, 255  // a colour's three channel bytes
    float cardX = 0.0f, cardY = 0.0f, cardW = 350.0f, cardH = 200.0f, radius = 12.0f, elevation = 4.0f;
// @snippet CARD_BODY
        if (elevation > 0.0f) {
            float shadowBlur = elevation * 3.0f;
            float shadowOffsetY = elevation * 1.5f;
            NVGpaint shadowPaint = nvgBoxGradient(vg, cardX, cardY + shadowOffsetY, cardW, cardH, radius, shadowBlur, nvgRGBA(0,0,0,80), nvgRGBA(0,0,0,0));
            nvgBeginPath(vg);
            nvgRect(vg, cardX - shadowBlur - 5, cardY - shadowBlur - 5, cardW + (shadowBlur*2) + 10, cardH + (shadowBlur*2) + 10);
// @splice hole
            nvgFillPaint(vg, shadowPaint);
// @end
        }
        nvgBeginPath(vg);
        nvgRoundedRect(vg, cardX, cardY, cardW, cardH, radius);
        nvgFillColor(vg, nvgRGBA($fill$, 255));
        nvgFill(vg);
// @end
#undef $fill$
}

// The spinner (emitSpinner): an arc of three quarters turning.
void checkSpinner() {
    float $x$ = 0.0f, $y$ = 0.0f;
#define $colour$ 33, 150, 243, 255
// @snippet SPINNER
    {
        float spX = std::floor($x$);
        float spY = std::floor($y$);
        float size = 40.0f;
        float thickness = 4.0f;
// @splice keys
// @end
        float radius = (size / 2.0f) - 4.0f;
        float centerX = spX + (size / 2.0f);
        float centerY = spY + (size / 2.0f);
        double time = emscripten_get_now() / 1000.0;
        nvgSave(vg);
        nvgTranslate(vg, centerX, centerY);
        nvgRotate(vg, time * 6.0f);
        nvgBeginPath(vg);
        nvgArc(vg, 0, 0, radius, 0, NVG_PI * 1.5f, NVG_CW);
        nvgStrokeColor(vg, nvgRGBA($colour$));
        nvgStrokeWidth(vg, thickness);
        nvgLineCap(vg, NVG_ROUND);
        nvgStroke(vg);
        nvgRestore(vg);
    }
// @end
#undef $colour$
}

// The progress bar (emitProgressBar): a whole number given as the value is
// a percentage of the bar; anything else makes the bar indeterminate, a
// 30 % segment swinging end to end.
void checkProgressBar() {
    {
        float lpX = 0.0f, lpY = 0.0f, lpWidth = 200.0f, lpHeight = 6.0f;
        int r = 33, g = 150, b = 243, a = 255;
        bool isIndeterminate = true;
        float progress = 0.0f;
// @snippet PROGRESS_DRAW
        nvgBeginPath(vg);
        nvgRoundedRect(vg, lpX, lpY, lpWidth, lpHeight, lpHeight / 2.0f);
        nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));
        nvgFill(vg);
        if (!isIndeterminate) {
            if (progress > 0.01f) {
                nvgBeginPath(vg);
                nvgRoundedRect(vg, lpX, lpY, lpWidth * progress, lpHeight, lpHeight / 2.0f);
                nvgFillColor(vg, nvgRGBA(r, g, b, a));
                nvgFill(vg);
            }
        } else {
            double time = emscripten_get_now() / 1000.0;
            float animPos = (sin(time * 3.0f) + 1.0f) / 2.0f;
            float barW = lpWidth * 0.3f;
            float maxDist = lpWidth - barW;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, lpX + (animPos * maxDist), lpY, barW, lpHeight, lpHeight / 2.0f);
            nvgFillColor(vg, nvgRGBA(r, g, b, a));
            nvgFill(vg);
        }
    }
// @end
}
#endif
