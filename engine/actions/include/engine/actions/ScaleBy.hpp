#pragma once

#include "engine/actions/ActionInterval.hpp"

#include <memory>

namespace engine {

/// Multiplies the node's x and y scale by two factors over a duration; it ends on exactly the
/// start scale times the factors. A scale set on the node meanwhile (a layout for a turned
/// screen) is kept: it rescales the rest of the path rather than being overwritten, so the node
/// ends on that scale times what was left of the factors.
class ScaleBy final : public ActionInterval {
public:
    [[nodiscard]] static std::unique_ptr<ScaleBy> create(float duration, float factor);
    [[nodiscard]] static std::unique_ptr<ScaleBy> create(float duration, float factorX, float factorY);

    ScaleBy(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    float m_factorX;
    float m_factorY;
    float m_startX = 1.0f;
    float m_startY = 1.0f;
    // The scale the last step set, to tell a change made by other hands.
    float m_previousX = 1.0f;
    float m_previousY = 1.0f;
};

} // namespace engine
