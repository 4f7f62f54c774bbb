#include "engine/scene/TreeContext.hpp"

#include <utility>

namespace engine {

namespace {

// The live director's services. Held weakly: the director owns them, and a node that asks while
// the director is being taken down finds none.
std::weak_ptr<TreeContext> s_application;

} // namespace

TreeContext::~TreeContext() = default;

std::shared_ptr<TreeContext> applicationTreeContext() {
    return s_application.lock();
}

void setApplicationTreeContext(std::weak_ptr<TreeContext> context) {
    s_application = std::move(context);
}

} // namespace engine
