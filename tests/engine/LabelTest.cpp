#include "engine/Label.hpp"

#include "EngineTestFixture.hpp"
#include "engine/Scene.hpp"

#include <gtest/gtest.h>
#include <variant>

using engine::Label;
using engine::Size;

class LabelFixture : public EngineTestFixture {};

TEST_F(LabelFixture, DefaultLabelIsTheSystemFontAtTwelvePoints) {
    const auto label = Label::create();
    EXPECT_EQ(label->getFontSize(), 12.0f);
    EXPECT_EQ(label->getFontFile(), "");
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getContentSize(), Size::Zero);
}

TEST_F(LabelFixture, ContentSizeComesFromTheMeasurement) {
    const auto label = Label::createWithTTF("WORDS", "fonts/sans-regular.ttf", 20.0f);
    EXPECT_EQ(label->getContentSize(), (Size{60.0f, 24.0f}));
    EXPECT_EQ(label->getTextStyle().fontFile, "fonts/sans-regular.ttf");
    label->setString("AB");
    EXPECT_EQ(label->getContentSize(), (Size{24.0f, 24.0f}));
}

TEST_F(LabelFixture, WrappingWidthFixesTheWidthAndGrowsTheHeight) {
    auto label = Label::createWithSystemFont("ONE TWO THREE", "Arial", 10.0f);
    label->setWidth(40.0f);
    EXPECT_EQ(label->getContentSize(), (Size{40.0f, 36.0f}));
    label->setDimensions(40.0f, 100.0f);
    EXPECT_EQ(label->getContentSize(), (Size{40.0f, 100.0f}));
}

TEST_F(LabelFixture, SystemFontNamedAsAFileUsesThatFile) {
    const auto label = Label::createWithSystemFont("A", "fonts/sans-regular.ttf", 10.0f);
    EXPECT_EQ(label->getFontFile(), "fonts/sans-regular.ttf");
}

TEST_F(LabelFixture, MeasuresOnlyWhenTheStyleChanges) {
    Label* label = runEmptyScene()->addChild(Label::createWithSystemFont("A", "", 10.0f));
    const int afterCreate = backend().getMeasureTextCalls();
    runFrames(100);
    label->setString("A");
    label->setSystemFontSize(10.0f);
    EXPECT_EQ(backend().getMeasureTextCalls(), afterCreate);
    label->setString("B");
    EXPECT_EQ(backend().getMeasureTextCalls(), afterCreate + 1);
}

TEST_F(LabelFixture, DrawsItsTextOverItsContentRectangle) {
    Label* label = runEmptyScene()->addChild(Label::createWithSystemFont("HI", "", 10.0f));
    label->setPosition(100.0f, 50.0f);
    label->setTextColor({200, 100, 50, 255});
    label->setColor({255, 0, 255});
    label->setAlignment(engine::TextAlignment::Left);
    runFrames(1);
    const auto& text = std::get<engine::TextQuad>(backend().getLastFrame().commands.at(0));
    EXPECT_EQ(text.style.text, "HI");
    EXPECT_EQ(text.style.alignment, engine::TextAlignment::Left);
    EXPECT_EQ(text.color, (engine::Color4B{200, 0, 50, 255}));
    EXPECT_EQ(text.corners[0], (engine::Vec2{94.0f, 44.0f}));
    EXPECT_EQ(text.corners[2], (engine::Vec2{106.0f, 56.0f}));
}

TEST_F(LabelFixture, EmptyTextDrawsNothing) {
    runEmptyScene()->addChild(Label::create());
    runFrames(1);
    EXPECT_TRUE(backend().getLastFrame().commands.empty());
}
