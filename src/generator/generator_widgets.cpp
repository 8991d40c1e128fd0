// Pages and widgets of web applications. The drawing code of pages and
// widgets comes with the web build; what is here lets a console program
// that holds widget statements, refresh statements or logic sections build.
#include "generator.h"

void Generator::generateWebBoilerplate(const ScreenConfig&) {
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "void render_frame() {\n";
}

void Generator::visitWebAppNode(const WebAppNode*) {}

void Generator::visitWidgetNode(const WidgetNode* widget) {
    if (widget->widgetType == "உரை")
        genTextWidget(widget);
    else if (widget->widgetType == "பொத்தான்")
        genButtonWidget(widget);
    else if (widget->widgetType == "நெடுவரிசை")
        genColumnWidget(widget);
}

void Generator::generateUI(const Statement* statement) {
    if (auto widget = dynamic_cast<const WidgetNode*>(statement))
        generateWidgetCode(widget, "0.0f", "0.0f");
}

void Generator::generateWidgetCode(const WidgetNode*, std::string, std::string) {}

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

void Generator::visitColorExpression(const ColorExpression* color) {
    KovuraiColor c = color->isHex ? parseKovuraiColor(color->hex, true) : parseKovuraiColor(color->colorName, false);
    out << "nvgRGBA(" << static_cast<int>(c.r * 255) << ", " << static_cast<int>(c.g * 255) << ", "
        << static_cast<int>(c.b * 255) << ", " << static_cast<int>(c.a * 255) << ")";
}

static int hexByte(const std::string& text, size_t at) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 0;
    };
    return digit(text[at]) * 16 + digit(text[at + 1]);
}

KovuraiColor Generator::parseKovuraiColor(std::string text, bool isHex) {
    const KovuraiColor black = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!isHex) {
        auto found = kovurai_colors.find(text);
        return found == kovurai_colors.end() ? black : found->second;
    }
    if (!text.empty() && text[0] == '#')
        text.erase(0, 1);
    if (text.size() == 8)
        return {hexByte(text, 0) / 255.0f, hexByte(text, 2) / 255.0f, hexByte(text, 4) / 255.0f,
                hexByte(text, 6) / 255.0f};
    if (text.size() > 5)
        return {hexByte(text, 0) / 255.0f, hexByte(text, 2) / 255.0f, hexByte(text, 4) / 255.0f, 1.0f};
    return black;
}

void Generator::genTextWidget(const WidgetNode*) {}
void Generator::genButtonWidget(const WidgetNode*) {}

void Generator::genColumnWidget(const WidgetNode* widget) {
    for (const auto& child : widget->children)
        visitStatement(child.get());
}
