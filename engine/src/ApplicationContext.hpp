#pragma once

#include "engine/TreeContext.hpp"

#include <memory>

namespace engine {

/// The services of nodes in no running tree yet (a screen being built, a popup before it is
/// shown): the live director's context, or nullptr without a director. Defined with the
/// director, the application's root.
[[nodiscard]] std::shared_ptr<TreeContext> applicationTreeContext();

} // namespace engine
