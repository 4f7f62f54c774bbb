#include "InputTranslator.hpp"

#include "Platform.hpp"

namespace engine::sdl {

namespace {

InputEvent::Key toKey(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return InputEvent::Key::Back;
    case SDLK_LEFT:
        return InputEvent::Key::Left;
    case SDLK_RIGHT:
        return InputEvent::Key::Right;
    case SDLK_UP:
        return InputEvent::Key::Up;
    case SDLK_DOWN:
        return InputEvent::Key::Down;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return InputEvent::Key::Enter;
    case SDLK_SPACE:
        return InputEvent::Key::Space;
    case SDLK_TAB:
        // Shift held while Tab goes down or up: the way back.
        return (keysym.mod & KMOD_SHIFT) != 0 ? InputEvent::Key::BackTab : InputEvent::Key::Tab;
    default:
        return InputEvent::Key::Other;
    }
}

} // namespace

void InputTranslator::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    // The browser reports a cancelled touch as a lift; the page marks it just before.
    if (const std::optional<SDL_FingerID> finger = platform::cancelledFinger(event)) {
        m_cancelledFinger = *finger;
        return;
    }
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        translateMouse(event, out);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        translateFinger(event, out);
        break;
    case SDL_MOUSEWHEEL:
        translateWheel(event, out);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
            out.push_back({InputEvent::Type::KeyDown, {}, toKey(event.key.keysym), {}, {}});
        }
        break;
    case SDL_KEYUP:
        out.push_back({InputEvent::Type::KeyUp, {}, toKey(event.key.keysym), {}, {}});
        break;
    case SDL_WINDOWEVENT:
        translateWindow(event, out);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground(out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground(out);
        break;
    case SDL_QUIT:
        out.push_back({InputEvent::Type::Quit, {}, InputEvent::Key::Other, {}, {}});
        break;
    default:
        break;
    }
}

void InputTranslator::setWindowGeometry(Size windowSize, Size framePixels) {
    if (windowSize.width > 0.0f && windowSize.height > 0.0f && framePixels.width > 0.0f && framePixels.height > 0.0f) {
        m_windowSize = windowSize;
        m_framePixels = framePixels;
    }
}

bool InputTranslator::isTouching() const {
    return m_pointer != Pointer::None;
}

Vec2 InputTranslator::pixelsPerWindowUnit() const {
    return {m_framePixels.width / m_windowSize.width, m_framePixels.height / m_windowSize.height};
}

void InputTranslator::touch(InputEvent::Type type, Vec2 position, std::vector<InputEvent>& out) {
    m_lastPosition = position;
    out.push_back({type, position, InputEvent::Key::Other, {}, {}});
}

void InputTranslator::translateMouse(const SDL_Event& event, std::vector<InputEvent>& out) {
    const Vec2 scale = pixelsPerWindowUnit();
    if (event.type == SDL_MOUSEMOTION) {
        // Touches already arrive as finger events; their mouse copies would double them.
        if (event.motion.which == SDL_TOUCH_MOUSEID || m_pointer != Pointer::Mouse) {
            return;
        }
        touch(InputEvent::Type::TouchMove,
              {static_cast<float>(event.motion.x) * scale.x, static_cast<float>(event.motion.y) * scale.y}, out);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 position{static_cast<float>(event.button.x) * scale.x, static_cast<float>(event.button.y) * scale.y};
    if (event.type == SDL_MOUSEBUTTONDOWN && m_pointer == Pointer::None) {
        m_pointer = Pointer::Mouse;
        touch(InputEvent::Type::TouchDown, position, out);
    } else if (event.type == SDL_MOUSEBUTTONUP && m_pointer == Pointer::Mouse) {
        m_pointer = Pointer::None;
        touch(InputEvent::Type::TouchUp, position, out);
    }
}

void InputTranslator::translateFinger(const SDL_Event& event, std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touches SDL makes up from the mouse would double the mouse's own events.
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const Vec2 position{finger.x * m_framePixels.width, finger.y * m_framePixels.height};
    if (event.type == SDL_FINGERDOWN) {
        if (m_pointer == Pointer::None) {
            m_pointer = Pointer::Finger;
            m_fingerId = finger.fingerId;
            touch(InputEvent::Type::TouchDown, position, out);
        }
        return;
    }
    const bool cancelled = event.type == SDL_FINGERUP && m_cancelledFinger == finger.fingerId;
    if (cancelled) {
        m_cancelledFinger.reset();
    }
    if (m_pointer != Pointer::Finger || finger.fingerId != m_fingerId) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        touch(InputEvent::Type::TouchMove, position, out);
    } else if (cancelled) {
        cancelTouch(out);
    } else {
        m_pointer = Pointer::None;
        touch(InputEvent::Type::TouchUp, position, out);
    }
}

void InputTranslator::translateWheel(const SDL_Event& event, std::vector<InputEvent>& out) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    // Taken as delivered: a desktop set to natural scrolling has turned them already, as it does
    // for every program.
    if (wheel.which == SDL_TOUCH_MOUSEID || (wheel.preciseX == 0.0f && wheel.preciseY == 0.0f)) {
        return;
    }
    const Vec2 scale = pixelsPerWindowUnit();
    out.push_back({InputEvent::Type::Scroll,
                   {static_cast<float>(wheel.mouseX) * scale.x, static_cast<float>(wheel.mouseY) * scale.y},
                   InputEvent::Key::Other,
                   {},
                   {wheel.preciseX, wheel.preciseY}});
}

void InputTranslator::translateWindow(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const Vec2 scale = pixelsPerWindowUnit();
        out.push_back(
            {InputEvent::Type::Resized,
             {},
             InputEvent::Key::Other,
             {static_cast<float>(event.window.data1) * scale.x, static_cast<float>(event.window.data2) * scale.y},
             {}});
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        out.push_back({InputEvent::Type::Exposed, {}, InputEvent::Key::Other, {}, {}});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        enterBackground(out);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        enterForeground(out);
        break;
    // A page has no minimising: hidden (another tab, the phone's home screen) is its background.
    case SDL_WINDOWEVENT_HIDDEN:
        if (platform::hidingIsBackground()) {
            enterBackground(out);
        }
        break;
    case SDL_WINDOWEVENT_SHOWN:
        if (platform::hidingIsBackground()) {
            enterForeground(out);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button-up may go to another window; end the touch rather than leave it held.
        cancelTouch(out);
        break;
    default:
        break;
    }
}

void InputTranslator::enterBackground(std::vector<InputEvent>& out) {
    // Phones send both the window and the application event; report the first only.
    if (m_inBackground) {
        return;
    }
    m_inBackground = true;
    cancelTouch(out);
    out.push_back({InputEvent::Type::Background, {}, InputEvent::Key::Other, {}, {}});
}

void InputTranslator::enterForeground(std::vector<InputEvent>& out) {
    // RESTORED also follows un-maximising, which is no return from the background.
    if (!m_inBackground) {
        return;
    }
    m_inBackground = false;
    out.push_back({InputEvent::Type::Foreground, {}, InputEvent::Key::Other, {}, {}});
}

void InputTranslator::cancelTouch(std::vector<InputEvent>& out) {
    if (m_pointer == Pointer::None) {
        return;
    }
    m_pointer = Pointer::None;
    out.push_back({InputEvent::Type::TouchCancel, m_lastPosition, InputEvent::Key::Other, {}, {}});
}

} // namespace engine::sdl
