#include "engine/TreeContext.hpp"

namespace engine {

TreeContext::~TreeContext() = default;

} // namespace engine
