#include "PlayOptions.hpp"

#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/NullPlatformServices.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Option = PlayOptions::Option;

TEST(PlayOptions, EachOptionHasItsOwnKeyAndName) {
    struct Case {
        Option option;
        const char* key;
        const char* label;
    };
    const Case cases[] = {
        {Option::Relaxed, "option-relaxed", "Relaxed play"},
        {Option::TapSelect, "option-tap-select", "Tap to select"},
        {Option::HighContrast, "option-high-contrast", "High contrast"},
        {Option::LargeText, "option-large-text", "Large text"},
        {Option::ReducedMotion, "option-reduced-motion", "Reduced motion"},
        {Option::DarkTheme, "option-dark-theme", "Dark theme"},
    };
    ASSERT_EQ(std::size(cases), PlayOptions::kAll.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(PlayOptions::kAll[i], cases[i].option) << "the page lists them in this order";
        EXPECT_EQ(PlayOptions::key(cases[i].option), cases[i].key);
        EXPECT_EQ(PlayOptions::label(cases[i].option), cases[i].label);
    }
}

TEST(PlayOptions, StoredValuesWinAndOnlyMotionAndDarknessStartFromTheDevice) {
    struct Case {
        const char* name;
        bool deviceReducedMotion;
        bool deviceDark;
        std::optional<bool> stored; // written for every option
        bool expectMotion;
        bool expectDark;
        bool expectOthers;
    };
    const Case cases[] = {
        {"nothing stored, no device preference", false, false, std::nullopt, false, false, false},
        {"nothing stored, the device asks for both", true, true, std::nullopt, true, true, false},
        {"only dark asked", false, true, std::nullopt, false, true, false},
        {"stored off over the device's wish", true, true, false, false, false, false},
        {"stored on without a device wish", false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemorySettingsStore store;
        engine::NullPlatformServices platform;
        platform.setPreferences(c.deviceReducedMotion, c.deviceDark);
        if (c.stored) {
            for (const Option option : PlayOptions::kAll) {
                PlayOptions::store(store, option, *c.stored);
            }
        }
        const PlayOptions options = PlayOptions::read(&store, &platform);
        EXPECT_EQ(options.reducedMotion(), c.expectMotion);
        EXPECT_EQ(options.darkTheme(), c.expectDark);
        EXPECT_EQ(options.relaxed(), c.expectOthers);
        EXPECT_EQ(options.tapSelect(), c.expectOthers);
        EXPECT_EQ(options.highContrast(), c.expectOthers);
        EXPECT_EQ(options.largeText(), c.expectOthers);
    }
}

TEST(PlayOptions, StoringOneOptionWritesOnlyItsKey) {
    engine::MemorySettingsStore store;
    PlayOptions::store(store, Option::LargeText, true);
    ASSERT_EQ(store.allEntries().size(), 1u);
    EXPECT_EQ(store.allEntries()[0].key, "option-large-text");
    EXPECT_TRUE(store.getBoolForKey("option-large-text", false));
    const PlayOptions options = PlayOptions::read(&store, nullptr);
    for (const Option option : PlayOptions::kAll) {
        EXPECT_EQ(options.isOn(option), option == Option::LargeText);
    }
}

TEST(PlayOptions, WithoutStoreOrPlatformEverythingIsOff) {
    const PlayOptions options = PlayOptions::read(nullptr, nullptr);
    for (const Option option : PlayOptions::kAll) {
        EXPECT_FALSE(options.isOn(option));
    }
    engine::NullPlatformServices platform;
    platform.setPreferences(true, true);
    EXPECT_TRUE(PlayOptions::read(nullptr, &platform).darkTheme());
}

TEST(PlayOptions, AValueOfAnotherTypeReadsAsUnset) {
    engine::MemorySettingsStore store;
    store.setStringForKey("option-relaxed", "yes");
    store.setIntegerForKey("option-dark-theme", 1);
    engine::NullPlatformServices platform;
    platform.setPreferences(false, true);
    const PlayOptions options = PlayOptions::read(&store, &platform);
    EXPECT_FALSE(options.relaxed());
    EXPECT_TRUE(options.darkTheme());
}

} // namespace
