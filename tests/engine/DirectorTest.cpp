#include "engine/platform/Director.hpp"

#include "EngineTestFixture.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Action.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using engine::Director;
using engine::Node;
using engine::Scene;
using engine::TouchPhase;

namespace {

// A scene that records when it starts and stops running.
class ProbeScene : public Scene {
public:
    explicit ProbeScene(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~ProbeScene() override { m_log.push_back("destroyed " + m_name); }
    void onEnter() override { m_log.push_back("enter " + m_name); }
    void onEnterTransitionDidFinish() override { m_log.push_back("finished " + m_name); }
    void onExit() override { m_log.push_back("exit " + m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

std::unique_ptr<ProbeScene> probeScene(std::vector<std::string>& log, const std::string& name) {
    auto scene = std::make_unique<ProbeScene>(log, name);
    scene->init();
    return scene;
}

// The alpha of the fade quad, the last command of the frame, or -1 when there is none.
int fadeAlpha(const engine::DrawList& list, Director& director) {
    if (!director.isInTransition() || list.commands.empty()) {
        return -1;
    }
    const auto* batch = std::get_if<engine::TriangleBatch>(&list.commands.back());
    return batch != nullptr && !batch->vertices.empty() ? batch->vertices.front().color.a : -1;
}

} // namespace

// The log outlives the director, whose teardown destroys the probes that write to it.
struct SceneLog {
    std::vector<std::string> log;
};

class DirectorScenes : public SceneLog, public EngineTestFixture {};

TEST_F(DirectorScenes, LiveDirectorIsTheInstance) {
    EXPECT_EQ(Director::getInstance(), &director());
}

TEST_F(DirectorScenes, RunWithSceneStartsAtOnce) {
    ProbeScene* first = static_cast<ProbeScene*>(runScene(probeScene(log, "a")));
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "finished a"}));
}

TEST_F(DirectorScenes, ReplaceSceneTakesEffectAtTheNextFrame) {
    runScene(probeScene(log, "a"));
    log.clear();
    director().replaceScene(probeScene(log, "b"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director().getRunningScene()->getClassName(), "ProbeScene");
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter b", "finished b", "destroyed a"}));
}

TEST_F(DirectorScenes, LaterReplacementBeforeTheFrameWins) {
    runScene(probeScene(log, "a"));
    director().replaceScene(probeScene(log, "b"));
    director().replaceScene(probeScene(log, "c"));
    log.clear();
    runFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter b"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter c"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed b"), 1);
}

TEST_F(DirectorScenes, NullSceneIsIgnored) {
    Scene* running = runEmptyScene();
    director().replaceScene(nullptr);
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), running);
}

// --- The fade --------------------------------------------------------------------------------------

TEST_F(DirectorScenes, FadeRunsThroughBlackOverHalfASecond) {
    runScene(probeScene(log, "out"));
    auto incoming = probeScene(log, "in");
    ProbeScene* in = incoming.get();
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(incoming)));
    log.clear();
    std::vector<int> alphas;
    for (int frame = 1; frame <= 30; ++frame) {
        runFrames(1);
        alphas.push_back(fadeAlpha(backend().getLastFrame(), director()));
        if (frame == 1) {
            // The incoming scene runs from the first frame of the fade; the outgoing one stopped.
            EXPECT_EQ(log, (std::vector<std::string>{"exit out", "enter in"}));
            EXPECT_TRUE(in->isRunning());
            EXPECT_EQ(director().getRunningScene(), in);
        }
    }
    EXPECT_EQ(alphas[0], 17);   // 1/15 of the first half
    EXPECT_EQ(alphas[7], 136);  // darkening
    EXPECT_EQ(alphas[14], 255); // the midpoint is black
    EXPECT_EQ(alphas[22], 119); // lightening
    EXPECT_EQ(alphas[29], -1);  // done in frame 30: no fade drawn
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(log, (std::vector<std::string>{"exit out", "enter in", "finished in", "destroyed out"}));
}

TEST_F(DirectorScenes, FadeDrawsTheOutgoingSceneFirstThenTheIncoming) {
    Scene* out = runEmptyScene();
    out->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    auto incoming = Scene::create();
    incoming->addChild(engine::LayerColor::create({0, 0, 255, 255}));
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(incoming)));
    const auto firstColour = [this]() {
        const auto& batch = std::get<engine::TriangleBatch>(backend().getLastFrame().commands.front());
        return batch.vertices.front().color;
    };
    runFrames(14);
    EXPECT_EQ(firstColour(), (engine::Color4B{255, 0, 0, 255}));
    runFrames(1);
    EXPECT_EQ(firstColour(), (engine::Color4B{0, 0, 255, 255}));
}

TEST_F(DirectorScenes, IncomingActionsStartWhenTheFadeStarts) {
    runEmptyScene();
    auto incoming = Scene::create();
    Node* mover = incoming->addChild(Node::create());
    mover->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(incoming)));
    runFrames(30);
    EXPECT_EQ(mover->getPositionX(), 30.0f);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
}

TEST_F(DirectorScenes, TouchesAreIgnoredDuringTheFade) {
    runEmptyScene();
    auto incoming = Scene::create();
    int began = 0;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&began](engine::Touch*, engine::Event*) {
        ++began;
        return true;
    };
    Node* target = incoming->addChild(Node::create());
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), target);
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(incoming)));
    for (int frame = 1; frame <= 29; ++frame) {
        runFrames(1);
        touch(TouchPhase::Began, {1.0f, 1.0f});
        touch(TouchPhase::Ended, {1.0f, 1.0f});
    }
    EXPECT_EQ(began, 0);
    runFrames(1);
    touch(TouchPhase::Began, {1.0f, 1.0f});
    EXPECT_EQ(began, 1);
}

TEST_F(DirectorScenes, KeysAreIgnoredDuringTheFadeByBothScenes) {
    Scene* outgoing = runEmptyScene();
    auto incoming = Scene::create();
    std::vector<std::string> heard;
    const auto listen = [this, &heard](Node* node, const std::string& name) {
        auto listener = engine::EventListenerKeyboard::create();
        listener->onKeyReleased = [&heard, name](engine::KeyCode, engine::Event*) { heard.push_back(name); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), node);
    };
    listen(outgoing, "outgoing");
    listen(incoming->addChild(Node::create()), "incoming");
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(incoming)));
    for (int frame = 1; frame <= 29; ++frame) {
        runFrames(1);
        pressBack();
    }
    // Pressed in the fade's last frame, released once it is over.
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    runFrames(1);
    ASSERT_FALSE(director().isInTransition());
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Back, false);
    EXPECT_TRUE(heard.empty());
    pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"incoming"}));
}

TEST_F(DirectorScenes, TouchInProgressIsCancelledWhenAFadeStarts) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> phases;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&phases](engine::Touch*, engine::Event*) {
        phases.push_back("began");
        return true;
    };
    listener->onTouchCancelled = [&phases](engine::Touch*, engine::Event*) { phases.push_back("cancelled"); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), scene);
    touch(TouchPhase::Began, {1.0f, 1.0f});
    director().replaceScene(engine::TransitionFade::create(0.5f, Scene::create()));
    runFrames(1);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(DirectorScenes, ReplacingDuringAFadeFinishesItFirst) {
    runScene(probeScene(log, "a"));
    director().replaceScene(engine::TransitionFade::create(0.5f, probeScene(log, "b")));
    runFrames(5);
    director().replaceScene(probeScene(log, "c"));
    log.clear();
    runFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(
        log, (std::vector<std::string>{"finished b", "exit b", "enter c", "finished c", "destroyed a", "destroyed b"}));
    EXPECT_FALSE(director().getEventDispatcher().areTouchesBlocked());
    EXPECT_FALSE(director().getEventDispatcher().areKeysBlocked());
}

// --- Frame loop ---------------------------------------------------------------------------------------

TEST_F(DirectorScenes, StoppedLoopDrawsNothingAndTimeStands) {
    // Something moves in every frame, so every frame that runs is drawn.
    Node* mover = runEmptyScene()->addChild(Node::create());
    mover->schedule([mover](float /*dt*/) { mover->setPositionX(mover->getPositionX() + 1.0f); }, 0.0f, "move");
    runFrames(3);
    director().stopAnimation();
    runFrames(10);
    EXPECT_EQ(backend().getRenderCalls(), 3);
    EXPECT_EQ(director().getTotalFrames(), 3u);
    director().startAnimation();
    runFrames(1);
    EXPECT_EQ(backend().getRenderCalls(), 4);
}

TEST_F(DirectorScenes, EndStopsTheLoopForGood) {
    runEmptyScene();
    director().end();
    EXPECT_TRUE(director().hasEnded());
    director().startAnimation();
    runFrames(2);
    EXPECT_EQ(backend().getRenderCalls(), 0);
}

TEST_F(DirectorScenes, OverlayIsDrawnAboveTheScene) {
    Scene* scene = runEmptyScene();
    scene->addChild(engine::LayerColor::create({1, 2, 3, 255}), 1000);
    director().getOverlayRoot()->addChild(engine::LayerColor::create({4, 5, 6, 255}));
    runFrames(1);
    const auto& commands = backend().getLastFrame().commands;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(std::get<engine::TriangleBatch>(commands[1]).vertices.front().color, (engine::Color4B{4, 5, 6, 255}));
    EXPECT_TRUE(director().getOverlayRoot()->isRunning());
}

TEST_F(DirectorScenes, DrawingFollowsZOrderAndSkipsHiddenSubtrees) {
    Scene* scene = runEmptyScene();
    scene->addChild(engine::LayerColor::create({2, 0, 0, 255}), 2);
    Node* hidden = scene->addChild(engine::LayerColor::create({9, 0, 0, 255}), 3);
    hidden->addChild(engine::LayerColor::create({8, 0, 0, 255}));
    hidden->setVisible(false);
    scene->addChild(engine::LayerColor::create({1, 0, 0, 255}), 1);
    runFrames(1);
    std::vector<int> reds;
    for (const auto& command : backend().getLastFrame().commands) {
        reds.push_back(std::get<engine::TriangleBatch>(command).vertices.front().color.r);
    }
    EXPECT_EQ(reds, (std::vector<int>{1, 2}));
}

TEST_F(DirectorScenes, OpacityIsMultipliedDownTheTree) {
    Scene* scene = runEmptyScene();
    Node* parent = scene->addChild(Node::create());
    parent->setOpacity(128);
    Node* layer = parent->addChild(engine::LayerColor::create({10, 20, 30, 200}));
    layer->setOpacity(128);
    runFrames(1);
    const auto& batch = std::get<engine::TriangleBatch>(backend().getLastFrame().commands.front());
    EXPECT_EQ(batch.vertices.front().color.a, 50); // 200 x 128/255 x 128/255
}

TEST_F(DirectorScenes, DrawListMapsPointsThroughTheView) {
    setFrameSize({1080.0f, 1920.0f});
    runEmptyScene();
    runFrames(1);
    const engine::ViewMapping& view = backend().getViewMapping();
    EXPECT_EQ(view.scale, 6.0f);
    EXPECT_EQ(view.visibleOrigin, (engine::Vec2{150.0f, 0.0f}));
    EXPECT_EQ(director().getVisibleSize(), (engine::Size{180.0f, 320.0f}));
    EXPECT_EQ(director().getWinSize(), (engine::Size{480.0f, 320.0f}));
}

TEST_F(DirectorScenes, ViewMappingReachesTheBackendAtOnceAndOnlyWhenItChanges) {
    struct Step {
        const char* name;
        std::function<void()> change;
        bool handedOver;
    };
    const Step steps[] = {
        {"a portrait frame",
         [this] {
             setFrameSize({1080.0f, 1920.0f});
         },
         true},
        {"the same frame again",
         [this] {
             setFrameSize({1080.0f, 1920.0f});
         },
         false},
        {"a frame of the same scale, another origin",
         [this] {
             setFrameSize({900.0f, 1920.0f});
         },
         true},
        {"the same design resolution again",
         [this] { director().getView()->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder); },
         false},
        {"another design resolution",
         [this] { director().getView()->setDesignResolutionSize(240.0f, 160.0f, engine::ResolutionPolicy::NoBorder); },
         true},
        {"a new view",
         [this] {
             director().setView(engine::View::createWithFrameSize("next", {960.0f, 640.0f}));
         },
         true},
        {"no view", [this] { director().setView(nullptr); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = backend().getViewMappingCalls();
        step.change();
        EXPECT_EQ(backend().getViewMappingCalls(), before + (step.handedOver ? 1 : 0));
        const engine::View* view = director().getView();
        const engine::ViewMapping expected = view != nullptr ? view->getMapping() : engine::ViewMapping{};
        EXPECT_EQ(director().getViewMapping(), expected);
        EXPECT_EQ(backend().getViewMapping(), expected);
        EXPECT_EQ(director().getOverlayRoot()->getContentSize(), director().getWinSize());
    }
}

TEST_F(DirectorScenes, TextMeasuresAgainWhenTheViewScaleChanges) {
    Scene* scene = runEmptyScene();
    scene->addChild(engine::Label::createWithSystemFont("label", "", 10.0f));
    Node* nested = scene->addChild(Node::create());
    nested->addChild(engine::Text::create("text", "", 10.0f));
    auto button = engine::Button::create();
    button->setTitleText("button");
    nested->addChild(std::move(button));
    director().getOverlayRoot()->addChild(engine::Label::createWithSystemFont("overlay", "", 10.0f));
    auto next = Scene::create();
    next->addChild(engine::Label::createWithSystemFont("next scene", "", 10.0f));
    director().replaceScene(engine::TransitionFade::create(0.5f, std::move(next)));
    // Five texts: the label, the text and the button title in the scene, one in the overlay and
    // one in the scene that fades in from the next frame.
    struct Step {
        const char* name;
        engine::Size frame;
        int measured;
    };
    const Step steps[] = {
        {"a new scale", {960.0f, 640.0f}, 5},
        {"the same scale, another origin", {960.0f, 500.0f}, 0},
        {"back to one pixel per point", {480.0f, 320.0f}, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = backend().getMeasureTextCalls();
        setFrameSize(step.frame);
        EXPECT_EQ(backend().getMeasureTextCalls(), before + step.measured);
    }
}

TEST_F(DirectorScenes, SteadySceneReusesTheDrawListStorage) {
    Scene* scene = runEmptyScene();
    for (int i = 0; i < 10; ++i) {
        scene->addChild(engine::LayerColor::create({1, 2, 3, 255}, 10.0f, 10.0f));
    }
    runFrames(1);
    const auto& commands = director().getLastDrawList().commands;
    const void* storage = commands.data();
    const void* firstVertices = std::get<engine::TriangleBatch>(commands.front()).vertices.data();
    runFrames(5);
    EXPECT_EQ(commands.data(), storage);
    EXPECT_EQ(std::get<engine::TriangleBatch>(commands.front()).vertices.data(), firstVertices);
}

TEST_F(DirectorScenes, ServicesAreInstalledAndReachable) {
    EXPECT_EQ(director().getSettings(), &settings());
    EXPECT_EQ(director().getAudioEngine(), &audio());
    EXPECT_EQ(director().getPlatformServices(), &platform());
}

TEST(Director, DestroyingTheDirectorExitsItsScenes) {
    std::vector<std::string> log;
    {
        engine::NullBackend backend;
        Director director(backend);
        director.runWithScene(probeScene(log, "a"));
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "destroyed a"}));
    EXPECT_EQ(Director::getInstance(), nullptr);
}

TEST(Director, WithoutABackendItOwnsANullOneAndStillRunsFrames) {
    std::vector<std::string> log;
    {
        Director director(std::unique_ptr<engine::Backend>{});
        auto* fallback = dynamic_cast<engine::NullBackend*>(&director.getBackend());
        ASSERT_NE(fallback, nullptr);
        director.runWithScene(probeScene(log, "a"));
        director.mainLoop(1.0f / 60.0f);
        EXPECT_EQ(fallback->getRenderCalls(), 1);
        EXPECT_EQ(Director::getInstance(), &director);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "finished a", "exit a", "destroyed a"}));
}
