#include "engine/scene/Node.hpp"

#include "EngineTestFixture.hpp"
#include "engine/actions/ActionManager.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/Scheduler.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/scene/Action.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Layer.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// Counts its own destruction and records its life-cycle calls.
class ProbeNode : public Node {
public:
    ProbeNode(std::vector<std::string>& log, std::string label) : m_log(log), m_label(std::move(label)) {}
    ~ProbeNode() override { m_log.push_back("destroyed " + m_label); }
    void onEnter() override { m_log.push_back("enter " + m_label); }
    void onExit() override { m_log.push_back("exit " + m_label); }
    void onEnterTransitionDidFinish() override { m_log.push_back("finished " + m_label); }

private:
    std::vector<std::string>& m_log;
    std::string m_label;
};

} // namespace

// --- Transforms and bounding boxes -----------------------------------------------------------

struct BoundingBoxCase {
    const char* label;
    Vec2 anchor;
    Vec2 scale;
    float rotation;
    Rect expected;
};

class NodeBoundingBox : public ::testing::TestWithParam<BoundingBoxCase> {};

TEST_P(NodeBoundingBox, IsTheContentRectangleInTheParentSpace) {
    const BoundingBoxCase& c = GetParam();
    auto node = Node::create();
    node->setContentSize({40.0f, 20.0f});
    node->setPosition(100.0f, 50.0f);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scale.x, c.scale.y);
    node->setRotation(c.rotation);
    expectRectNear(node->getBoundingBox(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeBoundingBox,
    ::testing::Values(
        BoundingBoxCase{"bottomLeftAnchor", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {{100.0f, 50.0f}, {40.0f, 20.0f}}},
        BoundingBoxCase{"centredAnchor", {0.5f, 0.5f}, {1.0f, 1.0f}, 0.0f, {{80.0f, 40.0f}, {40.0f, 20.0f}}},
        BoundingBoxCase{"unevenScaleAboutCentre", {0.5f, 0.5f}, {2.0f, 0.5f}, 0.0f, {{60.0f, 45.0f}, {80.0f, 10.0f}}},
        // Clockwise quarter turn about the centre: the box stands up.
        BoundingBoxCase{"quarterTurn", {0.5f, 0.5f}, {1.0f, 1.0f}, 90.0f, {{90.0f, 30.0f}, {20.0f, 40.0f}}},
        // About the bottom-left corner, clockwise swings the box below the position.
        BoundingBoxCase{"quarterTurnAboutCorner", {0.0f, 0.0f}, {1.0f, 1.0f}, 90.0f, {{100.0f, 10.0f}, {20.0f, 40.0f}}},
        BoundingBoxCase{"negativeScaleFlips", {0.0f, 0.0f}, {-1.0f, 1.0f}, 0.0f, {{60.0f, 50.0f}, {40.0f, 20.0f}}},
        BoundingBoxCase{"halfTurnScaled", {0.5f, 0.5f}, {0.5f, 0.5f}, 180.0f, {{90.0f, 45.0f}, {20.0f, 10.0f}}}),
    [](const ::testing::TestParamInfo<BoundingBoxCase>& param) { return std::string(param.param.label); });

TEST(Node, RotationIsClockwise) {
    auto node = Node::create();
    node->setRotation(90.0f);
    const Vec2 mapped = node->getNodeToParentTransform().apply({1.0f, 0.0f});
    EXPECT_NEAR(mapped.x, 0.0f, 1e-6f);
    EXPECT_NEAR(mapped.y, -1.0f, 1e-6f);
}

TEST(Node, WorldTransformFollowsAncestorChanges) {
    auto root = Node::create();
    Node* middle = root->addChild(Node::create());
    Node* leaf = middle->addChild(Node::create());
    leaf->setPosition(10.0f, 0.0f);
    middle->setPosition(100.0f, 100.0f);
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2::Zero), (Vec2{110.0f, 100.0f}));

    // Cached world transforms must be rebuilt when any ancestor moves, scales or turns.
    root->setScale(2.0f);
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2::Zero), (Vec2{220.0f, 200.0f}));
    middle->setRotation(90.0f);
    const Vec2 turned = leaf->convertToWorldSpace(Vec2::Zero);
    EXPECT_NEAR(turned.x, 200.0f, 1e-3f);
    EXPECT_NEAR(turned.y, 180.0f, 1e-3f);
    const Vec2 back = leaf->convertToNodeSpace(turned);
    EXPECT_NEAR(back.x, 0.0f, 1e-3f);
    EXPECT_NEAR(back.y, 0.0f, 1e-3f);
}

TEST(Node, IgnoringTheAnchorPlacesTheBottomLeftCorner) {
    auto layer = Node::create();
    layer->setContentSize({200.0f, 100.0f});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setIgnoreAnchorPointForPosition(true);
    layer->setPosition(10.0f, 20.0f);
    EXPECT_EQ(layer->getBoundingBox(), (Rect{{10.0f, 20.0f}, {200.0f, 100.0f}}));
    // Scaling still happens about the anchor.
    layer->setScale(0.5f);
    expectRectNear(layer->getBoundingBox(), {{60.0f, 45.0f}, {100.0f, 50.0f}});
}

TEST(Node, ZeroScaleGivesAHitTestThatNeverMatches) {
    auto node = Node::create();
    node->setContentSize({10.0f, 10.0f});
    node->setScale(0.0f);
    for (Vec2 point : {Vec2{0.0f, 0.0f}, Vec2{5.0f, 5.0f}, Vec2{500.0f, 500.0f}}) {
        EXPECT_FALSE((Rect{Vec2::Zero, node->getContentSize()}.containsPoint(node->convertToNodeSpace(point))));
    }
}

// --- Tree ----------------------------------------------------------------------------------------

TEST(Node, ChildrenAreOrderedByZThenInsertion) {
    auto parent = Node::create();
    parent->addChild(Node::create(), 1, "a");
    parent->addChild(Node::create(), -1, "b");
    parent->addChild(Node::create(), 1, "c");
    Node* d = parent->addChild(Node::create(), 0, "d");
    std::string order;
    for (const auto& child : parent->getChildren()) {
        order += child->getName();
    }
    EXPECT_EQ(order, "bdac");

    d->setLocalZOrder(5);
    order.clear();
    for (const auto& child : parent->getChildren()) {
        order += child->getName();
    }
    EXPECT_EQ(order, "bacd");
}

TEST(Node, FindsChildrenByNameAndTag) {
    auto parent = Node::create();
    Node* named = parent->addChild(Node::create(), 0, "play");
    Node* tagged = parent->addChild(Node::create(), 0, 7);
    EXPECT_EQ(parent->getChildByName("play"), named);
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName<engine::Scene>("play"), nullptr);
}

TEST(Node, AddingANullChildIsRefused) {
    auto parent = Node::create();
    std::unique_ptr<Node> nothing;
    EXPECT_EQ(parent->addChild(std::move(nothing)), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(Node, ClassNameIsTheMostDerivedWithoutNamespace) {
    std::vector<std::string> log;
    ProbeNode probe(log, "x");
    EXPECT_EQ(probe.getClassName(), "ProbeNode");
    EXPECT_EQ(engine::Scene::create()->getClassName(), "Scene");
}

namespace outer {
namespace {
struct Hidden {};
} // namespace
struct Holder {
    struct Inner {};
};
template <typename T>
struct Box {};
} // namespace outer

TEST(Node, ClassNamesAreReadWithoutTheDemangler) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {typeid(ProbeNode).name(), "ProbeNode"},
        {typeid(engine::Scene).name(), "Scene"},
        {typeid(outer::Hidden).name(), "Hidden"},
        {typeid(outer::Holder::Inner).name(), "Inner"},
        // Templates are not read: the name stays as it is.
        {typeid(outer::Box<int>).name(), typeid(outer::Box<int>).name()},
        // Damaged names too.
        {"N6engine6SpriteX", "N6engine6SpriteX"},
        {"99Sprite", "99Sprite"},
        {"", ""},
    };
    for (const auto& [mangled, name] : cases) {
        EXPECT_EQ(engine::Node::classNameOf(mangled), name) << mangled;
    }
}

// --- Life cycle ----------------------------------------------------------------------------------

// The log outlives the director, whose teardown destroys the probes that write to it.
struct LifeLog {
    std::vector<std::string> log;
};

class NodeLife : public LifeLog, public EngineTestFixture {};

TEST_F(NodeLife, EnterRunsParentFirstAndExitChildFirst) {
    auto parent = std::make_unique<ProbeNode>(log, "parent");
    parent->addChild(std::make_unique<ProbeNode>(log, "child"));
    engine::Scene* scene = runEmptyScene();
    ProbeNode* added = scene->addChild(std::move(parent));
    EXPECT_TRUE(added->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "finished parent", "finished child"}));

    log.clear();
    added->removeFromParent();
    EXPECT_FALSE(added->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"exit child", "exit parent"}));
}

TEST_F(NodeLife, RemovedNodeIsDestroyedAtTheEndOfTheFrame) {
    engine::Scene* scene = runEmptyScene();
    ProbeNode* probe = scene->addChild(std::make_unique<ProbeNode>(log, "p"));
    probe->removeFromParent();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed p"), 0);
    runFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed p"), 1);
}

TEST_F(NodeLife, RemovingItselfInCallbackIsDeferred) {
    engine::Scene* scene = runEmptyScene();
    ProbeNode* probe = scene->addChild(std::make_unique<ProbeNode>(log, "p"));
    probe->setContentSize({10.0f, 10.0f});
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this, probe](engine::Touch*, engine::Event*) {
        probe->removeFromParent();
        // Still whole here: its own handler is running.
        log.push_back(std::string("still named ") + probe->getClassName());
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), probe);
    tap({5.0f, 5.0f});
    EXPECT_NE(std::find(log.begin(), log.end(), "still named ProbeNode"), log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed p"), 1);
    EXPECT_EQ(director().getEventDispatcher().getListenerCount(), 0u);
}

TEST_F(NodeLife, RemovalStopsActionsAndStepsOfTheWholeSubtree) {
    engine::Scene* scene = runEmptyScene();
    Node* parent = scene->addChild(Node::create());
    Node* child = parent->addChild(Node::create());
    int steps = 0;
    child->schedule([&steps](float) { ++steps; }, 0.0f, "tick");
    child->runAction(engine::MoveBy::create(1.0f, {100.0f, 0.0f}));
    runFrames(2);
    EXPECT_EQ(steps, 2);
    parent->removeFromParent();
    EXPECT_EQ(director().getActionManager().getActionCount(), 0u);
    EXPECT_EQ(director().getScheduler().getEntryCount(), 0u);
    runFrames(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(NodeLife, ActionsAndStepsWaitUntilTheNodeRuns) {
    auto node = Node::create();
    int steps = 0;
    node->schedule([&steps](float) { ++steps; }, 0.0f, "tick");
    node->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    runFrames(10);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(node->getPosition(), Vec2::Zero);

    Node* running = runEmptyScene()->addChild(std::move(node));
    runFrames(30);
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(running->getPosition(), (Vec2{30.0f, 0.0f}));
}

TEST_F(NodeLife, ActionRemovingItsNodeThenMoreStepsInSequence) {
    engine::Scene* scene = runEmptyScene();
    Node* node = scene->addChild(Node::create());
    int after = 0;
    std::vector<std::unique_ptr<engine::FiniteTimeAction>> parts;
    parts.push_back(engine::CallFunc::create([](Node* target) { target->removeFromParent(); }));
    parts.push_back(engine::CallFunc::create([&after](Node*) { ++after; }));
    node->runAction(engine::Sequence::create(std::move(parts)));
    runFrames(2);
    // The removal stopped the sequence: nothing after it runs on the removed node.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeLife, DetachedNodeKeepsItsActionsForLater) {
    engine::Scene* scene = runEmptyScene();
    Node* node = scene->addChild(Node::create());
    node->runAction(engine::MoveBy::create(1.0f, {60.0f, 0.0f}));
    runFrames(30);
    std::unique_ptr<Node> detached = node->detachFromParent();
    ASSERT_NE(detached, nullptr);
    runFrames(30);
    EXPECT_NEAR(detached->getPositionX(), 30.0f, 1e-3f);
    scene->addChild(std::move(detached));
    runFrames(30);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3f);
}

TEST_F(NodeLife, DestroyingADetachedNodeLeavesNothingBehind) {
    engine::Scene* scene = runEmptyScene();
    Node* node = scene->addChild(Node::create());
    node->runAction(engine::MoveBy::create(1.0f, {60.0f, 0.0f}));
    node->scheduleUpdate();
    auto listener = engine::EventListenerTouchOneByOne::create();
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), node);
    node->detachFromParent().reset();
    EXPECT_EQ(director().getActionManager().getActionCount(), 0u);
    EXPECT_EQ(director().getScheduler().getEntryCount(), 0u);
    EXPECT_EQ(director().getEventDispatcher().getListenerCount(), 0u);
    runFrames(2);
}

// --- Services through the tree ---------------------------------------------------------------

namespace {

// Counts the frames its per-frame update ran in.
class UpdateCounter : public Node {
public:
    void update(float /*dt*/) override { ++updates; }
    int updates = 0;
};

} // namespace

TEST_F(NodeLife, WorkMadeBeforeTheNodeRunsWaitsOnItAndIsHandedOverWhenItEnters) {
    auto node = std::make_unique<UpdateCounter>();
    int replaced = 0;
    int ticks = 0;
    int once = 0;
    node->scheduleUpdate();
    node->scheduleUpdate();
    node->schedule([&replaced](float) { ++replaced; }, 0.0f, "tick");
    node->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    node->scheduleOnce([&once](float) { ++once; }, 0.1f, "once");
    node->unschedule("once");
    engine::Action* kept = node->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    kept->setTag(1);
    node->runAction(engine::MoveBy::create(0.5f, {0.0f, 30.0f}))->setTag(2);
    node->stopActionByTag(2);
    EXPECT_TRUE(node->isScheduled("tick"));
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(1), kept);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    // The work waits on the node, not in the director's registries.
    EXPECT_EQ(director().getActionManager().getActionCount(), 0u);
    EXPECT_EQ(director().getScheduler().getEntryCount(), 0u);
    runFrames(5);
    EXPECT_EQ(node->updates, 0);

    UpdateCounter* running = runEmptyScene()->addChild(std::move(node));
    EXPECT_EQ(director().getActionManager().getActionCount(), 1u);
    EXPECT_EQ(director().getScheduler().getEntryCount(), 2u);
    EXPECT_EQ(running->getActionByTag(1), kept);
    runFrames(30);
    EXPECT_EQ(running->updates, 30);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(running->getPosition(), (Vec2{30.0f, 0.0f}));
    EXPECT_EQ(running->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeLife, WaitingActionsOfANodeThatEntersDuringAFrameFirstAdvanceInTheNext) {
    engine::Scene* scene = runEmptyScene();
    auto held = Node::create();
    Node* node = held.get();
    node->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    runFrames(5);
    // Handed over 15 frames on by a timer: they start then, as one started by the timer would.
    scene->scheduleOnce([scene, &held](float) { scene->addChild(std::move(held)); }, 0.25f, "add");
    runFrames(14);
    EXPECT_FALSE(node->isRunning());
    runFrames(1);
    ASSERT_TRUE(node->isRunning());
    EXPECT_EQ(node->getPositionX(), 0.0f);
    runFrames(29);
    EXPECT_LT(node->getPositionX(), 30.0f);
    runFrames(1);
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST(Node, WorkMadeWithoutAnyDirectorWaitsOnTheNodeAndGoesWithIt) {
    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.emplace_back(std::string(tag) + ": " + std::string(message));
    });
    auto node = Node::create();
    int steps = 0;
    node->schedule([&steps](float) { ++steps; }, 0.0f, "tick");
    node->runAction(engine::MoveBy::create(1.0f, {10.0f, 0.0f}));
    EXPECT_TRUE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Work left waiting is freed with the node (the leak checker sees to it).
    node->runAction(engine::MoveBy::create(1.0f, {10.0f, 0.0f}));
    node->scheduleUpdate();
    node.reset();
    // Waiting needs no service, so nothing is missing.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(steps, 0);
}

TEST(Node, ANodeOutsideAnyTreeWithoutADirectorReportsTheServiceItMissesOnce) {
    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.emplace_back(std::string(tag) + ": " + std::string(message));
    });
    auto sprite = engine::Sprite::create("a.png");
    EXPECT_FALSE(sprite->setTexture("b.png"));
    EXPECT_EQ(sprite->getEventDispatcher(), nullptr);
    auto label = engine::Label::createWithSystemFont("Play", "", 12.0f);
    label->setString("Stop");
    auto layer = engine::Layer::create();
    layer->setKeyboardEnabled(true);
    EXPECT_FALSE(layer->isKeyboardEnabled());
    // One line per node, naming the first thing it could not do.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "NODE: Sprite is in no tree and no director runs: cannot load a picture",
                         "NODE: Label is in no tree and no director runs: cannot measure text",
                         "NODE: Layer is in no tree and no director runs: cannot know the window size"}));
}

TEST(Node, TheApplicationsServicesAreTheLiveDirectorsAndGoWithIt) {
    // Quiet: the replaced director and the nodes without services say so.
    const engine::Log::ScopedCapture capture([](std::string_view /*tag*/, std::string_view /*message*/) {});
    engine::NullBackend first;
    engine::NullBackend second;
    auto older = std::make_unique<engine::Director>(first);
    EXPECT_EQ(Node::create()->getEventDispatcher(), &older->getEventDispatcher());
    {
        // A second director replaces the live one for nodes built meanwhile, and takes its services
        // along when it goes: none are left, as none is the live director then.
        engine::Director newer(second);
        EXPECT_EQ(Node::create()->getEventDispatcher(), &newer.getEventDispatcher());
    }
    EXPECT_EQ(engine::Director::getInstance(), nullptr);
    EXPECT_EQ(Node::create()->getEventDispatcher(), nullptr);
    older.reset();
    EXPECT_EQ(Node::create()->getEventDispatcher(), nullptr);
    // A new director is the application's again.
    engine::Director last(first);
    EXPECT_EQ(Node::create()->getEventDispatcher(), &last.getEventDispatcher());
}

TEST_F(NodeLife, ANodeInNoTreeYetUsesTheApplicationsServices) {
    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.emplace_back(std::string(tag) + ": " + std::string(message));
    });
    backend().addPicture("a.png", 40, 20, false);
    auto sprite = engine::Sprite::create("a.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{40.0f, 20.0f}));
    auto layer = engine::Layer::create();
    EXPECT_EQ(layer->getEventDispatcher(), &director().getEventDispatcher());
    layer->setKeyboardEnabled(true);
    EXPECT_TRUE(layer->isKeyboardEnabled());
    EXPECT_TRUE(lines.empty());
}

TEST_F(NodeLife, TearingDownALargeTreeLeavesNothingInAnyRegistry) {
    engine::Scene* scene = runEmptyScene();
    Node* root = scene->addChild(Node::create());
    constexpr std::size_t kBranches = 40;
    constexpr std::size_t kDepth = 25;
    for (std::size_t branch = 0; branch < kBranches; ++branch) {
        Node* parent = root;
        for (std::size_t level = 0; level < kDepth; ++level) {
            Node* node = parent->addChild(Node::create());
            node->runAction(engine::MoveBy::create(10.0f, {1.0f, 0.0f}));
            node->schedule([](float) {}, 0.0f, "tick");
            node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
                engine::EventListenerTouchOneByOne::create(), node);
            parent = node;
        }
    }
    // A node built with a listener and dropped without ever running.
    auto neverRan = Node::create();
    neverRan->getEventDispatcher()->addEventListenerWithSceneGraphPriority(engine::EventListenerTouchOneByOne::create(),
                                                                           neverRan.get());
    runFrames(1);
    constexpr std::size_t kNodes = kBranches * kDepth;
    engine::ActionManager& actions = director().getActionManager();
    engine::Scheduler& scheduler = director().getScheduler();
    engine::EventDispatcher& events = director().getEventDispatcher();
    EXPECT_EQ(actions.getIndexedNodeCount(), kNodes);
    EXPECT_EQ(scheduler.getIndexedNodeCount(), kNodes);
    EXPECT_EQ(events.getIndexedNodeCount(), kNodes + 1);
    neverRan.reset();
    EXPECT_EQ(events.getIndexedNodeCount(), kNodes);

    root->removeFromParent();
    EXPECT_EQ(actions.getActionCount(), 0u);
    EXPECT_EQ(scheduler.getEntryCount(), 0u);
    EXPECT_EQ(events.getListenerCount(), 0u);
    EXPECT_EQ(actions.getIndexedNodeCount(), 0u);
    EXPECT_EQ(scheduler.getIndexedNodeCount(), 0u);
    // Removed listeners stay valid for their nodes until the nodes go at the end of the frame.
    EXPECT_EQ(events.getIndexedNodeCount(), kNodes);
    runFrames(1);
    EXPECT_EQ(events.getIndexedNodeCount(), 0u);
}
