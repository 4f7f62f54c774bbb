#pragma once

namespace engine::sdl {

/// SDL_ttf for the object's lifetime (counted by the library).
class TtfInit {
public:
    TtfInit();
    ~TtfInit();
    TtfInit(const TtfInit&) = delete;
    TtfInit& operator=(const TtfInit&) = delete;

    [[nodiscard]] bool ok() const;

private:
    bool m_ok;
};

} // namespace engine::sdl
