#include "PlayerStats.hpp"

#include "CategoryProgress.hpp"
#include "InitialLevelStatusModel.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

// A count or a time as stored; one edited below 0 reads as 0.
int readCount(const engine::SettingsStore& store, const std::string& key) {
    return std::max(0, store.getIntegerForKey(key, 0));
}

int readCount(const engine::SettingsStore& store, std::string_view key) {
    return readCount(store, std::string(key));
}

int saturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kLargest));
}

void addTo(engine::SettingsStore& store, const std::string& key, int amount) {
    store.setIntegerForKey(key, saturatingAdd(readCount(store, key), amount));
}

std::optional<CalendarDate> lastKept(const engine::SettingsStore& store) {
    return CalendarDate::parse(store.getStringForKey(std::string(SettingsKeys::kStatsDailyLastKept), ""));
}

} // namespace

int PlayerStats::GridTimes::averageSeconds() const {
    if (finished <= 0) {
        return 0;
    }
    return static_cast<int>((std::int64_t{totalSeconds} + finished / 2) / finished);
}

PlayerStats::Summary PlayerStats::read(const engine::SettingsStore& store, CalendarDate today) {
    Summary summary;
    summary.puzzlesPlayed = readCount(store, SettingsKeys::kStatsPuzzlesPlayed);
    summary.puzzlesFinished = readCount(store, SettingsKeys::kStatsPuzzlesFinished);
    summary.wordsFound = readCount(store, SettingsKeys::kStatsWordsFound);
    summary.hintsUsed = readCount(store, SettingsKeys::kStatsHintsUsed);
    summary.currentStreak = currentStreak(store, today);
    summary.bestStreak = std::max(readCount(store, SettingsKeys::kStatsDailyBestStreak), summary.currentStreak);
    for (std::size_t i = 0; i < summary.grids.size(); ++i) {
        GridTimes& grid = summary.grids[i];
        grid.cellsPerSide = GridSizeModes::kSmallestCellsPerSide + static_cast<int>(i);
        grid.finished = readCount(store, SettingsKeys::statsGridFinished(grid.cellsPerSide));
        grid.bestSeconds = readCount(store, SettingsKeys::statsGridBestSeconds(grid.cellsPerSide));
        grid.totalSeconds = readCount(store, SettingsKeys::statsGridTotalSeconds(grid.cellsPerSide));
    }
    for (int n = 1; n <= LevelInfo::kCategoryCount; ++n) {
        summary.categoryGridsFinished[static_cast<std::size_t>(n - 1)] =
            CategoryProgress::finishedGridCount(InitialLevelStatusModel::load(store, n));
    }
    return summary;
}

int PlayerStats::currentStreak(const engine::SettingsStore& store, CalendarDate today) {
    const std::optional<CalendarDate> kept = lastKept(store);
    if (!kept) {
        return 0;
    }
    const long since = today.daysSince(*kept);
    return since == 0 || since == 1 ? readCount(store, SettingsKeys::kStatsDailyStreak) : 0;
}

void PlayerStats::recordPuzzleStarted(engine::SettingsStore& store) {
    addTo(store, std::string(SettingsKeys::kStatsPuzzlesPlayed), 1);
}

void PlayerStats::recordWordFound(engine::SettingsStore& store) {
    addTo(store, std::string(SettingsKeys::kStatsWordsFound), 1);
}

void PlayerStats::recordHintUsed(engine::SettingsStore& store) {
    addTo(store, std::string(SettingsKeys::kStatsHintsUsed), 1);
}

void PlayerStats::recordPuzzleFinished(engine::SettingsStore& store, int cellsPerSide, int seconds) {
    const engine::SettingsBatch batch(store);
    addTo(store, std::string(SettingsKeys::kStatsPuzzlesFinished), 1);
    if (!GridSizeModes::forCellsPerSide(cellsPerSide)) {
        return;
    }
    // 0 is "none yet" for the best time: a puzzle finished in under a second counts as 1.
    const int time = std::max(1, seconds);
    addTo(store, SettingsKeys::statsGridFinished(cellsPerSide), 1);
    addTo(store, SettingsKeys::statsGridTotalSeconds(cellsPerSide), time);
    const std::string bestKey = SettingsKeys::statsGridBestSeconds(cellsPerSide);
    const int best = readCount(store, bestKey);
    if (best == 0 || time < best) {
        store.setIntegerForKey(bestKey, time);
    }
}

bool PlayerStats::recordDailyFinished(engine::SettingsStore& store, CalendarDate date, CalendarDate today) {
    if (date != today) {
        return false;
    }
    const std::optional<CalendarDate> kept = lastKept(store);
    if (kept && *kept == today) {
        return true;
    }
    const engine::SettingsBatch batch(store);
    const bool continues = kept && today.daysSince(*kept) == 1;
    const int streak = continues ? saturatingAdd(readCount(store, SettingsKeys::kStatsDailyStreak), 1) : 1;
    store.setIntegerForKey(std::string(SettingsKeys::kStatsDailyStreak), streak);
    const std::string bestKey(SettingsKeys::kStatsDailyBestStreak);
    store.setIntegerForKey(bestKey, std::max(readCount(store, bestKey), streak));
    store.setStringForKey(std::string(SettingsKeys::kStatsDailyLastKept), today.text());
    return true;
}
