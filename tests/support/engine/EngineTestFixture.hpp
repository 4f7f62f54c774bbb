#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Touch.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/scene/Scene.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

/// A fresh headless engine per test: a director drawing through a NullBackend, a 480 x 320
/// view (design resolution 480 x 320, no-border, content scale 1), an in-memory settings store,
/// a recording audio engine and platform services. Time advances only through the helpers,
/// frame by frame.
class EngineTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// Pictures come from the PNG headers under `assetRoot` (none when empty).
    explicit EngineTestFixture(const std::filesystem::path& assetRoot = {});
    ~EngineTestFixture() override;

    [[nodiscard]] engine::Director& director();
    [[nodiscard]] engine::NullBackend& backend();
    [[nodiscard]] engine::MemorySettingsStore& settings();
    [[nodiscard]] engine::NullAudioEngine& audio();
    [[nodiscard]] engine::NullPlatformServices& platform();

    /// Re-fits the view to a frame of that many pixels.
    void setFrameSize(engine::Size framePixels);
    /// Runs a new empty scene at once and returns it.
    engine::Scene* runEmptyScene();
    /// Runs `scene` at once and returns it.
    engine::Scene* runScene(std::unique_ptr<engine::Scene> scene);

    /// `count` frames of `dt` seconds each.
    void runFrames(int count, float dt = kFrame);
    /// Frames of 1/60 s until at least `seconds` have passed.
    void runSeconds(float seconds);

    /// One touch phase at a scene point; returns whether a listener holds the touch.
    bool touch(engine::TouchPhase phase, engine::Vec2 point);
    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 point);
    /// Down at `from`, `steps` evenly spaced moves to `to`, up, one frame apart.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    /// The back key pressed, then released.
    void pressBack();

private:
    engine::NullBackend* m_backend = nullptr;
    engine::MemorySettingsStore* m_settings = nullptr;
    engine::NullAudioEngine* m_audio = nullptr;
    engine::NullPlatformServices* m_platform = nullptr;
    std::unique_ptr<engine::Director> m_director;
};
