#pragma once

#include "engine/render/Backend.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

class SdlWindow;

/// Draws frames with the window's SDL renderer: triangles and textured quads as SDL geometry,
/// text through SDL's TrueType library, pictures through its image library.
///
/// Pictures are loaded once per file and shared; the cache holds them weakly, so a picture is
/// freed with its last user. A picture drawn at one size only, as a whole rectangle that no
/// clip cuts, is kept at that size (drawn at half its size, it holds a quarter of its pixels)
/// and draws the very pixels it would stretched; drawn otherwise it is kept whole (see
/// sdl::PictureSource). Its decode waits for the first frame that draws it; a draw that needs
/// it whole makes it so from the file's bytes kept in memory before it is drawn, and 30 frames
/// at one smaller size shrink it again. A picture with no transparent pixel is drawn
/// without blending unless its quad is faded. Text is rasterised once per distinct (text,
/// font, pixel size, wrap width, alignment) at its size on screen and kept while used (least
/// recently used dropped beyond the capacity or the byte budget); a text handle holds the
/// rasters it was made with and last drawn at, so frames find them without a look-up and they
/// stay valid whatever the cache drops. Nothing is read from disk while drawing except a label
/// font's first use.
///
/// A text quad's rectangle is the label's box under the node's world scale. The box is as wide
/// as the measured text, so its width against the measured width gives that scale, and with it
/// the pixel size to rasterise at; a box taller than the text (a fixed height) shows the text
/// at its top, unstretched. Text that wraps measures exactly as wide as its wrap width (the
/// TrueType library breaks words longer than a line), with its lines aligned inside that width.
class SdlBackend final : public Backend {
public:
    struct Config {
        /// Pictures and label fonts are looked up under this folder; paths leaving it are missing.
        std::filesystem::path assetRoot;
        /// The font file used when a style names none (the application's own); without one that
        /// reads, text in the system font measures and draws as nothing, with one log line.
        std::filesystem::path systemFont;
        /// Distinct rasterised texts kept, beyond those drawn in the last two frames.
        std::size_t textCacheCapacity = 256;
        /// Bytes of pixels of rasterised texts kept, beyond those drawn in the last two frames.
        std::size_t textCacheBytes = std::size_t{4} << 20U;
    };

    /// Draws with window's renderer; once the window is gone, every call is a no-op.
    SdlBackend(const SdlWindow& window, Config config);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::shared_ptr<Texture> loadTexture(const std::string& file) override;
    std::shared_ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) override;
    std::shared_ptr<Texture> createLayerTarget(int pixelWidth, int pixelHeight) override;
    /// Rasterised (or found in the cache) at the pixel size the text has on screen at the view
    /// mapping's scale (an unscaled node), measured from that raster divided back to points. The
    /// handle holds the raster, so it stays valid whatever the cache drops.
    std::shared_ptr<const TextHandle> prepareText(const TextStyle& style) override;
    /// Clears the frame to black and runs the commands in order. A cached layer's target is
    /// painted as the frame would be there; it is shown unblended when an opaque picture covers
    /// all of it, blended otherwise.
    void render(const DrawList& list) override;
    /// After a frame that drew a text from a nearby size (see SdlTextHandle::rasterAt).
    [[nodiscard]] bool wantsAnotherFrame() const override;
    /// A mapping whose scale is not a positive number is refused with one log line.
    void setViewMapping(const ViewMapping& mapping) override;

    /// Pictures decoded from disk so far (a shared or failed picture is not decoded again).
    [[nodiscard]] unsigned getTextureLoadCount() const;
    /// Pictures announced to arrive later (see PictureCache::expect) whose files are there now
    /// get their pixels; returns how many did. Their nodes are drawn again only with the next
    /// drawn frame.
    unsigned picturesArrived();
    /// Texts rasterised so far, by measurement or drawing.
    [[nodiscard]] unsigned getRasterCount() const;
    /// Pictures handed to the renderer at a new size so far (the first size included).
    [[nodiscard]] unsigned getPictureFitCount() const;

    /// What the backend holds in memory now; pixels count 4 bytes each.
    struct MemoryUsage {
        unsigned pictures = 0;
        /// Pixels of pictures on the renderer, at the sizes they are kept at.
        std::size_t pictureBytes = 0;
        /// What the same pictures would hold at their full size.
        std::size_t pictureFullSizeBytes = 0;
        /// Decoded pictures waiting for the first frame that draws them.
        std::size_t pictureWaitingBytes = 0;
        /// Picture files kept in memory, to make a picture kept smaller than it is larger.
        std::size_t pictureFileBytes = 0;
        unsigned textRasters = 0;
        std::size_t textBytes = 0;
        unsigned renderTargets = 0;
        std::size_t renderTargetBytes = 0;
        /// The frame the software renderer draws into; 0 when a graphics driver holds it.
        std::size_t frameBytes = 0;
        unsigned fonts = 0;
        /// Font files kept in memory.
        std::size_t fontBytes = 0;
    };
    [[nodiscard]] MemoryUsage getMemoryUsage() const;

    /// What the last render() drew.
    struct FrameStats {
        unsigned triangleBatches = 0;
        unsigned blendedQuads = 0;
        unsigned unblendedQuads = 0;
        unsigned textQuads = 0;
        unsigned renderTargetPasses = 0;
        /// Batches and quads not drawn because an opaque picture over the whole frame (or over a
        /// layer being painted) covers them.
        unsigned hiddenDraws = 0;
        /// Cached layers painted, and shown.
        unsigned layerPaints = 0;
        unsigned layerShows = 0;
        /// Texts drawn from the nearest of a few sizes while their size changes.
        unsigned steppedTexts = 0;
    };
    [[nodiscard]] FrameStats getLastFrameStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
