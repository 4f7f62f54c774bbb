#pragma once

#include "SdlHandles.hpp"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::sdl {

/// What a picture needs besides its texture to be kept at the size it is drawn at: a picture
/// drawn smaller than its file needs no more pixels than it shows. A picture drawn at one size
/// only, as a whole rectangle, draws the same pixels from a copy resampled to that size as from
/// itself stretched; any other use (a second size, a skewed or partial or unfiltered draw, a
/// draw cut by a clip) needs it whole. The decoded picture waits here until the first frame
/// that draws it says which; the file's bytes stay while it is kept smaller, so it becomes
/// whole again by decoding from memory, never from disk. Sizes are in pixels.
class PictureSource {
public:
    /// decoded is the whole picture in SDL_PIXELFORMAT_ARGB8888, fileBytes the file it came from.
    PictureSource(std::string fileBytes, SurfacePtr decoded);

    [[nodiscard]] SDL_Point getFullSize() const;
    /// The size the texture holds; 0 x 0 until it is first drawn.
    [[nodiscard]] SDL_Point getKeptSize() const;
    /// Records a draw of the whole picture into a rectangle of `size` pixels in the given frame:
    /// the first use sets the size wanted, a use at another size or larger than the picture
    /// along either side wants it whole. Returns true for its first use in that frame.
    bool noteUse(SDL_Point size, std::uint64_t frame);
    /// Records a draw that needs the whole picture.
    bool noteWholeUse(std::uint64_t frame);
    /// Whether the uses so far want a size other than the one kept.
    [[nodiscard]] bool needsNewSize() const;
    [[nodiscard]] SDL_Point getWantedSize() const;
    /// The picture at the wanted size in SDL_PIXELFORMAT_ARGB8888, resampled from the waiting
    /// decode or from the file's bytes (the waiting decode itself when it is wanted whole);
    /// nullptr when it cannot be made.
    [[nodiscard]] SurfacePtr takePixelsAtWantedSize();
    /// The texture now holds the wanted size: the waiting decode is freed, and so are the file's
    /// bytes once the picture is kept whole.
    void settle();
    [[nodiscard]] bool isKeptWhole() const;

    /// Bytes of the decode waiting for its first frame.
    [[nodiscard]] std::size_t getWaitingBytes() const;
    /// Bytes of the file kept to decode again.
    [[nodiscard]] std::size_t getFileBytes() const;

private:
    std::string m_fileBytes;
    SurfacePtr m_waiting;
    SDL_Point m_fullSize;
    SDL_Point m_keptSize{0, 0};
    SDL_Point m_wantedSize{0, 0};
    std::uint64_t m_lastUseFrame = 0;
};

/// Decodes a picture file's bytes into SDL_PIXELFORMAT_ARGB8888; nullptr when they are not a
/// picture. A colour key becomes alpha on the way.
[[nodiscard]] SurfacePtr decodePicture(const std::string& fileBytes);

/// picture resampled to width x height with the same linear filter SDL's renderer stretches
/// with, so drawing the result at that size one to one gives the pixels a stretched copy would.
[[nodiscard]] SurfacePtr resampled(SDL_Surface& picture, int width, int height);

} // namespace engine::sdl
