#pragma once

#include "SdlTexture.hpp"
#include "engine/core/AssetFiles.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::sdl {

/// Pictures decoded once per file and shared while anyone holds them, each kept at the size it
/// is drawn at when that draws the same pixels, else whole (see PictureSource).
///
/// Some files may come after the start (see ArrivingFiles): a picture loaded before its file is
/// there has the size the list gives it, so the screen is laid out as it will be drawn, and
/// shows nothing until arrived() finds the file and gives it its pixels.
class PictureCache {
public:
    /// What the pictures alive now hold, in bytes.
    struct Usage {
        unsigned pictures = 0;
        /// Pixels on the renderer, at the sizes kept.
        std::size_t textureBytes = 0;
        /// What the same pictures would hold at their full size.
        std::size_t fullSizeBytes = 0;
        /// Decodes waiting for the first frame that draws them.
        std::size_t waitingBytes = 0;
        /// File bytes kept to decode again, for pictures kept smaller than they are.
        std::size_t fileBytes = 0;
    };

    PictureCache(std::weak_ptr<SDL_Renderer> renderer, AssetFiles files);

    /// The shared texture of file, decoding it on first use; nullptr and one log line per file
    /// when it is missing, outside the asset root or not a picture. Its pixels reach the
    /// renderer with the first fit().
    [[nodiscard]] std::shared_ptr<SdlTexture> load(const std::string& file);
    /// Gives the picture the size this frame's uses want (see PictureSource), before they are
    /// drawn; called once a frame for each picture drawn, and again before a draw that wants it
    /// whole. A picture that cannot be resized keeps what it holds and is tried again
    /// at its next use; the first such failure is logged.
    void fit(SdlTexture& picture);
    /// Announces a picture of `size` pixels whose file comes later (see the class comment).
    void expect(const std::string& file, SDL_Point size);
    /// Pictures still waiting for their files that have them now: each gets its pixels from the
    /// file with its next fit. Returns how many arrived.
    unsigned arrived();
    [[nodiscard]] unsigned getLoadCount() const;
    /// Pictures handed to the renderer at a new size, from their waiting decode or their file's
    /// bytes (the first size included).
    [[nodiscard]] unsigned getFitCount() const;
    [[nodiscard]] Usage getUsage() const;

private:
    [[nodiscard]] std::shared_ptr<SdlTexture> decode(const std::string& file) const;
    void forgetExpired();

    std::weak_ptr<SDL_Renderer> m_renderer;
    AssetFiles m_files;
    std::unordered_map<std::string, std::weak_ptr<SdlTexture>> m_loaded;
    std::unordered_set<std::string> m_failed;
    // Files still to arrive, with their pictures' sizes.
    std::unordered_map<std::string, SDL_Point> m_expected;
    unsigned m_loadCount = 0;
    unsigned m_fitCount = 0;
    bool m_reportedFitFailure = false;
};

} // namespace engine::sdl
