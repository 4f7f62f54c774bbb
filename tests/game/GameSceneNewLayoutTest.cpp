#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "SettingsKeys.hpp"
#include "WordDirection.hpp"
#include "WordListReader.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/CachedLayer.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kCoins(SettingsKeys::kTotalCoins);
const std::string kGridSize(SettingsKeys::kGridSize);

// 540 x 960 pixels show 180 x 320 points from (150, 0).
constexpr float kLeft = 150.0f;
constexpr float kGridBottom = 28.0f;
constexpr float kGridWidth = 180.0f;

// A node's children in drawing order, with a cached layer's nodes in its place: it changes how
// they are drawn, not in what order.
std::vector<const engine::Node*> drawnChildren(const engine::Node& node) {
    std::vector<const engine::Node*> drawn;
    for (const auto& child : node.getChildren()) {
        if (dynamic_cast<const engine::CachedLayer*>(child.get()) != nullptr) {
            const std::vector<const engine::Node*> inner = drawnChildren(*child);
            drawn.insert(drawn.end(), inner.begin(), inner.end());
        } else {
            drawn.push_back(child.get());
        }
    }
    return drawn;
}

class GameSceneNewLayoutTest : public GameTestFixture {
protected:
    GameSceneNewLayoutTest() : GameTestFixture(VT_RESOURCES_DIR) {}
};

} // namespace

TEST_F(GameSceneNewLayoutTest, AFiveByFiveGridSpansTheVisibleWidthAboveTheBannerStrip) {
    settings().setIntegerForKey(kGridSize, 6);
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getPuzzle().gridRow(), 6);
    EXPECT_FLOAT_EQ(game->getCellSize(), 36.0f);
    // Left-bottom, right-bottom, right-top and left-top.
    EXPECT_EQ(nodes.gridCorners(), (std::vector<engine::Vec2>{{kLeft, kGridBottom},
                                                              {kLeft + kGridWidth, kGridBottom},
                                                              {kLeft + kGridWidth, kGridBottom + kGridWidth},
                                                              {kLeft, kGridBottom + kGridWidth}}));

    // 6 x 6 strings: letters in the 5 x 5 puzzle, the last column and row empty.
    const LetterGrid& grid = game->getPuzzle().letterGrid();
    ASSERT_EQ(grid.size(), 6u);
    for (int x = 0; x < 6; ++x) {
        ASSERT_EQ(grid[static_cast<std::size_t>(x)].size(), 6u);
        for (int y = 0; y < 6; ++y) {
            const std::string& cell = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            EXPECT_EQ(cell.size(), x < 5 && y < 5 ? 1u : 0u) << x << "," << y;
        }
    }
}

TEST_F(GameSceneNewLayoutTest, LettersAreBlackDefaultFontLabelsCentredOnTheirCells) {
    saveRecord(1, "Grid-5", animalGrid(), animalWords(), {});
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const engine::Label* letter = nodes.letter(x, y);
            ASSERT_NE(letter, nullptr);
            EXPECT_EQ(letter->getString(), animalGrid()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
            EXPECT_EQ(letter->getTextColor(), engine::Color4B::Black);
            EXPECT_EQ(letter->getFontFile(), "");
            EXPECT_FLOAT_EQ(letter->getFontSize(), 12.0f);
            const engine::Rect box = letter->getWorldBoundingBox();
            EXPECT_FLOAT_EQ(box.getMidX(), kLeft + 36.0f * static_cast<float>(x) + 18.0f);
            EXPECT_FLOAT_EQ(box.getMidY(), kGridBottom + 36.0f * static_cast<float>(y) + 18.0f);
        }
    }
    EXPECT_EQ(nodes.letter(5, 0), nullptr);
}

TEST_F(GameSceneNewLayoutTest, TheGridHasAWhiteBackdropAndIsFramedOnAllFourSides) {
    struct Case {
        int gridRow;
        float cell;
    };
    // 5 x 5, 8 x 8 and 12 x 12 at 540 x 960: cells of 36, 22.5 and 15 points.
    for (const Case c : {Case{6, 36.0f}, Case{9, 22.5f}, Case{13, 15.0f}}) {
        SCOPED_TRACE(c.gridRow);
        settings().setIntegerForKey(kGridSize, c.gridRow);
        GameSceneNew* game = startGame();
        const GameScreenNodes nodes(*game);
        const engine::DrawNode* grid = nodes.grid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->getPolygons().size(), 1u);
        const engine::DrawNode::Polygon& backdrop = grid->getPolygons().front();
        EXPECT_EQ(backdrop.fill, (engine::Color4F{1.0f, 1.0f, 1.0f, 0.9f}));
        EXPECT_EQ(backdrop.points,
                  (std::vector<engine::Vec2>{{150.0f, 28.0f}, {330.0f, 28.0f}, {330.0f, 208.0f}, {150.0f, 208.0f}}));

        // A line on every edge of every cell: the left and bottom edges, and the right and top.
        const auto lines = static_cast<std::size_t>(c.gridRow);
        ASSERT_EQ(grid->getLines().size(), 2u * lines);
        for (std::size_t i = 0; i < lines; ++i) {
            const engine::DrawNode::Line& column = grid->getLines()[i];
            const engine::DrawNode::Line& row = grid->getLines()[i + lines];
            const float offset = c.cell * static_cast<float>(i);
            EXPECT_NEAR(column.from.x, 150.0f + offset, 1e-3f);
            EXPECT_EQ(column.from.y, 28.0f);
            EXPECT_NEAR(column.to.x, 150.0f + offset, 1e-3f);
            EXPECT_EQ(column.to.y, 208.0f);
            EXPECT_EQ(row.from.x, 150.0f);
            EXPECT_NEAR(row.from.y, 28.0f + offset, 1e-3f);
            EXPECT_EQ(row.to.x, 330.0f);
            EXPECT_NEAR(row.to.y, 28.0f + offset, 1e-3f);
            EXPECT_EQ(column.color, (engine::Color4F{0.3f, 0.3f, 0.3f, 1.0f}));
        }
        EXPECT_NEAR(grid->getLines()[lines - 1].from.x, 330.0f, 1e-3f);
        EXPECT_NEAR(grid->getLines()[2 * lines - 1].from.y, 208.0f, 1e-3f);
    }
}

TEST_F(GameSceneNewLayoutTest, ControlsSitInTheGapsWithTheirHeightsCappedAt18) {
    settings().setIntegerForKey(kCoins, 100);
    saveRecord(1, "Grid-5", animalGrid(), animalWords(), {});
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);

    // One line of words, centred between the grid top (208) and the visible top (320).
    const engine::Label* words = nodes.wordList();
    EXPECT_EQ(words->getString(), "CAT DOG BEE FOX HEN PEA");
    EXPECT_EQ(words->getPosition(), (engine::Vec2{240.0f, 264.0f}));
    EXPECT_FLOAT_EQ(words->getWidth(), 180.0f);
    const float halfWords = words->getBoundingBox().size.height / 2.0f;
    const float topGap = ((264.0f - halfWords) - 208.0f) / 2.0f;
    const float headerGap = ((320.0f - 264.0f) - halfWords) / 2.0f;
    ASSERT_GT(2.0f * topGap, 20.0f);
    ASSERT_GT(2.0f * headerGap, 20.0f);

    struct Expected {
        const char* name;
        const engine::Node* node;
        float midX;
        float midY;
        float width;
        float height;
    };
    const Expected controls[] = {
        {"hint", nodes.hintButton(), 300.0f, 208.0f + topGap, 60.0f, 18.0f},
        {"restart", nodes.restartButton(), 180.0f, 208.0f + topGap, 60.0f, 18.0f},
        {"coins icon", nodes.coinsIcon(), 250.0f, 320.0f - headerGap, 20.0f, 18.0f},
    };
    for (const Expected& control : controls) {
        SCOPED_TRACE(control.name);
        const engine::Rect box = control.node->getWorldBoundingBox();
        EXPECT_NEAR(box.getMidX(), control.midX, 1e-3f);
        EXPECT_NEAR(box.getMidY(), control.midY, 1e-3f);
        EXPECT_NEAR(box.size.width, control.width, 1e-3f);
        EXPECT_NEAR(box.size.height, control.height, 1e-3f);
    }
    EXPECT_EQ(nodes.timer()->getPosition(), (engine::Vec2{240.0f, 208.0f + topGap}));
    // Shown from the first frame: the record's 120 seconds.
    EXPECT_EQ(nodes.timer()->getString(), "02 : 00");

    const engine::Label* coins = nodes.coins();
    EXPECT_EQ(coins->getString(), "100");
    // The balance ends 2 points left of the coin, at the coin's height.
    EXPECT_FLOAT_EQ(coins->getWorldBoundingBox().getMaxX(), nodes.coinsIcon()->getWorldBoundingBox().getMinX() - 2.0f);
    EXPECT_FLOAT_EQ(coins->getWorldBoundingBox().getMidY(), 320.0f - headerGap);
    EXPECT_FLOAT_EQ(coins->getScaleX(), nodes.coinsIcon()->getScaleX());
    EXPECT_FLOAT_EQ(coins->getScaleY(), nodes.coinsIcon()->getScaleY());
}

TEST_F(GameSceneNewLayoutTest, TwoBackgroundPicturesFillTheVisibleAreaAndItsTopFortyPercentBelowTheGrid) {
    struct Frame {
        engine::Size pixels;
        engine::Rect visible;
    };
    const Frame frames[] = {
        {{540.0f, 960.0f}, {{150.0f, 0.0f}, {180.0f, 320.0f}}},
        {{768.0f, 1024.0f}, {{120.0f, 0.0f}, {240.0f, 320.0f}}},
        {{960.0f, 540.0f}, {{0.0f, 25.0f}, {480.0f, 270.0f}}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(std::to_string(frame.pixels.width) + " x " + std::to_string(frame.pixels.height));
        setFrameSize(frame.pixels);
        GameSceneNew* game = startGame();
        const GameScreenNodes nodes(*game);
        ASSERT_NE(game, nullptr);
        const std::vector<const engine::Node*> children = drawnChildren(*game);
        ASSERT_GE(children.size(), 4u);
        // Over the striped background, under the grid and everything after it.
        EXPECT_EQ(children[0], nodes.stripedBackground());
        EXPECT_EQ(children[3], nodes.grid());
        const engine::Rect& v = frame.visible;
        const struct {
            const char* name;
            engine::Rect box;
        } expected[] = {
            {"full", {{v.getMinX(), v.getMinY()}, {v.size.width, v.size.height}}},
            {"top", {{v.getMinX(), v.getMinY() + 0.6f * v.size.height}, {v.size.width, 0.4f * v.size.height}}},
        };
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(expected[i].name);
            const auto* picture = dynamic_cast<const engine::Sprite*>(children[i + 1]);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getFileName(), "background_main_page.png");
            const engine::Rect box = picture->getWorldBoundingBox();
            EXPECT_NEAR(box.getMidX(), expected[i].box.getMidX(), 1e-3f);
            EXPECT_NEAR(box.getMidY(), expected[i].box.getMidY(), 1e-3f);
            EXPECT_NEAR(box.size.width, expected[i].box.size.width, 1e-3f);
            EXPECT_NEAR(box.size.height, expected[i].box.size.height, 1e-3f);
        }
    }
}

TEST_F(GameSceneNewLayoutTest, TheHintButtonPictureAtEntryFollowsTheBalance) {
    struct Case {
        int coins;
        const char* image;
    };
    for (const Case& c : {Case{9, "get_more_hints.png"}, Case{10, "use_hints.png"}, Case{0, "get_more_hints.png"}}) {
        SCOPED_TRACE(c.coins);
        settings().setIntegerForKey(kCoins, c.coins);
        saveRecord(1, "Grid-5", animalGrid(), animalWords(), {});
        GameSceneNew* game = startGame();
        const GameScreenNodes nodes(*game);
        EXPECT_EQ(nodes.hintButton()->getFileName(), c.image);
        EXPECT_EQ(nodes.restartButton()->getFileName(), "restart_icon.png");
        EXPECT_EQ(nodes.coinsIcon()->getFileName(), "coins_icon.png");
    }
}

TEST_F(GameSceneNewLayoutTest, StoredGridSizesOutsideTheGameFallBackToTheChoiceThenTheDefault) {
    struct Case {
        int storedGridSize;
        int savedGridSize;
        int expectedGridRow;
    };
    const Case cases[] = {
        {6, SettingsKeys::kNoSavedGridSize, 6},
        {13, SettingsKeys::kNoSavedGridSize, 13},
        {5, SettingsKeys::kNoSavedGridSize, 11},
        {14, SettingsKeys::kNoSavedGridSize, 11},
        {0, SettingsKeys::kNoSavedGridSize, 11},
        {-5, SettingsKeys::kNoSavedGridSize, 11},
        {2000000000, SettingsKeys::kNoSavedGridSize, 11},
        // A playable saved size wins over "gridsize"; an unplayable one gives way to it.
        {8, 12, 12},
        {8, 99, 8},
        {8, 0, 8},
        {13, 5, 13},
        {8, 2147483647, 8},
        {99, 0, 11},
        {-1, 14, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedGridSize) + " / " + std::to_string(c.savedGridSize));
        settings().clear();
        settings().setIntegerForKey(kGridSize, c.storedGridSize);
        if (c.savedGridSize != SettingsKeys::kNoSavedGridSize) {
            settings().setIntegerForKey(SettingsKeys::savedGridSize(1, "Grid-5"), c.savedGridSize);
        }
        GameSceneNew* game = startGame();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getPuzzle().gridRow(), c.expectedGridRow);
        EXPECT_EQ(game->getPuzzle().letterGrid().size(), static_cast<std::size_t>(c.expectedGridRow));
        EXPECT_FALSE(game->getPuzzle().remainingWords().empty());
    }
}

TEST_F(GameSceneNewLayoutTest, ASavedPuzzleIsLaidOutAtItsOwnSize) {
    settings().setIntegerForKey(kGridSize, 13);
    saveRecord(1, "Grid-5", animalGrid(), animalWords(), {});
    GameSceneNew* game = startGame();
    EXPECT_TRUE(game->getPuzzle().puzzleRestored());
    EXPECT_EQ(game->getPuzzle().gridRow(), 6);
    EXPECT_EQ(game->getPuzzle().letterGrid(), animalGrid());
    EXPECT_EQ(game->getPuzzle().remainingWords(), animalWords());
}

TEST_F(GameSceneNewLayoutTest, AFreshPuzzleIsGeneratedFromTheChosenCategory) {
    settings().setIntegerForKey(kGridSize, 13);
    settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
    GameSceneNew* game = startGame();
    EXPECT_FALSE(game->getPuzzle().puzzleRestored());
    EXPECT_EQ(game->getPuzzle().gridRow(), 13);
    WordTable animals;
    WordListReader::readFromJson(*director().getAssetFiles(), std::string(WordListReader::kWordListFile), "ANIMALS",
                                 animals);
    ASSERT_FALSE(game->getPuzzle().remainingWords().empty());
    EXPECT_LE(game->getPuzzle().remainingWords().size(), 20u);
    EXPECT_EQ(game->getPuzzle().loadedWords(), game->getPuzzle().remainingWords());
    // Every placed word reads letter by letter from its start cell along its direction.
    for (const WordObject& word : game->getPuzzle().remainingWords()) {
        SCOPED_TRACE(word.word);
        const std::vector<std::string>& sameLength = animals.wordsByLength[static_cast<int>(word.word.size())];
        EXPECT_NE(std::find(sameLength.begin(), sameLength.end(), word.word), sameLength.end());
        const std::optional<CellStep> step = WordDirection::stepForName(word.direction);
        ASSERT_TRUE(step.has_value());
        std::string read;
        for (std::size_t i = 0; i < word.word.size(); ++i) {
            const int x = static_cast<int>(word.position.x) + static_cast<int>(i) * step->dx;
            const int y = static_cast<int>(word.position.y) + static_cast<int>(i) * step->dy;
            read += game->getPuzzle().letterGrid()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        }
        EXPECT_EQ(read, word.word);
    }
}

TEST_F(GameSceneNewLayoutTest, TheGridLeavesRoomForTheHeaderAboveItInPortraitAndBesideItInLandscape) {
    struct Case {
        engine::Size frame;
        float gridWidth;
        engine::Vec2 leftBottom;
        // The word list's line width and centre across.
        float listWidth;
        float listX;
    };
    // Portrait: 35 % of the visible height above the grid, 28 points below: a 9:16 phone keeps
    // its full-width grid, squarer screens get a narrower one in the middle, and the word list
    // spans the visible width. Landscape: the grid as tall as the screen less the banner strip
    // and 4 points, 4 points from the right edge; the list beside it on the left.
    const Case cases[] = {
        {{540.0f, 960.0f}, 180.0f, {150.0f, 28.0f}, 180.0f, 240.0f},
        {{540.0f, 1170.0f},
         540.0f * 320.0f / 1170.0f,
         {240.0f - 270.0f * 320.0f / 1170.0f, 28.0f},
         540.0f * 320.0f / 1170.0f,
         240.0f},
        {{768.0f, 1024.0f}, 180.0f, {150.0f, 28.0f}, 240.0f, 240.0f},
        {{1280.0f, 720.0f}, 238.0f, {238.0f, 25.0f + 28.0f}, 230.0f, 119.0f},
        {{2400.0f, 1080.0f}, 184.0f, {292.0f, 52.0f + 28.0f}, 284.0f, 146.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        setFrameSize(c.frame);
        settings().setIntegerForKey(kGridSize, 13);
        GameSceneNew* game = startGame();
        const GameScreenNodes nodes(*game);
        const engine::Rect grid = nodes.gridSquare();
        EXPECT_NEAR(grid.size.width, c.gridWidth, 1e-3f);
        EXPECT_NEAR(grid.size.height, c.gridWidth, 1e-3f);
        EXPECT_NEAR(grid.getMinX(), c.leftBottom.x, 1e-3f);
        EXPECT_NEAR(grid.getMinY(), c.leftBottom.y, 1e-3f);
        EXPECT_NEAR(game->getCellSize() * 12.0f, c.gridWidth, 1e-3f);
        EXPECT_NEAR(nodes.wordList()->getWidth(), c.listWidth, 1e-3f);
        EXPECT_NEAR(nodes.wordList()->getPositionX(), c.listX, 1e-3f);
    }
}

TEST_F(GameSceneNewLayoutTest, AWordListTooLongForItsSpaceIsSetAtTheLargestHalfPointSizeThatFits) {
    std::vector<WordObject> words;
    for (int i = 0; i < 20; ++i) {
        words.push_back({std::string(11, 'W') + static_cast<char>('A' + i), {0.0f, 0.0f}, "right"});
    }
    struct Case {
        const char* name;
        std::vector<WordObject> words;
        bool shrinks;
    };
    const Case cases[] = {
        {"six short words", animalWords(), false},
        {"twenty words of twelve letters", words, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveRecord(1, "Grid-12", formulaGrid(12), c.words, {});
        GameSceneNew* game = startGame();
        const GameScreenNodes nodes(*game);
        const engine::Label* list = nodes.wordList();
        // The grid top is at 208, the visible top at 320: 20 points kept for each control row.
        const float room = 320.0f - 208.0f - 40.0f;
        EXPECT_LE(list->getContentSize().height, room);
        const float size = list->getSystemFontSize();
        if (!c.shrinks) {
            EXPECT_FLOAT_EQ(size, 12.0f);
            continue;
        }
        EXPECT_LT(size, 12.0f);
        EXPECT_GE(size, 6.0f);
        EXPECT_FLOAT_EQ(size * 2.0f, std::round(size * 2.0f));
        // Half a point larger would not fit.
        auto larger = engine::Label::create();
        larger->setString(list->getString());
        larger->setWidth(list->getWidth());
        larger->setSystemFontSize(size + 0.5f);
        EXPECT_GT(larger->getContentSize().height, room);
    }
}
