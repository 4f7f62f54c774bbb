#include "PictureSource.hpp"

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {

bool same(SDL_Point a, SDL_Point b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

PictureSource::PictureSource(std::string fileBytes, ArgbPicture decoded)
    : m_fileBytes(std::move(fileBytes)), m_waiting(std::move(decoded)), m_fullSize{m_waiting ? m_waiting.get()->w : 0,
                                                                                   m_waiting ? m_waiting.get()->h : 0} {
}

PictureSource::PictureSource(SDL_Point fullSize) : m_fullSize(fullSize), m_pending(true) {}

bool PictureSource::isPending() const {
    return m_pending;
}

SDL_Point PictureSource::getFullSize() const {
    return m_fullSize;
}

SDL_Point PictureSource::getKeptSize() const {
    return m_keptSize;
}

bool PictureSource::isKeptWhole() const {
    return same(m_keptSize, m_fullSize);
}

bool PictureSource::noteUse(SDL_Point size, std::uint64_t frame) {
    // Stretched beyond its size along either side, a picture is drawn from all of it: a copy
    // shrunk along the other side and stretched again would not round the same. SDL draws
    // nothing narrower than a pixel, so a pixel is the least worth keeping.
    const bool larger = size.x > m_fullSize.x || size.y > m_fullSize.y;
    const SDL_Point use = larger ? m_fullSize : SDL_Point{std::max(size.x, 1), std::max(size.y, 1)};
    const bool first = frame != m_lastUseFrame;
    m_lastUseFrame = frame;
    if (same(use, m_fullSize)) {
        // A frame that needs it whole is no frame at a smaller size.
        m_shrinkFrames = 0;
    }
    if (first) {
        m_frameSize = use;
    } else if (!same(m_frameSize, use)) {
        m_frameSize = m_fullSize;
    }
    return first;
}

bool PictureSource::noteWholeUse(std::uint64_t frame) {
    return noteUse(m_fullSize, frame);
}

std::optional<SDL_Point> PictureSource::nextSize() {
    const bool uploaded = m_keptSize.x > 0;
    if (!uploaded) {
        return m_frameSize;
    }
    if (same(m_frameSize, m_keptSize)) {
        m_shrinkFrames = 0;
        return std::nullopt;
    }
    // Kept smaller, the picture draws only at the size it holds.
    if (!isKeptWhole()) {
        m_shrinkFrames = 0;
        return m_fullSize;
    }
    m_shrinkFrames = same(m_frameSize, m_shrinkSize) ? m_shrinkFrames + 1 : 1;
    m_shrinkSize = m_frameSize;
    if (m_shrinkFrames < ShrinkAfterFrames || m_fileBytes.empty()) {
        return std::nullopt;
    }
    m_shrinkFrames = 0;
    return m_shrinkSize;
}

ArgbPicture PictureSource::takePixelsAt(SDL_Point size) {
    ArgbPicture whole = m_waiting ? std::move(m_waiting) : decodePicture(m_fileBytes);
    if (!whole || same({whole.get()->w, whole.get()->h}, size)) {
        return whole;
    }
    return resampled(*whole.get(), size.x, size.y);
}

void PictureSource::keep(SDL_Point size) {
    const bool first = m_keptSize.x == 0;
    m_keptSize = size;
    m_waiting = ArgbPicture();
    // A picture wanted whole from the start is drawn at its size or larger; its bytes would
    // rarely be decoded again.
    if (first && isKeptWhole()) {
        m_fileBytes.clear();
        m_fileBytes.shrink_to_fit();
    }
}

std::size_t PictureSource::getWaitingBytes() const {
    const SDL_Surface* waiting = m_waiting.get();
    return waiting != nullptr ? static_cast<std::size_t>(waiting->pitch) * static_cast<std::size_t>(waiting->h) : 0;
}

std::size_t PictureSource::getFileBytes() const {
    return m_fileBytes.size();
}

} // namespace engine::sdl
