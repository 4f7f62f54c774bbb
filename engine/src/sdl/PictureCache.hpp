#pragma once

#include "SdlTexture.hpp"
#include "engine/AssetFiles.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::sdl {

/// Pictures decoded once per file and shared while anyone holds them.
class PictureCache {
public:
    PictureCache(std::weak_ptr<SDL_Renderer> renderer, AssetFiles files);

    /// The shared texture of file, decoding it on first use; nullptr and one log line per file
    /// when it is missing, outside the asset root or not a picture.
    [[nodiscard]] std::shared_ptr<SdlTexture> load(const std::string& file);
    [[nodiscard]] unsigned getLoadCount() const;

private:
    [[nodiscard]] std::shared_ptr<SdlTexture> decode(const std::string& file) const;
    void forgetExpired();

    std::weak_ptr<SDL_Renderer> m_renderer;
    AssetFiles m_files;
    std::unordered_map<std::string, std::weak_ptr<SdlTexture>> m_loaded;
    std::unordered_set<std::string> m_failed;
    unsigned m_loadCount = 0;
};

} // namespace engine::sdl
