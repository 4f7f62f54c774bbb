// The director draws a frame only when something it shows changed since the last one drawn,
// and tells the platform loop how long nothing can change.

#include "EngineTestFixture.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/LayerColor.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::Node;

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

// A scene with one node of each kind that draws, settled: its first frame drawn.
class DrawOnChange : public EngineTestFixture {
protected:
    DrawOnChange() {
        backend().addPicture("a.png", 40, 20, false);
        backend().addPicture("b.png", 40, 20, false);
        buildScene();
    }

    /// A fresh scene on a running loop and a 480 x 320 frame, drawn.
    void buildScene() {
        director().startAnimation();
        setFrameSize({480.0f, 320.0f});
        held.reset();
        auto fresh = engine::Scene::create();
        m_scene = fresh.get();
        group = m_scene->addChild(Node::create());
        inner = group->addChild(Node::create());
        sprite = m_scene->addChild(engine::Sprite::create("a.png"));
        label = m_scene->addChild(engine::Label::createWithSystemFont("HI", "", 10.0f));
        shape = m_scene->addChild(engine::DrawNode::create());
        shape->drawSolidRect({0.0f, 0.0f}, {10.0f, 10.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
        fill = m_scene->addChild(engine::LayerColor::create({0, 0, 255, 128}, 50.0f, 50.0f));
        hidden = m_scene->addChild(Node::create());
        hidden->setVisible(false);
        hiddenChild = hidden->addChild(engine::Sprite::create("a.png"));
        target = m_scene->addChild(engine::RenderTexture::create(16, 16));
        if (director().getRunningScene() == nullptr) {
            runScene(std::move(fresh));
        } else {
            director().replaceScene(std::move(fresh));
        }
        runFrames(2);
    }

    [[nodiscard]] engine::Scene& scene() { return *m_scene; }

    /// Frames drawn while running `frames` frames.
    int drawsDuring(int frames) {
        const int before = backend().getRenderCalls();
        runFrames(frames);
        return backend().getRenderCalls() - before;
    }

    Node* group = nullptr;
    Node* inner = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Label* label = nullptr;
    engine::DrawNode* shape = nullptr;
    engine::LayerColor* fill = nullptr;
    Node* hidden = nullptr;
    engine::Sprite* hiddenChild = nullptr;
    engine::RenderTexture* target = nullptr;
    std::unique_ptr<Node> held;

private:
    engine::Scene* m_scene = nullptr;
};

} // namespace

TEST_F(DrawOnChange, AStillSceneIsDrawnOnceAndThenNotAgain) {
    const unsigned long drawn = director().getDrawnFrames();
    const std::size_t commands = backend().getLastFrame().commands.size();
    EXPECT_EQ(drawsDuring(30), 0);
    EXPECT_FALSE(director().wasLastFrameDrawn());
    EXPECT_EQ(director().getDrawnFrames(), drawn);
    EXPECT_EQ(director().getTotalFrames(), 32u) << "time still runs";
    // The last frame drawn is still the current one.
    EXPECT_EQ(director().getLastDrawList().commands.size(), commands);
    EXPECT_GT(commands, 0u);
}

TEST_F(DrawOnChange, EachKindOfChangeDrawsExactlyOneFrame) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int draws;
    };
    const Case cases[] = {
        {"position", [this] { sprite->setPosition(5.0f, 6.0f); }, 1},
        {"anchor",
         [this] {
             sprite->setAnchorPoint({0.0f, 0.0f});
         },
         1},
        {"content size",
         [this] {
             fill->setContentSize({20.0f, 20.0f});
         },
         1},
        {"scale", [this] { sprite->setScale(2.0f); }, 1},
        {"rotation", [this] { sprite->setRotation(30.0f); }, 1},
        {"hidden", [this] { sprite->setVisible(false); }, 1},
        {"shown", [this] { hidden->setVisible(true); }, 1},
        {"colour",
         [this] {
             sprite->setColor({255, 0, 0});
         },
         1},
        {"opacity", [this] { group->setOpacity(100); }, 1},
        {"drawing order", [this] { sprite->setLocalZOrder(5); }, 1},
        {"a child added", [this] { inner->addChild(engine::Sprite::create("b.png")); }, 1},
        {"a child removed", [this] { inner->removeFromParent(); }, 1},
        {"a child detached", [this] { held = inner->detachFromParent(); }, 1},
        {"a node deep down", [this] { inner->setPositionY(3.0f); }, 1},
        {"a text", [this] { label->setString("HO"); }, 1},
        {"a text's colour",
         [this] {
             label->setTextColor({1, 2, 3, 255});
         },
         1},
        {"a text's size", [this] { label->setSystemFontSize(20.0f); }, 1},
        {"a text's wrapping", [this] { label->setWidth(30.0f); }, 1},
        {"a picture", [this] { sprite->setTexture("b.png"); }, 1},
        {"a picture's sampling", [this] { sprite->setFilter(engine::Texture::Filter::Nearest); }, 1},
        {"a shape drawn",
         [this] {
             shape->drawLine({0.0f, 0.0f}, {5.0f, 5.0f}, {});
         },
         1},
        {"shapes cleared", [this] { shape->clear(); }, 1},
        {"a fill colour",
         [this] {
             fill->setFillColor({0, 255, 0, 255});
         },
         1},
        {"a render target painted",
         [this] {
             target->beginWithClear({1.0f, 1.0f, 1.0f, 1.0f});
             target->end();
         },
         1},
        {"an overlay",
         [this] {
             director().getOverlayRoot()->addChild(engine::LayerColor::create({0, 0, 0, 9}));
         },
         1},
        {"the view",
         [this] {
             setFrameSize({960.0f, 640.0f});
         },
         1},
        {"a scene replaced", [this] { director().replaceScene(engine::Scene::create()); }, 1},
        {"several changes at once",
         [this] {
             sprite->setPosition(1.0f, 1.0f);
             label->setString("HA");
             shape->clear();
         },
         1},
        // Nothing that shows changed.
        {"the same position", [this] { sprite->setPosition(sprite->getPosition()); }, 0},
        {"the same visibility", [this] { sprite->setVisible(true); }, 0},
        {"the same colour", [this] { sprite->setColor(sprite->getColor()); }, 0},
        {"the same opacity", [this] { sprite->setOpacity(255); }, 0},
        {"the same text", [this] { label->setString("HI"); }, 0},
        {"the same drawing order", [this] { sprite->setLocalZOrder(0); }, 0},
        {"shapes cleared when there are none",
         [this] {
             shape->clear();
             runFrames(1);
             shape->clear();
         },
         0},
        {"a node under a hidden one", [this] { hiddenChild->setPosition(9.0f, 9.0f); }, 0},
        {"a node in no tree", [] { Node::create()->setPosition(1.0f, 1.0f); }, 0},
        {"a name and a tag",
         [this] {
             sprite->setName("named");
             sprite->setTag(7);
         },
         0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        buildScene();
        ASSERT_EQ(drawsDuring(3), 0) << "settled";
        item.change();
        EXPECT_EQ(drawsDuring(5), item.draws);
    }
}

TEST_F(DrawOnChange, ANodeHiddenAndShownAgainShowsWhatChangedUnderItMeanwhile) {
    hiddenChild->setPosition(9.0f, 9.0f);
    EXPECT_EQ(drawsDuring(2), 0);
    hiddenChild->setPosition(19.0f, 9.0f);
    EXPECT_EQ(drawsDuring(2), 0) << "still hidden";
    hidden->setVisible(true);
    EXPECT_EQ(drawsDuring(2), 1);
    hiddenChild->setPosition(29.0f, 9.0f);
    EXPECT_EQ(drawsDuring(2), 1) << "shown now";
}

TEST_F(DrawOnChange, AnActionDrawsEveryFrameItMovesItsNodeAndNoMore) {
    sprite->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    // Added between frames, it first moves in the frame after, and ends in its 30th.
    EXPECT_EQ(drawsDuring(40), 30);
    inner->runAction(engine::DelayTime::create(0.5f));
    EXPECT_EQ(drawsDuring(40), 0) << "a wait moves nothing";
}

TEST_F(DrawOnChange, AFadeDrawsEveryFrameUntilItEnds) {
    director().replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
    EXPECT_EQ(drawsDuring(40), 30);
}

TEST_F(DrawOnChange, PerFrameUpdatesRunWithoutDrawing) {
    struct Counter : Node {
        void update(float /*dt*/) override { ++updates; }
        int updates = 0;
    };
    auto* counter = scene().addChild(std::make_unique<Counter>());
    counter->scheduleUpdate();
    EXPECT_EQ(drawsDuring(10), 1) << "the counter itself was added";
    EXPECT_EQ(counter->updates, 10);
    EXPECT_EQ(director().getSecondsUntilNextFrame(), 0.0) << "updates are served at the frame rate";
}

TEST_F(DrawOnChange, AResumedLoopDrawsOnceAsItsPictureMayBeGone) {
    director().stopAnimation();
    EXPECT_EQ(drawsDuring(5), 0);
    director().startAnimation();
    EXPECT_EQ(drawsDuring(5), 1);
    director().startAnimation();
    EXPECT_EQ(drawsDuring(5), 0) << "starting a running loop is no resumption";
}

TEST_F(DrawOnChange, TheLoopMayWaitUntilTheNextStepIsDue) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        double seconds;
    };
    const auto noStep = [](float /*elapsed*/) {};
    const Case cases[] = {
        {"nothing scheduled", [] {}, kForever},
        {"a change to draw", [this] { sprite->setPosition(3.0f, 3.0f); }, 0.0},
        {"a countdown a quarter through its second",
         [this, noStep] {
             group->schedule(noStep, 1.0f, "countdown");
             runFrames(15);
         },
         0.75},
        {"the nearest of two steps",
         [this, noStep] {
             group->schedule(noStep, 1.0f, "countdown");
             inner->scheduleOnce(noStep, 0.5f, "once");
         },
         0.5},
        {"a step after a delay", [this, noStep] { group->scheduleOnce(noStep, 1.5f, "ad"); }, 1.5},
        {"a step every frame", [this, noStep] { group->schedule(noStep, 0.0f, "each"); }, 0.0},
        {"a per-frame update", [this] { group->scheduleUpdate(); }, 0.0},
        {"a running action", [this] { inner->runAction(engine::DelayTime::create(3.0f)); }, 0.0},
        {"a step of a detached node",
         [this, noStep] {
             inner->schedule(noStep, 1.0f, "countdown");
             held = inner->detachFromParent();
             runFrames(1);
         },
         kForever},
        {"an action of a detached node",
         [this] {
             inner->runAction(engine::DelayTime::create(3.0f));
             held = inner->detachFromParent();
             runFrames(1);
         },
         kForever},
        {"a scene to start", [this] { director().replaceScene(engine::Scene::create()); }, 0.0},
        {"a fade",
         [this] {
             director().replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
             runFrames(3);
         },
         0.0},
        {"a stopped loop",
         [this] {
             group->scheduleUpdate();
             director().stopAnimation();
         },
         kForever},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        buildScene();
        item.arrange();
        if (std::isinf(item.seconds)) {
            EXPECT_EQ(director().getSecondsUntilNextFrame(), item.seconds);
        } else {
            EXPECT_NEAR(director().getSecondsUntilNextFrame(), item.seconds, 1e-6);
        }
    }
}

TEST_F(DrawOnChange, AnEndedLoopHasNothingToWaitFor) {
    group->scheduleUpdate();
    director().end();
    EXPECT_EQ(director().getSecondsUntilNextFrame(), kForever);
}

TEST_F(DrawOnChange, ALoopThatWaitsForItsStepsTicksACountdownEverySecondOnTime) {
    std::vector<double> ticks;
    group->schedule([&](float /*elapsed*/) { ticks.push_back(director().getTotalTime()); }, 1.0f, "countdown");
    const double start = director().getTotalTime();
    // As the desktop loop does: a frame at the frame rate while one is due, else one wait.
    int frames = 0;
    while (ticks.size() < 3 && frames < 1000) {
        const double idle = director().getSecondsUntilNextFrame();
        runFrames(1, idle > kFrame ? static_cast<float>(idle) : kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "one frame a second, not sixty";
    ASSERT_EQ(ticks.size(), 3u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // A step runs before its frame's time is added: the frame that ends second i + 1.
        EXPECT_NEAR(ticks[i] - start, static_cast<double>(i), 1e-6) << "tick " << i;
    }
    EXPECT_NEAR(director().getTotalTime() - start, 3.0, 1e-6);
}
