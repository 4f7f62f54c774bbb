#include "ShareText.hpp"

#include "DailyRecord.hpp"
#include "DurationText.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kGreen = ShareText::kPlainMark;
const std::string kYellow = ShareText::kHintedMark;

std::vector<WordObject> found(const std::vector<std::string>& words) {
    std::vector<WordObject> objects;
    for (const std::string& word : words) {
        objects.push_back({word, {0.0f, 0.0f}, "right"});
    }
    return objects;
}

TEST(ShareText, NamesTheGameAndTheDayAndShowsTimeHintsMarksAndStreak) {
    DailyRecord record;
    record.date = {2027, 1, 2};
    record.hints = 1;
    record.hintedWords = {"SNES"};
    record.complete = true;
    record.seconds = 133;
    record.foundWords = found({"CDROM", "SNES", "GAK", "BLUR"});
    EXPECT_EQ(ShareText::of(record, 5), "Veka Tolmik Daily #2\n"
                                        "\xE2\x8F\xB1 2:13 \xC2\xB7 \xF0\x9F\x92\xA1 1 hint\n" +
                                            kGreen + kYellow + kGreen + kGreen +
                                            "\n"
                                            "\xF0\x9F\x94\xA5 Streak: 5 days");
}

TEST(ShareText, CountsAreWrittenInTheirSingularAndPlural) {
    DailyRecord record;
    record.date = {2027, 3, 14};
    record.seconds = 7;
    record.foundWords = found({"RIO"});
    const std::string none = ShareText::of(record, 0);
    EXPECT_NE(none.find("Daily #73\n"), std::string::npos) << none;
    EXPECT_NE(none.find(" 0:07 "), std::string::npos) << none;
    EXPECT_NE(none.find("0 hints\n"), std::string::npos) << none;
    EXPECT_NE(none.find("Streak: 0 days"), std::string::npos) << none;
    record.hints = 3;
    const std::string some = ShareText::of(record, 1);
    EXPECT_NE(some.find("3 hints\n"), std::string::npos) << some;
    EXPECT_NE(some.find("Streak: 1 day"), std::string::npos) << some;
    EXPECT_EQ(some.find("Streak: 1 days"), std::string::npos) << some;
}

TEST(ShareText, AWordIsMarkedAsHintedOnlyWhenAHintReachedIt) {
    engine::MemorySettingsStore store;
    const CalendarDate date{2027, 1, 4};
    // Two hints on one word, one on another, one with no word to show.
    DailyRecord::recordHint(store, date, "DASH");
    DailyRecord::recordHint(store, date, "DASH");
    DailyRecord::recordHint(store, date, "KIT");
    DailyRecord::recordHint(store, date, "");
    store.setStringForKey(
        SettingsKeys::dailySavedFoundWordVector(date.text()),
        R"([{"word":"KIT","x":2,"y":2,"dir":"left_up"},{"word":"RACE","x":4,"y":3,"dir":"left_down"},)"
        R"({"word":"DASH","x":4,"y":4,"dir":"right_down"}])");
    DailyRecord::recordFinished(store, date, 95, true);

    const DailyRecord record = DailyRecord::read(store, date);
    EXPECT_EQ(record.hints, 4);
    EXPECT_EQ(record.hintedWords, (std::vector<std::string>{"DASH", "KIT"}));
    EXPECT_TRUE(record.complete);
    EXPECT_TRUE(record.onTheDay);
    EXPECT_EQ(record.seconds, 95);
    EXPECT_EQ(ShareText::marks(record), kYellow + kGreen + kYellow);
    EXPECT_EQ(store.getStringForKey(SettingsKeys::dailyHintedWords(date.text()), ""), R"(["DASH","KIT"])");
}

TEST(ShareText, ARecordEditedOutsideTheGameStillMakesAText) {
    engine::MemorySettingsStore store;
    const CalendarDate date{2027, 1, 5};
    store.setStringForKey(SettingsKeys::dailyHintedWords(date.text()), R"(["A",7,{"x":1},"B")");
    store.setIntegerForKey(SettingsKeys::dailyHints(date.text()), -4);
    store.setIntegerForKey(SettingsKeys::dailySeconds(date.text()), -60);
    const DailyRecord broken = DailyRecord::read(store, date);
    EXPECT_TRUE(broken.hintedWords.empty());
    EXPECT_EQ(broken.hints, 0);
    EXPECT_EQ(broken.seconds, 0);
    store.setStringForKey(SettingsKeys::dailyHintedWords(date.text()), R"(["A",7,{"x":1},"B"])");
    EXPECT_EQ(DailyRecord::read(store, date).hintedWords, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(ShareText::of(broken, 0).empty());
}

TEST(DurationText, MinutesAndSecondsThenHours) {
    const std::pair<int, const char*> cases[] = {{0, "0:00"},     {7, "0:07"},       {60, "1:00"},      {133, "2:13"},
                                                 {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {-30, "0:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DurationText::of(seconds), text) << seconds;
    }
}

} // namespace
