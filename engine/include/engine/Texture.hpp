#pragma once

namespace engine {

/// A picture or an off-screen render target held by the backend. Sprites share it through
/// std::shared_ptr; the backend frees it with its last user. Sizes are in pixels.
class Texture {
public:
    enum class Filter { Linear, Nearest };

    Texture(int pixelWidth, int pixelHeight, bool opaque);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int getPixelWidth() const;
    [[nodiscard]] int getPixelHeight() const;
    /// True when no pixel is transparent, so it may be drawn without blending.
    [[nodiscard]] bool isOpaque() const;
    [[nodiscard]] Filter getFilter() const;
    /// Sampling for both minification and magnification; edges always clamp.
    void setFilter(Filter filter);
    /// Pixels that make one point when a sprite shows this texture; 0 (the default) means the
    /// director's asset pixels per point. Render targets use 1: they are painted in points.
    [[nodiscard]] float getPixelsPerPoint() const;
    void setPixelsPerPoint(float pixelsPerPoint);

private:
    int m_pixelWidth;
    int m_pixelHeight;
    bool m_opaque;
    Filter m_filter = Filter::Linear;
    float m_pixelsPerPoint = 0.0f;
};

} // namespace engine
