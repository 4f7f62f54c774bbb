#include "engine/scene/SceneDump.hpp"

#include "EngineTestFixture.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/LayerColor.hpp"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <string>

namespace {

// A game-side class: the dump reports its own name as the class.
class GameSceneNew : public engine::LayerColor {};

rapidjson::Document parse(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    EXPECT_FALSE(document.HasParseError()) << json;
    return document;
}

} // namespace

class SceneDumpFixture : public EngineTestFixture {};

TEST_F(SceneDumpFixture, DumpsTheTreeWithEveryField) {
    backend().addPicture("level_red_1.png", 100, 50, false);
    engine::Scene* scene = runEmptyScene();
    auto layer = std::make_unique<GameSceneNew>();
    layer->init();
    GameSceneNew* game = scene->addChild(std::move(layer));
    engine::Sprite* sprite = game->addChild(engine::Sprite::create("level_red_1.png"), 2, "tile");
    sprite->setPosition(240.0f, 160.0f);
    sprite->setScale(0.5f, 2.0f);
    sprite->setRotation(90.0f);
    sprite->setTag(42);
    sprite->setOpacity(128);
    engine::Label* label = game->addChild(engine::Label::createWithSystemFont("FIND", "", 10.0f), -1);
    label->setVisible(false);
    runFrames(30);

    const rapidjson::Document dump = parse(director().dumpJson());
    EXPECT_DOUBLE_EQ(dump["time"].GetDouble(), 0.5);
    EXPECT_TRUE(dump["overlays"].IsArray());
    const auto& root = dump["scene"];
    EXPECT_STREQ(root["type"].GetString(), "Scene");
    const auto& gameNode = root["children"][0];
    EXPECT_STREQ(gameNode["type"].GetString(), "LayerColor");
    EXPECT_STREQ(gameNode["class"].GetString(), "GameSceneNew");
    const auto& children = gameNode["children"];
    ASSERT_EQ(children.Size(), 2u);
    // Drawing order: the label at z -1 first.
    EXPECT_STREQ(children[0]["type"].GetString(), "Label");
    EXPECT_STREQ(children[0]["text"].GetString(), "FIND");
    EXPECT_FALSE(children[0]["visible"].GetBool());
    EXPECT_EQ(children[0]["z"].GetInt(), -1);
    const auto& tile = children[1];
    EXPECT_STREQ(tile["type"].GetString(), "Sprite");
    EXPECT_STREQ(tile["name"].GetString(), "tile");
    EXPECT_STREQ(tile["image"].GetString(), "level_red_1.png");
    EXPECT_EQ(tile["tag"].GetInt(), 42);
    EXPECT_EQ(tile["x"].GetDouble(), 240.0);
    EXPECT_EQ(tile["y"].GetDouble(), 160.0);
    EXPECT_EQ(tile["scaleX"].GetDouble(), 0.5);
    EXPECT_EQ(tile["scaleY"].GetDouble(), 2.0);
    EXPECT_EQ(tile["rotation"].GetDouble(), 90.0);
    EXPECT_EQ(tile["opacity"].GetInt(), 128);
    EXPECT_EQ(tile["z"].GetInt(), 2);
    // 50 x 100 after scaling, then stood up by the quarter turn: 100 x 50 about (240, 160).
    const auto& box = tile["bbox"];
    EXPECT_EQ(box[0].GetDouble(), 190.0);
    EXPECT_EQ(box[1].GetDouble(), 135.0);
    EXPECT_EQ(box[2].GetDouble(), 100.0);
    EXPECT_EQ(box[3].GetDouble(), 50.0);
}

TEST_F(SceneDumpFixture, DrawNodeListsItsPolygonsWithTheirFill) {
    engine::DrawNode* node = runEmptyScene()->addChild(engine::DrawNode::create());
    node->drawPolygon({{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}}, {1.0f, 0.0f, 0.0f, 0.5f}, 1.0f,
                      engine::Color4F::White);
    const rapidjson::Document dump = parse(director().dumpJson());
    const auto& polygons = dump["scene"]["children"][0]["polygons"];
    ASSERT_EQ(polygons.Size(), 1u);
    EXPECT_EQ(polygons[0]["points"].Size(), 3u);
    EXPECT_EQ(polygons[0]["points"][1][0].GetDouble(), 4.0);
    EXPECT_EQ(polygons[0]["fill"][0].GetDouble(), 1.0);
    EXPECT_EQ(polygons[0]["fill"][3].GetDouble(), 0.5);
}

TEST_F(SceneDumpFixture, OverlaysAreListedAndFloatsAreShort) {
    runEmptyScene();
    engine::Node* card = director().getOverlayRoot()->addChild(engine::Node::create(), 0, "card");
    card->setPosition(0.1f, 0.3f);
    const std::string json = director().dumpJson();
    EXPECT_NE(json.find("\"x\":0.1,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"y\":0.3,"), std::string::npos) << json;
    const rapidjson::Document dump = parse(json);
    ASSERT_EQ(dump["overlays"].Size(), 1u);
    EXPECT_STREQ(dump["overlays"][0]["name"].GetString(), "card");
}

TEST_F(SceneDumpFixture, NoSceneDumpsNull) {
    const rapidjson::Document dump = parse(director().dumpJson());
    EXPECT_TRUE(dump["scene"].IsNull());
}

TEST_F(SceneDumpFixture, NamesAndTextAreEscaped) {
    engine::Scene* scene = runEmptyScene();
    scene->addChild(engine::Label::createWithSystemFont("Video Ads\n \"quoted\"", "", 10.0f), 0, "a\\b");
    const rapidjson::Document dump = parse(engine::SceneDump::nodeToJson(*scene));
    EXPECT_STREQ(dump["children"][0]["text"].GetString(), "Video Ads\n \"quoted\"");
    EXPECT_STREQ(dump["children"][0]["name"].GetString(), "a\\b");
}
