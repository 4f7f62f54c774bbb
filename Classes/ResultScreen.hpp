#pragma once

#include "ResultWordList.hpp"
#include "engine/ui/LayerColor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
} // namespace engine

/// The level-complete screen. As it is built it records the finished grid in the category's
/// progress and advances the stored grid choice to the next grid size; it celebrates with two text
/// plates and a trophy for about 3.9 s, then fades to a new game screen (after an in-game ad
/// request) or, after the 12 x 12 grid, to the category screen. Where the plates leave room it
/// lists the finished puzzle's words with their meanings (ResultWordList): a finger on that list
/// holds the fade until it lets go, so the player can keep reading; nothing else takes a touch,
/// and the back key is ignored. The trophy is drawn over the plates, so at its largest it shows
/// whole. When the view changes (a turn, a resized window) the screen lays itself out again for
/// the new visible area, its animations going on where they are.
class ResultScreen : public engine::LayerColor {
public:
    /// A new scene holding a new result screen (the game screen replaces itself with it at once).
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new screen with its set-up run, or nullptr when the colour layer cannot be set up.
    [[nodiscard]] static std::unique_ptr<ResultScreen> create();

    ResultScreen();
    ~ResultScreen() override;

    /// Builds the plates, texts and trophy, writes the next grid's keys, starts the chain. False
    /// only when the colour layer (or the director's settings store) is missing.
    bool init() override;

    /// The upper text for the stored "level-mode" ("Grid 7 Complete !!!").
    [[nodiscard]] std::string getCurrentLevelText();
    /// The lower text; also sets the next mode and grid row and writes the next grid's keys.
    [[nodiscard]] std::string getNextLevelText();

    // The animation chain, in the order it runs. The animate* steps ignore their argument (the
    // delay of a one-off step); the on*End steps get the node that finished and whether their
    // first part is next.
    void animateLevelText1(float delay);
    void onScaleAnimationEndForText1(engine::Node* node, bool first);
    void animateResult(float delay);
    void onScaleAnimationEnd(engine::Node* node, bool first);
    void animateLevelText2(float delay);
    void onScaleAnimationEndForText2(engine::Node* node, bool first);
    void startSpriteAnimation();
    void onSpriteRotateAnimationEnd(engine::Node* node, bool first);

    /// The mode after the finished one ("Grid-5" after "Grid-12"); empty before the set-up.
    [[nodiscard]] const std::string& getNextLevelMode() const;
    /// The stored "gridsize" plus 1.
    [[nodiscard]] int getNextGridRow() const;
    [[nodiscard]] engine::Sprite* getTrophySprite() const;
    [[nodiscard]] engine::Label* getCurrentLevelLabel() const;
    [[nodiscard]] engine::Label* getNextLevelLabel() const;
    /// The list of the puzzle's words and meanings, or nullptr when the record held none; hidden
    /// while the screen's shape leaves no room for it.
    [[nodiscard]] ResultWordList* getWordList() const;

    /// The final text after the last grid of the last category.
    static constexpr const char* kAllCategoriesFinished = "Congratulations...All Category Finished !!!";
    /// The trophy's z-order, above the plates' (0).
    static constexpr int kTrophyZOrder = 1;

protected:
    void onViewChanged() override;

private:
    /// Marks the finished grid ("level-mode" of "level-number") in the category's progress;
    /// runs before the next grid's keys replace the mode.
    void recordFinishedGrid();
    /// A plate's text in the theme's colour, at 14 points (larger with large text).
    [[nodiscard]] static std::unique_ptr<engine::Label> makePlateLabel(const std::string& text);
    /// Wraps a label of `plate` (already scaled; font size 14, or larger with large text) only when it is a fifth wider
    /// than the plate, and returns the scale that shows it at most at its natural size and small enough that at 1.5
    /// times that (the top of its pulse) it stays inside the plate less 8 points on each side.
    [[nodiscard]] static float fitPlateLabel(engine::Label& label, const engine::Sprite& plate);
    /// The background, the trophy, the plates and their texts for the visible area as it is now;
    /// a text in the middle of its pulse goes on from the same share of it.
    void layout();
    /// Gives `label` the scale `base` times how far it is through its pulse, measured from `was`
    /// (0: not laid out yet).
    static void rescalePlateLabel(engine::Label& label, float base, float was);
    /// Fades to the next puzzle, or to the category screen after the 12 x 12 grid.
    void leaveScreen();
    /// Leaves now, or when the finger on the word list lets go.
    void leaveWhenNotHeld();
    /// The words of the puzzle just finished (the record stored at completion, found words
    /// first) with what the glossary says of them; read before the next grid's keys are written.
    [[nodiscard]] static std::vector<ResultWordList::Entry> finishedWords();
    /// Adds the word list where the plates leave room for it (none where they leave too little).
    void addWordList(std::vector<ResultWordList::Entry> entries);
    /// Where the word list goes on the current visible area: beside the plates, above the
    /// banner strip; none where they leave too little room.
    [[nodiscard]] std::optional<engine::Rect> wordListPlace() const;

    engine::Sprite* trophySprite = nullptr;
    engine::Sprite* currentLevelSprite = nullptr;
    engine::Sprite* nextLevelSprite = nullptr;
    engine::Label* currentLevelLabel = nullptr;
    engine::Label* nextLevelLabel = nullptr;
    std::string nextLevelMode;
    int nextGridRow = 0;
    engine::Sprite* m_background = nullptr;
    // The plate texts' scales before their pulses, as last laid out.
    float m_currentLabelBase = 0.0f;
    float m_nextLabelBase = 0.0f;

    ResultWordList* m_wordList = nullptr;
    // Set when the chain ended while a finger was on the list: it leaves when the finger does.
    bool m_leaveOnRelease = false;
    bool m_left = false;
};
