#include "engine/Backend.hpp"

#include "engine/TextHandle.hpp"

namespace engine {

Size Backend::measureText(const TextStyle& style) {
    const std::shared_ptr<const TextHandle> text = prepareText(style);
    return text ? text->getSize() : Size::Zero;
}

} // namespace engine
