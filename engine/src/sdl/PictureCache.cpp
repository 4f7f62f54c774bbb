#include "PictureCache.hpp"

#include "SdlHandles.hpp"
#include "engine/Log.hpp"

#include <SDL_image.h>
#include <system_error>

namespace engine::sdl {

namespace {

// Expects a surface in SDL_PIXELFORMAT_ARGB8888.
bool hasTransparentPixel(SDL_Surface* surface) {
    bool transparent = false;
    // Pixels that cannot be read count as transparent, so the picture is not marked opaque on a
    // guess.
    if (SDL_LockSurface(surface) != 0) {
        return true;
    }
    const auto* rows = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h && !transparent; ++y) {
        // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond width times
        // four.
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24U) != 0xFFU) {
                transparent = true;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return transparent;
}

// ABGR8888, which IMG_Load gives a picture with an alpha channel, is ARGB8888 with red and blue
// swapped: swapped in place and viewed as ARGB8888, the picture needs no second copy (that copy
// was a tenth of the start-up). Other layouts are converted; a colour key becomes alpha on the
// way. The result may point into `decoded`, which must then outlive it.
SurfacePtr asArgb8888(SDL_Surface* decoded) {
    if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_HasColorKey(decoded) == SDL_TRUE ||
        SDL_MUSTLOCK(decoded)) {
        return SurfacePtr(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0));
    }
    auto* rows = static_cast<Uint8*>(decoded->pixels);
    for (int y = 0; y < decoded->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * decoded->pitch);
        for (int x = 0; x < decoded->w; ++x) {
            const Uint32 pixel = row[x];
            row[x] = (pixel & 0xFF00FF00U) | ((pixel >> 16U) & 0xFFU) | ((pixel & 0xFFU) << 16U);
        }
    }
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(decoded->pixels, decoded->w, decoded->h, 32, decoded->pitch,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

} // namespace

PictureCache::PictureCache(std::weak_ptr<SDL_Renderer> renderer, AssetFiles files)
    : m_renderer(std::move(renderer)), m_files(std::move(files)) {}

std::shared_ptr<SdlTexture> PictureCache::load(const std::string& file) {
    const auto found = m_loaded.find(file);
    if (found != m_loaded.end()) {
        // lock() tests and takes a share in one step; an expired entry falls through and is
        // decoded anew.
        if (std::shared_ptr<SdlTexture> shared = found->second.lock()) {
            return shared;
        }
    }
    if (m_failed.count(file) != 0 || m_renderer.expired()) {
        return nullptr;
    }
    std::shared_ptr<SdlTexture> texture = decode(file);
    if (!texture) {
        m_failed.insert(file);
        Log::write("TEXTURE", "cannot load " + file);
        return nullptr;
    }
    ++m_loadCount;
    // Dead entries are swept only when a picture was decoded, so repeated hits stay a single
    // lookup.
    forgetExpired();
    m_loaded[file] = texture;
    return texture;
}

unsigned PictureCache::getLoadCount() const {
    return m_loadCount;
}

std::shared_ptr<SdlTexture> PictureCache::decode(const std::string& file) const {
    const std::filesystem::path path = m_files.fullPathFor(file);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    const SurfacePtr decoded(IMG_Load(path.string().c_str()));
    if (!decoded) {
        return nullptr;
    }
    // One known layout for the transparency scan and the renderer.
    const SurfacePtr pixels = asArgb8888(decoded.get());
    const std::shared_ptr<SDL_Renderer> renderer = m_renderer.lock();
    if (!pixels || !renderer) {
        return nullptr;
    }
    const bool opaque = !hasTransparentPixel(pixels.get());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), pixels.get());
    if (texture == nullptr) {
        return nullptr;
    }
    return std::make_shared<SdlTexture>(texture, m_renderer, opaque, false);
}

void PictureCache::forgetExpired() {
    for (auto entry = m_loaded.begin(); entry != m_loaded.end();) {
        entry = entry->second.expired() ? m_loaded.erase(entry) : std::next(entry);
    }
}

} // namespace engine::sdl
