// One frame of the real game screen with a fresh 12 x 12 puzzle, as the game sets it up for a
// 540 x 960 phone frame: once through the engine core alone (update, the touch and the scene
// traversal, no pixels) and once rasterised by SDL's software renderer into a headless frame.
//
// A still screen draws nothing at all, so each measured frame is one in which something
// changed: the player drags along the top row and the selection band follows the finger to
// the next cell, as in most frames of play that draw. The board under it (backgrounds, grid,
// letters, word list) stays in its cached layer and is shown in one copy; the countdown's frame
// once a second differs only in its text.

#include "GameSceneNew.hpp"
#include "GridSizeModes.hpp"
#include "RandomSource.hpp"
#include "SeededRandomSource.hpp"
#include "SettingsKeys.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kFrameWidth = 540.0f;
constexpr float kFrameHeight = 960.0f;
constexpr float kFrame = 1.0f / 60.0f;

// The services and the view the application gives the game, and the store as the level
// selection screen leaves it for a fresh 12 x 12 ANIMALS puzzle.
void setUpGame(engine::Director& director) {
    auto view = engine::View::createWithFrameSize("bench", {kFrameWidth, kFrameHeight});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    director.setView(std::move(view));
    // What the application picks for a frame taller than 768 pixels.
    director.setContentScaleFactor(2048.0f / 480.0f);
    director.setAssetFiles(std::make_unique<engine::AssetFiles>(VT_RESOURCES_DIR));
    director.setAudioEngine(std::make_unique<engine::NullAudioEngine>());
    director.setPlatformServices(std::make_unique<engine::NullPlatformServices>());
    auto store = std::make_unique<engine::MemorySettingsStore>();
    const GridSizeMode mode = *GridSizeModes::forCellsPerSide(12);
    store->setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
    store->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 1);
    store->setStringForKey(std::string(SettingsKeys::kLevelMode), std::string(mode.mode));
    store->setIntegerForKey(std::string(SettingsKeys::kGridSize), mode.gridRow);
    store->setIntegerForKey(std::string(SettingsKeys::kCurrentLevelMaxTime), mode.maxTimeMinutes);
    store->setIntegerForKey(std::string(SettingsKeys::kTotalCoins), 100);
    director.setSettingsStore(std::move(store));
    RandomSource::installProcessSource(std::make_unique<SeededRandomSource>(7));
    director.runWithScene(GameSceneNew::createScene());
    // The first frames load the pictures and rasterise the texts.
    for (int i = 0; i < 3; ++i) {
        director.mainLoop(kFrame);
    }
}

// A drag held on the first letter of the top row; each frame() moves it one cell on or back.
class Drag {
public:
    explicit Drag(engine::Director& director) : m_director(director) {
        for (const auto& child : director.getRunningScene()->getChildren()) {
            if (auto* game = dynamic_cast<GameSceneNew*>(child.get())) {
                m_game = game;
            }
        }
        if (m_game == nullptr) {
            return;
        }
        m_topRow = m_game->getPuzzle().gridRow() - 2;
        touch(engine::TouchPhase::Began, 0);
        m_director.mainLoop(kFrame);
        m_held = m_game->getPuzzle().touchBegan();
    }

    [[nodiscard]] bool isHeld() const { return m_held; }

    void frame() {
        m_far = !m_far;
        touch(engine::TouchPhase::Moved, m_far ? 4 : 3);
        m_director.mainLoop(kFrame);
    }

private:
    void touch(engine::TouchPhase phase, int column) {
        m_director.getEventDispatcher().dispatchTouch(phase, m_game->cellCentre(column, m_topRow));
    }

    engine::Director& m_director;
    GameSceneNew* m_game = nullptr;
    int m_topRow = 0;
    bool m_held = false;
    bool m_far = false;
};

void BM_GameScreenFrame(benchmark::State& state) {
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    engine::Director director(std::make_unique<engine::NullBackend>(VT_RESOURCES_DIR));
    setUpGame(director);
    Drag drag(director);
    if (!drag.isHeld()) {
        state.SkipWithError("the drag did not start on a letter");
        return;
    }
    const unsigned long drawnBefore = director.getDrawnFrames();
    for (auto _ : state) {
        drag.frame();
    }
    // Every measured frame was drawn.
    state.counters["drawnShare"] =
        static_cast<double>(director.getDrawnFrames() - drawnBefore) / static_cast<double>(state.iterations());
}

void BM_GameScreenRaster(benchmark::State& state) {
    engine::SdlWindow::Config config;
    config.width = static_cast<int>(kFrameWidth);
    config.height = static_cast<int>(kFrameHeight);
    config.headless = true;
    const std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::create(config);
    if (!window) {
        state.SkipWithError("no headless window");
        return;
    }
    engine::SdlBackend backend(
        *window, engine::SdlBackend::Config{VT_RESOURCES_DIR, VT_RESOURCES_DIR "/fonts/sans-regular.ttf", 256});
    {
        engine::Director director(backend);
        setUpGame(director);
        Drag drag(director);
        if (!drag.isHeld()) {
            state.SkipWithError("the drag did not start on a letter");
            return;
        }
        const unsigned rastersBefore = backend.getRasterCount();
        unsigned layerPaints = 0;
        for (auto _ : state) {
            drag.frame();
            layerPaints += backend.getLastFrameStats().layerPaints;
        }
        const engine::SdlBackend::FrameStats stats = backend.getLastFrameStats();
        state.counters["textQuads"] = stats.textQuads;
        state.counters["blendedQuads"] = stats.blendedQuads;
        state.counters["unblendedQuads"] = stats.unblendedQuads;
        state.counters["triangleBatches"] = stats.triangleBatches;
        // The striped backdrop lies under the board's opaque layer.
        state.counters["hiddenDraws"] = stats.hiddenDraws;
        state.counters["layerShows"] = stats.layerShows;
        // The band moves over the board: the board is not painted again.
        state.counters["layerPaints"] = layerPaints;
        // Steady frames rasterise nothing new, apart from the countdown's text each second.
        state.counters["newRasters"] = backend.getRasterCount() - rastersBefore;
    }
}

} // namespace

BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameScreenRaster)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
