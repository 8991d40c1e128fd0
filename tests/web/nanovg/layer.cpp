// The layer's own canvas beside a GLFW window whose WebGL context holds the
// GL canvas, as in generated pages: laid over the GL canvas at the device
// pixel ratio, letting pointer events through, and cleared by every frame.
#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "common.h"

int main() {
    web_report("glfw", glfwInit());
    GLFWwindow* window = glfwCreateWindow(200, 150, "layer", nullptr, nullptr);
    web_report("window", window != nullptr);
    if (window) glfwMakeContextCurrent(window);

    NVGcontext* vg = startFrame(2.0f);
    fillRect(vg, 100, 100, 20, 20, nvgRGBA(255, 0, 0, 255));
    nvgEndFrame(vg);

    nvgBeginFrame(vg, 200, 150, 2.0f);
    fillRect(vg, 10, 10, 20, 20, nvgRGBA(0, 0, 255, 255));

    // A gradient follows the same scale: solid inside its box, clear beyond.
    nvgBeginPath(vg);
    nvgRect(vg, 40, 40, 60, 40);
    nvgFillPaint(vg, nvgBoxGradient(vg, 50, 50, 40, 20, 0, 2, nvgRGBA(0, 128, 0, 255), nvgRGBA(0, 128, 0, 0)));
    nvgFill(vg);
    nvgEndFrame(vg);
    web_done();
}
