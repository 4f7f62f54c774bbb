#include "AnimationHandler.hpp"

#include "RandomSource.hpp"
#include "ServiceInstance.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/actions/RotateTo.hpp"
#include "engine/actions/ScaleBy.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Node.hpp"

#include <cmath>
#include <cstddef>
#include <new>
#include <string>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLastDirection = AnimationHandler::kDirectionCount - 1;

void runOrLog(engine::Node* node, std::unique_ptr<engine::FiniteTimeAction> action) {
    if (node == nullptr) {
        engine::Log::write("ANIMATION", "no node to animate");
        return;
    }
    node->runAction(std::move(action));
}

} // namespace

void AnimationHandler::fillDirectionTables(AngleTable& angles, VectorTable& vectors) {
    for (int index = 0; index < kDirectionCount; ++index) {
        const auto i = static_cast<std::size_t>(index);
        angles[i] = static_cast<float>(kDirectionDegrees[i] * kPi / 180.0);
        vectors[i] = engine::Vec2{std::cos(angles[i]), std::sin(angles[i])};
    }
}

AnimationHandler* AnimationHandler::getInstance() {
    return ServiceInstance<AnimationHandler>::get("ANIMATION", [] { return new (std::nothrow) AnimationHandler(); });
}

AnimationHandler::AnimationHandler() {
    fillDirectionTables(directionAngles, directionVectors);
}

void AnimationHandler::animate(engine::Node* widget, Direction direction, float distance, float moveDuration,
                               float rotateDuration, float rotateAngle, std::unique_ptr<engine::CallFunc> onEnd,
                               bool removeOnEnd) {
    if (!onEnd) {
        onEnd = defaultEndStep(removeOnEnd);
    }
    auto move = engine::MoveBy::create(moveDuration, getDirectionVector(direction) * distance);
    auto rotate = engine::RotateTo::create(rotateDuration, rotateAngle);
    runOrLog(widget, engine::Sequence::createWithTwoActions(
                         engine::Spawn::createWithTwoActions(std::move(move), std::move(rotate)), std::move(onEnd)));
}

void AnimationHandler::animateInTwoDir(engine::Node* widget, Direction firstDirection, Direction secondDirection,
                                       float firstDistance, float secondDistance, float firstMoveDuration,
                                       float secondMoveDuration, float firstRotateDuration, float secondRotateDuration,
                                       float firstAngle, float secondAngle, bool removeOnEnd) {
    auto secondLeg = engine::CallFunc::create([this, secondDirection, secondDistance, secondMoveDuration,
                                               secondRotateDuration, secondAngle, removeOnEnd](engine::Node* node) {
        onAnimationOneEnd(node, secondDirection, secondDistance, secondMoveDuration, secondRotateDuration, secondAngle,
                          removeOnEnd);
    });
    animate(widget, firstDirection, firstDistance, firstMoveDuration, firstRotateDuration, firstAngle,
            std::move(secondLeg), removeOnEnd);
}

void AnimationHandler::onAnimationOneEnd(engine::Node* widget, Direction direction, float distance, float moveDuration,
                                         float rotateDuration, float rotateAngle, bool removeOnEnd) {
    animate(widget, direction, distance, moveDuration, rotateDuration, rotateAngle, nullptr, removeOnEnd);
}

void AnimationHandler::scaleAnimation(engine::Node* node, float scaleX, float scaleY, float duration,
                                      std::unique_ptr<engine::CallFunc> onEnd, bool removeOnEnd) {
    if (!onEnd) {
        onEnd = defaultEndStep(removeOnEnd);
    }
    runOrLog(node, engine::Sequence::createWithTwoActions(engine::ScaleBy::create(duration, scaleX, scaleY),
                                                          std::move(onEnd)));
}

void AnimationHandler::scaleOnTopOfAnother(engine::Node* node, float firstScaleX, float firstScaleY,
                                           float firstDuration, float secondScaleX, float secondScaleY,
                                           float secondDuration, bool removeOnEnd) {
    auto secondStep =
        engine::CallFunc::create([this, secondScaleX, secondScaleY, secondDuration, removeOnEnd](engine::Node* target) {
            onScaleOneEnd(target, secondScaleX, secondScaleY, secondDuration, removeOnEnd);
        });
    scaleAnimation(node, firstScaleX, firstScaleY, firstDuration, std::move(secondStep), removeOnEnd);
}

void AnimationHandler::onScaleOneEnd(engine::Node* node, float scaleX, float scaleY, float duration, bool removeOnEnd) {
    scaleAnimation(node, scaleX, scaleY, duration, nullptr, removeOnEnd);
}

void AnimationHandler::scaleOnTopOfAnotherWithCallback(engine::Node* node, float scaleX, float scaleY, float duration,
                                                       bool removeOnEnd, std::unique_ptr<engine::CallFunc> onEnd) {
    scaleAnimation(node, scaleX, scaleY, duration, std::move(onEnd), removeOnEnd);
}

void AnimationHandler::rotateWithCallback(engine::Node* node, float angle, float /*ignored*/, float duration,
                                          std::unique_ptr<engine::CallFunc> onEnd) {
    auto rotate = engine::RotateTo::create(duration, angle);
    if (!onEnd) {
        runOrLog(node, std::move(rotate));
        return;
    }
    runOrLog(node, engine::Sequence::createWithTwoActions(std::move(rotate), std::move(onEnd)));
}

void AnimationHandler::doRemoveFromParentAndCleanupOnMoveEnd(engine::Node* node, bool remove) {
    if (remove && node != nullptr) {
        node->removeFromParent();
    }
}

int AnimationHandler::getRandomDirection() {
    return getRandomDirection(RandomSource::processSource());
}

int AnimationHandler::getRandomDirection(RandomSource& random) {
    return random.getRandomPoint(0, kLastDirection);
}

const AnimationHandler::AngleTable& AnimationHandler::getDirectionAngles() const {
    return directionAngles;
}

const AnimationHandler::VectorTable& AnimationHandler::getDirectionVectors() const {
    return directionVectors;
}

engine::Vec2 AnimationHandler::getDirectionVector(Direction direction) const {
    const int index = static_cast<int>(direction);
    if (index < 0 || index > kLastDirection) {
        // No caller passes one; a stray value must not read past the table.
        engine::Log::write("ANIMATION", "direction " + std::to_string(index) + " is not one of 0..15; no move");
        return engine::Vec2::Zero;
    }
    return directionVectors[static_cast<std::size_t>(index)];
}

std::unique_ptr<engine::CallFunc> AnimationHandler::defaultEndStep(bool removeOnEnd) {
    return engine::CallFunc::create(
        [this, removeOnEnd](engine::Node* node) { doRemoveFromParentAndCleanupOnMoveEnd(node, removeOnEnd); });
}
