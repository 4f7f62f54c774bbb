#pragma once

#include "SdlTexture.hpp"
#include "engine/render/TextStyle.hpp"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::sdl {

/// What makes two rasterised texts identical: the text, its font and its size on screen.
struct TextRasterKey {
    std::string text;
    std::string fontFile;
    int pixelSize = 0;
    /// 0: no wrapping.
    int wrapPixels = 0;
    TextAlignment alignment = TextAlignment::Center;
};

bool operator==(const TextRasterKey& a, const TextRasterKey& b);

struct TextRasterKeyHash {
    std::size_t operator()(const TextRasterKey& key) const;
};

/// A text drawn once, white on transparent, to be tinted when drawn. An empty text has a size
/// (a line's height) but no texture.
struct TextRaster {
    std::shared_ptr<SdlTexture> texture;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// The middle of what shows of the text, as a share of the height from the top: from its
    /// highest inked row down to the baseline of its last line. 0.5 when nothing shows.
    float visibleMiddle = 0.5f;
    /// Lines the text was broken into (1 unless wrapped or broken by line breaks).
    int lineCount = 1;
};

/// Bytes of pixels a raster holds (4 a pixel; nothing for a text with no texture).
[[nodiscard]] std::size_t pixelBytesOf(const TextRaster& raster);

/// The rasters in use, least recently used dropped first once there are more than `capacity`
/// of them or they hold more than `byteBudget` bytes of pixels. A raster used in the current or
/// the previous frame is never dropped, so a scene's texts all stay even past either bound.
class TextRasterCache {
public:
    TextRasterCache(std::size_t capacity, std::size_t byteBudget);

    /// Marks the start of a frame and drops the least recently used rasters beyond the bounds.
    void beginFrame();
    /// The raster for key, marked as used in this frame, or nullptr.
    [[nodiscard]] const TextRaster* find(const TextRasterKey& key);
    /// Stores a raster, marked as used, and drops old ones beyond the bounds.
    const TextRaster& insert(const TextRasterKey& key, TextRaster raster);
    [[nodiscard]] std::size_t size() const;
    /// Bytes of pixels the rasters kept hold.
    [[nodiscard]] std::size_t bytes() const;

private:
    struct Entry {
        TextRasterKey key;
        TextRaster raster;
        std::uint64_t lastFrame = 0;
    };
    using Entries = std::list<Entry>;

    void evictBeyondBounds();
    [[nodiscard]] bool overBounds() const;

    std::size_t m_capacity;
    std::size_t m_byteBudget;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 0;
    // Most recently used first.
    Entries m_entries;
    std::unordered_map<TextRasterKey, Entries::iterator, TextRasterKeyHash> m_index;
};

} // namespace engine::sdl
