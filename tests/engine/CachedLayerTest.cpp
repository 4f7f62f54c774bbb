#include "engine/scene/CachedLayer.hpp"

#include "EngineTestFixture.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneDump.hpp"
#include "engine/scene/Sprite.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <rapidjson/document.h>
#include <string>
#include <variant>
#include <vector>

using engine::CachedLayer;
using engine::DrawCommand;
using engine::Node;

namespace {

// The kind of each command, as a letter: Triangles, Sprite, teXt, Pass, clip push ( and pop ),
// layer paint begin [ and end ], layer Show.
std::string kinds(const engine::DrawList& list) {
    std::string result;
    for (const DrawCommand& command : list.commands) {
        result += "TSXP()[]S"[command.index()];
    }
    return result;
}

// Clips what it holds to its content rectangle.
class ClippingNode : public Node {
public:
    [[nodiscard]] bool clipsChildren() const override { return true; }
};

// A board in a cached layer (a picture, a text, shapes, a group with a node in it, a picture of a
// render target painted outside it), over a backdrop and under a band and a label outside it.
class CachedLayerFixture : public EngineTestFixture {
protected:
    CachedLayerFixture() {
        backend().addPicture("board.png", 100, 100, true);
        backend().addPicture("other.png", 10, 10, false);
        buildScene();
    }

    void buildScene() {
        setFrameSize({480.0f, 320.0f});
        auto scene = engine::Scene::create();
        backdrop = scene->addChild(engine::Sprite::create("other.png"));
        target = scene->addChild(engine::RenderTexture::create(8, 8));
        layer = scene->addChild(CachedLayer::create());
        board = layer->addChild(engine::Sprite::create("board.png"));
        text = layer->addChild(engine::Label::createWithSystemFont("WORD", "", 10.0f));
        shapes = layer->addChild(engine::DrawNode::create());
        shapes->drawSolidRect({0.0f, 0.0f}, {20.0f, 20.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
        group = layer->addChild(Node::create());
        member = group->addChild(engine::Sprite::create("other.png"));
        painted = layer->addChild(engine::Sprite::createWithTexture(target->getTexture()));
        band = scene->addChild(engine::Sprite::create("board.png"));
        outsideText = scene->addChild(engine::Label::createWithSystemFont("12 : 00", "", 10.0f));
        if (director().getRunningScene() == nullptr) {
            runScene(std::move(scene));
        } else {
            director().replaceScene(std::move(scene));
        }
        runFrames(2);
    }

    /// Times the layer painted while running `frames` frames.
    int paintsDuring(int frames) {
        const unsigned before = layer->getPaintCount();
        runFrames(frames);
        return static_cast<int>(layer->getPaintCount() - before);
    }

    [[nodiscard]] const engine::DrawList& lastFrame() { return backend().getLastFrame(); }

    engine::Sprite* backdrop = nullptr;
    engine::RenderTexture* target = nullptr;
    CachedLayer* layer = nullptr;
    engine::Sprite* board = nullptr;
    engine::Label* text = nullptr;
    engine::DrawNode* shapes = nullptr;
    Node* group = nullptr;
    engine::Sprite* member = nullptr;
    engine::Sprite* painted = nullptr;
    engine::Sprite* band = nullptr;
    engine::Label* outsideText = nullptr;
};

} // namespace

TEST_F(CachedLayerFixture, PaintsItsNodesIntoItsTargetOnceThenShowsThatInOneCopy) {
    EXPECT_EQ(layer->getPaintCount(), 1u);
    EXPECT_EQ(backend().getLayerTargetCalls(), 1);
    // The backdrop and the render texture's own picture, the layer painted (board, text,
    // shapes, the group's node, the render target's picture) and shown, then the band and the
    // label over it.
    EXPECT_EQ(kinds(lastFrame()), "SS[SXTSS]SSX");
    const auto& begin = std::get<engine::LayerPaintBegin>(lastFrame().commands.at(2));
    const auto& show = std::get<engine::LayerShow>(lastFrame().commands.at(9));
    ASSERT_NE(begin.target, nullptr);
    EXPECT_EQ(show.texture, begin.target);
    EXPECT_EQ(begin.target->getPixelWidth(), 480);
    EXPECT_EQ(begin.target->getPixelHeight(), 320);

    band->setPosition(40.0f, 40.0f);
    EXPECT_EQ(paintsDuring(3), 0);
    EXPECT_EQ(kinds(lastFrame()), "SSSSX") << "the layer shown as it was, the band moved over it";
    EXPECT_EQ(std::get<engine::LayerShow>(lastFrame().commands.at(2)).texture, begin.target);
    EXPECT_EQ(backend().getLayerTargetCalls(), 1) << "its target is kept";
}

TEST_F(CachedLayerFixture, PaintsAgainOnceForEachChangeUnderItAndNeverForOneOutside) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int paints;
    };
    const Case cases[] = {
        {"a node of it moved", [this] { board->setPosition(10.0f, 10.0f); }, 1},
        {"a node deep down recoloured",
         [this] {
             member->setColor({255, 0, 0});
         },
         1},
        {"its text", [this] { text->setString("WORDS"); }, 1},
        {"a shape drawn",
         [this] {
             shapes->drawLine({0.0f, 0.0f}, {9.0f, 9.0f}, {});
         },
         1},
        {"a node added", [this] { group->addChild(engine::Sprite::create("other.png")); }, 1},
        {"a node removed", [this] { member->removeFromParent(); }, 1},
        {"a node hidden", [this] { group->setVisible(false); }, 1},
        {"a picture changed", [this] { board->setTexture("other.png"); }, 1},
        {"a render target it shows painted again",
         [this] {
             target->beginWithClear({1.0f, 0.0f, 0.0f, 1.0f});
             target->end();
         },
         1},
        {"the sampling of a picture it shows, changed through a sprite outside",
         [this] { band->setFilter(engine::Texture::Filter::Nearest); }, 1},
        {"the layer moved", [this] { layer->setPosition(5.0f, 0.0f); }, 1},
        {"the layer faded", [this] { layer->setOpacity(128); }, 1},
        {"its scene moved", [this] { layer->getParent()->setPosition(0.0f, 0.5f); }, 1},
        {"the view",
         [this] {
             setFrameSize({960.0f, 640.0f});
         },
         1},
        {"the layer shown again",
         [this] {
             layer->setVisible(false);
             runFrames(1);
             layer->setVisible(true);
         },
         1},
        {"a band over it", [this] { band->setPosition(60.0f, 60.0f); }, 0},
        {"a text over it", [this] { outsideText->setString("11 : 59"); }, 0},
        {"the backdrop under it",
         [this] {
             backdrop->setColor({0, 0, 255});
         },
         0},
        {"a node of it set as it was", [this] { board->setPosition(board->getPosition()); }, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        buildScene();
        ASSERT_EQ(paintsDuring(3), 0) << "settled";
        item.change();
        EXPECT_EQ(paintsDuring(5), item.paints);
    }
}

TEST_F(CachedLayerFixture, CoversItsContentRectangleInWholeFramePixels) {
    struct Case {
        const char* name;
        engine::Vec2 position;
        engine::Size size;
        engine::Size frame;
        int x, y, width, height;
    };
    const Case cases[] = {
        {"the window", {0.0f, 0.0f}, {480.0f, 320.0f}, {480.0f, 320.0f}, 0, 0, 480, 320},
        {"the window at twice the pixels", {0.0f, 0.0f}, {480.0f, 320.0f}, {960.0f, 640.0f}, 0, 0, 960, 640},
        {"a part, y counted from the top", {10.0f, 20.0f}, {100.0f, 50.0f}, {480.0f, 320.0f}, 10, 250, 100, 50},
        {"every pixel a part touches", {10.5f, 20.25f}, {100.0f, 50.0f}, {480.0f, 320.0f}, 10, 249, 101, 51},
        {"a part off the frame's edge", {-40.0f, 300.0f}, {100.0f, 50.0f}, {480.0f, 320.0f}, 0, 0, 60, 20},
        // A phone's frame shows the design's middle.
        {"the window on a phone", {0.0f, 0.0f}, {480.0f, 320.0f}, {540.0f, 960.0f}, 0, 0, 540, 960},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        buildScene();
        setFrameSize(item.frame);
        layer->setPosition(item.position);
        layer->setContentSize(item.size);
        runFrames(1);
        const engine::DrawList& frame = lastFrame();
        const auto* begin = std::get_if<engine::LayerPaintBegin>(&frame.commands.at(2));
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->pixelX, item.x);
        EXPECT_EQ(begin->pixelY, item.y);
        EXPECT_EQ(begin->target->getPixelWidth(), item.width);
        EXPECT_EQ(begin->target->getPixelHeight(), item.height);
    }
}

TEST_F(CachedLayerFixture, ALayerOffTheFrameIsNeitherPaintedNorShownUntilItComesBack) {
    layer->setPosition(600.0f, 0.0f);
    runFrames(1);
    EXPECT_EQ(kinds(lastFrame()), "SSSX");
    board->setColor({9, 9, 9});
    layer->setPosition(0.0f, 0.0f);
    EXPECT_EQ(paintsDuring(1), 1);
    EXPECT_EQ(kinds(lastFrame()), "SS[SXTSS]SSX");
}

TEST_F(CachedLayerFixture, ClipsAroundItLimitWhereItShowsNotWhatItPaints) {
    auto scene = engine::Scene::create();
    auto* clip = scene->addChild(std::make_unique<ClippingNode>());
    clip->setContentSize({100.0f, 100.0f});
    auto* inner = clip->addChild(CachedLayer::create());
    inner->addChild(engine::Sprite::create("board.png"));
    director().replaceScene(std::move(scene));
    runFrames(1);
    EXPECT_EQ(kinds(lastFrame()), "([S]S)");
    const std::vector<std::optional<engine::Rect>> clips = backend().getLastFrameClips();
    ASSERT_EQ(clips.size(), 6u);
    EXPECT_FALSE(clips[2].has_value()) << "its picture is painted whole";
    ASSERT_TRUE(clips[4].has_value());
    EXPECT_EQ(*clips[4], (engine::Rect{{0.0f, 0.0f}, {100.0f, 100.0f}})) << "and shown within the clip";
}

TEST_F(CachedLayerFixture, DumpsShowItsNodesInItsPlace) {
    rapidjson::Document dump;
    dump.Parse(director().dumpJson().c_str());
    ASSERT_FALSE(dump.HasParseError());
    std::vector<std::string> classes;
    for (const auto& child : dump["scene"]["children"].GetArray()) {
        classes.emplace_back(child["class"].GetString());
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"Sprite", "RenderTexture", "Sprite", "Label", "DrawNode", "Node",
                                                 "Sprite", "Sprite", "Label"}));
}
