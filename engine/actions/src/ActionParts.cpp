#include "ActionParts.hpp"

#include <algorithm>
#include <utility>

namespace engine {

ActionParts twoParts(std::unique_ptr<FiniteTimeAction> first, std::unique_ptr<FiniteTimeAction> second) {
    ActionParts parts;
    parts.push_back(std::move(first));
    parts.push_back(std::move(second));
    return parts;
}

ActionParts withoutEmptyParts(ActionParts parts) {
    parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
    return parts;
}

} // namespace engine
