#include "InputRouter.hpp"
#include "NativeWindow.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlFrameImage.hpp"
#include "engine/sdl/SdlInput.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/ListView.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using Type = engine::InputEvent::Type;

class RecordingApplication final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;
};

InputEvent touchAt(Type type, float x, float y) {
    InputEvent event;
    event.type = type;
    event.position = {x, y};
    return event;
}

InputEvent key(Type type, InputEvent::Key which) {
    InputEvent event;
    event.type = type;
    event.key = which;
    return event;
}

InputEvent simple(Type type) {
    InputEvent event;
    event.type = type;
    return event;
}

// A portrait 540 x 960 frame: 3 pixels per point, the visible area from x = 150.
class InputRouterTest : public ::testing::Test {
protected:
    InputRouterTest() {
        backend.addPicture("button.png", 60, 30, true);
        auto view = engine::View::createWithFrameSize("test", {540.0f, 960.0f});
        view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
        director.setView(std::move(view));
        auto scene = engine::Scene::create();
        // 60 x 30 points around (240, 160): frame pixels x 180..360, y 435..525 from the top.
        button = scene->addChild(engine::Button::create("button.png"));
        button->setPosition(240.0f, 160.0f);
        button->addClickEventListener([this](engine::Node*) { ++clicks; });
        auto keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode code, engine::Event*) { keyLog.push_back(name(code) + " down"); };
        keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) { keyLog.push_back(name(code) + " up"); };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(keys), scene.get());
        director.runWithScene(std::move(scene));
        director.mainLoop(1.0f / 60.0f);
    }

    static std::string name(engine::KeyCode code) { return std::string(engine::keyCodeName(code)); }

    engine::NullBackend backend;
    engine::Director director{backend};
    RecordingApplication application;
    app::InputRouter router{director, application};
    engine::Button* button = nullptr;
    int clicks = 0;
    std::vector<std::string> keyLog;
};

TEST_F(InputRouterTest, TouchesArriveInScenePointsThroughTheView) {
    struct Case {
        const char* name;
        float x;
        float y;
        int clicks;
    };
    const Case cases[] = {
        {"centre", 270.0f, 480.0f, 1},
        {"inside its left edge", 182.0f, 500.0f, 1},
        {"left of it", 175.0f, 480.0f, 0},
        {"below it", 270.0f, 530.0f, 0},
        // Where the button would be if pixels were points.
        {"pixels taken as points", 240.0f, 800.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        EXPECT_TRUE(router.route(touchAt(Type::TouchDown, c.x, c.y), false));
        EXPECT_TRUE(router.route(touchAt(Type::TouchUp, c.x, c.y), false));
        EXPECT_EQ(clicks, c.clicks);
    }
    // Lifted after sliding off: no click; taken away by the system: no click either.
    clicks = 0;
    router.route(touchAt(Type::TouchDown, 270.0f, 480.0f), false);
    router.route(touchAt(Type::TouchMove, 500.0f, 480.0f), false);
    router.route(touchAt(Type::TouchUp, 500.0f, 480.0f), false);
    router.route(touchAt(Type::TouchDown, 270.0f, 480.0f), false);
    router.route(touchAt(Type::TouchCancel, 270.0f, 480.0f), false);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputRouterTest, KeysAndLifecycleReachTheEngineAndTheApplication) {
    router.route(key(Type::KeyDown, InputEvent::Key::Back), false);
    router.route(key(Type::KeyUp, InputEvent::Key::Back), false);
    router.route(key(Type::KeyUp, InputEvent::Key::Other), false);
    router.route(key(Type::KeyDown, InputEvent::Key::Space), false);
    router.route(key(Type::KeyUp, InputEvent::Key::Enter), false);
    EXPECT_EQ(keyLog, (std::vector<std::string>{"back down", "back up", "other up", "space down", "enter up"}));
    router.route(simple(Type::Background), false);
    router.route(simple(Type::Foreground), false);
    EXPECT_EQ(application.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(InputRouterTest, UnderAScriptThePlayersInputIsDropped) {
    for (const InputEvent& event :
         {touchAt(Type::TouchDown, 270.0f, 480.0f), touchAt(Type::TouchUp, 270.0f, 480.0f),
          key(Type::KeyUp, InputEvent::Key::Back), simple(Type::Background), simple(Type::Foreground)}) {
        EXPECT_TRUE(router.route(event, true));
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(keyLog.empty());
    EXPECT_TRUE(application.calls.empty());
}

TEST_F(InputRouterTest, ScrollsReachTheListUnderThePointerInScenePoints) {
    // 120 x 100 points from (180, 20): frame pixels x 90..450, y 600..900 from the top. Five
    // 30-point items scroll 50 points.
    auto made = engine::ListView::create();
    made->setContentSize({120.0f, 100.0f});
    made->setPosition(180.0f, 20.0f);
    for (int i = 0; i < 5; ++i) {
        auto item = engine::Button::create("button.png");
        item->setSwallowTouches(false);
        made->pushBackCustomItem(std::move(item));
    }
    engine::ListView* list = director.getRunningScene()->addChild(std::move(made));
    director.mainLoop(1.0f / 60.0f);
    const auto scrollAt = [](float x, float y, float notches) {
        InputEvent event = touchAt(Type::Scroll, x, y);
        event.scroll = {0.0f, notches};
        return event;
    };
    // Over the button, then where the list would be if pixels were points: nothing moves.
    EXPECT_TRUE(router.route(scrollAt(270.0f, 480.0f, -1.0f), false));
    EXPECT_TRUE(router.route(scrollAt(240.0f, 60.0f, -1.0f), false));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0.0f);
    EXPECT_TRUE(router.route(scrollAt(270.0f, 750.0f, -1.0f), false));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), engine::ListView::WheelStep);
    // A script sends its own input.
    list->jumpToScrollOffset(0.0f);
    EXPECT_TRUE(router.route(scrollAt(270.0f, 750.0f, -1.0f), true));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0.0f);
}

TEST_F(InputRouterTest, ResizeRefitsTheViewAndQuitStops) {
    for (const bool scripted : {false, true}) {
        InputEvent resized = simple(Type::Resized);
        resized.frameSize = scripted ? engine::Size{1920.0f, 1080.0f} : engine::Size{1080.0f, 1920.0f};
        EXPECT_TRUE(router.route(resized, scripted));
        EXPECT_EQ(director.getView()->getFrameSize(), resized.frameSize);
        // The backend draws and measures through the re-fitted view at once.
        EXPECT_EQ(backend.getViewMapping(), director.getView()->getMapping());
        EXPECT_EQ(backend.getViewMapping().framePixels, resized.frameSize);
        EXPECT_FALSE(router.route(simple(Type::Quit), scripted));
    }
    // A landscape frame shows the full width and less height.
    EXPECT_FLOAT_EQ(director.getVisibleSize().width, 480.0f);
    EXPECT_FLOAT_EQ(director.getVisibleSize().height, 270.0f);
}

// A screen laid out over the visible area, as the game's screens are when they are made.
std::unique_ptr<engine::Scene> visibleAreaScene(engine::Director& director, engine::Label*& label) {
    auto scene = engine::Scene::create();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    engine::Node* fill = scene->addChild(engine::LayerColor::create({0, 0, 255, 255}, visible.width, visible.height));
    fill->setPosition(origin);
    label = scene->addChild(engine::Label::createWithTTF("Veka Tolmik", "", 13.0f));
    label->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    return scene;
}

TEST(InputRouterWindow, ResizedWindowRefitsTheViewAndTheScreensMadeAfterFillIt) {
    engine::SdlWindow::Config config;
    config.width = 540;
    config.height = 960;
    config.headless = true;
    const std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::create(config);
    ASSERT_NE(window, nullptr);
    engine::SdlBackend backend(
        *window, engine::SdlBackend::Config{VT_RESOURCES_DIR, VT_RESOURCES_DIR "/fonts/sans-regular.ttf", 16});
    engine::Director director(backend);
    director.setView(engine::View::createWithFrameSize("test", window->getFramePixelSize()));
    director.getView()->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    RecordingApplication application;
    app::InputRouter router(director, application);
    engine::SdlInput input;
    engine::Label* label = nullptr;
    director.runWithScene(visibleAreaScene(director, label));
    director.mainLoop(1.0f / 60.0f);
    static_cast<void>(input.poll(*window)); // whatever SDL queued while opening the window

    // From a 540 x 960 portrait frame to a 960 x 540 landscape one.
    SDL_SetWindowSize(window->getNative().window.get(), 960, 540);
    for (const InputEvent& event : input.poll(*window)) {
        EXPECT_TRUE(router.route(event, false));
    }
    EXPECT_EQ(director.getView()->getFrameSize(), (engine::Size{960.0f, 540.0f}));
    EXPECT_EQ(director.getVisibleSize(), (engine::Size{480.0f, 270.0f}));
    EXPECT_EQ(director.getVisibleOrigin(), (engine::Vec2{0.0f, 25.0f}));
    EXPECT_EQ(label->getContentSize(), backend.measureText(label->getTextStyle())) << "measured at the new scale";

    // A screen made now fills the new frame to its edges, whatever stays of the old one.
    director.replaceScene(visibleAreaScene(director, label));
    director.mainLoop(1.0f / 60.0f);
    const engine::SdlFrameImage frame = window->readPixels();
    ASSERT_EQ(frame.width, 960);
    ASSERT_EQ(frame.height, 540);
    const engine::Color4B blue{0, 0, 255, 255};
    for (const auto& [x, y] : {std::pair{0, 0}, {959, 0}, {0, 539}, {959, 539}, {5, 270}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(frame.pixelAt(x, y), blue);
    }
    int lettered = 0;
    for (int y = 255; y < 285; ++y) {
        for (int x = 400; x < 560; ++x) {
            lettered += frame.pixelAt(x, y) != blue ? 1 : 0;
        }
    }
    EXPECT_GT(lettered, 100) << "the label is drawn at the centre of the frame";
}

} // namespace
