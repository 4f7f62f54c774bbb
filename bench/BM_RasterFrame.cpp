// One frame of a scene shaped like the 12 x 12 game screen (that of BM_SceneFrame), rasterised
// by SDL's software renderer into a headless 540 x 960 frame: traversal, the backend's picture
// and text caches, and the pixels.

#include "engine/Director.hpp"
#include "engine/DrawNode.hpp"
#include "engine/Label.hpp"
#include "engine/MoveBy.hpp"
#include "engine/RotateTo.hpp"
#include "engine/Scene.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/SdlWindow.hpp"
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
    int labels = 0;
    const float cell = 13.0f;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            auto letter = engine::Label::createWithTTF(std::string(1, static_cast<char>('A' + (x * 7 + y) % 26)),
                                                       "fonts/sans-regular.ttf", 10.0f);
            letter->setPosition(160.0f + cell * static_cast<float>(x), 40.0f + cell * static_cast<float>(y));
            letter->setTextColor({20, 20, 40, 255});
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
    scene.schedule([](float) {}, 1.0f, "countdown");
    scene.scheduleUpdate();
    for (int i = 0; i < 4; ++i) {
        engine::Node* mover = scene.getChildren()[static_cast<std::size_t>(2 + i)].get();
        mover->runAction(engine::Sequence::createWithTwoActions(engine::MoveBy::create(1e6f, {10.0f, 0.0f}),
                                                                engine::RotateTo::create(1.0f, 12.0f)));
    }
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
    engine::SdlBackend backend(*window, engine::SdlBackend::Config{VT_RESOURCES_DIR, {}, 256});
    auto director = std::make_unique<engine::Director>(backend);
    auto view = engine::View::createWithFrameSize("bench", {kFrameWidth, kFrameHeight});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    backend.setViewScale(view->getScale());
    director->setView(std::move(view));
    director->setContentScaleFactor(2048.0f / 480.0f);
    auto scene = engine::Scene::create();
    buildGameScreen(*scene);
    director->runWithScene(std::move(scene));
    // The first frames load the pictures and rasterise the texts.
    director->mainLoop(1.0f / 60.0f);
    director->mainLoop(1.0f / 60.0f);
    const unsigned rastersBefore = backend.getRasterCount();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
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
