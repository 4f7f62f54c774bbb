#include "HomeSceneNew.hpp"

#include "AdManager.hpp"
#include "LevelSelector.hpp"
#include "MenuTestFixture.hpp"
#include "SettingsKeys.hpp"
#include "SplashScene.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"
#include "plugins/AdStandIn.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class HomeSceneNewTest : public MenuTestFixture {
protected:
    HomeSceneNewTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    HomeSceneNew* openCategories() {
        runScene(HomeSceneNew::createScene());
        return runningScreen<HomeSceneNew>();
    }

    // The list after its slide-in has settled.
    engine::ListView* settledList() {
        HomeSceneNew* screen = runningScreen<HomeSceneNew>();
        runSeconds(0.3f);
        return screen->getListView();
    }

    static engine::Label* titleOf(const engine::Widget* item) { return findChild<engine::Label>(item); }

    template <typename T>
    static T* findChild(const engine::Node* parent) {
        for (const auto& child : parent->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    [[nodiscard]] std::string storedCategory() {
        return settings().getStringForKey(std::string(SettingsKeys::kLevelCategory), "-");
    }
    [[nodiscard]] int storedNumber() {
        return settings().getIntegerForKey(std::string(SettingsKeys::kLevelNumber), -1);
    }
};

TEST_F(HomeSceneNewTest, HeaderCoversTheTopThirtyPercentWithItsTwoWords) {
    HomeSceneNew* screen = openCategories();
    ASSERT_NE(screen, nullptr);
    engine::Sprite* header = screen->getBgTopSprite();
    const engine::Rect box = header->getBoundingBox();
    EXPECT_NEAR(box.getMidX(), 240.0f, 1e-3f);
    EXPECT_NEAR(box.getMidY(), 272.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 180.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 96.0f, 1e-3f);

    std::vector<engine::Label*> words = findAll<engine::Label>(header);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->getString(), "Select");
    EXPECT_EQ(words[1]->getString(), "Category");
    EXPECT_FLOAT_EQ(words[0]->getSystemFontSize(), 20.0f);
    EXPECT_FLOAT_EQ(words[0]->getScaleX() * header->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(words[0]->getScaleY() * header->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(words[1]->getScaleY() * header->getScaleY(), 1.0f);
}

TEST_F(HomeSceneNewTest, TheHeadersTwoLinesStackWithoutOverlapCentredOnTheBand) {
    // A phone, a tall phone, a tablet and landscape windows: the band is squashed differently on each.
    for (const engine::Size frame :
         {engine::Size{540.0f, 960.0f}, engine::Size{1080.0f, 2400.0f}, engine::Size{1536.0f, 2048.0f},
          engine::Size{960.0f, 540.0f}, engine::Size{1280.0f, 720.0f}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        setFrameSize(frame);
        openCategories();
        runFrames(1);
        engine::Sprite* header = runningScreen<HomeSceneNew>()->getBgTopSprite();
        std::vector<engine::Label*> words = findAll<engine::Label>(header);
        ASSERT_EQ(words.size(), 2u);
        const engine::Rect select = words[0]->getWorldBoundingBox();
        const engine::Rect category = words[1]->getWorldBoundingBox();
        const engine::Rect band = header->getWorldBoundingBox();
        // "Select" right on top of "Category", the pair's middle on the band's.
        EXPECT_NEAR(select.getMinY(), category.getMaxY(), 1e-3f);
        EXPECT_NEAR((select.getMaxY() + category.getMinY()) / 2.0f, band.getMidY(), 1e-3f);
        EXPECT_NEAR(select.getMidX(), band.getMidX(), 1e-3f);
        EXPECT_NEAR(category.getMidX(), band.getMidX(), 1e-3f);
    }
}

TEST_F(HomeSceneNewTest, ListSlidesInFromTheLeftEdgeOvershootingByTen) {
    HomeSceneNew* screen = openCategories();
    engine::ListView* list = screen->getListView();
    EXPECT_FLOAT_EQ(list->getPositionX(), 150.0f);
    EXPECT_EQ(list->getContentSize(), (engine::Size{180.0f, 196.0f}));
    runSeconds(0.2f);
    EXPECT_NEAR(list->getPositionX(), 250.0f, 1e-3f);
    runSeconds(0.1f);
    EXPECT_NEAR(list->getPositionX(), 240.0f, 1e-3f);
    EXPECT_NEAR(list->getPositionY(), 126.0f, 1e-3f);
    // From 28 points above the bottom up to the header's lower edge.
    const engine::Rect box = list->getWorldBoundingBox();
    EXPECT_NEAR(box.getMinY(), 28.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 224.0f, 1e-3f);
}

TEST_F(HomeSceneNewTest, ListsTheTwentyFourCategoriesAsPlainItems) {
    openCategories();
    engine::ListView* list = settledList();
    const std::vector<engine::Widget*>& items = list->getItems();
    ASSERT_EQ(items.size(), 24u);

    struct Case {
        int number;
        const char* title;
        const char* image;
    };
    const Case cases[] = {
        {1, "Animals", "level_blue_2.png"},     {2, "Countries", "level_red_1.png"},
        {3, "Celebrities", "level_blue_1.png"}, {4, "Characters", "level_green_2.png"},
        {5, "Movies", "level_violet_1.png"},    {12, "80s", "level_red_1.png"},
        {22, "Tv shows", "level_red_1.png"},    {24, "Winter", "level_green_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto* item = dynamic_cast<engine::Button*>(items[static_cast<std::size_t>(c.number - 1)]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), c.number);
        EXPECT_EQ(item->getNormalImage(), c.image);
        EXPECT_FALSE(item->isSwallowTouches());
        const engine::Rect box = item->getBoundingBox();
        EXPECT_NEAR(box.size.width, 126.0f, 1e-3f);
        EXPECT_NEAR(box.size.height, 25.0f, 1e-3f);
        engine::Label* title = titleOf(item);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_FLOAT_EQ(title->getSystemFontSize(), 10.0f);
        EXPECT_FLOAT_EQ(title->getScaleX() * item->getScaleX(), 1.0f);
        EXPECT_EQ(findChild<engine::Sprite>(item), nullptr);
    }
    EXPECT_GT(items.front()->getWorldBoundingBox().getMidY(), items.back()->getWorldBoundingBox().getMidY());
}

TEST_F(HomeSceneNewTest, UnlockedCategoryGetsTheStarredItem) {
    // A phone, and a landscape window whose rows are far wider than their picture.
    for (const engine::Size frame : {engine::Size{540.0f, 960.0f}, engine::Size{960.0f, 540.0f}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        setFrameSize(frame);
        settings().setBoolForKey(SettingsKeys::levelUnlocked(5), true);
        // A screen for this frame, in place of the last one at the next frame.
        openCategories();
        runFrames(1);
        const std::vector<engine::Widget*>& items = settledList()->getItems();
        const engine::Widget* movies = items[4];
        const engine::Sprite* star = findChild<engine::Sprite>(movies);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->getFileName(), "star_blue.png");
        engine::Label* title = titleOf(movies);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "MOVIES");
        EXPECT_FLOAT_EQ(title->getSystemFontSize(), 5.0f);
        // Both keep their shape on screen, at the item's height scale.
        EXPECT_FLOAT_EQ(title->getScaleX() * movies->getScaleX(), movies->getScaleY());
        EXPECT_FLOAT_EQ(title->getScaleY(), 1.0f);
        const engine::Rect starBox = star->getWorldBoundingBox();
        EXPECT_NEAR(starBox.size.width / starBox.size.height,
                    star->getContentSize().width / star->getContentSize().height, 1e-4f);
        // The text begins at the item's centre; the star is as far to its left.
        const float centreX = movies->getContentSize().width / 2.0f;
        EXPECT_NEAR(title->getBoundingBox().getMinX(), centreX, 1e-3f);
        EXPECT_NEAR(star->getPositionX(), centreX - title->getBoundingBox().size.width / 2.0f, 1e-3f);
        for (std::size_t i : {0u, 3u, 5u, 23u}) {
            EXPECT_EQ(findChild<engine::Sprite>(items[i]), nullptr) << i;
        }
    }
}

TEST_F(HomeSceneNewTest, ItemsShowHowManyGridsOfTheirCategoryAreFinished) {
    struct Case {
        int category;
        std::vector<int> finished;
        bool unlocked;
        const char* count; // nullptr: no count
        bool star;
    };
    const Case cases[] = {
        {1, {5}, false, "1/8", false},
        {2, {6, 7, 12}, false, "3/8", false},
        {3, {5, 6, 7, 8, 9, 10, 11}, false, "7/8", false},
        {4, {}, false, nullptr, false},
        // Every grid finished: the star says it, as does a store that says so without the flags.
        {5, {5, 6, 7, 8, 9, 10, 11, 12}, true, nullptr, true},
        {6, {}, true, nullptr, true},
    };
    for (const Case& c : cases) {
        for (const int g : c.finished) {
            settings().setBoolForKey(SettingsKeys::levelGridComplete(c.category, g), true);
        }
        settings().setBoolForKey(SettingsKeys::levelUnlocked(c.category), c.unlocked);
    }
    openCategories();
    const std::vector<engine::Widget*>& items = settledList()->getItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        engine::Widget* item = items[static_cast<std::size_t>(c.category - 1)];
        const std::vector<engine::Label*> labels = findAll<engine::Label>(item);
        const bool starred = findChild<engine::Sprite>(item) != nullptr;
        EXPECT_EQ(starred, c.star);
        if (c.count == nullptr) {
            EXPECT_EQ(labels.size(), 1u);
            continue;
        }
        ASSERT_EQ(labels.size(), 2u);
        const engine::Label* count = labels[1];
        EXPECT_EQ(count->getString(), c.count);
        // At its own size, inside the item's right end and clear of the title.
        EXPECT_FLOAT_EQ(count->getScaleY() * item->getScaleY(), 1.0f);
        const engine::Rect box = count->getWorldBoundingBox();
        const engine::Rect itemBox = item->getWorldBoundingBox();
        EXPECT_LT(box.getMaxX(), itemBox.getMaxX());
        EXPECT_GT(box.getMinX(), labels[0]->getWorldBoundingBox().getMaxX());
        EXPECT_NEAR(box.getMidY(), itemBox.getMidY(), 1e-3f);
    }
}

TEST_F(HomeSceneNewTest, RecordsLoadEveryCategorysKeys) {
    settings().setIntegerForKey(SettingsKeys::savedTimeForGrid(22, 10), 33);
    settings().setBoolForKey(SettingsKeys::levelGridComplete(3, 12), true);
    HomeSceneNew* screen = openCategories();
    const std::vector<InitialLevelStatusModel>& models = screen->getLevelStatusModels();
    ASSERT_EQ(models.size(), 24u);
    EXPECT_EQ(models[21].gridTime[5], 33);
    EXPECT_TRUE(models[2].gridComplete[7]);
    EXPECT_FALSE(models[2].gridComplete[6]);
    EXPECT_FALSE(models[0].unlocked);
}

TEST_F(HomeSceneNewTest, EveryTouchEventOnAnItemStoresItsCategory) {
    settings().setBoolForKey(SettingsKeys::levelGridComplete(7, 9), true);
    HomeSceneNew* screen = openCategories();
    engine::Widget* brands = settledList()->getItems()[6];

    touchNode(engine::TouchPhase::Began, brands);
    EXPECT_EQ(storedCategory(), "BRANDS");
    EXPECT_EQ(storedNumber(), 7);
    for (int g = 5; g <= 12; ++g) {
        EXPECT_EQ(settings().getBoolForKey(SettingsKeys::gridComplete(g), g != 9), g == 9) << g;
    }
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"click.mp3"}));

    settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "stale");
    touch(engine::TouchPhase::Moved, centreOf(brands) + engine::Vec2{2.0f, 1.0f});
    EXPECT_EQ(storedCategory(), "BRANDS");
    runFrames(1);
    EXPECT_EQ(runningScreen<HomeSceneNew>(), screen);

    touch(engine::TouchPhase::Ended, centreOf(brands));
    runFrames(1);
    EXPECT_NE(runningScreen<LevelSelector>(), nullptr);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(playedEffects().size(), 1u);
}

TEST_F(HomeSceneNewTest, TvShowsIsStoredAsNamedInTheList) {
    openCategories();
    engine::ListView* list = settledList();
    list->jumpToScrollOffset(list->getMaxScrollOffset());
    runFrames(1);
    engine::Widget* tvShows = list->getItems()[21];
    tapNode(tvShows);
    EXPECT_EQ(storedCategory(), "TV SHOWS");
    EXPECT_EQ(storedNumber(), 22);
    EXPECT_NE(runningScreen<LevelSelector>(), nullptr);
}

TEST_F(HomeSceneNewTest, ScrollingOffAnItemStoresItButStaysOnTheScreen) {
    HomeSceneNew* screen = openCategories();
    engine::Widget* countries = settledList()->getItems()[1];
    const engine::Vec2 start = centreOf(countries);
    touch(engine::TouchPhase::Began, start);
    runFrames(1);
    for (int step = 1; step <= 6; ++step) {
        touch(engine::TouchPhase::Moved, start + engine::Vec2{0.0f, 6.0f * static_cast<float>(step)});
        runFrames(1);
    }
    touch(engine::TouchPhase::Ended, start + engine::Vec2{0.0f, 36.0f});
    runSeconds(1.0f);
    EXPECT_EQ(runningScreen<HomeSceneNew>(), screen);
    EXPECT_EQ(storedCategory(), "COUNTRIES");
    EXPECT_EQ(storedNumber(), 2);
}

TEST_F(HomeSceneNewTest, BackKeyFadesToTheTitleScreen) {
    HomeSceneNew* screen = openCategories();
    screen->onKeyReleased(engine::KeyCode::Other, nullptr);
    runFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(playedEffects().empty());

    pressBack();
    // The new title screen is built at once and plays its launch sound.
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"back.wav", "launch.mp3"}));
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
    runSeconds(0.45f);
    EXPECT_TRUE(director().isInTransition());
    runSeconds(0.1f);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NE(runningScreen<SplashScene>(), nullptr);
}

TEST_F(HomeSceneNewTest, ASecondBackKeyDuringTheFadeDoesNotEndTheGame) {
    openCategories();
    pressBack();
    for (int frame = 0; frame < 29; ++frame) {
        runFrames(1);
        ASSERT_TRUE(director().isInTransition());
        pressBack();
    }
    runFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NE(runningScreen<SplashScene>(), nullptr);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_FALSE(platform().getExitStatus().has_value());
    // The title screen hears the back key once the fade is over.
    pressBack();
    EXPECT_EQ(platform().getExitStatus(), 0);
}

TEST_F(HomeSceneNewTest, BackKeyOverTheLaunchAdClosesTheAdAndStaysOnTheCategories) {
    HomeSceneNew* screen = openCategories();
    adStandIn().setFill(AdManager::kLaunchPlacement, plugins::AdStandIn::Fill::Ready);
    adStandIn().show(AdManager::kLaunchPlacement);
    adStandIn().setFill(AdManager::kLaunchPlacement, plugins::AdStandIn::Fill::Normal);
    ASSERT_NE(adStandIn().getCard(), nullptr);
    pressBack();
    EXPECT_EQ(adStandIn().getCard(), nullptr);
    runFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(runningScreen<HomeSceneNew>(), screen);
    EXPECT_TRUE(playedEffects().empty());
}

TEST(HomeSceneNew, ItemTitleKeepsOnlyTheFirstCharacterAsStored) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"ANIMALS", "Animals"}, {"TV SHOWS", "Tv shows"}, {"80S", "80s"}, {"A", "A"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(HomeSceneNew::itemTitle(c.stored), c.shown);
    }
}

} // namespace
