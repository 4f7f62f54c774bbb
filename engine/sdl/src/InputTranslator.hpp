#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/InputEvent.hpp"

#include <SDL.h>
#include <optional>
#include <vector>

namespace engine::sdl {

/// Turns SDL events into InputEvents. Mouse and fingers make one touch stream of one touch at a
/// time: the first finger or left button down owns the stream until it lifts; other fingers,
/// other buttons, mouse motion without a press and the mouse events SDL makes up from touches
/// (and the touches it makes up from the mouse) are dropped. Key repeats are dropped too. The
/// mouse wheel and touchpad scrolls become Scroll events at the mouse pointer, in SDL's precise
/// notches. A touch the system takes away (focus lost, background, the browser's touchcancel) is
/// cancelled.
class InputTranslator {
public:
    /// Appends what one SDL event means to the engine (nothing, one event, or a touch cancel
    /// followed by Background).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    /// Sizes used to turn mouse positions (window units) and finger positions (0..1) into
    /// frame pixels; sizes that are not positive are ignored.
    void setWindowGeometry(Size windowSize, Size framePixels);
    /// Whether a touch is down (between its TouchDown and its TouchUp or TouchCancel).
    [[nodiscard]] bool isTouching() const;

private:
    enum class Pointer { None, Mouse, Finger };

    void translateMouse(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateFinger(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateWheel(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateWindow(const SDL_Event& event, std::vector<InputEvent>& out);
    void touch(InputEvent::Type type, Vec2 position, std::vector<InputEvent>& out);
    void enterBackground(std::vector<InputEvent>& out);
    void enterForeground(std::vector<InputEvent>& out);
    void cancelTouch(std::vector<InputEvent>& out);
    [[nodiscard]] Vec2 pixelsPerWindowUnit() const;

    Size m_windowSize{1.0f, 1.0f};
    Size m_framePixels{1.0f, 1.0f};
    Pointer m_pointer = Pointer::None;
    long long m_fingerId = 0;
    /// A finger the platform said it took away; its lift is a cancel.
    std::optional<long long> m_cancelledFinger;
    Vec2 m_lastPosition;
    bool m_inBackground = false;
};

} // namespace engine::sdl
