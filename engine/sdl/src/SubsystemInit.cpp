#include "SubsystemInit.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>
#include <string>

namespace engine::sdl {

SubsystemInit::SubsystemInit(Uint32 flags) : m_flags(flags), m_ok(SDL_InitSubSystem(flags) == 0) {
    if (!m_ok) {
        Log::write("SDL", std::string("cannot start a subsystem: ") + SDL_GetError());
    }
}

SubsystemInit::~SubsystemInit() {
    if (m_ok) {
        SDL_QuitSubSystem(m_flags);
    }
}

bool SubsystemInit::ok() const {
    return m_ok;
}

} // namespace engine::sdl
