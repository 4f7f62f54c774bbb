#include "TextRasterizer.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace engine::sdl {

namespace {

// Larger text is drawn stretched from this size rather than rasterised into a huge surface.
constexpr float MaxPixelSize = 1024.0f;
constexpr float MaxWrapPixels = 16384.0f;

int toTtfAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

std::optional<TextRasterKey> keyFor(const TextStyle& style, float pixelsPerPoint) {
    const float pixelSize = std::round(style.fontSize * pixelsPerPoint);
    if (!std::isfinite(pixelSize) || pixelSize < 1.0f) {
        return std::nullopt;
    }
    TextRasterKey key{style.text, style.fontFile, static_cast<int>(std::min(pixelSize, MaxPixelSize)), 0,
                      style.alignment};
    const float wrapPixels = std::round(style.wrapWidth * pixelsPerPoint);
    if (std::isfinite(wrapPixels) && style.wrapWidth > 0.0f) {
        key.wrapPixels = static_cast<int>(std::clamp(wrapPixels, 1.0f, MaxWrapPixels));
    }
    return key;
}

// SDL_ttf aligns wrapped lines within the widest one; this places that block inside the full
// wrap width so centred and right-aligned text sits where the label's box says.
SurfacePtr padToWrapWidth(SurfacePtr lines, const TextRasterKey& key) {
    if (key.wrapPixels <= lines->w) {
        return lines;
    }
    SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, key.wrapPixels, lines->h, 32, lines->format->format));
    if (!box) {
        return lines;
    }
    const int room = key.wrapPixels - lines->w;
    SDL_Rect place{0, 0, lines->w, lines->h};
    if (key.alignment == TextAlignment::Center) {
        place.x = room / 2;
    } else if (key.alignment == TextAlignment::Right) {
        place.x = room;
    }
    SDL_SetSurfaceBlendMode(lines.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(lines.get(), nullptr, box.get(), &place);
    return box;
}

// A pixel at least half covered counts as ink.
constexpr Uint32 InkAlpha = 128;

bool rowHasInk(const SDL_Surface& surface, int row) {
    const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                         static_cast<std::ptrdiff_t>(row) * surface.pitch);
    const SDL_PixelFormat& format = *surface.format;
    for (int x = 0; x < surface.w; ++x) {
        if (((pixels[x] & format.Amask) >> format.Ashift) >= InkAlpha) {
            return true;
        }
    }
    return false;
}

// The font's line box leaves room for accents above the capitals and for descenders below the
// baseline, so a text centred on it sits low (a lone "o" by about a twelfth of its size). What shows runs from
// the highest inked row to the last line's baseline; descenders hang below it, so capitals keep
// one baseline whatever their letters. Text inked only below its baseline (an underscore) is
// taken as inked.
float visibleMiddleOf(SDL_Surface& lines, int lastBaseline) {
    if (lines.h <= 0 || lines.format->BytesPerPixel != 4 || SDL_LockSurface(&lines) != 0) {
        return 0.5f;
    }
    int top = 0;
    while (top < lines.h && !rowHasInk(lines, top)) {
        ++top;
    }
    int bottom = lastBaseline;
    if (top >= bottom) {
        bottom = lines.h;
        while (bottom > top && !rowHasInk(lines, bottom - 1)) {
            --bottom;
        }
    }
    SDL_UnlockSurface(&lines);
    if (top >= bottom) {
        return 0.5f;
    }
    return 0.5f * static_cast<float>(top + bottom) / static_cast<float>(lines.h);
}

} // namespace

TextRasterizer::TextRasterizer(std::weak_ptr<SDL_Renderer> renderer, AssetFiles fontFiles,
                               std::filesystem::path systemFont, std::size_t cacheCapacity, std::size_t cacheBytes)
    : m_renderer(std::move(renderer)), m_fonts(std::move(fontFiles), std::move(systemFont)),
      m_cache(cacheCapacity, cacheBytes) {}

void TextRasterizer::beginFrame() {
    m_cache.beginFrame();
}

const TextRaster& TextRasterizer::rasterFor(const TextStyle& style, float pixelsPerPoint) {
    const std::optional<TextRasterKey> key = keyFor(style, pixelsPerPoint);
    if (!key) {
        return m_nothing;
    }
    if (const TextRaster* cached = m_cache.find(*key)) {
        return *cached;
    }
    return m_cache.insert(*key, rasterise(*key));
}

unsigned TextRasterizer::getRasterCount() const {
    return m_rasterCount;
}

const TextRasterCache& TextRasterizer::getCache() const {
    return m_cache;
}

const FontLibrary& TextRasterizer::getFonts() const {
    return m_fonts;
}

TextRaster TextRasterizer::rasterise(const TextRasterKey& key) {
    TextRaster raster;
    TTF_Font* font = m_fonts.fontAt(key.fontFile, key.pixelSize);
    const std::shared_ptr<SDL_Renderer> renderer = m_renderer.lock();
    if (font == nullptr || !renderer) {
        return raster;
    }
    if (key.text.empty()) {
        // Nothing to draw, but an empty label still takes a line's height.
        raster.pixelWidth = key.wrapPixels;
        raster.pixelHeight = TTF_FontHeight(font);
        return raster;
    }
    ++m_rasterCount;
    TTF_SetFontWrappedAlign(font, toTtfAlignment(key.alignment));
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr lines(
        TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, static_cast<Uint32>(key.wrapPixels)));
    if (!lines) {
        Log::write("FONT", "cannot draw \"" + key.text + "\": " + TTF_GetError());
        return raster;
    }
    raster.visibleMiddle = visibleMiddleOf(*lines, lines->h - TTF_FontHeight(font) + TTF_FontAscent(font));
    const SurfacePtr box = padToWrapWidth(std::move(lines), key);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), box.get());
    if (texture == nullptr) {
        Log::write("FONT", std::string("cannot make a text texture: ") + SDL_GetError());
        return raster;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    raster.texture = std::make_shared<SdlTexture>(texture, m_renderer, false, false);
    raster.pixelWidth = box->w;
    raster.pixelHeight = box->h;
    // Each line after the first adds the font's line skip to its height.
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    raster.lineCount =
        1 + std::max(0, static_cast<int>(std::lround(static_cast<double>(box->h - TTF_FontHeight(font)) / lineSkip)));
    return raster;
}

} // namespace engine::sdl
