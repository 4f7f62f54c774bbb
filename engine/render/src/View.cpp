#include "engine/render/View.hpp"

#include <algorithm>
#include <utility>

namespace engine {

std::unique_ptr<View> View::create(const std::string& name) {
    return std::make_unique<View>(name, kDefaultDesignSize);
}

std::unique_ptr<View> View::createWithFrameSize(const std::string& name, Size framePixels) {
    return std::make_unique<View>(name, framePixels);
}

View::View(std::string name, Size framePixels) : m_name(std::move(name)), m_framePixels(framePixels) {
    fit();
}

const std::string& View::getName() const {
    return m_name;
}

void View::setFrameSize(Size framePixels) {
    m_framePixels = framePixels;
    refit();
}

Size View::getFrameSize() const {
    return m_framePixels;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_designSize = {width, height};
    m_policy = policy;
    refit();
}

Size View::getDesignResolutionSize() const {
    return m_designSize;
}
float View::getScale() const {
    return m_scale;
}
Size View::getVisibleSize() const {
    return m_visibleSize;
}
Vec2 View::getVisibleOrigin() const {
    return m_visibleOrigin;
}

Vec2 View::framePixelToPoint(Vec2 pixel) const {
    return {m_visibleOrigin.x + pixel.x / m_scale, m_visibleOrigin.y + (m_framePixels.height - pixel.y) / m_scale};
}

Vec2 View::pointToFramePixel(Vec2 point) const {
    return {(point.x - m_visibleOrigin.x) * m_scale, m_framePixels.height - (point.y - m_visibleOrigin.y) * m_scale};
}

ViewMapping View::getMapping() const {
    return ViewMapping{m_scale, m_visibleOrigin, m_framePixels};
}

void View::setRefitHandler(RefitHandler handler) {
    m_onRefit = std::move(handler);
}

void View::refit() {
    fit();
    if (m_onRefit) {
        m_onRefit();
    }
}

void View::fit() {
    const bool usable = m_designSize.width > 0.0f && m_designSize.height > 0.0f && m_framePixels.width > 0.0f &&
                        m_framePixels.height > 0.0f;
    if (!usable) {
        // A frame not known yet (or minimised to nothing): show the design area one to one.
        m_scale = 1.0f;
        m_visibleSize = m_designSize;
        m_visibleOrigin = Vec2::Zero;
        return;
    }
    switch (m_policy) {
    case ResolutionPolicy::NoBorder:
        // Cover the frame; the overflow on one axis is cut off.
        m_scale = std::max(m_framePixels.width / m_designSize.width, m_framePixels.height / m_designSize.height);
        break;
    }
    m_visibleSize = {std::min(m_designSize.width, m_framePixels.width / m_scale),
                     std::min(m_designSize.height, m_framePixels.height / m_scale)};
    m_visibleOrigin = {(m_designSize.width - m_visibleSize.width) / 2.0f,
                       (m_designSize.height - m_visibleSize.height) / 2.0f};
}

} // namespace engine
