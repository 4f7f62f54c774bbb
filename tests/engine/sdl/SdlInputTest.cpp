#include "engine/sdl/SdlInput.hpp"

#include "InputTranslator.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event wheel(float x, float y, int mouseX, int mouseY, Uint32 which = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.x = static_cast<Sint32>(x);
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.direction = direction;
    event.wheel.mouseX = mouseX;
    event.wheel.mouseY = mouseY;
    return event;
}

SDL_Event plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

std::string describe(const InputEvent& event) {
    const auto at = [&event](const char* name) {
        return std::string(name) + " " + std::to_string(std::lround(event.position.x)) + "," +
               std::to_string(std::lround(event.position.y));
    };
    const std::string key(engine::keyCodeName(event.key));
    switch (event.type) {
    case InputEvent::Type::TouchDown:
        return at("TouchDown");
    case InputEvent::Type::TouchMove:
        return at("TouchMove");
    case InputEvent::Type::TouchUp:
        return at("TouchUp");
    case InputEvent::Type::TouchCancel:
        return at("TouchCancel");
    case InputEvent::Type::KeyDown:
        return std::string("KeyDown ") + key;
    case InputEvent::Type::KeyUp:
        return std::string("KeyUp ") + key;
    case InputEvent::Type::Background:
        return "Background";
    case InputEvent::Type::Foreground:
        return "Foreground";
    case InputEvent::Type::Scroll: {
        char amount[48];
        std::snprintf(amount, sizeof amount, " by %.2f,%.2f", event.scroll.x, event.scroll.y);
        return at("Scroll") + amount;
    }
    case InputEvent::Type::Resized:
        return "Resized " + std::to_string(std::lround(event.frameSize.width)) + "x" +
               std::to_string(std::lround(event.frameSize.height));
    case InputEvent::Type::Exposed:
        return "Exposed";
    case InputEvent::Type::Quit:
        return "Quit";
    }
    return "?";
}

TEST(InputTranslator, TranslatesSdlEventsIntoOneEngineEventStream) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> input;
        std::vector<std::string> expected;
    };
    // The window is 100 x 200 units drawn as 200 x 400 pixels, as on a high-DPI screen.
    const Case cases[] = {
        {"mouse press, drag and release in frame pixels",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(15, 25), mouseButton(SDL_MOUSEBUTTONUP, 15, 25)},
         {"TouchDown 20,40", "TouchMove 30,50", "TouchUp 30,50"}},
        {"mouse motion without a press", {mouseMotion(5, 5)}, {}},
        {"other mouse buttons",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), mouseMotion(12, 12),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT)},
         {}},
        {"mouse events made up from touches",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMotion(12, 12, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 12, 12, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"finger positions are fractions of the frame",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         {"TouchDown 100,100", "TouchMove 100,200", "TouchUp 100,200"}},
        {"a second finger while the first is down",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
          finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f), finger(SDL_FINGERUP, 1, 0.2f, 0.2f)},
         {"TouchDown 20,40", "TouchMove 40,80", "TouchUp 40,80"}},
        {"the mouse while a finger is down",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50), mouseMotion(60, 60),
          mouseButton(SDL_MOUSEBUTTONUP, 60, 60), finger(SDL_FINGERUP, 1, 0.1f, 0.1f)},
         {"TouchDown 20,40", "TouchUp 20,40"}},
        {"touches made up from the mouse",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
         {}},
        {"escape and the platform back key are the back key",
         {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK),
          key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_HOME), key(SDL_KEYUP, SDLK_a)},
         {"KeyDown back", "KeyUp back", "KeyDown back", "KeyUp back", "KeyUp other", "KeyUp other"}},
        {"key repeats", {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1)}, {"KeyDown back"}},
        {"the keys of keyboard play",
         {key(SDL_KEYUP, SDLK_LEFT), key(SDL_KEYUP, SDLK_RIGHT), key(SDL_KEYUP, SDLK_UP), key(SDL_KEYUP, SDLK_DOWN),
          key(SDL_KEYUP, SDLK_SPACE), key(SDL_KEYUP, SDLK_TAB)},
         {"KeyUp left", "KeyUp right", "KeyUp up", "KeyUp down", "KeyUp space", "KeyUp tab"}},
        {"both Return keys and the keypad's Enter are enter",
         {key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN), key(SDL_KEYUP, SDLK_KP_ENTER),
          key(SDL_KEYUP, SDLK_RETURN2)},
         {"KeyDown enter", "KeyUp enter", "KeyUp enter", "KeyUp enter"}},
        {"Tab with either Shift is the way back; other modifiers leave it Tab",
         {key(SDL_KEYDOWN, SDLK_TAB, 0, KMOD_LSHIFT), key(SDL_KEYUP, SDLK_TAB, 0, KMOD_RSHIFT),
          key(SDL_KEYUP, SDLK_TAB, 0, KMOD_NUM | KMOD_CAPS), key(SDL_KEYUP, SDLK_LEFT, 0, KMOD_SHIFT)},
         {"KeyDown backtab", "KeyUp backtab", "KeyUp tab", "KeyUp left"}},
        {"minimising and restoring",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {"Background", "Foreground"}},
        {"restoring from maximised",
         {windowEvent(SDL_WINDOWEVENT_MAXIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {}},
        // The browser's build hears these as its page's background and foreground.
        {"a desktop window hidden and shown again stays in the foreground",
         {windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN)},
         {}},
        {"events of the application's own types", {plain(SDL_USEREVENT)}, {}},
        {"window and application events of one trip to the background",
         {plain(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_MINIMIZED), plain(SDL_APP_DIDENTERFOREGROUND),
          windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {"Background", "Foreground"}},
        {"going to the background during a touch",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseMotion(20, 10), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          mouseButton(SDL_MOUSEBUTTONUP, 20, 10)},
         {"TouchDown 20,20", "TouchMove 40,20", "TouchCancel 40,20", "Background"}},
        {"losing focus during a touch",
         {finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          finger(SDL_FINGERUP, 3, 0.5f, 0.5f), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         {"TouchDown 100,200", "TouchCancel 100,200"}},
        {"resizing reports the frame in pixels",
         {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 150, 300)},
         {"Resized 300x600"}},
        {"a window uncovered must be shown again", {windowEvent(SDL_WINDOWEVENT_EXPOSED)}, {"Exposed"}},
        {"closing", {plain(SDL_QUIT)}, {"Quit"}},
        {"mouse wheel notches at the pointer in frame pixels",
         {wheel(0.0f, 1.0f, 10, 20), wheel(0.0f, -2.0f, 50, 100)},
         {"Scroll 20,40 by 0.00,1.00", "Scroll 100,200 by 0.00,-2.00"}},
        {"touchpad fractions and sideways scrolls",
         {wheel(0.0f, 0.25f, 30, 40), wheel(-0.5f, 0.0f, 30, 40)},
         {"Scroll 60,80 by 0.00,0.25", "Scroll 60,80 by -0.50,0.00"}},
        {"natural scrolling is taken as the desktop turned it",
         {wheel(0.0f, -1.0f, 10, 10, 0, SDL_MOUSEWHEEL_FLIPPED)},
         {"Scroll 20,20 by 0.00,-1.00"}},
        {"a wheel during a touch leaves the touch alone",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), wheel(0.0f, 1.0f, 10, 10), mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
         {"TouchDown 20,20", "Scroll 20,20 by 0.00,1.00", "TouchUp 20,20"}},
        {"wheels made up from touches, and wheels that do not move",
         {wheel(0.0f, 1.0f, 10, 10, SDL_TOUCH_MOUSEID), wheel(0.0f, 0.0f, 10, 10), plain(SDL_MOUSEWHEEL)},
         {}},
        {"events the engine does not use", {plain(SDL_TEXTINPUT), plain(SDL_JOYAXISMOTION)}, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        engine::sdl::InputTranslator input;
        input.setWindowGeometry({100.0f, 200.0f}, {200.0f, 400.0f});
        std::vector<InputEvent> events;
        for (const SDL_Event& event : item.input) {
            input.translate(event, events);
        }
        std::vector<std::string> seen;
        for (const InputEvent& event : events) {
            seen.push_back(describe(event));
        }
        EXPECT_EQ(seen, item.expected);
    }
}

TEST(InputTranslator, TouchStreamIsFreeAgainAfterEveryKindOfEnding) {
    engine::sdl::InputTranslator input;
    std::vector<InputEvent> events;
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), events);
    EXPECT_TRUE(input.isTouching());
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), events);
    EXPECT_FALSE(input.isTouching());
    input.translate(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), events);
    input.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), events);
    EXPECT_FALSE(input.isTouching());
    input.translate(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), events);
    EXPECT_TRUE(input.isTouching()) << "a new finger starts a touch after the cancel";
    EXPECT_EQ(events.size(), 5U);
}

TEST(SdlInput, PollDrainsSdlsQueueIntoEngineEvents) {
    const auto window = sdltest::headlessWindow(120, 80);
    ASSERT_NE(window, nullptr);
    engine::SdlInput input;
    static_cast<void>(input.poll(*window)); // whatever SDL queued while opening the window
    SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40);
    SDL_Event up = mouseButton(SDL_MOUSEBUTTONUP, 31, 41);
    SDL_Event quit = plain(SDL_QUIT);
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    std::vector<std::string> seen;
    for (const InputEvent& event : input.poll(*window)) {
        seen.push_back(describe(event));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"TouchDown 30,40", "TouchUp 31,41", "Quit"}));
    EXPECT_TRUE(input.poll(*window).empty());
}

} // namespace
