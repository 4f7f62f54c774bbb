#pragma once

#include "engine/actions/ActionInterval.hpp"

#include <memory>

namespace engine {

/// Turns the node to an absolute angle in degrees (clockwise positive) the shorter way: the
/// current angle is reduced modulo 360 keeping its sign, the difference to the target is brought
/// into -180..180 (360 subtracted once above 180, added once below -180), and the node turns by
/// that difference. So 360 from upright does not turn, and 270 from upright turns by -90.
class RotateTo final : public ActionInterval {
public:
    [[nodiscard]] static std::unique_ptr<RotateTo> create(float duration, float angle);

    RotateTo(float duration, float angle);

    void startWithTarget(Node* target) override;
    /// The turn chosen at the start, in degrees.
    [[nodiscard]] float getDelta() const;

protected:
    void update(float t) override;

private:
    float m_angle;
    float m_start = 0.0f;
    float m_delta = 0.0f;
};

} // namespace engine
