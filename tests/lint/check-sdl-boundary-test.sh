#!/bin/sh
# The SDL boundary check on small source trees: a tree that keeps SDL in its place passes, and
# each kind of leak fails with the offending file and line named.
# Usage: tests/lint/check-sdl-boundary-test.sh path/to/check-sdl-boundary.sh
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
. "$(dirname "$0")/verdict.sh"

# A tree where everything is where it belongs.
clean_tree() {
    tree=$1
    mkdir -p "$tree/engine/include/engine" "$tree/engine/src/sdl" "$tree/engine/sdl/include/engine_sdl" \
        "$tree/Classes" "$tree/plugins/src" "$tree/app" "$tree/tests"
    printf '#pragma once\n/// What the platform reported.\nstruct InputEvent {};\n' >"$tree/engine/include/engine/InputEvent.hpp"
    printf '#include "engine/InputEvent.hpp"\n' >"$tree/engine/src/Director.cpp"
    printf '#include <SDL.h>\nSDL_Window* window = nullptr;\nTTF_Font* font;\n' >"$tree/engine/src/sdl/SdlWindow.cpp"
    printf '#pragma once\n/// A window of SDL'"'"'s offscreen driver.\nclass SdlWindow {};\n' \
        >"$tree/engine/sdl/include/engine_sdl/SdlWindow.hpp"
    printf '#include "engine/InputEvent.hpp"\nint mixer_volume = 0;\nint kMix_level = 1;\n' >"$tree/Classes/Game.cpp"
    printf '#include "engine_sdl/SdlWindow.hpp"\n#include <SDL.h>\n' >"$tree/app/main.cpp"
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
expect native-type-in-core-header 1 engine/include/engine/Window.hpp 3 "struct SDL_Window;"
expect sdl-include-in-core-source 1 engine/src/Node.cpp 2 "#include <SDL.h>"
expect sdl2-include-in-game 1 Classes/Popup.cpp 1 "#include <SDL2/SDL_ttf.h>"
expect quoted-sdl-include-in-plugin 1 plugins/src/Ads.cpp 2 '#include "SDL_mixer.h"'
expect ttf-call-in-game 1 Classes/Label.cpp 5 "    TTF_SizeUTF8(font, text, &w, &h);"
expect mixer-call-in-plugin 1 plugins/src/Video.cpp 3 "Mix_PlayChannel(-1, chunk, 0);"
expect image-call-in-core 1 engine/src/Sprite.cpp 2 "auto* surface = IMG_Load(file);"
expect native-type-in-sdl-public-header 1 engine/sdl/include/engine_sdl/SdlInput.hpp 4 "union SDL_Event;"
expect sdl-layer-header-in-game 1 Classes/Scene.hpp 1 '#include "engine_sdl/SdlBackend.hpp"'
expect sdl-layer-header-in-core 1 engine/src/Director.cpp 2 "#include <engine_sdl/SdlWindow.hpp>"
expect sdl-word-in-core-comment 1 engine/include/engine/Backend.hpp 2 "/// Draws with SDL in the game."
expect sdl-class-in-game 1 Classes/Game.cpp 4 "engine::SdlBackend* backend = nullptr;"
expect sdl-header-in-c-file 1 plugins/src/glue.h 1 "#include <SDL_events.h>"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
