#include "GameTestFixture.hpp"

#include "GameSceneNew.hpp"
#include "GameServices.hpp"
#include "GameSetup.hpp"
#include "Popup.hpp"
#include "ProductManager.hpp"
#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "Today.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <memory>

GameTestFixture::GameTestFixture(const std::filesystem::path& assetRoot) : EngineTestFixture(assetRoot) {
    setFrameSize({540.0f, 960.0f});
    // What the application picks for a frame taller than 768 pixels.
    director().setContentScaleFactor(2048.0f / 480.0f);
    // Services of this test's own, as the application's set-up builds them.
    m_standIns = app::installGameServices(kSeed);
    // Made and set up, as the title screen leaves the coin seller.
    static_cast<void>(ProductManager::getInstance());
    Today::getInstance()->fix(kToday);
}

GameTestFixture::~GameTestFixture() {
    Today::getInstance()->follow();
    // While the director lives: the stand-ins take down what they show.
    GameServices::reset();
}

void GameTestFixture::saveRecord(int levelNumber, const std::string& levelMode, const LetterGrid& grid,
                                 const std::vector<WordObject>& remaining, const std::vector<WordObject>& found,
                                 int secondsLeft) {
    const int gridRow = static_cast<int>(grid.size());
    PuzzleRecord::writePuzzleDataToSettingsStore(settings(), levelNumber, levelMode, gridRow,
                                                 static_cast<float>(secondsLeft / 60),
                                                 static_cast<float>(secondsLeft % 60), remaining, found, grid);
    settings().setIntegerForKey(std::string(SettingsKeys::kLevelNumber), levelNumber);
    settings().setStringForKey(std::string(SettingsKeys::kLevelMode), levelMode);
    // As the level selection screen hands the saved time on.
    settings().setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), secondsLeft);
}

GameSceneNew* GameTestFixture::startGame() {
    std::unique_ptr<engine::Scene> scene = GameSceneNew::createScene();
    GameSceneNew* game = findChild<GameSceneNew>(scene.get());
    if (director().getRunningScene() == nullptr) {
        runScene(std::move(scene));
    } else {
        // The replacement takes effect at the next frame.
        director().replaceScene(std::move(scene));
        runFrames(1);
    }
    return game;
}

GameSceneNew* GameTestFixture::runningGame() {
    return findChild<GameSceneNew>(director().getRunningScene());
}

std::string GameTestFixture::runningScreenClass() {
    const engine::Scene* scene = director().getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) {
        return "";
    }
    return scene->getChildren().front()->getClassName();
}

void GameTestFixture::tapNode(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    tap({box.getMidX(), box.getMidY()});
}

void GameTestFixture::dragCells(GameSceneNew* game, const std::vector<engine::Vec2>& cells) {
    if (cells.empty()) {
        return;
    }
    auto centre = [game](engine::Vec2 cell) {
        return game->cellCentre(static_cast<int>(cell.x), static_cast<int>(cell.y));
    };
    touch(engine::TouchPhase::Began, centre(cells.front()));
    runFrames(1);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        touch(engine::TouchPhase::Moved, centre(cells[i]));
        runFrames(1);
    }
    touch(engine::TouchPhase::Ended, centre(cells.back()));
    runFrames(1);
}

engine::Node* GameTestFixture::closeButtonOf(const Popup* popup) const {
    return popup != nullptr ? findChild<engine::Button>(popup->getBackground()) : nullptr;
}

plugins::RewardedVideoStandIn& GameTestFixture::videoStandIn() {
    return *m_standIns.video;
}

plugins::AdStandIn& GameTestFixture::adStandIn() {
    return *m_standIns.ads;
}

std::string GameTestFixture::formulaLetter(int x, int y) {
    return std::string(1, static_cast<char>('A' + (7 * x + 3 * y) % 26));
}

LetterGrid GameTestFixture::formulaGrid(int cellsPerSide) {
    LetterGrid grid = makeEmptyLetterGrid(cellsPerSide + 1);
    for (int x = 0; x < cellsPerSide; ++x) {
        for (int y = 0; y < cellsPerSide; ++y) {
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = formulaLetter(x, y);
        }
    }
    return grid;
}

std::string GameTestFixture::formulaWord(int x, int y, int dx, int dy, int length) {
    std::string word;
    for (int i = 0; i < length; ++i) {
        word += formulaLetter(x + i * dx, y + i * dy);
    }
    return word;
}

LetterGrid GameTestFixture::animalGrid() {
    // Rows from the top, as the puzzle is seen.
    const char* const rows[] = {"HPXOF", "EUEYW", "NEKAG", "BZJVO", "CATQD"};
    LetterGrid grid = makeEmptyLetterGrid(6);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = std::string(1, rows[4 - y][x]);
        }
    }
    return grid;
}

std::vector<WordObject> GameTestFixture::animalWords() {
    return {
        {"CAT", {0.0f, 0.0f}, "right"}, {"DOG", {4.0f, 0.0f}, "up"},   {"BEE", {0.0f, 1.0f}, "right_up"},
        {"FOX", {4.0f, 4.0f}, "left"},  {"HEN", {0.0f, 4.0f}, "down"}, {"PEA", {1.0f, 4.0f}, "right_down"},
    };
}

WordObject GameTestFixture::animalWord(const std::string& text) {
    for (const WordObject& word : animalWords()) {
        if (word.word == text) {
            return word;
        }
    }
    ADD_FAILURE() << "no animal word " << text;
    return {};
}
