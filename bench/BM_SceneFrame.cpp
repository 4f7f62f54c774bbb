// One frame of a scene shaped like the 12 x 12 game screen: actions, scheduled steps,
// transforms and the traversal that builds the draw list, drawn by the null backend.

#include "GameShapedScene.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

void buildGameScreen(engine::Scene& scene) {
    scene.addChild(engine::Sprite::create("background.png"));
    scene.addChild(engine::Sprite::create("grid_backdrop.png"));
    bench::addGameShapedContent(scene);
}

void BM_SceneFrame(benchmark::State& state) {
    auto backend = std::make_unique<engine::NullBackend>();
    backend->addPicture("background.png", 1024, 768, true);
    backend->addPicture("grid_backdrop.png", 1024, 768, false);
    backend->setKeepLastFrame(false);
    engine::NullBackend* raw = backend.get();
    engine::Director director(std::move(backend));
    auto view = engine::View::createWithFrameSize("bench", {540.0f, 960.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    director.setView(std::move(view));
    director.setContentScaleFactor(2048.0f / 480.0f);
    auto scene = engine::Scene::create();
    buildGameScreen(*scene);
    director.runWithScene(std::move(scene));
    director.mainLoop(1.0f / 60.0f);
    const unsigned long drawnBefore = director.getDrawnFrames();
    for (auto _ : state) {
        director.mainLoop(1.0f / 60.0f);
    }
    state.counters["commands"] = static_cast<double>(director.getLastDrawList().commands.size());
    // Every measured frame was drawn.
    state.counters["drawnShare"] =
        static_cast<double>(director.getDrawnFrames() - drawnBefore) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(raw->getRenderCalls());
}

} // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
