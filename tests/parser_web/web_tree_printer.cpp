/*
 * Turns a parsed program into indented text that the tests compare with an expected tree. The
 * statement printer picks a layout by node class and hands widgets to the widget printer, which
 * prints its children and on-press statements through the statement printer again, so the two
 * recurse through the tree with a growing depth. Expressions and ordinary statements go to the
 * shared printer. No state is kept between calls, and a change in spacing, field order or number
 * format here changes the expected trees of the tests.
 */
#include "web_tree_printer.h"

#include <locale>
#include <sstream>

#include "parse_helpers.h"
#include "tree_printer.h"

namespace {

// The classic locale keeps the decimal point and leaves out digit grouping whatever the global
// locale is. Whole values print without a fraction, so 16.0f gives "16" and 1.5f gives "1.5".
std::string number(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

std::string pad(int depth) { return std::string(static_cast<size_t>(depth) * 2, ' '); }

std::string withLine(const std::string& text, int line) {
    return text + (line != 0 ? " @" + std::to_string(line) : "") + "\n";
}

// The node class and the typed fields of a widget.
std::string widgetHead(const WidgetNode* w) {
    std::string head;
    if (auto n = dynamic_cast<const HeaderNode*>(w)) {
        head = "Header";
        // With autoFit set the width and height are not shown, so a test cannot see them in that
        // case.
        head += n->screen.autoFit ? " screen=auto" : " screen=" + number(n->screen.width) + "x" + number(n->screen.height);
    } else if (dynamic_cast<const ColumnNode*>(w)) {
        head = "Column";
    } else if (dynamic_cast<const RowNode*>(w)) {
        head = "Row";
    } else if (dynamic_cast<const ContainerNode*>(w)) {
        head = "Container";
    } else if (dynamic_cast<const ExpandedNode*>(w)) {
        head = "Expanded";
    } else if (dynamic_cast<const GridViewNode*>(w)) {
        head = "GridView";
    } else if (dynamic_cast<const ListViewNode*>(w)) {
        head = "ListView";
    } else if (auto n = dynamic_cast<const FlexibleNode*>(w)) {
        head = "Flexible flex=" + std::to_string(n->flex);
    } else if (auto n = dynamic_cast<const PaddingNode*>(w)) {
        head = "Padding padding=" + number(n->padding);
    } else if (auto n = dynamic_cast<const SnackBarNode*>(w)) {
        head = "SnackBar bg=" + n->background;
        // content points to one of the children, so it is found by comparing addresses and shown
        // as an index. With two widget messages the second gives content=1; a text message matches
        // no child and prints nothing.
        for (size_t i = 0; i < n->children.size(); ++i)
            if (n->children[i].get() == n->content) head += " content=" + std::to_string(i);
    } else {
        // Widget classes without a branch above end here and are told apart by widgetType alone,
        // as with "Widget அடுக்கி".
        head = "Widget";
    }
    head += " " + w->widgetType;
    // The alignment is printed as its enum number, so reordering the enum changes the expected
    // trees; மையம் shows as 4.
    if (w->alignment != சீரமைப்பு_வகை::மேல்_இடது) head += " align=" + std::to_string(static_cast<int>(w->alignment));
    return head;
}

// The text style, only where it differs from the defaults.
std::string textStyleLine(const TextStyle& style) {
    // Comparing with a freshly built style keeps the defaults in one place, the struct itself.
    TextStyle defaults;
    std::string text;
    if (style.color != defaults.color) text += " color=" + style.color;
    if (style.fontSize != defaults.fontSize) text += " size=" + number(style.fontSize);
    if (style.fontWeight != defaults.fontWeight) text += " weight=" + style.fontWeight;
    if (style.textAlign != defaults.textAlign) text += " align=" + style.textAlign;
    if (style.fontPath != defaults.fontPath) text += " font=" + style.fontPath;
    if (style.isUnderline) text += " underline";
    return text.empty() ? "" : "TextStyle" + text;
}

std::string animationLine(const AnimationNode& a) {
    std::string text = "Animation duration=" + number(a.duration) + " curve=" + a.curve;
    if (!a.trigger.empty()) text += " trigger=" + a.trigger;
    for (const auto& [key, value] : a.numberTargets) text += " " + key + "=" + number(value);
    for (const auto& [key, value] : a.colorTargets) text += " " + key + "='" + value + "'";
    return text;
}

void printWidget(std::string& out, const WidgetNode* w, int depth) {
    out += pad(depth) + withLine(widgetHead(w), w->line);
    std::string style = textStyleLine(w->textStyle);
    if (!style.empty()) out += pad(depth + 1) + style + "\n";
    if (w->animation) out += pad(depth + 1) + animationLine(*w->animation) + "\n";
    for (const auto& [key, value] : w->properties) {
        out += pad(depth + 1) + "Property " + key + "\n";
        out += printExpression(value.get(), depth + 2);
    }
    for (const StmtPtr& child : w->children) out += printWebStatement(child.get(), depth + 1);
    if (!w->onPress.empty()) {
        out += pad(depth + 1) + "OnPress\n";
        for (const StmtPtr& s : w->onPress) out += printWebStatement(s.get(), depth + 2);
    }
}

}  // namespace

std::string printWebStatement(const Statement* s, int depth) {
    std::string out;
    if (auto w = dynamic_cast<const WidgetNode*>(s)) {
        printWidget(out, w, depth);
    } else if (auto app = dynamic_cast<const WebAppNode*>(s)) {
        out += pad(depth) + withLine("WebApp " + app->name, s->line);
        // The order is fixed and an absent part prints "none", so a missing database section does
        // not shift the parts after it.
        for (const StmtPtr* part : {&app->databaseManager, &app->header, &app->body, &app->definition})
            out += part->get() ? printWebStatement(part->get(), depth + 1) : pad(depth + 1) + "none\n";
    } else if (auto logic = dynamic_cast<const LogicBlockNode*>(s)) {
        out += pad(depth) + "Logic\n";
        if (logic->block)
            for (const StmtPtr& statement : logic->block->statements) out += printWebStatement(statement.get(), depth + 1);
    } else if (auto read = dynamic_cast<const RTDBReadStatement*>(s)) {
        out += pad(depth) + withLine("RTDBRead", s->line);
        out += printExpression(read->path.get(), depth + 1);
        for (const StmtPtr& statement : read->body) out += printWebStatement(statement.get(), depth + 1);
    } else {
        out += printStatement(s, depth);
    }
    return out;
}

std::string printWebProgram(const Program& program) {
    std::string out;
    for (const StmtPtr& s : program.statements) out += printWebStatement(s.get(), 0);
    return out;
}

// The parse result is a temporary that lives until the end of this full expression, long enough
// for the printer to read the program by reference.
std::string webTreeOf(const std::string& source) { return printWebProgram(parseSource(source).program); }
