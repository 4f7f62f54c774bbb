#pragma once

#include "FontLibrary.hpp"
#include "TextRasterCache.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/render/TextStyle.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine::sdl {

/// Turns text styles into cached rasters at a given number of pixels per point.
class TextRasterizer {
public:
    TextRasterizer(std::weak_ptr<SDL_Renderer> renderer, AssetFiles fontFiles, std::filesystem::path systemFont,
                   std::size_t cacheCapacity, std::size_t cacheBytes);

    /// Marks the start of a frame for the cache.
    void beginFrame();
    /// The raster of style at pixelsPerPoint, made on first use. A size too small to show, or a
    /// font that cannot be read, gives an empty raster of size 0 x 0.
    [[nodiscard]] const TextRaster& rasterFor(const TextStyle& style, float pixelsPerPoint);
    [[nodiscard]] unsigned getRasterCount() const;
    [[nodiscard]] const TextRasterCache& getCache() const;
    [[nodiscard]] const FontLibrary& getFonts() const;

private:
    [[nodiscard]] TextRaster rasterise(const TextRasterKey& key);

    std::weak_ptr<SDL_Renderer> m_renderer;
    FontLibrary m_fonts;
    TextRasterCache m_cache;
    TextRaster m_nothing;
    unsigned m_rasterCount = 0;
};

} // namespace engine::sdl
