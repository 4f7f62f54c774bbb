#pragma once

#include "Glossary.hpp"
#include "WordObject.hpp"
#include "engine/core/Rect.hpp"
#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DrawNode;
class Label;
class ListView;
} // namespace engine

/// The words of a finished puzzle with their meanings, for the result screens: a card of the
/// popups' look (CardFrame) with a heading line (by default, that it can be held), over a
/// scrolling list (ListView) of one row per word, the word above its meaning. While a finger is
/// on the list the screen can tell (isHeld), and hears when it lets go. Its node's origin is the card's bottom-left
/// corner. Given where it goes (setPlacement), it lays itself out again when the view changes (a
/// turn of the phone), after its screen has, keeping its rows and how far they are scrolled;
/// where the new shape leaves no room it hides until one does.
class ResultWordList : public engine::Node {
public:
    /// One row: a word and what the glossary says of it.
    struct Entry {
        std::string word;
        Glossary::Lookup lookup;
    };

    /// The heading of the result screen's list, which the screen leaves unless it is held.
    static constexpr const char* kHeading = "Hold the list to keep reading";
    /// What a row says instead of a meaning.
    static constexpr const char* kNoMeaningText = "(no meaning in the glossary)";
    static constexpr const char* kNotArrivedText = "(meaning still on its way)";
    static constexpr float kHeadingFontSize = 7.0f;
    static constexpr float kWordFontSize = 9.0f;
    static constexpr float kMeaningFontSize = 8.0f;
    /// Points between the frame's outer edge and what is inside it.
    static constexpr float kPadding = 6.0f;
    /// The least room the list is shown in, in points: smaller, not a line of a meaning would
    /// show beside the heading.
    static constexpr float kLeastWidth = 90.0f;
    static constexpr float kLeastHeight = 44.0f;
    /// Points kept between the card and the room's edges and what it must not cover.
    static constexpr float kMargin = 4.0f;

    /// A card listing `entries` under `heading`, laid out by layOut().
    [[nodiscard]] static std::unique_ptr<ResultWordList> create(std::vector<Entry> entries,
                                                                std::string heading = kHeading);

    explicit ResultWordList(std::vector<Entry> entries, std::string heading = kHeading);

    /// One row per word of `words`, in their order, with what the glossary says of each in
    /// `category` now.
    [[nodiscard]] static std::vector<Entry> entriesFor(std::string_view category, const std::vector<WordObject>& words);

    /// Sizes the card to `box` (scene points of its parent) and lays the rows out in it.
    void layOut(const engine::Rect& box);
    /// Where the card goes now (none: no room for it), asked whenever it lays itself out; lays it
    /// out there.
    void setPlacement(std::function<std::optional<engine::Rect>()> placement);
    /// Replaces the rows (the glossary arrived), keeping the card's place.
    void setEntries(std::vector<Entry> entries);
    /// Until the glossary has arrived (the browser loads it after the first frame), looks twice
    /// a second whether it has, then looks the rows' words up again in `category`. Nothing to
    /// do when it is there already.
    void followGlossary(std::string category);

    /// Whether a finger is on the list now.
    [[nodiscard]] bool isHeld() const;
    /// Called when a finger that was on the list leaves it (lifted or taken away).
    void setOnRelease(std::function<void()> onRelease);

    [[nodiscard]] const std::vector<Entry>& getEntries() const;
    [[nodiscard]] engine::ListView* getListView() const;

    /// The largest free part of `room` beside the boxes in `taken` (the screen's plates): above,
    /// below, left or right of all of them, kMargin inside the room and away from them; none
    /// when no such part is at least kLeastWidth x kLeastHeight.
    [[nodiscard]] static std::optional<engine::Rect> placeFor(const engine::Rect& room,
                                                              const std::vector<engine::Rect>& taken);

protected:
    /// Lays the card out again where its placement says.
    void onViewChanged() override;

private:
    /// The rows made anew for the list's width, scrolled to `offset` as far as they reach.
    void fillRows(float offset);
    /// Looks the words up again once the glossary has arrived; see followGlossary.
    void checkGlossaryArrived();

    std::vector<Entry> m_entries;
    std::string m_headingText;
    std::string m_category;
    engine::Rect m_box;
    engine::DrawNode* m_frame = nullptr;
    engine::Label* m_heading = nullptr;
    engine::ListView* m_list = nullptr;
    bool m_held = false;
    std::function<void()> m_onRelease;
    std::function<std::optional<engine::Rect>()> m_placement;
};
