#pragma once

#include "RandomSource.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

/// A random source that returns scripted values, for tests that need one exact draw sequence.
/// getRandomPoint returns the next scripted point (a value outside the asked range fails the
/// test and is clamped); once the script is used up it returns the range's minimum. selectIndex
/// does the same with its own script and 0. Every getRandomPoint range is recorded.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<int> points, std::initializer_list<std::size_t> indices = {});

    /// Appends values for getRandomPoint.
    void pushPoints(std::initializer_list<int> points);
    /// Appends `count` copies of one value for getRandomPoint.
    void pushRepeatedPoint(int point, std::size_t count);

    [[nodiscard]] int getRandomPoint(int min, int max) override;
    [[nodiscard]] std::size_t selectIndex(std::size_t count) override;
    [[nodiscard]] std::uint32_t nextRandomValue() override;

    /// Scripted points not drawn yet.
    [[nodiscard]] std::size_t pointsLeft() const;
    /// The (min, max) of every getRandomPoint call so far, in order.
    [[nodiscard]] const std::vector<std::pair<int, int>>& pointRequests() const;

private:
    std::deque<int> m_points;
    std::deque<std::size_t> m_indices;
    std::vector<std::pair<int, int>> m_pointRequests;
};
