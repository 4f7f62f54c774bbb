#pragma once

#include "PlayOptions.hpp"
#include "engine/core/Color.hpp"

#include <cstddef>

/// The colours and text sizes the screens draw with, as the player's options ask: the game's own
/// look; a dark theme (dark backgrounds, light letters and text); high contrast (marks told apart
/// by outline and by colour-blind-safe colours, every text at 4.5:1 at least against what it
/// stands on); large text (1.3 times). A plain value; screens read Theme::current() as they are
/// built.
class Theme {
public:
    /// Large text's factor on the texts that grow (as far as they fit).
    static constexpr float kLargeTextScale = 1.3f;
    /// How many found-word colours high contrast cycles through.
    static constexpr std::size_t kBandColourCount = 7;

    /// The theme of the running game's options.
    [[nodiscard]] static Theme current();
    /// The game's own look: no option on.
    Theme() = default;
    explicit Theme(const PlayOptions& options);

    [[nodiscard]] bool isDark() const;
    [[nodiscard]] bool isHighContrast() const;
    [[nodiscard]] bool isLargeText() const;
    /// 1, or kLargeTextScale with large text.
    [[nodiscard]] float textScale() const;

    // --- Menus and popups --------------------------------------------------------------------

    /// The menu screens' layer (white at 240 of 255, or a deep indigo).
    [[nodiscard]] engine::Color4B screenColour() const;
    /// The tint of the background pictures (bands, panels, the result's backdrop): white keeps
    /// them as drawn; the dark theme darkens them.
    [[nodiscard]] engine::Color3B pictureTint() const;
    /// The tint of the coloured bars of lists and popups: darkened where their white titles
    /// must stand out at 4.5:1 (high contrast, dark).
    [[nodiscard]] engine::Color3B barTint() const;
    /// The colour of text on a bar or a header band (white).
    [[nodiscard]] engine::Color4B barTextColour() const;
    /// A popup's title on its gold strip: black, or light on the darkened strip.
    [[nodiscard]] engine::Color4B headingColour() const;
    /// Text on a menu screen's layer: a dark slate, or light on the dark layer.
    [[nodiscard]] engine::Color4B screenTextColour() const;
    /// Small print on a popup's panel: a dark grey-violet, or light on the darkened panel.
    [[nodiscard]] engine::Color4B panelTextColour() const;

    // --- The puzzle --------------------------------------------------------------------------

    /// The grid's backdrop: white at 90 %, or near black.
    [[nodiscard]] engine::Color4F gridBackdrop() const;
    [[nodiscard]] engine::Color4F gridLineColour() const;
    /// The letters: black, or light on the dark grid.
    [[nodiscard]] engine::Color4B letterColour() const;
    /// The background's indigo and its stripes.
    [[nodiscard]] engine::Color4F stripeBackground() const;
    [[nodiscard]] engine::Color4F stripeColour() const;
    /// The band of the drag in progress.
    [[nodiscard]] engine::Color4F selectionFill() const;
    [[nodiscard]] engine::Color4F selectionOutline() const;
    /// Whether the drag's band is outlined with dashes (high contrast), not a solid line.
    [[nodiscard]] bool dashedSelection() const;
    /// The band of the `index`-th word found in this visit (red in the game's own look; one of
    /// the colour-blind-safe colours with high contrast), and of one found before the puzzle was
    /// saved (turquoise, or a colour of the same cycle).
    [[nodiscard]] engine::Color4F foundFill(std::size_t index) const;
    [[nodiscard]] engine::Color4F restoredFill(std::size_t index) const;
    /// The outline of a found band: grey, or solid black (white on the dark grid) with high
    /// contrast.
    [[nodiscard]] engine::Color4F foundOutline() const;
    /// The outline's width in points.
    [[nodiscard]] float foundOutlineWidth() const;

private:
    bool m_dark = false;
    bool m_highContrast = false;
    bool m_largeText = false;
};
