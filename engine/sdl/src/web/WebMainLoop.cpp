#include "WebMainLoop.hpp"

#include "WebPage.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace engine::sdl::web {

namespace {

void runFrame(void* loop) {
    auto& callbacks = *static_cast<SdlMainLoop::Callbacks*>(loop);
    const bool goOn = callbacks.frame();
    // What the frame committed reaches IndexedDB a few milliseconds from now.
    flushStorage();
    if (!goOn) {
        emscripten_cancel_main_loop();
    }
}

// A hidden page gets no animation frames, and a hidden page may be frozen or closed without a
// further word: the game hears of its background now, and what that wrote is flushed.
EM_BOOL onVisibilityChange(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    if (event->hidden != 0) {
        static_cast<SdlMainLoop::Callbacks*>(loop)->handleEventsNow();
        flushStorage();
    }
    return EM_FALSE;
}

} // namespace

void runMainLoop(SdlMainLoop::Callbacks callbacks) {
    // With a simulated infinite loop the browser unwinds nothing: this frame, and the callers'
    // objects the callbacks refer to, stay alive for every later frame.
    emscripten_set_visibilitychange_callback(&callbacks, EM_FALSE, onVisibilityChange);
    emscripten_set_main_loop_arg(runFrame, &callbacks, 0, EM_TRUE);
    __builtin_unreachable();
}

} // namespace engine::sdl::web
