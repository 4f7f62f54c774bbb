#include "HeaderBand.hpp"

#include "ListScreenBuilder.hpp"
#include "Theme.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>

namespace {

constexpr const char* kBandImage = "background_inkscape_metallic.png";
// Room kept free at either end of a title.
constexpr float kTitleMargin = 6.0f;

} // namespace

std::unique_ptr<engine::Sprite> HeaderBand::makeBand() {
    auto band = engine::Sprite::create(kBandImage);
    band->setColor(Theme::current().pictureTint());
    return band;
}

std::unique_ptr<engine::Label> HeaderBand::makeText(const std::string& text, float fontSize, bool white) {
    auto label = engine::Label::createWithSystemFont(text, ListScreenBuilder::kSystemFont, fontSize);
    const Theme theme = Theme::current();
    label->setTextColor(white ? theme.barTextColour() : theme.screenTextColour());
    return label;
}

void HeaderBand::placeBand(engine::Sprite& band, const Stage::Area& area) {
    const engine::Size content = band.getContentSize();
    if (content.width > 0.0f && content.height > 0.0f) {
        band.setScale(area.size.width / content.width, area.size.height * kShare / content.height);
    }
    band.setPosition(area.origin.x + area.size.width / 2.0f, area.origin.y + area.size.height * (1.0f - kShare / 2.0f));
}

void HeaderBand::placeTitles(engine::Label& title, engine::Label* subtitle, const Stage::Area& area) {
    const float widest = area.size.width - 2.0f * kTitleMargin;
    const float x = area.origin.x + area.size.width / 2.0f;
    const float centreY = area.origin.y + area.size.height * (1.0f - kShare / 2.0f);
    fitWidth(title, widest);
    if (subtitle == nullptr) {
        title.setPosition(x, centreY);
        return;
    }
    fitWidth(*subtitle, widest);
    const float titleHeight = title.getContentSize().height * title.getScaleY();
    title.setPosition(x, centreY + kSubtitleFontSize / 2.0f + 1.0f);
    subtitle->setPosition(x, centreY - titleHeight / 2.0f - 1.0f);
}

float HeaderBand::bottom(const Stage::Area& area) {
    return area.origin.y + area.size.height * (1.0f - kShare);
}

void HeaderBand::fitWidth(engine::Label& label, float widest) {
    const float width = label.getContentSize().width;
    label.setScale(width > widest && width > 0.0f ? widest / width : 1.0f);
}
