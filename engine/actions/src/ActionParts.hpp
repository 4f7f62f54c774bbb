#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

#include <memory>
#include <vector>

namespace engine {

/// The parts of a composite action (a sequence or a spawn), in order.
using ActionParts = std::vector<std::unique_ptr<FiniteTimeAction>>;

/// `first` then `second`.
[[nodiscard]] ActionParts twoParts(std::unique_ptr<FiniteTimeAction> first, std::unique_ptr<FiniteTimeAction> second);
/// `parts` without its empty entries, so a composite never steps a missing action.
[[nodiscard]] ActionParts withoutEmptyParts(ActionParts parts);

} // namespace engine
