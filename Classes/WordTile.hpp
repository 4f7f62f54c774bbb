#pragma once

#include "AnimationHandler.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Size.hpp"
#include "engine/scene/Sprite.hpp"

#include <memory>
#include <string>

namespace engine {
class CallFunc;
class Label;
class Node;
} // namespace engine

/// A tile picture scaled to an exact size on screen, optionally with one letter centred on it,
/// that moves and turns itself with the animation helper's recipe. The content size stays the
/// picture's own; the scale makes it cover the size asked for, and the letter (a child) is
/// scaled with it.
class WordTile : public engine::Sprite {
public:
    /// The same sixteen directions as the animation helper's.
    using Direction = AnimationHandler::Direction;

    /// A tile of `imageFile` covering `size`, with `letter` in the system font showing at
    /// `fontSize` horizontally; nullptr when the picture cannot be loaded.
    [[nodiscard]] static std::unique_ptr<WordTile> create(const std::string& imageFile, const std::string& letter,
                                                          engine::Size size, float fontSize);
    /// As above with the picture tinted by `color`.
    [[nodiscard]] static std::unique_ptr<WordTile> create(const std::string& imageFile, const std::string& letter,
                                                          engine::Color3B color, engine::Size size, float fontSize);
    /// A letterless tile covering `size`; nullptr when the picture cannot be loaded.
    [[nodiscard]] static std::unique_ptr<WordTile> create(const std::string& imageFile, engine::Size size);

    WordTile();
    ~WordTile() override;

    /// Scales the picture to cover `size` exactly.
    void setUpSize(engine::Size size);
    /// setUpSize, then the letter label at the centre with font size fontSize / x scale.
    void setUpLetter(const std::string& letter, engine::Size size, float fontSize);
    /// Tints the picture, then setUpLetter.
    void setUpTintedLetter(const std::string& letter, engine::Color3B color, engine::Size size, float fontSize);

    /// Moves along `direction` by `distance` in moveDuration while turning to rotateAngle
    /// degrees in rotateDuration, then runs onEnd; without onEnd the tile is removed exactly
    /// when removeOnEnd is true.
    void animate(Direction direction, float distance, float moveDuration, float rotateDuration, float rotateAngle,
                 std::unique_ptr<engine::CallFunc> onEnd, bool removeOnEnd);
    /// Two legs of animate, the second from where the first ended; removal only after it.
    void animateInTwoDir(Direction firstDirection, Direction secondDirection, float firstDistance, float secondDistance,
                         float firstMoveDuration, float secondMoveDuration, float firstRotateDuration,
                         float secondRotateDuration, float firstAngle, float secondAngle, bool removeOnEnd);
    /// Starts the second leg, with the default end step.
    void onAnimationOneEnd(Direction direction, float distance, float moveDuration, float rotateDuration,
                           float rotateAngle, bool removeOnEnd);
    /// The default end step: removes `node` from its parent when `remove` is true.
    void doRemoveFromParentAndCleanupOnMoveEnd(engine::Node* node, bool remove);
    /// A direction 0..15 from the process's random source.
    [[nodiscard]] int getRandomDirection();

    /// The letter, or nullptr for a letterless tile.
    [[nodiscard]] engine::Label* getLetterLabel() const;
    [[nodiscard]] const AnimationHandler::VectorTable& getDirectionVectors() const;

private:
    engine::Label* letterLabel = nullptr;
    AnimationHandler::AngleTable directionAngles{};
    AnimationHandler::VectorTable directionVectors{};
};
