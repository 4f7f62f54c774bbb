#include "engine/Sprite.hpp"

#include "DrawHelpers.hpp"
#include "engine/Backend.hpp"
#include "engine/Director.hpp"
#include "engine/DrawListBuilder.hpp"
#include "engine/Log.hpp"

#include <utility>

namespace engine {

std::unique_ptr<Sprite> Sprite::create() {
    return std::make_unique<Sprite>();
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    // A missing picture still gives a usable, empty sprite.
    sprite->initWithFile(file);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->initWithTexture(std::move(texture));
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& file) {
    return setTexture(file);
}

bool Sprite::initWithTexture(std::shared_ptr<Texture> texture) {
    const bool loaded = texture != nullptr;
    m_fileName.clear();
    adoptTexture(std::move(texture));
    return loaded;
}

const char* Sprite::getTypeName() const {
    return "Sprite";
}
std::string Sprite::getDumpImage() const {
    return m_fileName;
}

bool Sprite::setTexture(const std::string& file) {
    Director* director = Director::getInstance();
    if (director == nullptr) {
        Log::write("TEXTURE", "cannot load " + file + ": no director");
        adoptTexture(nullptr);
        return false;
    }
    // The backend logs a picture it cannot load.
    std::shared_ptr<Texture> texture = director->getBackend().loadTexture(file);
    const bool loaded = texture != nullptr;
    adoptTexture(std::move(texture));
    m_fileName = file;
    return loaded;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    m_fileName.clear();
    adoptTexture(std::move(texture));
}

const std::shared_ptr<Texture>& Sprite::getTexture() const {
    return m_texture;
}
const std::string& Sprite::getFileName() const {
    return m_fileName;
}

void Sprite::setFilter(Texture::Filter filter) {
    if (m_texture) {
        m_texture->setFilter(filter);
    }
}

void Sprite::adoptTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    if (!m_texture) {
        setContentSize(Size::Zero);
        return;
    }
    float pixelsPerPoint = m_texture->getPixelsPerPoint();
    if (pixelsPerPoint <= 0.0f) {
        Director* director = Director::getInstance();
        pixelsPerPoint = director != nullptr ? director->getAssetPixelsPerPoint() : 1.0f;
    }
    setContentSize(
        Size{static_cast<float>(m_texture->getPixelWidth()), static_cast<float>(m_texture->getPixelHeight())} /
        pixelsPerPoint);
}

void Sprite::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    if (!m_texture) {
        return;
    }
    const Color4B color = draw::tinted(Color4B::White, getColor(), opacity);
    if (color.a == 0) {
        return;
    }
    const std::array<Vec2, 4> quad = draw::corners(toScene, getContentSize());
    // Texture rows run top-down, so the bottom-left corner samples (0, 1).
    static constexpr Vec2 kTexCoords[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    SpriteQuad& sprite = out.addSprite();
    sprite.texture = m_texture;
    for (std::size_t i = 0; i < 4; ++i) {
        sprite.corners[i] = TexturedVertex{quad[i], color, kTexCoords[i]};
    }
}

} // namespace engine
