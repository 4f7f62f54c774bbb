#include "PictureCache.hpp"

#include "ArrivingFiles.hpp"
#include "SdlHandles.hpp"
#include "engine/core/Log.hpp"

#include <optional>

namespace engine::sdl {

namespace {

constexpr std::size_t BytesPerPixel = 4;

// Expects a surface in SDL_PIXELFORMAT_ARGB8888.
bool hasTransparentPixel(SDL_Surface* surface) {
    bool transparent = false;
    if (SDL_LockSurface(surface) != 0) {
        return true;
    }
    const auto* rows = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h && !transparent; ++y) {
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

std::size_t pixelBytes(SDL_Point size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * BytesPerPixel;
}

} // namespace

PictureCache::PictureCache(std::weak_ptr<SDL_Renderer> renderer, AssetFiles files)
    : m_renderer(std::move(renderer)), m_files(std::move(files)) {
    for (const auto& [file, size] : ArrivingFiles::read(m_files).pictureSizes) {
        expect(file, size);
    }
}

void PictureCache::expect(const std::string& file, SDL_Point size) {
    m_expected[file] = size;
}

unsigned PictureCache::arrived() {
    unsigned count = 0;
    for (auto entry = m_expected.begin(); entry != m_expected.end();) {
        if (!m_files.isFileExist(entry->first)) {
            ++entry;
            continue;
        }
        const auto shown = m_loaded.find(entry->first);
        const std::shared_ptr<SdlTexture> waiting = shown != m_loaded.end() ? shown->second.lock() : nullptr;
        PictureSource* source = waiting ? waiting->getPictureSource() : nullptr;
        if (source != nullptr && source->isPending()) {
            std::shared_ptr<SdlTexture> decoded = decode(entry->first);
            if (decoded && decoded->getPixelWidth() == entry->second.x &&
                decoded->getPixelHeight() == entry->second.y) {
                PictureSource* real = decoded->getPictureSource();
                waiting->arrive(std::make_unique<PictureSource>(std::move(*real)), decoded->drawsOpaque());
                ++count;
            } else {
                // The screen keeps its empty place; a later screen loads the file as it is.
                Log::write("TEXTURE", "cannot load " + entry->first + " as announced");
                m_loaded.erase(shown);
            }
        }
        entry = m_expected.erase(entry);
    }
    return count;
}

std::shared_ptr<SdlTexture> PictureCache::load(const std::string& file) {
    const auto found = m_loaded.find(file);
    if (found != m_loaded.end()) {
        if (std::shared_ptr<SdlTexture> shared = found->second.lock()) {
            return shared;
        }
    }
    if (m_failed.count(file) != 0 || m_renderer.expired()) {
        return nullptr;
    }
    const auto expected = m_expected.find(file);
    if (expected != m_expected.end() && !m_files.isFileExist(file)) {
        auto waiting =
            std::make_shared<SdlTexture>(std::make_unique<PictureSource>(expected->second), m_renderer, false);
        forgetExpired();
        m_loaded[file] = waiting;
        return waiting;
    }
    std::shared_ptr<SdlTexture> texture = decode(file);
    if (!texture) {
        m_failed.insert(file);
        Log::write("TEXTURE", "cannot load " + file);
        return nullptr;
    }
    ++m_loadCount;
    forgetExpired();
    m_loaded[file] = texture;
    return texture;
}

void PictureCache::fit(SdlTexture& picture) {
    PictureSource* source = picture.getPictureSource();
    const std::shared_ptr<SDL_Renderer> renderer = m_renderer.lock();
    // A picture still to arrive has nothing to show yet.
    if (source == nullptr || source->isPending() || !renderer) {
        return;
    }
    const std::optional<SDL_Point> size = source->nextSize();
    if (!size) {
        return;
    }
    const ArgbPicture pixels = source->takePixelsAt(*size);
    SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer.get(), pixels.get()) : nullptr;
    if (texture == nullptr) {
        // Tried again at the next frame that draws it; one line says why it shows nothing.
        if (!m_reportedFitFailure) {
            m_reportedFitFailure = true;
            Log::write("TEXTURE", "cannot make a picture of " + std::to_string(size->x) + " x " +
                                      std::to_string(size->y) + ": " + SDL_GetError());
        }
        return;
    }
    ++m_fitCount;
    picture.replace(texture);
    source->keep(*size);
    // Whole with nothing to make it again from, it stays as it is.
    if (source->isKeptWhole() && source->getFileBytes() == 0) {
        picture.releasePictureSource();
    }
}

unsigned PictureCache::getLoadCount() const {
    return m_loadCount;
}

unsigned PictureCache::getFitCount() const {
    return m_fitCount;
}

PictureCache::Usage PictureCache::getUsage() const {
    Usage usage;
    for (const auto& entry : m_loaded) {
        const std::shared_ptr<SdlTexture> picture = entry.second.lock();
        if (!picture) {
            continue;
        }
        ++usage.pictures;
        usage.textureBytes += picture->getHeldBytes();
        usage.fullSizeBytes += pixelBytes({picture->getPixelWidth(), picture->getPixelHeight()});
        if (const PictureSource* source = picture->getPictureSource()) {
            usage.waitingBytes += source->getWaitingBytes();
            usage.fileBytes += source->getFileBytes();
        }
    }
    return usage;
}

std::shared_ptr<SdlTexture> PictureCache::decode(const std::string& file) const {
    std::string bytes = m_files.getStringFromFile(file);
    ArgbPicture pixels = decodePicture(bytes);
    if (!pixels) {
        return nullptr;
    }
    const bool opaque = !hasTransparentPixel(pixels.get());
    return std::make_shared<SdlTexture>(std::make_unique<PictureSource>(std::move(bytes), std::move(pixels)),
                                        m_renderer, opaque);
}

void PictureCache::forgetExpired() {
    for (auto entry = m_loaded.begin(); entry != m_loaded.end();) {
        entry = entry->second.expired() ? m_loaded.erase(entry) : std::next(entry);
    }
}

} // namespace engine::sdl
