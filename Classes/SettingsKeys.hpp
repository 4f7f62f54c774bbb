#pragma once

#include <string>
#include <string_view>

/// Every key the game reads or writes in the settings store, and the one place that forms the
/// per-category keys: "Level" + "-" + category number + "-" + rest, the keys of the puzzle of
/// the day: "Daily" + "-" + its date "YYYY-MM-DD" + "-" + rest, and the statistics: "Stats-" +
/// rest. No other file spells a composite key by hand.
///
/// Keys of the puzzle of the day and the statistics, besides the per-category ones:
///
/// | key | type | default | meaning |
/// |---|---|---|---|
/// | "daily-date" | string | "" | the date of the daily being played, chosen on the calendar |
/// | "Daily-<date>-grid_size", "-time", "-word_vector", "-found_word_vector", "-grid" | as "Level-<n>-<mode>-..." | as
/// there | the daily's saved puzzle record | | "Daily-<date>-hints" | int | 0 | hints bought on that daily | |
/// "Daily-<date>-hinted_words" | string | "" | JSON array of the words a hint showed a letter of | |
/// "Daily-<date>-is-complete" | bool | false | the daily was finished | | "Daily-<date>-seconds" | int | 0 | seconds it
/// took, when finished | | "Daily-<date>-on-the-day" | bool | false | it was finished on its own date (kept the streak)
/// | | "Stats-puzzles-played" | int | 0 | new puzzles started (restored ones not counted) | | "Stats-puzzles-finished"
/// | int | 0 | puzzles finished, dailies included | | "Stats-words-found" | int | 0 | words found | |
/// "Stats-hints-used" | int | 0 | hints bought | | "Stats-daily-streak" | int | 0 | days kept in a row, up to
/// "Stats-daily-last-kept" | | "Stats-daily-best-streak" | int | 0 | the longest streak | | "Stats-daily-last-kept" |
/// string | "" | the last date whose daily was finished on the day | | "Stats-Grid-<g>-finished" | int | 0 | puzzles of
/// grid size g finished | | "Stats-Grid-<g>-best-seconds" | int | 0 | the fastest of them; 0 for none | |
/// "Stats-Grid-<g>-total-seconds" | int | 0 | their times added up (for the average) |
class SettingsKeys {
public:
    // Plain keys.
    static constexpr std::string_view kTotalCoins = "total-coins";
    static constexpr std::string_view kSoundsEnabled = "sounds-enabled";
    static constexpr std::string_view kLevelCategory = "level-category";
    static constexpr std::string_view kLevelNumber = "level-number";
    static constexpr std::string_view kLevelMode = "level-mode";
    static constexpr std::string_view kGridSize = "gridsize";
    static constexpr std::string_view kCurrentLevelTime = "current-level-time";
    static constexpr std::string_view kCurrentLevelMaxTime = "current-level-max-time";
    static constexpr std::string_view kDailyDate = "daily-date";
    static constexpr std::string_view kStatsPuzzlesPlayed = "Stats-puzzles-played";
    static constexpr std::string_view kStatsPuzzlesFinished = "Stats-puzzles-finished";
    static constexpr std::string_view kStatsWordsFound = "Stats-words-found";
    static constexpr std::string_view kStatsHintsUsed = "Stats-hints-used";
    static constexpr std::string_view kStatsDailyStreak = "Stats-daily-streak";
    static constexpr std::string_view kStatsDailyBestStreak = "Stats-daily-best-streak";
    static constexpr std::string_view kStatsDailyLastKept = "Stats-daily-last-kept";

    // The player's options (bool; off when absent, except the two PlayOptions starts from the
    // device's preferences).
    static constexpr std::string_view kOptionRelaxed = "option-relaxed";
    static constexpr std::string_view kOptionTapSelect = "option-tap-select";
    static constexpr std::string_view kOptionHighContrast = "option-high-contrast";
    static constexpr std::string_view kOptionLargeText = "option-large-text";
    static constexpr std::string_view kOptionReducedMotion = "option-reduced-motion";
    static constexpr std::string_view kOptionDarkTheme = "option-dark-theme";

    // Defaults that every reader of the key passes ("total-coins" has two, by screen).
    static constexpr bool kDefaultSoundsEnabled = true;
    static constexpr bool kDefaultOptionTapSelect = false;
    static constexpr std::string_view kDefaultLevelCategory = "ANIMALS";
    static constexpr int kDefaultLevelNumber = 1;
    static constexpr std::string_view kDefaultLevelMode = "Grid-5";
    static constexpr int kDefaultGridSize = 11;
    static constexpr int kDefaultCurrentLevelTime = 0;
    static constexpr int kDefaultCurrentLevelMaxTime = 2;
    /// "total-coins" as the title screen reads it: absent means the first run.
    static constexpr int kTotalCoinsFirstRun = -1;
    /// "total-coins" as every other reader reads it.
    static constexpr int kDefaultTotalCoins = 0;
    /// "Level-<n>-<mode>-grid_size" when no puzzle is saved.
    static constexpr int kNoSavedGridSize = -1;

    /// "Level-<n>-" : the prefix of every key of category n.
    [[nodiscard]] static std::string levelPrefix(int levelNumber);

    /// "Level-<n>-<mode>-grid_size" (int): `gridRow` of the saved puzzle.
    [[nodiscard]] static std::string savedGridSize(int levelNumber, std::string_view levelMode);
    /// "Level-<n>-<mode>-time" (int): seconds left when the puzzle was last left or finished.
    [[nodiscard]] static std::string savedTime(int levelNumber, std::string_view levelMode);
    /// "Level-<n>-Grid-<g>-time": the same key as savedTime for mode "Grid-<g>".
    [[nodiscard]] static std::string savedTimeForGrid(int levelNumber, int cellsPerSide);
    /// "Level-<n>-<mode>-elapsed" (int): seconds played on the relaxed clock of the saved puzzle.
    [[nodiscard]] static std::string savedElapsed(int levelNumber, std::string_view levelMode);
    /// "Daily-<date>-elapsed" (int): seconds played on the relaxed clock of that daily.
    [[nodiscard]] static std::string dailySavedElapsed(std::string_view date);
    /// "Level-<n>-<mode>-word_vector" (string): the words still to be found.
    [[nodiscard]] static std::string savedWordVector(int levelNumber, std::string_view levelMode);
    /// "Level-<n>-<mode>-found_word_vector" (string): the words already found.
    [[nodiscard]] static std::string savedFoundWordVector(int levelNumber, std::string_view levelMode);
    /// "Level-<n>-<mode>-grid" (string): the letters of the saved grid.
    [[nodiscard]] static std::string savedGrid(int levelNumber, std::string_view levelMode);

    /// "Level-<n>-unlocked" (bool): the starred style of the category's item.
    [[nodiscard]] static std::string levelUnlocked(int levelNumber);
    /// "Level-<n>-Grid-<g>-is-complete" (bool): completion flag of grid g of category n.
    [[nodiscard]] static std::string levelGridComplete(int levelNumber, int cellsPerSide);
    /// "Grid-<g>-is-complete" (bool): the completion flag of the category last touched.
    [[nodiscard]] static std::string gridComplete(int cellsPerSide);

    /// "Daily-<date>-" : the prefix of every key of the puzzle of the day of `date`
    /// ("YYYY-MM-DD").
    [[nodiscard]] static std::string dailyPrefix(std::string_view date);
    /// "Daily-<date>-grid_size", "-time", "-word_vector", "-found_word_vector", "-grid": the
    /// daily's saved puzzle record, in the formats of the per-category record.
    [[nodiscard]] static std::string dailySavedGridSize(std::string_view date);
    [[nodiscard]] static std::string dailySavedTime(std::string_view date);
    [[nodiscard]] static std::string dailySavedWordVector(std::string_view date);
    [[nodiscard]] static std::string dailySavedFoundWordVector(std::string_view date);
    [[nodiscard]] static std::string dailySavedGrid(std::string_view date);
    /// "Daily-<date>-hints" (int): hints bought on that daily.
    [[nodiscard]] static std::string dailyHints(std::string_view date);
    /// "Daily-<date>-hinted_words" (string): JSON array of the words a hint showed a letter of.
    [[nodiscard]] static std::string dailyHintedWords(std::string_view date);
    /// "Daily-<date>-is-complete" (bool): the daily was finished.
    [[nodiscard]] static std::string dailyComplete(std::string_view date);
    /// "Daily-<date>-seconds" (int): the seconds it took, once finished.
    [[nodiscard]] static std::string dailySeconds(std::string_view date);
    /// "Daily-<date>-on-the-day" (bool): it was finished on its own date.
    [[nodiscard]] static std::string dailyOnTheDay(std::string_view date);

    /// "Stats-Grid-<g>-finished" (int): puzzles of grid size g finished.
    [[nodiscard]] static std::string statsGridFinished(int cellsPerSide);
    /// "Stats-Grid-<g>-best-seconds" (int): the fastest of them, 0 for none.
    [[nodiscard]] static std::string statsGridBestSeconds(int cellsPerSide);
    /// "Stats-Grid-<g>-total-seconds" (int): their times added up.
    [[nodiscard]] static std::string statsGridTotalSeconds(int cellsPerSide);
};
