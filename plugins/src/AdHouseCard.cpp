#include "plugins/AdHouseCard.hpp"

#include "engine/platform/Director.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/Label.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"

#include <utility>

namespace plugins {

namespace {

constexpr engine::Color4B kDimColor{0, 0, 0, 190};
constexpr engine::Color4B kCardColor{250, 244, 228, 255};
constexpr engine::Color4B kBandColor{46, 125, 94, 255};
constexpr engine::Color4B kInstallColor{232, 120, 52, 255};
constexpr engine::Color4B kInkColor{40, 40, 56, 255};
constexpr engine::Color4B kLightInk{255, 255, 255, 255};
constexpr const char* kSystemFont = "system";
constexpr const char* kCloseImage = "close_button.png";
// Share of the visible area the card covers.
constexpr float kCardWidthShare = 0.84f;
constexpr float kCardHeightShare = 0.62f;
constexpr float kCloseSize = 20.0f;
constexpr float kCloseTarget = 22.0f;
constexpr float kBandShare = 0.22f;
constexpr float kInstallBottomShare = 0.1f;
constexpr engine::Size kInstallShare{0.6f, 0.13f};
// Between the headline and the body, as a share of the card's height.
constexpr float kTextGapShare = 0.075f;
constexpr float kTextInset = 8.0f;
constexpr float kHeadlineSize = 18.0f;
constexpr float kBodySize = 9.0f;
constexpr float kInstallSize = 10.0f;

std::unique_ptr<engine::Label> makeLabel(const std::string& text, float size, engine::Color4B color) {
    auto label = engine::Label::createWithSystemFont(text, kSystemFont, size);
    label->setTextColor(color);
    return label;
}

// Sets a one-line label at `size`, or smaller when that line would be wider than `width`. Text
// measures nearly in proportion to its size; a further step absorbs the rounding to pixels.
void fitLine(engine::Label& label, float size, float width) {
    constexpr int kFitSteps = 3;
    constexpr float kFitSlack = 0.98f;
    label.setSystemFontSize(size);
    for (int step = 0; step < kFitSteps && label.getContentSize().width > width; ++step) {
        label.setSystemFontSize(label.getSystemFontSize() * kFitSlack * width / label.getContentSize().width);
    }
}

engine::AccessInfo accessInfo(engine::AccessRole role, const char* name) {
    engine::AccessInfo info;
    info.role = role;
    info.name = name;
    return info;
}

} // namespace

std::unique_ptr<AdHouseCard> AdHouseCard::create(const std::string& placement, CloseHandler onClose) {
    auto card = std::make_unique<AdHouseCard>(placement, std::move(onClose));
    return card->init() ? std::move(card) : nullptr;
}

AdHouseCard::AdHouseCard(std::string placement, CloseHandler onClose)
    : m_placement(std::move(placement)), m_onClose(std::move(onClose)) {}

bool AdHouseCard::init() {
    if (engine::Director::getInstance() == nullptr || !ModalOverlay::init()) {
        return false;
    }
    addChild(engine::LayerColor::create(kDimColor));
    m_card = addChild(engine::LayerColor::create(kCardColor, 0.0f, 0.0f));
    m_band = m_card->addChild(engine::LayerColor::create(kBandColor, 0.0f, 0.0f), 0, kBandName);
    m_caption = m_band->addChild(makeLabel("Advertisement", 8.0f, kLightInk));
    m_install = m_card->addChild(engine::LayerColor::create(kInstallColor, 0.0f, 0.0f), 0, kInstallName);
    m_installText = m_install->addChild(makeLabel("Free download", kInstallSize, kLightInk));
    m_installText->setName(kInstallTextName);
    m_headline = m_card->addChild(makeLabel("Word Orchard", kHeadlineSize, kInkColor), 0, kHeadlineName);
    m_body = m_card->addChild(makeLabel("Grow words letter by letter.\nA new garden every day.", kBodySize, kInkColor),
                              0, kBodyName);

    auto closeButton = engine::Button::create(kCloseImage);
    const engine::Size closeContent = closeButton->getContentSize();
    if (closeContent.width > 0.0f && closeContent.height > 0.0f) {
        closeButton->setScale(kCloseSize / closeContent.width, kCloseSize / closeContent.height);
    } else {
        // Without its picture the control still closes the card.
        closeButton->setTitleText("Close");
    }
    closeButton->addClickEventListener([this](engine::Node* /*sender*/) { close(); });
    // A finger-sized target round the small cross (44 CSS pixels on a 360 x 640 phone).
    closeButton->setMinimumHitSize({kCloseTarget, kCloseTarget});
    closeButton->setAccessInfo(accessInfo(engine::AccessRole::Button, "Close the advertisement"));
    m_closeButton = m_card->addChild(std::move(closeButton), 1, "close");
    // A screen reader hears the card as a whole and reaches its one control.
    setAccessInfo(accessInfo(engine::AccessRole::Dialog, "Advertisement: Word Orchard, free download"));
    layout();
    return true;
}

void AdHouseCard::layout() {
    const engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
        return;
    }
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size cardSize{visible.width * kCardWidthShare, visible.height * kCardHeightShare};
    m_card->setContentSize(cardSize);
    m_card->setPosition(origin.x + (visible.width - cardSize.width) / 2.0f,
                        origin.y + (visible.height - cardSize.height) / 2.0f);

    const float bandHeight = cardSize.height * kBandShare;
    m_band->setContentSize({cardSize.width, bandHeight});
    m_band->setPosition(0.0f, cardSize.height - bandHeight);
    m_caption->setWidth(cardSize.width - 12.0f);
    m_caption->setPosition(cardSize.width / 2.0f, bandHeight / 2.0f);

    const engine::Size installSize{cardSize.width * kInstallShare.width, cardSize.height * kInstallShare.height};
    m_install->setContentSize(installSize);
    const float installBottom = cardSize.height * kInstallBottomShare;
    m_install->setPosition((cardSize.width - installSize.width) / 2.0f, installBottom);
    fitLine(*m_installText, kInstallSize, installSize.width - kTextInset);
    m_installText->setPosition(installSize.width / 2.0f, installSize.height / 2.0f);

    // The headline on one line and the body under it, together in the middle between the band
    // and the install button, whatever the card's shape.
    const float textWidth = cardSize.width - 2.0f * kTextInset;
    fitLine(*m_headline, kHeadlineSize, textWidth);
    m_body->setWidth(textWidth);
    const float gap = cardSize.height * kTextGapShare;
    const float headlineHeight = m_headline->getContentSize().height;
    const float bodyHeight = m_body->getContentSize().height;
    const float middle = (installBottom + installSize.height + cardSize.height - bandHeight) / 2.0f;
    const float blockTop = middle + (headlineHeight + gap + bodyHeight) / 2.0f;
    m_headline->setPosition(cardSize.width / 2.0f, blockTop - headlineHeight / 2.0f);
    m_body->setPosition(cardSize.width / 2.0f, blockTop - headlineHeight - gap - bodyHeight / 2.0f);

    m_closeButton->setPosition(cardSize.width - kCloseSize * 0.5f - 4.0f, cardSize.height - kCloseSize * 0.5f - 4.0f);
}

void AdHouseCard::onViewChanged() {
    ModalOverlay::onViewChanged();
    layout();
}

void AdHouseCard::onBackKey() {
    close();
}

const std::string& AdHouseCard::getPlacement() const {
    return m_placement;
}

engine::Button* AdHouseCard::getCloseButton() const {
    return m_closeButton;
}

void AdHouseCard::close() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    if (m_onClose) {
        m_onClose();
    }
    // The handler normally takes the card away; without one it goes by itself.
    if (getParent() != nullptr) {
        removeFromParent();
    }
}

} // namespace plugins
