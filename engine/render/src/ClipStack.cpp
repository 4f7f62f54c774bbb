#include "engine/render/ClipStack.hpp"

namespace engine {

void ClipStack::push(const Rect& rect) {
    // The first clip stays exactly as given, so a lone list clips where it always did.
    m_rects.push_back(m_rects.empty() ? rect : m_rects.back().intersection(rect));
}

bool ClipStack::pop() {
    if (m_rects.empty()) {
        return false;
    }
    m_rects.pop_back();
    return true;
}

void ClipStack::clear() {
    m_rects.clear();
}

bool ClipStack::isClipping() const {
    return !m_rects.empty();
}

const Rect& ClipStack::current() const {
    static constexpr Rect kNone{};
    return m_rects.empty() ? kNone : m_rects.back();
}

std::size_t ClipStack::depth() const {
    return m_rects.size();
}

} // namespace engine
