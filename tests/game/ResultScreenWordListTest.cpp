// The result screen's list of the finished puzzle's words and their meanings, and the hold a
// finger on it puts on the screen's leaving.
#include "GameSceneNew.hpp"
#include "GameScreenLayout.hpp"
#include "Glossary.hpp"
#include "MenuTestFixture.hpp"
#include "PuzzleRecord.hpp"
#include "ResultScreen.hpp"
#include "ResultWordList.hpp"
#include "ScopedTempDirectory.hpp"
#include "ServiceInstance.hpp"
#include "SettingsKeys.hpp"
#include "WordMeanings.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class ResultScreenWordListTest : public MenuTestFixture {
protected:
    ResultScreenWordListTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    // A finished animal puzzle of category 1, grid 5, as the game screen stores it at completion.
    void finish(const std::vector<WordObject>& found, const std::vector<WordObject>& remaining = {}) {
        settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
        settings().setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 1);
        settings().setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-5");
        settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), 6);
        PuzzleRecord::writePuzzleDataToSettingsStore(settings(), 1, "Grid-5", 6, 1.0f, 0.0f, remaining, found,
                                                     animalGrid());
    }

    ResultScreen* openResult() {
        runScene(ResultScreen::createScene());
        return runningScreen<ResultScreen>();
    }

    static std::string meaningOf(const std::string& word) {
        const engine::AssetFiles resources(VT_RESOURCES_DIR);
        return WordMeanings::fromAssets(resources).meaningOf("ANIMALS", word).value_or("");
    }

    static std::vector<std::string> words(const ResultWordList& list) {
        std::vector<std::string> out;
        for (const ResultWordList::Entry& entry : list.getEntries()) {
            out.push_back(entry.word);
        }
        return out;
    }

    // A point on the list's view, for a finger that holds it.
    static engine::Vec2 onList(const ResultScreen& screen) {
        const engine::Rect view = screen.getWordList()->getListView()->getWorldBoundingBox();
        return {view.getMidX(), view.getMidY()};
    }
};

} // namespace

TEST_F(ResultScreenWordListTest, ListsTheFinishedPuzzlesWordsWithTheirMeanings) {
    finish({animalWord("FOX"), animalWord("CAT"), {"CBN", {0.0f, 0.0f}, "up"}}, {animalWord("DOG")});
    const ResultScreen* screen = openResult();
    ASSERT_NE(screen->getWordList(), nullptr);
    const ResultWordList& list = *screen->getWordList();
    // In the order they were found, then any left (none at a real completion).
    EXPECT_EQ(words(list), (std::vector<std::string>{"FOX", "CAT", "CBN", "DOG"}));
    EXPECT_EQ(list.getEntries()[0].lookup.meaning, meaningOf("FOX"));
    EXPECT_EQ(list.getEntries()[1].lookup.meaning, meaningOf("CAT"));
    EXPECT_EQ(list.getEntries()[2].lookup.status, Glossary::Status::NoMeaning);
    EXPECT_EQ(list.getListView()->getItems().size(), 4u);
    // Read before the next grid's keys were written over the finished mode.
    EXPECT_EQ(settings().getStringForKey(std::string(SettingsKeys::kLevelMode), ""), "Grid-6");
}

TEST_F(ResultScreenWordListTest, NoRecordNoList) {
    settings().setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-7");
    const ResultScreen* screen = openResult();
    EXPECT_EQ(screen->getWordList(), nullptr);
}

class ResultScreenWordListShapeTest : public ResultScreenWordListTest,
                                      public ::testing::WithParamInterface<engine::Size> {};

TEST_P(ResultScreenWordListShapeTest, TheListLiesAboveTheBannerAndClearOfThePlates) {
    setFrameSize(GetParam());
    finish({animalWord("CAT"), animalWord("DOG")});
    const ResultScreen* screen = openResult();
    ASSERT_NE(screen->getWordList(), nullptr);
    const engine::Rect list = screen->getWordList()->getBoundingBox();
    const engine::Vec2 origin = director().getVisibleOrigin();
    const engine::Size visible = director().getVisibleSize();
    EXPECT_GE(list.getMinX(), origin.x);
    EXPECT_LE(list.getMaxX(), origin.x + visible.width);
    EXPECT_GE(list.getMinY(), origin.y + GameScreenLayout::kBottomMargin);
    EXPECT_LE(list.getMaxY(), origin.y + visible.height);
    EXPECT_FALSE(list.intersectsRect(screen->getCurrentLevelLabel()->getParent()->getBoundingBox()));
    EXPECT_FALSE(list.intersectsRect(screen->getNextLevelLabel()->getParent()->getBoundingBox()));
    EXPECT_GE(list.size.width, ResultWordList::kLeastWidth);
    EXPECT_GE(list.size.height, ResultWordList::kLeastHeight);
}

INSTANTIATE_TEST_SUITE_P(FrameShapes, ResultScreenWordListShapeTest,
                         ::testing::Values(engine::Size{540.0f, 960.0f}, engine::Size{360.0f, 640.0f},
                                           engine::Size{1080.0f, 2400.0f}, engine::Size{1536.0f, 2048.0f},
                                           engine::Size{960.0f, 540.0f}, engine::Size{1280.0f, 720.0f}));

TEST_F(ResultScreenWordListTest, AFingerOnTheListHoldsTheLeavingUntilItLetsGo) {
    finish({animalWord("CAT"), animalWord("DOG")});
    const ResultScreen* screen = openResult();
    runSeconds(3.0f);
    const engine::Vec2 finger = onList(*screen);
    touch(engine::TouchPhase::Began, finger);
    runSeconds(2.0f);
    // The chain has ended (the trophy rocks) but the screen stays while the finger does.
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(runningScreen<ResultScreen>(), screen);
    EXPECT_NE(screen->getTrophySprite()->getRotation(), 0.0f);
    touch(engine::TouchPhase::Moved, finger + engine::Vec2{0.0f, 20.0f});
    runSeconds(1.0f);
    EXPECT_FALSE(director().isInTransition());
    touch(engine::TouchPhase::Ended, finger + engine::Vec2{0.0f, 20.0f});
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
    runSeconds(0.6f);
    EXPECT_NE(runningScreen<GameSceneNew>(), nullptr);
}

TEST_F(ResultScreenWordListTest, WithReducedMotionTooAFingerOnTheListHoldsTheLeaving) {
    settings().setBoolForKey(std::string(SettingsKeys::kOptionReducedMotion), true);
    finish({animalWord("CAT"), animalWord("DOG")});
    const ResultScreen* screen = openResult();
    const engine::Vec2 finger = onList(*screen);
    touch(engine::TouchPhase::Began, finger);
    runSeconds(5.0f);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(runningScreen<ResultScreen>(), screen);
    touch(engine::TouchPhase::Ended, finger);
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
}

TEST_F(ResultScreenWordListTest, EachRowReadsAsItsWordAndMeaning) {
    finish({animalWord("CAT"), {"CBN", {0.0f, 0.0f}, "up"}});
    const ResultScreen* screen = openResult();
    ASSERT_NE(screen->getWordList(), nullptr);
    const auto& rows = screen->getWordList()->getListView()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getAccessInfo()->name, "CAT: " + meaningOf("CAT"));
    EXPECT_EQ(rows[1]->getAccessInfo()->name, std::string("CBN: ") + ResultWordList::kNoMeaningText);
}

TEST_F(ResultScreenWordListTest, AFingerLiftedBeforeTheEndLeavesTheTimingAsItWas) {
    finish({animalWord("CAT"), animalWord("DOG")});
    const ResultScreen* screen = openResult();
    runFrames(60);
    tap(onList(*screen));
    // 3.9 s from the start with the tap's two frames: the chain ends, the fade begins a frame on.
    runFrames(172);
    EXPECT_FALSE(director().isInTransition());
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
}

TEST_F(ResultScreenWordListTest, MeaningsThatArriveWhileTheScreenShowsFillTheListIn) {
    ScopedTempDirectory later;
    const engine::AssetFiles lateFiles(later.path());
    ServiceInstance<Glossary>::install(std::make_unique<Glossary>([&lateFiles] { return &lateFiles; }));
    finish({animalWord("CAT")});
    const ResultScreen* screen = openResult();
    ASSERT_NE(screen->getWordList(), nullptr);
    EXPECT_EQ(screen->getWordList()->getEntries()[0].lookup.status, Glossary::Status::NotArrived);

    const engine::AssetFiles resources(VT_RESOURCES_DIR);
    later.writeFile(std::string(WordMeanings::kMeaningsFile),
                    resources.getStringFromFile(std::string(WordMeanings::kMeaningsFile)));
    runSeconds(0.6f);
    EXPECT_EQ(screen->getWordList()->getEntries()[0].lookup.status, Glossary::Status::Found);
    EXPECT_EQ(screen->getWordList()->getEntries()[0].lookup.meaning, meaningOf("CAT"));
}

TEST_F(ResultScreenWordListTest, AfterATurnTheListLiesInTheNewRoomWithItsRowsAndScroll) {
    finish({animalWord("FOX"), animalWord("CAT"), animalWord("DOG"), animalWord("HEN")});
    const ResultScreen* screen = openResult();
    ResultWordList* list = screen->getWordList();
    ASSERT_NE(list, nullptr);
    engine::ListView* view = list->getListView();
    view->jumpToScrollOffset(view->getMaxScrollOffset() / 2.0f);
    float offset = view->getScrollOffset();
    ASSERT_GT(offset, 0.0f);
    for (const engine::Size frame : {engine::Size{960.0f, 540.0f}, engine::Size{540.0f, 960.0f}}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        setFrameSize(frame);
        runFrames(1);
        ASSERT_EQ(screen->getWordList(), list);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(words(*list), (std::vector<std::string>{"FOX", "CAT", "DOG", "HEN"}));
        const engine::Rect box = list->getBoundingBox();
        const engine::Vec2 origin = director().getVisibleOrigin();
        const engine::Size visible = director().getVisibleSize();
        EXPECT_GE(box.getMinX(), origin.x);
        EXPECT_LE(box.getMaxX(), origin.x + visible.width);
        EXPECT_GE(box.getMinY(), origin.y + GameScreenLayout::kBottomMargin);
        EXPECT_LE(box.getMaxY(), origin.y + visible.height);
        EXPECT_FALSE(box.intersectsRect(screen->getCurrentLevelLabel()->getParent()->getBoundingBox()));
        EXPECT_FALSE(box.intersectsRect(screen->getNextLevelLabel()->getParent()->getBoundingBox()));
        // Scrolled as far as before, or as far as the rows reach at their new width.
        EXPECT_NEAR(view->getScrollOffset(), std::min(offset, view->getMaxScrollOffset()), 1e-3f);
        EXPECT_GT(view->getScrollOffset(), 0.0f);
        offset = view->getScrollOffset();
    }
}
