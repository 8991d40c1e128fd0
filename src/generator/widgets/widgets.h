// Internal header of the widget code generator: the helpers that the page
// frame and the widget emitters share. Not part of the generator's public
// face (generator.h); only the sources of this folder include it.
#pragma once

#include <functional>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generator.h"

// The origin pair: C++ expression texts of a widget's left and top edge, a
// literal zero ("0.0f", "0", "0.0") or the name of a float local of the
// parent's block.
struct Origin {
    std::string x;
    std::string y;
};

// One family's emitter of one kind: writes the widget's block.
using KindEmitter = void (*)(Generator& g, const WidgetNode& widget, const Origin& origin);

// ----- emitter core (core.cpp) --------------------------------------------

// The emitter of the kind one of whose words is `widgetType`
// (widget_kinds.def); nullptr for a word of no kind, which writes nothing.
KindEmitter kindEmitter(const std::string& widgetType);

// The emitter of a part that its parent reads (a style, an item): alone it
// writes nothing.
void emitNothing(Generator& g, const WidgetNode& widget, const Origin& origin);

// The value under `name`, or nullptr.
const Expression* property(const WidgetNode& widget, const std::string& name);

// The children that are widgets, in source order.
std::vector<const WidgetNode*> childWidgets(const WidgetNode& widget);

// The integer literal under `name`, or nullptr.
const NumberLiteral* integerProperty(const WidgetNode& widget, const char* name);

// Every number a widget property holds is read through the functions below
// (readNumber: ASCII and Tamil digits alike). A number past the C++ type it
// is written as ends the build with ஒவெ-305 at its line, a percentage text
// without a number with ஒவெ-252 (thrown as a GenerationFault, so that the
// free functions of sizes and metrics report too).

// An integer literal's value as a float.
float integerValue(const NumberLiteral* number);
// Its value as an int: a count or an index.
int integerCount(const NumberLiteral* number);
// Its digits as an integer literal of the emitted code (up to 64 bits):
// Tamil digits as ASCII, no leading zeros.
std::string integerLiteral(const NumberLiteral* number);
// Its digits followed by ".0f": a float literal (10 gives 10.0f).
std::string integerFloatLiteral(const NumberLiteral* number);
// A decimal literal's digits followed by "f" (12.5 gives 12.5f).
std::string decimalFloatLiteral(const DoubleLiteral* number);
// The value of a percentage literal ("50%") or of a percentage written as a
// text ("50%", "௫௦%": its start read as a number) without its "%".
float percentageValue(const PercentageLiteral* percentage);
float percentageValue(const StringLiteral* text);

// The value under `name` when it is of the literal class T, or nullptr.
template <typename T>
const T* literalProperty(const WidgetNode& widget, const std::string& name) {
    return dynamic_cast<const T*>(property(widget, name));
}

// The C++ text of a value a widget needs as text: a "#..." literal, a colour
// elsewhere in widget code, stays its text here.
std::string textValueText(Generator& g, const Expression* value);

// The C++ text of the value a text widget shows: a view-state member and a
// plain name read their global directly; no value is an empty text.
std::string textWidgetValue(Generator& g, const Expression* value);

// The weight and the face's path a text widget is drawn and measured in, as
// the inside of the emitted code's string literals: the weight "400" when
// its style names none, the path "" for the page's Tamil face.
std::string textWeightText(const TextStyle& style);
std::string textFontText(const TextStyle& style);

// The node number of a widget: unique in one generated file, handed out from
// a counter in the order the generator first asks for it.
unsigned long long nodeNumber(Generator& g, const WidgetNode* node);

// ----- colours and sizes (colours.cpp) ------------------------------------

// A channel as the integer byte of generated code: 255 x component,
// truncated toward zero in single precision.
int channelByte(float component);

// "nvgRGBA(r, g, b, a)" with the four channel bytes.
std::string rgbaText(const KovuraiColor& color);

// "nvgRGBAf(r, g, b, a)" with each component in the to_fstr form.
std::string rgbafText(const KovuraiColor& color);

// The C++ float expression of a size expression, or "" when it has no
// translation; `base` is the text a percentage is a fraction of.
std::string processPercentage(const Expression* expression, const std::string& base);

// ----- compile-time metrics (metrics.cpp) ---------------------------------

// Whether the metrics hold the size rule of the kind one of whose words is
// `widgetType` (widget_kinds.def; 0 by 0 is a rule too).
bool hasSizeRule(const std::string& widgetType);

// The width and height in pixels that layout code assumes for a widget
// subtree; 0 for a statement that is no widget and for kinds of no size.
float calculateWidgetWidth(const Statement* statement);
float calculateWidgetHeight(const Statement* statement);

// The horizontal and vertical factor of an alignment, each -1 (start),
// 0 (centre) or 1 (end); any value outside the nine gives (-1, -1).
std::pair<float, float> getAlignmentCoords(சீரமைப்பு_வகை alignment);

// A grid's column count before narrow windows cut it: "cols", else
// "குறுக்கு_எண்ணிக்கை" (the first present decides when it is a whole
// number), 2 without either; never below 1. Its gap between columns (or,
// `vertical`, between rows): "h_gap" ("v_gap"), which "கி_இவெ" ("நெ_இவெ")
// overrides, 10 without either. The metrics size a grid by them, the
// emitter draws it with them.
int gridColumns(const WidgetNode& grid);
float gridGap(const WidgetNode& grid, bool vertical);

// ----- shared conventions of the emitters (core.cpp) ----------------------

// A number in the output stream's default form (up to six significant
// digits, no suffix).
std::string plainNumber(float value);

// A whole number as a float literal: its digits and ".0f" (10 gives 10.0f,
// a million 1000000.0f).
std::string wholeNumberText(float value);

// An alignment factor: fixed, one decimal, "f" ("-1.0f").
std::string factorText(float factor);

// A colour property resolved at generation time: a text literal (hex when it
// starts with "#", else a name; an empty text gives none), a colour literal,
// or "நிறம்.<name>" of a known name. Anything else gives none.
std::optional<KovuraiColor> compileTimeColour(Generator& g, const Expression* value);

// A colour text (hex when it starts with "#", else a colour name).
KovuraiColor colourOfText(Generator& g, const std::string& text);

// The CSS colour text of a colour: "rgba(r,g,b,alpha)" with the channel
// bytes and the alpha in six decimals.
std::string cssColour(const KovuraiColor& colour);

// "(mx >= X && mx <= X + W && my >= Y && my <= Y + H)".
std::string hoverTest(const std::string& x, const std::string& y, const std::string& w, const std::string& h);

// The callback form of a click action: the value evaluated once and called
// when it is a function of no arguments; whatever it throws is swallowed.
// Each line is indented by `indent` spaces.
void writeCallbackAction(Generator& g, const Expression* value, int indent);
std::string callbackActionText(Generator& g, const Expression* value, int indent);

// Click values and on-press statements are logic code inside widget code:
// written with the widget-code depth at 0, so "#..." is a text there.
std::string logicExpressionText(Generator& g, const Expression* value);
void writeLogicStatement(Generator& g, const Statement* statement);

// The lines that cut a rounded rectangle (the names of its corner and size)
// out of the blurred rim around it and fill the rim with the shadow's paint
// (shadowPaint), each indented by `indent` spaces.
std::string shadowHole(const std::string& x, const std::string& y, const std::string& w, const std::string& h,
                       int indent);

// The lines of a page script that find the element of the page whose id is
// the script expression `id` in the variable `el` (declared with
// `declare`, "var" or "let"), or make one of the tag `tag` (a script
// expression), opening the block that sets a new one up; each indented by
// `indent` spaces.
std::string elementOfId(const std::string& declare, const std::string& el, const std::string& id,
                        const std::string& tag, int indent);

// The locals an animated widget's targets move, and its hover test.
struct AnimatedLocals {
    std::string width;
    std::string height;
    std::string x;
    std::string y;
    std::string radius;
    std::string hover;
};

// Whether an animation's trigger runs it while the pointer is over its widget.
bool isHoverTrigger(const std::string& trigger);

// The animation hook up to the number targets: animActive from the trigger,
// progress and curve value t, then one line per number target.
void writeAnimationHook(Generator& g, const WidgetNode& widget, const AnimatedLocals& locals);

// ----- the families' emitters, for the kind table -------------------------

// toggles.cpp
void emitCheckBox(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitRadioButton(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitSwitch(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitSlider(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitDropDown(Generator& g, const WidgetNode& widget, const Origin& origin);

// The size keys through the size expressions (widths of the forced width or
// the window, heights likewise) into the locals named, then a forced size
// over them; `height` may be nullptr for a widget of fixed height.
void writeSizeKeys(Generator& g, const WidgetNode& widget, const char* width, const char* height);

// The red mark and the message of an input whose id (`key`, a C++ string
// literal's inside) has an error: `box` the mark's rounded-rectangle
// arguments, `at` the message's top-left corner.
std::string inputErrorMark(const std::string& key, const std::string& box, const std::string& at);

// inputs.cpp
void emitTextField(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitPasswordField(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitSearchBar(Generator& g, const WidgetNode& widget, const Origin& origin);

// text_buttons.cpp
void emitText(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitButton(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitTextButton(Generator& g, const WidgetNode& widget, const Origin& origin);

// ----- children, sizes, scrolling and clipping (core.cpp) -----------------

// Whether an origin text is a literal zero ("0.0f", "0", "0.0"): the mark of
// a root, never assigned to.
bool isLiteralZero(const std::string& origin);

// Moves the parent's cursor named by `originY` to `value` at the end of a
// widget's block; nothing for a literal zero origin.
void writeCursorWriteBack(Generator& g, const std::string& originY, const std::string& value);

// The size a widget drew. Most widgets draw the size the metrics give them
// at generation time; the few whose size is known only when they are drawn
// (a text, button, text button or radio button, whose label is measured in
// its font, and a check box whose label says its width; a text the room of
// its line too; a tab bar, as wide as the window; a grid, whose columns
// follow the window; a wrap's lines; a password field, which its estimates
// give no size; a list view and a scrolling column or row, the room they
// have on the screen; a column holding any of these, a row holding one that
// says its width or its height, and a padding around a widget that says its
// size) say it at the end of their block, in g_drawnW and g_drawnH (-1
// where they say nothing). Their frame sets both to -1 first. A widget with
// a visibility flag says both: 0 by 0 while it is hidden, so that it takes
// no room, and its estimate on a side it says nothing of while it shows. An
// alert, which stands above the page, says 0 by 0 whether it shows or not.
// A row moves on by the width its child drew, a column, card or list down
// by the height; a column places and centres a child by the width it drew.
// A child of a column, row or card that takes no room along its axis takes
// no gap either.
struct DrawnSize {
    bool width = false;
    bool height = false;
};
DrawnSize drawnSize(const WidgetNode& widget);
// What the widget's kind says of itself, whatever its flag.
DrawnSize ownDrawnSize(const WidgetNode& widget);

// `text` (whole lines of a parent's code for one child) run only while the
// child shows, when it has a visibility flag: a wrap, a grid or a list
// gives a hidden child no place in its lines, its cells or its extent.
std::string whenShown(const WidgetNode& child, const std::string& text);

// The line that ends the block of a widget that says the size it drew:
// both globals set, "-1.0f" for a side it says nothing of.
std::string drawnSizeLine(const std::string& width, const std::string& height);

// A child that says the width it drew is placed by the width it drew in the
// last frame (its estimate before the first), kept per node: before the
// child the local named `width` takes the kept width, after it both take
// the width it drew. Nothing for a child that says no width.
void writeKeptWidthBefore(Generator& g, const WidgetNode& child, const std::string& width, int indent);
void writeKeptWidthAfter(Generator& g, const WidgetNode& child, const std::string& width, int indent);

// The right edge of the room a widget gives its children (g_roomRight):
// the parent's kept in the local roomRight, `right` (which may read it)
// set, then `children`, then the parent's put back.
void withRoomRight(Generator& g, const std::string& right, const std::function<void()>& children);

// After a child of a wrap's line or a grid's row that says its height
// (drawnSize), the line's height named `tallest` takes it when it is taller.
// A column is left out: it moves the cursor of the line it stands in itself.
void writeTallestDrawn(Generator& g, const WidgetNode& child, const std::string& tallest, int indent);

// After a child that says its height (drawnSize), the local named `height`,
// its estimate until then, takes the height it drew; nothing for another.
void writeDrawnHeight(Generator& g, const WidgetNode& child, const std::string& height, int indent);

// The forced-size protocol around a parent's children: the parent's forced
// size kept in locals (oldForcedW and oldForcedH, with a suffix where two
// keepings share a block), the size imposed on the children, and after them
// the kept size put back.
struct ForcedSize {
    int indent;          // spaces before each line
    std::string suffix;  // of the kept locals' names
    std::string width;   // imposed, "-1.0f" for none; "" imposes nothing and
    std::string height;  // the children see the parent's own forced size
    bool keptPerLine = false;           // each local kept on a line of its own
    const char* putBackNote = nullptr;  // each put back on a line of its own,
                                        // noting whose size it was
};

// The keeping and the imposed size, then `children` (which writes the
// children's text), then the kept size put back.
void withForcedSize(Generator& g, const ForcedSize& forced, const std::function<void()>& children);

// Emits one child with the forced-size protocol: the parent's forced size
// saved, `forcedWidth` and `forcedHeight` imposed (-1.0f for none), the
// child's text, the saved size put back; all in a block of its own, so
// nested saves never meet. A child that is no widget writes nothing.
void emitChild(Generator& g, const Statement* child, const Origin& origin, const std::string& forcedWidth = "-1.0f",
               const std::string& forcedHeight = "-1.0f");

// The size text of the first of the two keys present through
// processPercentage against `base`; "" when neither is present or the
// value has no size translation.
std::string explicitSizeText(const WidgetNode& widget, const char* styleKey, const char* plainKey,
                             const std::string& base);

// The to_fstr text of the first of the two keys present when it is an
// integer literal; "" otherwise (the first key present decides).
std::string integerSizeText(const WidgetNode& widget, const char* styleKey, const char* plainKey);

// The value under the first of the two keys present (the second may be
// nullptr), or nullptr.
const Expression* firstProperty(const WidgetNode& widget, const char* first, const char* second);

// The to_fstr text of an integer literal, "" for any other value (a minus
// sign makes an expression, not a literal).
std::string integerText(const Expression* value);

// "        float alignX = <f>;" and "        float alignY = <f>;".
void writeAlignmentFactors(Generator& g, சீரமைப்பு_வகை alignment);

// The text that `write` appends to the generator's output, taken out of it.
template <typename Write>
std::string writtenText(Generator& g, Write write) {
    std::stringstream text;
    text.imbue(std::locale::classic());
    text.swap(g.out);
    write();
    text.swap(g.out);
    return text.str();
}

// Drawing that lies above the whole page: queued with the locals it reads
// captured by value, run by the frame tail.
void writeOverlay(Generator& g, const std::string& body);

// Drawing that lies over the page's widgets and beneath the overlays (the
// bottom bar): queued likewise, drawn by the frame tail before them.
void writeOverPage(Generator& g, const std::string& body);

// A scroll region's rectangle (names of float locals), its node and the
// pre-computed content extent along its axis.
struct ScrollRegion {
    std::string x;
    std::string y;
    std::string w;
    std::string h;
    unsigned long long node;
    std::string content;
    bool horizontal;
    std::string barRight = "";  // a vertical bar's right edge; "" for the region's own
};

// Whether a column or row is written to scroll (உருளும்பட்டை : மெய்).
bool scrollsItself(const WidgetNode& widget);

// Whether a widget, or any widget it holds, reads the bottom edge of the
// room it is given (g_roomBottom): a scrolling column and a list view do,
// which take the room they have on the screen.
bool readsRoomBottom(const WidgetNode& widget);

// The strip beside its content a scrolling column sized by its content
// keeps for its bar, so that the bar is drawn over none of its children.
inline constexpr float SCROLL_BAR_ROOM = 10.0f;

// The scroll state of a region up to its children: content and visible
// extent, the per-node offset, the wheel under the pointer, the clamp and
// the scroll-to-id step. Gives the offset's name.
std::string writeScrollStart(Generator& g, const ScrollRegion& region);

// The scroll bar after the children, only while there is room to scroll.
void writeScrollBar(Generator& g, const ScrollRegion& region);

// Clip save and restore around a widget's children: a scroll region
// replaces the scissor, a box narrows it; the clip globals follow.
enum class ClipKind { Replace, Narrow };
void writeClipStart(Generator& g, ClipKind kind, const std::string& x, const std::string& y, const std::string& w,
                    const std::string& h);
void writeClipEnd(Generator& g);

// layout.cpp
void emitColumn(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitRow(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitStack(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitWrap(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitPage(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitSpacer(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitEmptyArea(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitFlexibleArea(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitPadding(Generator& g, const WidgetNode& widget, const Origin& origin);

// box.cpp
void emitBox(Generator& g, const WidgetNode& widget, const Origin& origin);

// media.cpp
void emitImage(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitAvatar(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitDivider(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitCard(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitSpinner(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitProgressBar(Generator& g, const WidgetNode& widget, const Origin& origin);

// An avatar's diameter comes from the first of its size keys present: a
// width or a height (a size expression), or a radius (an integer literal,
// doubled); the metrics read the same key the emitter draws with.
struct AvatarSizeKey {
    const char* name;
    enum Side { Width, Height, Radius } side;
};
extern const AvatarSizeKey AVATAR_SIZE_KEYS[6];
// The first of them the avatar has, with its value; nullptr for none.
const AvatarSizeKey* avatarSizeKey(const WidgetNode& avatar, const Expression*& value);

// lists.cpp
void emitListView(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitGridView(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitListTile(Generator& g, const WidgetNode& widget, const Origin& origin);
// overlays.cpp
void emitInfoBar(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitAlert(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitBottomBar(Generator& g, const WidgetNode& widget, const Origin& origin);
// The height of the strip along the window's bottom edge the bar covers.
inline constexpr const char* BOTTOM_BAR_HEIGHT = "64.0f";
void emitTabs(Generator& g, const WidgetNode& widget, const Origin& origin);
void emitSnackBar(Generator& g, const WidgetNode& widget, const Origin& origin);
// The snack bar as a value: a function that arms the frame tail's manager.
void writeSnackBarAction(Generator& g, const WidgetNode& bar);
