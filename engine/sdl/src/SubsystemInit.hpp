#pragma once

#include <SDL.h>

namespace engine::sdl {

/// One SDL subsystem (video, audio) held for the object's lifetime. SDL counts these, so several
/// owners of the same subsystem may live at once.
class SubsystemInit {
public:
    explicit SubsystemInit(Uint32 flags);
    ~SubsystemInit();
    SubsystemInit(const SubsystemInit&) = delete;
    SubsystemInit& operator=(const SubsystemInit&) = delete;

    /// False when SDL refused; the reason has been logged.
    [[nodiscard]] bool ok() const;

private:
    Uint32 m_flags;
    bool m_ok;
};

} // namespace engine::sdl
