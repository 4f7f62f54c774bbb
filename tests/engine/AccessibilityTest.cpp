#include "engine/platform/Accessibility.hpp"

#include "WidgetTestScene.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/platform/AccessTree.hpp"
#include "engine/platform/RecordingAccessOutput.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace {

using engine::AccessEntry;
using engine::AccessInfo;
using engine::AccessRole;
using engine::Button;
using engine::KeyCode;
using engine::Node;
using engine::Rect;
using engine::Vec2;
using widgettest::EventLog;

AccessInfo info(AccessRole role, std::string name = {}) {
    AccessInfo made;
    made.role = role;
    made.name = std::move(name);
    return made;
}

// A 480 x 320 scene with 100 x 40 buttons; the view is re-fitted where pixels matter.
class AccessibilityTest : public widgettest::WidgetScene {
protected:
    AccessibilityTest() {
        scene->setAccessInfo(info(AccessRole::Screen, "Test screen"));
        auto recording = std::make_unique<engine::RecordingAccessOutput>();
        output = recording.get();
        access().setOutput(std::move(recording));
    }

    engine::Accessibility& access() { return director.getAccessibility(); }

    Button* addButton(Node* parent, Vec2 centre, const std::string& title, EventLog* log = nullptr) {
        Button* button = parent->addChild(Button::create("button.png"));
        button->setPosition(centre);
        button->setTitleText(title);
        button->setAccessInfo(info(AccessRole::Button));
        if (log != nullptr) {
            log->attach(*button);
        }
        return button;
    }

    void key(KeyCode code) {
        director.getEventDispatcher().dispatchKey(code, true);
        director.getEventDispatcher().dispatchKey(code, false);
        frames(1);
    }

    [[nodiscard]] std::string focusedName() {
        const engine::AccessTree tree = access().collect();
        const AccessEntry* entry = tree.find(access().getFocusId());
        return entry != nullptr ? entry->name : "";
    }

    [[nodiscard]] engine::DrawNode* ring() const {
        return director.getOverlayRoot()->getChildByName<engine::DrawNode>(engine::Accessibility::kFocusRingName);
    }

    engine::RecordingAccessOutput* output = nullptr;
};

TEST_F(AccessibilityTest, TheTreeNamesEveryEntryWithItsPlaceInFramePixels) {
    // A 960 x 640 frame: two pixels a point, y down from the top.
    auto view = engine::View::createWithFrameSize("test", {960.0f, 640.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    director.setView(std::move(view));
    Button* titled = addButton(scene, {100.0f, 300.0f}, "Play");
    Button* named = addButton(scene, {300.0f, 300.0f}, "ignored");
    named->setAccessInfo(info(AccessRole::Button, "Settings"));
    Node* words = scene->addChild(Node::create());
    words->setContentSize({50.0f, 10.0f});
    words->setPosition(10.0f, 10.0f);
    words->setAccessInfo(info(AccessRole::Text, "CAT DOG"));
    Node* hidden = addButton(scene, {200.0f, 100.0f}, "Hidden");
    hidden->setVisible(false);
    frames(1);

    const engine::AccessTree tree = access().collect();
    ASSERT_EQ(tree.entries.size(), 4u);
    EXPECT_EQ(tree.entries[0].role, AccessRole::Screen);
    EXPECT_EQ(tree.entries[0].name, "Test screen");
    EXPECT_EQ(tree.entries[1].name, "Play") << "a button without a name of its own is called by its title";
    EXPECT_EQ(tree.entries[1].pixels, (Rect{{100.0f, 0.0f}, {200.0f, 80.0f}}));
    EXPECT_EQ(tree.entries[2].name, "Settings");
    EXPECT_EQ(tree.entries[3].role, AccessRole::Text);
    EXPECT_EQ(tree.entries[3].pixels, (Rect{{20.0f, 600.0f}, {100.0f, 20.0f}}));
    for (std::size_t i = 1; i < tree.entries.size(); ++i) {
        EXPECT_EQ(tree.entries[i].parent, 0);
        EXPECT_TRUE(tree.entries[i].shown);
        EXPECT_NE(tree.entries[i].id, 0u);
    }
    EXPECT_EQ(titled->getAccessId(), tree.entries[1].id);

    rapidjson::Document json;
    json.Parse(tree.toJson(tree.entries[2].id).c_str());
    ASSERT_FALSE(json.HasParseError());
    EXPECT_EQ(json["focus"].GetUint(), tree.entries[2].id);
    const auto& play = json["nodes"][1];
    EXPECT_STREQ(play["role"].GetString(), "button");
    EXPECT_STREQ(play["name"].GetString(), "Play");
    EXPECT_EQ(play["rect"][0].GetDouble(), 100.0);
    EXPECT_EQ(play["rect"][2].GetDouble(), 200.0);
    EXPECT_EQ(play["parent"].GetUint(), tree.entries[0].id);
    EXPECT_TRUE(json["nodes"][0]["parent"].IsNull());
}

TEST_F(AccessibilityTest, ADialogLeavesOutWhatLiesBeneathItButNotWhatIsDrawnAbove) {
    addButton(scene, {100.0f, 300.0f}, "Beneath");
    Node* dialog = scene->addChild(Node::create(), 10);
    dialog->setContentSize({480.0f, 320.0f});
    dialog->setAccessInfo(info(AccessRole::Dialog, "Settings"));
    addButton(dialog, {240.0f, 160.0f}, "Sound");
    Node* card = director.getOverlayRoot()->addChild(Node::create());
    addButton(card, {240.0f, 40.0f}, "Above");
    frames(1);

    const engine::AccessTree tree = access().collect();
    ASSERT_EQ(tree.entries.size(), 3u);
    EXPECT_EQ(tree.entries[0].name, "Settings");
    EXPECT_EQ(tree.entries[1].name, "Sound");
    EXPECT_EQ(tree.entries[1].parent, 0);
    EXPECT_EQ(tree.entries[2].name, "Above");
    EXPECT_EQ(tree.entries[2].parent, -1);
    EXPECT_EQ(tree.topmostContainer()->name, "Settings");
}

TEST_F(AccessibilityTest, ListItemsScrolledAwayAreNotShownYetTheFocusReachesThemAndScrolls) {
    auto* list = scene->addChild(engine::ListView::create());
    list->setContentSize({300.0f, 100.0f});
    list->setPosition(90.0f, 110.0f);
    for (int i = 0; i < 5; ++i) {
        auto item = Button::create("item.png");
        item->setTitleText("Item " + std::to_string(i));
        item->setAccessInfo(info(AccessRole::Button));
        item->setSwallowTouches(false);
        list->pushBackCustomItem(std::move(item));
    }
    frames(1);
    engine::AccessTree tree = access().collect();
    ASSERT_EQ(tree.entries.size(), 6u);
    EXPECT_TRUE(tree.entries[1].shown);
    EXPECT_TRUE(tree.entries[2].shown);
    EXPECT_FALSE(tree.entries[4].shown);
    EXPECT_TRUE(tree.entries[4].scrolledAway);
    EXPECT_EQ(tree.focusOrder().size(), 5u);

    for (int i = 0; i < 5; ++i) {
        key(KeyCode::Tab);
    }
    EXPECT_EQ(focusedName(), "Item 4");
    EXPECT_FLOAT_EQ(list->getScrollOffset(), list->getMaxScrollOffset()) << "the last item scrolled into view";
    tree = access().collect();
    EXPECT_TRUE(tree.find(access().getFocusId())->shown);
    key(KeyCode::Tab);
    EXPECT_EQ(focusedName(), "Item 0") << "round to the first again";
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0.0f);
}

TEST_F(AccessibilityTest, TabGoesInReadingOrderAndShowsARingEnterPressesAndTheScreenHearsNone) {
    EventLog logs[4];
    addButton(scene, {380.0f, 200.0f}, "right", &logs[0]);
    addButton(scene, {100.0f, 205.0f}, "left", &logs[1]);
    addButton(scene, {240.0f, 280.0f}, "top", &logs[2]);
    addButton(scene, {240.0f, 60.0f}, "bottom", &logs[3]);
    std::vector<std::string> heard;
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&heard](KeyCode code, engine::Event*) {
        heard.push_back(std::string(engine::keyCodeName(code)));
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), scene);
    frames(1);

    // Enter with nothing focused goes on to the screen.
    key(KeyCode::Enter);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter"}));
    EXPECT_EQ(ring(), nullptr);

    struct Step {
        KeyCode key;
        const char* focused;
    };
    const Step steps[] = {{KeyCode::Tab, "top"},     {KeyCode::Tab, "left"},  {KeyCode::Tab, "right"},
                          {KeyCode::Tab, "bottom"},  {KeyCode::Tab, "top"},   {KeyCode::BackTab, "bottom"},
                          {KeyCode::Up, "right"},    {KeyCode::Left, "left"}, {KeyCode::Down, "right"},
                          {KeyCode::Right, "bottom"}};
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(focusedName(), step.focused) << engine::keyCodeName(step.key);
    }
    ASSERT_NE(ring(), nullptr);
    ASSERT_EQ(ring()->getPolygons().size(), 2u);
    // Around the bottom button (190..290 x 40..80), a little outside it.
    const std::vector<Vec2>& outer = ring()->getPolygons()[0].points;
    EXPECT_LT(outer[0].x, 190.0f);
    EXPECT_LT(outer[0].y, 40.0f);
    EXPECT_GT(outer[2].x, 290.0f);
    EXPECT_GT(outer[2].y, 80.0f);

    key(KeyCode::Enter);
    key(KeyCode::Space);
    EXPECT_EQ(logs[3].clicks, 2);
    EXPECT_EQ(logs[0].clicks + logs[1].clicks + logs[2].clicks, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter"})) << "the keys of the focus reach no screen";
    key(KeyCode::Back);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "back"}));
}

TEST_F(AccessibilityTest, WithAGridTheArrowsAndEnterOnItGoToTheScreen) {
    addButton(scene, {240.0f, 280.0f}, "Hint");
    Node* grid = scene->addChild(Node::create());
    grid->setContentSize({200.0f, 200.0f});
    grid->setPosition(140.0f, 10.0f);
    grid->setAccessInfo(info(AccessRole::Grid, "Letters"));
    std::vector<std::string> heard;
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [&heard](KeyCode code, engine::Event*) {
        heard.push_back(std::string(engine::keyCodeName(code)));
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), scene);
    frames(1);

    key(KeyCode::Tab);
    EXPECT_EQ(focusedName(), "Hint");
    key(KeyCode::Left);
    EXPECT_EQ(focusedName(), "Hint") << "on a screen with a grid the arrows are the grid's";
    key(KeyCode::Tab);
    EXPECT_EQ(focusedName(), "Letters");
    key(KeyCode::Enter);
    key(KeyCode::Space);
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "enter", "space"}));
}

TEST_F(AccessibilityTest, ActivationPressesOnlyWhatThePlayerCouldReachNow) {
    EventLog log;
    Button* play = addButton(scene, {100.0f, 300.0f}, "Play", &log);
    int hooked = 0;
    Node* cell = scene->addChild(Node::create());
    cell->setContentSize({20.0f, 20.0f});
    AccessInfo cellInfo = info(AccessRole::GridCell, "A");
    cellInfo.activate = [&hooked] { ++hooked; };
    cell->setAccessInfo(cellInfo);
    frames(1);
    const unsigned playId = access().collect().entries[1].id;
    const unsigned cellId = access().collect().entries[2].id;

    EXPECT_TRUE(access().activate(playId));
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(log.events, (std::vector<engine::Widget::TouchEventType>{engine::Widget::TouchEventType::BEGAN,
                                                                       engine::Widget::TouchEventType::ENDED}));
    EXPECT_TRUE(access().activate(cellId));
    EXPECT_EQ(hooked, 1);
    EXPECT_TRUE(access().activateByName("Play"));
    EXPECT_EQ(log.clicks, 2);
    EXPECT_FALSE(access().activateByName("Nobody"));
    EXPECT_FALSE(access().activate(9999));

    // Under a dialog it cannot be reached.
    Node* dialog = scene->addChild(Node::create(), 5);
    dialog->setAccessInfo(info(AccessRole::Dialog, "Shop"));
    frames(1);
    EXPECT_FALSE(access().activate(playId));
    dialog->removeFromParent();
    frames(1);
    // Nor while a scene fades in, when touches are blocked.
    play->setTouchEnabled(false);
    EXPECT_FALSE(access().activate(playId)) << "a widget that takes no touches is not pressed";
    play->setTouchEnabled(true);
    auto next = engine::Scene::create();
    director.replaceScene(engine::TransitionFade::create(0.5f, std::move(next)));
    frames(2);
    EXPECT_FALSE(access().activate(cellId));
    EXPECT_EQ(log.clicks, 2);
    EXPECT_EQ(hooked, 1);
}

TEST_F(AccessibilityTest, TheOutputHearsEachChangeOnceAndEachNewScreensName) {
    frames(3);
    const int first = output->getPublishCount();
    EXPECT_GE(first, 1);
    EXPECT_EQ(output->getAnnouncements(), (std::vector<std::string>{"Test screen"}));
    frames(3);
    EXPECT_EQ(output->getPublishCount(), first) << "frames that change nothing publish nothing";

    Button* button = addButton(scene, {100.0f, 300.0f}, "Play");
    frames(1);
    EXPECT_EQ(output->getPublishCount(), first + 1);
    EXPECT_EQ(output->getTree().entries.back().name, "Play");
    button->setTitleText("Stop");
    frames(1);
    EXPECT_EQ(output->getTree().entries.back().name, "Stop");

    Node* dialog = scene->addChild(Node::create(), 5);
    dialog->setAccessInfo(info(AccessRole::Dialog, "Shop"));
    frames(1);
    dialog->removeFromParent();
    frames(1);
    EXPECT_EQ(output->getAnnouncements(), (std::vector<std::string>{"Test screen", "Shop", "Test screen"}));

    access().announce("Found CAT, 4 left");
    EXPECT_EQ(output->getAnnouncements().back(), "Found CAT, 4 left");
    const std::vector<std::string> said = access().takeAnnouncements();
    EXPECT_EQ(said, (std::vector<std::string>{"Test screen", "Shop", "Test screen", "Found CAT, 4 left"}));
    EXPECT_TRUE(access().takeAnnouncements().empty());
    for (std::size_t i = 0; i < engine::Accessibility::kKeptAnnouncements + 5; ++i) {
        access().announce("line " + std::to_string(i));
    }
    const std::vector<std::string> kept = access().takeAnnouncements();
    ASSERT_EQ(kept.size(), engine::Accessibility::kKeptAnnouncements);
    EXPECT_EQ(kept.front(), "line 5");
}

TEST_F(AccessibilityTest, WhenTheFocusedEntryGoesAShownRingMovesToWhatCameUp) {
    Button* settings = addButton(scene, {240.0f, 200.0f}, "Settings");
    key(KeyCode::Tab);
    ASSERT_EQ(focusedName(), "Settings");
    settings->addClickEventListener([this](Node* /*sender*/) {
        Node* dialog = scene->addChild(Node::create(), 5);
        dialog->setAccessInfo(info(AccessRole::Dialog, "Settings popup"));
        addButton(dialog, {240.0f, 100.0f}, "Close");
    });
    key(KeyCode::Enter);
    frames(1);
    EXPECT_EQ(focusedName(), "Close");
    ASSERT_NE(ring(), nullptr);

    access().clearFocus();
    frames(1);
    EXPECT_EQ(ring(), nullptr);
    EXPECT_EQ(access().getFocusId(), 0u);
}

TEST_F(AccessibilityTest, WithoutAnOutputOrAFocusNothingIsCollectedPerFrame) {
    access().setOutput(nullptr);
    Button* button = addButton(scene, {100.0f, 300.0f}, "Play");
    frames(2);
    EXPECT_EQ(button->getAccessId(), 0u) << "no walk met it";
    EXPECT_TRUE(access().takeAnnouncements().empty());
}

TEST_F(AccessibilityTest, TheRingAndThePublishedTreeFollowAScreenLaidOutAgain) {
    Button* button = addButton(scene, {100.0f, 100.0f}, "Play");
    key(KeyCode::Tab);
    ASSERT_NE(ring(), nullptr);
    const float before = ring()->getPolygons()[0].points[0].x;
    // A turn: the screen lays itself out again and the frame has a new shape.
    button->setPosition(300.0f, 100.0f);
    auto view = engine::View::createWithFrameSize("test", {960.0f, 640.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    director.setView(std::move(view));
    frames(1);
    ASSERT_NE(ring(), nullptr);
    EXPECT_NEAR(ring()->getPolygons()[0].points[0].x - before, 200.0f, 1e-3f);
    const AccessEntry* play = output->getTree().find(button->getAccessId());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->pixels.getMinX(), 500.0f) << "250 points at two pixels a point";
    EXPECT_EQ(output->getTree().framePixels, (engine::Size{960.0f, 640.0f}));
}

} // namespace
