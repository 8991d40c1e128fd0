// The headers every web build's generated file includes, for the
// precompiled header of web builds (kovurai_web.pch beside it in the
// install tree's include folder). Keep it to headers: what it declares is
// seen by every web build, and an include missing here only costs time.
#pragma once

#include "kovurai_standard.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <emscripten/bind.h>
#include <cstring>
#include "nanovg.h"
#include "nanosvg.h"
#include "nanosvgrast.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include "error_codes.h"
#include "error_handler.h"

#include <climits>
#include <unordered_map>
#include <random>

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include "nanovg_gl.h"
