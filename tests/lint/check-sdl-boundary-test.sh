#!/bin/sh
# The SDL boundary check on small source trees: a tree that keeps SDL in its place passes, and
# each kind of leak fails with the offending file and line named.
# Usage: tests/lint/check-sdl-boundary-test.sh path/to/check-sdl-boundary.sh
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# shellcheck source-path=SCRIPTDIR source=verdict.sh
. "$(dirname "$0")/verdict.sh"

# A tree where everything is where it belongs.
clean_tree() {
    tree=$1
    mkdir -p "$tree/engine/input/include/engine/input" "$tree/engine/platform/src" "$tree/engine/sdl/src/web" \
        "$tree/engine/sdl/src/desktop" "$tree/engine/sdl/include/engine/sdl" "$tree/Classes" "$tree/plugins/src" \
        "$tree/app" "$tree/tests"
    printf '#pragma once\n/// What the platform reported.\nstruct InputEvent {};\n' \
        >"$tree/engine/input/include/engine/input/InputEvent.hpp"
    printf '#include "engine/input/InputEvent.hpp"\n' >"$tree/engine/platform/src/Director.cpp"
    printf '#include <SDL.h>\nSDL_Window* window = nullptr;\nTTF_Font* font;\n' >"$tree/engine/sdl/src/SdlWindow.cpp"
    printf '#include "Platform.hpp"\nvoid delay(unsigned ms) { SDL_Delay(ms); }\n' >"$tree/engine/sdl/src/desktop/Platform.cpp"
    printf '#include <SDL.h>\nSDL_FingerID finger;\n' >"$tree/engine/sdl/src/web/WebInput.hpp"
    printf '#pragma once\n/// A window of SDL'"'"'s offscreen driver.\nclass SdlWindow {};\n' \
        >"$tree/engine/sdl/include/engine/sdl/SdlWindow.hpp"
    printf '#include "engine/input/InputEvent.hpp"\nint mixer_volume = 0;\nint kMix_level = 1;\n' >"$tree/Classes/Game.cpp"
    printf '#include "engine/sdl/SdlWindow.hpp"\n#include <SDL.h>\n' >"$tree/app/main.cpp"
    printf '#include <SDL_image.h>\n' >"$tree/tests/ShotTest.cpp"
    printf 'SDL_Window in a note\n' >"$tree/Classes/NOTES.txt"
}

# expect NAME STATUS FILE LINE TEXT: a clean tree plus TEXT as line LINE of FILE; the check must
# exit with STATUS and, when it fails, name FILE:LINE.
expect() {
    name=$1 status=$2 file=$3 line=$4 text=$5
    tree="$work/$name"
    clean_tree "$tree"
    mkdir -p "$(dirname "$tree/$file")"
    [ -f "$tree/$file" ] || : >"$tree/$file"
    # Pad the file to the line before, then add the text.
    while [ "$(wc -l <"$tree/$file")" -lt $((line - 1)) ]; do echo "// filler" >>"$tree/$file"; done
    printf '%s\n' "$text" >>"$tree/$file"
    set +e
    output=$(sh "$check" "$tree" 2>&1)
    got=$?
    set -e
    verdict "$name" "$status" "$got" "$output" "$file:$line:"
}

expect clean-tree 0 Classes/Game.cpp 4 "// nothing more"
expect native-type-in-core-header 1 engine/core/include/engine/core/Window.hpp 3 "struct SDL_Window;"
expect sdl-include-in-scene-source 1 engine/scene/src/Node.cpp 2 "#include <SDL.h>"
expect sdl-include-in-platform-header 1 engine/platform/include/engine/platform/AudioEngine.hpp 1 '#include "SDL_mixer.h"'
expect sdl2-include-in-game 1 Classes/Popup.cpp 1 "#include <SDL2/SDL_ttf.h>"
expect quoted-sdl-include-in-plugin 1 plugins/src/Ads.cpp 2 '#include "SDL_mixer.h"'
expect ttf-call-in-game 1 Classes/Label.cpp 5 "    TTF_SizeUTF8(font, text, &w, &h);"
expect mixer-call-in-plugin 1 plugins/src/Video.cpp 3 "Mix_PlayChannel(-1, chunk, 0);"
expect image-call-in-scene 1 engine/scene/src/Sprite.cpp 2 "auto* surface = IMG_Load(file);"
expect native-type-in-sdl-public-header 1 engine/sdl/include/engine/sdl/SdlInput.hpp 4 "union SDL_Event;"
expect sdl-layer-header-in-game 1 Classes/Scene.hpp 1 '#include "engine/sdl/SdlBackend.hpp"'
expect sdl-layer-header-in-platform 1 engine/platform/src/Director.cpp 2 "#include <engine/sdl/SdlWindow.hpp>"
expect sdl-word-in-render-comment 1 engine/render/include/engine/render/Backend.hpp 2 "/// Draws with SDL in the game."
expect sdl-class-in-game 1 Classes/Game.cpp 4 "engine::SdlBackend* backend = nullptr;"
expect sdl-header-in-c-file 1 plugins/src/glue.h 1 "#include <SDL_events.h>"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
