#include "engine/input/EventDispatcher.hpp"

#include "EngineTestFixture.hpp"
#include "engine/input/Event.hpp"
#include "engine/input/EventCustom.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Layer.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Event;
using engine::EventDispatcher;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

class DispatcherFixture : public EngineTestFixture {
protected:
    DispatcherFixture() : m_scene(runEmptyScene()) {}

    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
    engine::Scene* scene() { return m_scene; }

    // A touch listener that logs "<name>:<phase>" and claims or swallows as asked.
    EventListenerTouchOneByOne* logTouches(Node* node, const std::string& name, bool claim, bool swallow) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            m_log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { m_log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { m_log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { m_log.push_back(name + ":cancelled"); };
        return dispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), node);
    }

    std::vector<std::string>& log() { return m_log; }

private:
    engine::Scene* m_scene;
    std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

} // namespace

// --- Touch claim, swallow and order --------------------------------------------------------------

TEST_F(DispatcherFixture, OnlyAClaimingListenerHearsTheRestOfTheTouch) {
    logTouches(scene()->addChild(Node::create()), "refuses", false, false);
    logTouches(scene()->addChild(Node::create()), "claims", true, false);
    EXPECT_TRUE(touch(TouchPhase::Began, {1.0f, 1.0f}));
    touch(TouchPhase::Moved, {2.0f, 2.0f});
    touch(TouchPhase::Ended, {2.0f, 2.0f});
    EXPECT_EQ(log(), (Log{"claims:began", "refuses:began", "claims:moved", "claims:ended"}));
}

TEST_F(DispatcherFixture, UnclaimedTouchIsForgotten) {
    logTouches(scene()->addChild(Node::create()), "refuses", false, false);
    EXPECT_FALSE(touch(TouchPhase::Began, {1.0f, 1.0f}));
    EXPECT_EQ(dispatcher().getCurrentTouch(), nullptr);
    EXPECT_FALSE(touch(TouchPhase::Moved, {2.0f, 2.0f}));
    EXPECT_EQ(log(), (Log{"refuses:began"}));
}

struct SwallowCase {
    const char* label;
    bool topClaims;
    bool topSwallows;
    Log expected;
};

class DispatcherSwallow : public DispatcherFixture, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(DispatcherSwallow, ClaimWithSwallowHidesTheTouchFromLowerListeners) {
    const SwallowCase& c = GetParam();
    logTouches(scene()->addChild(Node::create()), "lower", true, false);
    logTouches(scene()->addChild(Node::create()), "upper", c.topClaims, c.topSwallows);
    touch(TouchPhase::Began, {1.0f, 1.0f});
    touch(TouchPhase::Ended, {1.0f, 1.0f});
    EXPECT_EQ(log(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatcherSwallow,
    ::testing::Values(
        SwallowCase{"claimAndSwallow", true, true, {"upper:began", "upper:ended"}},
        SwallowCase{"claimWithoutSwallow", true, false, {"upper:began", "lower:began", "upper:ended", "lower:ended"}},
        // Swallowing only counts once the touch is claimed.
        SwallowCase{"refuseWithSwallow", false, true, {"upper:began", "lower:began", "lower:ended"}}),
    [](const ::testing::TestParamInfo<SwallowCase>& param) { return std::string(param.param.label); });

TEST_F(DispatcherFixture, SceneGraphOrderIsReverseDrawingOrder) {
    Node* back = scene()->addChild(Node::create(), -1);
    Node* middle = scene()->addChild(Node::create(), 0);
    Node* middleChild = middle->addChild(Node::create());
    Node* middleBelow = middle->addChild(Node::create(), -5);
    Node* front = scene()->addChild(Node::create(), 3);
    for (auto [node, name] : {std::pair{back, "back"}, std::pair{middle, "middle"}, std::pair{middleChild, "child"},
                              std::pair{middleBelow, "below"}, std::pair{front, "front"}}) {
        logTouches(node, name, false, false);
    }
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"front:began", "child:began", "middle:began", "below:began", "back:began"}));
}

TEST_F(DispatcherFixture, OverlayHearsTouchesBeforeTheScene) {
    logTouches(scene()->addChild(Node::create(), 100), "scene", true, true);
    logTouches(director().getOverlayRoot()->addChild(Node::create()), "overlay", true, true);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"overlay:began"}));
}

TEST_F(DispatcherFixture, FixedPrioritiesSurroundTheSceneGraph) {
    const auto fixed = [this](int priority, const std::string& name) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            log().push_back(name);
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(std::move(listener), priority);
    };
    fixed(5, "plus5");
    fixed(-1, "minus1");
    fixed(1, "plus1");
    fixed(-7, "minus7");
    logTouches(scene()->addChild(Node::create()), "graph", false, false);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"minus7", "minus1", "graph:began", "plus1", "plus5"}));
}

TEST_F(DispatcherFixture, ListenersOfNodesNotRunningHearNothing) {
    auto offstage = Node::create();
    logTouches(offstage.get(), "offstage", true, true);
    logTouches(scene()->addChild(Node::create()), "onstage", true, false);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"onstage:began"}));
}

TEST_F(DispatcherFixture, NewTouchCancelsOneThatWasNeverLifted) {
    logTouches(scene()->addChild(Node::create()), "holder", true, true);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    touch(TouchPhase::Began, {5.0f, 5.0f});
    EXPECT_EQ(log(), (Log{"holder:began", "holder:cancelled", "holder:began"}));
}

TEST_F(DispatcherFixture, TouchLocationsAreTrackedInScenePoints) {
    Vec2 start;
    Vec2 delta;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        start = touch->getStartLocation();
        delta = touch->getDelta();
    };
    dispatcher().addEventListenerWithFixedPriority(std::move(listener), 1);
    touch(TouchPhase::Began, {10.0f, 20.0f});
    touch(TouchPhase::Moved, {15.0f, 22.0f});
    touch(TouchPhase::Moved, {18.0f, 30.0f});
    EXPECT_EQ(start, (Vec2{10.0f, 20.0f}));
    EXPECT_EQ(delta, (Vec2{3.0f, 8.0f}));
}

// --- Cancelling a claimed touch ------------------------------------------------------------------

TEST_F(DispatcherFixture, ScrollingParentCancelsTheItemUnderTheFinger) {
    Node* list = scene()->addChild(Node::create());
    Node* item = list->addChild(Node::create());
    logTouches(item, "item", true, false);
    EventListenerTouchOneByOne* listListener = logTouches(list, "list", true, false);
    listListener->onTouchMoved = [this, listListener](Touch*, Event*) {
        log().push_back("list:moved");
        dispatcher().cancelTouchForOthers(listListener);
    };
    touch(TouchPhase::Began, {0.0f, 0.0f});
    touch(TouchPhase::Moved, {0.0f, 20.0f});
    touch(TouchPhase::Moved, {0.0f, 40.0f});
    touch(TouchPhase::Ended, {0.0f, 40.0f});
    EXPECT_EQ(log(), (Log{"item:began", "list:began", "item:moved", "list:moved", "item:cancelled", "list:moved",
                          "list:ended"}));
}

TEST_F(DispatcherFixture, CancelTouchLetsOneHolderGo) {
    EventListenerTouchOneByOne* first = logTouches(scene()->addChild(Node::create()), "a", true, false);
    logTouches(scene()->addChild(Node::create()), "b", true, false);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    dispatcher().cancelTouch(first);
    dispatcher().cancelTouch(first);
    touch(TouchPhase::Ended, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"b:began", "a:began", "a:cancelled", "b:ended"}));
}

TEST_F(DispatcherFixture, BlockingTouchesCancelsTheTouchAndIgnoresNewOnes) {
    logTouches(scene()->addChild(Node::create()), "holder", true, true);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    dispatcher().setTouchesBlocked(true);
    EXPECT_FALSE(touch(TouchPhase::Ended, {0.0f, 0.0f}));
    EXPECT_FALSE(touch(TouchPhase::Began, {0.0f, 0.0f}));
    dispatcher().setTouchesBlocked(false);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"holder:began", "holder:cancelled", "holder:began"}));
}

// --- Scrolls -------------------------------------------------------------------------------------

namespace {

// A node of the scene covering x 100..200, y 100..200 (scene points).
Node* squareAt(Node* parent, int zOrder = 0) {
    Node* node = parent->addChild(Node::create(), zOrder);
    node->setContentSize({100.0f, 100.0f});
    node->setPosition(100.0f, 100.0f);
    return node;
}

} // namespace

TEST_F(DispatcherFixture, ScrollGoesDownTheTouchOrderUntilOneTakesIt) {
    const auto scroller = [this](Node* node, const std::string& name, bool takes) {
        EventListenerTouchOneByOne* listener = logTouches(node, name, false, false);
        listener->onScroll = [this, name, takes](Vec2 location, Vec2 notches) {
            log().push_back(name + ":scroll " + std::to_string(static_cast<int>(location.x)) + " " +
                            std::to_string(static_cast<int>(notches.y)));
            return takes;
        };
    };
    scroller(squareAt(scene(), 0), "back", true);
    scroller(squareAt(scene(), 2), "front", false);
    scroller(squareAt(scene(), 1), "middle", true);
    EXPECT_TRUE(dispatcher().dispatchScroll({150.0f, 150.0f}, {0.0f, -2.0f}));
    EXPECT_EQ(log(), (Log{"front:scroll 150 -2", "middle:scroll 150 -2"})) << "a scroll is no touch";
}

TEST_F(DispatcherFixture, WhatWouldSwallowATouchAtThePointerHidesTheScrollFromWhatLiesBeneath) {
    struct CoverCase {
        const char* name;
        bool swallows;
        bool visible;
        bool parentVisible;
        Vec2 pointer;
        bool reachesBeneath;
    };
    const CoverCase cases[] = {
        {"a swallowing cover under the pointer", true, true, true, {150.0f, 150.0f}, false},
        {"a swallowing cover elsewhere", true, true, true, {250.0f, 150.0f}, true},
        {"a cover that lets touches through", false, true, true, {150.0f, 150.0f}, true},
        {"a hidden cover", true, false, true, {150.0f, 150.0f}, true},
        {"a cover in a hidden parent", true, true, false, {150.0f, 150.0f}, true},
    };
    for (const CoverCase& item : cases) {
        SCOPED_TRACE(item.name);
        Node* beneath = scene()->addChild(Node::create());
        auto taker = EventListenerTouchOneByOne::create();
        int taken = 0;
        taker->onScroll = [&taken](Vec2, Vec2) { return ++taken > 0; };
        dispatcher().addEventListenerWithSceneGraphPriority(std::move(taker), beneath);
        Node* parent = scene()->addChild(Node::create(), 1);
        parent->setVisible(item.parentVisible);
        Node* cover = squareAt(parent);
        cover->setVisible(item.visible);
        logTouches(cover, "cover", true, item.swallows);

        EXPECT_EQ(dispatcher().dispatchScroll(item.pointer, {0.0f, 1.0f}), item.reachesBeneath);
        EXPECT_EQ(taken, item.reachesBeneath ? 1 : 0);
        EXPECT_TRUE(log().empty()) << "the cover heard a touch";
        beneath->removeFromParent();
        parent->removeFromParent();
        runFrames(1);
    }
}

TEST_F(DispatcherFixture, ScrollsAreIgnoredWhileTouchesAreBlocked) {
    auto listener = EventListenerTouchOneByOne::create();
    int scrolls = 0;
    listener->onScroll = [&scrolls](Vec2, Vec2) { return ++scrolls > 0; };
    dispatcher().addEventListenerWithFixedPriority(std::move(listener), -1);
    dispatcher().setTouchesBlocked(true);
    EXPECT_FALSE(dispatcher().dispatchScroll({0.0f, 0.0f}, {0.0f, 1.0f}));
    dispatcher().setTouchesBlocked(false);
    EXPECT_TRUE(dispatcher().dispatchScroll({0.0f, 0.0f}, {0.0f, 1.0f}));
    EXPECT_EQ(scrolls, 1);
}

// --- Adding and removing during a dispatch -------------------------------------------------------

TEST_F(DispatcherFixture, ListenerRemovingItselfInItsHandlerIsSafe) {
    auto listener = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* raw = listener.get();
    int began = 0;
    listener->onTouchBegan = [this, raw, &began](Touch*, Event*) {
        ++began;
        dispatcher().removeEventListener(raw);
        // The handler's own captures are still alive here.
        log().push_back("after removal");
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(std::move(listener), 1);
    logTouches(scene()->addChild(Node::create()), "other", true, false);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    touch(TouchPhase::Ended, {0.0f, 0.0f});
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(log(), (Log{"other:began", "after removal", "other:ended", "other:began"}));
}

TEST_F(DispatcherFixture, ListenerRemovedByAnEarlierOneHearsNothingMore) {
    EventListenerTouchOneByOne* victim = logTouches(scene()->addChild(Node::create()), "victim", true, false);
    auto killer = EventListenerTouchOneByOne::create();
    killer->onTouchBegan = [this, victim](Touch*, Event*) {
        dispatcher().removeEventListener(victim);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(std::move(killer), -1);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_TRUE(log().empty());
}

TEST_F(DispatcherFixture, ListenerAddedDuringADispatchHearsTheNextEvent) {
    int late = 0;
    dispatcher().addCustomEventListener("go", [this, &late](engine::EventCustom*) {
        dispatcher().addCustomEventListener("go", [&late](engine::EventCustom*) { ++late; });
    });
    dispatcher().dispatchCustomEvent("go");
    EXPECT_EQ(late, 0);
    dispatcher().dispatchCustomEvent("go");
    EXPECT_EQ(late, 1);
}

TEST_F(DispatcherFixture, OrderHoldsWhileManyListenersComeAndGo) {
    // Fixed priorities tie at 1, so registration order decides; one node holds two listeners.
    std::vector<engine::EventListener*> fixed;
    for (int i = 0; i < 8; ++i) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, i](Touch*, Event*) {
            log().push_back("fixed" + std::to_string(i));
            return false;
        };
        fixed.push_back(dispatcher().addEventListenerWithFixedPriority(std::move(listener), 1));
    }
    Node* node = scene()->addChild(Node::create());
    logTouches(node, "first", false, false);
    EventListenerTouchOneByOne* gone = logTouches(node, "gone", false, false);
    logTouches(node, "second", false, false);
    // Removing most of them leaves gaps that are closed up along the way.
    for (int i = 0; i < 8; i += 2) {
        dispatcher().removeEventListener(fixed[static_cast<std::size_t>(i)]);
    }
    dispatcher().removeEventListener(gone);
    dispatcher().removeEventListener(fixed[7]);
    logTouches(node, "third", false, false);
    EXPECT_EQ(dispatcher().getListenerCount(), 6u);
    touch(TouchPhase::Began, {0.0f, 0.0f});
    EXPECT_EQ(log(), (Log{"first:began", "second:began", "third:began", "fixed1", "fixed3", "fixed5"}));
}

TEST_F(DispatcherFixture, ListenerAddedAndRemovedInOneDispatchIsNeverHeard) {
    int heard = 0;
    dispatcher().addCustomEventListener("go", [this, &heard](engine::EventCustom*) {
        engine::EventListenerCustom* added =
            dispatcher().addCustomEventListener("go", [&heard](engine::EventCustom*) { ++heard; });
        dispatcher().dispatchCustomEvent("nested");
        dispatcher().removeEventListener(added);
    });
    dispatcher().dispatchCustomEvent("go");
    dispatcher().removeCustomEventListeners("go");
    dispatcher().dispatchCustomEvent("go");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

TEST_F(DispatcherFixture, RemovingAForgottenListenerAgainIsHarmless) {
    Node* node = scene()->addChild(Node::create());
    EventListenerTouchOneByOne* listener = logTouches(node, "n", true, true);
    node->removeFromParent();
    EXPECT_FALSE(listener->isRegistered());
    // What a popup's destructor does with the listener it registered.
    dispatcher().removeEventListener(listener);
    runFrames(1);
    EXPECT_EQ(dispatcher().getListenerCount(), 0u);
}

// --- Keys ------------------------------------------------------------------------------------------

namespace {
class BackLayer : public engine::Layer {
public:
    void onKeyReleased(KeyCode keyCode, Event*) override { released.push_back(keyCode); }
    void onKeyPressed(KeyCode keyCode, Event*) override { pressed.push_back(keyCode); }
    std::vector<KeyCode> released;
    std::vector<KeyCode> pressed;
};
} // namespace

TEST_F(DispatcherFixture, KeyboardEnabledLayerHearsPressAndRelease) {
    auto layer = std::make_unique<BackLayer>();
    layer->init();
    BackLayer* raw = scene()->addChild(std::move(layer));
    raw->setKeyboardEnabled(true);
    pressBack();
    dispatcher().dispatchKey(KeyCode::Other, false);
    EXPECT_EQ(raw->pressed, (std::vector<KeyCode>{KeyCode::Back}));
    EXPECT_EQ(raw->released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Other}));
    raw->setKeyboardEnabled(false);
    pressBack();
    EXPECT_EQ(raw->released.size(), 2u);
}

namespace {
class TouchLayer : public engine::Layer {
public:
    bool onTouchBegan(Touch* touch, Event*) override {
        phases.push_back("began");
        return touch->getLocation().x < 100.0f;
    }
    void onTouchEnded(Touch*, Event*) override { phases.push_back("ended"); }
    void onTouchCancelled(Touch*, Event*) override { phases.push_back("cancelled"); }
    std::vector<std::string> phases;
};
} // namespace

TEST_F(DispatcherFixture, TouchEnabledLayerHearsThroughItsVirtuals) {
    auto layer = std::make_unique<TouchLayer>();
    layer->init();
    TouchLayer* raw = scene()->addChild(std::move(layer));
    raw->setTouchEnabled(true);
    raw->setSwallowsTouches(true);
    logTouches(scene()->addChild(Node::create(), -1), "below", true, false);
    touch(TouchPhase::Began, {50.0f, 50.0f});
    touch(TouchPhase::Ended, {50.0f, 50.0f});
    touch(TouchPhase::Began, {150.0f, 50.0f});
    touch(TouchPhase::Cancelled, {150.0f, 50.0f});
    EXPECT_EQ(raw->phases, (std::vector<std::string>{"began", "ended", "began"}));
    EXPECT_EQ(log(), (Log{"below:began", "below:cancelled"}));
    raw->setTouchEnabled(false);
    touch(TouchPhase::Began, {50.0f, 50.0f});
    EXPECT_EQ(raw->phases.size(), 3u);
}

TEST_F(DispatcherFixture, StoppedKeyEventReachesNoLowerListener) {
    std::vector<std::string> heard;
    auto first = engine::EventListenerKeyboard::create();
    first->onKeyReleased = [&heard](KeyCode, Event* event) {
        heard.push_back("first");
        event->stopPropagation();
    };
    auto second = engine::EventListenerKeyboard::create();
    second->onKeyReleased = [&heard](KeyCode, Event*) { heard.push_back("second"); };
    dispatcher().addEventListenerWithFixedPriority(std::move(second), 2);
    dispatcher().addEventListenerWithFixedPriority(std::move(first), 1);
    pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(DispatcherFixture, BlockedKeysAreNotHeardAndNeitherIsTheReleaseOfAKeyPressedMeanwhile) {
    std::vector<std::string> heard;
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&heard](KeyCode key, Event*) {
        heard.push_back(key == KeyCode::Back ? "press back" : "press other");
    };
    listener->onKeyReleased = [&heard](KeyCode key, Event*) {
        heard.push_back(key == KeyCode::Back ? "release back" : "release other");
    };
    dispatcher().addEventListenerWithFixedPriority(std::move(listener), 1);

    // Pressed before the block: its release during the block is lost, as any key then.
    dispatcher().dispatchKey(KeyCode::Other, true);
    dispatcher().setKeysBlocked(true);
    EXPECT_TRUE(dispatcher().areKeysBlocked());
    dispatcher().dispatchKey(KeyCode::Other, false);
    pressBack();
    // Pressed during the block, released after it: not heard either.
    dispatcher().dispatchKey(KeyCode::Back, true);
    dispatcher().setKeysBlocked(false);
    dispatcher().dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"press other"}));
    // Keys pressed after the block are heard again, the back key included.
    pressBack();
    dispatcher().dispatchKey(KeyCode::Other, true);
    dispatcher().dispatchKey(KeyCode::Other, false);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"press other", "press back", "release back", "press other", "release other"}));
}

// --- Custom events ----------------------------------------------------------------------------------

TEST_F(DispatcherFixture, CustomEventsReachListenersOfTheirNameOnly) {
    std::vector<std::string> heard;
    dispatcher().addCustomEventListener(
        "popup-close", [&heard](engine::EventCustom* event) { heard.push_back("a:" + event->getEventName()); });
    dispatcher().addCustomEventListener("shopping-popup-closed",
                                        [&heard](engine::EventCustom*) { heard.push_back("b"); });
    dispatcher().addCustomEventListener("popup-close", [&heard](engine::EventCustom*) { heard.push_back("c"); });
    dispatcher().dispatchCustomEvent("popup-close");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:popup-close", "c"}));
    dispatcher().removeCustomEventListeners("popup-close");
    dispatcher().dispatchCustomEvent("popup-close");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DispatcherFixture, CustomEventSentFromAHandlerIsDeliveredInside) {
    std::vector<std::string> heard;
    dispatcher().addCustomEventListener("popup-close", [this, &heard](engine::EventCustom*) {
        heard.push_back("shop heard close");
        dispatcher().dispatchCustomEvent("shopping-popup-closed");
        heard.push_back("shop done");
    });
    dispatcher().addCustomEventListener("shopping-popup-closed",
                                        [&heard](engine::EventCustom*) { heard.push_back("game resumed"); });
    dispatcher().dispatchCustomEvent("popup-close");
    EXPECT_EQ(heard, (std::vector<std::string>{"shop heard close", "game resumed", "shop done"}));
}

TEST_F(DispatcherFixture, EmptyAndNodelessListenersAreRefused) {
    std::unique_ptr<EventListenerTouchOneByOne> none;
    EXPECT_EQ(dispatcher().addEventListenerWithFixedPriority(std::move(none), 1), nullptr);
    EXPECT_EQ(dispatcher().addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), nullptr),
              nullptr);
    EventListenerTouchOneByOne* zero =
        dispatcher().addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(), 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getFixedPriority(), 1);
}
