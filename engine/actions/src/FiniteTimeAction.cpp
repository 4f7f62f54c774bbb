#include "engine/actions/FiniteTimeAction.hpp"

#include <algorithm>

namespace engine {

FiniteTimeAction::FiniteTimeAction(float duration) : m_duration(std::max(0.0f, duration)) {}
float FiniteTimeAction::getDuration() const {
    return m_duration;
}

} // namespace engine
