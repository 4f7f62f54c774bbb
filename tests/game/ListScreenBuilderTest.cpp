#include "ListScreenBuilder.hpp"

#include "GameTestFixture.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class ListScreenBuilderTest : public GameTestFixture {
protected:
    ListScreenBuilderTest() : GameTestFixture(VT_RESOURCES_DIR) {}
};

struct Area {
    const char* frame;
    engine::Vec2 origin;
    engine::Size size;
};

// A phone, a tablet and a landscape window.
const Area kAreas[] = {
    {"540 x 960", {150.0f, 0.0f}, {180.0f, 320.0f}},
    {"768 x 1024", {120.0f, 0.0f}, {240.0f, 320.0f}},
    {"1280 x 720", {0.0f, 25.0f}, {480.0f, 270.0f}},
};

void expectBox(const engine::Rect& box, float midX, float midY, float width, float height) {
    EXPECT_NEAR(box.getMidX(), midX, 1e-3f);
    EXPECT_NEAR(box.getMidY(), midY, 1e-3f);
    EXPECT_NEAR(box.size.width, width, 1e-3f);
    EXPECT_NEAR(box.size.height, height, 1e-3f);
}

} // namespace

TEST_F(ListScreenBuilderTest, TheBandCoversTheTopThirtyPercentAndItsTextsKeepTheirSize) {
    for (const Area& area : kAreas) {
        SCOPED_TRACE(area.frame);
        const ListScreenBuilder builder(area.origin, area.size, ListScreenBuilder::Precision::Single);
        auto band = builder.headerBand();
        EXPECT_EQ(band->getFileName(), "background_inkscape_metallic.png");
        const float w = area.size.width;
        const float h = area.size.height;
        expectBox(band->getBoundingBox(), area.origin.x + w / 2.0f, area.origin.y + 0.85f * h, w, 0.3f * h);

        engine::Label* title =
            ListScreenBuilder::addToHeader(*band, ListScreenBuilder::headerLabel("ANIMALS"), {10.0f, 20.0f});
        ASSERT_EQ(title->getParent(), band.get());
        EXPECT_EQ(title->getString(), "ANIMALS");
        EXPECT_FLOAT_EQ(title->getSystemFontSize(), 20.0f);
        EXPECT_EQ(title->getPosition(), (engine::Vec2{10.0f, 20.0f}));
        EXPECT_FLOAT_EQ(title->getScaleX() * band->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(title->getScaleY() * band->getScaleY(), 1.0f);
    }
}

TEST_F(ListScreenBuilderTest, TheListFillsTheRestAboveTheBannerParkedOnItsEdgeAndSlidesToTheMiddle) {
    for (const Area& area : kAreas) {
        for (const ListScreenBuilder::Edge edge : {ListScreenBuilder::Edge::Left, ListScreenBuilder::Edge::Right}) {
            const bool left = edge == ListScreenBuilder::Edge::Left;
            SCOPED_TRACE(std::string(area.frame) + (left ? " left" : " right"));
            const float w = area.size.width;
            const float h = area.size.height;
            const ListScreenBuilder builder(area.origin, area.size, ListScreenBuilder::Precision::Double);
            auto scene = engine::Scene::create();
            engine::ListView* list = scene->addChild(builder.list(edge, 8, 0.0f, 25.0f, 5.0f));
            EXPECT_EQ(list->getContentSize(), (engine::Size{w, 0.7f * h - 28.0f}));
            EXPECT_EQ(list->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
            EXPECT_NEAR(list->getPositionX(), left ? area.origin.x : area.origin.x + w, 1e-3f);
            EXPECT_NEAR(list->getPositionY(), area.origin.y + 0.35f * h + 14.0f, 1e-3f);
            // A row for the padding and one per item.
            EXPECT_EQ(list->getInnerContainerSize(), (engine::Size{w, 270.0f}));

            runScene(std::move(scene));
            builder.slideIn(list, edge);
            // 0.2 s past the middle by 10, then 0.08 s back.
            runSeconds(0.2f);
            EXPECT_NEAR(list->getPositionX(), area.origin.x + w / 2.0f + (left ? 10.0f : -10.0f), 1e-3f);
            runSeconds(0.1f);
            EXPECT_NEAR(list->getPositionX(), area.origin.x + w / 2.0f, 1e-3f);
            EXPECT_NE(list->getParent(), nullptr);
        }
    }
}

TEST_F(ListScreenBuilderTest, ItemsTakeOneOfFivePicturesByNumberAndACentredTitle) {
    const char* const pictures[] = {"level_violet_1.png", "level_blue_2.png", "level_red_1.png", "level_blue_1.png",
                                    "level_green_2.png"};
    for (const Area& area : kAreas) {
        SCOPED_TRACE(area.frame);
        const engine::Size size =
            ListScreenBuilder(area.origin, area.size, ListScreenBuilder::Precision::Single).itemSize(25.0f);
        EXPECT_EQ(size, (engine::Size{0.7f * area.size.width, 25.0f}));
        for (int number = 1; number <= 24; ++number) {
            SCOPED_TRACE(number);
            auto item = ListScreenBuilder::itemButton(size, number);
            EXPECT_EQ(item->getNormalImage(), pictures[number % 5]);
            EXPECT_NEAR(item->getBoundingBox().size.width, size.width, 1e-3f);
            EXPECT_NEAR(item->getBoundingBox().size.height, 25.0f, 1e-3f);

            engine::Label* title = ListScreenBuilder::addItemTitle(*item, "Grid 7");
            ASSERT_EQ(title->getParent(), item.get());
            EXPECT_FLOAT_EQ(title->getSystemFontSize(), 10.0f);
            EXPECT_EQ(title->getPosition(),
                      (engine::Vec2{item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f}));
            EXPECT_FLOAT_EQ(title->getScaleX() * item->getScaleX(), 1.0f);
            EXPECT_FLOAT_EQ(title->getScaleY() * item->getScaleY(), 1.0f);
        }
    }
}

TEST_F(ListScreenBuilderTest, SharesAreTakenInTheBuildersPrecision) {
    // 1080 x 2400 shows 144 x 320 points, where 0.7 of the width differs in its last bit.
    const engine::Vec2 origin{168.0f, 0.0f};
    const engine::Size visible{144.0f, 320.0f};
    const float single = 0.7f * visible.width;
    const auto doubled = static_cast<float>(visible.width * 0.7);
    ASSERT_NE(single, doubled);
    EXPECT_EQ(ListScreenBuilder(origin, visible, ListScreenBuilder::Precision::Single).itemSize(25.0f).width, single);
    EXPECT_EQ(ListScreenBuilder(origin, visible, ListScreenBuilder::Precision::Double).itemSize(25.0f).width, doubled);

    // The band's scale over its picture: 0.3 of the height divided in single or in double.
    for (const auto precision : {ListScreenBuilder::Precision::Single, ListScreenBuilder::Precision::Double}) {
        const ListScreenBuilder builder({0.0f, 25.0f}, {480.0f, 270.0f}, precision);
        auto band = builder.headerBand();
        const float height = band->getContentSize().height;
        EXPECT_EQ(band->getScaleY(), precision == ListScreenBuilder::Precision::Single
                                         ? 0.3f * 270.0f / height
                                         : static_cast<float>(270.0 * 0.3 / height));
        EXPECT_EQ(band->getPositionY(), precision == ListScreenBuilder::Precision::Single
                                            ? 25.0f + 0.7f * 270.0f + 0.3f * 270.0f / 2.0f
                                            : static_cast<float>(25.0 + 270.0 * 0.7 + 270.0 * 0.3 / 2.0));
    }
}
