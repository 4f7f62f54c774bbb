#pragma once

#include "GridSizeModes.hpp"

#include <array>
#include <cstdint>

namespace engine {
class SettingsStore;
}

/// What the category screen knows of one category: per grid size 5..12 (index g - 5) whether it
/// was completed and the seconds stored for it, and whether the item is drawn starred. A new
/// record has every flag false and every time 0.
struct InitialLevelStatusModel {
    std::array<bool, GridSizeModes::kCount> gridComplete{};
    bool unlocked = false;
    std::array<std::int32_t, GridSizeModes::kCount> gridTime{};

    /// The record of category `categoryNumber` from "Level-<n>-unlocked",
    /// "Level-<n>-Grid-<g>-time" and "Level-<n>-Grid-<g>-is-complete" (absent: false, 0).
    [[nodiscard]] static InitialLevelStatusModel load(const engine::SettingsStore& store, int categoryNumber);
};
