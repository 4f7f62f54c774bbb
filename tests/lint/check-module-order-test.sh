#!/bin/sh
# The module-order check on small source trees: a tree whose includes all run down the order
# passes, and each include against it (and each module folder or link outside it) fails with the
# offending file and line named.
# Usage: tests/lint/check-module-order-test.sh path/to/check-module-order.py
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# shellcheck source-path=SCRIPTDIR source=verdict.sh
. "$(dirname "$0")/verdict.sh"

# header TREE MODULE NAME: a public header of an engine module.
header() {
    mkdir -p "$1/engine/$2/include/engine/$2" "$1/engine/$2/src"
    printf '#pragma once\nclass %s {};\n' "$3" >"$1/engine/$2/include/engine/$2/$3.hpp"
}

# A tree where every include runs down the order.
clean_tree() {
    tree=$1
    header "$tree" core Vec2
    header "$tree" render Backend
    header "$tree" scene Node
    header "$tree" actions MoveBy
    header "$tree" input EventDispatcher
    header "$tree" ui Button
    header "$tree" platform Director
    header "$tree" sdl SdlWindow
    mkdir -p "$tree/engine/sdl/src/web" "$tree/plugins/include/plugins" "$tree/plugins/src" "$tree/Classes" \
        "$tree/app/src" "$tree/app/web" "$tree/tests/engine"
    printf '#include "engine/scene/Node.hpp"\n#include "engine/core/Vec2.hpp"\n#include <vector>\n' \
        >"$tree/engine/actions/src/MoveBy.cpp"
    printf '#include "engine/actions/MoveBy.hpp"\n#include "engine/input/EventDispatcher.hpp"\n' \
        >"$tree/engine/ui/src/Button.cpp"
    printf '#pragma once\nvoid step();\n' >"$tree/engine/actions/src/ActionParts.hpp"
    printf '#include "ActionParts.hpp"\n' >"$tree/engine/actions/src/Sequence.cpp"
    printf '#include "engine/ui/Button.hpp"\n#include "engine/actions/MoveBy.hpp"\n' \
        >"$tree/engine/platform/src/Director.cpp"
    printf '#pragma once\n#include <SDL.h>\n' >"$tree/engine/sdl/src/Handles.hpp"
    printf '#include "Handles.hpp"\n#include "engine/platform/Director.hpp"\n' >"$tree/engine/sdl/src/SdlWindow.cpp"
    printf '#include "Handles.hpp"\n#include <emscripten/html5.h>\n' >"$tree/engine/sdl/src/web/Platform.cpp"
    printf '#pragma once\n#include "engine/ui/Button.hpp"\n' >"$tree/plugins/include/plugins/AdBanner.hpp"
    printf '#include "plugins/AdBanner.hpp"\n' >"$tree/plugins/src/AdBanner.cpp"
    printf '#pragma once\n#include "plugins/AdBanner.hpp"\n#include "engine/platform/Director.hpp"\n' \
        >"$tree/Classes/Popup.hpp"
    printf '#include "Popup.hpp"\n' >"$tree/Classes/Popup.cpp"
    printf '#pragma once\n#include "Popup.hpp"\n#include "engine/sdl/SdlWindow.hpp"\n' >"$tree/app/src/AppHost.hpp"
    printf '#include "AppHost.hpp"\n' >"$tree/app/main.cpp"
    printf '#include "AppHost.hpp"\n#include <emscripten/html5.h>\n' >"$tree/app/web/main.cpp"
    printf '#include "ActionParts.hpp"\n#include <SDL.h>\n#include "AppHost.hpp"\n' >"$tree/tests/engine/AnyTest.cpp"
    cat >"$tree/engine/CMakeLists.txt" <<'EOF'
vt_engine_module(core)
vt_engine_module(render LINKS core)
vt_engine_module(scene LINKS render core)
vt_engine_module(sdl LINKS platform input render core DIRS sdl/src/desktop)
EOF
}

# expect NAME STATUS FILE LINE TEXT [NAMED]: a clean tree plus TEXT as line LINE of FILE; the
# check must exit with STATUS and, when it fails, name NAMED (by default FILE:LINE:).
expect() {
    name=$1 status=$2 file=$3 line=$4 text=$5 named=${6:-$3:$4:}
    tree="$work/$name"
    clean_tree "$tree"
    mkdir -p "$(dirname "$tree/$file")"
    [ -f "$tree/$file" ] || : >"$tree/$file"
    # Pad the file to the line before, then add the text.
    while [ "$(wc -l <"$tree/$file")" -lt $((line - 1)) ]; do echo "// filler" >>"$tree/$file"; done
    printf '%s\n' "$text" >>"$tree/$file"
    set +e
    output=$(python3 "$check" "$tree" 2>&1)
    got=$?
    set -e
    verdict "$name" "$status" "$got" "$output" "$named"
}

expect clean-tree 0 engine/ui/src/Button.cpp 3 "// nothing more"
expect scene-includes-platform 1 engine/scene/src/Node.cpp 4 '#include "engine/platform/Director.hpp"' \
    'engine/scene/src/Node.cpp:4: #include "engine/platform/Director.hpp": engine/scene includes engine/platform, which is above it'
expect scene-header-includes-ui 1 engine/scene/include/engine/scene/Node.hpp 3 '#include "engine/ui/Button.hpp"'
expect core-header-includes-render 1 engine/core/include/engine/core/Vec2.hpp 3 '#include "engine/render/Backend.hpp"'
expect actions-include-input-beside-them 1 engine/actions/src/MoveBy.cpp 4 '#include "engine/input/EventDispatcher.hpp"' \
    "engine/actions/src/MoveBy.cpp:4: #include \"engine/input/EventDispatcher.hpp\": engine/actions includes engine/input, which is beside it"
expect ui-includes-platform 1 engine/ui/src/Button.cpp 3 '#include <engine/platform/Director.hpp>'
expect platform-includes-sdl-layer 1 engine/platform/src/Director.cpp 3 '#include "engine/sdl/SdlWindow.hpp"'
expect engine-includes-game 1 engine/ui/src/Button.cpp 3 '#include "Popup.hpp"'
expect engine-includes-plugin 1 engine/platform/src/Director.cpp 3 '#include "plugins/AdBanner.hpp"'
expect engine-includes-app 1 engine/sdl/src/SdlWindow.cpp 3 '#include "AppHost.hpp"'
expect plugin-includes-game 1 plugins/src/AdBanner.cpp 2 '#include "Popup.hpp"'
expect plugin-includes-sdl-layer 1 plugins/include/plugins/AdBanner.hpp 3 '#include "engine/sdl/SdlWindow.hpp"'
expect game-includes-app 1 Classes/Popup.cpp 2 '#include "AppHost.hpp"'
expect game-includes-sdl-layer 1 Classes/Popup.hpp 4 '#include "engine/sdl/SdlWindow.hpp"'
expect game-includes-sdl 1 Classes/Popup.cpp 2 '#include <SDL.h>'
expect game-includes-sdl2-folder 1 Classes/Grid.cpp 1 '#include <SDL2/SDL_ttf.h>'
expect plugin-includes-quoted-sdl 1 plugins/src/AdBanner.cpp 2 '#include "SDL_mixer.h"'
expect platform-includes-sdl 1 engine/platform/src/Audio.cpp 1 '#include <SDL_mixer.h>'
expect app-includes-sdl-past-its-layer 1 app/src/AppHost.cpp 1 '#include <SDL.h>'
expect game-includes-emscripten 1 Classes/Popup.cpp 2 '#include <emscripten/emscripten.h>'
expect internal-header-of-another-module 1 engine/ui/src/Text.cpp 1 '#include "../../actions/src/ActionParts.hpp"' \
    "engine/ui/src/Text.cpp:1: #include \"../../actions/src/ActionParts.hpp\": engine/ui includes an internal header of engine/actions"
expect game-includes-engine-internal-header 1 Classes/Grid.cpp 1 '#include "../engine/actions/src/ActionParts.hpp"'
expect old-include-form 1 Classes/Popup.cpp 2 '#include "engine/Node.hpp"' \
    'Classes/Popup.cpp:2: #include "engine/Node.hpp": names no header of the tree'
expect shipped-code-includes-a-test 1 Classes/Popup.cpp 2 '#include "../tests/engine/AnyTest.cpp"'
expect folder-outside-the-order 1 engine/extra/src/Extra.cpp 1 "// extra" "engine/extra/:"
expect module-linked-with-one-above 1 engine/CMakeLists.txt 5 "vt_engine_module(render LINKS scene core)"
expect module-linked-with-one-beside 1 engine/CMakeLists.txt 5 "vt_engine_module(input LINKS actions scene)"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
