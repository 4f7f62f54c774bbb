#include "PictureSource.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <limits>

namespace engine::sdl {

namespace {

bool operator!=(SDL_Point a, SDL_Point b) {
    return a.x != b.x || a.y != b.y;
}

} // namespace

PictureSource::PictureSource(std::string fileBytes, SurfacePtr decoded)
    : m_fileBytes(std::move(fileBytes)),
      m_waiting(std::move(decoded)), m_fullSize{m_waiting ? m_waiting->w : 0, m_waiting ? m_waiting->h : 0} {}

SDL_Point PictureSource::getFullSize() const {
    return m_fullSize;
}

SDL_Point PictureSource::getKeptSize() const {
    return m_keptSize;
}

bool PictureSource::noteUse(SDL_Point size, std::uint64_t frame) {
    // Stretched beyond its size along either side, a picture is drawn from all of it: a copy
    // shrunk along the other side and stretched again would not round the same. SDL draws
    // nothing narrower than a pixel, so a pixel is the least worth keeping.
    const bool larger = size.x > m_fullSize.x || size.y > m_fullSize.y;
    const SDL_Point use = larger ? m_fullSize : SDL_Point{std::max(size.x, 1), std::max(size.y, 1)};
    if (m_wantedSize.x == 0) {
        m_wantedSize = use;
    } else if (m_wantedSize != use) {
        m_wantedSize = m_fullSize;
    }
    const bool first = frame != m_lastUseFrame;
    m_lastUseFrame = frame;
    return first;
}

bool PictureSource::noteWholeUse(std::uint64_t frame) {
    return noteUse(m_fullSize, frame);
}

bool PictureSource::needsNewSize() const {
    return m_wantedSize != m_keptSize;
}

SDL_Point PictureSource::getWantedSize() const {
    return m_wantedSize;
}

SurfacePtr PictureSource::takePixelsAtWantedSize() {
    SurfacePtr whole;
    if (m_waiting) {
        whole = std::move(m_waiting);
    } else {
        whole = decodePicture(m_fileBytes);
    }
    if (!whole || (whole->w == m_wantedSize.x && whole->h == m_wantedSize.y)) {
        return whole;
    }
    return resampled(*whole, m_wantedSize.x, m_wantedSize.y);
}

void PictureSource::settle() {
    m_keptSize = m_wantedSize;
    m_waiting.reset();
    if (isKeptWhole()) {
        m_fileBytes.clear();
        m_fileBytes.shrink_to_fit();
    }
}

bool PictureSource::isKeptWhole() const {
    return m_keptSize.x == m_fullSize.x && m_keptSize.y == m_fullSize.y;
}

std::size_t PictureSource::getWaitingBytes() const {
    return m_waiting ? static_cast<std::size_t>(m_waiting->pitch) * static_cast<std::size_t>(m_waiting->h) : 0;
}

std::size_t PictureSource::getFileBytes() const {
    return m_fileBytes.size();
}

SurfacePtr decodePicture(const std::string& fileBytes) {
    if (fileBytes.empty() || fileBytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    const SurfacePtr decoded(IMG_Load_RW(source, 1));
    if (!decoded) {
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr resampled(SDL_Surface& picture, int width, int height) {
    SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!result || SDL_SoftStretchLinear(&picture, nullptr, result.get(), nullptr) != 0) {
        return nullptr;
    }
    return result;
}

} // namespace engine::sdl
