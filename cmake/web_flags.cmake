# The em++ of web builds and the flags a web program is built with, in one
# place. The toolchain's build compiles the web runtime objects and the
# precompiled header with KOVURAI_WEB_COMPILE_FLAGS, and hands both lists to
# the driver through the generated header web_flags.h, whose em++ line
# compiles every program with the same flags: clang takes a precompiled
# header only with the options it was made with, so a flag changed here
# changes every side at once.
#
#   KOVURAI_EMXX               em++, or false when it is not installed
#   KOVURAI_WEB_COMPILE_FLAGS  compiling: language, level, exceptions, nesting
#   KOVURAI_WEB_LINK_FLAGS     linking: the libraries and runtime methods
#                              a generated program needs
find_program(KOVURAI_EMXX em++)
# clang's limit of nested brackets, 256 by default, is far below what the
# parser takes (a console program's brackets thousands deep, widgets inside
# one another, each a few levels of the generated file); g++ has none.
set(KOVURAI_WEB_COMPILE_FLAGS -std=c++17 -O1 -fexceptions -fbracket-depth=16384)
set(KOVURAI_WEB_LINK_FLAGS --bind -sUSE_GLFW=3 -sFULL_ES2=1 -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap)

# A CMake list as the items of a C++ initializer list of text literals.
function(kovurai_cxx_text_list out)
  set(items "")
  foreach(flag ${ARGN})
    list(APPEND items "\"${flag}\"")
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
