#include "Popup.hpp"

#include "GameTestFixture.hpp"
#include "KeyCounter.hpp"
#include "TouchCounter.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The smallest concrete popup: it counts the buttons routed to it.
class CountingPopup : public Popup {
public:
    static std::unique_ptr<CountingPopup> create() {
        auto popup = std::make_unique<CountingPopup>();
        return popup->init() ? std::move(popup) : nullptr;
    }
    void onButtonClicked(engine::Node* /*sender*/) override { ++clicks; }
    int clicks = 0;
};

class PopupTest : public GameTestFixture {
protected:
    PopupTest() : GameTestFixture(VT_RESOURCES_DIR) {
        scene = runEmptyScene();
        beneath = TouchCounter::addTo(*scene);
    }

    CountingPopup* openPopup() {
        auto popup = CountingPopup::create();
        const engine::Vec2 origin = director().getVisibleOrigin();
        const engine::Size visible = director().getVisibleSize();
        popup->setAnchorPoint({0.5f, 0.5f});
        popup->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
        return scene->addChild(std::move(popup));
    }

    int countEvents(const char* name) {
        auto* counter = &m_eventCounts.emplace_back(0);
        director().getEventDispatcher().addCustomEventListener(name, [counter](engine::EventCustom*) { ++*counter; });
        return static_cast<int>(m_eventCounts.size()) - 1;
    }
    int eventCount(int handle) const { return m_eventCounts[static_cast<std::size_t>(handle)]; }

    // The popups among the scene's children, in drawing order.
    static std::vector<CountingPopup*> findAll(const engine::Node* parent) {
        std::vector<CountingPopup*> popups;
        for (const auto& child : parent->getChildren()) {
            if (auto* popup = dynamic_cast<CountingPopup*>(child.get())) {
                popups.push_back(popup);
            }
        }
        return popups;
    }

    engine::Scene* scene = nullptr;
    TouchCounter* beneath = nullptr;

private:
    std::deque<int> m_eventCounts;
};

} // namespace

TEST_F(PopupTest, FrameCoversTheVisibleAreaWithItsBackgroundAndCloseButton) {
    CountingPopup* popup = openPopup();
    EXPECT_EQ(popup->getWorldBoundingBox(), (engine::Rect{{150.0f, 0.0f}, {180.0f, 320.0f}}));

    const auto* dim = dynamic_cast<const engine::LayerColor*>(popup->getChildren().front().get());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getFillColor(), (engine::Color4B{0, 0, 0, 50}));
    EXPECT_EQ(dim->getContentSize(), director().getWinSize());

    engine::Sprite* background = popup->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getFileName(), "popup_background_new.png");
    const engine::Rect frame = background->getWorldBoundingBox();
    EXPECT_NEAR(frame.size.width, 180.0f * 0.8f, 1e-3f);
    EXPECT_NEAR(frame.size.height, 320.0f * 0.7f, 1e-3f);
    EXPECT_FLOAT_EQ(frame.getMidX(), 240.0f);
    EXPECT_FLOAT_EQ(frame.getMidY(), 160.0f);

    const engine::Node* close = closeButtonOf(popup);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getDumpImage(), "close_button.png");
    // Twice its picture size on screen, its centre 20 picture units in from the top right.
    EXPECT_NEAR(close->getScaleX() * background->getScaleX(), 2.0f, 1e-5f);
    EXPECT_NEAR(close->getScaleY() * background->getScaleY(), 2.0f, 1e-5f);
    const engine::Size picture = background->getContentSize();
    EXPECT_EQ(close->getPosition(), (engine::Vec2{picture.width - 20.0f, picture.height - 20.0f}));
}

TEST_F(PopupTest, TouchesOutsideItsButtonsReachNothingBeneath) {
    CountingPopup* popup = openPopup();
    const engine::Vec2 points[] = {{160.0f, 10.0f}, {240.0f, 160.0f}, {325.0f, 315.0f}};
    for (const engine::Vec2 point : points) {
        tap(point);
    }
    EXPECT_EQ(beneath->getTouches(), 0);
    EXPECT_EQ(popup->clicks, 0);

    popup->onCloseButtonCliked(nullptr);
    runFrames(1);
    tap({240.0f, 160.0f});
    EXPECT_EQ(beneath->getTouches(), 1);
}

TEST_F(PopupTest, CloseSendsPopupCloseOnceWhileThePopupStillExistsThenRemovesIt) {
    CountingPopup* popup = openPopup();
    const int closes = countEvents(Popup::kPopupCloseEvent);
    bool presentDuringEvent = false;
    director().getEventDispatcher().addCustomEventListener(
        Popup::kPopupCloseEvent, [&](engine::EventCustom*) { presentDuringEvent = popup->getParent() == scene; });

    tapNode(closeButtonOf(popup));
    EXPECT_EQ(eventCount(closes), 1);
    EXPECT_TRUE(presentDuringEvent);
    runFrames(2);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(findChild<CountingPopup>(scene), nullptr);
}

TEST_F(PopupTest, APopupGoingWithItsSceneSendsNoClose) {
    openPopup();
    const int closes = countEvents(Popup::kPopupCloseEvent);
    director().replaceScene(engine::Scene::create());
    runFrames(2);
    EXPECT_EQ(eventCount(closes), 0);
}

TEST_F(PopupTest, TheBackKeyClosesThePopupAndReachesNothingBeneath) {
    const KeyCounter* keys = KeyCounter::addTo(*scene);
    openPopup();
    const int closes = countEvents(Popup::kPopupCloseEvent);

    // Other keys pass to the screen as before.
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Other, true);
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Other, false);
    EXPECT_EQ(keys->getKeys(), 2);
    EXPECT_EQ(eventCount(closes), 0);

    pressBack();
    EXPECT_EQ(eventCount(closes), 1);
    EXPECT_EQ(keys->getKeys(), 2);
    runFrames(1);
    EXPECT_EQ(findChild<CountingPopup>(scene), nullptr);

    // Closed, it no longer takes the back key.
    pressBack();
    EXPECT_EQ(keys->getKeys(), 4);
    EXPECT_EQ(eventCount(closes), 1);
}

TEST_F(PopupTest, OfTwoPopupsTheBackKeyClosesTheUpperOneFirst) {
    const KeyCounter* keys = KeyCounter::addTo(*scene);
    CountingPopup* lower = openPopup();
    openPopup();
    pressBack();
    runFrames(1);
    ASSERT_EQ(findAll(scene).size(), 1u);
    EXPECT_EQ(findAll(scene).front(), lower);
    pressBack();
    runFrames(1);
    EXPECT_TRUE(findAll(scene).empty());
    EXPECT_EQ(keys->getKeys(), 0);
}
