#include "ListScreenBuilder.hpp"

#include "AnimationHandler.hpp"
#include "PlayOptions.hpp"
#include "Stage.hpp"
#include "Theme.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr const char* kHeaderImage = "background_inkscape_metallic.png";
// By item number n, the picture is entry n mod 5.
constexpr std::array<const char*, 5> kItemImages = {"level_violet_1.png", "level_blue_2.png", "level_red_1.png",
                                                    "level_blue_1.png", "level_green_2.png"};
// The band takes the top share of the visible height, the list the rest.
constexpr double kHeaderShare = 0.3;
constexpr double kListShare = 0.7;
constexpr double kItemWidthShare = 0.7;
// The finished mark's height as a share of its item's, and its distance from the title, in points.
constexpr float kMarkHeightShare = 0.64f;
constexpr float kMarkGap = 3.0f;
// Space kept free under the list for the banner.
constexpr double kBannerSpace = 28.0;

// The shares of a visible area, in the arithmetic of Real.
template <typename Real>
struct Shares {
    Real originY;
    Real width;
    Real height;

    [[nodiscard]] float headerCentreY() const {
        return static_cast<float>(originY + height * Real(kListShare) + height * Real(kHeaderShare) / Real(2));
    }
    [[nodiscard]] double headerHeight() const { return static_cast<double>(height * Real(kHeaderShare)); }
    [[nodiscard]] float listHeight() const {
        return static_cast<float>(height * Real(kListShare) - Real(kBannerSpace));
    }
    [[nodiscard]] float listCentreY() const {
        return static_cast<float>(originY + height * Real(kListShare) / Real(2) + Real(kBannerSpace) / Real(2));
    }
    [[nodiscard]] float itemWidth() const { return static_cast<float>(width * Real(kItemWidthShare)); }
};
// The slide-in overshoots the middle by this much and settles back.
constexpr float kOvershoot = 10.0f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSettleSeconds = 0.08f;
// The share of an item (or a header band) a grown title may take each way; across an item it
// leaves room at both ends for the finished mark and the count.
constexpr float kItemTextRoom = 0.9f;
constexpr float kItemTitleWidthShare = 0.6f;

} // namespace

engine::Color4B ListScreenBuilder::backgroundColour() {
    return Theme::current().screenColour();
}

ListScreenBuilder ListScreenBuilder::forVisibleArea(Precision precision) {
    const Stage::Area visible = Stage::visibleArea();
    return {visible.origin, visible.size, precision};
}

namespace {

template <typename Real>
Shares<Real> sharesOf(engine::Vec2 origin, engine::Size visible) {
    return {static_cast<Real>(origin.y), static_cast<Real>(visible.width), static_cast<Real>(visible.height)};
}

} // namespace

ListScreenBuilder::ListScreenBuilder(engine::Vec2 visibleOrigin, engine::Size visibleSize, Precision precision)
    : m_origin(visibleOrigin), m_visible(visibleSize), m_precision(precision) {
    const auto take = [this](const auto& shares) {
        m_headerCentreY = shares.headerCentreY();
        m_headerHeight = shares.headerHeight();
        m_listHeight = shares.listHeight();
        m_listCentreY = shares.listCentreY();
        m_itemWidth = shares.itemWidth();
    };
    if (precision == Precision::Double) {
        take(sharesOf<double>(visibleOrigin, visibleSize));
    } else {
        take(sharesOf<float>(visibleOrigin, visibleSize));
    }
}

std::unique_ptr<engine::Sprite> ListScreenBuilder::headerBand() const {
    auto band = engine::Sprite::create(kHeaderImage);
    band->setColor(Theme::current().pictureTint());
    placeHeader(*band);
    return band;
}

void ListScreenBuilder::placeHeader(engine::Sprite& band) const {
    const engine::Size content = band.getContentSize();
    // The band's height over its picture's, in the builder's precision.
    const float scaleY = m_precision == Precision::Double
                             ? static_cast<float>(m_headerHeight / static_cast<double>(content.height))
                             : static_cast<float>(m_headerHeight) / content.height;
    band.setScale(m_visible.width / content.width, scaleY);
    band.setPosition(m_origin.x + m_visible.width / 2.0f, m_headerCentreY);
    for (const auto& child : band.getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            label->setScale(1.0f / band.getScaleX(), 1.0f / band.getScaleY());
        }
    }
}

std::unique_ptr<engine::Label> ListScreenBuilder::headerLabel(const std::string& text) {
    const Theme theme = Theme::current();
    auto label = engine::Label::createWithSystemFont(text, kSystemFont, kHeaderFontSize * theme.textScale());
    label->setTextColor(theme.barTextColour());
    return label;
}

engine::Label* ListScreenBuilder::addToHeader(engine::Sprite& band, std::unique_ptr<engine::Label> label,
                                              engine::Vec2 position) {
    // The band is stretched; its words keep their natural size. Large text grows only as far as
    // the band's width holds it.
    const float bandWidth = band.getContentSize().width * band.getScaleX();
    for (float size = label->getSystemFontSize();
         size > kHeaderFontSize && label->getContentSize().width > kItemTextRoom * bandWidth;) {
        size = std::max(kHeaderFontSize, size - 0.5f);
        label->setSystemFontSize(size);
    }
    label->setScale(1.0f / band.getScaleX(), 1.0f / band.getScaleY());
    label->setPosition(position);
    return band.addChild(std::move(label));
}

void ListScreenBuilder::addHeaderLines(engine::Sprite& band, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        addToHeader(band, headerLabel(line), {});
    }
    placeHeaderLines(band);
}

void ListScreenBuilder::placeHeaderLines(engine::Sprite& band) {
    std::vector<engine::Label*> labels;
    float stackHeight = 0.0f;
    for (const auto& child : band.getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            labels.push_back(label);
            stackHeight += label->getContentSize().height;
        }
    }
    // Heights on screen, turned into the band's units: the band is stretched, its words are not.
    const float toBand = band.getScaleY() != 0.0f ? 1.0f / band.getScaleY() : 1.0f;
    const engine::Size content = band.getContentSize();
    float top = content.height / 2.0f + stackHeight / 2.0f * toBand;
    for (engine::Label* label : labels) {
        const float height = label->getContentSize().height * toBand;
        label->setPosition(content.width / 2.0f, top - height / 2.0f);
        top -= height;
    }
}

std::unique_ptr<engine::ListView> ListScreenBuilder::list(Edge edge, int itemCount, float listTopPadding,
                                                          float itemHeight, float itemGap) const {
    auto list = engine::ListView::create();
    list->setContentSize({m_visible.width, m_listHeight});
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(edge == Edge::Left ? m_origin.x : m_origin.x + m_visible.width, m_listCentreY);
    list->setDirection(engine::ListView::Direction::VERTICAL);
    list->setScrollBarEnabled(false);
    list->setBounceEnabled(true);
    list->setGravity(engine::ListView::Gravity::CENTER_HORIZONTAL);
    list->setInnerContainerSize({m_visible.width, listTopPadding + (itemHeight + itemGap) +
                                                      static_cast<float>(itemCount) * (itemHeight + itemGap)});
    return list;
}

void ListScreenBuilder::slideIn(engine::ListView* list, Edge edge) const {
    const float slide = m_visible.width / 2.0f;
    if (PlayOptions::current().reducedMotion()) {
        // Where the slide would have left it, without the slide or its overshoot.
        list->setPositionX(list->getPositionX() + (edge == Edge::Left ? slide : -slide));
        return;
    }
    const auto inwards = edge == Edge::Left ? AnimationHandler::Direction::RIGHT : AnimationHandler::Direction::LEFT;
    const auto back = edge == Edge::Left ? AnimationHandler::Direction::LEFT : AnimationHandler::Direction::RIGHT;
    AnimationHandler::getInstance()->animateInTwoDir(list, inwards, back, slide + kOvershoot, kOvershoot, kSlideSeconds,
                                                     kSettleSeconds, 0.0f, 0.0f, 0.0f, 0.0f, false);
}

engine::Vec2 ListScreenBuilder::listRestingPlace() const {
    return {m_origin.x + m_visible.width / 2.0f, m_listCentreY};
}

void ListScreenBuilder::placeList(engine::ListView& list, const ListScreenBuilder& before, int itemCount,
                                  float listTopPadding, float itemHeight, float itemGap) const {
    // The scroll offset counts from the top, so the same items stay in view at the top.
    list.setInnerContainerSize({m_visible.width, listTopPadding + (itemHeight + itemGap) +
                                                     static_cast<float>(itemCount) * (itemHeight + itemGap)});
    list.setContentSize({m_visible.width, m_listHeight});
    // Moving the list shifts the rest of its slide with it.
    list.setPosition(list.getPosition() + (listRestingPlace() - before.listRestingPlace()));
}

engine::Size ListScreenBuilder::itemSize(float itemHeight) const {
    return {m_itemWidth, itemHeight};
}

void ListScreenBuilder::fitItem(engine::Button& item, float itemHeight) const {
    const engine::Size content = item.getContentSize();
    if (content.width <= 0.0f || content.height <= 0.0f) {
        return;
    }
    if (isLandscape()) {
        item.setScale(itemHeight / content.height);
        return;
    }
    item.setScale(m_itemWidth / content.width, itemHeight / content.height);
}

bool ListScreenBuilder::isLandscape() const {
    return m_visible.width > m_visible.height;
}

std::unique_ptr<engine::Button> ListScreenBuilder::itemButton(engine::Size size, int number) {
    const auto pictureIndex = static_cast<std::size_t>(number % 5);
    auto button = engine::Button::create(kItemImages[pictureIndex]);
    const engine::Size content = button->getContentSize();
    button->setScale(size.width / content.width, size.height / content.height);
    button->setColor(Theme::current().barTint());
    return button;
}

engine::Label* ListScreenBuilder::addItemTitle(engine::Button& button, const std::string& title) {
    const Theme theme = Theme::current();
    auto label = engine::Label::createWithSystemFont(title, kSystemFont, kItemFontSize * theme.textScale());
    label->setTextColor(theme.barTextColour());
    // Large text grows only as far as the item holds it: its height less a little, and its width.
    const float itemHeight = button.getContentSize().height * button.getScaleY();
    const float itemWidth = button.getContentSize().width * button.getScaleX();
    for (float size = label->getSystemFontSize();
         size > kItemFontSize && (label->getContentSize().height > kItemTextRoom * itemHeight ||
                                  label->getContentSize().width > kItemTitleWidthShare * itemWidth);) {
        size = std::max(kItemFontSize, size - 0.5f);
        label->setSystemFontSize(size);
    }
    const engine::Size content = button.getContentSize();
    label->setPosition(content.width / 2.0f, content.height / 2.0f);
    fitItemTitle(button, *label);
    return button.addChild(std::move(label));
}

void ListScreenBuilder::fitItemTitle(const engine::Button& button, engine::Label& title) {
    title.setScale(1.0f / button.getScaleX(), 1.0f / button.getScaleY());
}

engine::Label* ListScreenBuilder::addItemCount(engine::Button& button, const std::string& text) {
    auto label = engine::Label::createWithSystemFont(text, kSystemFont, kItemCountFontSize);
    const engine::Size content = button.getContentSize();
    const float scaleX = button.getScaleX() != 0.0f ? button.getScaleX() : 1.0f;
    // In the picture's own units: a stretched item stretches its rounded end too.
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(content.width - content.height / 4.0f, content.height / 2.0f);
    label->setScale(1.0f / scaleX, button.getScaleY() != 0.0f ? 1.0f / button.getScaleY() : 1.0f);
    return button.addChild(std::move(label));
}

engine::Sprite* ListScreenBuilder::addItemMark(engine::Button& button, const engine::Label& title) {
    engine::Sprite* mark = button.addChild(engine::Sprite::create(kMarkImage));
    placeItemMark(button, *mark, title);
    return mark;
}

void ListScreenBuilder::placeItemMark(const engine::Button& button, engine::Sprite& mark, const engine::Label& title) {
    const engine::Size picture = mark.getContentSize();
    const float scaleX = button.getScaleX() != 0.0f ? button.getScaleX() : 1.0f;
    const float scaleY = button.getScaleY() != 0.0f ? button.getScaleY() : 1.0f;
    // Sizes on screen, in points.
    const float side = kMarkHeightShare * button.getContentSize().height * scaleY;
    const float markWidth = picture.height > 0.0f ? side * picture.width / picture.height : side;
    const float titleWidth = title.getContentSize().width * title.getScaleX() * scaleX;
    if (picture.width > 0.0f && picture.height > 0.0f) {
        mark.setScale(markWidth / picture.width / scaleX, side / picture.height / scaleY);
    }
    const float fromCentre = titleWidth / 2.0f + kMarkGap + markWidth / 2.0f;
    mark.setPosition(title.getPositionX() - fromCentre / scaleX, title.getPositionY());
}
