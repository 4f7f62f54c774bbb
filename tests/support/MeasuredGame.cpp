#include "MeasuredGame.hpp"

#include "AppDelegate.hpp"
#include "GameSceneNew.hpp"
#include "GameServices.hpp"
#include "GameSetup.hpp"
#include "LetterGrid.hpp"
#include "PuzzleRecord.hpp"
#include "RandomSource.hpp"
#include "SeededRandomSource.hpp"
#include "SettingsKeys.hpp"
#include "WordObject.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <utility>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 2;

LetterGrid filledGrid(int cellsPerSide) {
    LetterGrid grid = makeEmptyLetterGrid(cellsPerSide + 1);
    for (int x = 0; x < cellsPerSide; ++x) {
        for (int y = 0; y < cellsPerSide; ++y) {
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                std::string(1, static_cast<char>('A' + (7 * x + 3 * y) % 26));
        }
    }
    return grid;
}

} // namespace

// Pictures and text measurements from the SDL backend; nothing is drawn.
class MeasuredGame::Measuring final : public engine::Backend {
public:
    explicit Measuring(engine::SdlBackend& sdl) : m_sdl(sdl) {}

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

MeasuredGame::MeasuredGame(const std::filesystem::path& resources, int frameWidth, int frameHeight,
                           std::vector<std::string> keptOn)
    : m_keptOn(std::move(keptOn)) {
    engine::SdlWindow::Config config;
    config.width = frameWidth;
    config.height = frameHeight;
    config.headless = true;
    m_window = engine::SdlWindow::create(config);
    if (!m_window) {
        return;
    }
    m_backend = std::make_unique<engine::SdlBackend>(
        *m_window, engine::SdlBackend::Config{resources, resources / "fonts/sans-regular.ttf", 256});
    m_measuring = std::make_unique<Measuring>(*m_backend);
    m_director = std::make_unique<engine::Director>(*m_measuring);
    m_director->setView(engine::View::createWithFrameSize("test", m_window->getFramePixelSize()));
    auto settings = std::make_unique<engine::MemorySettingsStore>();
    m_settings = settings.get();
    m_director->setSettingsStore(std::move(settings));
    storeKept();
    m_director->setAssetFiles(std::make_unique<engine::AssetFiles>(resources));
    m_director->setAudioEngine(std::make_unique<engine::NullAudioEngine>());
    m_director->setPlatformServices(std::make_unique<engine::NullPlatformServices>());
    // The game's services as the application builds them, seeded.
    static_cast<void>(app::installGameServices(kSeed));

    AppDelegate application;
    application.applicationDidFinishLaunching();
    frames(1);
}

MeasuredGame::~MeasuredGame() {
    // While the director lives: the stand-ins take down what they show.
    GameServices::reset();
    m_director.reset();
    m_measuring.reset();
    m_backend.reset();
    m_window.reset();
}

bool MeasuredGame::isUp() const {
    return m_director != nullptr && m_director->getRunningScene() != nullptr;
}

engine::Director& MeasuredGame::director() const {
    return *m_director;
}

engine::MemorySettingsStore& MeasuredGame::settings() const {
    return *m_settings;
}

engine::Rect MeasuredGame::visibleArea() const {
    return {m_director->getVisibleOrigin(), m_director->getVisibleSize()};
}

void MeasuredGame::frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_director->mainLoop(kFrame);
    }
}

void MeasuredGame::tap(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    m_director->getEventDispatcher().dispatchTouch(engine::TouchPhase::Began, {box.getMidX(), box.getMidY()});
    frames(1);
    m_director->getEventDispatcher().dispatchTouch(engine::TouchPhase::Ended, {box.getMidX(), box.getMidY()});
    frames(1);
}

void MeasuredGame::turn(int width, int height) {
    m_director->getView()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

void MeasuredGame::show(std::unique_ptr<engine::Scene> scene) {
    m_director->replaceScene(std::move(scene));
    frames(1);
}

void MeasuredGame::storeKept() {
    for (const std::string& key : m_keptOn) {
        m_settings->setBoolForKey(key, true);
    }
}

GameSceneNew* MeasuredGame::startGame(const PuzzleCase& puzzle, int coins) {
    m_settings->clear();
    storeKept();
    m_settings->setIntegerForKey(std::string(SettingsKeys::kTotalCoins), coins);
    m_settings->setStringForKey(std::string(SettingsKeys::kLevelCategory), "GAMES");
    m_settings->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 18);
    const std::string mode = "Grid-" + std::to_string(puzzle.cellsPerSide);
    m_settings->setStringForKey(std::string(SettingsKeys::kLevelMode), mode);
    m_settings->setIntegerForKey(std::string(SettingsKeys::kGridSize), puzzle.cellsPerSide + 1);
    if (!puzzle.savedWords.empty()) {
        std::vector<WordObject> words;
        for (const std::string& word : puzzle.savedWords) {
            words.push_back({word, {0.0f, 0.0f}, "right"});
        }
        PuzzleRecord::writePuzzleDataToSettingsStore(*m_settings, 18, mode, puzzle.cellsPerSide + 1, 3.0f, 0.0f, words,
                                                     {}, filledGrid(puzzle.cellsPerSide));
    }
    RandomSource::installProcessSource(std::make_unique<SeededRandomSource>(kSeed));
    show(GameSceneNew::createScene());
    return screen<GameSceneNew>();
}

engine::Node* MeasuredGame::firstChildOfScene(const std::function<bool(engine::Node*)>& matches) const {
    const engine::Scene* scene = m_director->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const auto& child : scene->getChildren()) {
        if (matches(child.get())) {
            return child.get();
        }
    }
    return nullptr;
}
