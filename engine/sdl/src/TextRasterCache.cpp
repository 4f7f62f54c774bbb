#include "TextRasterCache.hpp"

#include <functional>

namespace engine::sdl {

bool operator==(const TextRasterKey& a, const TextRasterKey& b) {
    return a.pixelSize == b.pixelSize && a.wrapPixels == b.wrapPixels && a.alignment == b.alignment &&
           a.text == b.text && a.fontFile == b.fontFile;
}

std::size_t TextRasterKeyHash::operator()(const TextRasterKey& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    mix(std::hash<std::string>{}(key.fontFile));
    mix(std::hash<int>{}(key.pixelSize));
    mix(std::hash<int>{}(key.wrapPixels));
    mix(static_cast<std::size_t>(key.alignment));
    return hash;
}

std::size_t pixelBytesOf(const TextRaster& raster) {
    constexpr std::size_t BytesPerPixel = 4;
    if (!raster.texture) {
        return 0;
    }
    return static_cast<std::size_t>(raster.pixelWidth) * static_cast<std::size_t>(raster.pixelHeight) * BytesPerPixel;
}

TextRasterCache::TextRasterCache(std::size_t capacity, std::size_t byteBudget)
    : m_capacity(capacity), m_byteBudget(byteBudget) {}

void TextRasterCache::beginFrame() {
    ++m_frame;
    evictBeyondBounds();
}

const TextRaster* TextRasterCache::find(const TextRasterKey& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end()) {
        return nullptr;
    }
    m_entries.splice(m_entries.begin(), m_entries, found->second);
    found->second->lastFrame = m_frame;
    return &found->second->raster;
}

const TextRaster& TextRasterCache::insert(const TextRasterKey& key, TextRaster raster) {
    const auto found = m_index.find(key);
    m_bytes += pixelBytesOf(raster);
    if (found != m_index.end()) {
        m_bytes -= pixelBytesOf(found->second->raster);
        found->second->raster = std::move(raster);
        found->second->lastFrame = m_frame;
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->raster;
    }
    m_entries.push_front(Entry{key, std::move(raster), m_frame});
    m_index.emplace(key, m_entries.begin());
    evictBeyondBounds();
    return m_entries.front().raster;
}

std::size_t TextRasterCache::size() const {
    return m_entries.size();
}

std::size_t TextRasterCache::bytes() const {
    return m_bytes;
}

bool TextRasterCache::overBounds() const {
    return m_entries.size() > m_capacity || m_bytes > m_byteBudget;
}

void TextRasterCache::evictBeyondBounds() {
    // Texts of the frame before are still in use: they are drawn again in this one, and texts
    // measured between frames carry that frame's number.
    while (overBounds() && m_entries.back().lastFrame + 1 < m_frame) {
        m_bytes -= pixelBytesOf(m_entries.back().raster);
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
}

} // namespace engine::sdl
