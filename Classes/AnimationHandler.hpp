#pragma once

#include "engine/core/Vec2.hpp"

#include <array>
#include <memory>

namespace engine {
class CallFunc;
class Node;
} // namespace engine

class RandomSource;

/// Canned animations for any node: a straight move in one of sixteen directions while turning
/// to an angle, the same in two legs, a scale step with an optional second step, and a rotation
/// followed by a callback. Each ends with a callback action; when the caller gives none, the end
/// step can take the node off the scene. No easing anywhere.
class AnimationHandler {
public:
    /// The sixteen move directions; the angle of each is in the table of directionAngles.
    enum class Direction {
        LEFT = 0,
        RIGHT = 1,
        UP = 2,
        DOWN = 3,
        LEFT_UP = 4,
        LEFT_UP_STEEP = 5,
        LEFT_UP_FLAT = 6,
        LEFT_DOWN = 7,
        LEFT_DOWN_FLAT = 8,
        LEFT_DOWN_STEEP = 9,
        RIGHT_UP = 10,
        RIGHT_UP_STEEP = 11,
        RIGHT_UP_FLAT = 12,
        RIGHT_DOWN = 13,
        RIGHT_DOWN_FLAT = 14,
        RIGHT_DOWN_STEEP = 15,
    };
    static constexpr int kDirectionCount = 16;
    using AngleTable = std::array<float, kDirectionCount>;
    using VectorTable = std::array<engine::Vec2, kDirectionCount>;

    /// The angle of each direction in degrees, counter-clockwise from the positive x axis.
    static constexpr std::array<int, kDirectionCount> kDirectionDegrees = {180, 0,   90, 270, 135, 112, 158, 225,
                                                                           202, 248, 45, 68,  22,  315, 338, 292};

    /// Fills the radian angles (degrees x pi / 180, rounded to single precision) and their unit
    /// vectors (single-precision cosine and sine of those angles).
    static void fillDirectionTables(AngleTable& angles, VectorTable& vectors);

    /// The one helper, made on first use and kept until the process ends. An allocation failure
    /// ends the process with "FATAL: Not enough memory".
    [[nodiscard]] static AnimationHandler* getInstance();

    AnimationHandler();
    AnimationHandler(const AnimationHandler&) = delete;
    AnimationHandler& operator=(const AnimationHandler&) = delete;

    /// Runs sequence(spawn(move-by distance along the direction in moveDuration, rotate-to
    /// rotateAngle degrees in rotateDuration), onEnd) on `widget`. Without onEnd the end step
    /// removes the widget exactly when removeOnEnd is true; with one, removeOnEnd has no effect.
    void animate(engine::Node* widget, Direction direction, float distance, float moveDuration, float rotateDuration,
                 float rotateAngle, std::unique_ptr<engine::CallFunc> onEnd, bool removeOnEnd);
    /// Two legs: the first with the first values, then (from wherever it ended) the second. The
    /// widget can be removed only after the second leg.
    void animateInTwoDir(engine::Node* widget, Direction firstDirection, Direction secondDirection, float firstDistance,
                         float secondDistance, float firstMoveDuration, float secondMoveDuration,
                         float firstRotateDuration, float secondRotateDuration, float firstAngle, float secondAngle,
                         bool removeOnEnd);
    /// Starts the second leg of animateInTwoDir, with the default end step.
    void onAnimationOneEnd(engine::Node* widget, Direction direction, float distance, float moveDuration,
                           float rotateDuration, float rotateAngle, bool removeOnEnd);
    /// Runs sequence(scale-by(duration, scaleX, scaleY), onEnd) on `node`; the default end step as
    /// in animate.
    void scaleAnimation(engine::Node* node, float scaleX, float scaleY, float duration,
                        std::unique_ptr<engine::CallFunc> onEnd, bool removeOnEnd);
    /// Two scale steps, the second multiplying the result of the first; removal only after the
    /// second.
    void scaleOnTopOfAnother(engine::Node* node, float firstScaleX, float firstScaleY, float firstDuration,
                             float secondScaleX, float secondScaleY, float secondDuration, bool removeOnEnd);
    /// Starts the second step of scaleOnTopOfAnother, with the default end step.
    void onScaleOneEnd(engine::Node* node, float scaleX, float scaleY, float duration, bool removeOnEnd);
    /// scaleAnimation with the last two arguments the other way round.
    void scaleOnTopOfAnotherWithCallback(engine::Node* node, float scaleX, float scaleY, float duration,
                                         bool removeOnEnd, std::unique_ptr<engine::CallFunc> onEnd);
    /// Runs sequence(rotate-to(duration, angle), onEnd) on `node`, or the rotation alone without
    /// onEnd. The third argument has no effect.
    void rotateWithCallback(engine::Node* node, float angle, float ignored, float duration,
                            std::unique_ptr<engine::CallFunc> onEnd);
    /// The default end step: takes the node off its parent (with clean-up) when `remove` is true.
    void doRemoveFromParentAndCleanupOnMoveEnd(engine::Node* node, bool remove);

    /// A direction 0..15 drawn from the process's random source.
    [[nodiscard]] int getRandomDirection();
    /// A direction 0..15 drawn uniformly from `random` (a freshly seeded generator per draw).
    [[nodiscard]] static int getRandomDirection(RandomSource& random);

    [[nodiscard]] const AngleTable& getDirectionAngles() const;
    [[nodiscard]] const VectorTable& getDirectionVectors() const;
    /// The unit vector of a direction; the zero vector (logged) for a value outside 0..15.
    [[nodiscard]] engine::Vec2 getDirectionVector(Direction direction) const;

private:
    [[nodiscard]] std::unique_ptr<engine::CallFunc> defaultEndStep(bool removeOnEnd);

    AngleTable directionAngles{};
    VectorTable directionVectors{};
};
