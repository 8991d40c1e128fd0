// Lists and grids (lists.cpp): the list view, its children one under the
// other in a window-sized clip from its corner, scrolled by the wheel and
// by scroll requests; the grid view, cells in rows, fewer columns in
// narrow windows; the list tile, a row of leading, title, subtitle and
// trailing widgets with a hover shade and a click action.

#ifdef __EMSCRIPTEN__
// The list view (emitListView): its visible area is the room it has on the
// screen, from its corner across the window's width and down to the bottom
// of the room it is given (all of its content inside another scrolling
// region, which scrolls it), whatever the list's own size; that is the
// height it says. Its content is the height its items drew in the last
// frame (their estimates before the first). The wheel counts while the
// pointer is in it, also over a horizontal scroll area; in a frame that
// carries a click the offset stays where the last frame drew it (the click
// is hit-tested against that), and the turn waits for the next frame. Each
// child is centred across the window by its width: the width it drew in the
// last frame for one that says it. The bar lies 6 in from the window's
// right edge, along the list's visible area.
void checkListView() {
    float $x$ = 0.0f, $y$ = 0.0f, $w$ = 100.0f, $h$ = 50.0f;
// @snippet LIST_HEAD
    {
        float listStartX = $x$;
        float listStartY = $y$;
        float totalContentHeight = 0.0f;
// @splice heights
        totalContentHeight += 50;
// @end
        static float $drawn$ = -1.0f; // the height its items drew in the last frame
        if ($drawn$ >= 0.0f) totalContentHeight = $drawn$;
        float listH = g_roomBottom >= 0.0f ? std::max(0.0f, g_roomBottom - listStartY) : totalContentHeight;
// @end
// @snippet LIST_SCROLL
        static float $offset$ = 0.0f;
        float mouseX = EM_ASM_DOUBLE({ return window.mouseX || 0; });
        float mouseY = EM_ASM_DOUBLE({ return window.mouseY || 0; });
        bool holdOffset = g_mouseClicked;
        if (mouseX >= listStartX && mouseX <= listStartX + winWidth && mouseY >= listStartY && mouseY <= listStartY + listH) {
            if (holdOffset) {
                g_wheelWaits = true;
            } else {
                float wheel = EM_ASM_DOUBLE({ var d = window.wheelDelta || 0; window.wheelDelta = 0; return d; });
                $offset$ += wheel;
            }
        }
        float maxScroll = totalContentHeight - listH;
        if (maxScroll < 0) maxScroll = 0;
        if ($offset$ < 0) $offset$ = 0;
        if ($offset$ > maxScroll) $offset$ = maxScroll;
        if (!holdOffset && !g_scrollToId.empty() && g_widgetPositions.count(g_scrollToId)) {
            float targetY_id = g_widgetPositions[g_scrollToId].y;
            float desiredY = listStartY + 50.0f;
            float error = targetY_id - desiredY;
            $offset$ += error * 0.1f;
            bool hitLimit = false;
            if ($offset$ <= 0.5f) {
                $offset$ = 0.0f;
                hitLimit = (error < 0);
            }
            if ($offset$ >= maxScroll - 0.5f) {
                $offset$ = maxScroll;
                hitLimit = (error > 0);
            }
            if (std::abs(error) < 2.0f || hitLimit) g_scrollToId = "";
        }
        float currentY = listStartY - $offset$;
// @end
// @snippet LIST_ITEM_OPEN
        {
            float childW = $w$;
// @splice keptWidth
// @end
            float childX = listStartX + (winWidth - childW) / 2.0f;
            float itemH = $h$;
// @end
            (void)childX;
            (void)currentY;
// @snippet LIST_ITEM_CLOSE
            currentY += itemH;
        }
// @end
// @snippet LIST_BAR
        $drawn$ = currentY + $offset$ - listStartY;
        if (maxScroll > 0) {
            float barH = (listH / totalContentHeight) * listH;
            float barY = listStartY + ($offset$ / totalContentHeight) * listH;
            nvgBeginPath(vg);
            nvgRoundedRect(vg, winWidth - 6, barY, 4, barH, 2);
            nvgFillColor(vg, nvgRGBA(0,0,0,100));
            nvgFill(vg);
        }
        g_drawnW = -1.0f; g_drawnH = listH; // the size it drew
    }
// @end
}

// The grid view (emitGridView): with cells that say the width they drew, a
// cell is at least as wide as the widest of them drew in the last frame, so
// none runs into the next.
void checkGridView() {
    int $cols$ = 3;
    float $gapH$ = 10.0f, $gapV$ = 10.0f, $x$ = 0.0f, $y$ = 0.0f, $w$ = 470.0f, $h$ = 50.0f;
// @snippet GRID_HEAD
    {
        int cols = $cols$;
        if (cols > 1) {
            if (winWidth <= 768.0f && cols >= 3) cols = 2; // tablet
            if (winWidth <= 480.0f) cols = 1; // phone
        }
        if (cols < 1) cols = 1;
        float gapH = $gapH$;
        float gapV = $gapV$;
        float gX = $x$;
        float gY = $y$;
        float gW = $w$;
        float cellW = (gW - ((cols - 1) * gapH)) / cols;
// @splice drawnCells
// @end
        int colIndex = 0;
        float curX = gX;
        float curY = gY;
        float maxRowH = 0.0f;
// @end
// @snippet GRID_DRAWN_CELLS
        static float widestCell_$n$ = 0.0f; // the widest cell drawn in the last frame
        if (widestCell_$n$ > cellW) cellW = widestCell_$n$;
        float widestCellNow = 0.0f;
// @end
        (void)widestCellNow;
        (void)curX;
        (void)curY;
// @snippet GRID_CELL_STEP
        if ($h$ > maxRowH) maxRowH = $h$;
        colIndex++;
        curX += cellW + gapH;
        if (colIndex >= cols) {
            colIndex = 0;
            curX = gX;
            curY += maxRowH + gapV;
            maxRowH = 0.0f;
        }
// @end
    }
}

// The list tile (emitListTile): 72 high with a subtitle, else 56; darker
// while the pointer is over it, where a click runs its action. Its edges
// hold the pointer on its left and top only: tiles that stand edge to edge
// in a list share an edge, and a click on it runs one tile's action. Its slots
// are widgets of their own, each in a block that places its corner.
void checkListTile() {
    float $x$ = 0.0f, $y$ = 0.0f, $h$ = 56.0f, $w$ = 16.0f;
    bool $reachable$ = true;
    int $r$ = 255, $g$ = 255, $b$ = 255, $a$ = 255;
// @snippet TILE_HEAD
    {
        float ltX = std::floor($x$);
        float ltY = std::floor($y$);
        float ltW = 200.0f;
        float ltH = $h$;
        float radius = 8.0f;
// @splice numbers
// @end
        ltW = responsiveW(ltW, winWidth, 0.0f);
        float mx = EM_ASM_DOUBLE({ return window.mouseX; });
        float my = EM_ASM_DOUBLE({ return window.mouseY; });
        bool isHover = (mx >= ltX && mx < ltX + ltW && my >= ltY && my < ltY + ltH) && $reachable$;
        int r = $r$, g = $g$, b = $b$;
        if (isHover) {
            EM_ASM(document.body.style.cursor = 'pointer');
            r = std::max(0, r - 10); g = std::max(0, g - 10); b = std::max(0, b - 10);
// @end
// @snippet TILE_BACKGROUND
        }
        nvgBeginPath(vg);
        nvgRoundedRect(vg, ltX, ltY, ltW, ltH, radius);
        nvgFillColor(vg, nvgRGBA(r, g, b, $a$));
        nvgFill(vg);
        float currentContentX = ltX + 16.0f;
// @end
        (void)currentContentX;
        {
// The leading widget, centred on the tile's height; the title and the
// subtitle after it, the title above the subtitle or centred alone.
// @snippet LEADING_SLOT
            float leadH = $h$;
            float leadY = ltY + std::floor((ltH - leadH) / 2.0f);
// @end
            (void)leadY;
// @snippet LEADING_SLOT_AFTER
            currentContentX += $w$ + 12.0f;
// @end
        }
        {
// @snippet TITLE_SLOT_ABOVE
            float titleH = $h$;
            float titleY = ltY + 12.0f;
// @end
            (void)titleH;
            (void)titleY;
        }
        {
// @snippet TITLE_SLOT_MIDDLE
            float titleH = $h$;
            float titleY = ltY + std::floor((ltH - titleH) / 2.0f);
// @end
            (void)titleY;
        }
        {
// @snippet SUBTITLE_SLOT
            float subY = ltY + ltH - $h$ - 12.0f;
// @end
            (void)subY;
        }
        {
// The trailing widget, at the tile's right edge less 16.
// @snippet TRAILING_SLOT
            float trailW = $w$;
            float trailH = $h$;
            float trailX = ltX + ltW - trailW - 16.0f;
            float trailY = ltY + std::floor((ltH - trailH) / 2.0f);
// @end
            (void)trailX;
            (void)trailY;
        }
    }
}
#endif
