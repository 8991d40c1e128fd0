/* SVG files for web builds: parsed by the browser's DOM parser.  Generated
 * programs include this after defining NANOSVG_IMPLEMENTATION; the
 * implementation lives in the prebuilt web object, so the define changes
 * nothing here. */
#ifndef NANOSVG_H
#define NANOSVG_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NSVGimage {
    float width;   /* in the units asked of nsvgParseFromFile */
    float height;
    int document;  /* the parsed document held by the page; owned by this image */
} NSVGimage;

/* Parses an SVG file (units "px", "pt", "pc", "mm", "cm" or "in"; dpi for
 * the physical ones).  NULL when the file is missing or not an SVG document. */
NSVGimage* nsvgParseFromFile(const char* filename, const char* units, float dpi);
void nsvgDelete(NSVGimage* image);

#ifdef __cplusplus
}
#endif

#endif /* NANOSVG_H */
