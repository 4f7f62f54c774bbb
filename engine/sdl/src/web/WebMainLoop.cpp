#include "WebMainLoop.hpp"

#include "engine/sdl/SdlFramePacer.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace engine::sdl::web {

namespace {

// The page's one loop, and whether it sleeps: no animation frames are asked for while nothing
// on the screen can change, until its next step's timer or the page wakes it (page.js calls
// vt_page_wake on input, a resize, the page being shown, a driver command).
struct PageLoop {
    SdlMainLoop::Callbacks callbacks;
    bool sleeping = false;
    long timer = 0;
};

// The loop, for the page's calls between frames; set once, for the page's life.
PageLoop* g_loop = nullptr;

void wakeLoop(PageLoop& loop) {
    if (!loop.sleeping) {
        return;
    }
    loop.sleeping = false;
    if (loop.timer != 0) {
        emscripten_clear_timeout(loop.timer);
        loop.timer = 0;
    }
    // The time slept reaches the timers now, before the input that woke the loop is handled
    // with the next animation frame.
    if (loop.callbacks.wake) {
        loop.callbacks.wake();
    }
    emscripten_resume_main_loop();
}

void onTimer(void* loop) {
    auto& page = *static_cast<PageLoop*>(loop);
    page.timer = 0;
    wakeLoop(page);
}

void sleepFor(PageLoop& loop, double seconds) {
    loop.sleeping = true;
    emscripten_pause_main_loop();
    // A loop with nothing scheduled still looks around now and then, as on the desktop.
    const double wait =
        std::isfinite(seconds) ? std::min(seconds, SdlFramePacer::LongestIdleWait) : SdlFramePacer::LongestIdleWait;
    loop.timer = emscripten_set_timeout(onTimer, std::ceil(wait * 1000.0), &loop);
}

void runFrame(void* loop) {
    auto& page = *static_cast<PageLoop*>(loop);
    if (!page.callbacks.frame()) {
        emscripten_cancel_main_loop();
        return;
    }
    const double idle = page.callbacks.idleSeconds ? page.callbacks.idleSeconds() : 0.0;
    if (idle > 0.0) {
        sleepFor(page, idle);
    }
}

// A hidden page gets no animation frames, and a hidden page may be frozen or closed without a
// further word: the game hears of its background now (and stores what it shows).
EM_BOOL onVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    if (event->hidden != 0) {
        static_cast<PageLoop*>(loop)->callbacks.handleEventsNow();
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
    PageLoop loop{std::move(callbacks)};
    g_loop = &loop;
    emscripten_set_visibilitychange_callback(&loop, EM_FALSE, onVisibilityChange);
    emscripten_set_main_loop_arg(runFrame, &loop, 0, EM_TRUE);
    __builtin_unreachable();
}

} // namespace engine::sdl::web

// The page calls this when anything happens that may change the screen; a loop that does not
// sleep ignores it.
extern "C" EMSCRIPTEN_KEEPALIVE void vt_page_wake() {
    if (engine::sdl::web::g_loop != nullptr) {
        engine::sdl::web::wakeLoop(*engine::sdl::web::g_loop);
    }
}

// The page calls this once the assets it downloads after the first frame are under /assets.
extern "C" EMSCRIPTEN_KEEPALIVE void vt_page_assets_arrived() {
    auto* loop = engine::sdl::web::g_loop;
    if (loop != nullptr && loop->callbacks.assetsArrived) {
        loop->callbacks.assetsArrived();
    }
    vt_page_wake();
}

// The page asks after each frame: the first frame drawn is the game's first on the screen.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned long vt_page_drawn_frames() {
    const auto* loop = engine::sdl::web::g_loop;
    return loop != nullptr && loop->callbacks.drawnFrames ? loop->callbacks.drawnFrames() : 0;
}

// The page calls this as it may be going away while still shown (beforeunload, pagehide): the
// game goes to the background now, as on hiding, and so stores what it shows; should the page
// stay, it comes back with the next frame (a sleeping loop wakes for it).
extern "C" EMSCRIPTEN_KEEPALIVE void vt_page_store_now() {
    auto* loop = engine::sdl::web::g_loop;
    if (loop == nullptr) {
        return;
    }
    engine::sdl::web::pushEvent(SDL_APP_WILLENTERBACKGROUND);
    loop->callbacks.handleEventsNow();
    engine::sdl::web::pushEvent(SDL_APP_DIDENTERFOREGROUND);
    vt_page_wake();
}
