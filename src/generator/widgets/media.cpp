// Media and decoration: the image (a raster or SVG picture drawn with the
// drawing layer, or an animated GIF shown as a document image over the
// canvas), the avatar, the divider, the card with its clipped children,
// the spinner and the progress bar. None of them reacts to the pointer but
// the GIF, which restarts while hovered.
#include <initializer_list>
#include <optional>
#include <string>

#include "file_keys.h"
#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

// Where a widget here reads both forms of a key, it asks for the "style_" form first, so the plain
// form counts only when the style form is absent.
const char* const THICKNESS = "தடிமன்";
const char* const STYLE_THICKNESS = "style_தடிமன்";
const char* const COLOUR = "நிறம்";
const char* const BORDER_COLOUR = "கரை_நிறம்";
const char* const BORDER_WIDTH = "கரை_அளவு";
const char* const ELEVATION = "எலிவேஷன்";
const char* const STYLE_ELEVATION = "style_எலிவேஷன்";
const char* const VALUE = "மதிப்பு";
const char* const STYLE_VALUE = "style_மதிப்பு";

// Text for the generated program, not values here: forcedW, forcedH, winWidth and winHeight must
// be in scope where it lands. The parentheses keep the conditional whole when it becomes part of a
// larger expression.
const char* const WIDTH_BASE = "(forcedW > 0.0f ? forcedW : winWidth)";
const char* const HEIGHT_BASE = "(forcedH > 0.0f ? forcedH : winHeight)";

// The first of the keys that is present decides, usable or not.
const Expression* firstPresent(const WidgetNode& widget, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const Expression* value = property(widget, name))
            return value;
    return nullptr;
}

// A null from firstPresent passes through dynamic_cast as null, so an absent key and a value that
// is not a number look the same to the caller. A style key holding a text therefore still hides a
// plain key holding 3, and the default stays.
const NumberLiteral* firstInteger(const WidgetNode& widget, std::initializer_list<const char*> names) {
    return dynamic_cast<const NumberLiteral*>(firstPresent(widget, names));
}

// A colour written as a text or a colour literal (the member form of
// "நிறம்" does not count here).
std::optional<KovuraiColor> literalColour(Generator& g, const Expression* value) {
    // A null value fails both casts, so callers can pass an absent property straight in and get no
    // colour back.
    if (!dynamic_cast<const StringLiteral*>(value) && !dynamic_cast<const ColorExpression*>(value))
        return std::nullopt;
    return compileTimeColour(g, value);
}

// The count must not exceed 4, the size of the array. The card asks for 3 and so leaves out alpha;
// the avatar border and the spinner ask for 4.
std::string channels(const KovuraiColor& c, int count) {
    const int bytes[] = {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + std::to_string(bytes[i]);
    return text;
}

// "r = R; g = G; b = B; a = A;" for the colour locals of a widget.
std::string channelAssignments(const KovuraiColor& c) {
    // These are assignments, not declarations: the generated block must already have declared r,
    // g, b and a, as the divider and the progress bar do just before.
    return "r = " + std::to_string(channelByte(c.r)) + "; g = " + std::to_string(channelByte(c.g)) +
           "; b = " + std::to_string(channelByte(c.b)) + "; a = " + std::to_string(channelByte(c.a)) + ";";
}

// A path as a C++ string literal: its bytes exactly as written, which are
// also the name the web build preloads.
std::string pathLiteral(const std::string& path) { return "u8\"" + escape_cpp_string(path) + "\""; }

// A label drawn on the text layer, like every text literal of the language.
std::string labelLiteral(const std::string& text) { return "u8\"" + escape_text_literal(text) + "\""; }

// The length test has to come first, since for a shorter text the unsigned subtraction would wrap
// and compare would throw. For "a.gif" and ".gif" the comparison starts at position 1. Case
// matters.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "local = <size>;" for the first of the two keys present, when it has a
// size translation.
void writeSizeKey(Generator& g, const WidgetNode& widget, const char* local, const char* styleKey,
                  const char* plainKey, const char* base) {
    // An empty result writes nothing, so the default the caller has already declared for the local
    // stays in force.
    std::string size = explicitSizeText(widget, styleKey, plainKey, base);
    if (!size.empty())
        g.out << "        " << local << " = " << size << ";\n";
}

void writeWidthAndHeight(Generator& g, const WidgetNode& widget, const char* width, const char* height) {
    writeSizeKey(g, widget, width, key::STYLE_WIDTH, key::WIDTH, WIDTH_BASE);
    writeSizeKey(g, widget, height, key::STYLE_HEIGHT, key::HEIGHT, HEIGHT_BASE);
}

// The test runs in the generated program, where zero or a negative value means that nothing is
// forced. It has to be written after the size keys, so that a size forced by the parent wins over
// the widget's own.
void writeForcedSize(Generator& g, const char* width, const char* height) {
    g.out << "        if (forcedW > 0.0f) " << width << " = forcedW;\n";
    g.out << "        if (forcedH > 0.0f) " << height << " = forcedH;\n";
}

// Opens the generated block that holds the widget's locals, which lets several widgets reuse names
// such as r or radius. The caller must see that the block is closed, by a brace of its own or by
// its last snippet.
void writeBlockHead(Generator& g, const Origin& origin, const char* x, const char* y) {
    g.out << fillTemplate(snippet::BLOCK_HEAD, {{"x", x}, {"y", y}, {"ox", origin.x}, {"oy", origin.y}});
}

// ----- image

// Only a text literal names the picture; anything else shows the default.
std::string imagePath(const WidgetNode& widget) {
    // An empty text literal still counts as a path; the default is used when the key is absent or
    // holds something other than a text literal.
    auto path = dynamic_cast<const StringLiteral*>(property(widget, file_keys::IMAGE_PATH));
    return path ? path->value : file_keys::DEFAULT_IMAGE;
}

}  // namespace

// The generated size is settled in steps, each overriding the last: defaults, the widget's keys,
// the forced size, then responsiveW on the width. Loading and drawing come after, since they need
// the final values.
void emitImage(Generator& g, const WidgetNode& widget, const Origin& origin) {
    unsigned long long node = nodeNumber(g, &widget);
    writeBlockHead(g, origin, "imgX", "imgY");
    g.out << "        float tw = 100.0f;\n        float th = 100.0f;\n        float r = 0.0f;\n";
    writeWidthAndHeight(g, widget, "tw", "th");
    if (const NumberLiteral* radius = integerProperty(widget, key::RADIUS))
        g.out << "        r = " << integerFloatLiteral(radius) << ";\n";
    writeForcedSize(g, "tw", "th");
    // Comes after the forced size, so a forced width passes through responsiveW too. The height is
    // left as it is.
    g.out << "        tw = responsiveW(tw, winWidth, 0.0f);\n";

    const std::string path = imagePath(widget);
    Places places = {{"n", std::to_string(node)}, {"path", pathLiteral(path)}};
    // The kind of picture is chosen here, at generation time, from the end of the path alone; the
    // file itself is not opened.
    if (endsWith(path, ".gif") || endsWith(path, ".GIF")) {
        // The node number keeps the ids of two GIFs in one program apart.
        places["id"] = "kovurai_gif_" + std::to_string(node);
        g.out << fillTemplate(snippet::GIF_IMAGE, places);
    } else {
        // The two loaders differ but share one drawing snippet, so each has to leave behind the
        // names that snippet uses.
        g.out << fillTemplate(endsWith(path, ".svg") ? snippet::SVG_LOAD : snippet::RASTER_LOAD, places);
        g.out << fillTemplate(snippet::IMAGE_DRAW, places);
    }
    g.out << "    }\n";
}

namespace {

// ----- avatar

// The picture and the initials come from the last image child with a path
// and the last text child with a text.
struct AvatarParts {
    // Empty when no image child has a literal path; emitAvatar then fills the circle with a colour
    // instead.
    std::optional<std::string> path;
    // Drawn only when there is no picture.
    std::optional<std::string> initials;
};

// Later children overwrite earlier ones: texts "AB" then "CD" leave "CD". A child whose value is
// not a text literal changes nothing, so an earlier path or text survives it.
AvatarParts avatarParts(const WidgetNode& avatar) {
    AvatarParts parts;
    for (const WidgetNode* child : childWidgets(avatar)) {
        if (child->widgetType == kind::IMAGE)
            if (auto path = dynamic_cast<const StringLiteral*>(property(*child, file_keys::IMAGE_PATH)))
                parts.path = path->value;
        if (child->widgetType == kind::TEXT)
            if (auto text = dynamic_cast<const StringLiteral*>(property(*child, key::TEXT)))
                parts.initials = text->value;
    }
    return parts;
}

// The first present of the six size keys decides the diameter.
void writeDiameter(Generator& g, const WidgetNode& avatar) {
    const Expression* value = nullptr;
    const AvatarSizeKey* sizeKey = avatarSizeKey(avatar, value);
    if (!sizeKey)
        return;
    std::string diameter;
    // A radius is doubled to give the diameter, so 30 becomes "30 * 2.0f", or 60. It must be a
    // number; any other value leaves the diameter at its default of 48, and no later key is tried.
    if (sizeKey->side == AvatarSizeKey::Radius) {
        if (auto number = dynamic_cast<const NumberLiteral*>(value))
            diameter = integerLiteral(number) + " * 2.0f";
    } else {
        // The side matters for the base: a width is measured against the forced or window width, a
        // height against the forced or window height.
        diameter = processPercentage(value, sizeKey->side == AvatarSizeKey::Width ? WIDTH_BASE : HEIGHT_BASE);
    }
    if (!diameter.empty())
        g.out << "        diameter = " << diameter << ";\n";
}

}  // namespace

// The order is the precedence: width, then height, then radius, each with its style form first.
// With a width of 60 and a radius of 20 the diameter is 60.
const AvatarSizeKey AVATAR_SIZE_KEYS[6] = {
    {key::STYLE_WIDTH, AvatarSizeKey::Width},   {key::WIDTH, AvatarSizeKey::Width},
    {key::STYLE_HEIGHT, AvatarSizeKey::Height}, {key::HEIGHT, AvatarSizeKey::Height},
    {key::STYLE_RADIUS, AvatarSizeKey::Radius}, {key::RADIUS, AvatarSizeKey::Radius},
};

// The assignment inside the condition is meant: it hands the found expression back through
// `value`. When no key is present, both the result and `value` are null. The returned pointer
// refers into the table above and must not be freed.
const AvatarSizeKey* avatarSizeKey(const WidgetNode& avatar, const Expression*& value) {
    for (const AvatarSizeKey& sizeKey : AVATAR_SIZE_KEYS)
        if ((value = property(avatar, sizeKey.name)))
            return &sizeKey;
    return nullptr;
}

void emitAvatar(Generator& g, const WidgetNode& avatar, const Origin& origin) {
    AvatarParts parts = avatarParts(avatar);
    writeBlockHead(g, origin, "caX", "caY");
    g.out << "        float diameter = 48.0f;\n";
    writeDiameter(g, avatar);
    // Both sides go to the one diameter, so when width and height are both forced, the height,
    // written second, wins.
    writeForcedSize(g, "diameter", "diameter");
    g.out << "        diameter = responsiveW(diameter, winWidth, 0.0f);\n";
    // Computed once the diameter is final; placed any earlier, it would miss the forced or
    // responsive size.
    g.out << "        float radius = diameter / 2.0f;\n";
    g.out << "        float br = 200.0f/255.0f, bg = 200.0f/255.0f, bb = 200.0f/255.0f, ba = 1.0f;\n";
    // Calls compileTimeColour directly, so unlike the border colour below, the fill is not limited
    // to text and colour literals.
    if (auto fill = compileTimeColour(g, firstPresent(avatar, {key::STYLE_BACKGROUND, key::BACKGROUND})))
        g.out << "        br = " << to_fstr(fill->r) << "; bg = " << to_fstr(fill->g) << "; bb = " << to_fstr(fill->b)
              << "; ba = " << to_fstr(fill->a) << ";\n";
    if (parts.path)
        g.out << fillTemplate(snippet::AVATAR_IMAGE,
                              {{"n", std::to_string(nodeNumber(g, &avatar))}, {"path", pathLiteral(*parts.path)}});
    else
        g.out << snippet::AVATAR_FILL;
    // The width decides whether there is a border at all: a border colour alone draws none, while
    // a width alone draws an opaque black one.
    if (const NumberLiteral* width = firstInteger(avatar, {key::STYLE_BORDER_WIDTH, BORDER_WIDTH})) {
        KovuraiColor border = literalColour(g, firstPresent(avatar, {key::STYLE_BORDER_COLOUR, BORDER_COLOUR}))
                                  .value_or(KovuraiColor{0.0f, 0.0f, 0.0f, 1.0f});
        g.out << fillTemplate(snippet::AVATAR_BORDER, {{"w", integerLiteral(width)}, {"colour", channels(border, 4)}});
    }
    if (parts.initials && !parts.path)
        g.out << fillTemplate(snippet::AVATAR_INITIALS, {{"initials", labelLiteral(*parts.initials)}});
    g.out << "    }\n";
}

// The box, 300 by 20 unless set, and the line's thickness are separate values: keys and forced
// sizes change the box, and the thickness key changes the line.
void emitDivider(Generator& g, const WidgetNode& divider, const Origin& origin) {
    writeBlockHead(g, origin, "divX", "divY");
    g.out << "        float divWidth = 300.0f;\n        float divHeight = 20.0f;\n        float thickness = 1.0f;\n";
    writeWidthAndHeight(g, divider, "divWidth", "divHeight");
    if (const NumberLiteral* thickness = firstInteger(divider, {STYLE_THICKNESS, THICKNESS}))
        g.out << "        thickness = " << integerFloatLiteral(thickness) << ";\n";
    // The grey default must be written before the colour key, which assigns to these same
    // variables.
    g.out << "        int r=158, g=158, b=158, a=255;\n";
    if (auto colour = literalColour(g, firstPresent(divider, {key::STYLE_COLOUR, COLOUR})))
        g.out << "        " << channelAssignments(*colour) << "\n";
    writeForcedSize(g, "divWidth", "divHeight");
    g.out << "        divWidth = responsiveW(divWidth, winWidth, 0.0f);\n";
    g.out << snippet::DIVIDER_LINE;
}

namespace {

// ----- card

// Every child is forced to the whole card; they stand one under the other,
// 15 in from the corner, 10 apart, and are clipped to the card.
void writeCardChildren(Generator& g, const WidgetNode& card) {
    // The clip must be closed by writeClipEnd after the last child, or it would go on cutting what
    // is drawn after the card.
    writeClipStart(g, ClipKind::Narrow, "cardX", "cardY", "cardW", "cardH");
    withForcedSize(g, {8, "", "cardW", "cardH"}, [&] {
        g.out << "        float currentChildY = cardY + 15.0f;\n";
        for (const WidgetNode* child : childWidgets(card)) {
            g.out << "        {\n";
            // This starts as the height calculated at generation time; writeDrawnHeight, after the
            // child's code, can then correct it. With heights 40 and 20, the first child stands at
            // cardY + 15 and the second at cardY + 65.
            g.out << "            float childH = " << to_fstr(calculateWidgetHeight(child)) << ";\n";
            g.generateWidgetCode(child, "cardX + 15.0f", "currentChildY");
            writeDrawnHeight(g, *child, "childH", 12);
            // one that takes no room (a hidden one) takes no gap either
            g.out << (drawnSize(*child).height ? "            if (childH > 0.0f) currentChildY += childH + 10.0f;\n"
                                               : "            currentChildY += childH + 10.0f;\n");
            g.out << "        }\n";
        }
    });
    writeClipEnd(g);
}

}  // namespace

void emitCard(Generator& g, const WidgetNode& card, const Origin& origin) {
    writeBlockHead(g, origin, "cardX", "cardY");
    g.out << "        float cardW = 350.0f;\n        float cardH = 200.0f;\n"
             "        float radius = 12.0f;\n        float elevation = 4.0f;\n";
    writeWidthAndHeight(g, card, "cardW", "cardH");
    if (const NumberLiteral* radius = firstInteger(card, {key::STYLE_RADIUS, key::RADIUS}))
        g.out << "        radius = " << integerFloatLiteral(radius) << ";\n";
    if (const NumberLiteral* elevation = firstInteger(card, {STYLE_ELEVATION, ELEVATION}))
        g.out << "        elevation = " << integerFloatLiteral(elevation) << ";\n";
    writeForcedSize(g, "cardW", "cardH");
    // The style colour is the third choice for the fill, used when neither background key is
    // present. A background that is present but gives no colour does not fall through to it; the
    // card is then white.
    KovuraiColor fill = literalColour(g, firstPresent(card, {key::STYLE_BACKGROUND, key::BACKGROUND, key::STYLE_COLOUR}))
                            .value_or(KovuraiColor{1.0f, 1.0f, 1.0f, 1.0f});
    g.out << fillTemplate(snippet::CARD_BODY,
                          {{"hole", shadowHole("cardX", "cardY", "cardW", "cardH", 12)}, {"fill", channels(fill, 3)}});
    // Written after the card's body, so that the children are drawn on top of it.
    writeCardChildren(g, card);
    g.out << "    }\n";
}

// Reads only style keys, and writes neither the forced size nor responsiveW itself. The collected
// assignments go into the snippet as one text; when it is empty, the snippet's own size and
// thickness stand.
void emitSpinner(Generator& g, const WidgetNode& spinner, const Origin& origin) {
    std::string keys;
    if (const NumberLiteral* size = integerProperty(spinner, key::STYLE_SIZE))
        keys += "        size = " + integerLiteral(size) + ";\n";
    if (const NumberLiteral* thickness = integerProperty(spinner, STYLE_THICKNESS))
        keys += "        thickness = " + integerLiteral(thickness) + ";\n";
    std::optional<KovuraiColor> colour = literalColour(g, property(spinner, key::STYLE_COLOUR));
    std::string colourText = colour ? channels(*colour, 4) : "33, 150, 243, 255";
    g.out << fillTemplate(snippet::SPINNER, {{"x", origin.x}, {"y", origin.y}, {"keys", keys}, {"colour", colourText}});
}

// Without a whole-number value the bar stays indeterminate; with one it shows that share of 100.
void emitProgressBar(Generator& g, const WidgetNode& bar, const Origin& origin) {
    writeBlockHead(g, origin, "lpX", "lpY");
    g.out << "        float lpWidth = 200.0f;\n        float lpHeight = 6.0f;\n";
    writeWidthAndHeight(g, bar, "lpWidth", "lpHeight");
    writeForcedSize(g, "lpWidth", "lpHeight");
    g.out << "        lpWidth = responsiveW(lpWidth, winWidth, 0.0f);\n";
    g.out << "        int r=33, g=150, b=243, a=255;\n";
    if (auto colour = literalColour(g, firstPresent(bar, {key::STYLE_COLOUR, COLOUR})))
        g.out << "        " << channelAssignments(*colour) << "\n";
    g.out << "        bool isIndeterminate = true;\n        float progress = 0.0f;\n";
    if (const NumberLiteral* value = firstInteger(bar, {STYLE_VALUE, VALUE})) {
        // The float divisor keeps the fraction: 45 gives 0.45, where whole-number division would
        // give 0.
        g.out << "        progress = " << integerLiteral(value) << " / 100.0f;\n";
        // The limits are applied in the generated program, so a value of 150 gives 1.5 and is then
        // cut to 1, a full bar.
        g.out << "        if (progress < 0.0f) progress = 0.0f;\n        if (progress > 1.0f) progress = 1.0f;\n";
        g.out << "        isIndeterminate = false;\n";
    }
    // The snippet comes last because it reads the size, colour and progress locals set above, and
    // it also ends the block opened by writeBlockHead.
    g.out << snippet::PROGRESS_DRAW;
}
