#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

#include <memory>
#include <vector>

namespace engine {

/// Runs its actions at the same time; it ends when the longest one ends.
class Spawn final : public FiniteTimeAction {
public:
    [[nodiscard]] static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
    [[nodiscard]] static std::unique_ptr<Spawn> createWithTwoActions(std::unique_ptr<FiniteTimeAction> first,
                                                                     std::unique_ptr<FiniteTimeAction> second);

    explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;
    void stop() override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> m_actions;
    bool m_done = false;
};

} // namespace engine
