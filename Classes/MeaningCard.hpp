#pragma once

#include "Glossary.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DrawNode;
class Label;
} // namespace engine

/// The card that tells the meaning of a found word on the game screen: the word in indigo over
/// its meaning, on a card of the popups' look (CardFrame) sized to its text. When the glossary
/// has no meaning for the word, or has not arrived yet, the card says so instead and is brief:
/// its opener takes it away after kBriefSeconds. The card takes no touches; the screen closes it.
/// Its node's origin is the card's bottom-left corner. Given where it goes (setPlacement), it
/// lays itself out again when the view changes (a turn of the phone), after its screen has.
class MeaningCard : public engine::Node {
public:
    /// What the card tells.
    enum class Kind { Meaning, NoMeaning, NotArrived };

    static constexpr const char* kNoMeaningText = "No meaning of this word in the game's glossary.";
    static constexpr const char* kNotArrivedText = "The meanings are still on their way: try again in a moment.";
    /// How long a card without a meaning stays, in seconds.
    static constexpr float kBriefSeconds = 2.5f;
    /// Points kept free between the card and the edges of the room it is given.
    static constexpr float kMargin = 4.0f;
    /// Points between the card and what it tells of.
    static constexpr float kGap = 4.0f;
    /// Points between the frame's outer edge and the text.
    static constexpr float kPadding = 8.0f;
    /// The card is never wider than this, so lines stay short enough to read on a wide screen.
    static constexpr float kMaxWidth = 240.0f;
    static constexpr float kTitleFontSize = 11.0f;
    /// The meaning's size; a meaning too long for the room is set smaller, in half points, down
    /// to the least size.
    static constexpr float kBodyFontSize = 9.0f;
    static constexpr float kLeastBodyFontSize = 6.0f;
    static constexpr float kFontStep = 0.5f;
    /// The z-order its opener adds it at: above the board, the bands and the hint tile, below
    /// the popups.
    static constexpr int kZOrder = 50;

    /// Where a card goes: the part of the screen it may cover, the box of the word's band and
    /// the box of the cell the finger went down on, all in its parent's space.
    struct Placement {
        engine::Rect room;
        engine::Rect word;
        engine::Rect touched;
    };

    /// A card for `word` telling what `lookup` found; laid out by layOut().
    [[nodiscard]] static std::unique_ptr<MeaningCard> create(const std::string& word, const Glossary::Lookup& lookup);

    MeaningCard(std::string word, Kind kind, std::string body);

    /// Sizes the card to its text for `room` (the part of the screen it may cover) and places it
    /// next to `word` (the box of the word's band) where the room has a place above or below it,
    /// else next to `touched` (the cell the finger went down on): placeNear. Called again when
    /// the room changes.
    void layOut(const engine::Rect& room, const engine::Rect& word, const engine::Rect& touched);
    /// Tells the card where it goes now, whenever it lays itself out (its screen's geometry may
    /// have moved), and lays it out there.
    void setPlacement(std::function<Placement()> placement);

    [[nodiscard]] const std::string& getWord() const;
    [[nodiscard]] Kind getKind() const;
    /// The meaning, or the text saying there is none.
    [[nodiscard]] const std::string& getBodyText() const;
    /// Whether the card goes by itself after kBriefSeconds (a card without a meaning).
    [[nodiscard]] bool isBrief() const;
    /// The font size the meaning was set in at the last layOut().
    [[nodiscard]] float getBodyFontSize() const;

    /// Where the bottom-left corner of a card of `size` goes next to `anchor`, centred across
    /// it and kMargin inside `room`: just above it, or just below it where there is no room
    /// above (a finger on the anchor hides what lies below it, so above comes first). None when
    /// neither side has room for the whole card inside `room`.
    [[nodiscard]] static std::optional<engine::Vec2> placeBeside(engine::Size size, const engine::Rect& anchor,
                                                                 const engine::Rect& room);
    /// placeBeside `word`, else beside `touched`, else as close above `touched` as the room
    /// allows (over the word: the room is too short for the card anywhere else).
    [[nodiscard]] static engine::Vec2 placeNear(engine::Size size, const engine::Rect& word,
                                                const engine::Rect& touched, const engine::Rect& room);

protected:
    /// Lays the card out again where its placement says.
    void onViewChanged() override;

private:
    // The left edge of a card `width` wide centred across `anchor`, kept inside `room`.
    [[nodiscard]] static float acrossAnchor(float width, const engine::Rect& anchor, const engine::Rect& room);
    // Sets the texts at `bodySize` for text `width` points wide at most; returns the card's size.
    engine::Size setTexts(float bodySize, float width);

    std::string m_word;
    Kind m_kind;
    std::string m_body;
    float m_bodyFontSize = kBodyFontSize;
    std::function<Placement()> m_placement;
    engine::DrawNode* m_frame = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_text = nullptr;
};
