#include "WebMainLoop.hpp"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace engine::sdl::web {

namespace {

void runFrame(void* loop) {
    auto& callbacks = *static_cast<SdlMainLoop::Callbacks*>(loop);
    const bool goOn = callbacks.frame();
    if (!goOn) {
        emscripten_cancel_main_loop();
    }
}

// The loop's callbacks, for the page's calls between frames; set once, for the page's life.
SdlMainLoop::Callbacks* g_loop = nullptr;

// A hidden page gets no animation frames, and a hidden page may be frozen or closed without a
// further word: the game hears of its background now (and stores what it shows).
EM_BOOL onVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    if (event->hidden != 0) {
        static_cast<SdlMainLoop::Callbacks*>(loop)->handleEventsNow();
    }
    return EM_FALSE;
}

void pushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

} // namespace

void runMainLoop(SdlMainLoop::Callbacks callbacks) {
    // With a simulated infinite loop the browser unwinds nothing: this frame, and the callers'
    // objects the callbacks refer to, stay alive for every later frame.
    g_loop = &callbacks;
    emscripten_set_visibilitychange_callback(&callbacks, EM_FALSE, onVisibilityChange);
    emscripten_set_main_loop_arg(runFrame, &callbacks, 0, EM_TRUE);
    __builtin_unreachable();
}

} // namespace engine::sdl::web

// The page calls this as it may be going away while still shown (beforeunload, pagehide): the
// game goes to the background now, as on hiding, and so stores what it shows; should the page
// stay, it comes back with the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void vt_page_store_now() {
    if (engine::sdl::web::g_loop == nullptr) {
        return;
    }
    engine::sdl::web::pushEvent(SDL_APP_WILLENTERBACKGROUND);
    engine::sdl::web::g_loop->handleEventsNow();
    engine::sdl::web::pushEvent(SDL_APP_DIDENTERFOREGROUND);
}
