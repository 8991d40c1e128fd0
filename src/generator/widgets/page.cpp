// The page frame of web applications: the sizing functions and the head of
// render_frame, one page block per web application (background, title, root
// widget), and the user-interface statements met outside a page (a logic
// section, the refresh statement, a widget written as a statement).
#include <fstream>
#include <string>

#include "property_keys.h"
#include "widgets.h"

namespace {

// Written in every build: widget code calls them, and they are plain C++.
const char* const SIZING_FUNCTIONS = R"(float responsiveW(float w, float winW, float margin = 40.0f) {
    if (w > winW - margin) return winW - margin;
    return w;
}

float responsiveTextSize(float baseSize, float winWidth) {
    float scale = winWidth / 1280.0f;
    if (scale < 0.65f) scale = 0.65f;
    if (scale > 1.3f) scale = 1.3f;
    return baseSize * scale;
}

)";

// The head of render_frame: window size (the room of the page's widgets
// ends at its right edge), modal test, the pointer kept from
// the page (while an alert shows or it is over an open list), the one click
// of this frame, text layer, screen-size globals, GL set-up and
// the start of the NanoVG frame.
const char* const FRAME_HEAD = R"(#ifdef __EMSCRIPTEN__
void render_frame() {
    float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });
    float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });
    g_roomRight = winWidth;
    int fbWidth = 0, fbHeight = 0;
    float pxRatio = 1.0f;

    g_block_background_clicks = false;
    for (const std::string& alertName : g_alert_names) {
        auto flag = global_vars.find(alertName);
        if (flag != global_vars.end() && flag->second.type() == typeid(bool) && std::any_cast<bool>(flag->second)) {
            g_block_background_clicks = true;
            break;
        }
    }
    _KovuraiKeepPointerFromPage(g_block_background_clicks);
    g_mouseClicked = EM_ASM_INT({ var c = window.mouseClicked; window.mouseClicked = 0; return c; });
    float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });
    float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });
    g_isHoveringH = g_nextHoveringH;
    g_nextHoveringH = false;
    EM_ASM(document.body.style.cursor = 'default');
    setupAndClearTextLayer();
    global_vars["திரை_அகலம்"] = (long double)winWidth;
    global_vars["திரை_உயரம்"] = (long double)winHeight;

    _KovuraiFitWindow((int)winWidth, (int)winHeight);
    glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
    pxRatio = winWidth > 0.0f ? (float)fbWidth / (float)winWidth : 1.0f;
    glViewport(0, 0, fbWidth, fbHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    nvgBeginFrame(vg, winWidth, winHeight, pxRatio);
    nvgSave(vg);

)";

// Reads the video file from the preloaded file system and plays it behind
// the transparent GL canvas. The path comes in as an argument, never as
// script text.
const char* const VIDEO_SETUP = R"(        EM_ASM({
            try {
                var data = FS.readFile(UTF8ToString($0));
                var url = URL.createObjectURL(new Blob([data], { type: 'video/mp4' }));
                var v = document.getElementById('kovuraiVideo');
                if (!v) {
                    v = document.createElement('video');
                    v.id = 'kovuraiVideo';
                    v.style.position = 'fixed';
                    v.style.top = '0';
                    v.style.left = '0';
                    v.style.width = '100vw';
                    v.style.height = '100vh';
                    v.style.objectFit = 'cover';
                    v.style.zIndex = '-1';
                    v.muted = true;
                    v.autoplay = true;
                    v.loop = true;
                    document.body.appendChild(v);
                }
                v.src = url;
                console.log('காணொளி வெற்றிகரமாக லோட் செய்யப்பட்டது!');
            } catch (e) {
                console.log('காணொளி பிழை:', e);
            }
        }, vPath.c_str());
)";


std::string pageName(const WidgetNode* header) {
    auto name = header ? dynamic_cast<const StringLiteral*>(property(*header, key::PAGE)) : nullptr;
    return name ? name->value : "home";
}

void writeBackgroundColour(Generator& g, const Expression* value) {
    auto colour = dynamic_cast<const ColorExpression*>(value);
    if (!colour)
        return;
    KovuraiColor c = colour->isHex ? g.parseKovuraiColor(colour->hex, true) : g.parseKovuraiColor(colour->colorName, false);
    g.out << "        nvgFillColor(vg, " << rgbafText(c) << ");\n";
    g.out << "        nvgFill(vg);\n";
    g.out << "        bgSet = true;\n";
}

void writeBackgroundImage(Generator& g, const Expression* path) {
    g.out << "        static int bgImgHandle = -1;\n";
    g.out << "        if (bgImgHandle == -1) {\n";
    g.out << "            std::string bgPath = fn_any_to_string(";
    g.visitExpression(path);
    g.out << ");\n";
    g.out << "            bgImgHandle = nvgCreateImage(vg, bgPath.c_str(), 0);\n";
    g.out << "        }\n";
    g.out << "        if (bgImgHandle > 0) {\n";
    g.out << "            NVGpaint bgPaint = nvgImagePattern(vg, 0, 0, winWidth, winHeight, 0.0f, bgImgHandle, 1.0f);\n";
    g.out << "            nvgBeginPath(vg);\n";
    g.out << "            nvgRect(vg, 0, 0, winWidth, winHeight);\n";
    g.out << "            nvgFillPaint(vg, bgPaint);\n";
    g.out << "            nvgFill(vg);\n";
    g.out << "            bgSet = true;\n";
    g.out << "        }\n";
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
    std::string flag = "videoInit_" + std::to_string(nodeNumber(g, header));
    g.out << "        #ifdef __EMSCRIPTEN__\n";
    g.out << "        static bool " << flag << " = false;\n";
    g.out << "        if (!" << flag << ") {\n";
    g.out << "            std::string vPath = fn_any_to_string(";
    g.visitExpression(path);
    g.out << ");\n";
    g.out << VIDEO_SETUP;
    g.out << "            " << flag << " = true;\n";
    g.out << "        }\n";
    g.out << "        nvgFillColor(vg, nvgRGBA(0, 0, 0, 0));\n";
    g.out << "        bgSet = true;\n";
    g.out << "        #endif\n";
}

void writeTitle(Generator& g, const Expression* title) {
    g.out << "        #ifdef __EMSCRIPTEN__\n";
    g.out << "        emscripten::val::global(\"document\").set(\"title\", fn_any_to_string(";
    g.visitExpression(title);
    g.out << "));\n";
    g.out << "        #endif\n";
}

}  // namespace

void Generator::generateWebBoilerplate(const ScreenConfig&) {
    out << SIZING_FUNCTIONS;
    out << FRAME_HEAD;
}

void Generator::visitWebAppNode(const WebAppNode* app) {
    auto header = dynamic_cast<const WidgetNode*>(app->header.get());
    std::string page = escape_cpp_string(pageName(header));
    out << "    if (g_currentPage == \"" << page << "\") {\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, 0, 0, winWidth, winHeight);\n";
    out << "        bool bgSet = false;\n";
    if (header) {
        writeBackgroundColour(*this, property(*header, key::BACKGROUND));
        if (const Expression* image = property(*header, key::BACKGROUND_IMAGE))
            writeBackgroundImage(*this, image);
        if (const Expression* video = property(*header, key::BACKGROUND_VIDEO))
            writeBackgroundVideo(*this, header, video);
    }
    out << "        if (!bgSet) nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n";
    out << "        nvgFill(vg);\n";
    if (header)
        if (const Expression* title = property(*header, key::PAGE_TITLE))
            writeTitle(*this, title);
    if (app->body)
        generateUI(app->body.get());
    out << "    } // page \"" << page << "\"\n";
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
