#include "engine/scene/RenderTexture.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TreeContext.hpp"

#include <utility>

namespace engine {

namespace {
constexpr const char* kTag = "RENDER";
}

std::unique_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto renderTexture = std::make_unique<RenderTexture>();
    return renderTexture->initWithSize(width, height) ? std::move(renderTexture) : nullptr;
}

RenderTexture::RenderTexture() {
    setAnchorPoint({0.5f, 0.5f});
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::write(kTag, "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " target");
        return false;
    }
    const std::shared_ptr<TreeContext> context = getTreeContext("make a render target");
    if (!context) {
        return false;
    }
    m_texture = context->getBackend().createRenderTarget(width, height);
    if (!m_texture) {
        return false;
    }
    // Painted in points: one pixel per point whatever the content scale.
    m_texture->setPixelsPerPoint(1.0f);
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    setContentSize(size);
    m_sprite = addChild(Sprite::createWithTexture(m_texture));
    m_sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    return true;
}

const char* RenderTexture::getTypeName() const {
    return "RenderTexture";
}

void RenderTexture::beginWithClear(Color4F clearColor) {
    m_recording = true;
    m_clearColor = clearColor;
    m_steps.clear();
}

void RenderTexture::addCustomCommand(CustomDrawStep step) {
    if (!m_recording) {
        Log::write(kTag, "a draw step outside beginWithClear and end is dropped");
        return;
    }
    if (step) {
        m_steps.push_back(std::move(step));
    }
}

void RenderTexture::end() {
    if (!m_recording) {
        Log::write(kTag, "end without beginWithClear");
        return;
    }
    m_recording = false;
    const std::shared_ptr<TreeContext> context = m_texture ? getTreeContext("paint a render target") : nullptr;
    if (context) {
        context->queueRenderTargetPass(RenderTargetPass{m_texture, m_clearColor, std::move(m_steps)});
    }
    m_steps.clear();
}

const std::shared_ptr<Texture>& RenderTexture::getTexture() const {
    return m_texture;
}
Sprite* RenderTexture::getSprite() const {
    return m_sprite;
}

} // namespace engine
