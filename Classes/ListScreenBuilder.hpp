#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class ListView;
class Sprite;
} // namespace engine

/// The parts the category and the level selection screens share, for a visible area W x H at
/// (ox, oy): a header band over the top 30 % whose texts keep their natural size, and under it a
/// vertical list from 28 points above the bottom (the banner strip) up to the band, parked
/// centred on one edge of the visible area and slid in to the middle; its items are buttons of
/// one of five pictures with a centred title. The place* and fit* calls lay the same parts out
/// again for another visible area (a turned phone), keeping what they show.
class ListScreenBuilder {
public:
    /// Both screens are white layers at 240 of 255 in the game's own look.
    static constexpr engine::Color4B kBackgroundColor{255, 255, 255, 240};
    /// The layer's colour in the player's theme (Theme::screenColour).
    [[nodiscard]] static engine::Color4B backgroundColour();
    static constexpr const char* kSystemFont = "system";
    static constexpr float kHeaderFontSize = 20.0f;
    static constexpr float kItemFontSize = 10.0f;
    static constexpr float kItemCountFontSize = 8.0f;
    static constexpr const char* kMarkImage = "star_blue.png";

    /// The edge a list is parked on, centred on it, until it slides in.
    enum class Edge { Left, Right };

    /// How the shares of W and H (0.7, 0.3) are taken: in single precision, or in double
    /// precision and then stored as floats. The two differ in the last bit on some frames
    /// (1080 x 2400); the category screen takes them in single, the level selection screen in
    /// double precision.
    enum class Precision { Single, Double };

    /// A builder for the director's visible area.
    [[nodiscard]] static ListScreenBuilder forVisibleArea(Precision precision);
    ListScreenBuilder(engine::Vec2 visibleOrigin, engine::Size visibleSize, Precision precision);

    /// The band "background_inkscape_metallic.png", stretched to W x 0.3H with its centre at
    /// (ox + W/2, oy + 0.7H + 0.3H/2).
    [[nodiscard]] std::unique_ptr<engine::Sprite> headerBand() const;
    /// Stretches and places a header band as headerBand() does, and gives every text on it
    /// (addToHeader) the inverse of its new scale.
    void placeHeader(engine::Sprite& band) const;
    /// A header text: the system font at the header size (larger with large text).
    [[nodiscard]] static std::unique_ptr<engine::Label> headerLabel(const std::string& text);
    /// Adds `label` to `band` at `position` in the band's own coordinates, scaled by the
    /// inverse of the band's scale so that it shows at its natural size.
    static engine::Label* addToHeader(engine::Sprite& band, std::unique_ptr<engine::Label> label,
                                      engine::Vec2 position);
    /// Adds header texts to `band` as lines at their natural size, the first on top, each line
    /// right under the one before and the whole stack centred on the band.
    static void addHeaderLines(engine::Sprite& band, const std::vector<std::string>& lines);
    /// Stacks the band's texts again as addHeaderLines does, for its scale and their size now.
    static void placeHeaderLines(engine::Sprite& band);

    /// The list, W x (0.7H - 28), anchored at its centre and parked on `edge` at the height of
    /// (oy + 0.35H + 14); vertical, without a scroll bar, bouncing, items centred across. Its
    /// inner container is W x (listTopPadding + (itemHeight + itemGap) + itemCount x (itemHeight +
    /// itemGap)).
    [[nodiscard]] std::unique_ptr<engine::ListView> list(Edge edge, int itemCount, float listTopPadding,
                                                         float itemHeight, float itemGap) const;
    /// Slides a list parked on `edge` in to the middle: W/2 + 10 towards the middle in 0.2 s,
    /// then 10 back in 0.08 s, turning nowhere and staying on the screen. With reduced motion it
    /// is put in the middle at once.
    void slideIn(engine::ListView* list, Edge edge) const;
    /// Where a list comes to rest once slid in: its centre at (ox + W/2, oy + 0.35H + 14).
    [[nodiscard]] engine::Vec2 listRestingPlace() const;
    /// Sizes a list made by list() for this area, and moves it by as much as its resting place
    /// moved from `before`'s: a list at rest stays at rest, one still sliding in ends up there.
    /// Its items stay where it was scrolled to (as far as the new view lets them).
    void placeList(engine::ListView& list, const ListScreenBuilder& before, int itemCount, float listTopPadding,
                   float itemHeight, float itemGap) const;

    /// An item's size: 0.7W x itemHeight.
    [[nodiscard]] engine::Size itemSize(float itemHeight) const;
    /// Scales an item to itemSize(itemHeight) on a portrait screen; on a landscape one to
    /// itemHeight with its picture's own proportions (stretched to 0.7W its round ends would
    /// become long ellipses). The item's texts are the screen's to fit (fitItemTitle).
    void fitItem(engine::Button& item, float itemHeight) const;
    /// An item button for number n: picture n mod 5 of "level_violet_1.png", "level_blue_2.png",
    /// "level_red_1.png", "level_blue_1.png" and "level_green_2.png", stretched to `size`, with no
    /// pressed or disabled picture.
    [[nodiscard]] static std::unique_ptr<engine::Button> itemButton(engine::Size size, int number);
    /// Adds a title in the system font at the item size (larger with large text, as far as it
    /// fits the item), centred on the button and scaled by the inverse of its scale. The item's
    /// picture takes the theme's bar tint.
    static engine::Label* addItemTitle(engine::Button& button, const std::string& title);
    /// Gives an item's title (or its count) the inverse of the item's scale again, after fitItem.
    static void fitItemTitle(const engine::Button& button, engine::Label& title);
    /// Adds a small text ("3/8") at its natural size inside the button's rounded right end: its
    /// right edge a quarter of the picture's height in from the end, in the picture's units.
    static engine::Label* addItemCount(engine::Button& button, const std::string& text);
    /// Adds the finished mark, "star_blue.png" at 0.64 of the item's height keeping its shape, just
    /// left of the button's `title`.
    static engine::Sprite* addItemMark(engine::Button& button, const engine::Label& title);
    /// Sizes and places a finished mark as addItemMark does, for the button's scale now.
    static void placeItemMark(const engine::Button& button, engine::Sprite& mark, const engine::Label& title);

private:
    [[nodiscard]] bool isLandscape() const;

    engine::Vec2 m_origin;
    engine::Size m_visible;
    Precision m_precision;
    // The shares of the visible area, taken in the builder's precision; the band's height is
    // kept in double, which holds a single-precision one exactly, for its scale.
    float m_headerCentreY;
    double m_headerHeight;
    float m_listHeight;
    float m_listCentreY;
    float m_itemWidth;
};
