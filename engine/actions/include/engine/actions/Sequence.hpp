#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Runs its actions one after the other. Each starts in the frame the previous one ends and gets
/// the time that frame had left, so instant actions (callbacks) run in the frame the sequence
/// reaches them.
class Sequence final : public FiniteTimeAction {
public:
    [[nodiscard]] static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
    [[nodiscard]] static std::unique_ptr<Sequence> createWithTwoActions(std::unique_ptr<FiniteTimeAction> first,
                                                                        std::unique_ptr<FiniteTimeAction> second);

    explicit Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;
    void stop() override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> m_actions;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
