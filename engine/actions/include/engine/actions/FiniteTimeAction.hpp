#pragma once

#include "engine/scene/Action.hpp"

namespace engine {

/// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration);

    [[nodiscard]] float getDuration() const;

private:
    float m_duration;
};

} // namespace engine
