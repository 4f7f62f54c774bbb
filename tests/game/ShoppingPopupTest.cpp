#include "ShoppingPopup.hpp"

#include "GameTestFixture.hpp"
#include "Popup.hpp"
#include "ProductManager.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

class PlainPopup : public Popup {
public:
    static std::unique_ptr<PlainPopup> create() {
        auto popup = std::make_unique<PlainPopup>();
        return popup->init() ? std::move(popup) : nullptr;
    }
    void onButtonClicked(engine::Node* /*sender*/) override {}
};

class ShoppingPopupTest : public GameTestFixture {
protected:
    ShoppingPopupTest() : GameTestFixture(VT_RESOURCES_DIR) {
        scene = runEmptyScene();
        director().getEventDispatcher().addCustomEventListener(ShoppingPopup::kShoppingPopupClosedEvent,
                                                               [this](engine::EventCustom*) { ++closedEvents; });
    }

    template <typename T>
    T* open(std::unique_ptr<T> popup) {
        const engine::Vec2 origin = director().getVisibleOrigin();
        const engine::Size visible = director().getVisibleSize();
        popup->setAnchorPoint({0.5f, 0.5f});
        popup->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
        return scene->addChild(std::move(popup));
    }

    engine::Button* offerOf(const ShoppingPopup* shop) const {
        return shop->getBackground()->getChildByName<engine::Button>(ShoppingPopup::kWatchVideoButtonName);
    }

    engine::Scene* scene = nullptr;
    int closedEvents = 0;
};

} // namespace

TEST_F(ShoppingPopupTest, ShowsTheShopTitleAndTheOfferInTheLowestRow) {
    ShoppingPopup* shop = open(ShoppingPopup::create());
    engine::Sprite* background = shop->getBackground();
    const engine::Size picture = background->getContentSize();

    const engine::Text* title = findChild<engine::Text>(background);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Shop");
    EXPECT_EQ(title->getTextColor(), engine::Color4B::Black);
    EXPECT_EQ(title->getLocalZOrder(), 3);
    EXPECT_EQ(title->getPosition(), (engine::Vec2{30.0f, picture.height - 20.0f}));
    EXPECT_NEAR(title->getScaleX() * background->getScaleX(), 1.0f, 1e-5f);

    const engine::Button* offer = offerOf(shop);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getTitleText(), "10 coins - watch video");
    EXPECT_EQ(offer->getNormalImage(), "level_violet_1.png");
    EXPECT_FLOAT_EQ(offer->getTitleFontSize(), 14.0f);
    EXPECT_EQ(offer->getLocalZOrder(), 3);
    // On screen as wide as the frame less a tenth on each side, evenly scaled, centred, 30 up
    // from the frame's bottom in the frame's units.
    const engine::Rect frame = background->getWorldBoundingBox();
    const engine::Rect box = offer->getWorldBoundingBox();
    EXPECT_NEAR(box.size.width, 0.8f * frame.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height / box.size.width, offer->getContentSize().height / offer->getContentSize().width,
                1e-5f);
    EXPECT_FLOAT_EQ(offer->getPositionX(), picture.width / 2.0f);
    EXPECT_NEAR(offer->getBoundingBox().getMinY(), 30.0f, 1e-3f);
}

TEST_F(ShoppingPopupTest, TheOfferAsksForAVideo) {
    ShoppingPopup* shop = open(ShoppingPopup::create());
    const int before = videoStandIn().getShowRequestCount();
    tapNode(offerOf(shop));
    EXPECT_EQ(videoStandIn().getShowRequestCount(), before + 1);
    EXPECT_TRUE(videoStandIn().isShowing());
    EXPECT_TRUE(ProductManager::getInstance()->isVideoRequested());
}

TEST_F(ShoppingPopupTest, OtherSendersAreIgnored) {
    ShoppingPopup* shop = open(ShoppingPopup::create());
    const int before = videoStandIn().getShowRequestCount();
    shop->onButtonClicked(nullptr);
    shop->onButtonClicked(shop->getBackground());
    shop->onButtonClicked(closeButtonOf(shop));
    EXPECT_EQ(videoStandIn().getShowRequestCount(), before);
}

TEST_F(ShoppingPopupTest, ClosingSendsShoppingPopupClosedOnceAndLaterPopupsSendNothing) {
    ShoppingPopup* shop = open(ShoppingPopup::create());
    bool shopPresent = false;
    director().getEventDispatcher().addCustomEventListener(
        ShoppingPopup::kShoppingPopupClosedEvent,
        [&](engine::EventCustom*) { shopPresent = findChild<ShoppingPopup>(scene) == shop; });

    tapNode(closeButtonOf(shop));
    EXPECT_EQ(closedEvents, 1);
    EXPECT_TRUE(shopPresent);
    runFrames(2);
    EXPECT_EQ(findChild<ShoppingPopup>(scene), nullptr);

    PlainPopup* other = open(PlainPopup::create());
    tapNode(closeButtonOf(other));
    runFrames(2);
    EXPECT_EQ(closedEvents, 1);
}
