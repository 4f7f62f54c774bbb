#include "ArgbPicture.hpp"

#include <SDL_image.h>
#include <cstddef>
#include <limits>
#include <utility>

namespace engine::sdl {

ArgbPicture::ArgbPicture(SurfacePtr pixels) : m_decoded(std::move(pixels)) {}

ArgbPicture::ArgbPicture(SurfacePtr decoded, SurfacePtr view)
    : m_decoded(std::move(decoded)), m_view(std::move(view)) {}

SDL_Surface* ArgbPicture::get() const {
    return m_view ? m_view.get() : m_decoded.get();
}

ArgbPicture::operator bool() const {
    return get() != nullptr;
}

ArgbPicture decodePicture(const std::string& fileBytes) {
    if (fileBytes.empty() || fileBytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {};
    }
    SDL_RWops* source = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    SurfacePtr decoded(IMG_Load_RW(source, 1));
    if (!decoded) {
        return {};
    }
    if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_HasColorKey(decoded.get()) == SDL_TRUE ||
        SDL_MUSTLOCK(decoded.get())) {
        return ArgbPicture(SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)));
    }
    auto* rows = static_cast<Uint8*>(decoded->pixels);
    for (int y = 0; y < decoded->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * decoded->pitch);
        for (int x = 0; x < decoded->w; ++x) {
            const Uint32 pixel = row[x];
            row[x] = (pixel & 0xFF00FF00U) | ((pixel >> 16U) & 0xFFU) | ((pixel & 0xFFU) << 16U);
        }
    }
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(decoded->pixels, decoded->w, decoded->h, 32, decoded->pitch,
                                                       SDL_PIXELFORMAT_ARGB8888));
    if (!view) {
        return {};
    }
    return {std::move(decoded), std::move(view)};
}

ArgbPicture resampled(SDL_Surface& picture, int width, int height) {
    SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!result || SDL_SoftStretchLinear(&picture, nullptr, result.get(), nullptr) != 0) {
        return {};
    }
    return ArgbPicture(std::move(result));
}

} // namespace engine::sdl
