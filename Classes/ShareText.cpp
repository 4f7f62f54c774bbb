#include "ShareText.hpp"

#include "DailyPuzzle.hpp"
#include "DurationText.hpp"

namespace {

constexpr const char* kGameName = "Veka Tolmik";
constexpr const char* kStopwatch = "\xE2\x8F\xB1";
constexpr const char* kBulb = "\xF0\x9F\x92\xA1";
constexpr const char* kFire = "\xF0\x9F\x94\xA5";

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string ShareText::of(const DailyRecord& record, int streak) {
    std::string text = std::string(kGameName) + " Daily #" + std::to_string(DailyPuzzle::dayNumber(record.date));
    text += "\n";
    text += std::string(kStopwatch) + " " + DurationText::of(record.seconds) + " \xC2\xB7 " + kBulb + " " +
            counted(record.hints, "hint", "hints");
    text += "\n" + marks(record) + "\n";
    text += std::string(kFire) + " Streak: " + counted(streak, "day", "days");
    return text;
}

std::string ShareText::marks(const DailyRecord& record) {
    std::string row;
    for (const WordObject& word : record.foundWords) {
        row += record.wasHinted(word.word) ? kHintedMark : kPlainMark;
    }
    return row;
}
