#include "engine/sdl/SdlInput.hpp"

#include "InputTranslator.hpp"
#include "Platform.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>

namespace engine {

SdlInput::SdlInput() : m_translator(std::make_unique<sdl::InputTranslator>()) {}

SdlInput::~SdlInput() = default;

std::vector<InputEvent> SdlInput::poll(SdlWindow& window) {
    sdl::platform::startInput();
    std::vector<InputEvent> events;
    m_translator->setWindowGeometry(window.getWindowSize(), window.getFramePixelSize());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window.refreshFrameSize();
            m_translator->setWindowGeometry(window.getWindowSize(), window.getFramePixelSize());
        }
        m_translator->translate(event, events);
    }
    return events;
}

bool SdlInput::isTouching() const {
    return m_translator->isTouching();
}

} // namespace engine
