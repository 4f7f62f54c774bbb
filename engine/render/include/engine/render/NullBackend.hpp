#pragma once

#include "engine/core/Rect.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ViewMapping.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A backend that draws nothing, for tests and benchmarks. Pictures get their real pixel size
/// from the PNG header under the asset root (or from sizes registered with addPicture); text is
/// measured as 0.6 x size per character and 1.2 x size per line, wrapped at the width. Clips
/// are replayed as a real backend would, so tests see the clip in force at each command. Every
/// call, every cached layer painted and every one shown is counted.
class NullBackend final : public Backend {
public:
    /// No asset root: only registered pictures load.
    NullBackend();
    explicit NullBackend(std::filesystem::path assetRoot);

    std::shared_ptr<Texture> loadTexture(const std::string& file) override;
    std::shared_ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) override;
    std::shared_ptr<Texture> createLayerTarget(int pixelWidth, int pixelHeight) override;
    /// Counted as a text measured.
    std::shared_ptr<const TextHandle> prepareText(const TextStyle& style) override;
    void render(const DrawList& list) override;
    void setViewMapping(const ViewMapping& mapping) override;

    /// Makes `file` load as a picture of that pixel size, without reading any file.
    void addPicture(const std::string& file, int pixelWidth, int pixelHeight, bool opaque);
    /// Keep a copy of each rendered list (on by default; benchmarks turn it off).
    void setKeepLastFrame(bool keep);
    [[nodiscard]] const DrawList& getLastFrame() const;
    /// The mapping last handed over by setViewMapping().
    [[nodiscard]] const ViewMapping& getViewMapping() const;
    /// The clip in force after each command of the last frame kept (for a drawing command: the
    /// one it is drawn in), in scene points, nested clips intersected; nullopt for none. A cached
    /// layer's painting starts unclipped, as its target is.
    [[nodiscard]] std::vector<std::optional<Rect>> getLastFrameClips() const;

    [[nodiscard]] int getLoadTextureCalls() const;
    [[nodiscard]] int getFailedLoads() const;
    [[nodiscard]] int getRenderTargetCalls() const;
    [[nodiscard]] int getLayerTargetCalls() const;
    /// Texts measured: prepareText calls.
    [[nodiscard]] int getMeasureTextCalls() const;
    /// Cached layers painted (LayerPaintBegin) and shown (LayerShow) in every frame rendered.
    [[nodiscard]] int getLayerPaints() const;
    [[nodiscard]] int getLayerShows() const;
    [[nodiscard]] int getRenderCalls() const;
    [[nodiscard]] int getViewMappingCalls() const;
    /// Custom draw steps run so far (render target passes are run against a no-op context).
    [[nodiscard]] int getCustomStepsRun() const;

private:
    struct Picture {
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    std::shared_ptr<Texture> pictureFromHeader(const std::string& file);
    [[nodiscard]] static Size measure(const TextStyle& style);

    std::filesystem::path m_assetRoot;
    std::map<std::string, Picture> m_registered;
    std::map<std::string, std::weak_ptr<Texture>> m_loaded;
    DrawList m_lastFrame;
    ViewMapping m_viewMapping;
    bool m_keepLastFrame = true;
    int m_loadTextureCalls = 0;
    int m_failedLoads = 0;
    int m_renderTargetCalls = 0;
    int m_layerTargetCalls = 0;
    int m_measureTextCalls = 0;
    int m_layerPaints = 0;
    int m_layerShows = 0;
    int m_renderCalls = 0;
    int m_viewMappingCalls = 0;
    int m_customStepsRun = 0;
};

} // namespace engine
