#pragma once

#include "Popup.hpp"

#include <memory>

namespace engine {
class Button;
class EventCustom;
class EventListenerCustom;
class Node;
} // namespace engine

/// The shop: the popup frame with the title "Shop" and one offer, "10 coins - watch video",
/// which asks ProductManager for a rewarded video. While it exists it hears "popup-close"; on
/// that event (sent by its own close button before it goes) it sends "shopping-popup-closed".
class ShoppingPopup : public Popup {
public:
    /// Sent once when the shop closes; the game screen re-reads the balance then.
    static constexpr const char* kShoppingPopupClosedEvent = "shopping-popup-closed";
    /// The name of the offer button.
    static constexpr const char* kWatchVideoButtonName = "watch_video";
    /// The offer button's title.
    static constexpr const char* kWatchVideoTitle = "10 coins - watch video";

    /// A new shop with its set-up run, or nullptr when the frame cannot be set up.
    [[nodiscard]] static std::unique_ptr<ShoppingPopup> create();

    ShoppingPopup();
    /// Stops hearing "popup-close" before the frame goes.
    ~ShoppingPopup() override;

    /// The frame, the "Shop" title, the offer button and the "popup-close" listener.
    bool init() override;
    /// The offer button asks for a rewarded video; any other sender is ignored.
    void onButtonClicked(engine::Node* sender) override;
    /// The "popup-close" handler: sends "shopping-popup-closed".
    void shoppingPopupClosed(engine::EventCustom* event);

protected:
    /// The offer in the lowest row of the frame as it is laid out now (after a turn too).
    void layoutContent() override;

private:
    engine::EventListenerCustom* popupCloseListener = nullptr;
    engine::Button* m_offer = nullptr;
};
