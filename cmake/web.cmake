# The browser build (emcmake): the libraries come from scripts/web's cache (PARKOUR_WEB_DEPS)
# under the target names the native build gets from Debian, so the layers' files stay as they are.
if(NOT PARKOUR_WEB_DEPS)
  message(FATAL_ERROR "the web build needs -DPARKOUR_WEB_DEPS=<folder>: run scripts/web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PARKOUR_WEB_DEPS}")
set(SDL2_DIR "${PARKOUR_WEB_DEPS}/lib/cmake/SDL2" CACHE PATH "" FORCE)

# What libc++ 13 lacks of C++20, filled in for our sources; C sources get nothing.
add_compile_options(-fexceptions
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-isystem ${PROJECT_SOURCE_DIR}/cmake/web/include>"
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/compat.h>")
# Clang's own warnings that GCC never gives: EM_ASM's $0, std::experimental's coroutines (all
# this toolchain has), typeid of a reference read through a call.
list(APPEND PARKOUR_WARNINGS -Wno-dollar-in-identifier-extension
     -Wno-deprecated-experimental-coroutine -Wno-potentially-evaluated-expression)
# A coroutine hands over to the next with a tail call. Only those: clang 14 also turns ordinary
# calls into tail calls that pass a struct by value from the caller's vanished frame.
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call)

set(web_include "${PARKOUR_WEB_DEPS}/include")
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
target_include_directories(glm::glm SYSTEM INTERFACE "${web_include}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_include}")
add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${web_include}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(SQLite::SQLite3 STATIC IMPORTED GLOBAL)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${PARKOUR_WEB_DEPS}/lib/libsqlite3.a")
target_include_directories(SQLite::SQLite3 SYSTEM INTERFACE "${web_include}")
# Debian's libstb: our sources compile the implementations they use; only its headers are needed.
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE "${web_include}")
# GLES 3 from Emscripten stands in for libepoxy's GL (cmake/web/epoxy/gl.h).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::EPOXY SYSTEM INTERFACE "${PROJECT_SOURCE_DIR}/cmake/web")
