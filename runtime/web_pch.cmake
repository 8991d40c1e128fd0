# The precompiled header of web builds, made once by em++ into the install
# tree's include folder as kovurai_web.pch. The driver hands it to em++ with
# -include-pch when it is there (src/main/emcc_arguments.cpp), and builds
# again without it when em++ refuses it (another em++, a header changed
# since; src/main/web_build.cpp).
#
# KOVURAI_WEB_PCH_HEADER names the one header precompiled; to precompile
# another, point it at that header's installed copy and list the target that
# installs it in KOVURAI_WEB_PCH_AFTER. The flags are the compile flags of the
# driver's em++ line (cmake/web_flags.cmake): clang takes a precompiled
# header only with the options it was made with.
#
# -fpch-instantiate-templates makes the header's own template instances (the
# value map's, the dynamic values', the strings') once, in the precompiled
# header, instead of in every web build that reads it: a third of a small
# program's front end.
#
# Included from the top-level CMakeLists.txt after every area, so that the
# targets installing the headers it reads are all known.
if(NOT KOVURAI_EMXX OR NOT TARGET kovurai_nanovg_web OR NOT TARGET kovurai_prelude_install
   OR NOT TARGET kovurai_error_handler_install)
  return()
endif()

set(KOVURAI_WEB_PCH_HEADER ${KOVURAI_INCLUDE_DIR}/kovurai_prelude.h)
set(KOVURAI_WEB_PCH_AFTER kovurai_prelude_install kovurai_error_handler_install kovurai_nanovg_web)
set(KOVURAI_WEB_PCH ${KOVURAI_INCLUDE_DIR}/kovurai_web.pch)
set(KOVURAI_WEB_PCH_FLAGS ${KOVURAI_WEB_COMPILE_FLAGS} -I${KOVURAI_INCLUDE_DIR} -I${KOVURAI_INCLUDE_DIR}/nanovg)

# The depfile lists every header read, the system's own too, so a change to
# any of them makes the header again. Written under a fresh name first: a
# build that stops half-way never leaves a broken header in place.
add_custom_command(OUTPUT ${KOVURAI_WEB_PCH}
  COMMAND ${KOVURAI_EMXX} ${KOVURAI_WEB_PCH_FLAGS} -fpch-instantiate-templates -x c++-header ${KOVURAI_WEB_PCH_HEADER}
          -MD -MF ${CMAKE_BINARY_DIR}/kovurai_web.pch.d -MT ${KOVURAI_WEB_PCH} -o ${KOVURAI_WEB_PCH}.new
  COMMAND ${CMAKE_COMMAND} -E rename ${KOVURAI_WEB_PCH}.new ${KOVURAI_WEB_PCH}
  DEPENDS ${KOVURAI_WEB_PCH_HEADER}
  DEPFILE ${CMAKE_BINARY_DIR}/kovurai_web.pch.d
  COMMENT "Precompiling the headers of web builds with em++"
  VERBATIM)
add_custom_target(kovurai_web_pch ALL DEPENDS ${KOVURAI_WEB_PCH})
add_dependencies(kovurai_web_pch ${KOVURAI_WEB_PCH_AFTER})
