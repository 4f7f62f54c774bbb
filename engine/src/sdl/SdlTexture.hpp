#pragma once

#include "engine/Texture.hpp"

#include <SDL.h>
#include <memory>

namespace engine::sdl {

/// A texture owned by the SDL backend. SDL frees every texture of a renderer with the renderer,
/// so this one is destroyed by hand only while its renderer still lives.
class SdlTexture final : public Texture {
public:
    /// Takes ownership of texture, which belongs to renderer.
    SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> renderer, bool opaque, bool renderTarget);
    ~SdlTexture() override;

    /// `texture` as one of ours, or nullptr for another backend's (or none): a comparison, not a
    /// run-time type check, as every picture of every frame goes through it.
    [[nodiscard]] static SdlTexture* of(Texture* texture);

    /// The SDL texture, or nullptr once the renderer is gone.
    [[nodiscard]] SDL_Texture* get() const;
    [[nodiscard]] bool isRenderTarget() const;
    /// Whether drawing may skip blending. Pictures keep what their pixels say; a render target
    /// is opaque after being cleared to an opaque colour.
    [[nodiscard]] bool drawsOpaque() const;
    void setDrawsOpaque(bool opaque);
    /// Hands the sampling chosen through setFilter() to SDL when it changed.
    void applyFilter();

private:
    SDL_Texture* m_texture;
    std::weak_ptr<SDL_Renderer> m_renderer;
    bool m_renderTarget;
    bool m_drawsOpaque;
    Filter m_appliedFilter = Filter::Linear;
};

/// The pixel size of an SDL texture (0 x 0 for nullptr).
[[nodiscard]] SDL_Point textureSize(SDL_Texture* texture);

} // namespace engine::sdl
