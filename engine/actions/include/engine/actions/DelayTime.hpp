#pragma once

#include "engine/actions/ActionInterval.hpp"

#include <memory>

namespace engine {

/// Does nothing for a duration; a pause inside a sequence.
class DelayTime final : public ActionInterval {
public:
    [[nodiscard]] static std::unique_ptr<DelayTime> create(float duration);

    explicit DelayTime(float duration);

protected:
    void update(float t) override;
};

} // namespace engine
