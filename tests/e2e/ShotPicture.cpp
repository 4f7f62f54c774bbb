#include "ShotPicture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

double channel(std::uint8_t value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace

ShotPicture::ShotPicture(int width, int height, std::vector<Colour> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

std::optional<ShotPicture> ShotPicture::load(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, SurfaceFree> loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, SurfaceFree> rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) {
        return std::nullopt;
    }
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h));
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            pixels.push_back({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
        }
    }
    return ShotPicture(rgb->w, rgb->h, std::move(pixels));
}

double ShotPicture::luminance(Colour colour) {
    return 0.2126 * channel(colour[0]) + 0.7152 * channel(colour[1]) + 0.0722 * channel(colour[2]);
}

double ShotPicture::contrast(Colour a, Colour b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int ShotPicture::width() const {
    return m_width;
}

int ShotPicture::height() const {
    return m_height;
}

ShotPicture::Colour ShotPicture::at(int x, int y) const {
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

double ShotPicture::meanBrightness() const {
    double sum = 0.0;
    for (const Colour& pixel : m_pixels) {
        sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0;
    }
    return m_pixels.empty() ? 0.0 : sum / static_cast<double>(m_pixels.size());
}

double ShotPicture::textContrast(const engine::Rect& pixels) const {
    const int left = std::max(0, static_cast<int>(std::floor(pixels.getMinX())));
    const int top = std::max(0, static_cast<int>(std::floor(pixels.getMinY())));
    const int right = std::min(m_width, static_cast<int>(std::ceil(pixels.getMaxX())));
    const int bottom = std::min(m_height, static_cast<int>(std::ceil(pixels.getMaxY())));
    if (right <= left || bottom <= top) {
        return 1.0;
    }
    // The most common colour, by its bin of 8 a channel, and the mean of the pixels in that bin.
    std::map<int, std::pair<int, std::array<long, 3>>> bins;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Colour pixel = at(x, y);
            auto& bin = bins[(pixel[0] / 8) << 10 | (pixel[1] / 8) << 5 | (pixel[2] / 8)];
            ++bin.first;
            for (int c = 0; c < 3; ++c) {
                bin.second[static_cast<std::size_t>(c)] += pixel[static_cast<std::size_t>(c)];
            }
        }
    }
    const auto common = std::max_element(bins.begin(), bins.end(),
                                         [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    Colour background{};
    for (int c = 0; c < 3; ++c) {
        background[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(common->second.second[static_cast<std::size_t>(c)] / common->second.first);
    }
    double best = 1.0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            best = std::max(best, contrast(at(x, y), background));
        }
    }
    return best;
}
