#pragma once

#include "PictureSource.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <cstddef>
#include <memory>

namespace engine::sdl {

/// A texture owned by the SDL backend. SDL frees every texture of a renderer with the renderer,
/// so this one is destroyed by hand only while its renderer still lives.
///
/// A picture's texture may hold fewer pixels than the picture has (see PictureSource): its size
/// as a Texture stays the picture's, and the quads that draw it address it by texture
/// coordinates, so what it holds shows only in how sharp it is.
class SdlTexture final : public Texture {
public:
    /// Takes ownership of texture, which belongs to renderer.
    SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> renderer, bool opaque, bool renderTarget);
    /// A picture with no pixels on the renderer yet: they come with its first fit (see
    /// PictureCache::fit).
    SdlTexture(std::unique_ptr<PictureSource> picture, std::weak_ptr<SDL_Renderer> renderer, bool opaque);
    ~SdlTexture() override;

    /// `texture` as one of ours, or nullptr for another backend's (or none): a comparison, not a
    /// run-time type check, as every picture of every frame goes through it.
    [[nodiscard]] static SdlTexture* of(Texture* texture);

    /// The SDL texture, or nullptr once the renderer is gone or before a picture's first fit.
    [[nodiscard]] SDL_Texture* get() const;
    /// Takes ownership of texture in place of the one held, keeping the sampling chosen.
    void replace(SDL_Texture* texture);
    [[nodiscard]] bool isRenderTarget() const;
    /// Whether drawing may skip blending. Pictures keep what their pixels say; a render target
    /// is opaque after being cleared to an opaque colour.
    [[nodiscard]] bool drawsOpaque() const;
    void setDrawsOpaque(bool opaque);
    /// Hands the sampling chosen through setFilter() to SDL when it changed.
    void applyFilter();

    /// A picture's source while it may still change size; nullptr once it is kept whole, and
    /// for text and render targets.
    [[nodiscard]] PictureSource* getPictureSource() const;
    /// Forgets the picture's source once it is kept whole.
    void releasePictureSource();
    /// A picture that arrived after it was first shown: its pixels come from `picture` with the
    /// next fit, and what keeps a copy of it (a cached layer) paints again.
    void arrive(std::unique_ptr<PictureSource> picture, bool opaque);
    /// Bytes of pixels the renderer holds for it (4 a pixel).
    [[nodiscard]] std::size_t getHeldBytes() const;

private:
    SDL_Texture* m_texture;
    std::weak_ptr<SDL_Renderer> m_renderer;
    std::unique_ptr<PictureSource> m_picture;
    bool m_renderTarget;
    bool m_drawsOpaque;
    Filter m_appliedFilter = Filter::Linear;
};

/// The pixel size of an SDL texture (0 x 0 for nullptr).
[[nodiscard]] SDL_Point textureSize(SDL_Texture* texture);

} // namespace engine::sdl
