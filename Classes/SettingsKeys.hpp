#pragma once

#include <string>
#include <string_view>

/// Every key the game reads or writes in the settings store, and the one place that forms the
/// per-category keys: "Level" + "-" + category number + "-" + rest. No other file spells a
/// composite key by hand.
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
};
