#include "engine/scene/Sprite.hpp"

#include "engine/render/Backend.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/TreeContext.hpp"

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
    // The backend logs a picture it cannot load.
    const std::shared_ptr<TreeContext> context = getTreeContext("load a picture");
    std::shared_ptr<Texture> texture = context ? context->getBackend().loadTexture(file) : nullptr;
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
    if (m_texture && m_texture->getFilter() != filter) {
        m_texture->setFilter(filter);
        markDrawingChanged();
    }
}

void Sprite::adoptTexture(std::shared_ptr<Texture> texture) {
    if (texture != m_texture) {
        markDrawingChanged();
    }
    m_texture = std::move(texture);
    if (!m_texture) {
        setContentSize(Size::Zero);
        return;
    }
    setContentSize(picture::sizeInPoints(*m_texture, getTreeContext("size a picture").get()));
}

void Sprite::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    picture::append(out, m_texture, toScene, getContentSize(), getColor(), opacity);
}

} // namespace engine
