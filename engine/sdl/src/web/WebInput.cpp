#include "WebInput.hpp"

#include "engine/core/Log.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace engine::sdl::web {

namespace {

// One event type for the page, registered with SDL once (0 until then).
Uint32 g_cancelMarkerType = 0;

// Listens in the capture phase on the window, so it runs before SDL's handler on the canvas
// queues the lift of the same finger.
EM_BOOL onTouchCancel(int /*eventType*/, const EmscriptenTouchEvent* event, void* /*userData*/) {
    for (int i = 0; i < event->numTouches; ++i) {
        if (event->touches[i].isChanged == 0) {
            continue;
        }
        SDL_Event marker{};
        marker.type = g_cancelMarkerType;
        marker.user.code = static_cast<Sint32>(event->touches[i].identifier);
        SDL_PushEvent(&marker);
    }
    return EM_FALSE;
}

void pushKey(Uint32 type) {
    SDL_Event key{};
    key.type = type;
    key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    key.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&key);
}

} // namespace

void listenForTouchCancels() {
    if (g_cancelMarkerType != 0) {
        return;
    }
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) {
        Log::write("INPUT", "no event type left for touch cancels: a cancelled touch reads as lifted");
        return;
    }
    g_cancelMarkerType = type;
    emscripten_set_touchcancel_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onTouchCancel);
}

std::optional<SDL_FingerID> cancelledFinger(const SDL_Event& event) {
    if (g_cancelMarkerType == 0 || event.type != g_cancelMarkerType) {
        return std::nullopt;
    }
    return static_cast<SDL_FingerID>(event.user.code);
}

} // namespace engine::sdl::web

// The page calls this when the browser's back button or gesture took its history entry: the game
// hears the back key, pressed and released, with its next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void vt_page_back_pressed() {
    engine::sdl::web::pushKey(SDL_KEYDOWN);
    engine::sdl::web::pushKey(SDL_KEYUP);
}
