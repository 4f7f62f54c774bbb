#include "engine/scene/Label.hpp"

#include "EngineTestFixture.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/scene/Scene.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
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
    EXPECT_EQ(text.handle->getStyle().text, "HI");
    EXPECT_EQ(text.handle->getStyle().alignment, engine::TextAlignment::Left);
    EXPECT_EQ(text.color, (engine::Color4B{200, 0, 50, 255}));
    EXPECT_EQ(text.corners[0], (engine::Vec2{94.0f, 44.0f}));
    EXPECT_EQ(text.corners[2], (engine::Vec2{106.0f, 56.0f}));
}

TEST_F(LabelFixture, EmptyTextDrawsNothing) {
    runEmptyScene()->addChild(Label::create());
    runFrames(1);
    EXPECT_TRUE(backend().getLastFrame().commands.empty());
}

TEST_F(LabelFixture, ItsRasterHandleIsRenewedByAChangeOfTextStyleOrViewScaleOnly) {
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        bool renewed;
    };
    const Case cases[] = {
        {"another text", [](Label& label) { label.setString("HO"); }, true},
        {"another font size", [](Label& label) { label.setSystemFontSize(12.0f); }, true},
        {"another font", [](Label& label) { label.setTTFFont("fonts/sans-regular.ttf", 10.0f); }, true},
        {"another alignment", [](Label& label) { label.setAlignment(engine::TextAlignment::Right); }, true},
        {"a wrapping width", [](Label& label) { label.setWidth(40.0f); }, true},
        {"a larger view scale",
         [this](Label& /*label*/) {
             setFrameSize({960.0f, 640.0f});
         },
         true},
        {"the same text", [](Label& label) { label.setString("HI"); }, false},
        {"the same font size", [](Label& label) { label.setSystemFontSize(10.0f); }, false},
        {"a text colour",
         [](Label& label) {
             label.setTextColor({1, 2, 3, 255});
         },
         false},
        {"a place, a scale and a turn",
         [](Label& label) {
             label.setPosition(30.0f, 40.0f);
             label.setScale(2.0f);
             label.setRotation(10.0f);
         },
         false},
        // 480 x 300 keeps one pixel per point.
        {"a frame of the same scale",
         [this](Label& /*label*/) {
             setFrameSize({480.0f, 300.0f});
         },
         false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        setFrameSize({480.0f, 320.0f});
        Label* label = runEmptyScene()->addChild(Label::createWithSystemFont("HI", "", 10.0f));
        runFrames(1);
        const std::shared_ptr<const engine::TextHandle> before = label->getTextHandle();
        ASSERT_NE(before, nullptr);
        item.change(*label);
        runFrames(1);
        const std::shared_ptr<const engine::TextHandle>& after = label->getTextHandle();
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after != before, item.renewed);
        EXPECT_EQ(after->getStyle(), label->getTextStyle());
        // The frame draws through the label's own handle, whatever it is now.
        const auto& text = std::get<engine::TextQuad>(backend().getLastFrame().commands.at(0));
        EXPECT_EQ(text.handle, after);
    }
}
