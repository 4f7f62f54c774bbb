#include "WordDirection.hpp"

#include <array>

namespace {

struct DirectionEntry {
    std::string_view name;
    CellStep step;
};

// Indexed by direction index; the generator and the saved record rely on this order.
constexpr std::array<DirectionEntry, WordDirection::kCount> kDirections{{
    {"left", {-1, 0}},
    {"right", {1, 0}},
    {"up", {0, 1}},
    {"down", {0, -1}},
    {"left_up", {-1, 1}},
    {"left_down", {-1, -1}},
    {"right_up", {1, 1}},
    {"right_down", {1, -1}},
}};

bool isDirectionIndex(int index) {
    return index >= 0 && index < WordDirection::kCount;
}

} // namespace

std::string WordDirection::nameForIndex(int index) {
    if (!isDirectionIndex(index)) {
        return {};
    }
    return std::string(kDirections[static_cast<std::size_t>(index)].name);
}

std::optional<int> WordDirection::indexForName(std::string_view name) {
    for (int index = 0; index < kCount; ++index) {
        if (kDirections[static_cast<std::size_t>(index)].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

CellStep WordDirection::stepForIndex(int index) {
    if (!isDirectionIndex(index)) {
        return {};
    }
    return kDirections[static_cast<std::size_t>(index)].step;
}

std::optional<CellStep> WordDirection::stepForName(std::string_view name) {
    const std::optional<int> index = indexForName(name);
    if (!index) {
        return std::nullopt;
    }
    return stepForIndex(*index);
}
