#include "InputRouter.hpp"

#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/View.hpp"

namespace app {

InputRouter::InputRouter(engine::Director& director, engine::Application& application)
    : m_director(director), m_application(application) {}

bool InputRouter::route(const engine::InputEvent& event, bool scriptedInput) {
    using Type = engine::InputEvent::Type;
    if (event.type == Type::Quit) {
        return false;
    }
    if (event.type == Type::Resized) {
        if (engine::View* view = m_director.getView()) {
            view->setFrameSize(event.frameSize);
        }
        return true;
    }
    if (!scriptedInput) {
        routePlayerInput(event);
    }
    return true;
}

void InputRouter::routePlayerInput(const engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    engine::EventDispatcher& dispatcher = m_director.getEventDispatcher();
    const engine::View* view = m_director.getView();
    const auto touch = [&](engine::TouchPhase phase) {
        if (view != nullptr) {
            dispatcher.dispatchTouch(phase, view->framePixelToPoint(event.position));
        }
    };
    switch (event.type) {
    case Type::TouchDown:
        touch(engine::TouchPhase::Began);
        break;
    case Type::TouchMove:
        touch(engine::TouchPhase::Moved);
        break;
    case Type::TouchUp:
        touch(engine::TouchPhase::Ended);
        break;
    case Type::TouchCancel:
        touch(engine::TouchPhase::Cancelled);
        break;
    case Type::Scroll:
        if (view != nullptr) {
            dispatcher.dispatchScroll(view->framePixelToPoint(event.position), event.scroll);
        }
        break;
    case Type::KeyDown:
    case Type::KeyUp:
        dispatcher.dispatchKey(event.key, event.type == Type::KeyDown);
        break;
    case Type::Background:
        m_application.applicationDidEnterBackground();
        break;
    case Type::Foreground:
        m_application.applicationWillEnterForeground();
        break;
    case Type::Resized:
    case Type::Exposed:
    case Type::Quit:
        break;
    }
}

} // namespace app
