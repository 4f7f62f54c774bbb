#pragma once

#include "engine/input/InputEvent.hpp"

#include <memory>
#include <vector>

namespace engine {

class SdlWindow;

namespace sdl {
class InputTranslator;
} // namespace sdl

/// The platform's input as InputEvents, the one event type the engine and the game see. Mouse
/// and fingers make one touch stream of one touch at a time (the first finger or left button
/// down owns it until it lifts); key repeats are dropped; a trip to the background cancels the
/// touch in progress.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Drains SDL's queue and translates each event, keeping the window's sizes current.
    [[nodiscard]] std::vector<InputEvent> poll(SdlWindow& window);
    /// Whether a touch is down (between its TouchDown and its TouchUp or TouchCancel).
    [[nodiscard]] bool isTouching() const;

private:
    std::unique_ptr<sdl::InputTranslator> m_translator;
};

} // namespace engine
