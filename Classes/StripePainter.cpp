#include "StripePainter.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"

#include <cstddef>
#include <string>

namespace {

constexpr const char* kLogTag = "GAME";
constexpr int kVerticesPerStripe = 6;
constexpr int kMostStripes = StripePainter::kVertexCapacity / kVerticesPerStripe;

} // namespace

int StripePainter::stripeCountFor(unsigned int randomValue) {
    return static_cast<int>(2u * (1u + (randomValue & 3u)));
}

StripePainter::StripePainter(engine::Color4F stripeColor, float textureWidth, float textureHeight, int stripes)
    : m_stripeColor(stripeColor), m_textureWidth(textureWidth), m_textureHeight(textureHeight), m_stripes(stripes) {}

std::vector<engine::ColoredVertex> StripePainter::vertices() const {
    // Compared as a count of stripes: the count of vertices could overflow.
    if (m_stripes <= 0 || m_stripes > kMostStripes) {
        engine::Log::write(kLogTag, "stripe count " + std::to_string(m_stripes) + " does not fit; none painted");
        return {};
    }
    const engine::Color4B colour = engine::toColor4B(m_stripeColor);
    const float dx = 2.0f * (m_textureWidth / static_cast<float>(m_stripes));
    const float stripeWidth = dx / 2.0f;
    const float top = m_textureHeight;
    const float bottom = 0.0f;
    float x1 = -m_textureHeight;
    std::vector<engine::ColoredVertex> triangles;
    triangles.reserve(static_cast<std::size_t>(m_stripes) * std::size_t{kVerticesPerStripe});
    for (int i = 0; i < m_stripes; ++i) {
        const float x2 = x1 + m_textureHeight;
        triangles.push_back({{x1, top}, colour});
        triangles.push_back({{x1 + stripeWidth, top}, colour});
        triangles.push_back({{x2, bottom}, colour});
        triangles.push_back({{x1 + stripeWidth, top}, colour});
        triangles.push_back({{x2, bottom}, colour});
        triangles.push_back({{x2 + stripeWidth, bottom}, colour});
        x1 += dx;
    }
    return triangles;
}

void StripePainter::draw(engine::CustomDrawContext& context) const {
    context.drawTriangles(vertices());
}

std::unique_ptr<engine::Sprite> StripePainter::paint(engine::Color4F backgroundColor,
                                                     const engine::CustomDrawStep& drawStep) const {
    auto target = engine::RenderTexture::create(static_cast<int>(m_textureWidth), static_cast<int>(m_textureHeight));
    if (!target) {
        engine::Log::write(kLogTag, "cannot make the background texture");
        return nullptr;
    }
    target->beginWithClear(backgroundColor);
    target->addCustomCommand(drawStep);
    target->end();
    return engine::Sprite::createWithTexture(target->getTexture());
}
