// A change of the view (a turned or resized frame) reaches every node of the director's trees
// once, parents first, after text has measured again, and only when the view really changed.
#include "EngineTestFixture.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TransitionFade.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A node that writes its name to a shared log when the view changes, and then runs `onChange`
// (a layout that adds or removes nodes).
class Probe : public engine::Node {
public:
    Probe(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    std::function<void()> onChange;
    engine::Size visibleSeen;
    float labelWidthSeen = 0.0f;
    const engine::Label* watchedLabel = nullptr;

protected:
    void onViewChanged() override {
        m_log.push_back(m_name);
        if (const engine::Director* director = engine::Director::getInstance()) {
            visibleSeen = director->getVisibleSize();
        }
        if (watchedLabel != nullptr) {
            labelWidthSeen = watchedLabel->getContentSize().width;
        }
        if (onChange) {
            onChange();
        }
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// The log outlives the director, whose teardown destroys the probes.
struct ChangeLog {
    std::vector<std::string> log;
};

class ViewChange : public ChangeLog, public EngineTestFixture {
protected:
    Probe* probe(engine::Node& parent, const std::string& name) {
        return parent.addChild(std::make_unique<Probe>(log, name));
    }

    std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Names = std::vector<std::string>;

TEST_F(ViewChange, EveryNodeOfTheSceneAndTheOverlayHearsItOnceParentsFirst) {
    engine::Scene* scene = runEmptyScene();
    Probe* screen = probe(*scene, "screen");
    Probe* grid = probe(*screen, "grid");
    probe(*grid, "letter");
    probe(*screen, "popup");
    probe(*director().getOverlayRoot(), "banner");

    setFrameSize({1080.0f, 2400.0f});
    EXPECT_EQ(take(), (Names{"screen", "grid", "letter", "popup", "banner"}));
    EXPECT_EQ(screen->visibleSeen, director().getVisibleSize()) << "the notice comes with the view already fitted";
}

TEST_F(ViewChange, ComesOnlyWhenTheViewsMappingChanges) {
    engine::Scene* scene = runEmptyScene();
    probe(*scene, "screen");
    struct Step {
        const char* name;
        engine::Size frame;
        bool told;
    };
    // The fixture starts at 480 x 320.
    const Step steps[] = {
        {"the frame it has", {480.0f, 320.0f}, false},
        {"a turn to portrait", {1080.0f, 2400.0f}, true},
        {"the same frame again", {1080.0f, 2400.0f}, false},
        {"the same area at more pixels", {2160.0f, 4800.0f}, true},
        {"a turn back to landscape", {2400.0f, 1080.0f}, true},
        {"another origin at the same scale", {2400.0f, 1000.0f}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        setFrameSize(step.frame);
        EXPECT_EQ(take(), step.told ? Names{"screen"} : Names{});
    }
    director().getView()->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    EXPECT_EQ(take(), Names{}) << "the same design resolution again";
}

TEST_F(ViewChange, ReachesTheScenesOfAFadeAndTheOneWaitingToRun) {
    engine::Scene* outgoing = runEmptyScene();
    probe(*outgoing, "outgoing");
    auto incoming = engine::Scene::create();
    probe(*incoming, "incoming");
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(incoming)));
    runFrames(1);
    ASSERT_TRUE(director().isInTransition());
    auto waiting = engine::Scene::create();
    probe(*waiting, "waiting");
    director().replaceScene(std::move(waiting));

    setFrameSize({1080.0f, 2400.0f});
    EXPECT_EQ(take(), (Names{"incoming", "outgoing", "waiting"}));

    // A fade still waiting to start holds its scene apart from the tree.
    auto faded = engine::Scene::create();
    probe(*faded, "fading in");
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(faded)));
    setFrameSize({2400.0f, 1080.0f});
    EXPECT_EQ(take(), (Names{"incoming", "outgoing", "fading in"}));
}

TEST_F(ViewChange, TextHasMeasuredForTheNewScaleBeforeTheNotice) {
    engine::Scene* scene = runEmptyScene();
    Probe* screen = probe(*scene, "screen");
    const engine::Label* label = scene->addChild(engine::Label::createWithSystemFont("measured", "", 10.0f));
    screen->watchedLabel = label;
    for (const engine::Size frame : {engine::Size{960.0f, 640.0f}, engine::Size{1440.0f, 960.0f}}) {
        setFrameSize(frame);
        EXPECT_FLOAT_EQ(screen->labelWidthSeen, label->getContentSize().width);
    }
}

TEST_F(ViewChange, ALayoutThatRebuildsChildrenTellsOnlyTheOnesItKeeps) {
    engine::Scene* scene = runEmptyScene();
    Probe* screen = probe(*scene, "screen");
    Probe* kept = probe(*screen, "kept");
    Probe* dropped = probe(*screen, "dropped");
    probe(*dropped, "under dropped");
    Probe* detached = probe(*screen, "detached");
    std::unique_ptr<engine::Node> holder;
    screen->onChange = [&] {
        dropped->removeFromParent();
        holder = detached->detachFromParent();
        probe(*screen, "added");
    };
    kept->onChange = [&] { probe(*kept, "added under kept"); };

    setFrameSize({1080.0f, 2400.0f});
    EXPECT_EQ(take(), (Names{"screen", "kept"}));

    screen->onChange = nullptr;
    kept->onChange = nullptr;
    setFrameSize({2400.0f, 1080.0f});
    EXPECT_EQ(take(), (Names{"screen", "kept", "added under kept", "added"}));
}

TEST_F(ViewChange, ANodeDestroyedByALayoutIsNeverVisited) {
    engine::Scene* scene = runEmptyScene();
    Probe* screen = probe(*scene, "screen");
    Probe* doomed = probe(*screen, "doomed");
    probe(*doomed, "under doomed");
    probe(*screen, "after");
    screen->onChange = [&] {
        // Destroyed at once, its memory free for the next node: the walk must compare its
        // address, never read through it (the sanitized build catches a read).
        static_cast<void>(doomed->detachFromParent());
        screen->onChange = nullptr;
    };
    setFrameSize({1080.0f, 2400.0f});
    EXPECT_EQ(take(), (Names{"screen", "after"}));
}

TEST_F(ViewChange, ALayoutThatAsksForAnotherSceneLeavesTheWaitingOneUntold) {
    engine::Scene* scene = runEmptyScene();
    Probe* screen = probe(*scene, "screen");
    auto waiting = engine::Scene::create();
    probe(*waiting, "waiting");
    director().replaceScene(std::move(waiting));
    screen->onChange = [&] {
        auto next = engine::Scene::create();
        probe(*next, "next");
        director().replaceScene(std::move(next));
    };
    setFrameSize({1080.0f, 2400.0f});
    // The waiting scene was destroyed by the replacement; its successor, made for the new view,
    // is told as the scene now waiting.
    EXPECT_EQ(take(), (Names{"screen", "next"}));
}

} // namespace
