#include "MeaningCard.hpp"

#include "CardFrame.hpp"
#include "EngineTestFixture.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The portrait room of a 540 x 960 frame above the banner strip.
const engine::Rect kRoom{{150.0f, 28.0f}, {180.0f, 292.0f}};
const engine::Size kCard{120.0f, 50.0f};

engine::Rect box(float x, float y, float width, float height) {
    return {{x, y}, {width, height}};
}

struct PlaceCase {
    const char* name;
    engine::Rect word;
    engine::Rect touched;
    engine::Vec2 expected;
};

[[maybe_unused]] void PrintTo(const PlaceCase& placeCase, std::ostream* out) {
    *out << placeCase.name;
}

// A cell of 18 points inside kRoom; words are boxes of such cells.
const PlaceCase kPlaceCases[] = {
    {"above a word with room above, centred across it",
     box(200.0f, 100.0f, 72.0f, 18.0f),
     box(218.0f, 100.0f, 18.0f, 18.0f),
     {176.0f, 122.0f}},
    {"below a word that reaches the top",
     box(200.0f, 280.0f, 72.0f, 18.0f),
     box(218.0f, 280.0f, 18.0f, 18.0f),
     {176.0f, 226.0f}},
    {"kept inside the left edge",
     box(150.0f, 100.0f, 36.0f, 18.0f),
     box(150.0f, 100.0f, 18.0f, 18.0f),
     {154.0f, 122.0f}},
    {"kept inside the right edge",
     box(312.0f, 100.0f, 18.0f, 18.0f),
     box(312.0f, 100.0f, 18.0f, 18.0f),
     {206.0f, 122.0f}},
    // A column from near the bottom to near the top leaves no room either side of it.
    {"beside the touched cell when the word fills the height",
     box(240.0f, 60.0f, 18.0f, 220.0f),
     box(240.0f, 150.0f, 18.0f, 18.0f),
     {189.0f, 172.0f}},
    {"below a high touched cell when neither side of the word has room",
     box(200.0f, 40.0f, 18.0f, 260.0f),
     box(200.0f, 250.0f, 18.0f, 18.0f),
     {154.0f, 196.0f}},
};

class MeaningCardPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

TEST_P(MeaningCardPlaceTest, GoesNextToTheWordInsideTheRoom) {
    const PlaceCase& c = GetParam();
    const engine::Vec2 place = MeaningCard::placeNear(kCard, c.word, c.touched, kRoom);
    EXPECT_NEAR(place.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(place.y, c.expected.y, 1e-3f);
    // Inside the room by the margin, and clear of the word whenever it is placed beside it.
    EXPECT_GE(place.x, kRoom.getMinX() + MeaningCard::kMargin - 1e-3f);
    EXPECT_LE(place.x + kCard.width, kRoom.getMaxX() - MeaningCard::kMargin + 1e-3f);
    EXPECT_GE(place.y, kRoom.getMinY() + MeaningCard::kMargin - 1e-3f);
    EXPECT_LE(place.y + kCard.height, kRoom.getMaxY() - MeaningCard::kMargin + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Places, MeaningCardPlaceTest, ::testing::ValuesIn(kPlaceCases));

TEST(MeaningCardPlace, AWordBelowTheRoomGetsTheCardInsideItNotBesideIt) {
    // A word under the banner strip after a turn: just above it is still below the room.
    const engine::Rect word = box(150.0f, 28.0f, 108.0f, 36.0f);
    EXPECT_FALSE(MeaningCard::placeBeside(kCard, word, box(0.0f, 80.0f, 480.0f, 188.0f)).has_value());
    const engine::Vec2 place = MeaningCard::placeNear(kCard, word, word, box(0.0f, 80.0f, 480.0f, 188.0f));
    EXPECT_NEAR(place.y, 84.0f, 1e-3f);
}

TEST(MeaningCardPlace, ARoomTooShortEverywhereStillKeepsTheCardInside) {
    // A landscape room 60 points high: the card fits only over the word.
    const engine::Rect room = box(0.0f, 28.0f, 480.0f, 60.0f);
    const engine::Rect word = box(100.0f, 40.0f, 100.0f, 30.0f);
    EXPECT_FALSE(MeaningCard::placeBeside(kCard, word, room).has_value());
    const engine::Vec2 place = MeaningCard::placeNear(kCard, word, word, room);
    EXPECT_NEAR(place.y, 34.0f, 1e-3f);
    EXPECT_NEAR(place.x, 90.0f, 1e-3f);
}

namespace {

class MeaningCardTest : public EngineTestFixture {
protected:
    static std::unique_ptr<MeaningCard> card(const std::string& word, Glossary::Status status,
                                             const std::string& meaning = "") {
        auto made = MeaningCard::create(word, {status, meaning});
        EXPECT_NE(made, nullptr);
        return made;
    }

    static const engine::Label* label(const MeaningCard& card, const std::string& text) {
        for (const auto& child : card.getChildren()) {
            const auto* found = dynamic_cast<const engine::Label*>(child.get());
            if (found != nullptr && found->getString() == text) {
                return found;
            }
        }
        return nullptr;
    }

    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.getMinX() >= outer.getMinX() - 1e-3f && inner.getMaxX() <= outer.getMaxX() + 1e-3f &&
               inner.getMinY() >= outer.getMinY() - 1e-3f && inner.getMaxY() <= outer.getMaxY() + 1e-3f;
    }
};

const std::string kLongMeaning =
    "Large long-haired wild ox of Tibet often domesticated, kept for its milk, its meat, its wool and as a "
    "beast of burden high in the mountains where few other animals can work";

} // namespace

TEST_F(MeaningCardTest, TellsTheMeaningOrSaysThereIsNoneAndOnlyAMeaningStays) {
    struct Case {
        Glossary::Status status;
        MeaningCard::Kind kind;
        std::string body;
        bool brief;
    };
    const Case cases[] = {
        {Glossary::Status::Found, MeaningCard::Kind::Meaning, "Feline mammal", false},
        {Glossary::Status::NoMeaning, MeaningCard::Kind::NoMeaning, MeaningCard::kNoMeaningText, true},
        {Glossary::Status::NotArrived, MeaningCard::Kind::NotArrived, MeaningCard::kNotArrivedText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        auto made = card("CAT", c.status, c.status == Glossary::Status::Found ? c.body : "");
        made->layOut(kRoom, box(200.0f, 100.0f, 54.0f, 18.0f), box(200.0f, 100.0f, 18.0f, 18.0f));
        EXPECT_EQ(made->getKind(), c.kind);
        EXPECT_EQ(made->getBodyText(), c.body);
        EXPECT_EQ(made->isBrief(), c.brief);
        ASSERT_NE(label(*made, "CAT"), nullptr);
        ASSERT_NE(label(*made, c.body), nullptr);
    }
}

TEST_F(MeaningCardTest, IsSizedToItsTextWithinTheWidestCardAndTheRoom) {
    auto shortCard = card("CAT", Glossary::Status::Found, "Feline mammal");
    auto longCard = card("YAK", Glossary::Status::Found, kLongMeaning);
    const engine::Rect wide = box(0.0f, 28.0f, 480.0f, 240.0f);
    const engine::Rect word = box(200.0f, 60.0f, 54.0f, 18.0f);
    shortCard->layOut(wide, word, word);
    longCard->layOut(wide, word, word);
    EXPECT_LT(shortCard->getContentSize().width, longCard->getContentSize().width);
    EXPECT_LT(shortCard->getContentSize().height, longCard->getContentSize().height);
    EXPECT_NEAR(longCard->getContentSize().width, MeaningCard::kMaxWidth, 1e-3f);
    // On a narrow phone the long meaning wraps at the room's width less the margins.
    longCard->layOut(kRoom, word, word);
    EXPECT_NEAR(longCard->getContentSize().width, kRoom.size.width - 2.0f * MeaningCard::kMargin, 1e-3f);
    // The frame is drawn at the card's size and the texts lie on it.
    const auto* frame = dynamic_cast<const engine::DrawNode*>(longCard->getChildren().front().get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), longCard->getContentSize());
    const engine::Rect card = longCard->getBoundingBox();
    EXPECT_TRUE(inside(label(*longCard, kLongMeaning)->getBoundingBox(), {{0.0f, 0.0f}, card.size}));
    EXPECT_TRUE(inside(label(*longCard, "YAK")->getBoundingBox(), {{0.0f, 0.0f}, card.size}));
    EXPECT_TRUE(inside(card, kRoom));
}

TEST_F(MeaningCardTest, ALongMeaningInAShortRoomIsSetSmallerUntilItFits) {
    auto made = card("YAK", Glossary::Status::Found, kLongMeaning);
    const engine::Rect word = box(200.0f, 40.0f, 54.0f, 18.0f);
    made->layOut(kRoom, word, word);
    EXPECT_EQ(made->getBodyFontSize(), MeaningCard::kBodyFontSize);
    const float fullHeight = made->getContentSize().height;
    // A room a little lower than the card at full size: one or two half points smaller fit.
    const engine::Rect shortRoom = box(0.0f, 28.0f, 180.0f, fullHeight);
    made->layOut(shortRoom, word, word);
    EXPECT_LT(made->getBodyFontSize(), MeaningCard::kBodyFontSize);
    EXPECT_GE(made->getBodyFontSize(), MeaningCard::kLeastBodyFontSize);
    EXPECT_LE(made->getContentSize().height, shortRoom.size.height - 2.0f * MeaningCard::kMargin);
    EXPECT_TRUE(inside(made->getBoundingBox(), shortRoom));
    // Where not even the least size fits, the least size stands.
    made->layOut(box(0.0f, 28.0f, 180.0f, 30.0f), word, word);
    EXPECT_EQ(made->getBodyFontSize(), MeaningCard::kLeastBodyFontSize);
}
