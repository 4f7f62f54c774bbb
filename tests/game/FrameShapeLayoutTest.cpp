// Every phone, tablet and window shape the game supports, laid out by the application's own
// start sequence and measured by the real text renderer (headless SDL): the game screen's
// header, both popups, the result texts, the ad card and the list screens' headers and items
// stay inside the visible area, and no control or text lies over another.
#include "AppDelegate.hpp"
#include "DailyCalendarScreen.hpp"
#include "DailyRecord.hpp"
#include "DailyResultScreen.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenLayout.hpp"
#include "GameScreenNodes.hpp"
#include "GameServices.hpp"
#include "GameSetup.hpp"
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "PlayOptions.hpp"
#include "PlayerStats.hpp"
#include "Popup.hpp"
#include "PuzzleRecord.hpp"
#include "RandomSource.hpp"
#include "ResultScreen.hpp"
#include "SeededRandomSource.hpp"
#include "SettingsKeys.hpp"
#include "SettingsPopup.hpp"
#include "ShoppingPopup.hpp"
#include "SplashScene.hpp"
#include "StatsScreen.hpp"
#include "Today.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Text.hpp"
#include "plugins/AdHouseCard.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Rounding of positions computed in floats.
constexpr float kSlack = 1e-3f;

struct FrameShape {
    int width;
    int height;
    // With the large-text option on: everything still fits.
    bool largeText = false;
};

std::ostream& operator<<(std::ostream& out, const FrameShape& shape) {
    return out << shape.width << "x" << shape.height;
}

// A named box in scene points.
struct Placed {
    std::string name;
    engine::Rect box;
};

std::string describe(const engine::Rect& box) {
    return "[" + std::to_string(box.getMinX()) + ", " + std::to_string(box.getMinY()) + " .. " +
           std::to_string(box.getMaxX()) + ", " + std::to_string(box.getMaxY()) + "]";
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Boxes that share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const float across = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float up = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return across > kSlack && up > kSlack;
}

engine::Rect inset(const engine::Rect& box, float dx, float dy) {
    return {{box.getMinX() + dx, box.getMinY() + dy}, {box.size.width - 2.0f * dx, box.size.height - 2.0f * dy}};
}

void expectInside(const std::vector<Placed>& items, const engine::Rect& area, const std::string& areaName) {
    for (const Placed& item : items) {
        EXPECT_TRUE(inside(item.box, area))
            << item.name << " " << describe(item.box) << " leaves " << areaName << " " << describe(area);
    }
}

void expectApart(const std::vector<Placed>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            EXPECT_FALSE(overlap(items[i].box, items[j].box))
                << items[i].name << " " << describe(items[i].box) << " lies over " << items[j].name << " "
                << describe(items[j].box);
        }
    }
}

// A button's title, centred on it at its on-screen scale.
engine::Rect titleBox(const engine::Button& button) {
    const engine::Rect box = button.getWorldBoundingBox();
    const float scale = box.size.width / button.getContentSize().width;
    const engine::Size title = button.getTitleSize();
    return {{box.getMidX() - title.width * scale / 2.0f, box.getMidY() - title.height * scale / 2.0f},
            {title.width * scale, title.height * scale}};
}

// A word list to lay out: a saved 5 x 5 or 12 x 12 puzzle, or a fresh one from a category.
struct WordListCase {
    const char* name;
    int cellsPerSide;
    std::vector<std::string> savedWords; // empty: a fresh puzzle of GAMES, seed 2
};

LetterGrid filledGrid(int cellsPerSide) {
    LetterGrid grid = makeEmptyLetterGrid(cellsPerSide + 1);
    for (int x = 0; x < cellsPerSide; ++x) {
        for (int y = 0; y < cellsPerSide; ++y) {
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = std::string(1, 'A' + (7 * x + 3 * y) % 26);
        }
    }
    return grid;
}

std::vector<WordListCase> wordListCases() {
    std::vector<std::string> longest;
    for (int i = 0; i < 20; ++i) {
        // Twenty words of twelve letters, the most a 12 x 12 puzzle can ask for.
        longest.push_back(std::string(11, 'W') + static_cast<char>('A' + i));
    }
    return {
        {"one short word", 5, {"CAT"}},
        {"GAMES seed 2 (six lines at 540 x 960)", 12, {}},
        {"twenty words of twelve letters", 12, longest},
    };
}

// Pictures and text measurements from the SDL backend, but frames are not drawn: only where
// things are matters here, and rasterising every frame at 1536 x 2048 would cost minutes.
class MeasuringBackend final : public engine::Backend {
public:
    explicit MeasuringBackend(engine::SdlBackend& sdl) : m_sdl(sdl) {}

    std::shared_ptr<engine::Texture> loadTexture(const std::string& file) override { return m_sdl.loadTexture(file); }
    std::shared_ptr<engine::Texture> createRenderTarget(int pixelWidth, int pixelHeight) override {
        return m_sdl.createRenderTarget(pixelWidth, pixelHeight);
    }
    std::shared_ptr<engine::Texture> createLayerTarget(int pixelWidth, int pixelHeight) override {
        return m_sdl.createLayerTarget(pixelWidth, pixelHeight);
    }
    std::shared_ptr<const engine::TextHandle> prepareText(const engine::TextStyle& style) override {
        return m_sdl.prepareText(style);
    }
    void render(const engine::DrawList& /*list*/) override {}
    void setViewMapping(const engine::ViewMapping& mapping) override { m_sdl.setViewMapping(mapping); }

private:
    engine::SdlBackend& m_sdl;
};

class FrameShapeLayoutTest : public ::testing::TestWithParam<FrameShape> {
protected:
    void SetUp() override {
        const FrameShape shape = GetParam();
        engine::SdlWindow::Config config;
        config.width = shape.width;
        config.height = shape.height;
        config.headless = true;
        m_window = engine::SdlWindow::create(config);
        ASSERT_NE(m_window, nullptr);
        m_backend = std::make_unique<engine::SdlBackend>(
            *m_window, engine::SdlBackend::Config{VT_RESOURCES_DIR, VT_RESOURCES_DIR "/fonts/sans-regular.ttf", 256});
        m_measuring = std::make_unique<MeasuringBackend>(*m_backend);
        m_director = std::make_unique<engine::Director>(*m_measuring);
        m_director->setView(engine::View::createWithFrameSize("test", m_window->getFramePixelSize()));
        auto settings = std::make_unique<engine::MemorySettingsStore>();
        m_settings = settings.get();
        m_director->setSettingsStore(std::move(settings));
        storeOptions();
        m_director->setAssetFiles(std::make_unique<engine::AssetFiles>(VT_RESOURCES_DIR));
        m_director->setAudioEngine(std::make_unique<engine::NullAudioEngine>());
        m_director->setPlatformServices(std::make_unique<engine::NullPlatformServices>());
        // The game's services as the application builds them, seeded.
        static_cast<void>(app::installGameServices(2));

        AppDelegate app;
        app.applicationDidFinishLaunching();
        frames(1);
    }

    void TearDown() override {
        // While the director lives: the stand-ins take down what they show.
        GameServices::reset();
        m_director.reset();
        m_measuring.reset();
        m_backend.reset();
        m_window.reset();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_director->mainLoop(kFrame);
        }
    }

    void tap(const engine::Node* node) {
        const engine::Rect box = node->getWorldBoundingBox();
        m_director->getEventDispatcher().dispatchTouch(engine::TouchPhase::Began, {box.getMidX(), box.getMidY()});
        frames(1);
        m_director->getEventDispatcher().dispatchTouch(engine::TouchPhase::Ended, {box.getMidX(), box.getMidY()});
        frames(1);
    }

    [[nodiscard]] engine::Rect visibleArea() const {
        return {m_director->getVisibleOrigin(), m_director->getVisibleSize()};
    }

    template <typename T>
    [[nodiscard]] T* screen() const {
        for (const auto& child : m_director->getRunningScene()->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Every node of type T under `root`, depth first.
    template <typename T>
    [[nodiscard]] static std::vector<T*> descendants(engine::Node* root) {
        std::vector<T*> found;
        for (const auto& child : root->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                found.push_back(typed);
            }
            const std::vector<T*> below = descendants<T>(child.get());
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    template <typename T>
    [[nodiscard]] static T* childOf(const engine::Node* parent) {
        for (const auto& child : parent->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // The options of the shape's case, in the store.
    void storeOptions() {
        if (GetParam().largeText) {
            PlayOptions::store(*m_settings, PlayOptions::Option::LargeText, true);
        }
    }

    // Runs a scene in place of the running one.
    void show(std::unique_ptr<engine::Scene> scene) {
        m_director->replaceScene(std::move(scene));
        frames(1);
    }

    GameSceneNew* startGame(const WordListCase& list, int coins) {
        m_settings->clear();
        storeOptions();
        m_settings->setIntegerForKey(std::string(SettingsKeys::kTotalCoins), coins);
        m_settings->setStringForKey(std::string(SettingsKeys::kLevelCategory), "GAMES");
        m_settings->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 18);
        const std::string mode = "Grid-" + std::to_string(list.cellsPerSide);
        m_settings->setStringForKey(std::string(SettingsKeys::kLevelMode), mode);
        m_settings->setIntegerForKey(std::string(SettingsKeys::kGridSize), list.cellsPerSide + 1);
        if (!list.savedWords.empty()) {
            std::vector<WordObject> words;
            for (const std::string& word : list.savedWords) {
                words.push_back({word, {0.0f, 0.0f}, "right"});
            }
            PuzzleRecord::writePuzzleDataToSettingsStore(*m_settings, 18, mode, list.cellsPerSide + 1, 3.0f, 0.0f,
                                                         words, {}, filledGrid(list.cellsPerSide));
        }
        RandomSource::installProcessSource(std::make_unique<SeededRandomSource>(2));
        show(GameSceneNew::createScene());
        return screen<GameSceneNew>();
    }

    std::unique_ptr<engine::SdlWindow> m_window;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<MeasuringBackend> m_measuring;
    std::unique_ptr<engine::Director> m_director;
    engine::MemorySettingsStore* m_settings = nullptr;
};

TEST_P(FrameShapeLayoutTest, TheGameScreensHeaderFitsAboveTheGridWithNothingOverlapping) {
    for (const WordListCase& list : wordListCases()) {
        for (const int coins : {0, 100, 1000, 99999}) {
            SCOPED_TRACE(std::string(list.name) + ", " + std::to_string(coins) + " coins");
            GameSceneNew* game = startGame(list, coins);
            const GameScreenNodes nodes(*game);
            ASSERT_NE(game, nullptr);
            ASSERT_EQ(game->getPuzzle().gridRow(), list.cellsPerSide + 1);
            // The countdown shows its first text after a second.
            frames(61);
            ASSERT_FALSE(nodes.timer()->getString().empty());
            ASSERT_EQ(nodes.coins()->getString(), std::to_string(coins));

            const engine::Rect visible = visibleArea();
            const engine::Rect grid = nodes.gridSquare();
            EXPECT_TRUE(inside(grid, visible)) << "grid " << describe(grid);
            EXPECT_GE(grid.getMinY(), visible.getMinY() + GameScreenLayout::kBottomMargin - kSlack);

            const std::vector<Placed> header = {
                {"coins icon", nodes.coinsIcon()->getWorldBoundingBox()},
                {"coins", nodes.coins()->getWorldBoundingBox()},
                {"word list", nodes.wordList()->getWorldBoundingBox()},
                {"timer", nodes.timer()->getWorldBoundingBox()},
                {"restart", nodes.restartButton()->getWorldBoundingBox()},
                {"hint", nodes.hintButton()->getWorldBoundingBox()},
            };
            const engine::Rect above{{visible.getMinX(), grid.getMaxY()},
                                     {visible.size.width, visible.getMaxY() - grid.getMaxY()}};
            expectInside(header, above, "the visible area above the grid");
            expectApart(header);
            // The coin keeps its shape and the buttons their full height.
            for (const engine::Node* control : {static_cast<const engine::Node*>(nodes.coinsIcon()),
                                                static_cast<const engine::Node*>(nodes.restartButton()),
                                                static_cast<const engine::Node*>(nodes.hintButton())}) {
                EXPECT_NEAR(control->getWorldBoundingBox().size.height, 18.0f, kSlack);
            }
        }
    }
}

TEST_P(FrameShapeLayoutTest, GridLettersFitInsideTheirCells) {
    for (const WordListCase& list : wordListCases()) {
        SCOPED_TRACE(list.name);
        GameSceneNew* game = startGame(list, 100);
        const GameScreenNodes nodes(*game);
        ASSERT_NE(game, nullptr);
        const engine::Label* corner = nodes.letter(0, 0);
        ASSERT_NE(corner, nullptr);
        // The widest capital at the grid's letter size stays off the lines of its cell.
        auto widest = engine::Label::create();
        widest->setSystemFontSize(corner->getSystemFontSize());
        widest->setString("W");
        EXPECT_LE(widest->getContentSize().width, game->getCellSize() - GameSceneNew::kGridLineWidth)
            << "letters at " << corner->getSystemFontSize() << " in cells of " << game->getCellSize();
        for (int x = 0; x < list.cellsPerSide; ++x) {
            for (int y = 0; y < list.cellsPerSide; ++y) {
                ASSERT_FLOAT_EQ(nodes.letter(x, y)->getSystemFontSize(), corner->getSystemFontSize());
            }
        }
    }
}

TEST_P(FrameShapeLayoutTest, BothPopupsKeepTheirButtonsInsideThePanelWithAMargin) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    for (const char* opener : {SplashScene::kSettingsButtonName, SplashScene::kShoppingButtonName}) {
        SCOPED_TRACE(opener);
        tap(title->getChildByName(opener));
        Popup* popup = childOf<Popup>(title);
        ASSERT_NE(popup, nullptr);
        const engine::Sprite* background = popup->getBackground();
        const engine::Rect panel = background->getWorldBoundingBox();
        const auto* close = childOf<engine::Button>(background);
        const auto* heading = childOf<engine::Text>(background);
        ASSERT_NE(close, nullptr);
        ASSERT_NE(heading, nullptr);

        std::vector<Placed> parts = {{"close", close->getWorldBoundingBox()},
                                     {"title", heading->getWorldBoundingBox()}};
        std::vector<Placed> rows;
        for (const char* name : {SettingsPopup::kRateButtonName, SettingsPopup::kSoundButtonName,
                                 SettingsPopup::kOptionsButtonName, ShoppingPopup::kWatchVideoButtonName}) {
            if (const auto* row = background->getChildByName<engine::Button>(name)) {
                rows.push_back({name, row->getWorldBoundingBox()});
                EXPECT_TRUE(inside(titleBox(*row), row->getWorldBoundingBox())) << name << "'s text leaves it";
            }
        }
        ASSERT_EQ(rows.size(), dynamic_cast<SettingsPopup*>(popup) != nullptr ? 3u : 1u);
        // The settings popup names the meanings' source on its panel, clear of everything else.
        if (const auto* credit = background->getChildByName<engine::Label>(SettingsPopup::kSourceCreditName)) {
            rows.push_back({"source credit", credit->getWorldBoundingBox()});
        } else {
            EXPECT_EQ(dynamic_cast<SettingsPopup*>(popup), nullptr) << "the settings popup names no source";
        }
        EXPECT_TRUE(inside(panel, visibleArea())) << "panel " << describe(panel);
        expectInside(parts, visibleArea(), "the visible area");
        // A twentieth of the panel kept free on every side of the rows.
        expectInside(rows, inset(panel, 0.05f * panel.size.width, 0.05f * panel.size.height), "the panel's inside");
        parts.insert(parts.end(), rows.begin(), rows.end());
        expectApart(parts);
        // The gold title strip begins 13 background units inside the frame (55 of the picture's
        // 614 pixels); a title left of it is drawn over the frame.
        const float stripLeft = panel.getMinX() + 13.0f * background->getScaleX();
        EXPECT_GE(heading->getWorldBoundingBox().getMinX(), stripLeft - 0.01f) << "the title runs over the frame";

        popup->onCloseButtonCliked(nullptr);
        frames(1);
    }
}

TEST_P(FrameShapeLayoutTest, TheOptionsPageKeepsEveryButtonInsideThePanelWithAMargin) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    tap(title->getChildByName(SplashScene::kSettingsButtonName));
    auto* popup = childOf<SettingsPopup>(title);
    ASSERT_NE(popup, nullptr);
    tap(popup->getBackground()->getChildByName(SettingsPopup::kOptionsButtonName));
    ASSERT_TRUE(popup->isShowingOptions());
    const engine::Sprite* background = popup->getBackground();
    const engine::Rect panel = background->getWorldBoundingBox();
    const auto* close = childOf<engine::Button>(background);
    const auto* heading = childOf<engine::Text>(background);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(heading, nullptr);
    ASSERT_EQ(heading->getString(), SettingsPopup::kOptionsPageTitle);

    std::vector<Placed> rows;
    for (const auto& child : popup->getOptionsPage()->getChildren()) {
        const auto* row = dynamic_cast<const engine::Button*>(child.get());
        ASSERT_NE(row, nullptr);
        rows.push_back({row->getName(), row->getWorldBoundingBox()});
        EXPECT_TRUE(inside(titleBox(*row), row->getWorldBoundingBox())) << row->getName() << "'s text leaves it";
    }
    ASSERT_EQ(rows.size(), PlayOptions::kCount + 1);
    expectInside(rows, inset(panel, 0.05f * panel.size.width, 0.05f * panel.size.height), "the panel's inside");
    std::vector<Placed> parts = {{"close", close->getWorldBoundingBox()}, {"title", heading->getWorldBoundingBox()}};
    parts.insert(parts.end(), rows.begin(), rows.end());
    expectApart(parts);
}

TEST_P(FrameShapeLayoutTest, TheOptionsPageFollowsATurnKeepingItsPage) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    tap(title->getChildByName(SplashScene::kSettingsButtonName));
    auto* popup = childOf<SettingsPopup>(title);
    ASSERT_NE(popup, nullptr);
    tap(popup->getBackground()->getChildByName(SettingsPopup::kOptionsButtonName));
    const FrameShape shape = GetParam();
    // Turned, and back.
    for (const FrameShape turned : {FrameShape{shape.height, shape.width}, shape}) {
        SCOPED_TRACE(std::to_string(turned.width) + "x" + std::to_string(turned.height));
        m_director->getView()->setFrameSize({static_cast<float>(turned.width), static_cast<float>(turned.height)});
        frames(1);
        ASSERT_TRUE(popup->isShowingOptions());
        const engine::Rect panel = popup->getBackground()->getWorldBoundingBox();
        EXPECT_TRUE(inside(panel, visibleArea())) << "panel " << describe(panel);
        std::vector<Placed> rows;
        for (const auto& child : popup->getOptionsPage()->getChildren()) {
            rows.push_back({child->getName(), child->getWorldBoundingBox()});
        }
        expectInside(rows, inset(panel, 0.05f * panel.size.width, 0.05f * panel.size.height), "the panel's inside");
        expectApart(rows);
    }
}

TEST_P(FrameShapeLayoutTest, ResultTextsStayInsideTheScreenAndTheirPlatesThroughTheirPulse) {
    // Short texts, a long one that wraps, and the final one.
    const std::vector<std::pair<int, std::string>> finishes = {{1, "Grid-10"}, {3, "Grid-12"}, {24, "Grid-12"}};
    for (const auto& [levelNumber, mode] : finishes) {
        SCOPED_TRACE(std::to_string(levelNumber) + " " + mode);
        m_settings->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), levelNumber);
        m_settings->setStringForKey(std::string(SettingsKeys::kLevelMode), mode);
        m_settings->setIntegerForKey(std::string(SettingsKeys::kGridSize), 13);
        show(ResultScreen::createScene());
        ResultScreen* result = screen<ResultScreen>();
        ASSERT_NE(result, nullptr);
        const engine::Rect room = inset(visibleArea(), 8.0f, 0.0f);
        const engine::Label* upper = result->getCurrentLevelLabel();
        const engine::Label* lower = result->getNextLevelLabel();
        // Up to the scene change at 3.9 s, through both pulses; wrapped texts stay on their plate.
        for (int frame = 0; frame < 232; ++frame) {
            ASSERT_TRUE(inside(upper->getWorldBoundingBox(), room)) << "upper at " << frame;
            ASSERT_TRUE(inside(lower->getWorldBoundingBox(), room)) << "lower at " << frame;
            ASSERT_TRUE(inside(upper->getWorldBoundingBox(), upper->getParent()->getWorldBoundingBox()))
                << "upper leaves its plate at " << frame;
            ASSERT_TRUE(inside(lower->getWorldBoundingBox(), lower->getParent()->getWorldBoundingBox()))
                << "lower leaves its plate at " << frame;
            frames(1);
        }
    }
}

TEST_P(FrameShapeLayoutTest, TheAdCardKeepsItsTextsApartAndInsideIt) {
    auto made = plugins::AdHouseCard::create("launch", nullptr);
    ASSERT_NE(made, nullptr);
    plugins::AdHouseCard* card = m_director->getOverlayRoot()->addChild(std::move(made));
    frames(1);
    const engine::Node* panel = card->getCloseButton()->getParent();
    const engine::Rect cardBox = panel->getWorldBoundingBox();
    const engine::Node* install = panel->getChildByName(plugins::AdHouseCard::kInstallName);
    ASSERT_NE(install, nullptr);
    std::vector<Placed> parts;
    for (const char* name : {plugins::AdHouseCard::kBandName, plugins::AdHouseCard::kHeadlineName,
                             plugins::AdHouseCard::kBodyName, plugins::AdHouseCard::kInstallName}) {
        const engine::Node* part = panel->getChildByName(name);
        ASSERT_NE(part, nullptr) << name;
        parts.push_back({name, part->getWorldBoundingBox()});
    }
    EXPECT_TRUE(inside(cardBox, visibleArea()));
    expectInside(parts, cardBox, "the card");
    expectApart(parts);
    const engine::Node* installText = install->getChildByName(plugins::AdHouseCard::kInstallTextName);
    ASSERT_NE(installText, nullptr);
    EXPECT_TRUE(inside(installText->getWorldBoundingBox(), install->getWorldBoundingBox()));
    EXPECT_TRUE(inside(card->getCloseButton()->getWorldBoundingBox(), cardBox));
}

TEST_P(FrameShapeLayoutTest, TheTitlesButtonsStayInsideTheScreenAndApartWithTheDailyAndStatsBetweenBandAndPlay) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    std::vector<Placed> buttons;
    const engine::Button* play = nullptr;
    for (const engine::Button* button : descendants<engine::Button>(title)) {
        const std::string name = button->getName().empty() ? button->getNormalImage() : button->getName();
        buttons.push_back({name, button->getWorldBoundingBox()});
        if (button->getNormalImage() == "play_button_new_1.png") {
            play = button;
        }
    }
    ASSERT_EQ(buttons.size(), 5u);
    ASSERT_NE(play, nullptr);
    expectInside(buttons, visibleArea(), "the visible area");
    // The play button's picture overlaps the small buttons' by its shadow, as it always has; the
    // pills keep clear of all three.
    for (const Placed& button : buttons) {
        for (const Placed& pill : buttons) {
            if ((pill.name == SplashScene::kDailyButtonName || pill.name == SplashScene::kStatsButtonName) &&
                pill.name != button.name) {
                EXPECT_FALSE(overlap(pill.box, button.box)) << pill.name << " lies over " << button.name;
            }
        }
    }
    const engine::Rect visible = visibleArea();
    for (const char* name : {SplashScene::kDailyButtonName, SplashScene::kStatsButtonName}) {
        const auto* pill = title->getChildByName<engine::Button>(name);
        ASSERT_NE(pill, nullptr) << name;
        const engine::Rect box = pill->getWorldBoundingBox();
        EXPECT_GT(box.getMinY(), play->getWorldBoundingBox().getMaxY()) << name << " is not above play";
        EXPECT_LT(box.getMaxY(), visible.getMinY() + 0.6f * visible.size.height) << name << " reaches the band";
        EXPECT_TRUE(inside(titleBox(*pill), box)) << name << "'s title leaves it";
    }
}

TEST_P(FrameShapeLayoutTest, TheCalendarsPartsStayInsideTheScreenAndApart) {
    Today::getInstance()->fix({2027, 3, 14});
    // A finished day, a begun one and a kept one: every kind of tile.
    DailyRecord::recordFinished(*m_settings, {2027, 3, 1}, 90, true);
    m_settings->setStringForKey(SettingsKeys::dailySavedGrid("2027-03-02"), "[]");
    show(DailyCalendarScreen::createScene());
    DailyCalendarScreen* calendar = screen<DailyCalendarScreen>();
    ASSERT_NE(calendar, nullptr);
    std::vector<Placed> tiles;
    for (const CalendarDate& day : calendar->days()) {
        auto* tile = calendar->getChildByName(DailyCalendarScreen::tileName(day));
        ASSERT_NE(tile, nullptr);
        tiles.push_back({day.text(), tile->getWorldBoundingBox()});
        for (const engine::Label* label : descendants<engine::Label>(tile)) {
            EXPECT_TRUE(inside(label->getWorldBoundingBox(), tile->getWorldBoundingBox()))
                << day.text() << " " << label->getString() << " leaves its tile";
        }
    }
    ASSERT_EQ(tiles.size(), 30u);
    const engine::Rect below{{visibleArea().getMinX(), visibleArea().getMinY() + 28.0f},
                             {visibleArea().size.width, visibleArea().size.height * 0.7f - 28.0f}};
    std::vector<Placed> parts = tiles;
    parts.push_back(
        {"play today", calendar->getChildByName(DailyCalendarScreen::kPlayTodayName)->getWorldBoundingBox()});
    for (const auto& child : calendar->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            // The header's texts lie on the band, the rest below it.
            if (label->getWorldBoundingBox().getMinY() < below.getMaxY()) {
                parts.push_back({label->getString(), label->getWorldBoundingBox()});
            } else {
                EXPECT_TRUE(inside(label->getWorldBoundingBox(), visibleArea())) << label->getString();
            }
        }
    }
    expectInside(parts, below, "the room between the band and the banner");
    expectApart(parts);
    Today::getInstance()->follow();
}

TEST_P(FrameShapeLayoutTest, TheDailyResultsPartsStayInsideTheScreenAndApart) {
    // A long day number, a long date and twenty marks.
    const CalendarDate date{2030, 9, 25};
    Today::getInstance()->fix(date);
    m_settings->setStringForKey(std::string(SettingsKeys::kDailyDate), date.text());
    std::string found = "[";
    for (int i = 0; i < 20; ++i) {
        found += std::string(i > 0 ? "," : "") + R"({"word":"W)" + std::to_string(i) + R"(","x":0,"y":0,"dir":"up"})";
    }
    m_settings->setStringForKey(SettingsKeys::dailySavedFoundWordVector(date.text()), found + "]");
    for (int i = 0; i < 120; ++i) {
        DailyRecord::recordHint(*m_settings, date, "W3");
    }
    DailyRecord::recordFinished(*m_settings, date, 239, true);
    show(DailyResultScreen::createScene());
    DailyResultScreen* result = screen<DailyResultScreen>();
    ASSERT_NE(result, nullptr);
    std::vector<Placed> parts;
    for (const auto& child : result->getChildren()) {
        if (dynamic_cast<const engine::Label*>(child.get()) != nullptr ||
            dynamic_cast<const engine::Button*>(child.get()) != nullptr) {
            parts.push_back(
                {child->getName().empty() ? child->getDumpText() : child->getName(), child->getWorldBoundingBox()});
        }
    }
    int marks = 0;
    for (const engine::Sprite* mark : descendants<engine::Sprite>(result)) {
        if (mark->getFileName() == DailyResultScreen::kPlainMarkImage ||
            mark->getFileName() == DailyResultScreen::kHintedMarkImage) {
            parts.push_back({"mark " + std::to_string(marks++), mark->getWorldBoundingBox()});
        }
    }
    EXPECT_EQ(marks, 20);
    expectInside(parts, inset(visibleArea(), 4.0f, 0.0f), "the visible area");
    expectApart(parts);
    Today::getInstance()->follow();
}

TEST_P(FrameShapeLayoutTest, TheStatisticsRowsFitTheListAndTheirTextsKeepApart) {
    // The slowest times a clock allows (4 minutes), and many of them.
    for (int i = 0; i < 30; ++i) {
        PlayerStats::recordPuzzleFinished(*m_settings, 5 + i % 8, 239 - i);
        PlayerStats::recordWordFound(*m_settings);
    }
    m_settings->setIntegerForKey(std::string(SettingsKeys::kStatsPuzzlesPlayed), 99999);
    m_settings->setIntegerForKey(SettingsKeys::statsGridFinished(12), 99999);
    show(StatsScreen::createScene());
    StatsScreen* stats = screen<StatsScreen>();
    ASSERT_NE(stats, nullptr);
    const engine::ListView* list = stats->getListView();
    const engine::Rect listBox = list->getWorldBoundingBox();
    EXPECT_TRUE(inside(listBox, visibleArea()));
    for (const engine::Widget* row : list->getItems()) {
        SCOPED_TRACE(row->getName());
        const engine::Rect rowBox = row->getWorldBoundingBox();
        EXPECT_GE(rowBox.getMinX(), listBox.getMinX() - kSlack);
        EXPECT_LE(rowBox.getMaxX(), listBox.getMaxX() + kSlack);
        std::vector<Placed> texts;
        for (const engine::Label* label : descendants<engine::Label>(const_cast<engine::Widget*>(row))) {
            texts.push_back({label->getString(), label->getWorldBoundingBox()});
        }
        expectInside(texts, rowBox, "its row");
        expectApart(texts);
    }
}

// Everything drawn on one list item: its title, count and marks.
std::vector<Placed> itemParts(const engine::Node& item) {
    std::vector<Placed> parts;
    for (const auto& child : item.getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            parts.push_back({"\"" + label->getString() + "\"", label->getWorldBoundingBox()});
        } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
            parts.push_back({sprite->getFileName(), sprite->getWorldBoundingBox()});
        }
    }
    return parts;
}

TEST_P(FrameShapeLayoutTest, ListHeadersAndItemsKeepTheirTextsMarksAndCountsApartAndInside) {
    // Progress in every widest-titled category, and a starred one.
    for (const int category : {3, 4, 21, 23}) {
        for (const int g : {5, 6, 7, 8, 9, 10, 11}) {
            m_settings->setBoolForKey(SettingsKeys::levelGridComplete(category, g), true);
        }
    }
    m_settings->setBoolForKey(SettingsKeys::levelUnlocked(3), true);
    for (int g = 5; g <= 12; ++g) {
        m_settings->setBoolForKey(SettingsKeys::gridComplete(g), true);
    }
    m_settings->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 3);
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<engine::Scene>()>>> screens = {
        {"categories", [] { return HomeSceneNew::createScene(); }},
        {"grid sizes", [] { return LevelSelector::createScene(); }},
    };
    for (const auto& [name, make] : screens) {
        SCOPED_TRACE(name);
        show(make());
        frames(30);
        const engine::Node* layer = m_director->getRunningScene()->getChildren().front().get();
        const auto* band = childOf<engine::Sprite>(layer);
        const auto* list = childOf<engine::ListView>(layer);
        ASSERT_NE(band, nullptr);
        ASSERT_NE(list, nullptr);
        const std::vector<Placed> header = itemParts(*band);
        ASSERT_FALSE(header.empty());
        expectInside(header, band->getWorldBoundingBox(), "the header band");
        expectApart(header);
        for (const engine::Widget* item : list->getItems()) {
            const std::vector<Placed> parts = itemParts(*item);
            expectInside(parts, item->getWorldBoundingBox(), "its item");
            expectApart(parts);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesTabletsAndWindows, FrameShapeLayoutTest,
                         ::testing::Values(FrameShape{360, 640}, FrameShape{540, 960}, FrameShape{1080, 1920},
                                           FrameShape{540, 1170}, FrameShape{1080, 2400}, FrameShape{720, 960},
                                           FrameShape{768, 1024}, FrameShape{1536, 2048}, FrameShape{960, 540},
                                           FrameShape{1280, 720}),
                         [](const ::testing::TestParamInfo<FrameShape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

// The same shapes with large text on.
INSTANTIATE_TEST_SUITE_P(LargeText, FrameShapeLayoutTest,
                         ::testing::Values(FrameShape{360, 640, true}, FrameShape{540, 960, true},
                                           FrameShape{1080, 1920, true}, FrameShape{540, 1170, true},
                                           FrameShape{1080, 2400, true}, FrameShape{720, 960, true},
                                           FrameShape{768, 1024, true}, FrameShape{1536, 2048, true},
                                           FrameShape{960, 540, true}, FrameShape{1280, 720, true}),
                         [](const ::testing::TestParamInfo<FrameShape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

} // namespace
