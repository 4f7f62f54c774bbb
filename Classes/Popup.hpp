#pragma once

#include "engine/core/Size.hpp"
#include "engine/scene/Node.hpp"

namespace engine {
class Button;
class EventDispatcher;
class EventListenerTouchOneByOne;
class Sprite;
class Text;
} // namespace engine

/// The modal frame of the settings and shop popups: it dims the screen, shows a framed
/// background picture with a close button near its top-right corner and swallows every touch
/// aimed at what lies beneath. Its close button, or the back key, closes it: that sends the custom
/// event "popup-close" (while the popup still exists) and then removes it; the back key goes no
/// further. Callers anchor it at its middle, place it at the centre of the visible area and add
/// it to their screen. When the view changes (a turn, a resized window) it lays itself out again
/// for the new visible area and keeps itself at its centre.
class Popup : public engine::Node {
public:
    /// The event every popup's close button sends.
    static constexpr const char* kPopupCloseEvent = "popup-close";
    /// The z-order its opener adds it at, so it stays above whatever the screen adds later (the
    /// title's second row of tiles arrives 0.3 s after the title is built).
    static constexpr int kZOrder = 100;

    ~Popup() override;

    /// Content size = visible size; adds the dimming layer, `background` (80 % x 70 % of the
    /// visible size) with its close button, the swallowing touch listener and the back key's
    /// listener. False only when the node cannot be set up.
    bool init() override;

    /// The close button's handler, and the back key's: dispatches "popup-close", then removes
    /// this popup (it is destroyed at the end of the frame).
    void onCloseButtonCliked(engine::Node* sender);
    /// Concrete popups route their own buttons here; `sender` is the tapped button.
    virtual void onButtonClicked(engine::Node* sender) = 0;

    /// The framed background; concrete popups add their title and buttons to it.
    [[nodiscard]] engine::Sprite* getBackground() const;

    /// A row button in the player's theme: its picture's tint, a white title of `fontSize`
    /// (larger with large text, as far as it stays inside the button).
    static void styleRowButton(engine::Button& button, float fontSize);

protected:
    Popup();

    /// Lays the frame out again (layoutFrame), then the concrete popup's buttons
    /// (layoutContent), and moves the popup to the centre of the new visible area.
    void onViewChanged() override;
    /// Places the concrete popup's own buttons for the frame as laid out now; a concrete popup
    /// calls it at the end of its set-up, and the frame calls it after every change of the view.
    /// Nothing here.
    virtual void layoutContent();

    /// The scale on screen, the same both ways, of `rows` buttons of picture size `picture`
    /// stacked by placeRowButton with `gap` (background units) under and between them: as wide
    /// as the panel less a tenth of it on each side, never larger than the picture, and short
    /// enough that the stack ends a gap below the close button.
    [[nodiscard]] float rowButtonScale(engine::Size picture, int rows, float gap) const;
    /// The gap (background units), at most `largest`, under and between `rows` buttons of picture
    /// size `picture` shown at `screenScale` with which their stack ends a gap below the close
    /// button; 0 when even that leaves no room.
    [[nodiscard]] float rowGap(engine::Size picture, float screenScale, int rows, float largest) const;
    /// The close button's lowest edge, in background units.
    [[nodiscard]] float closeButtonBottom() const;
    /// Shows `button` (a child of the background) at `screenScale` on screen despite the
    /// background's uneven scale, centred across the panel with its lower edge `bottom`
    /// background units above the panel's; returns where its upper edge lies, in the same units.
    float placeRowButton(engine::Button& button, float screenScale, float bottom) const;
    /// The scale on screen, the same both ways, of buttons of picture size `picture` set out in
    /// `rows` x `columns` by placeGridButton with `gap` (background units) between them, the
    /// lowest row `bottom` above the panel's lower edge: each as wide as its share of the panel
    /// less a tenth of it on each side, never larger than the picture, and the stack ending a
    /// gap below `top` (background units) or the close button, whichever is lower.
    [[nodiscard]] float gridButtonScale(engine::Size picture, int rows, int columns, float gap, float bottom,
                                        float top) const;
    /// Shows `button` at `screenScale` in cell (`row` from the bottom, `column` from the left) of
    /// a grid of `columns` columns centred across the panel, rows `gap` apart, the lowest
    /// `bottom` above the panel's lower edge (background units).
    void placeGridButton(engine::Button& button, float screenScale, int row, int column, int columns, float gap,
                         float bottom) const;
    /// Adds the popup's title, black at its own size on screen, centred at (`x`, `inset` below
    /// the top) in background units; moved right only as far as keeps its left edge on the gold
    /// title strip, where a narrow panel (a tall phone's) would put it over the frame.
    engine::Text* addTitle(const char* text, float x, float inset, int zOrder);
    /// Gives the title added by addTitle another text, placed by the same rule.
    void setTitle(const char* text);
    /// The frame and the title in the player's theme: the panel darkened with the dark theme,
    /// the title's colour, its size (larger with large text). Again after an option changed.
    void styleFrame();

    /// The framed background picture, a child of this popup.
    engine::Sprite* background = nullptr;
    /// Swallows touches inside the popup's bounds while it exists.
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    /// The back key, pressed and released over this popup, closes it and reaches nothing else.
    void listenForBackKey(engine::EventDispatcher& dispatcher);
    /// The popup's size, the panel's scale and place, the close button's scale and the title, for
    /// the visible area as it is now.
    void layoutFrame();
    void placeTitle();

    engine::Button* m_closeButton = nullptr;
    engine::Text* m_title = nullptr;
    float m_titleFontSize = 0.0f;
    float m_titleX = 0.0f;
    float m_titleInset = 0.0f;
};
