#pragma once

#include "ArgbPicture.hpp"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::sdl {

/// What a picture needs besides its texture to be kept at the size it is drawn at: a picture
/// drawn smaller than its file needs no more pixels than it shows. Drawn at one size only, as
/// a whole rectangle, it draws the same pixels from a copy resampled to that size as from
/// itself stretched; any other use (two sizes in a frame, a size other than the copy's, larger
/// than the picture, skewed, partial, unfiltered, cut by a clip) needs it whole. So it starts at
/// the size its first frame draws it at, becomes whole at once when drawn otherwise, and shrinks
/// again to a single size it is then drawn at for ShrinkAfterFrames frames in a row (an
/// animation does not resample it every frame). The decode waits here for the first frame; the
/// file's bytes stay unless that frame wanted it whole, so it is made again from memory, never
/// from disk. Sizes are in pixels.
class PictureSource {
public:
    static constexpr int ShrinkAfterFrames = 30;

    /// decoded is the whole picture, fileBytes the file it came from.
    PictureSource(std::string fileBytes, ArgbPicture decoded);
    /// A picture of `fullSize` whose file has not arrived yet: it has no pixels to give.
    explicit PictureSource(SDL_Point fullSize);

    /// Whether this is a picture still to arrive.
    [[nodiscard]] bool isPending() const;

    [[nodiscard]] SDL_Point getFullSize() const;
    /// The size the texture holds; 0 x 0 until it is first drawn.
    [[nodiscard]] SDL_Point getKeptSize() const;
    [[nodiscard]] bool isKeptWhole() const;

    /// Records a draw of the whole picture into a rectangle of `size` pixels in the given
    /// frame. Returns true for the picture's first use in that frame.
    bool noteUse(SDL_Point size, std::uint64_t frame);
    /// Records a draw that needs the whole picture.
    bool noteWholeUse(std::uint64_t frame);
    /// The size the texture must hold for the uses of the frame noted last, or nothing when it
    /// keeps what it holds. Call once a frame, after its uses and before they are drawn.
    [[nodiscard]] std::optional<SDL_Point> nextSize();
    /// The picture at `size`, resampled from the waiting decode or from the file's bytes; no
    /// picture when it cannot be made (the bytes were let go).
    [[nodiscard]] ArgbPicture takePixelsAt(SDL_Point size);
    /// The texture now holds `size`: the waiting decode is freed, and the file's bytes too when
    /// the first frame wanted the picture whole.
    void keep(SDL_Point size);

    /// Bytes of the decode waiting for its first frame.
    [[nodiscard]] std::size_t getWaitingBytes() const;
    /// Bytes of the file kept to decode again.
    [[nodiscard]] std::size_t getFileBytes() const;

private:
    std::string m_fileBytes;
    ArgbPicture m_waiting;
    SDL_Point m_fullSize;
    SDL_Point m_keptSize{0, 0};
    // This frame's wanted size: its one use's size, or the full size.
    SDL_Point m_frameSize{0, 0};
    std::uint64_t m_lastUseFrame = 0;
    // A smaller size wanted by the last frames in a row, while the picture is kept whole.
    SDL_Point m_shrinkSize{0, 0};
    int m_shrinkFrames = 0;
    bool m_pending = false;
};

} // namespace engine::sdl
