// One frame of a scene shaped like the 12 x 12 game screen: actions, scheduled steps,
// transforms and the traversal that builds the draw list, drawn by the null backend.

#include "engine/Director.hpp"
#include "engine/DrawNode.hpp"
#include "engine/Label.hpp"
#include "engine/MoveBy.hpp"
#include "engine/NullBackend.hpp"
#include "engine/RotateTo.hpp"
#include "engine/Scene.hpp"
#include "engine/Sequence.hpp"
#include "engine/Sprite.hpp"
#include "engine/View.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr int kGridSize = 12;
constexpr int kPolygonNodes = 20;
// 144 letters, 20 listed words, the title, timer, coins, hints and level texts.
constexpr int kLabelCount = 169;

void buildGameScreen(engine::Scene& scene) {
    scene.addChild(engine::Sprite::create("background.png"));
    scene.addChild(engine::Sprite::create("grid_backdrop.png"));
    int labels = 0;
    const float cell = 13.0f;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            auto letter = engine::Label::createWithTTF(std::string(1, static_cast<char>('A' + (x * 7 + y) % 26)),
                                                       "fonts/sans-regular.ttf", 10.0f);
            letter->setPosition(160.0f + cell * static_cast<float>(x), 40.0f + cell * static_cast<float>(y));
            scene.addChild(std::move(letter));
            ++labels;
        }
    }
    for (; labels < kLabelCount; ++labels) {
        auto word = engine::Label::createWithSystemFont("WORD" + std::to_string(labels), "", 8.0f);
        word->setPosition(170.0f + static_cast<float>(labels % 3) * 50.0f,
                          220.0f + static_cast<float>(labels % 9) * 9.0f);
        scene.addChild(std::move(word));
    }
    for (int i = 0; i < kPolygonNodes; ++i) {
        auto band = engine::DrawNode::create(2.0f);
        const float y = 40.0f + static_cast<float>(i % kGridSize) * cell;
        band->drawPolygon({{160.0f, y}, {300.0f, y}, {300.0f, y + 8.0f}, {160.0f, y + 8.0f}}, {1.0f, 0.0f, 0.0f, 0.5f},
                          1.0f, {0.65f, 0.65f, 0.65f, 1.0f});
        scene.addChild(std::move(band));
    }
    // The countdown and a few animated texts keep the scheduler and actions busy.
    scene.schedule([](float) {}, 1.0f, "countdown");
    scene.scheduleUpdate();
    for (int i = 0; i < 4; ++i) {
        engine::Node* mover = scene.getChildren()[static_cast<std::size_t>(2 + i)].get();
        mover->runAction(engine::Sequence::createWithTwoActions(engine::MoveBy::create(1e6f, {10.0f, 0.0f}),
                                                                engine::RotateTo::create(1.0f, 12.0f)));
    }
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
    for (auto _ : state) {
        director.mainLoop(1.0f / 60.0f);
    }
    state.counters["commands"] = static_cast<double>(director.getLastDrawList().commands.size());
    benchmark::DoNotOptimize(raw->getRenderCalls());
}

} // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
