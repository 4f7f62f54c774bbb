#pragma once

#include "engine/core/Rect.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// A screenshot the driver saved, read back as 8-bit RGB, with what the accessibility tests
/// measure on it: WCAG 2 relative luminance and contrast ratios, the brightness of the whole, and
/// the contrast of the text in a rectangle.
class ShotPicture {
public:
    using Colour = std::array<std::uint8_t, 3>;

    /// The PNG at `file`, or nothing when it cannot be read.
    [[nodiscard]] static std::optional<ShotPicture> load(const std::filesystem::path& file);

    /// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
    [[nodiscard]] static double luminance(Colour colour);
    /// WCAG 2's contrast ratio of two colours, 1 to 21.
    [[nodiscard]] static double contrast(Colour a, Colour b);

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] Colour at(int x, int y) const;
    /// The mean of every pixel's grey (the mean of its channels), 0 to 255.
    [[nodiscard]] double meanBrightness() const;

    /// The contrast of text drawn in `pixels` (x right, y down from the top-left, clipped to the
    /// picture): the background is the region's most common colour (in steps of 8 a channel,
    /// averaged), the text the pixel that stands out from it most (a glyph's core, past its
    /// smoothed edges). 1 for an empty region.
    [[nodiscard]] double textContrast(const engine::Rect& pixels) const;

private:
    ShotPicture(int width, int height, std::vector<Colour> pixels);

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};
