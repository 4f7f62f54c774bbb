// One frame of the real game screen with a fresh 12 x 12 puzzle, as the game sets it up for a
// 540 x 960 phone frame: once through the engine core alone (update and scene traversal, no
// pixels) and once rasterised by SDL's software renderer into a headless frame.

#include "GameSceneNew.hpp"
#include "GridSizeModes.hpp"
#include "RandomSource.hpp"
#include "SeededRandomSource.hpp"
#include "SettingsKeys.hpp"
#include "engine/AssetFiles.hpp"
#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/MemorySettingsStore.hpp"
#include "engine/NullAudioEngine.hpp"
#include "engine/NullBackend.hpp"
#include "engine/NullPlatformServices.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine_sdl/SdlBackend.hpp"
#include "engine_sdl/SdlWindow.hpp"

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

void BM_GameScreenFrame(benchmark::State& state) {
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    engine::Director director(std::make_unique<engine::NullBackend>(VT_RESOURCES_DIR));
    setUpGame(director);
    for (auto _ : state) {
        director.mainLoop(kFrame);
    }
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
        const unsigned rastersBefore = backend.getRasterCount();
        for (auto _ : state) {
            director.mainLoop(kFrame);
        }
        const engine::SdlBackend::FrameStats stats = backend.getLastFrameStats();
        state.counters["textQuads"] = stats.textQuads;
        state.counters["blendedQuads"] = stats.blendedQuads;
        state.counters["unblendedQuads"] = stats.unblendedQuads;
        // The striped backdrop lies under the opaque background picture.
        state.counters["hiddenDraws"] = stats.hiddenDraws;
        // Steady frames rasterise nothing new, apart from the countdown's text each second.
        state.counters["newRasters"] = backend.getRasterCount() - rastersBefore;
    }
}

} // namespace

BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameScreenRaster)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
