#include "engine/actions/DelayTime.hpp"

namespace engine {

std::unique_ptr<DelayTime> DelayTime::create(float duration) {
    return std::make_unique<DelayTime>(duration);
}

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

void DelayTime::update(float /*t*/) {}

} // namespace engine
