#pragma once

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// Everything that decides how a text looks once rasterised; equal styles share one raster.
struct TextStyle {
    std::string text;
    /// A TTF file under the asset root, or "" for the system font.
    std::string fontFile;
    /// In points; scaled to pixels on screen when rasterised.
    float fontSize = 12.0f;
    /// In points; 0 means one line per line break, never wrapped.
    float wrapWidth = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
};

bool operator==(const TextStyle& a, const TextStyle& b);
bool operator!=(const TextStyle& a, const TextStyle& b);

} // namespace engine
