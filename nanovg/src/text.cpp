// Fonts and text measurement.  Font files are read synchronously from the
// preloaded file system and measured with stb_truetype; drawn page text goes
// through the page's own text canvas, not through here.
#include <cstring>
#include <string>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "internal.h"

namespace nvgweb {

struct Font {
    std::string name;
    std::string data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0;  // font units
};

namespace {

// The next code point of UTF-8 text; malformed bytes give U+FFFD one byte at a time.
unsigned nextCodePoint(const unsigned char*& p, const unsigned char* end) {
    unsigned c = *p++;
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || c > 0xF4 || end - p < extra) return 0xFFFD;
    unsigned cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; i++) {
        if ((p[i] & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

Font* currentFont(NVGcontext* ctx) {
    int id = current(ctx).font;
    if (id < 0 || id >= (int)ctx->fonts.size()) return nullptr;
    return ctx->fonts[id].get();
}

}  // namespace

}  // namespace nvgweb

using namespace nvgweb;

extern "C" {

int nvgCreateFont(NVGcontext* ctx, const char* name, const char* filename) {
    if (!name || !filename) return -1;
    auto font = std::make_shared<Font>();
    font->name = name;
    if (!readWholeFile(filename, font->data) || font->data.empty()) return -1;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(font->data.data());
    int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, bytes, offset)) return -1;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &lineGap);
    if (font->ascent - font->descent <= 0) return -1;
    ctx->fonts.push_back(font);
    return (int)ctx->fonts.size() - 1;
}

int nvgFindFont(NVGcontext* ctx, const char* name) {
    if (!name) return -1;
    for (size_t i = 0; i < ctx->fonts.size(); i++)
        if (ctx->fonts[i]->name == name) return (int)i;
    return -1;
}

void nvgFontFace(NVGcontext* ctx, const char* font) { current(ctx).font = nvgFindFont(ctx, font); }

void nvgFontSize(NVGcontext* ctx, float size) { current(ctx).fontSize = size; }

float nvgTextBounds(NVGcontext* ctx, float x, float y, const char* string, const char* end, float* bounds) {
    if (bounds) std::memset(bounds, 0, 4 * sizeof(float));
    Font* font = currentFont(ctx);
    if (!font || !string) return 0;
    if (!end) end = string + std::strlen(string);

    // The size is the height from the lowest descent to the highest ascent.
    float scale = current(ctx).fontSize / (float)(font->ascent - font->descent);
    float advance = 0;
    int previous = 0;
    const unsigned char* p = (const unsigned char*)string;
    const unsigned char* stop = (const unsigned char*)end;
    while (p < stop) {
        int glyph = stbtt_FindGlyphIndex(&font->info, (int)nextCodePoint(p, stop));
        int glyphAdvance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font->info, glyph, &glyphAdvance, &bearing);
        if (previous) advance += stbtt_GetGlyphKernAdvance(&font->info, previous, glyph) * scale;
        advance += glyphAdvance * scale;
        previous = glyph;
    }
    if (bounds) {
        bounds[0] = x;
        bounds[1] = y - font->ascent * scale;
        bounds[2] = x + advance;
        bounds[3] = y - font->descent * scale;
    }
    return advance;
}

}  // extern "C"
