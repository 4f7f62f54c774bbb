#include "engine/render/TextStyle.hpp"

namespace engine {

bool operator==(const TextStyle& a, const TextStyle& b) {
    return a.text == b.text && a.fontFile == b.fontFile && a.fontSize == b.fontSize && a.wrapWidth == b.wrapWidth &&
           a.alignment == b.alignment;
}

bool operator!=(const TextStyle& a, const TextStyle& b) {
    return !(a == b);
}

} // namespace engine
