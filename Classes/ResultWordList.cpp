#include "ResultWordList.hpp"

#include "CardFrame.hpp"
#include "ScreenAccess.hpp"
#include "Theme.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSystemFont = "system";
// Between the heading and the list, and below each row.
constexpr float kHeadingGap = 2.0f;
constexpr float kRowGap = 4.0f;
constexpr engine::Color4B kMissingColor{110, 104, 118, 255};
constexpr float kGlossaryCheckInterval = 0.5f;
constexpr const char* kGlossaryCheckKey = "checkGlossaryArrived";

std::string meaningText(const Glossary::Lookup& lookup) {
    switch (lookup.status) {
    case Glossary::Status::Found:
        return lookup.meaning;
    case Glossary::Status::NoMeaning:
        return ResultWordList::kNoMeaningText;
    case Glossary::Status::NotArrived:
        break;
    }
    return ResultWordList::kNotArrivedText;
}

std::unique_ptr<engine::Label> rowLabel(const std::string& text, float fontSize, engine::Color4B color, float width) {
    auto label = engine::Label::createWithSystemFont(text, kSystemFont, fontSize);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setAlignment(engine::TextAlignment::Left);
    label->setTextColor(color);
    label->setWidth(width);
    return label;
}

// One row: the word above its meaning, `width` points wide.
std::unique_ptr<engine::Widget> makeRow(const ResultWordList::Entry& entry, float width) {
    auto row = std::make_unique<engine::Widget>();
    row->init();
    // Large text grows the rows; the list scrolls.
    const float textScale = Theme::current().textScale();
    auto word = rowLabel(entry.word, ResultWordList::kWordFontSize * textScale, CardFrame::kTitleColor, width);
    const bool found = entry.lookup.status == Glossary::Status::Found;
    const std::string meaningLine = meaningText(entry.lookup);
    auto meaning = rowLabel(meaningLine, ResultWordList::kMeaningFontSize * textScale,
                            found ? CardFrame::kBodyColor : kMissingColor, width);
    ScreenAccess::text(*row, entry.word + ": " + meaningLine);
    const float wordHeight = word->getContentSize().height;
    const float height = wordHeight + meaning->getContentSize().height + kRowGap;
    row->setContentSize({width, height});
    word->setPosition(0.0f, height);
    meaning->setPosition(0.0f, height - wordHeight);
    row->addChild(std::move(word));
    row->addChild(std::move(meaning));
    return row;
}

float areaOf(const engine::Rect& box) {
    return box.size.width * box.size.height;
}

} // namespace

std::unique_ptr<ResultWordList> ResultWordList::create(std::vector<Entry> entries, std::string heading) {
    auto list = std::make_unique<ResultWordList>(std::move(entries), std::move(heading));
    if (!list->init()) {
        return nullptr;
    }
    return list;
}

ResultWordList::ResultWordList(std::vector<Entry> entries, std::string heading)
    : m_entries(std::move(entries)), m_headingText(std::move(heading)) {}

std::vector<ResultWordList::Entry> ResultWordList::entriesFor(std::string_view category,
                                                              const std::vector<WordObject>& words) {
    Glossary* glossary = Glossary::getInstance();
    std::vector<Entry> entries;
    entries.reserve(words.size());
    for (const WordObject& word : words) {
        entries.push_back({word.word, glossary->lookUp(category, word.word)});
    }
    return entries;
}

void ResultWordList::layOut(const engine::Rect& box) {
    // Read before the view is resized, which may bring the old rows back to the top.
    const float offset = m_list != nullptr ? m_list->getScrollOffset() : 0.0f;
    m_box = box;
    setPosition(box.origin);
    setContentSize(box.size);
    if (m_frame == nullptr) {
        m_frame = addChild(CardFrame::make(box.size), -1);
    } else {
        CardFrame::paint(*m_frame, box.size);
    }
    const float inner = CardFrame::kFrameWidth + kPadding;
    const float width = std::max(0.0f, box.size.width - 2.0f * inner);
    if (m_heading == nullptr) {
        auto heading = engine::Label::createWithSystemFont(m_headingText, kSystemFont, kHeadingFontSize);
        heading->setAnchorPoint({0.5f, 1.0f});
        heading->setTextColor(CardFrame::kTitleColor);
        ScreenAccess::text(*heading, m_headingText);
        m_heading = addChild(std::move(heading));
    }
    m_heading->setWidth(0.0f);
    if (m_heading->getContentSize().width > width) {
        m_heading->setWidth(width);
        m_heading->setAlignment(engine::TextAlignment::Center);
    }
    m_heading->setPosition(box.size.width / 2.0f, box.size.height - inner);

    if (m_list == nullptr) {
        auto list = engine::ListView::create();
        list->setDirection(engine::ListView::Direction::VERTICAL);
        list->setGravity(engine::ListView::Gravity::LEFT);
        list->setScrollBarEnabled(false);
        list->setBounceEnabled(true);
        list->addTouchEventListener([this](engine::Node* /*sender*/, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::BEGAN) {
                m_held = true;
            } else if (type == engine::Widget::TouchEventType::ENDED ||
                       type == engine::Widget::TouchEventType::CANCELED) {
                m_held = false;
                if (m_onRelease) {
                    m_onRelease();
                }
            }
        });
        m_list = addChild(std::move(list));
    }
    const float listTop = box.size.height - inner - m_heading->getContentSize().height - kHeadingGap;
    const float listBottom = CardFrame::kFrameWidth + kPadding / 2.0f;
    m_list->setPosition(inner, listBottom);
    m_list->setContentSize({width, std::max(0.0f, listTop - listBottom)});
    fillRows(offset);
}

void ResultWordList::setPlacement(std::function<std::optional<engine::Rect>()> placement) {
    m_placement = std::move(placement);
    onViewChanged();
}

void ResultWordList::onViewChanged() {
    if (!m_placement) {
        return;
    }
    const std::optional<engine::Rect> box = m_placement();
    setVisible(box.has_value());
    if (box) {
        layOut(*box);
    }
}

void ResultWordList::setEntries(std::vector<Entry> entries) {
    m_entries = std::move(entries);
    if (m_list != nullptr) {
        fillRows(m_list->getScrollOffset());
    }
}

void ResultWordList::followGlossary(std::string category) {
    m_category = std::move(category);
    if (!Glossary::getInstance()->isLoaded()) {
        schedule([this](float /*dt*/) { checkGlossaryArrived(); }, kGlossaryCheckInterval, kGlossaryCheckKey);
    }
}

void ResultWordList::checkGlossaryArrived() {
    Glossary* glossary = Glossary::getInstance();
    if (!glossary->load()) {
        return;
    }
    unschedule(kGlossaryCheckKey);
    // The words stay; what the glossary says of them is new.
    std::vector<Entry> entries = m_entries;
    for (Entry& entry : entries) {
        entry.lookup = glossary->lookUp(m_category, entry.word);
    }
    setEntries(std::move(entries));
}

void ResultWordList::fillRows(float offset) {
    m_list->removeAllItems();
    const float width = m_list->getContentSize().width;
    for (const Entry& entry : m_entries) {
        m_list->pushBackCustomItem(makeRow(entry, width));
    }
    m_list->jumpToScrollOffset(std::clamp(offset, 0.0f, m_list->getMaxScrollOffset()));
}

bool ResultWordList::isHeld() const {
    return m_held;
}

void ResultWordList::setOnRelease(std::function<void()> onRelease) {
    m_onRelease = std::move(onRelease);
}

const std::vector<ResultWordList::Entry>& ResultWordList::getEntries() const {
    return m_entries;
}

engine::ListView* ResultWordList::getListView() const {
    return m_list;
}

std::optional<engine::Rect> ResultWordList::placeFor(const engine::Rect& room, const std::vector<engine::Rect>& taken) {
    const float left = room.getMinX() + kMargin;
    const float right = room.getMaxX() - kMargin;
    const float bottom = room.getMinY() + kMargin;
    const float top = room.getMaxY() - kMargin;
    float takenLeft = right;
    float takenRight = left;
    float takenBottom = top;
    float takenTop = bottom;
    for (const engine::Rect& box : taken) {
        takenLeft = std::min(takenLeft, box.getMinX() - kMargin);
        takenRight = std::max(takenRight, box.getMaxX() + kMargin);
        takenBottom = std::min(takenBottom, box.getMinY() - kMargin);
        takenTop = std::max(takenTop, box.getMaxY() + kMargin);
    }
    const auto span = [](float x1, float y1, float x2, float y2) {
        return engine::Rect{{x1, y1}, {std::max(0.0f, x2 - x1), std::max(0.0f, y2 - y1)}};
    };
    const engine::Rect candidates[] = {
        span(left, std::max(bottom, takenTop), right, top),    // above
        span(left, bottom, right, std::min(top, takenBottom)), // below
        span(left, bottom, std::min(right, takenLeft), top),   // left
        span(std::max(left, takenRight), bottom, right, top),  // right
    };
    std::optional<engine::Rect> best;
    for (const engine::Rect& candidate : candidates) {
        if (candidate.size.width >= kLeastWidth && candidate.size.height >= kLeastHeight &&
            (!best || areaOf(candidate) > areaOf(*best))) {
            best = candidate;
        }
    }
    return best;
}
