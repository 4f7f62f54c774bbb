// Pixel checks on headless frames drawn through the whole scene graph: director, nodes, the
// SDL backend and the software renderer, at one pixel per point.
#include "SdlTestHelpers.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlFrameImage.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Color4B;
using engine::Vec2;
using sdltest::colorDistance;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr float kFrame = 1.0f / 60.0f;
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// A 480 x 320 frame showing the whole design area: scene points are pixels, y up.
class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        window = sdltest::headlessWindow(kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        backend = std::make_unique<engine::SdlBackend>(
            *window, engine::SdlBackend::Config{dir.path(), sdltest::fontPath(), 256});
        director = std::make_unique<engine::Director>(*backend);
        auto view =
            engine::View::createWithFrameSize("test", {static_cast<float>(kWidth), static_cast<float>(kHeight)});
        view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
        director->setView(std::move(view));
        auto first = engine::Scene::create();
        scene = first.get();
        director->runWithScene(std::move(first));
    }

    void TearDown() override {
        director.reset();
        backend.reset();
    }

    engine::SdlFrameImage frames(int count) {
        for (int i = 0; i < count; ++i) {
            director->mainLoop(kFrame);
        }
        return window->readPixels();
    }

    // The pixel under a scene point.
    static Color4B at(const engine::SdlFrameImage& image, Vec2 point) {
        return image.pixelAt(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
    }

    sdltest::TempDir dir;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Director> director;
    engine::Scene* scene = nullptr;
};

// 40 x 20: red left half and green right half on the upper row, blue and white below.
Color4B quarters(int x, int yFromTop) {
    if (yFromTop < 10) {
        return x < 20 ? kRed : kGreen;
    }
    return x < 20 ? kBlue : kWhite;
}

TEST_F(Frame, SpriteTurnedAQuarterCoversItsTurnedRectangle) {
    sdltest::writePng(dir.path() / "quarters.png", 40, 20, quarters, false);
    engine::Sprite* sprite = scene->addChild(engine::Sprite::create("quarters.png"));
    ASSERT_EQ(sprite->getContentSize(), (engine::Size{40.0f, 20.0f}));
    sprite->setPosition(240.0f, 160.0f);
    sprite->setRotation(90.0f);
    const engine::SdlFrameImage image = frames(1);

    // Clockwise a quarter: the picture stands 20 wide and 40 tall over x 230..250, y 140..180;
    // its top edge (red, green) now runs down the right side, red at the top.
    struct Probe {
        const char* where;
        Vec2 point;
        Color4B expected;
    };
    const Probe probes[] = {
        {"upper right", {245.0f, 170.0f}, kRed},          {"lower right", {245.0f, 150.0f}, kGreen},
        {"upper left", {235.0f, 170.0f}, kBlue},          {"lower left", {235.0f, 150.0f}, kWhite},
        {"just inside the top", {235.0f, 179.0f}, kBlue}, {"above", {240.0f, 183.0f}, kBlack},
        {"right of it", {253.0f, 160.0f}, kBlack},        {"where it lay unturned", {215.0f, 160.0f}, kBlack},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.where);
        const Color4B actual = at(image, probe.point);
        EXPECT_LE(colorDistance(actual, probe.expected), 8)
            << int(actual.r) << "," << int(actual.g) << "," << int(actual.b);
    }
}

TEST_F(Frame, TintAndOpacityReachTheSpritePixels) {
    sdltest::writePng(
        dir.path() / "white.png", 20, 20, [](int, int) { return kWhite; }, false);
    scene->addChild(engine::LayerColor::create(Color4B{0, 0, 255, 255}));
    struct TintCase {
        Vec2 position;
        engine::Color3B tint;
        std::uint8_t opacity;
        Color4B expected;
    };
    const TintCase cases[] = {
        {{100.0f, 100.0f}, {255, 0, 0}, 255, {255, 0, 0, 255}},
        {{200.0f, 100.0f}, {0, 255, 0}, 255, {0, 255, 0, 255}},
        // Half faded white over blue.
        {{300.0f, 100.0f}, {255, 255, 255}, 128, {128, 128, 255, 255}},
    };
    for (const TintCase& c : cases) {
        engine::Sprite* sprite = scene->addChild(engine::Sprite::create("white.png"));
        sprite->setPosition(c.position);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
    }
    const engine::SdlFrameImage image = frames(1);
    for (const TintCase& c : cases) {
        const Color4B actual = at(image, c.position);
        EXPECT_LE(colorDistance(actual, c.expected), 6)
            << int(actual.r) << "," << int(actual.g) << "," << int(actual.b);
    }
}

TEST_F(Frame, PolygonIsFilledAtItsCentreAndOutlinedAtItsEdge) {
    engine::DrawNode* shapes = scene->addChild(engine::DrawNode::create());
    shapes->setPosition(100.0f, 50.0f);
    // A triangle around (140, 110) in scene points, outlined 4 points wide in white.
    shapes->drawPolygon({{0.0f, 0.0f}, {80.0f, 0.0f}, {40.0f, 90.0f}}, engine::Color4F{0.0f, 0.8f, 0.2f, 1.0f}, 4.0f,
                        engine::Color4F::White);
    const engine::SdlFrameImage image = frames(1);
    EXPECT_LE(colorDistance(at(image, {140.0f, 80.0f}), Color4B{0, 204, 51, 255}), 6);
    EXPECT_LE(colorDistance(at(image, {140.0f, 50.5f}), kWhite), 6);
    EXPECT_EQ(at(image, {140.0f, 150.0f}), kBlack);
    EXPECT_EQ(at(image, {90.0f, 80.0f}), kBlack);
}

TEST_F(Frame, FadeIsBlackAtItsMidpointAndShowsTheNewSceneAfter) {
    scene->addChild(engine::LayerColor::create(kWhite));
    frames(1);
    auto next = engine::Scene::create();
    next->addChild(engine::LayerColor::create(kRed));
    director->replaceScene(engine::TransitionFade::create(0.5f, std::move(next)));
    // The fade starts and advances on the next frame, so 15 frames bring it to 0.25 s.
    const engine::SdlFrameImage quarter = frames(7);
    const engine::SdlFrameImage midpoint = frames(8);
    const engine::SdlFrameImage after = frames(30);
    const Vec2 centre{240.0f, 160.0f};
    const Color4B grey = at(quarter, centre);
    EXPECT_GT(grey.r, 40);
    EXPECT_LT(grey.r, 215);
    EXPECT_LE(colorDistance(at(midpoint, centre), kBlack), 3);
    EXPECT_LE(colorDistance(at(midpoint, {5.0f, 5.0f}), kBlack), 3);
    EXPECT_LE(colorDistance(at(midpoint, {475.0f, 315.0f}), kBlack), 3);
    EXPECT_LE(colorDistance(at(after, centre), kRed), 6);
}

TEST_F(Frame, LabelIsRasterisedOnceOverAHundredFrames) {
    engine::Label* label = scene->addChild(engine::Label::createWithTTF("Veka Tolmik", "", 24.0f));
    label->setPosition(240.0f, 160.0f);
    const engine::SdlFrameImage first = frames(1);
    const unsigned afterFirstFrame = backend->getRasterCount();
    const engine::SdlFrameImage last = frames(100);
    EXPECT_EQ(backend->getRasterCount(), afterFirstFrame);
    // The text is really there, and the same in the last frame as in the first.
    int lit = 0;
    for (int y = 140; y < 180; ++y) {
        for (int x = 160; x < 320; ++x) {
            const Color4B pixel = last.pixelAt(x, kHeight - 1 - y);
            lit += pixel.r > 128 ? 1 : 0;
            EXPECT_EQ(pixel, first.pixelAt(x, kHeight - 1 - y));
        }
    }
    EXPECT_GT(lit, 200);
    label->setString("Tolmik");
    frames(1);
    EXPECT_EQ(backend->getRasterCount(), afterFirstFrame + 1);
}

TEST_F(Frame, LabelMeasuresAgainAtTheScaleOfAResizedView) {
    engine::Label* label = scene->addChild(engine::Label::createWithTTF("Veka Tolmik", "", 13.0f));
    label->setPosition(240.0f, 160.0f);
    frames(1);
    const engine::Size atOne = label->getContentSize();
    bool sizeChanged = false;
    for (const float scale : {2.1333334f, 3.0f, 4.2666667f, 1.0f}) {
        SCOPED_TRACE(scale);
        director->getView()->setFrameSize({480.0f * scale, 320.0f * scale});
        // Text is measured in whole pixels, so its size in points follows the scale.
        EXPECT_EQ(label->getContentSize(), backend->measureText(label->getTextStyle()));
        sizeChanged = sizeChanged || label->getContentSize() != atOne;
        const unsigned rasters = backend->getRasterCount();
        frames(1);
        EXPECT_EQ(backend->getRasterCount(), rasters) << "drawn at another size than it measured at";
    }
    EXPECT_TRUE(sizeChanged) << "no scale changed the size in points: the case shows nothing";
    EXPECT_EQ(label->getContentSize(), atOne);
}

TEST_F(Frame, ButtonDrawsItsTitleOverItsPicture) {
    sdltest::writePng(
        dir.path() / "plate.png", 120, 40, [](int, int) { return kBlue; }, false);
    engine::Button* button = scene->addChild(engine::Button::create("plate.png"));
    button->setPosition(240.0f, 160.0f);
    button->setTitleText("OK");
    button->setTitleFontSize(24.0f);
    button->setTitleColor({255, 255, 0});
    const engine::SdlFrameImage image = frames(1);
    int yellow = 0;
    int blue = 0;
    for (int y = 141; y < 180; ++y) {
        for (int x = 181; x < 300; ++x) {
            const Color4B pixel = image.pixelAt(x, kHeight - 1 - y);
            yellow += colorDistance(pixel, Color4B{255, 255, 0, 255}) <= 30 ? 1 : 0;
            blue += colorDistance(pixel, kBlue) <= 6 ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 60);
    EXPECT_GT(blue, 3000);
    EXPECT_EQ(at(image, {170.0f, 160.0f}), kBlack);
}

TEST_F(Frame, ListViewShowsItsItemsOnlyInsideItsView) {
    sdltest::writePng(
        dir.path() / "item.png", 200, 50, [](int, int) { return kGreen; }, false);
    // A 200 x 100 view over x 140..340, y 110..210, holding four 50-point items.
    engine::ListView* list = scene->addChild(engine::ListView::create());
    list->setContentSize({200.0f, 100.0f});
    list->setPosition(140.0f, 110.0f);
    for (int i = 0; i < 4; ++i) {
        list->pushBackCustomItem(engine::Button::create("item.png"));
    }
    // Drawn after the list, so a clip left on would hide it.
    engine::DrawNode* after = scene->addChild(engine::DrawNode::create());
    after->drawSolidRect({10.0f, 10.0f}, {30.0f, 30.0f}, engine::Color4F::White);

    engine::SdlFrameImage image = frames(1);
    EXPECT_EQ(at(image, {240.0f, 185.0f}), kGreen);
    EXPECT_EQ(at(image, {240.0f, 111.0f}), kGreen);
    EXPECT_EQ(at(image, {240.0f, 108.0f}), kBlack);
    EXPECT_EQ(at(image, {240.0f, 60.0f}), kBlack);
    EXPECT_EQ(at(image, {20.0f, 20.0f}), kWhite);

    // Scrolled to the bottom, the last items come in and the first go above the view.
    list->jumpToScrollOffset(100.0f);
    image = frames(1);
    EXPECT_EQ(at(image, {240.0f, 150.0f}), kGreen);
    EXPECT_EQ(at(image, {240.0f, 215.0f}), kBlack);
    EXPECT_EQ(at(image, {240.0f, 260.0f}), kBlack);
}

TEST_F(Frame, NestedListsShowOnlyWhereBothViewsCover) {
    sdltest::writePng(
        dir.path() / "wide.png", 300, 50, [](int, int) { return kRed; }, false);
    sdltest::writePng(
        dir.path() / "item.png", 200, 50, [](int, int) { return kGreen; }, false);
    // The outer view spans x 140..340, y 110..210. Its first item, a 100 x 80 list of two red
    // 300-point-wide items, spans x 190..290; scrolled 40 points it sticks out above, at y
    // 170..250. Two green items follow it in the outer list.
    engine::ListView* outer = scene->addChild(engine::ListView::create());
    outer->setContentSize({200.0f, 100.0f});
    outer->setPosition(140.0f, 110.0f);
    auto inner = engine::ListView::create();
    inner->setContentSize({100.0f, 80.0f});
    for (int i = 0; i < 2; ++i) {
        inner->pushBackCustomItem(engine::Button::create("wide.png"));
    }
    outer->pushBackCustomItem(std::move(inner));
    for (int i = 0; i < 2; ++i) {
        outer->pushBackCustomItem(engine::Button::create("item.png"));
    }
    outer->jumpToScrollOffset(40.0f);

    const engine::SdlFrameImage image = frames(1);
    // Red only inside both views.
    EXPECT_EQ(at(image, {240.0f, 200.0f}), kRed);
    EXPECT_EQ(at(image, {240.0f, 220.0f}), kBlack);
    EXPECT_EQ(at(image, {160.0f, 200.0f}), kBlack);
    // After the inner list the outer view still clips its items: green inside it, none below.
    EXPECT_EQ(at(image, {240.0f, 150.0f}), kGreen);
    EXPECT_EQ(at(image, {240.0f, 112.0f}), kGreen);
    EXPECT_EQ(at(image, {240.0f, 100.0f}), kBlack);
}

} // namespace
