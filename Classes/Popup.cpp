#include "Popup.hpp"

#include "ScreenAccess.hpp"
#include "Stage.hpp"
#include "Theme.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/Event.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace {

constexpr const char* kBackgroundImage = "popup_background_new.png";
constexpr const char* kCloseImage = "close_button.png";
constexpr engine::Color4B kDimColor{0, 0, 0, 50};
constexpr double kBackgroundWidthShare = 0.8;
constexpr double kBackgroundHeightShare = 0.7;
// The close button shows at twice its picture size, whatever the frame's scale.
constexpr float kCloseButtonScreenScale = 2.0f;
constexpr float kCloseButtonInset = 20.0f;
// Row buttons keep this share of the panel's width free on each side.
constexpr float kRowMarginShare = 0.1f;
// The share of a bar its title may take each way.
constexpr float kTitleRoom = 0.9f;
// Where the background's gold title strip begins inside its frame, in background units.
constexpr float kTitleStripLeft = 13.0f;

// A scale that undoes `parentScale`; 1 for a degenerate parent.
float inverseScale(float factor, float parentScale) {
    return parentScale != 0.0f ? factor / parentScale : factor;
}

} // namespace

Popup::Popup() = default;

Popup::~Popup() {
    // The touch and back-key listeners, bound to this node, may already be gone with it; removal
    // by target never touches a freed listener.
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->removeEventListenersForTarget(this, false);
    }
    touchListener = nullptr;
}

bool Popup::init() {
    if (!Node::init()) {
        return false;
    }
    if (!Stage::isUp()) {
        return false;
    }
    const engine::Size window = Stage::winSize();
    auto dim = engine::LayerColor::create(kDimColor, window.width, window.height);
    if (dim) {
        dim->setPosition(0.0f, 0.0f);
        addChild(std::move(dim));
    }

    background = addChild(engine::Sprite::create(kBackgroundImage));
    background->setColor(Theme::current().pictureTint());
    const engine::Size picture = background->getContentSize();
    auto close = engine::Button::create(kCloseImage);
    close->setAnchorPoint({0.5f, 0.5f});
    close->setPosition(picture.width - kCloseButtonInset, picture.height - kCloseButtonInset);
    close->addClickEventListener([this](engine::Node* sender) { onCloseButtonCliked(sender); });
    ScreenAccess::button(*close, "Close");
    m_closeButton = background->addChild(std::move(close));
    layoutFrame();
    // Named by its title once it has one.
    ScreenAccess::dialog(*this, {});

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* /*event*/) {
        const engine::Node* parent = getParent();
        const engine::Vec2 location =
            parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        return getBoundingBox().containsPoint(location);
    };
    listener->onTouchMoved = [](engine::Touch* /*touch*/, engine::Event* /*event*/) {};
    listener->onTouchEnded = [](engine::Touch* /*touch*/, engine::Event* /*event*/) {};
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        touchListener = dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
        listenForBackKey(*dispatcher);
    }
    return true;
}

void Popup::layoutFrame() {
    const engine::Size visible = Stage::visibleArea().size;
    setContentSize(visible);
    const engine::Size picture = background->getContentSize();
    background->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    if (picture.width > 0.0f && picture.height > 0.0f) {
        background->setScale(static_cast<float>(static_cast<double>(visible.width) * kBackgroundWidthShare /
                                                static_cast<double>(picture.width)),
                             static_cast<float>(static_cast<double>(visible.height) * kBackgroundHeightShare /
                                                static_cast<double>(picture.height)));
    }
    m_closeButton->setScale(inverseScale(kCloseButtonScreenScale, background->getScaleX()),
                            inverseScale(kCloseButtonScreenScale, background->getScaleY()));
    placeTitle();
}

void Popup::onViewChanged() {
    Node::onViewChanged();
    layoutFrame();
    layoutContent();
    // Openers place the popup at the centre of the visible area; it stays there.
    const engine::Vec2 centre = Stage::visibleArea().centre();
    const engine::Node* parent = getParent();
    setPosition(parent != nullptr ? parent->convertToNodeSpace(centre) : centre);
}

void Popup::layoutContent() {}

void Popup::listenForBackKey(engine::EventDispatcher& dispatcher) {
    // Bound to the popup, which is drawn over its screen, so it hears keys before the screen
    // does; the back key closes it as its close button does, and goes no further (the title
    // screen would end the game, the game screen leave the puzzle).
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode keyCode, engine::Event* event) {
        if (keyCode == engine::KeyCode::Back && event != nullptr) {
            event->stopPropagation();
        }
    };
    keys->onKeyReleased = [this](engine::KeyCode keyCode, engine::Event* event) {
        if (keyCode != engine::KeyCode::Back) {
            return;
        }
        if (event != nullptr) {
            event->stopPropagation();
        }
        onCloseButtonCliked(nullptr);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(std::move(keys), this);
}

void Popup::onCloseButtonCliked(engine::Node* /*sender*/) {
    // Listeners run while this popup still exists; it goes right after.
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->dispatchCustomEvent(kPopupCloseEvent);
    }
    removeFromParent();
}

engine::Sprite* Popup::getBackground() const {
    return background;
}

float Popup::closeButtonBottom() const {
    return m_closeButton->getBoundingBox().getMinY();
}

float Popup::rowButtonScale(engine::Size picture, int rows, float gap) const {
    if (picture.width <= 0.0f || picture.height <= 0.0f || rows < 1) {
        return 1.0f;
    }
    const engine::Size panel = background->getBoundingBox().size;
    const float byWidth = panel.width * (1.0f - 2.0f * kRowMarginShare) / picture.width;
    // Gaps are in the background's units, so on screen they follow its height scale.
    const float screenGap = gap * background->getScaleY();
    const float underClose = closeButtonBottom() * background->getScaleY();
    const float stackRoom = underClose - static_cast<float>(rows + 1) * screenGap;
    const float byHeight = stackRoom / (static_cast<float>(rows) * picture.height);
    return std::max(0.0f, std::min({1.0f, byWidth, byHeight}));
}

float Popup::rowGap(engine::Size picture, float screenScale, int rows, float largest) const {
    const float scaleY = background->getScaleY();
    if (scaleY <= 0.0f || rows < 1) {
        return largest;
    }
    const float rowHeight = picture.height * screenScale / scaleY;
    const float room = (closeButtonBottom() - static_cast<float>(rows) * rowHeight) / static_cast<float>(rows + 1);
    return std::max(0.0f, std::min(largest, room));
}

float Popup::gridButtonScale(engine::Size picture, int rows, int columns, float gap, float bottom, float top) const {
    if (picture.width <= 0.0f || picture.height <= 0.0f || rows < 1 || columns < 1) {
        return 0.0f;
    }
    const engine::Size panel = background->getBoundingBox().size;
    const float scaleY = background->getScaleY();
    const float screenGap = gap * scaleY;
    const float rowWidth = panel.width * (1.0f - 2.0f * kRowMarginShare);
    const float columnWidth = (rowWidth - static_cast<float>(columns - 1) * screenGap) / static_cast<float>(columns);
    const float underClose = std::min(top, closeButtonBottom()) * scaleY;
    const float stackRoom = underClose - bottom * scaleY - static_cast<float>(rows) * screenGap;
    const float byHeight = stackRoom / (static_cast<float>(rows) * picture.height);
    return std::max(0.0f, std::min({1.0f, columnWidth / picture.width, byHeight}));
}

void Popup::placeGridButton(engine::Button& button, float screenScale, int row, int column, int columns, float gap,
                            float bottom) const {
    button.setAnchorPoint({0.5f, 0.5f});
    button.setScale(inverseScale(screenScale, background->getScaleX()),
                    inverseScale(screenScale, background->getScaleY()));
    const float width = button.getContentSize().width * button.getScaleX();
    const float height = button.getContentSize().height * button.getScaleY();
    // The gap across is the same on screen as the one up, in the background's units each way.
    const float gapAcross = inverseScale(gap * background->getScaleY(), background->getScaleX());
    const float middle = static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f;
    button.setPosition(background->getContentSize().width / 2.0f + middle * (width + gapAcross),
                       bottom + static_cast<float>(row) * (height + gap) + height / 2.0f);
}

float Popup::placeRowButton(engine::Button& button, float screenScale, float bottom) const {
    button.setAnchorPoint({0.5f, 0.5f});
    button.setScale(inverseScale(screenScale, background->getScaleX()),
                    inverseScale(screenScale, background->getScaleY()));
    const float height = button.getContentSize().height * button.getScaleY();
    button.setPosition(background->getContentSize().width / 2.0f, bottom + height / 2.0f);
    return bottom + height;
}

engine::Text* Popup::addTitle(const char* text, float x, float inset, int zOrder) {
    auto title = engine::Text::create();
    title->setString(text);
    title->setTextColor(engine::Color4B::Black);
    m_titleFontSize = title->getFontSize();
    m_title = background->addChild(std::move(title), zOrder);
    ScreenAccess::dialog(*this, text);
    m_titleX = x;
    m_titleInset = inset;
    styleFrame();
    return m_title;
}

void Popup::styleFrame() {
    const Theme theme = Theme::current();
    background->setColor(theme.pictureTint());
    if (m_title != nullptr) {
        m_title->setTextColor(theme.headingColour());
        m_title->setFontSize(m_titleFontSize * theme.textScale());
        placeTitle();
    }
}

void Popup::styleRowButton(engine::Button& button, float fontSize) {
    const Theme theme = Theme::current();
    button.setColor(theme.barTint());
    button.setTitleColor({theme.barTextColour().r, theme.barTextColour().g, theme.barTextColour().b});
    // As large as asked, but inside the bar: shrunk in half-point steps, never below its size.
    const engine::Size bar = button.getContentSize();
    float size = fontSize * theme.textScale();
    button.setTitleFontSize(size);
    while (size > fontSize && (button.getTitleSize().width > kTitleRoom * bar.width ||
                               button.getTitleSize().height > kTitleRoom * bar.height)) {
        size = std::max(fontSize, size - 0.5f);
        button.setTitleFontSize(size);
    }
}

void Popup::setTitle(const char* text) {
    if (m_title != nullptr) {
        m_title->setString(text);
        placeTitle();
        ScreenAccess::dialog(*this, text);
    }
}

void Popup::placeTitle() {
    if (m_title == nullptr) {
        return;
    }
    const float scaleX = background->getScaleX();
    m_title->setScale(inverseScale(1.0f, scaleX), inverseScale(1.0f, background->getScaleY()));
    // Half the title's width on screen, in background units.
    const float halfWidth = inverseScale(m_title->getContentSize().width / 2.0f, scaleX);
    m_title->setPosition(std::max(m_titleX, kTitleStripLeft + halfWidth),
                         background->getContentSize().height - m_titleInset);
}
