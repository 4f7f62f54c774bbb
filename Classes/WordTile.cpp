#include "WordTile.hpp"

#include "RandomSource.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/actions/RotateTo.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Label.hpp"

#include <cstddef>
#include <utility>

namespace {

std::unique_ptr<WordTile> tileOf(const std::string& imageFile) {
    auto tile = std::make_unique<WordTile>();
    return tile->initWithFile(imageFile) ? std::move(tile) : nullptr;
}

} // namespace

std::unique_ptr<WordTile> WordTile::create(const std::string& imageFile, const std::string& letter, engine::Size size,
                                           float fontSize) {
    auto tile = tileOf(imageFile);
    if (tile) {
        tile->setUpLetter(letter, size, fontSize);
    }
    return tile;
}

std::unique_ptr<WordTile> WordTile::create(const std::string& imageFile, const std::string& letter,
                                           engine::Color3B color, engine::Size size, float fontSize) {
    auto tile = tileOf(imageFile);
    if (tile) {
        tile->setUpTintedLetter(letter, color, size, fontSize);
    }
    return tile;
}

std::unique_ptr<WordTile> WordTile::create(const std::string& imageFile, engine::Size size) {
    auto tile = tileOf(imageFile);
    if (tile) {
        tile->setUpSize(size);
    }
    return tile;
}

WordTile::WordTile() {
    AnimationHandler::fillDirectionTables(directionAngles, directionVectors);
}

WordTile::~WordTile() = default;

void WordTile::setUpSize(engine::Size size) {
    const engine::Size content = getContentSize();
    setScale(size.width / content.width, size.height / content.height);
}

void WordTile::setUpLetter(const std::string& letter, engine::Size size, float fontSize) {
    setUpSize(size);
    // The label is scaled with the tile, so this makes the letter show at fontSize across.
    const float k = getScaleX();
    auto label = engine::Label::create();
    label->setString(letter);
    label->setSystemFontSize(fontSize / k);
    const engine::Size content = getContentSize();
    label->setPosition(content.width / 2.0f, content.height / 2.0f);
    letterLabel = addChild(std::move(label));
}

void WordTile::setUpTintedLetter(const std::string& letter, engine::Color3B color, engine::Size size, float fontSize) {
    setColor(color);
    setUpLetter(letter, size, fontSize);
}

void WordTile::animate(Direction direction, float distance, float moveDuration, float rotateDuration, float rotateAngle,
                       std::unique_ptr<engine::CallFunc> onEnd, bool removeOnEnd) {
    if (!onEnd) {
        onEnd = engine::CallFunc::create(
            [this, removeOnEnd](engine::Node* node) { doRemoveFromParentAndCleanupOnMoveEnd(node, removeOnEnd); });
    }
    const int index = static_cast<int>(direction);
    engine::Vec2 unit = engine::Vec2::Zero;
    if (index >= 0 && index < AnimationHandler::kDirectionCount) {
        unit = directionVectors[static_cast<std::size_t>(index)];
    } else {
        engine::Log::write("ANIMATION", "tile direction outside 0..15; no move");
    }
    auto move = engine::MoveBy::create(moveDuration, unit * distance);
    auto rotate = engine::RotateTo::create(rotateDuration, rotateAngle);
    runAction(engine::Sequence::createWithTwoActions(
        engine::Spawn::createWithTwoActions(std::move(move), std::move(rotate)), std::move(onEnd)));
}

void WordTile::animateInTwoDir(Direction firstDirection, Direction secondDirection, float firstDistance,
                               float secondDistance, float firstMoveDuration, float secondMoveDuration,
                               float firstRotateDuration, float secondRotateDuration, float firstAngle,
                               float secondAngle, bool removeOnEnd) {
    auto secondLeg = engine::CallFunc::create([this, secondDirection, secondDistance, secondMoveDuration,
                                               secondRotateDuration, secondAngle, removeOnEnd](engine::Node*) {
        onAnimationOneEnd(secondDirection, secondDistance, secondMoveDuration, secondRotateDuration, secondAngle,
                          removeOnEnd);
    });
    animate(firstDirection, firstDistance, firstMoveDuration, firstRotateDuration, firstAngle, std::move(secondLeg),
            removeOnEnd);
}

void WordTile::onAnimationOneEnd(Direction direction, float distance, float moveDuration, float rotateDuration,
                                 float rotateAngle, bool removeOnEnd) {
    animate(direction, distance, moveDuration, rotateDuration, rotateAngle, nullptr, removeOnEnd);
}

void WordTile::doRemoveFromParentAndCleanupOnMoveEnd(engine::Node* node, bool remove) {
    if (remove && node != nullptr) {
        node->removeFromParent();
    }
}

int WordTile::getRandomDirection() {
    return AnimationHandler::getRandomDirection(RandomSource::processSource());
}

engine::Label* WordTile::getLetterLabel() const {
    return letterLabel;
}

const AnimationHandler::VectorTable& WordTile::getDirectionVectors() const {
    return directionVectors;
}
