#include "engine/render/Backend.hpp"

#include "engine/render/TextHandle.hpp"

namespace engine {

Size Backend::measureText(const TextStyle& style) {
    const std::shared_ptr<const TextHandle> text = prepareText(style);
    return text ? text->getSize() : Size::Zero;
}

} // namespace engine
