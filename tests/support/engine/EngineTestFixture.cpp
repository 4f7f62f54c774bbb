#include "EngineTestFixture.hpp"

#include "engine/core/AssetFiles.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/render/View.hpp"

#include <cmath>
#include <utility>

EngineTestFixture::EngineTestFixture(const std::filesystem::path& assetRoot) {
    auto backend =
        assetRoot.empty() ? std::make_unique<engine::NullBackend>() : std::make_unique<engine::NullBackend>(assetRoot);
    m_backend = backend.get();
    m_director = std::make_unique<engine::Director>(std::move(backend));
    auto view = engine::View::createWithFrameSize("test", {480.0f, 320.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    m_director->setView(std::move(view));

    auto settings = std::make_unique<engine::MemorySettingsStore>();
    m_settings = settings.get();
    m_director->setSettingsStore(std::move(settings));
    auto audio = std::make_unique<engine::NullAudioEngine>();
    m_audio = audio.get();
    m_director->setAudioEngine(std::move(audio));
    auto platform = std::make_unique<engine::NullPlatformServices>();
    m_platform = platform.get();
    m_director->setPlatformServices(std::move(platform));
    if (!assetRoot.empty()) {
        m_director->setAssetFiles(std::make_unique<engine::AssetFiles>(assetRoot));
    }
}

EngineTestFixture::~EngineTestFixture() = default;

engine::Director& EngineTestFixture::director() {
    return *m_director;
}
engine::NullBackend& EngineTestFixture::backend() {
    return *m_backend;
}
engine::MemorySettingsStore& EngineTestFixture::settings() {
    return *m_settings;
}
engine::NullAudioEngine& EngineTestFixture::audio() {
    return *m_audio;
}
engine::NullPlatformServices& EngineTestFixture::platform() {
    return *m_platform;
}

void EngineTestFixture::setFrameSize(engine::Size framePixels) {
    m_director->getView()->setFrameSize(framePixels);
}

engine::Scene* EngineTestFixture::runEmptyScene() {
    return runScene(engine::Scene::create());
}

engine::Scene* EngineTestFixture::runScene(std::unique_ptr<engine::Scene> scene) {
    engine::Scene* raw = scene.get();
    m_director->runWithScene(std::move(scene));
    return raw;
}

void EngineTestFixture::runFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        m_director->mainLoop(dt);
    }
}

void EngineTestFixture::runSeconds(float seconds) {
    // The small margin keeps exact multiples of a frame from rounding up to one more.
    runFrames(static_cast<int>(std::ceil(static_cast<double>(seconds) * 60.0 - 1e-4)));
}

bool EngineTestFixture::touch(engine::TouchPhase phase, engine::Vec2 point) {
    return m_director->getEventDispatcher().dispatchTouch(phase, point);
}

void EngineTestFixture::tap(engine::Vec2 point) {
    touch(engine::TouchPhase::Began, point);
    runFrames(1);
    touch(engine::TouchPhase::Ended, point);
    runFrames(1);
}

void EngineTestFixture::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    touch(engine::TouchPhase::Began, from);
    runFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch(engine::TouchPhase::Moved, from + (to - from) * t);
        runFrames(1);
    }
    touch(engine::TouchPhase::Ended, to);
    runFrames(1);
}

void EngineTestFixture::pressBack() {
    m_director->getEventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    m_director->getEventDispatcher().dispatchKey(engine::KeyCode::Back, false);
}
