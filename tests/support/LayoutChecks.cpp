#include "LayoutChecks.hpp"

#include "GameSceneNew.hpp"
#include "GameScreenLayout.hpp"
#include "GameScreenNodes.hpp"
#include "Popup.hpp"
#include "ResultScreen.hpp"
#include "SettingsPopup.hpp"
#include "ShoppingPopup.hpp"
#include "SplashScene.hpp"
#include "WordTile.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Text.hpp"
#include "plugins/AdBanner.hpp"
#include "plugins/AdHouseCard.hpp"
#include "plugins/RewardedVideoCard.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace layout_checks {

namespace {

template <typename T>
const T* childOf(const engine::Node* parent) {
    for (const auto& child : parent->getChildren()) {
        if (const auto* typed = dynamic_cast<const T*>(child.get())) {
            return typed;
        }
    }
    return nullptr;
}

Placed placed(const std::string& name, const engine::Node* node) {
    return {name, node != nullptr ? node->getWorldBoundingBox() : engine::Rect{}};
}

} // namespace

std::string describe(const engine::Rect& box) {
    return "[" + std::to_string(box.getMinX()) + ", " + std::to_string(box.getMinY()) + " .. " +
           std::to_string(box.getMaxX()) + ", " + std::to_string(box.getMaxY()) + "]";
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const float across = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float up = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return across > kSlack && up > kSlack;
}

engine::Rect inset(const engine::Rect& box, float dx, float dy) {
    return {{box.getMinX() + dx, box.getMinY() + dy}, {box.size.width - 2.0f * dx, box.size.height - 2.0f * dy}};
}

void expectInside(const std::vector<Placed>& items, const engine::Rect& area, const std::string& areaName) {
    for (const Placed& item : items) {
        EXPECT_TRUE(inside(item.box, area))
            << item.name << " " << describe(item.box) << " leaves " << areaName << " " << describe(area);
    }
}

void expectApart(const std::vector<Placed>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            EXPECT_FALSE(overlap(items[i].box, items[j].box))
                << items[i].name << " " << describe(items[i].box) << " lies over " << items[j].name << " "
                << describe(items[j].box);
        }
    }
}

engine::Rect titleBox(const engine::Button& button) {
    const engine::Rect box = button.getWorldBoundingBox();
    const float scale = box.size.width / button.getContentSize().width;
    const engine::Size title = button.getTitleSize();
    return {{box.getMidX() - title.width * scale / 2.0f, box.getMidY() - title.height * scale / 2.0f},
            {title.width * scale, title.height * scale}};
}

void expectGameScreenFits(const GameSceneNew& game, const engine::Rect& visible) {
    const GameScreenNodes nodes(game);
    const engine::Rect grid = nodes.gridSquare();
    EXPECT_TRUE(inside(grid, visible)) << "grid " << describe(grid) << " in " << describe(visible);
    EXPECT_GE(grid.getMinY(), visible.getMinY() + GameScreenLayout::kBottomMargin - kSlack) << "over the banner";

    const std::vector<Placed> header = {
        placed("coins icon", nodes.coinsIcon()),  placed("coins", nodes.coins()),
        placed("word list", nodes.wordList()),    placed("timer", nodes.timer()),
        placed("restart", nodes.restartButton()), placed("hint", nodes.hintButton()),
    };
    const bool landscape = visible.size.width > visible.size.height;
    // Above the grid across the width, or left of it from the banner strip to the top.
    const engine::Rect room =
        landscape
            ? engine::Rect{{visible.getMinX(), visible.getMinY() + GameScreenLayout::kBottomMargin},
                           {grid.getMinX() - visible.getMinX(), visible.size.height - GameScreenLayout::kBottomMargin}}
            : engine::Rect{{visible.getMinX(), grid.getMaxY()},
                           {visible.size.width, visible.getMaxY() - grid.getMaxY()}};
    expectInside(header, room, landscape ? "the visible area left of the grid" : "the visible area above the grid");
    std::vector<Placed> all = header;
    all.push_back({"grid", grid});
    expectApart(all);
    // The coin keeps its shape and the buttons their full height.
    for (const engine::Node* control :
         {static_cast<const engine::Node*>(nodes.coinsIcon()), static_cast<const engine::Node*>(nodes.restartButton()),
          static_cast<const engine::Node*>(nodes.hintButton())}) {
        EXPECT_NEAR(control->getWorldBoundingBox().size.height, 18.0f, kSlack);
    }

    // The widest capital at the grid's letter size stays off the lines of its cell, and every
    // letter sits on its cell.
    const engine::Label* corner = nodes.letter(0, 0);
    ASSERT_NE(corner, nullptr);
    auto widest = engine::Label::create();
    widest->setSystemFontSize(corner->getSystemFontSize());
    widest->setString("W");
    EXPECT_LE(widest->getContentSize().width, game.getCellSize() - GameSceneNew::kGridLineWidth)
        << "letters at " << corner->getSystemFontSize() << " in cells of " << game.getCellSize();
    const int cells = game.getPuzzle().cellsPerSide();
    for (int x = 0; x < cells; ++x) {
        for (int y = 0; y < cells; ++y) {
            const engine::Label* letter = nodes.letter(x, y);
            ASSERT_NE(letter, nullptr);
            ASSERT_FLOAT_EQ(letter->getSystemFontSize(), corner->getSystemFontSize());
            const engine::Vec2 centre = game.cellCentre(x, y);
            ASSERT_NEAR(letter->getPositionX(), centre.x, kSlack) << x << "," << y;
            ASSERT_NEAR(letter->getPositionY(), centre.y, kSlack) << x << "," << y;
        }
    }
}

void expectPopupFits(const Popup& popup, const engine::Rect& visible) {
    const engine::Sprite* background = popup.getBackground();
    ASSERT_NE(background, nullptr);
    const engine::Rect panel = background->getWorldBoundingBox();
    const auto* close = childOf<engine::Button>(background);
    const auto* heading = childOf<engine::Text>(background);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(heading, nullptr);

    std::vector<Placed> parts = {placed("close", close), placed("title", heading)};
    std::vector<Placed> rows;
    for (const char* name : {SettingsPopup::kRateButtonName, SettingsPopup::kSoundButtonName,
                             SettingsPopup::kOptionsButtonName, ShoppingPopup::kWatchVideoButtonName}) {
        if (const auto* row = background->getChildByName<engine::Button>(name)) {
            rows.push_back(placed(name, row));
            EXPECT_TRUE(inside(titleBox(*row), row->getWorldBoundingBox())) << name << "'s text leaves it";
        }
    }
    EXPECT_EQ(rows.size(), dynamic_cast<const SettingsPopup*>(&popup) != nullptr ? 3u : 1u);
    EXPECT_TRUE(inside(panel, visible)) << "panel " << describe(panel);
    // The popup covers the visible area: nothing beneath it takes a touch.
    EXPECT_TRUE(inside(visible, popup.getWorldBoundingBox()))
        << "the popup's bounds " << describe(popup.getWorldBoundingBox());
    expectInside(parts, visible, "the visible area");
    // A twentieth of the panel kept free on every side of the rows.
    expectInside(rows, inset(panel, 0.05f * panel.size.width, 0.05f * panel.size.height), "the panel's inside");
    parts.insert(parts.end(), rows.begin(), rows.end());
    expectApart(parts);
    // The gold title strip begins 13 background units inside the frame (55 of the picture's
    // 614 pixels); a title left of it is drawn over the frame.
    const float stripLeft = panel.getMinX() + 13.0f * background->getScaleX();
    EXPECT_GE(heading->getWorldBoundingBox().getMinX(), stripLeft - 0.01f) << "the title runs over the frame";
}

void expectResultFits(const ResultScreen& result, const engine::Rect& visible) {
    const engine::Rect room = inset(visible, 8.0f, 0.0f);
    const engine::Label* upper = result.getCurrentLevelLabel();
    const engine::Label* lower = result.getNextLevelLabel();
    EXPECT_TRUE(inside(upper->getWorldBoundingBox(), room)) << "upper " << describe(upper->getWorldBoundingBox());
    EXPECT_TRUE(inside(lower->getWorldBoundingBox(), room)) << "lower " << describe(lower->getWorldBoundingBox());
    EXPECT_TRUE(inside(upper->getWorldBoundingBox(), upper->getParent()->getWorldBoundingBox()))
        << "upper leaves its plate";
    EXPECT_TRUE(inside(lower->getWorldBoundingBox(), lower->getParent()->getWorldBoundingBox()))
        << "lower leaves its plate";
    expectInside({placed("upper plate", upper->getParent()), placed("lower plate", lower->getParent())}, visible,
                 "the visible area");
    expectApart({placed("upper plate", upper->getParent()), placed("lower plate", lower->getParent())});
}

void expectAdCardFits(const plugins::AdHouseCard& card, const engine::Rect& visible) {
    const engine::Node* panel = card.getCloseButton()->getParent();
    const engine::Rect cardBox = panel->getWorldBoundingBox();
    const engine::Node* install = panel->getChildByName(plugins::AdHouseCard::kInstallName);
    ASSERT_NE(install, nullptr);
    std::vector<Placed> parts;
    for (const char* name : {plugins::AdHouseCard::kBandName, plugins::AdHouseCard::kHeadlineName,
                             plugins::AdHouseCard::kBodyName, plugins::AdHouseCard::kInstallName}) {
        const engine::Node* part = panel->getChildByName(name);
        ASSERT_NE(part, nullptr) << name;
        parts.push_back(placed(name, part));
    }
    EXPECT_TRUE(inside(cardBox, visible)) << "card " << describe(cardBox);
    expectInside(parts, cardBox, "the card");
    expectApart(parts);
    const engine::Node* installText = install->getChildByName(plugins::AdHouseCard::kInstallTextName);
    ASSERT_NE(installText, nullptr);
    EXPECT_TRUE(inside(installText->getWorldBoundingBox(), install->getWorldBoundingBox()));
    EXPECT_TRUE(inside(card.getCloseButton()->getWorldBoundingBox(), cardBox));
}

void expectTitleFits(const SplashScene& title, const engine::Rect& visible) {
    const engine::Sprite* band = childOf<engine::Sprite>(&title);
    ASSERT_NE(band, nullptr);
    const engine::Rect bandBox = band->getWorldBoundingBox();
    EXPECT_NEAR(bandBox.getMinX(), visible.getMinX(), kSlack);
    EXPECT_NEAR(bandBox.getMaxX(), visible.getMaxX(), kSlack);
    EXPECT_NEAR(bandBox.getMaxY(), visible.getMaxY(), kSlack) << "the band covers the top";
    std::vector<Placed> buttons;
    std::vector<Placed> pills;
    for (const auto& child : title.getChildren()) {
        if (const auto* button = dynamic_cast<const engine::Button*>(child.get())) {
            const std::string& name = button->getName();
            const Placed part = placed(name.empty() ? "play" : name, button);
            buttons.push_back(part);
            if (name == SplashScene::kDailyButtonName || name == SplashScene::kStatsButtonName) {
                pills.push_back(part);
            }
        }
    }
    // Play, settings, shop, and the daily and statistics pills.
    ASSERT_EQ(buttons.size(), 5u);
    ASSERT_EQ(pills.size(), 2u);
    const engine::Rect aboveBanner{{visible.getMinX(), visible.getMinY() + GameScreenLayout::kBottomMargin},
                                   {visible.size.width, visible.size.height - GameScreenLayout::kBottomMargin}};
    expectInside(buttons, aboveBanner, "the visible area above the banner strip");
    // The play button's picture overlaps the small buttons' by its clear margin, as the title
    // screen has always placed them; the pills keep clear of every other button; none reaches
    // the band.
    for (const Placed& button : buttons) {
        EXPECT_FALSE(overlap(button.box, bandBox)) << button.name << " " << describe(button.box) << " under the band";
        for (const Placed& pill : pills) {
            EXPECT_TRUE(pill.name == button.name || !overlap(pill.box, button.box))
                << pill.name << " " << describe(pill.box) << " lies over " << button.name << " "
                << describe(button.box);
        }
    }
    // The tiles that have arrived: on the band, none over another.
    std::vector<Placed> tiles;
    for (const auto& child : title.getChildren()) {
        const auto* tile = dynamic_cast<const WordTile*>(child.get());
        if (tile != nullptr && tile->getNumberOfRunningActions() == 0) {
            tiles.push_back(placed("tile " + tile->getLetterLabel()->getString(), tile));
        }
    }
    expectInside(tiles, bandBox, "the band");
    expectApart(tiles);
}

void expectListScreenFits(const engine::Sprite& header, const engine::ListView& list, const engine::Rect& visible) {
    const engine::Rect band = header.getWorldBoundingBox();
    EXPECT_NEAR(band.getMinX(), visible.getMinX(), kSlack);
    EXPECT_NEAR(band.getMaxX(), visible.getMaxX(), kSlack);
    EXPECT_NEAR(band.getMaxY(), visible.getMaxY(), kSlack) << "the header covers the top";
    std::vector<Placed> texts;
    for (const auto& child : header.getChildren()) {
        texts.push_back(placed("header text", child.get()));
    }
    expectInside(texts, band, "the header band");
    expectApart(texts);

    const engine::Rect view = list.getWorldBoundingBox();
    const engine::Rect below{
        {visible.getMinX(), visible.getMinY() + GameScreenLayout::kBottomMargin},
        {visible.size.width, band.getMinY() - visible.getMinY() - GameScreenLayout::kBottomMargin}};
    EXPECT_TRUE(inside(view, below)) << "list " << describe(view) << " between the banner and the header "
                                     << describe(below);
    EXPECT_NEAR(view.size.width, visible.size.width, kSlack);
    for (const engine::Widget* item : list.getItems()) {
        const engine::Rect box = item->getWorldBoundingBox();
        EXPECT_NEAR(box.getMidX(), view.getMidX(), kSlack) << "item " << item->getTag();
        EXPECT_TRUE(box.getMinX() >= view.getMinX() - kSlack && box.getMaxX() <= view.getMaxX() + kSlack)
            << "item " << item->getTag() << " " << describe(box);
        // Its title, its count of finished grids and its marks.
        std::vector<Placed> parts;
        for (const auto& child : item->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                parts.push_back(placed("\"" + label->getString() + "\"", label));
            } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
                parts.push_back(placed(sprite->getFileName(), sprite));
            }
        }
        expectInside(parts, box, "item " + std::to_string(item->getTag()));
        expectApart(parts);
    }
}

void expectBannerFits(const plugins::AdBanner& banner, const engine::Rect& visible) {
    const engine::Rect strip = banner.getWorldBoundingBox();
    EXPECT_NEAR(strip.getMinX(), visible.getMinX(), kSlack);
    EXPECT_NEAR(strip.getMinY(), visible.getMinY(), kSlack);
    EXPECT_NEAR(strip.size.width, visible.size.width, kSlack);
    EXPECT_NEAR(strip.size.height, plugins::AdBanner::kHeight, kSlack);
    for (const auto& child : banner.getChildren()) {
        EXPECT_TRUE(inside(child->getWorldBoundingBox(), strip)) << describe(child->getWorldBoundingBox());
    }
}

void expectVideoCardFits(const plugins::RewardedVideoCard& card, const engine::Rect& visible) {
    const engine::Rect skip = card.getSkipBox()->getWorldBoundingBox();
    EXPECT_TRUE(inside(skip, visible)) << "skip " << describe(skip);
    EXPECT_NEAR(visible.getMaxX() - skip.getMaxX(), 8.0f, kSlack);
    EXPECT_NEAR(visible.getMaxY() - skip.getMaxY(), 8.0f, kSlack);
    std::vector<Placed> texts;
    for (const auto& child : card.getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            texts.push_back(placed(label->getString(), label));
            EXPECT_NEAR(label->getWorldBoundingBox().getMidX(), visible.getMidX(), kSlack) << label->getString();
        }
    }
    EXPECT_EQ(texts.size(), 2u);
    expectInside(texts, visible, "the visible area");
    texts.push_back({"skip", skip});
    expectApart(texts);
}

} // namespace layout_checks
