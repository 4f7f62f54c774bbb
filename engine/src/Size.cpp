#include "engine/Size.hpp"

namespace engine {

const Size Size::Zero{0.0f, 0.0f};

Size operator*(Size s, float factor) { return {s.width * factor, s.height * factor}; }
Size operator/(Size s, float factor) { return {s.width / factor, s.height / factor}; }
bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
bool operator!=(Size a, Size b) { return !(a == b); }

} // namespace engine
