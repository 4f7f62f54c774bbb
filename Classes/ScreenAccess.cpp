#include "ScreenAccess.hpp"

#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Widget.hpp"

#include <utility>

namespace {

engine::AccessInfo made(engine::AccessRole role, const std::string& name) {
    engine::AccessInfo info;
    info.role = role;
    info.name = name;
    return info;
}

// A finger-sized target round a small picture.
void growTarget(engine::Node& node) {
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) {
        widget->setMinimumHitSize({ScreenAccess::kMinimumTarget, ScreenAccess::kMinimumTarget});
    }
}

} // namespace

void ScreenAccess::screen(engine::Node& node, const std::string& name) {
    node.setAccessInfo(made(engine::AccessRole::Screen, name));
}

void ScreenAccess::dialog(engine::Node& node, const std::string& name) {
    node.setAccessInfo(made(engine::AccessRole::Dialog, name));
}

void ScreenAccess::button(engine::Node& node, const std::string& name) {
    growTarget(node);
    node.setAccessInfo(made(engine::AccessRole::Button, name));
}

void ScreenAccess::toggle(engine::Node& node, const std::string& name, bool on) {
    growTarget(node);
    engine::AccessInfo info = made(engine::AccessRole::Switch, name);
    info.checked = on;
    node.setAccessInfo(std::move(info));
}

void ScreenAccess::text(engine::Node& node, const std::string& text) {
    node.setAccessInfo(made(engine::AccessRole::Text, text));
}
