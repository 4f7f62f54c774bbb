#include "Theme.hpp"

#include <array>

namespace {

// The Okabe-Ito colours, which people with every common colour vision deficiency tell apart;
// at the fill's alpha a black letter under any of them keeps well over 4.5:1 on the white grid.
constexpr std::array<engine::Color4F, Theme::kBandColourCount> kOkabeIto = {{
    {230.0f / 255.0f, 159.0f / 255.0f, 0.0f, 1.0f},            // orange
    {86.0f / 255.0f, 180.0f / 255.0f, 233.0f / 255.0f, 1.0f},  // sky blue
    {0.0f, 158.0f / 255.0f, 115.0f / 255.0f, 1.0f},            // bluish green
    {240.0f / 255.0f, 228.0f / 255.0f, 66.0f / 255.0f, 1.0f},  // yellow
    {0.0f, 114.0f / 255.0f, 178.0f / 255.0f, 1.0f},            // blue
    {213.0f / 255.0f, 94.0f / 255.0f, 0.0f, 1.0f},             // vermillion
    {204.0f / 255.0f, 121.0f / 255.0f, 167.0f / 255.0f, 1.0f}, // reddish purple
}};
// High contrast fills lightly, so the letters under a band stay dark on light (or light on dark)
// and the band shows by its outline and colour.
constexpr float kContrastFillAlpha = 0.4f;
// On the dark grid a found band is fainter than on the white one, for the same reason.
constexpr float kDarkFillAlpha = 0.35f;

constexpr engine::Color4F kFoundRed{1.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color4F kRestoredTurquoise{22.0f / 255.0f, 246.0f / 255.0f, 222.0f / 255.0f, 0.5f};
constexpr engine::Color4F kGreyOutline{0.65f, 0.65f, 0.65f, 1.0f};

engine::Color4F withAlpha(engine::Color4F colour, float alpha) {
    colour.a = alpha;
    return colour;
}

} // namespace

Theme Theme::current() {
    return Theme(PlayOptions::current());
}

Theme::Theme(const PlayOptions& options)
    : m_dark(options.darkTheme()), m_highContrast(options.highContrast()), m_largeText(options.largeText()) {}

bool Theme::isDark() const {
    return m_dark;
}

bool Theme::isHighContrast() const {
    return m_highContrast;
}

bool Theme::isLargeText() const {
    return m_largeText;
}

float Theme::textScale() const {
    return m_largeText ? kLargeTextScale : 1.0f;
}

engine::Color4B Theme::screenColour() const {
    return m_dark ? engine::Color4B{16, 18, 36, 255} : engine::Color4B{255, 255, 255, 240};
}

engine::Color3B Theme::pictureTint() const {
    return m_dark ? engine::Color3B{88, 92, 120} : engine::Color3B::White;
}

engine::Color3B Theme::barTint() const {
    if (m_dark) {
        return {140, 140, 150};
    }
    return m_highContrast ? engine::Color3B{150, 150, 150} : engine::Color3B::White;
}

engine::Color4B Theme::barTextColour() const {
    return engine::Color4B::White;
}

engine::Color4B Theme::headingColour() const {
    return m_dark ? engine::Color4B{245, 240, 225, 255} : engine::Color4B::Black;
}

engine::Color4B Theme::screenTextColour() const {
    return m_dark ? engine::Color4B{228, 228, 238, 255} : engine::Color4B{60, 60, 70, 255};
}

engine::Color4B Theme::panelTextColour() const {
    return m_dark ? engine::Color4B{236, 232, 245, 255} : engine::Color4B{70, 62, 78, 255};
}

engine::Color4F Theme::gridBackdrop() const {
    return m_dark ? engine::Color4F{0.09f, 0.1f, 0.16f, 0.95f} : engine::Color4F{1.0f, 1.0f, 1.0f, 0.9f};
}

engine::Color4F Theme::gridLineColour() const {
    if (m_dark) {
        return m_highContrast ? engine::Color4F{0.75f, 0.75f, 0.8f, 1.0f} : engine::Color4F{0.45f, 0.46f, 0.55f, 1.0f};
    }
    return m_highContrast ? engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f} : engine::Color4F{0.3f, 0.3f, 0.3f, 1.0f};
}

engine::Color4B Theme::letterColour() const {
    return m_dark ? engine::Color4B{240, 240, 245, 255} : engine::Color4B{0, 0, 0, 255};
}

engine::Color4F Theme::stripeBackground() const {
    return m_dark ? engine::Color4F{14.0f / 255.0f, 17.0f / 255.0f, 38.0f / 255.0f, 1.0f}
                  : engine::Color4F{47.0f / 255.0f, 59.0f / 255.0f, 127.0f / 255.0f, 1.0f};
}

engine::Color4F Theme::stripeColour() const {
    return m_dark ? engine::Color4F{20.0f / 255.0f, 24.0f / 255.0f, 52.0f / 255.0f, 1.0f}
                  : engine::Color4F{57.0f / 255.0f, 71.0f / 255.0f, 146.0f / 255.0f, 1.0f};
}

engine::Color4F Theme::selectionFill() const {
    if (m_highContrast) {
        return m_dark ? engine::Color4F{1.0f, 1.0f, 1.0f, 0.2f} : engine::Color4F{0.0f, 0.0f, 0.0f, 0.12f};
    }
    return m_dark ? withAlpha(kFoundRed, kDarkFillAlpha) : kFoundRed;
}

engine::Color4F Theme::selectionOutline() const {
    if (m_highContrast) {
        return m_dark ? engine::Color4F{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f};
    }
    return kGreyOutline;
}

bool Theme::dashedSelection() const {
    return m_highContrast;
}

engine::Color4F Theme::foundFill(std::size_t index) const {
    if (m_highContrast) {
        return withAlpha(kOkabeIto[index % kOkabeIto.size()], m_dark ? kDarkFillAlpha : kContrastFillAlpha);
    }
    return m_dark ? withAlpha(kFoundRed, kDarkFillAlpha) : kFoundRed;
}

engine::Color4F Theme::restoredFill(std::size_t index) const {
    if (m_highContrast) {
        return foundFill(index);
    }
    return m_dark ? withAlpha(kRestoredTurquoise, kDarkFillAlpha) : kRestoredTurquoise;
}

engine::Color4F Theme::foundOutline() const {
    if (m_highContrast) {
        return m_dark ? engine::Color4F{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f};
    }
    return kGreyOutline;
}

float Theme::foundOutlineWidth() const {
    return m_highContrast ? 3.0f : 2.0f;
}
