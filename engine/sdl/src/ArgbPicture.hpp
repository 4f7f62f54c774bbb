#pragma once

#include "SdlHandles.hpp"

#include <SDL.h>
#include <string>

namespace engine::sdl {

/// A picture's pixels in SDL_PIXELFORMAT_ARGB8888: a surface of their own, or a decode's own
/// pixels seen as ARGB8888, which the picture then keeps alive.
class ArgbPicture {
public:
    ArgbPicture() = default;
    /// Owns pixels, a surface in SDL_PIXELFORMAT_ARGB8888.
    explicit ArgbPicture(SurfacePtr pixels);
    /// view shows the pixels of decoded, which it keeps.
    ArgbPicture(SurfacePtr decoded, SurfacePtr view);

    /// The pixels, or nullptr for no picture.
    [[nodiscard]] SDL_Surface* get() const;
    explicit operator bool() const;

private:
    // Declared first, so the view goes before the pixels it shows.
    SurfacePtr m_decoded;
    SurfacePtr m_view;
};

/// Decodes a picture file's bytes; no picture when they are not one. IMG_Load gives a picture
/// with an alpha channel as ABGR8888, which is ARGB8888 with red and blue swapped: swapped in
/// place, it needs no second copy (that copy was a tenth of the start-up). Other layouts are
/// converted; a colour key becomes alpha on the way.
[[nodiscard]] ArgbPicture decodePicture(const std::string& fileBytes);

/// picture resampled to width x height with the same linear filter SDL's renderer stretches
/// with, so drawing the result at that size one to one gives the pixels a stretched copy would.
[[nodiscard]] ArgbPicture resampled(SDL_Surface& picture, int width, int height);

} // namespace engine::sdl
