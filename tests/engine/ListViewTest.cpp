#include "engine/ui/ListView.hpp"

#include "WidgetTestScene.hpp"
#include "engine/core/Rect.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneDump.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <rapidjson/document.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::Button;
using engine::ListView;
using engine::Rect;
using engine::Size;
using engine::TouchPhase;
using engine::Vec2;
using TouchEventType = engine::Widget::TouchEventType;
using widgettest::EventLog;

// A 300 x 100 view with its bottom-left corner at (90, 110): it spans x 90..390, y 110..210.
// Five 200 x 50 items make a 250-point column, so the list scrolls 150 points.
class ListViewTest : public widgettest::WidgetScene {
protected:
    ListView* addList(int itemCount, bool itemsSwallow = false) {
        ListView* added = scene->addChild(ListView::create());
        added->setContentSize({300.0f, 100.0f});
        added->setPosition(90.0f, 110.0f);
        added->setBounceEnabled(true);
        for (int i = 0; i < itemCount; ++i) {
            auto item = Button::create("item.png");
            item->setTag(i);
            item->setSwallowTouches(itemsSwallow);
            added->pushBackCustomItem(std::move(item));
        }
        frames(1);
        return added;
    }

    // Where an item lies in scene points.
    static Rect sceneBox(const engine::Node& node) { return node.getWorldBoundingBox(); }

    void settle(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && list->isAutoScrolling(); ++i) {
            frames(1);
        }
        ASSERT_FALSE(list->isAutoScrolling());
    }

    ListView* list = nullptr;
};

TEST_F(ListViewTest, StacksItemsFromTheTopWithoutGapsByGravity) {
    for (const ListView::Gravity gravity :
         {ListView::Gravity::CENTER_HORIZONTAL, ListView::Gravity::LEFT, ListView::Gravity::RIGHT}) {
        SCOPED_TRACE(static_cast<int>(gravity));
        list = addList(0);
        list->setGravity(gravity);
        // Items of every anchor and scale: the bounding box is what is stacked.
        auto wide = Button::create("item.png");
        auto half = Button::create("item.png");
        half->setScale(0.5f);
        half->setAnchorPoint({0.0f, 1.0f});
        auto tall = Button::create("button.png");
        tall->setScale(1.0f, 2.0f);
        list->pushBackCustomItem(std::move(wide));
        list->pushBackCustomItem(std::move(half));
        list->pushBackCustomItem(std::move(tall));

        const std::vector<engine::Widget*>& items = list->getItems();
        ASSERT_EQ(items.size(), 3u);
        const float heights[] = {50.0f, 25.0f, 80.0f};
        const float widths[] = {200.0f, 100.0f, 100.0f};
        float top = 210.0f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Rect box = sceneBox(*items[i]);
            EXPECT_NEAR(box.getMaxY(), top, 1e-3f) << "item " << i;
            EXPECT_NEAR(box.size.height, heights[i], 1e-3f);
            float expectedLeft = 90.0f + (300.0f - widths[i]) / 2.0f;
            if (gravity == ListView::Gravity::LEFT) {
                expectedLeft = 90.0f;
            } else if (gravity == ListView::Gravity::RIGHT) {
                expectedLeft = 390.0f - widths[i];
            }
            EXPECT_NEAR(box.getMinX(), expectedLeft, 1e-3f) << "item " << i;
            top -= heights[i];
        }
        EXPECT_EQ(list->getInnerContainerSize(), (Size{300.0f, 155.0f}));
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, ItemsDecideTheInnerHeightButNeverBelowTheView) {
    struct InnerCase {
        const char* name;
        Size requested;
        int items;
        Size expected;
    };
    const InnerCase cases[] = {
        {"empty list keeps the requested size", {300.0f, 750.0f}, 0, {300.0f, 750.0f}},
        {"items replace the requested height", {300.0f, 750.0f}, 5, {300.0f, 250.0f}},
        {"few items still fill the view", {300.0f, 750.0f}, 1, {300.0f, 100.0f}},
        {"never narrower than the view", {10.0f, 10.0f}, 0, {300.0f, 100.0f}},
    };
    for (const InnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        list = addList(0);
        list->setInnerContainerSize(c.requested);
        for (int i = 0; i < c.items; ++i) {
            list->pushBackCustomItem(Button::create("item.png"));
        }
        EXPECT_EQ(list->getInnerContainerSize(), c.expected);
        EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), c.expected.height - 100.0f);
        if (c.items > 0) {
            // The first item starts at the top of the view.
            EXPECT_NEAR(sceneBox(*list->getItem(0)).getMaxY(), 210.0f, 1e-3f);
        }
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, DragScrollsWithTheFingerAndStopsWhenHeldBeforeLifting) {
    list = addList(5);
    touch(TouchPhase::Began, {240.0f, 130.0f});
    for (int i = 1; i <= 6; ++i) {
        frames(1);
        touch(TouchPhase::Moved, {240.0f, 130.0f + 10.0f * static_cast<float>(i)});
    }
    EXPECT_TRUE(list->isDragging());
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 60.0f);
    // Item 0 went up with the finger.
    EXPECT_NEAR(sceneBox(*list->getItem(0)).getMaxY(), 270.0f, 1e-3f);
    // Held still long enough, the release has no speed left.
    frames(20);
    touch(TouchPhase::Ended, {240.0f, 190.0f});
    frames(30);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 60.0f);
}

TEST_F(ListViewTest, FlickGlidesOnAndSlowsToAStop) {
    for (const bool inertia : {true, false}) {
        SCOPED_TRACE(inertia ? "inertia" : "no inertia");
        list = addList(10);
        list->setInertiaScrollEnabled(inertia);
        drag({240.0f, 120.0f}, {240.0f, 150.0f}, 3);
        const float atRelease = list->getScrollOffset();
        EXPECT_FLOAT_EQ(atRelease, 30.0f);
        EXPECT_EQ(list->isAutoScrolling(), inertia);
        float previous = atRelease;
        float previousStep = 1e9f;
        for (int i = 0; i < 600 && list->isAutoScrolling(); ++i) {
            frames(1);
            const float step = list->getScrollOffset() - previous;
            // Moving on in the flick's direction, ever slower.
            EXPECT_GE(step, 0.0f);
            EXPECT_LE(step, previousStep + 1e-4f);
            previousStep = step;
            previous = list->getScrollOffset();
        }
        EXPECT_FALSE(list->isAutoScrolling());
        if (inertia) {
            EXPECT_GT(list->getScrollOffset(), atRelease + 20.0f);
            EXPECT_LE(list->getScrollOffset(), list->getMaxScrollOffset());
        } else {
            EXPECT_FLOAT_EQ(list->getScrollOffset(), atRelease);
        }
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, DraggedPastAnEndStretchesThenSpringsBackExactly) {
    struct EndCase {
        const char* name;
        float fingerMove;
        bool bounce;
        float restingOffset;
    };
    const EndCase cases[] = {
        {"pulled down at the top", -60.0f, true, 0.0f},
        {"pushed up at the bottom", 240.0f, true, 150.0f},
        {"pulled down without bounce", -60.0f, false, 0.0f},
        {"pushed up without bounce", 240.0f, false, 150.0f},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        list = addList(5);
        list->setBounceEnabled(c.bounce);
        const Vec2 from{240.0f, 160.0f};
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= 6; ++i) {
            frames(1);
            touch(TouchPhase::Moved, from + Vec2{0.0f, c.fingerMove * static_cast<float>(i) / 6.0f});
        }
        const float past = list->getScrollOffset() - c.restingOffset;
        const float fingerPast = c.fingerMove - c.restingOffset;
        if (c.bounce) {
            // Past the end the content follows the finger less than one for one.
            EXPECT_NE(past, 0.0f);
            EXPECT_GT(past * fingerPast, 0.0f);
            EXPECT_LT(std::fabs(past), std::fabs(fingerPast));
            EXPECT_LE(std::fabs(past), 50.0f);
        } else {
            EXPECT_FLOAT_EQ(past, 0.0f);
        }
        frames(20);
        touch(TouchPhase::Ended, from + Vec2{0.0f, c.fingerMove});
        EXPECT_EQ(list->isAutoScrolling(), c.bounce);
        settle();
        EXPECT_FLOAT_EQ(list->getScrollOffset(), c.restingOffset);
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, FlickIntoAnEndOvershootsThenSettlesOnIt) {
    list = addList(5);
    list->jumpToScrollOffset(100.0f);
    drag({240.0f, 120.0f}, {240.0f, 150.0f}, 3);
    ASSERT_TRUE(list->isAutoScrolling());
    float furthest = list->getScrollOffset();
    for (int i = 0; i < 600 && list->isAutoScrolling(); ++i) {
        frames(1);
        furthest = std::max(furthest, list->getScrollOffset());
    }
    EXPECT_GT(furthest, 150.0f);
    EXPECT_LE(furthest, 150.0f + 50.0f);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 150.0f);
}

TEST_F(ListViewTest, APressBecomesAScrollPastTheThresholdAndCancelsTheItem) {
    struct PressCase {
        const char* name;
        Vec2 move;
        std::vector<TouchEventType> expected;
        int clicks;
        bool scrolled;
    };
    const std::vector<TouchEventType> tapped{TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::ENDED};
    // The item hears the move that crosses the threshold before the list takes the touch.
    const std::vector<TouchEventType> cancelled{TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED};
    const PressCase cases[] = {
        {"a wobble selects", {0.0f, 5.0f}, tapped, 1, false},
        {"exactly at the threshold still selects", {0.0f, ListView::DragThreshold}, tapped, 1, false},
        {"past it up", {0.0f, 9.0f}, cancelled, 0, true},
        {"past it down", {0.0f, -12.0f}, cancelled, 0, true},
        {"past it sideways", {9.0f, 0.0f}, cancelled, 0, false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        list = addList(5);
        list->setBounceEnabled(false);
        list->jumpToScrollOffset(20.0f);
        // Item 1 spans y 130..180 at offset 20.
        engine::Widget* item = list->getItem(1);
        EventLog log;
        log.attach(*item);
        const Vec2 start{240.0f, 155.0f};
        touch(TouchPhase::Began, start);
        frames(1);
        touch(TouchPhase::Moved, start + c.move);
        frames(1);
        touch(TouchPhase::Ended, start + c.move);
        EXPECT_EQ(log.events, c.expected);
        EXPECT_EQ(log.clicks, c.clicks);
        EXPECT_EQ(list->getScrollOffset() != 20.0f, c.scrolled);
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, SwallowingItemsKeepTheListFromScrolling) {
    for (const bool swallow : {false, true}) {
        SCOPED_TRACE(swallow ? "items swallow" : "items pass touches on");
        list = addList(5, swallow);
        drag({240.0f, 185.0f}, {240.0f, 205.0f}, 4);
        EXPECT_EQ(list->getScrollOffset() != 0.0f, !swallow);
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, ItemsOutsideTheViewCannotBeTouched) {
    list = addList(5);
    // Item 2 lies below the view (y 60..110), item 0 inside it.
    EventLog hidden;
    EventLog shown;
    hidden.attach(*list->getItem(2));
    shown.attach(*list->getItem(0));
    for (const Vec2 point : {Vec2{240.0f, 85.0f}, Vec2{240.0f, 185.0f}}) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    EXPECT_EQ(hidden.clicks, 0);
    EXPECT_TRUE(hidden.events.empty());
    EXPECT_EQ(shown.clicks, 1);

    // Scrolled into the view, the same item answers.
    list->jumpToScrollOffset(100.0f);
    touch(TouchPhase::Began, {240.0f, 185.0f});
    touch(TouchPhase::Ended, {240.0f, 185.0f});
    EXPECT_EQ(hidden.clicks, 1);
}

TEST_F(ListViewTest, ATouchCatchesAGlide) {
    list = addList(10);
    drag({240.0f, 120.0f}, {240.0f, 150.0f}, 3);
    frames(3);
    ASSERT_TRUE(list->isAutoScrolling());
    touch(TouchPhase::Began, {240.0f, 150.0f});
    const float caught = list->getScrollOffset();
    frames(10);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getScrollOffset(), caught);
    touch(TouchPhase::Ended, {240.0f, 150.0f});
}

TEST_F(ListViewTest, WheelScrollsByItsStepWithinTheEndsOrPastThemAndBack) {
    struct WheelCase {
        const char* name;
        float startOffset;
        std::vector<Vec2> notches;
        bool bounce;
        // Where the wheel leaves the list, unless it stretched it past an end.
        float offsetAfter;
        bool stretched;
        float restingOffset;
    };
    constexpr float step = ListView::WheelStep;
    const Vec2 towardsUser{0.0f, -1.0f};
    const Vec2 awayFromUser{0.0f, 1.0f};
    const WheelCase cases[] = {
        {"a notch towards the user shows what lies below", 0.0f, {towardsUser}, false, step, false, step},
        {"three notches", 0.0f, {towardsUser, towardsUser, towardsUser}, false, 3 * step, false, 3 * step},
        {"a notch away from the user shows what lies above",
         100.0f,
         {awayFromUser},
         false,
         100.0f - step,
         false,
         100.0f - step},
        {"touchpad fractions add up", 0.0f, std::vector<Vec2>(10, towardsUser * 0.1f), false, step, false, step},
        {"a sideways scroll moves nothing", 40.0f, {{-1.0f, 0.0f}}, true, 40.0f, false, 40.0f},
        {"the bottom is a wall without bounce", 140.0f, {towardsUser}, false, 150.0f, false, 150.0f},
        {"the top is a wall without bounce", 10.0f, {awayFromUser}, false, 0.0f, false, 0.0f},
        {"past the top with bounce", 0.0f, {awayFromUser, awayFromUser}, true, 0.0f, true, 0.0f},
        {"past the bottom with bounce", 150.0f, {towardsUser, towardsUser}, true, 0.0f, true, 150.0f},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.name);
        list = addList(5);
        list->setBounceEnabled(c.bounce);
        list->jumpToScrollOffset(c.startOffset);
        float wheelWay = 0.0f;
        for (const Vec2 notches : c.notches) {
            EXPECT_TRUE(director.getEventDispatcher().dispatchScroll({240.0f, 160.0f}, notches));
            wheelWay -= notches.y * step;
        }
        if (c.stretched) {
            // Past the end the list gives less than the wheel's way, then springs back onto it.
            const float past = list->getScrollOffset() - c.restingOffset;
            EXPECT_GT(past * wheelWay, 0.0f);
            EXPECT_LT(std::fabs(past), std::fabs(wheelWay));
            EXPECT_TRUE(list->isAutoScrolling());
        } else {
            EXPECT_NEAR(list->getScrollOffset(), c.offsetAfter, 1e-3f);
        }
        settle();
        EXPECT_FLOAT_EQ(list->getScrollOffset(), c.restingOffset);
        list->removeFromParent();
        frames(1);
    }
}

TEST_F(ListViewTest, WheelScrollsOnlyTheListShownUnderThePointer) {
    list = addList(5);
    list->setBounceEnabled(false);
    engine::EventDispatcher& dispatcher = director.getEventDispatcher();
    const Vec2 down{0.0f, -1.0f};
    // Beside the view, below it where hidden items lie, then inside it.
    EXPECT_FALSE(dispatcher.dispatchScroll({50.0f, 160.0f}, down));
    EXPECT_FALSE(dispatcher.dispatchScroll({240.0f, 85.0f}, down));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0.0f);
    EXPECT_TRUE(dispatcher.dispatchScroll({240.0f, 160.0f}, down));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), ListView::WheelStep);

    // A button drawn over the list covers it; items that pass touches on do not.
    Button* cover = scene->addChild(Button::create("button.png"), 1);
    cover->setPosition(240.0f, 160.0f);
    EXPECT_FALSE(dispatcher.dispatchScroll({240.0f, 160.0f}, down));
    EXPECT_TRUE(dispatcher.dispatchScroll({120.0f, 200.0f}, down));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 2.0f * ListView::WheelStep);

    // A hidden list takes no scroll.
    list->setVisible(false);
    EXPECT_FALSE(dispatcher.dispatchScroll({120.0f, 200.0f}, down));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 2.0f * ListView::WheelStep);
}

TEST_F(ListViewTest, WheelWaitsWhileAFingerHoldsTheListAndCatchesAGlide) {
    list = addList(10);
    engine::EventDispatcher& dispatcher = director.getEventDispatcher();
    touch(TouchPhase::Began, {240.0f, 150.0f});
    EXPECT_TRUE(dispatcher.dispatchScroll({240.0f, 150.0f}, {0.0f, -1.0f})) << "taken, so nothing beneath scrolls";
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0.0f);
    touch(TouchPhase::Ended, {240.0f, 150.0f});

    drag({240.0f, 120.0f}, {240.0f, 150.0f}, 3);
    frames(3);
    ASSERT_TRUE(list->isAutoScrolling());
    const float gliding = list->getScrollOffset();
    dispatcher.dispatchScroll({240.0f, 150.0f}, {0.0f, -1.0f});
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getScrollOffset(), gliding + ListView::WheelStep);
    frames(10);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), gliding + ListView::WheelStep);
}

TEST_F(ListViewTest, ForgetsItemsRemovedFromOutside) {
    list = addList(3);
    list->getItem(0)->removeFromParent();
    EXPECT_EQ(list->getItems().size(), 2u);
    frames(2);
    // The rest close up from the top.
    EXPECT_NEAR(sceneBox(*list->getItem(0)).getMaxY(), 210.0f, 1e-3f);
    list->removeAllItems();
    frames(1);
    EXPECT_TRUE(list->getItems().empty());
    list->pushBackCustomItem(nullptr);
    EXPECT_TRUE(list->getItems().empty());
}

TEST_F(ListViewTest, ItemsAreDrawnBetweenAClipToTheViewAndItsRelease) {
    list = addList(2);
    frames(1);
    const std::vector<engine::DrawCommand>& commands = backend.getLastFrame().commands;
    std::vector<std::string> kinds;
    for (const engine::DrawCommand& command : commands) {
        if (const auto* clip = std::get_if<engine::ClipPush>(&command)) {
            kinds.push_back("clip");
            EXPECT_EQ(clip->rect.origin, (Vec2{90.0f, 110.0f}));
            EXPECT_EQ(clip->rect.size, (Size{300.0f, 100.0f}));
        } else if (std::holds_alternative<engine::ClipPop>(command)) {
            kinds.push_back("unclip");
        } else if (std::holds_alternative<engine::SpriteQuad>(command)) {
            kinds.push_back("item");
        }
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"clip", "item", "item", "unclip"}));
}

// An inner 200 x 80 list of two items heads the outer list, two more items follow it. Scrolled
// 40 points, the inner list spans x 140..340, y 170..250: its top half sticks out of the outer
// view (y 110..210).
TEST_F(ListViewTest, ListInsideAListShowsAndTakesTouchesOnlyWhereBothViewsCover) {
    list = addList(0);
    auto inner = ListView::create();
    inner->setContentSize({200.0f, 80.0f});
    for (int i = 0; i < 2; ++i) {
        inner->pushBackCustomItem(Button::create("item.png"));
    }
    ListView* nested = inner.get();
    list->pushBackCustomItem(std::move(inner));
    list->pushBackCustomItem(Button::create("item.png"));
    list->pushBackCustomItem(Button::create("item.png"));
    list->jumpToScrollOffset(40.0f);
    frames(1);
    ASSERT_EQ(sceneBox(*nested), (Rect{{140.0f, 170.0f}, {200.0f, 80.0f}}));

    const std::vector<engine::DrawCommand>& commands = backend.getLastFrame().commands;
    const std::vector<std::optional<Rect>> clips = backend.getLastFrameClips();
    ASSERT_EQ(clips.size(), commands.size());
    const Rect outerView{{90.0f, 110.0f}, {300.0f, 100.0f}};
    const Rect bothViews{{140.0f, 170.0f}, {200.0f, 40.0f}};
    std::vector<std::optional<Rect>> itemClips;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (std::holds_alternative<engine::SpriteQuad>(commands[i])) {
            itemClips.push_back(clips[i]);
        }
    }
    // The inner items are cut to both views; the outer items after the inner list are still
    // cut to the outer view, and nothing after the outer list is clipped.
    EXPECT_EQ(itemClips, (std::vector<std::optional<Rect>>{bothViews, bothViews, outerView, outerView}));
    EXPECT_EQ(clips.back(), std::nullopt);

    // The inner list's first item spans y 200..250: touchable only below the outer view's top.
    EventLog first;
    first.attach(*nested->getItem(0));
    for (const Vec2 point : {Vec2{240.0f, 230.0f}, Vec2{240.0f, 205.0f}}) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    EXPECT_EQ(first.clicks, 1);
}

TEST_F(ListViewTest, DumpShowsTheListAndItsItems) {
    list = addList(2);
    list->setName("levels");
    rapidjson::Document dump;
    dump.Parse(engine::SceneDump::nodeToJson(*list).c_str());
    ASSERT_FALSE(dump.HasParseError());
    EXPECT_STREQ(dump["type"].GetString(), "ListView");
    EXPECT_STREQ(dump["name"].GetString(), "levels");
    const auto& inner = dump["children"][0];
    ASSERT_EQ(inner["children"].Size(), 2u);
    EXPECT_STREQ(inner["children"][0]["type"].GetString(), "Button");
    EXPECT_STREQ(inner["children"][0]["image"].GetString(), "item.png");
}

} // namespace
