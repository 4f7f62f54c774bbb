#include "WidgetTestScene.hpp"
#include "engine/core/Rect.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Button;
using engine::Rect;
using engine::TouchPhase;
using engine::Vec2;
using widgettest::EventLog;

class WidgetHitAreaTest : public widgettest::WidgetScene {};

TEST_F(WidgetHitAreaTest, AMinimumHitSizeGrowsTheTouchAreaAroundTheWidgetOnly) {
    // 100 x 40 at (240, 160): 190..290 x 140..180; grown to 120 x 60: 180..300 x 130..190.
    Button* button = scene->addChild(Button::create("button.png"));
    button->setPosition(240.0f, 160.0f);
    EventLog log;
    log.attach(*button);
    EXPECT_EQ(button->getHitRect(), (Rect{{190.0f, 140.0f}, {100.0f, 40.0f}}));
    EXPECT_FALSE(button->hitTest({185.0f, 160.0f}));
    button->setMinimumHitSize({120.0f, 60.0f});
    EXPECT_EQ(button->getHitRect(), (Rect{{180.0f, 130.0f}, {120.0f, 60.0f}}));
    struct Case {
        Vec2 point;
        bool hits;
    };
    const Case cases[] = {{{185.0f, 160.0f}, true},  {{240.0f, 132.0f}, true},  {{240.0f, 188.0f}, true},
                          {{178.0f, 160.0f}, false}, {{240.0f, 128.0f}, false}, {{302.0f, 160.0f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(button->hitTest(c.point), c.hits) << c.point.x << ", " << c.point.y;
    }
    frames(1);
    touch(TouchPhase::Began, {185.0f, 135.0f});
    touch(TouchPhase::Ended, {185.0f, 135.0f});
    EXPECT_EQ(log.clicks, 1);

    // A size below the widget's keeps its own bounds.
    button->setMinimumHitSize({10.0f, 10.0f});
    EXPECT_EQ(button->getHitRect(), (Rect{{190.0f, 140.0f}, {100.0f, 40.0f}}));
    // A zero scale stays untouchable however large the minimum.
    button->setMinimumHitSize({120.0f, 60.0f});
    button->setScale(0.0f);
    EXPECT_FALSE(button->hitTest({240.0f, 160.0f}));
}

TEST_F(WidgetHitAreaTest, ActivatePressesAsATapWouldAndOnlyARunningShownWidget) {
    Button* button = scene->addChild(Button::create("button.png"));
    EventLog log;
    log.attach(*button);
    frames(1);
    EXPECT_TRUE(button->activate());
    EXPECT_EQ(log.events, (std::vector<engine::Widget::TouchEventType>{engine::Widget::TouchEventType::BEGAN,
                                                                       engine::Widget::TouchEventType::ENDED}));
    EXPECT_EQ(log.clicks, 1);

    button->setVisible(false);
    EXPECT_FALSE(button->activate());
    button->setVisible(true);
    scene->setVisible(false);
    EXPECT_FALSE(button->activate()) << "a hidden ancestor hides it";
    scene->setVisible(true);
    button->setTouchEnabled(false);
    EXPECT_FALSE(button->activate());
    button->setTouchEnabled(true);
    auto detached = Button::create("button.png");
    EXPECT_FALSE(detached->activate()) << "not running";
    EXPECT_EQ(log.clicks, 1);
}

} // namespace
