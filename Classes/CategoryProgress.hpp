#pragma once

#include "InitialLevelStatusModel.hpp"

#include <string>

namespace engine {
class SettingsStore;
}

/// A category's progress through its eight grid sizes, as the settings store keeps it: a flag per
/// finished grid ("Level-<n>-Grid-<g>-is-complete"), the starred style once all eight are
/// finished ("Level-<n>-unlocked"), and the copy of the flags of the category being played
/// ("Grid-<g>-is-complete", made when its item is touched) that the level selection screen shows.
class CategoryProgress {
public:
    /// Records that grid size `cellsPerSide` (5..12) of category `categoryNumber` (1..24) is
    /// finished: its flag, the copy, and the star when no grid of the category is left, in one
    /// batch. Anything out of range records nothing (one log line).
    static void markGridFinished(engine::SettingsStore& store, int categoryNumber, int cellsPerSide);
    /// How many of the record's eight grid sizes are finished.
    [[nodiscard]] static int finishedGridCount(const InitialLevelStatusModel& model);
    /// The count as the category list shows it: "3/8".
    [[nodiscard]] static std::string countText(int finishedGrids);
};
