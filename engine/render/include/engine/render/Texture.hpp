#pragma once

namespace engine {

/// A picture or an off-screen render target held by the backend. Sprites share it through
/// std::shared_ptr; the backend frees it with its last user. Sizes are in pixels.
class Texture {
public:
    enum class Filter { Linear, Nearest };

    /// `kind` names the backend's own kind of texture (see getKind).
    Texture(int pixelWidth, int pixelHeight, bool opaque, const void* kind = nullptr);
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
    /// An address the backend that made it names its kind of texture by, so a backend knows its
    /// own textures without a run-time type check in every frame.
    [[nodiscard]] const void* getKind() const;
    /// Counts the changes to how the texture looks (its sampling; a render target's painting),
    /// so what keeps a picture of it (a cached layer) knows when to paint again.
    [[nodiscard]] unsigned getRevision() const;
    /// Records that the pixels changed (a render target about to be painted again).
    void markRevised();

private:
    int m_pixelWidth;
    int m_pixelHeight;
    bool m_opaque;
    const void* m_kind;
    unsigned m_revision = 0;
    Filter m_filter = Filter::Linear;
    float m_pixelsPerPoint = 0.0f;
};

} // namespace engine
