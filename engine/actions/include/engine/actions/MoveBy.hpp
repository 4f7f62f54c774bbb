#pragma once

#include "engine/actions/ActionInterval.hpp"
#include "engine/core/Vec2.hpp"

#include <memory>

namespace engine {

/// Moves the node by a displacement over a duration. Moves made to the node meanwhile (another
/// action, a setter) are kept: they shift the path rather than being overwritten.
class MoveBy final : public ActionInterval {
public:
    [[nodiscard]] static std::unique_ptr<MoveBy> create(float duration, Vec2 displacement);

    MoveBy(float duration, Vec2 displacement);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    Vec2 m_displacement;
    Vec2 m_start;
    Vec2 m_previous;
};

} // namespace engine
