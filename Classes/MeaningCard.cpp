#include "MeaningCard.hpp"

#include "CardFrame.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSystemFont = "system";
// Between the word and its meaning.
constexpr float kTitleGap = 3.0f;

MeaningCard::Kind kindOf(Glossary::Status status) {
    switch (status) {
    case Glossary::Status::Found:
        return MeaningCard::Kind::Meaning;
    case Glossary::Status::NoMeaning:
        return MeaningCard::Kind::NoMeaning;
    case Glossary::Status::NotArrived:
        break;
    }
    return MeaningCard::Kind::NotArrived;
}

std::string bodyFor(const Glossary::Lookup& lookup) {
    switch (lookup.status) {
    case Glossary::Status::Found:
        return lookup.meaning;
    case Glossary::Status::NoMeaning:
        return MeaningCard::kNoMeaningText;
    case Glossary::Status::NotArrived:
        break;
    }
    return MeaningCard::kNotArrivedText;
}

// `value` held within `low` .. `high`; `low` when the range is empty.
float clampInto(float value, float low, float high) {
    return high < low ? low : std::clamp(value, low, high);
}

} // namespace

std::unique_ptr<MeaningCard> MeaningCard::create(const std::string& word, const Glossary::Lookup& lookup) {
    auto card = std::make_unique<MeaningCard>(word, kindOf(lookup.status), bodyFor(lookup));
    if (!card->init()) {
        return nullptr;
    }
    return card;
}

MeaningCard::MeaningCard(std::string word, Kind kind, std::string body)
    : m_word(std::move(word)), m_kind(kind), m_body(std::move(body)) {}

void MeaningCard::layOut(const engine::Rect& room, const engine::Rect& word, const engine::Rect& touched) {
    const float cardWidth = std::min(kMaxWidth, room.size.width - 2.0f * kMargin);
    const float textWidth = std::max(0.0f, cardWidth - 2.0f * kPadding);
    const float roomHeight = room.size.height - 2.0f * kMargin;
    // The largest size, in half points down to the least, at which the card fits the room's height.
    engine::Size size = setTexts(kBodyFontSize, textWidth);
    for (float bodySize = kBodyFontSize - kFontStep; size.height > roomHeight && bodySize >= kLeastBodyFontSize;
         bodySize -= kFontStep) {
        size = setTexts(bodySize, textWidth);
    }
    setContentSize(size);
    if (m_frame == nullptr) {
        m_frame = addChild(CardFrame::make(size), -1);
    } else {
        CardFrame::paint(*m_frame, size);
    }
    m_title->setPosition(kPadding, size.height - kPadding);
    m_text->setPosition(kPadding, size.height - kPadding - m_title->getContentSize().height - kTitleGap);
    setPosition(placeNear(size, word, touched, room));
}

void MeaningCard::setPlacement(std::function<Placement()> placement) {
    m_placement = std::move(placement);
    onViewChanged();
}

void MeaningCard::onViewChanged() {
    if (m_placement) {
        const Placement place = m_placement();
        layOut(place.room, place.word, place.touched);
    }
}

engine::Size MeaningCard::setTexts(float bodySize, float width) {
    if (m_title == nullptr) {
        auto title = engine::Label::createWithSystemFont(m_word, kSystemFont, kTitleFontSize);
        title->setAnchorPoint({0.0f, 1.0f});
        title->setTextColor(CardFrame::kTitleColor);
        m_title = addChild(std::move(title));
        auto text = engine::Label::createWithSystemFont(m_body, kSystemFont, kBodyFontSize);
        text->setAnchorPoint({0.0f, 1.0f});
        text->setAlignment(engine::TextAlignment::Left);
        text->setTextColor(CardFrame::kBodyColor);
        m_text = addChild(std::move(text));
    }
    m_bodyFontSize = bodySize;
    // Measured on one line first: a short text makes a narrow card, a long one wraps at the width.
    m_title->setWidth(0.0f);
    if (m_title->getContentSize().width > width) {
        m_title->setWidth(width);
    }
    m_text->setWidth(0.0f);
    m_text->setSystemFontSize(bodySize);
    if (m_text->getContentSize().width > width) {
        m_text->setWidth(width);
    }
    const engine::Size title = m_title->getContentSize();
    const engine::Size text = m_text->getContentSize();
    return {std::max(title.width, text.width) + 2.0f * kPadding,
            title.height + kTitleGap + text.height + 2.0f * kPadding};
}

float MeaningCard::acrossAnchor(float width, const engine::Rect& anchor, const engine::Rect& room) {
    return clampInto(anchor.getMidX() - width / 2.0f, room.getMinX() + kMargin, room.getMaxX() - kMargin - width);
}

std::optional<engine::Vec2> MeaningCard::placeBeside(engine::Size size, const engine::Rect& anchor,
                                                     const engine::Rect& room) {
    const float x = acrossAnchor(size.width, anchor, room);
    const float lowest = room.getMinY() + kMargin;
    const float highest = room.getMaxY() - kMargin - size.height;
    // An anchor partly outside the room (under the banner, say) still has a side only where the
    // whole card lies inside it.
    const float above = anchor.getMaxY() + kGap;
    if (above >= lowest && above <= highest) {
        return engine::Vec2{x, above};
    }
    const float below = anchor.getMinY() - kGap - size.height;
    if (below >= lowest && below <= highest) {
        return engine::Vec2{x, below};
    }
    return std::nullopt;
}

engine::Vec2 MeaningCard::placeNear(engine::Size size, const engine::Rect& word, const engine::Rect& touched,
                                    const engine::Rect& room) {
    if (const std::optional<engine::Vec2> place = placeBeside(size, word, room)) {
        return *place;
    }
    if (const std::optional<engine::Vec2> place = placeBeside(size, touched, room)) {
        return *place;
    }
    return {acrossAnchor(size.width, touched, room),
            clampInto(touched.getMaxY() + kGap, room.getMinY() + kMargin, room.getMaxY() - kMargin - size.height)};
}

const std::string& MeaningCard::getWord() const {
    return m_word;
}

MeaningCard::Kind MeaningCard::getKind() const {
    return m_kind;
}

const std::string& MeaningCard::getBodyText() const {
    return m_body;
}

bool MeaningCard::isBrief() const {
    return m_kind != Kind::Meaning;
}

float MeaningCard::getBodyFontSize() const {
    return m_bodyFontSize;
}
