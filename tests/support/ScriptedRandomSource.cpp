#include "ScriptedRandomSource.hpp"

#include <algorithm>
#include <gtest/gtest.h>

ScriptedRandomSource::ScriptedRandomSource(std::initializer_list<int> points,
                                           std::initializer_list<std::size_t> indices)
    : m_points(points), m_indices(indices) {}

void ScriptedRandomSource::pushPoints(std::initializer_list<int> points) {
    m_points.insert(m_points.end(), points.begin(), points.end());
}

void ScriptedRandomSource::pushRepeatedPoint(int point, std::size_t count) {
    m_points.insert(m_points.end(), count, point);
}

int ScriptedRandomSource::getRandomPoint(int min, int max) {
    m_pointRequests.emplace_back(min, max);
    if (m_points.empty()) {
        return min;
    }
    const int point = m_points.front();
    m_points.pop_front();
    if (point < min || point > max) {
        ADD_FAILURE() << "scripted point " << point << " outside [" << min << ", " << max << "]";
        return std::clamp(point, min, std::max(min, max));
    }
    return point;
}

std::size_t ScriptedRandomSource::selectIndex(std::size_t count) {
    if (m_indices.empty() || count == 0) {
        return 0;
    }
    const std::size_t index = m_indices.front();
    m_indices.pop_front();
    if (index >= count) {
        ADD_FAILURE() << "scripted index " << index << " outside a range of " << count;
        return count - 1;
    }
    return index;
}

std::uint32_t ScriptedRandomSource::nextRandomValue() {
    return 0U;
}

std::size_t ScriptedRandomSource::pointsLeft() const {
    return m_points.size();
}

const std::vector<std::pair<int, int>>& ScriptedRandomSource::pointRequests() const {
    return m_pointRequests;
}
