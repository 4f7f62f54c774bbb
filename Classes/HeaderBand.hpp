#pragma once

#include "Stage.hpp"

#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The header of the calendar, the daily's result and the statistics: the title band picture
/// stretched over the top 30 % of the visible area, a title in white and an optional subtitle
/// under it, in the theme's colours. Made once, placed again for every visible area (a turned phone, a resized window).
class HeaderBand {
public:
    /// The band's share of the visible height.
    static constexpr float kShare = 0.3f;
    static constexpr float kTitleFontSize = 20.0f;
    static constexpr float kSubtitleFontSize = 8.0f;

    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeBand();
    /// A label in the system font: white (for the band and the pills), or the theme's text colour
    /// on the screen's layer.
    [[nodiscard]] static std::unique_ptr<engine::Label> makeText(const std::string& text, float fontSize,
                                                                 bool white = false);
    /// Stretches `band` over the top share of `area`.
    static void placeBand(engine::Sprite& band, const Stage::Area& area);
    /// Centres `title` on the band, and `subtitle` (when there is one) under it, each shrunk to
    /// the band's width when it is wider.
    static void placeTitles(engine::Label& title, engine::Label* subtitle, const Stage::Area& area);
    /// The band's lower edge.
    [[nodiscard]] static float bottom(const Stage::Area& area);
    /// Shrinks `label` to `widest` points when its text is wider, else shows it at its size.
    static void fitWidth(engine::Label& label, float widest);
};
