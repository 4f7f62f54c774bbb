# The browser build's libraries: static archives that web/deps.sh built with emscripten into
# VT_WEB_PREFIX, under the target names the desktop build gets from pkg-config. Archives are
# named by their full path, since emcc answers -lSDL2 and the like with its own ports, which
# download.
set(VT_WEB_PREFIX "" CACHE PATH "Install prefix of the libraries built by web/deps.sh")
if(NOT EXISTS "${VT_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No libraries in VT_WEB_PREFIX='${VT_WEB_PREFIX}': run web/deps.sh (./dev web does)")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${VT_WEB_PREFIX}/include/SDL2;${VT_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${VT_WEB_PREFIX}/lib/libSDL2_image.a;${VT_WEB_PREFIX}/lib/libSDL2_ttf.a;${VT_WEB_PREFIX}/lib/libfreetype.a;${VT_WEB_PREFIX}/lib/libSDL2.a")

# A static build has no library to open when audio starts: the mixer is linked.
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2_MIXER PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${VT_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${VT_WEB_PREFIX}/lib/libSDL2_mixer.a;PkgConfig::SDL2")
set(VT_LINK_MIXER ON)

set(RAPIDJSON_INCLUDE_DIR "${VT_WEB_PREFIX}/include")
