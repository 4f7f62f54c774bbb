// While the settings store is still saving a write, the director draws nothing: a later frame
// draws what the held one would have, so no frame shows what the store could still lose.

#include "EngineTestFixture.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A store whose writes take a while to become durable: it is saving until the test says the
// last write landed.
class SlowStore final : public engine::SettingsStore {
public:
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue) const override {
        return m_values.getIntegerForKey(key, defaultValue);
    }
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue) const override {
        return m_values.getBoolForKey(key, defaultValue);
    }
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override {
        return m_values.getStringForKey(key, defaultValue);
    }
    void setIntegerForKey(const std::string& key, int value) override {
        m_values.setIntegerForKey(key, value);
        saving = true;
    }
    void setBoolForKey(const std::string& key, bool value) override {
        m_values.setBoolForKey(key, value);
        saving = true;
    }
    void setStringForKey(const std::string& key, const std::string& value) override {
        m_values.setStringForKey(key, value);
        saving = true;
    }
    void beginBatch() override {}
    void commitBatch() override {}
    [[nodiscard]] std::vector<engine::SettingsEntry> allEntries() const override { return m_values.allEntries(); }
    [[nodiscard]] bool isSaving() const override { return saving; }

    bool saving = false;

private:
    engine::MemorySettingsStore m_values;
};

class SavingHoldsDrawing : public EngineTestFixture {
protected:
    SavingHoldsDrawing() {
        auto slow = std::make_unique<SlowStore>();
        store = slow.get();
        director().setSettingsStore(std::move(slow));
        backend().addPicture("a.png", 40, 20, false);
        director().startAnimation();
        auto scene = engine::Scene::create();
        sprite = scene->addChild(engine::Sprite::create("a.png"));
        runScene(std::move(scene));
        runFrames(2);
    }

    /// Frames drawn while running `frames` frames.
    int drawsDuring(int frames) {
        const int before = backend().getRenderCalls();
        runFrames(frames);
        return backend().getRenderCalls() - before;
    }

    SlowStore* store = nullptr;
    engine::Sprite* sprite = nullptr;
};

} // namespace

TEST_F(SavingHoldsDrawing, AChangeWaitsForTheWriteAndIsDrawnOnceItLands) {
    store->setIntegerForKey("coins", 90);
    sprite->setPosition(5.0f, 6.0f);
    const double before = director().getTotalTime();
    EXPECT_EQ(drawsDuring(3), 0) << "nothing is drawn while the write is on its way";
    EXPECT_FALSE(director().wasLastFrameDrawn());
    EXPECT_EQ(director().getHeldFrames(), 3u);
    EXPECT_GT(director().getTotalTime(), before) << "the frames still run";
    EXPECT_EQ(director().getSecondsUntilNextFrame(), 0.0) << "the loop does not sleep on a held frame";

    store->saving = false;
    EXPECT_EQ(drawsDuring(1), 1) << "the first frame after the write landed draws the change";
    EXPECT_EQ(drawsDuring(5), 0) << "and then the screen is still again";
    EXPECT_EQ(director().getHeldFrames(), 3u);
    EXPECT_EQ(director().getSecondsUntilNextFrame(), std::numeric_limits<double>::infinity());
}

TEST_F(SavingHoldsDrawing, AWriteMadeInAFrameHoldsThatFramesDrawing) {
    // A scheduled step writes and moves the sprite, as the game does when a find lands: the frame
    // that runs it does not draw the move.
    sprite->scheduleOnce(
        [this](float) {
            store->setStringForKey("found", "FROG");
            sprite->setPosition(30.0f, 30.0f);
        },
        0.0f, "find");
    EXPECT_EQ(drawsDuring(1), 0);
    EXPECT_EQ(director().getHeldFrames(), 1u);
    store->saving = false;
    EXPECT_EQ(drawsDuring(1), 1);
}

TEST_F(SavingHoldsDrawing, AStillScreenHoldsNothingAndMaySleep) {
    store->setBoolForKey("sound", false);
    EXPECT_EQ(drawsDuring(4), 0);
    EXPECT_EQ(director().getHeldFrames(), 0u) << "a frame with nothing to draw is not held";
    EXPECT_EQ(director().getSecondsUntilNextFrame(), std::numeric_limits<double>::infinity());
}

namespace {

// The store is still saving what the start wrote (a first run's coins) when the first frame comes.
class SavingFromTheStart : public EngineTestFixture {
protected:
    SavingFromTheStart() {
        auto slow = std::make_unique<SlowStore>();
        store = slow.get();
        director().setSettingsStore(std::move(slow));
        store->setIntegerForKey("total-coins", 100);
        backend().addPicture("a.png", 40, 20, false);
        director().startAnimation();
        auto scene = engine::Scene::create();
        sprite = scene->addChild(engine::Sprite::create("a.png"));
        runScene(std::move(scene));
    }

    SlowStore* store = nullptr;
    engine::Sprite* sprite = nullptr;
};

} // namespace

TEST_F(SavingFromTheStart, TheFirstFrameIsDrawnAndTheNextChangeWaits) {
    const int before = backend().getRenderCalls();
    runFrames(1);
    EXPECT_EQ(backend().getRenderCalls() - before, 1) << "the first frame shows nothing the player did";
    EXPECT_EQ(director().getHeldFrames(), 0u);

    sprite->setPosition(12.0f, 8.0f);
    runFrames(2);
    EXPECT_EQ(backend().getRenderCalls() - before, 1) << "after it, a change waits for the write";
    EXPECT_EQ(director().getHeldFrames(), 2u);
    store->saving = false;
    runFrames(1);
    EXPECT_EQ(backend().getRenderCalls() - before, 2);
}
