#pragma once

#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <string>

namespace engine {

/// A picture. Its content size is the texture's pixel size divided by the director's asset
/// pixels per point (or by the texture's own pixels per point, for render targets). A picture
/// that cannot be loaded gives an empty sprite (size 0, draws nothing) and one log line from the
/// backend.
class Sprite : public Node {
public:
    /// An empty sprite.
    [[nodiscard]] static std::unique_ptr<Sprite> create();
    /// A sprite of the picture file under the asset root; empty (never nullptr) when missing.
    [[nodiscard]] static std::unique_ptr<Sprite> create(const std::string& file);
    [[nodiscard]] static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);

    Sprite();

    /// False when the picture cannot be loaded; the sprite is then empty but usable.
    bool initWithFile(const std::string& file);
    bool initWithTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] const char* getTypeName() const override;
    [[nodiscard]] std::string getDumpImage() const override;

    /// Replaces the picture; the content size follows. False (and empty) when missing.
    bool setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] const std::shared_ptr<Texture>& getTexture() const;
    /// The picture file this sprite shows, "" for a texture given directly.
    [[nodiscard]] const std::string& getFileName() const;
    /// Sampling of the (shared) texture.
    void setFilter(Texture::Filter filter);

protected:
    void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) override;

private:
    void adoptTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> m_texture;
    std::string m_fileName;
};

} // namespace engine
