#include "CategoryProgress.hpp"

#include "GridSizeModes.hpp"
#include "LevelInfo.hpp"
#include "SettingsKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <algorithm>
#include <string>

void CategoryProgress::markGridFinished(engine::SettingsStore& store, int categoryNumber, int cellsPerSide) {
    if (!LevelInfo::isValidCategoryNumber(categoryNumber) || !GridSizeModes::forCellsPerSide(cellsPerSide)) {
        engine::Log::write("PROGRESS", "no grid " + std::to_string(cellsPerSide) + " in category " +
                                           std::to_string(categoryNumber) + "; nothing recorded");
        return;
    }
    // The flag and the star together: a kill between them would leave a finished category plain.
    const engine::SettingsBatch batch(store);
    store.setBoolForKey(SettingsKeys::levelGridComplete(categoryNumber, cellsPerSide), true);
    // The level selection screen shows the copy made when the category was touched; it is the
    // category in play, so the copy follows.
    store.setBoolForKey(SettingsKeys::gridComplete(cellsPerSide), true);
    if (finishedGridCount(InitialLevelStatusModel::load(store, categoryNumber)) == GridSizeModes::kCount) {
        store.setBoolForKey(SettingsKeys::levelUnlocked(categoryNumber), true);
    }
}

int CategoryProgress::finishedGridCount(const InitialLevelStatusModel& model) {
    return static_cast<int>(std::count(model.gridComplete.begin(), model.gridComplete.end(), true));
}

std::string CategoryProgress::countText(int finishedGrids) {
    return std::to_string(finishedGrids) + "/" + std::to_string(GridSizeModes::kCount);
}
