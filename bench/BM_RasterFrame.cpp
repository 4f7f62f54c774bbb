// One frame of a scene shaped like the 12 x 12 game screen (that of BM_SceneFrame), rasterised
// by SDL's software renderer into a headless 540 x 960 frame: traversal, the backend's picture
// and text caches, and the pixels.

#include "GameShapedScene.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kFrameWidth = 540;
constexpr int kFrameHeight = 960;

// A picture stretched over the whole visible area.
void addFullScreenSprite(engine::Scene& scene, const std::string& file) {
    const engine::Director* director = engine::Director::getInstance();
    engine::Sprite* sprite = scene.addChild(engine::Sprite::create(file));
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    sprite->setScale(visible.width / sprite->getContentSize().width, visible.height / sprite->getContentSize().height);
    sprite->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
}

void buildGameScreen(engine::Scene& scene) {
    // One opaque picture (drawn unblended) and one with transparency over it.
    addFullScreenSprite(scene, "background_main_page.png");
    addFullScreenSprite(scene, "popup_background_new.png");
    bench::addGameShapedContent(scene);
}

void BM_RasterFrame(benchmark::State& state) {
    engine::SdlWindow::Config config;
    config.width = kFrameWidth;
    config.height = kFrameHeight;
    config.headless = true;
    const std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::create(config);
    if (!window) {
        state.SkipWithError("no headless window");
        return;
    }
    engine::SdlBackend backend(
        *window, engine::SdlBackend::Config{VT_RESOURCES_DIR, VT_RESOURCES_DIR "/fonts/sans-regular.ttf", 256});
    auto director = std::make_unique<engine::Director>(backend);
    auto view = engine::View::createWithFrameSize("bench", {kFrameWidth, kFrameHeight});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    director->setView(std::move(view));
    director->setContentScaleFactor(2048.0f / 480.0f);
    auto scene = engine::Scene::create();
    buildGameScreen(*scene);
    director->runWithScene(std::move(scene));
    // The first frames load the pictures and rasterise the texts.
    director->mainLoop(1.0f / 60.0f);
    director->mainLoop(1.0f / 60.0f);
    const unsigned rastersBefore = backend.getRasterCount();
    const unsigned long drawnBefore = director->getDrawnFrames();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    // Every measured frame was drawn.
    state.counters["drawnShare"] =
        static_cast<double>(director->getDrawnFrames() - drawnBefore) / static_cast<double>(state.iterations());
    const engine::SdlBackend::FrameStats stats = backend.getLastFrameStats();
    state.counters["textQuads"] = stats.textQuads;
    state.counters["blendedQuads"] = stats.blendedQuads;
    state.counters["unblendedQuads"] = stats.unblendedQuads;
    // Steady frames rasterise nothing new.
    state.counters["newRasters"] = backend.getRasterCount() - rastersBefore;
    director.reset();
}

} // namespace

BENCHMARK(BM_RasterFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
