#include "TtfInit.hpp"

#include "engine/core/Log.hpp"

#include <SDL_ttf.h>
#include <string>

namespace engine::sdl {

TtfInit::TtfInit() : m_ok(TTF_Init() == 0) {
    if (!m_ok) {
        Log::write("FONT", std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

TtfInit::~TtfInit() {
    if (m_ok) {
        TTF_Quit();
    }
}

bool TtfInit::ok() const {
    return m_ok;
}

} // namespace engine::sdl
