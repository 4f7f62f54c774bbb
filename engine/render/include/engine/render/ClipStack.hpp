#pragma once

#include "engine/core/Rect.hpp"

#include <cstddef>
#include <vector>

namespace engine {

/// The clip in force while a backend replays a draw list: each ClipPush intersects its rectangle
/// with the clip already in force, each ClipPop restores the one before. Backends keep one per
/// frame and clear it when the frame starts; its storage is reused.
class ClipStack {
public:
    /// Enters a clip; inside another, only what both cover remains.
    void push(const Rect& rect);
    /// Leaves the innermost clip. A pop without a push is ignored (false).
    bool pop();
    /// Forgets every clip.
    void clear();
    /// Whether any clip is in force.
    [[nodiscard]] bool isClipping() const;
    /// The clip in force, in scene points; meaningful only while isClipping().
    [[nodiscard]] const Rect& current() const;
    [[nodiscard]] std::size_t depth() const;

private:
    // Each entry is already the intersection with those below it.
    std::vector<Rect> m_rects;
};

} // namespace engine
