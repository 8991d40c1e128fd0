// The page frame of web applications: the sizing functions and the head of
// render_frame, one page block per web application (background, title, root
// widget), and the user-interface statements met outside a page (a logic
// section, the refresh statement, a widget written as a statement).
#include <fstream>
#include <string>

#include "property_keys.h"
#include "template_fill.h"
#include "widget_snippets.h"
#include "widgets.h"

namespace {

std::string pageName(const WidgetNode* header) {
    auto name = header ? dynamic_cast<const StringLiteral*>(property(*header, key::PAGE)) : nullptr;
    return name ? name->value : "home";
}

void writeBackgroundColour(Generator& g, const Expression* value) {
    auto colour = dynamic_cast<const ColorExpression*>(value);
    if (!colour)
        return;
    KovuraiColor c = colour->isHex ? g.parseKovuraiColor(colour->hex, true) : g.parseKovuraiColor(colour->colorName, false);
    g.out << fillTemplate(snippet::BACKGROUND_COLOUR, {{"colour", rgbafText(c)}});
}

void writeBackgroundImage(Generator& g, const Expression* path) {
    g.out << fillTemplate(snippet::BACKGROUND_IMAGE, {{"path", g.expressionText(path)}});
}

// A literal path must name a file that opens now; a computed one is set up
// as it is on the first frame of the page.
void checkVideoPath(Generator& g, const Expression* path) {
    auto literal = dynamic_cast<const StringLiteral*>(path);
    if (literal && !std::ifstream(literal->value).is_open())
        g.பிழை("ஒவெ-254", literal->line, "ஊடகப் பிழை: காணொளியின் முகவரி சரியாக இல்லை (" + literal->value + ")");
}

void writeBackgroundVideo(Generator& g, const WidgetNode* header, const Expression* path) {
    checkVideoPath(g, path);
    g.out << fillTemplate(snippet::BACKGROUND_VIDEO, {{"flag", "videoInit_" + std::to_string(nodeNumber(g, header))},
                                                      {"path", g.expressionText(path)},
                                                      {"element", elementOfId("var", "v", "'kovuraiVideo'", "'video'", 16)}});
}

void writeTitle(Generator& g, const Expression* title) {
    g.out << fillTemplate(snippet::PAGE_TITLE, {{"title", g.expressionText(title)}});
}

}  // namespace

void Generator::generateWebBoilerplate(const ScreenConfig&) {
    out << snippet::SIZING_FUNCTIONS;
    out << snippet::FRAME_HEAD;
}

void Generator::visitWebAppNode(const WebAppNode* app) {
    auto header = dynamic_cast<const WidgetNode*>(app->header.get());
    Places page = {{"page", escape_cpp_string(pageName(header))}};
    out << fillTemplate(snippet::PAGE_OPEN, page);
    if (header) {
        writeBackgroundColour(*this, property(*header, key::BACKGROUND));
        if (const Expression* image = property(*header, key::BACKGROUND_IMAGE))
            writeBackgroundImage(*this, image);
        if (const Expression* video = property(*header, key::BACKGROUND_VIDEO))
            writeBackgroundVideo(*this, header, video);
    }
    out << snippet::PAGE_BACKGROUND_END;
    if (header)
        if (const Expression* title = property(*header, key::PAGE_TITLE))
            writeTitle(*this, title);
    if (app->body)
        generateUI(app->body.get());
    out << fillTemplate(snippet::PAGE_CLOSE, page);
}

void Generator::generateUI(const Statement* statement) {
    if (auto widget = dynamic_cast<const WidgetNode*>(statement))
        generateWidgetCode(widget, "0.0f", "0.0f");
}

void Generator::visitLogicBlockNode(const LogicBlockNode* logic) {
    if (logic->block)
        for (const auto& statement : logic->block->statements)
            visitStatement(statement.get());
}

void Generator::visitSetStateStatement(const SetStateStatement*) {
    out << "// UI-ஐப் புதுப்பித்தல்\n";
    indent();
    out << "updateUI();\n";
}

// ----- widgets written as statements ------------------------------------

void Generator::visitWidgetNode(const WidgetNode* widget) {
    if (widget->widgetType == kind::TEXT)
        genTextWidget(widget);
    else if (widget->widgetType == kind::BUTTON)
        genButtonWidget(widget);
    else if (widget->widgetType == kind::COLUMN)
        genColumnWidget(widget);
}

// Draws on the text layer for the frame it runs in (the layer is emptied at
// the start of every frame).
void Generator::genTextWidget(const WidgetNode* widget) {
    out << "#ifdef __EMSCRIPTEN__\n";
    indent();
    out << "drawFixedText(50, 50, ";
    if (const Expression* text = property(*widget, key::TEXT)) {
        out << "fn_any_to_string(";
        visitExpression(text);
        out << ")";
    } else {
        out << "std::string()";
    }
    out << ".c_str(), \"black\", 20.0f, \"left\");\n";
    out << "#endif\n";
}

void Generator::genButtonWidget(const WidgetNode*) {}

void Generator::genColumnWidget(const WidgetNode* widget) {
    for (const auto& child : widget->children)
        visitStatement(child.get());
}
