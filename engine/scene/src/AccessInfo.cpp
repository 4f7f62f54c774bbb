#include "engine/scene/AccessInfo.hpp"

namespace engine {

std::string_view accessRoleName(AccessRole role) {
    switch (role) {
    case AccessRole::Screen:
        return "screen";
    case AccessRole::Dialog:
        return "dialog";
    case AccessRole::Button:
        return "button";
    case AccessRole::Switch:
        return "switch";
    case AccessRole::Text:
        return "text";
    case AccessRole::Grid:
        return "grid";
    case AccessRole::GridCell:
        break;
    }
    return "gridcell";
}

} // namespace engine
