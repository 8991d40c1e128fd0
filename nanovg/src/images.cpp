// Images: decoded from the preloaded file system with stb_image and kept on
// the page as canvases.  A box gradient is rendered into such an image on
// the canvas's own pixel grid, over the block of pixels that the filled path
// covers, and kept for the next fill with the same parameters: a canvas
// draws an image at whole-pixel offsets much faster than one it must resample.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "canvas_bridge.h"
#include "images.h"
#include "internal.h"

namespace nvgweb {

namespace {

constexpr int kMaxImageSide = 16384;
constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;

std::map<int, ImageInfo>& images() {
    static std::map<int, ImageInfo> all;
    return all;
}

bool sizeIsSane(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide &&
           (long long)w * h <= kMaxImagePixels;
}

// Distance from p to a rounded rectangle centred at the origin with half
// extents ex, ey and corner radius r: negative inside.
float roundedRectDistance(float px, float py, float ex, float ey, float r) {
    float dx = std::fabs(px) - (ex - r), dy = std::fabs(py) - (ey - r);
    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return std::min(std::max(dx, dy), 0.0f) + outside - r;
}

// A gradient image is the paint's colours over a block of canvas pixels; the
// same parameters seen from the same offset give the same pixels.
using GradientKey = std::tuple<float, float, float, float,           // extent, radius, feather
                               float, float, float, float,           // inner colour
                               float, float, float, float,           // outer colour
                               float, float, float, float,           // paint transform, linear part
                               float, float, int, int>;              // block origin from the paint, size

constexpr size_t kMaxCachedGradients = 256;
constexpr long long kMaxCachedPixels = 16LL * 1024 * 1024;

struct GradientCache {
    std::map<GradientKey, int> images;
    long long pixels = 0;
};

GradientCache& gradientCache() {
    static GradientCache cache;
    return cache;
}

// Offsets are kept to a sixteenth of a pixel, so a layout at fractional
// positions still finds its gradients again.
float quantize(float v) { return std::round(v * 16.0f) / 16.0f; }

int renderBoxGradient(const NVGpaint& p, const Transform& paintToCanvas, float offsetX, float offsetY,
                      int w, int h) {
    float ex = std::fabs(p.extent[0]), ey = std::fabs(p.extent[1]);
    float radius = std::clamp(p.radius, 0.0f, std::min(ex, ey));
    float feather = p.feather;
    // The linear part only: the block's pixels are placed by the offset.
    Transform linear = paintToCanvas;
    linear.e = linear.f = 0;
    Transform toPaint = inverse(linear);

    // Colours mix premultiplied, then go to the page unpremultiplied.
    const NVGcolor& in = p.innerColor;
    const NVGcolor& out = p.outerColor;
    std::vector<unsigned char> rgba((size_t)w * h * 4);
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            Point local = apply(toPaint, offsetX + i + 0.5f, offsetY + j + 0.5f);
            float d = roundedRectDistance(local.x, local.y, ex, ey, radius);
            float t = std::clamp((d + feather * 0.5f) / feather, 0.0f, 1.0f);
            float a = in.a + (out.a - in.a) * t;
            float mix[3] = {in.r * in.a + (out.r * out.a - in.r * in.a) * t,
                            in.g * in.a + (out.g * out.a - in.g * in.a) * t,
                            in.b * in.a + (out.b * out.a - in.b * in.a) * t};
            unsigned char* px = &rgba[((size_t)j * w + i) * 4];
            for (int k = 0; k < 3; k++)
                px[k] = (unsigned char)std::lround(std::clamp(a > 0 ? mix[k] / a : 0.0f, 0.0f, 1.0f) * 255);
            px[3] = (unsigned char)std::lround(std::clamp(a, 0.0f, 1.0f) * 255);
        }
    }
    return createImage(w, h, 0, rgba.data());
}

}  // namespace

const ImageInfo* findImage(int image) {
    auto it = images().find(image);
    return it == images().end() ? nullptr : &it->second;
}

int createImage(int w, int h, int flags, const unsigned char* rgba) {
    if (!rgba || !sizeIsSane(w, h)) return 0;
    int id = bridge::createImage(w, h, flags, rgba);
    if (id > 0) images()[id] = ImageInfo{w, h, flags};
    return id;
}

int boxGradientImage(const NVGpaint& p, const Transform& paintToCanvas, int x, int y, int w, int h) {
    float offsetX = quantize(x - paintToCanvas.e), offsetY = quantize(y - paintToCanvas.f);
    const Transform& t = paintToCanvas;
    GradientKey key{p.extent[0], p.extent[1], p.radius, p.feather,
                    p.innerColor.r, p.innerColor.g, p.innerColor.b, p.innerColor.a,
                    p.outerColor.r, p.outerColor.g, p.outerColor.b, p.outerColor.a,
                    t.a, t.b, t.c, t.d, offsetX, offsetY, w, h};
    GradientCache& cache = gradientCache();
    auto it = cache.images.find(key);
    if (it != cache.images.end()) return it->second;
    if (cache.images.size() >= kMaxCachedGradients || cache.pixels + (long long)w * h > kMaxCachedPixels) {
        // Animated shadows make new gradients every frame: start afresh
        // rather than keep them all.
        for (auto& entry : cache.images) {
            bridge::deleteImage(entry.second);
            images().erase(entry.second);
        }
        cache.images.clear();
        cache.pixels = 0;
    }
    int image = renderBoxGradient(p, paintToCanvas, offsetX, offsetY, w, h);
    cache.images.emplace(key, image);
    cache.pixels += (long long)w * h;
    return image;
}

}  // namespace nvgweb

using namespace nvgweb;

extern "C" {

int nvgCreateImage(NVGcontext* /*ctx*/, const char* filename, int imageFlags) {
    if (!filename) return 0;
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(filename, &w, &h, &channels, 4);
    if (!rgba) return 0;
    int id = createImage(w, h, imageFlags, rgba);
    stbi_image_free(rgba);
    return id;
}

int nvgCreateImageRGBA(NVGcontext* /*ctx*/, int w, int h, int imageFlags, const unsigned char* data) {
    return createImage(w, h, imageFlags, data);
}

}  // extern "C"
