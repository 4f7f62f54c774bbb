#include "InitialLevelStatusModel.hpp"

#include "SettingsKeys.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <cstddef>

InitialLevelStatusModel InitialLevelStatusModel::load(const engine::SettingsStore& store, int categoryNumber) {
    InitialLevelStatusModel model;
    model.unlocked = store.getBoolForKey(SettingsKeys::levelUnlocked(categoryNumber), false);
    for (int g = GridSizeModes::kSmallestCellsPerSide; g <= GridSizeModes::kLargestCellsPerSide; ++g) {
        const auto index = static_cast<std::size_t>(g - GridSizeModes::kSmallestCellsPerSide);
        model.gridTime[index] = store.getIntegerForKey(SettingsKeys::savedTimeForGrid(categoryNumber, g), 0);
        model.gridComplete[index] = store.getBoolForKey(SettingsKeys::levelGridComplete(categoryNumber, g), false);
    }
    return model;
}
