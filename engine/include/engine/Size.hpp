#pragma once

namespace engine {

/// A width and height in points (or pixels where a name says so).
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    static const Size Zero;
};

Size operator*(Size s, float factor);
Size operator/(Size s, float factor);
bool operator==(Size a, Size b);
bool operator!=(Size a, Size b);

} // namespace engine
