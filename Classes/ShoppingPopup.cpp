#include "ShoppingPopup.hpp"

#include "ProductManager.hpp"
#include "ScreenAccess.hpp"
#include "engine/core/Color.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

namespace {

constexpr const char* kOfferImage = "level_violet_1.png";
constexpr const char* kTitleText = "Shop";
// Under the offer, in the frame's own units.
constexpr float kRowGap = 30.0f;
constexpr float kTitleX = 30.0f;
constexpr float kTitleInset = 20.0f;
constexpr float kOfferFontSize = 14.0f;
constexpr int kContentZOrder = 3;
constexpr int kCloseListenerPriority = 1;

} // namespace

std::unique_ptr<ShoppingPopup> ShoppingPopup::create() {
    auto popup = std::make_unique<ShoppingPopup>();
    if (!popup->init()) {
        return nullptr;
    }
    return popup;
}

ShoppingPopup::ShoppingPopup() = default;

ShoppingPopup::~ShoppingPopup() {
    // Before the frame goes, so "popup-close" is answered only while a shop exists.
    if (popupCloseListener != nullptr) {
        if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
            dispatcher->removeEventListener(popupCloseListener);
        }
        popupCloseListener = nullptr;
    }
}

bool ShoppingPopup::init() {
    if (!Popup::init()) {
        return false;
    }

    addTitle(kTitleText, kTitleX, kTitleInset, kContentZOrder);

    auto offer = engine::Button::create(kOfferImage);
    offer->setTitleText(kWatchVideoTitle);
    styleRowButton(*offer, kOfferFontSize);
    offer->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    ScreenAccess::button(*offer);
    m_offer = background->addChild(std::move(offer), kContentZOrder, kWatchVideoButtonName);
    layoutContent();

    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        auto listener = engine::EventListenerCustom::create(
            kPopupCloseEvent, [this](engine::EventCustom* event) { shoppingPopupClosed(event); });
        popupCloseListener = dispatcher->addEventListenerWithFixedPriority(std::move(listener), kCloseListenerPriority);
    }
    return true;
}

void ShoppingPopup::layoutContent() {
    placeRowButton(*m_offer, rowButtonScale(m_offer->getContentSize(), 1, kRowGap), kRowGap);
}

void ShoppingPopup::onButtonClicked(engine::Node* sender) {
    const auto* button = dynamic_cast<const engine::Button*>(sender);
    if (button != nullptr && button->getName() == kWatchVideoButtonName) {
        ProductManager::getInstance()->requestPurchase(ProductManager::ProductType::WATCH_VIDEO);
    }
}

void ShoppingPopup::shoppingPopupClosed(engine::EventCustom* /*event*/) {
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->dispatchCustomEvent(kShoppingPopupClosedEvent);
    }
}
