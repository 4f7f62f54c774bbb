#include "WordTile.hpp"

#include "EngineTestFixture.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Direction = WordTile::Direction;

class WordTileTest : public EngineTestFixture {
protected:
    WordTileTest() {
        backend().addPicture("tile64.png", 64, 64, false);
        scene = runEmptyScene();
    }

    WordTile* place(std::unique_ptr<WordTile> tile) {
        tile->setPosition(50.0f, 50.0f);
        return scene->addChild(std::move(tile));
    }

    engine::Scene* scene = nullptr;
};

TEST_F(WordTileTest, LetterShowsAtTheFontSizeAcrossAndStretchesWithTheTile) {
    auto tile = WordTile::create("tile64.png", "q", {32.0f, 48.0f}, 20.0f);
    ASSERT_NE(tile, nullptr);
    EXPECT_FLOAT_EQ(tile->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(tile->getScaleY(), 0.75f);
    EXPECT_EQ(tile->getContentSize(), (engine::Size{64.0f, 64.0f}));
    engine::Label* letter = tile->getLetterLabel();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getString(), "q");
    EXPECT_FLOAT_EQ(letter->getSystemFontSize(), 40.0f);
    EXPECT_EQ(letter->getPosition(), (engine::Vec2{32.0f, 32.0f}));
    EXPECT_EQ(letter->getParent(), tile.get());
}

TEST_F(WordTileTest, TheThreeCreateVariants) {
    auto tinted = WordTile::create("tile64.png", "z", engine::Color3B{200, 10, 30}, {20.0f, 20.0f}, 10.0f);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->getColor(), (engine::Color3B{200, 10, 30}));
    ASSERT_NE(tinted->getLetterLabel(), nullptr);
    EXPECT_FLOAT_EQ(tinted->getLetterLabel()->getSystemFontSize(), 32.0f);

    auto plain = WordTile::create("tile64.png", {16.0f, 8.0f});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getLetterLabel(), nullptr);
    EXPECT_EQ(plain->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 0.125f);

    EXPECT_EQ(WordTile::create("missing.png", "a", {20.0f, 20.0f}, 10.0f), nullptr);
    EXPECT_EQ(WordTile::create("missing.png", "a", engine::Color3B{}, {20.0f, 20.0f}, 10.0f), nullptr);
    EXPECT_EQ(WordTile::create("missing.png", {20.0f, 20.0f}), nullptr);
}

TEST_F(WordTileTest, TwoLegsLeaveTheTileInPlaceTurnedToTheSecondAngle) {
    WordTile* tile = place(WordTile::create("tile64.png", "v", {20.0f, 20.0f}, 10.0f));
    tile->animateInTwoDir(Direction::DOWN, Direction::UP, 42.0f, 10.0f, 1.0f, 1.0f, 1.0f, 1.0f, 270.0f, 0.0f, false);
    runSeconds(0.5f);
    // 270 is reached the short way, through -45.
    EXPECT_NEAR(tile->getRotation(), -45.0f, 1e-3f);
    runSeconds(1.5f);
    EXPECT_NEAR(tile->getPositionY(), 18.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(tile->getRotation(), 360.0f), 0.0f, 1e-3f);
    EXPECT_EQ(tile->getParent(), scene);
}

TEST_F(WordTileTest, RemovesItselfOnlyWithTheDefaultEndStep) {
    WordTile* kept = place(WordTile::create("tile64.png", {20.0f, 20.0f}));
    int ends = 0;
    kept->animate(Direction::RIGHT, 10.0f, 0.2f, 0.2f, 0.0f,
                  engine::CallFunc::create([&ends](engine::Node*) { ++ends; }), true);
    WordTile* removed = place(WordTile::create("tile64.png", {20.0f, 20.0f}));
    removed->animateInTwoDir(Direction::LEFT, Direction::RIGHT, 10.0f, 5.0f, 0.2f, 0.2f, 0.0f, 0.0f, 0.0f, 0.0f, true);
    runSeconds(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(removed->getParent(), scene);
    runSeconds(0.2f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NEAR(kept->getPositionX(), 60.0f, 1e-3f);
}

TEST_F(WordTileTest, SharesTheHelpersDirectionTable) {
    auto tile = WordTile::create("tile64.png", {20.0f, 20.0f});
    EXPECT_EQ(tile->getDirectionVectors(), AnimationHandler::getInstance()->getDirectionVectors());
    for (int i = 0; i < 50; ++i) {
        const int direction = tile->getRandomDirection();
        ASSERT_GE(direction, 0);
        ASSERT_LE(direction, 15);
    }
}

} // namespace
