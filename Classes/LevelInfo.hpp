#pragma once

#include <array>
#include <string>
#include <string_view>

/// The 24 topic categories. A category's number is its 1-based place in categoryArray; it is the
/// tag of its list item and the value stored under "level-number".
class LevelInfo {
public:
    static constexpr int kCategoryCount = 24;
    /// The number a reader falls back to when a stored one is out of range.
    static constexpr int kFirstCategory = 1;

    /// The names, category 1 first, exactly as the word list and the settings store spell them.
    static constexpr std::array<std::string_view, kCategoryCount> categoryArray = {
        "ANIMALS", "COUNTRIES", "CELEBRITIES", "CHARACTERS", "MOVIES",     "SONGS",    "BRANDS",     "SCIENCE",
        "SPORTS",  "ART",       "SOCIAL",      "80S",        "90S",        "AMERICA",  "ASTRONOMY",  "FASHION",
        "FOOD",    "GAMES",     "SCHOOL",      "SUMMER",     "TECHNOLOGY", "TV SHOWS", "UNDERWATER", "WINTER"};

    /// Whether `categoryNumber` names a category (1..24).
    [[nodiscard]] static bool isValidCategoryNumber(int categoryNumber);
    /// The number itself when valid, else category 1: a stored "level-number" never reads
    /// outside the table.
    [[nodiscard]] static int categoryNumberOrDefault(int categoryNumber);
    /// The name of category `categoryNumber`, or of category 1 when it is out of range.
    [[nodiscard]] static std::string categoryName(int categoryNumber);
};
