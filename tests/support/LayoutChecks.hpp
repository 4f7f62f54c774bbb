#pragma once

#include "engine/core/Rect.hpp"

#include <string>
#include <vector>

class GameSceneNew;
class HomeSceneNew;
class LevelSelector;
class Popup;
class ResultScreen;
class SplashScene;

namespace engine {
class Button;
class ListView;
class Node;
class Sprite;
} // namespace engine

namespace plugins {
class AdBanner;
class AdHouseCard;
class RewardedVideoCard;
} // namespace plugins

/// What every screen, popup and overlay must hold on a visible area, whatever its shape: its
/// parts inside the visible area (or the part of it they belong to) and none over another. The
/// frame-shape test runs them on screens built at each shape, the turn test on screens laid out
/// again after a turn. Each reports through GoogleTest's EXPECT, naming the part and its box.
namespace layout_checks {

/// Rounding of positions computed in floats.
constexpr float kSlack = 1e-3f;

/// A named box in scene points.
struct Placed {
    std::string name;
    engine::Rect box;
};

[[nodiscard]] std::string describe(const engine::Rect& box);
[[nodiscard]] bool inside(const engine::Rect& inner, const engine::Rect& outer);
/// Boxes that share more than an edge.
[[nodiscard]] bool overlap(const engine::Rect& a, const engine::Rect& b);
[[nodiscard]] engine::Rect inset(const engine::Rect& box, float dx, float dy);
void expectInside(const std::vector<Placed>& items, const engine::Rect& area, const std::string& areaName);
void expectApart(const std::vector<Placed>& items);
/// A button's title, centred on it at its on-screen scale.
[[nodiscard]] engine::Rect titleBox(const engine::Button& button);

/// The grid inside the visible area above the banner strip; the coin, the balance, the word
/// list, the countdown and both buttons in the header's room (above the grid in portrait, left
/// of it in landscape), none over another or over the grid; the coin and the buttons 18 points
/// tall; the letters inside their cells.
void expectGameScreenFits(const GameSceneNew& game, const engine::Rect& visible);
/// The panel inside the visible area, its title, close button, rows and source line apart, the
/// rows and the source line inside the panel with a margin, their texts inside them, the title
/// on the gold strip.
void expectPopupFits(const Popup& popup, const engine::Rect& visible);
/// Both plate texts inside the visible area less 8 points each side and inside their plates;
/// the plates and the trophy inside the visible area.
void expectResultFits(const ResultScreen& result, const engine::Rect& visible);
/// The card inside the visible area and its texts apart and inside it.
void expectAdCardFits(const plugins::AdHouseCard& card, const engine::Rect& visible);
/// The band across the top; the play, settings and shop buttons and the daily and statistics
/// pills inside the visible area above the banner strip and off the band, the pills clear of
/// every other button; the title's tiles that have arrived inside the band, apart.
void expectTitleFits(const SplashScene& title, const engine::Rect& visible);
/// The header band across the top with its texts inside it, apart; the list between the banner
/// strip and the band, across the visible width; every item across the middle of the list, its
/// title, count and marks inside it and apart.
void expectListScreenFits(const engine::Sprite& header, const engine::ListView& list, const engine::Rect& visible);
/// The banner across the bottom of the visible area, kHeight tall, its text inside it.
void expectBannerFits(const plugins::AdBanner& banner, const engine::Rect& visible);
/// The skip box in the visible area's top-right corner; the texts in its middle.
void expectVideoCardFits(const plugins::RewardedVideoCard& card, const engine::Rect& visible);

} // namespace layout_checks
