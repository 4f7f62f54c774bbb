#include "ResultWordList.hpp"

#include "EngineTestFixture.hpp"
#include "engine/core/Touch.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

engine::Rect box(float x, float y, float width, float height) {
    return {{x, y}, {width, height}};
}

struct PlaceCase {
    const char* name;
    engine::Rect room;
    std::vector<engine::Rect> plates;
    std::optional<engine::Rect> expected;
};

[[maybe_unused]] void PrintTo(const PlaceCase& placeCase, std::ostream* out) {
    *out << placeCase.name;
}

// Rooms above the banner strip and the result screen's plates, as a frame of each shape has them.
const PlaceCase kPlaceCases[] = {
    {"a 9:16 phone: above the upper plate, the widest free part",
     box(150.0f, 28.0f, 180.0f, 292.0f),
     {box(150.0f, 201.5f, 180.0f, 45.0f), box(150.0f, 73.5f, 180.0f, 45.0f)},
     box(154.0f, 250.5f, 172.0f, 65.5f)},
    {"a landscape window: the left of the plates, as tall as the room",
     box(0.0f, 53.0f, 480.0f, 242.0f),
     {box(105.0f, 180.25f, 270.0f, 67.5f), box(105.0f, 72.25f, 270.0f, 67.5f)},
     box(4.0f, 57.0f, 97.0f, 234.0f)},
    {"a room the plates fill leaves none",
     box(0.0f, 28.0f, 200.0f, 120.0f),
     {box(0.0f, 30.0f, 200.0f, 40.0f), box(0.0f, 78.0f, 200.0f, 50.0f)},
     std::nullopt},
    {"with nothing taken, the whole room less its margin",
     box(0.0f, 0.0f, 200.0f, 100.0f),
     {},
     box(4.0f, 4.0f, 192.0f, 92.0f)},
    {"below the plates when that is the larger part",
     box(0.0f, 28.0f, 200.0f, 292.0f),
     {box(0.0f, 250.0f, 200.0f, 40.0f), box(0.0f, 200.0f, 200.0f, 40.0f)},
     box(4.0f, 32.0f, 192.0f, 164.0f)},
};

class ResultWordListPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

TEST_P(ResultWordListPlaceTest, TakesTheLargestFreePartBesideThePlates) {
    const PlaceCase& c = GetParam();
    const std::optional<engine::Rect> place = ResultWordList::placeFor(c.room, c.plates);
    ASSERT_EQ(place.has_value(), c.expected.has_value());
    if (!place) {
        return;
    }
    EXPECT_NEAR(place->origin.x, c.expected->origin.x, 1e-3f);
    EXPECT_NEAR(place->origin.y, c.expected->origin.y, 1e-3f);
    EXPECT_NEAR(place->size.width, c.expected->size.width, 1e-3f);
    EXPECT_NEAR(place->size.height, c.expected->size.height, 1e-3f);
    for (const engine::Rect& plate : c.plates) {
        EXPECT_FALSE(place->intersectsRect(plate));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ResultWordListPlaceTest, ::testing::ValuesIn(kPlaceCases));

namespace {

class ResultWordListTest : public EngineTestFixture {
protected:
    ResultWordList* show(std::vector<ResultWordList::Entry> entries, const engine::Rect& where) {
        engine::Scene* scene = runEmptyScene();
        auto list = ResultWordList::create(std::move(entries));
        list->layOut(where);
        return scene->addChild(std::move(list));
    }

    static std::vector<std::string> texts(const engine::Node& node) {
        std::vector<std::string> found;
        for (const auto& child : node.getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                found.push_back(label->getString());
            }
        }
        return found;
    }
};

const std::vector<ResultWordList::Entry> kEntries = {
    {"CAT", {Glossary::Status::Found, "Feline mammal"}},
    {"CBN", {Glossary::Status::NoMeaning, ""}},
    {"DOG", {Glossary::Status::NotArrived, ""}},
};

} // namespace

TEST_F(ResultWordListTest, OneRowPerWordTheWordAboveWhatTheGlossarySays) {
    ResultWordList* list = show(kEntries, box(154.0f, 250.0f, 172.0f, 66.0f));
    const std::vector<engine::Widget*>& rows = list->getListView()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(texts(*rows[0]), (std::vector<std::string>{"CAT", "Feline mammal"}));
    EXPECT_EQ(texts(*rows[1]), (std::vector<std::string>{"CBN", ResultWordList::kNoMeaningText}));
    EXPECT_EQ(texts(*rows[2]), (std::vector<std::string>{"DOG", ResultWordList::kNotArrivedText}));
    EXPECT_EQ(texts(*list), (std::vector<std::string>{ResultWordList::kHeading}));
    // The card is the box; the list lies inside it, below the heading.
    EXPECT_EQ(list->getBoundingBox(), box(154.0f, 250.0f, 172.0f, 66.0f));
    const engine::Rect view = list->getListView()->getWorldBoundingBox();
    EXPECT_GE(view.getMinX(), 154.0f);
    EXPECT_LE(view.getMaxX(), 326.0f);
    EXPECT_GE(view.getMinY(), 250.0f);
    EXPECT_LE(view.getMaxY(), 316.0f);
    // Three rows need more than the view: the list scrolls.
    EXPECT_GT(list->getListView()->getMaxScrollOffset(), 0.0f);

    // New entries keep the card and replace the rows.
    std::vector<ResultWordList::Entry> arrived = kEntries;
    arrived[2].lookup = {Glossary::Status::Found, "A member of the genus Canis"};
    list->setEntries(arrived);
    runFrames(1);
    ASSERT_EQ(list->getListView()->getItems().size(), 3u);
    EXPECT_EQ(texts(*list->getListView()->getItems()[2]),
              (std::vector<std::string>{"DOG", "A member of the genus Canis"}));
}

TEST_F(ResultWordListTest, TellsWhileAFingerIsOnTheListAndWhenItLetsGo) {
    ResultWordList* list = show(kEntries, box(154.0f, 250.0f, 172.0f, 66.0f));
    int releases = 0;
    list->setOnRelease([&releases] { ++releases; });
    const engine::Vec2 onList = list->getListView()->getWorldBoundingBox().origin + engine::Vec2{20.0f, 10.0f};
    EXPECT_FALSE(list->isHeld());
    touch(engine::TouchPhase::Began, onList);
    EXPECT_TRUE(list->isHeld());
    // Scrolling keeps the hold.
    touch(engine::TouchPhase::Moved, onList + engine::Vec2{0.0f, 30.0f});
    runFrames(1);
    EXPECT_TRUE(list->isHeld());
    EXPECT_EQ(releases, 0);
    touch(engine::TouchPhase::Ended, onList + engine::Vec2{0.0f, 30.0f});
    EXPECT_FALSE(list->isHeld());
    EXPECT_EQ(releases, 1);
    // A touch beside the list holds nothing.
    touch(engine::TouchPhase::Began, {240.0f, 100.0f});
    EXPECT_FALSE(list->isHeld());
    touch(engine::TouchPhase::Ended, {240.0f, 100.0f});
    EXPECT_EQ(releases, 1);
}
