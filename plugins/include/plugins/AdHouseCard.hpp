#pragma once

#include "plugins/ModalOverlay.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
class LayerColor;
} // namespace engine

namespace plugins {

/// The stand-in's interstitial: the game dimmed behind a house-ad card for another word game,
/// with a close control in the card's top-right corner. It claims every touch and every key
/// while shown; the close control, or the back key on release, calls the close handler once,
/// which takes the card away. A change of the view lays the card out again for the new visible
/// area.
class AdHouseCard final : public ModalOverlay {
public:
    using CloseHandler = std::function<void()>;

    /// Names of the card's parts: its band, headline, body and install button are children of
    /// the card (the close button's parent), the install text a child of the install button.
    static constexpr const char* kBandName = "band";
    static constexpr const char* kHeadlineName = "headline";
    static constexpr const char* kBodyName = "body";
    static constexpr const char* kInstallName = "install";
    static constexpr const char* kInstallTextName = "install-text";

    /// A card for `placement`; nullptr when the layer cannot be set up.
    [[nodiscard]] static std::unique_ptr<AdHouseCard> create(const std::string& placement, CloseHandler onClose);

    AdHouseCard(std::string placement, CloseHandler onClose);

    bool init() override;

    [[nodiscard]] const std::string& getPlacement() const;
    [[nodiscard]] engine::Button* getCloseButton() const;
    /// Calls the close handler (the first call only).
    void close();

protected:
    /// Closes the card, as a real interstitial goes on the back key.
    void onBackKey() override;
    void onViewChanged() override;

private:
    /// The card and its parts, in their shares of the visible area as it is now.
    void layout();

    std::string m_placement;
    CloseHandler m_onClose;
    bool m_closed = false;
    engine::Button* m_closeButton = nullptr;
    engine::LayerColor* m_card = nullptr;
    engine::LayerColor* m_band = nullptr;
    engine::LayerColor* m_install = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Label* m_installText = nullptr;
    engine::Label* m_headline = nullptr;
    engine::Label* m_body = nullptr;
};

} // namespace plugins
