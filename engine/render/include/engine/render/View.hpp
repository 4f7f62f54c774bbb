#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/ViewMapping.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// How the design area is fitted to the frame. NoBorder scales it uniformly by the larger of
/// the two ratios, so it covers the frame and the overflow on one axis is cut off.
enum class ResolutionPolicy { NoBorder };

/// The drawing surface: frame size in pixels and the design resolution fitted to it.
class View {
public:
    /// Called after every re-fit (a new frame size or design resolution), with the view updated.
    using RefitHandler = std::function<void()>;

    /// The design size until one is set, and the window size of nodes made without a view.
    static constexpr Size kDefaultDesignSize{480.0f, 320.0f};

    /// A view with a 480 x 320 pixel frame until the platform sets the real one.
    [[nodiscard]] static std::unique_ptr<View> create(const std::string& name);
    [[nodiscard]] static std::unique_ptr<View> createWithFrameSize(const std::string& name, Size framePixels);

    View(std::string name, Size framePixels);

    [[nodiscard]] const std::string& getName() const;
    void setFrameSize(Size framePixels);
    [[nodiscard]] Size getFrameSize() const;
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const;
    /// Pixels per point (the same on both axes).
    [[nodiscard]] float getScale() const;
    /// The part of the design area on screen: frame / scale, never larger than the design size.
    [[nodiscard]] Size getVisibleSize() const;
    /// The bottom-left corner of the visible part, centred in the design area.
    [[nodiscard]] Vec2 getVisibleOrigin() const;
    /// A frame pixel (origin top left, y down) in scene points.
    [[nodiscard]] Vec2 framePixelToPoint(Vec2 pixel) const;
    /// A scene point in frame pixels (origin top left, y down).
    [[nodiscard]] Vec2 pointToFramePixel(Vec2 point) const;
    [[nodiscard]] ViewMapping getMapping() const;
    /// The director that installs the view listens here, to hand a changed mapping on.
    void setRefitHandler(RefitHandler handler);

private:
    /// fit(), then tells the refit handler.
    void refit();
    /// Derives the scale, visible size and origin from the frame and design sizes.
    void fit();

    std::string m_name;
    Size m_framePixels;
    Size m_designSize = kDefaultDesignSize;
    ResolutionPolicy m_policy = ResolutionPolicy::NoBorder;
    float m_scale = 1.0f;
    Size m_visibleSize;
    Vec2 m_visibleOrigin;
    RefitHandler m_onRefit;
};

} // namespace engine
