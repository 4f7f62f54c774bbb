#include "engine/ui/Button.hpp"

#include "WidgetTestScene.hpp"
#include "engine/core/Rect.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/SceneDump.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::Button;
using engine::TouchPhase;
using engine::Vec2;
using TouchEventType = engine::Widget::TouchEventType;
using widgettest::EventLog;

class ButtonTest : public widgettest::WidgetScene {
protected:
    // A 100 x 40 button centred at (240, 160): it spans x 190..290, y 140..180.
    Button* addButton(const std::string& name = "ok") {
        Button* button = scene->addChild(Button::create("button.png"));
        button->setName(name);
        button->setPosition(240.0f, 160.0f);
        return button;
    }
};

struct TouchStep {
    TouchPhase phase;
    Vec2 point;
};

struct TouchCase {
    const char* name;
    std::vector<TouchStep> steps;
    std::vector<TouchEventType> expected;
    int clicks;
};

TEST_F(ButtonTest, ReportsEndedInsideAndCancelledOutside) {
    const Vec2 inside{240.0f, 160.0f};
    const Vec2 nearEdge{289.0f, 141.0f};
    const Vec2 outside{300.0f, 160.0f};
    const TouchCase cases[] = {
        {"tap",
         {{TouchPhase::Began, inside}, {TouchPhase::Ended, inside}},
         {TouchEventType::BEGAN, TouchEventType::ENDED},
         1},
        {"lift near the edge",
         {{TouchPhase::Began, inside}, {TouchPhase::Moved, nearEdge}, {TouchPhase::Ended, nearEdge}},
         {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::ENDED},
         1},
        {"slide off and lift",
         {{TouchPhase::Began, inside}, {TouchPhase::Moved, outside}, {TouchPhase::Ended, outside}},
         {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED},
         0},
        {"slide off and back",
         {{TouchPhase::Began, inside},
          {TouchPhase::Moved, outside},
          {TouchPhase::Moved, inside},
          {TouchPhase::Ended, inside}},
         {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::MOVED, TouchEventType::ENDED},
         1},
        {"taken away by the system",
         {{TouchPhase::Began, inside}, {TouchPhase::Cancelled, inside}},
         {TouchEventType::BEGAN, TouchEventType::CANCELED},
         0},
        {"begins outside", {{TouchPhase::Began, outside}, {TouchPhase::Ended, inside}}, {}, 0},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = addButton();
        EventLog log;
        log.attach(*button);
        for (const TouchStep& step : c.steps) {
            touch(step.phase, step.point);
            frames(1);
        }
        EXPECT_EQ(log.events, c.expected);
        EXPECT_EQ(log.clicks, c.clicks);
        EXPECT_FALSE(button->isHighlighted());
        button->removeFromParent();
        frames(1);
    }
}

TEST_F(ButtonTest, HitTestFollowsTheWorldTransform) {
    // 100 x 40 stretched to 200 x 20, then turned a quarter: it stands 20 wide and 200 tall,
    // and sits in a parent moved by (10, -10).
    engine::Node* parent = scene->addChild(engine::Node::create());
    parent->setPosition(10.0f, -10.0f);
    Button* button = parent->addChild(Button::create("button.png"));
    button->setPosition(230.0f, 170.0f);
    button->setScale(2.0f, 0.5f);
    button->setRotation(90.0f);
    struct Probe {
        Vec2 point;
        bool hits;
    };
    const Probe probes[] = {
        {{240.0f, 160.0f}, true},  {{240.0f, 255.0f}, true},  {{240.0f, 65.0f}, true},   {{249.0f, 160.0f}, true},
        {{252.0f, 160.0f}, false}, {{240.0f, 262.0f}, false}, {{300.0f, 160.0f}, false}, {{330.0f, 160.0f}, false},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.point.x << ", " << probe.point.y);
        EXPECT_EQ(button->hitTest(probe.point), probe.hits);
        EventLog log;
        log.attach(*button);
        touch(TouchPhase::Began, probe.point);
        touch(TouchPhase::Ended, probe.point);
        EXPECT_EQ(log.clicks, probe.hits ? 1 : 0);
    }
}

TEST_F(ButtonTest, SwallowingDecidesWhetherTheButtonBeneathHears) {
    for (const bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallowing" : "passing through");
        Button* below = addButton("below");
        Button* above = addButton("above");
        above->setSwallowTouches(swallow);
        EventLog belowLog;
        EventLog aboveLog;
        belowLog.attach(*below);
        aboveLog.attach(*above);
        touch(TouchPhase::Began, {240.0f, 160.0f});
        touch(TouchPhase::Ended, {240.0f, 160.0f});
        EXPECT_EQ(aboveLog.clicks, 1);
        EXPECT_EQ(belowLog.clicks, swallow ? 0 : 1);
        below->removeFromParent();
        above->removeFromParent();
        frames(1);
    }
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsClaimNothing) {
    enum class Setup { Hidden, HiddenParent, TouchDisabled };
    for (const Setup setup : {Setup::Hidden, Setup::HiddenParent, Setup::TouchDisabled}) {
        engine::Node* parent = scene->addChild(engine::Node::create());
        Button* button = parent->addChild(Button::create("button.png"));
        button->setPosition(240.0f, 160.0f);
        if (setup == Setup::Hidden) {
            button->setVisible(false);
        } else if (setup == Setup::HiddenParent) {
            parent->setVisible(false);
        } else {
            button->setTouchEnabled(false);
        }
        EventLog log;
        log.attach(*button);
        EXPECT_FALSE(touch(TouchPhase::Began, {240.0f, 160.0f}));
        touch(TouchPhase::Ended, {240.0f, 160.0f});
        EXPECT_TRUE(log.events.empty());
        parent->removeFromParent();
        frames(1);
    }
}

// Any node may clip: here a plain node turned into a window over the left half of the button
// (x 190..240) by its own clip rectangle, under a node scaled 2x that clips nothing.
class HalfWindow final : public engine::Node {
public:
    [[nodiscard]] bool clipsChildren() const override { return true; }
    [[nodiscard]] engine::Rect getClipRect() const override { return {{95.0f, 0.0f}, {25.0f, 160.0f}}; }
};

TEST_F(ButtonTest, TouchesAndDrawingRespectEveryClippingAncestor) {
    engine::Node* scaled = scene->addChild(engine::Node::create());
    scaled->setScale(2.0f);
    auto* window = scaled->addChild(std::make_unique<HalfWindow>());
    Button* button = window->addChild(Button::create("button.png"));
    button->setScale(0.5f);
    button->setPosition(120.0f, 80.0f);
    ASSERT_EQ(button->getWorldBoundingBox(), (engine::Rect{{190.0f, 140.0f}, {100.0f, 40.0f}}));
    EventLog log;
    log.attach(*button);
    struct Probe {
        Vec2 point;
        int clicks;
    };
    for (const Probe probe : {Probe{{200.0f, 160.0f}, 1}, Probe{{239.0f, 150.0f}, 1}, Probe{{241.0f, 160.0f}, 0},
                              Probe{{280.0f, 170.0f}, 0}}) {
        SCOPED_TRACE(probe.point.x);
        log.clicks = 0;
        touch(TouchPhase::Began, probe.point);
        touch(TouchPhase::Ended, probe.point);
        EXPECT_EQ(log.clicks, probe.clicks);
    }
    // A finger that slides out of the window while held is lifted outside.
    log.events.clear();
    touch(TouchPhase::Began, {200.0f, 160.0f});
    touch(TouchPhase::Moved, {260.0f, 160.0f});
    EXPECT_FALSE(button->isHighlighted());
    touch(TouchPhase::Ended, {260.0f, 160.0f});
    EXPECT_EQ(log.events.back(), TouchEventType::CANCELED);

    frames(1);
    const std::vector<engine::DrawCommand>& commands = backend.getLastFrame().commands;
    ASSERT_EQ(commands.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<engine::ClipPush>(commands[0]));
    EXPECT_EQ(std::get<engine::ClipPush>(commands[0]).rect, (engine::Rect{{190.0f, 0.0f}, {50.0f, 320.0f}}));
    EXPECT_TRUE(std::holds_alternative<engine::SpriteQuad>(commands[1]));
    EXPECT_TRUE(std::holds_alternative<engine::ClipPop>(commands[2]));
}

TEST_F(ButtonTest, TouchWorksOnlyWhileRunningAndAgainAfterReenabling) {
    auto detached = Button::create("button.png");
    detached->setPosition(240.0f, 160.0f);
    EventLog log;
    log.attach(*detached);
    EXPECT_FALSE(touch(TouchPhase::Began, {240.0f, 160.0f}));
    touch(TouchPhase::Ended, {240.0f, 160.0f});

    Button* button = scene->addChild(std::move(detached));
    button->setTouchEnabled(false);
    button->setTouchEnabled(true);
    touch(TouchPhase::Began, {240.0f, 160.0f});
    touch(TouchPhase::Ended, {240.0f, 160.0f});
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(log.events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));
}

TEST_F(ButtonTest, RemovingItselfFromItsClickHandlerIsSafe) {
    Button* button = addButton();
    int clicks = 0;
    bool destroyedBeforeFrameEnd = false;
    button->addClickEventListener([&](engine::Node* sender) {
        ++clicks;
        sender->removeFromParent();
        // Still whole: destruction waits for the end of the frame.
        destroyedBeforeFrameEnd = sender->getName() != "ok";
    });
    touch(TouchPhase::Began, {240.0f, 160.0f});
    touch(TouchPhase::Ended, {240.0f, 160.0f});
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(destroyedBeforeFrameEnd);
    EXPECT_EQ(scene->getChildByName("ok"), nullptr);
    // The removed button's listener is gone with it.
    EXPECT_FALSE(touch(TouchPhase::Began, {240.0f, 160.0f}));
    touch(TouchPhase::Ended, {240.0f, 160.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DrawsPictureAndCentredTitleAndDumpsBoth) {
    Button* button = addButton("btn_sound");
    button->setScale(1.5f);
    button->setTitleText("sounds on");
    button->setTitleFontSize(14.0f);
    button->setTitleColor({0, 0, 0});
    frames(1);

    const engine::DrawList& frame = backend.getLastFrame();
    const engine::SpriteQuad* picture = nullptr;
    const engine::TextQuad* title = nullptr;
    for (const engine::DrawCommand& command : frame.commands) {
        if (const auto* quad = std::get_if<engine::SpriteQuad>(&command)) {
            picture = quad;
        } else if (const auto* text = std::get_if<engine::TextQuad>(&command)) {
            title = text;
        }
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(title, nullptr);
    // The picture fills the scaled 150 x 60 button; the title is drawn over it, centred.
    EXPECT_FLOAT_EQ(picture->corners[0].position.x, 165.0f);
    EXPECT_FLOAT_EQ(picture->corners[0].position.y, 130.0f);
    EXPECT_FLOAT_EQ(picture->corners[2].position.x, 315.0f);
    EXPECT_FLOAT_EQ(picture->corners[2].position.y, 190.0f);
    EXPECT_EQ(title->handle->getStyle().text, "sounds on");
    EXPECT_FLOAT_EQ(title->handle->getStyle().fontSize, 14.0f);
    EXPECT_EQ(title->color, (engine::Color4B{0, 0, 0, 255}));
    EXPECT_NEAR((title->corners[0].x + title->corners[2].x) / 2.0f, 240.0f, 1e-3f);
    EXPECT_NEAR((title->corners[0].y + title->corners[2].y) / 2.0f, 160.0f, 1e-3f);
    EXPECT_NEAR(title->corners[2].x - title->corners[0].x, button->getTitleSize().width * 1.5f, 1e-3f);

    rapidjson::Document dump;
    dump.Parse(engine::SceneDump::nodeToJson(*button).c_str());
    ASSERT_FALSE(dump.HasParseError());
    EXPECT_STREQ(dump["type"].GetString(), "Button");
    EXPECT_STREQ(dump["class"].GetString(), "Button");
    EXPECT_STREQ(dump["name"].GetString(), "btn_sound");
    EXPECT_STREQ(dump["text"].GetString(), "sounds on");
    EXPECT_STREQ(dump["image"].GetString(), "button.png");
}

TEST_F(ButtonTest, MissingPictureLeavesAnEmptyButtonThatATitleSizes) {
    auto button = Button::create();
    EXPECT_FALSE(button->loadTextureNormal("missing.png"));
    EXPECT_EQ(button->getNormalTexture(), nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size::Zero);
    EXPECT_EQ(button->getDumpImage(), "missing.png");

    // The null backend measures 0.6 x size per character and 1.2 x size per line.
    button->setTitleText("Shop");
    button->setTitleFontSize(10.0f);
    EXPECT_FLOAT_EQ(button->getContentSize().width, 24.0f);
    EXPECT_FLOAT_EQ(button->getContentSize().height, 12.0f);

    // A picture decides the size once there is one.
    EXPECT_TRUE(button->loadTextureNormal("button.png"));
    EXPECT_EQ(button->getContentSize(), (engine::Size{100.0f, 40.0f}));
}

TEST_F(ButtonTest, ItsPictureMapsToPointsByTheAssetDensity) {
    // The scene's picture is 100 x 40 pixels at one pixel per point.
    director.setContentScaleFactor(2.0f);
    EXPECT_EQ(Button::create("button.png")->getContentSize(), (engine::Size{50.0f, 20.0f}));
    director.setAssetPixelsPerPoint(4.0f);
    EXPECT_EQ(Button::create("button.png")->getContentSize(), (engine::Size{25.0f, 10.0f}));
}

TEST_F(ButtonTest, TitleIsMeasuredOncePerStyle) {
    Button* button = addButton();
    const int before = backend.getMeasureTextCalls();
    button->setTitleText("Grid 7");
    (void)button->getTitleSize();
    frames(100);
    EXPECT_EQ(backend.getMeasureTextCalls(), before + 1);
    button->setTitleFontSize(20.0f);
    frames(1);
    EXPECT_EQ(backend.getMeasureTextCalls(), before + 2);
}

} // namespace
