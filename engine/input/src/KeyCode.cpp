#include "engine/input/KeyCode.hpp"

namespace engine {

std::string_view keyCodeName(KeyCode key) {
    switch (key) {
    case KeyCode::Back:
        return "back";
    case KeyCode::Left:
        return "left";
    case KeyCode::Right:
        return "right";
    case KeyCode::Up:
        return "up";
    case KeyCode::Down:
        return "down";
    case KeyCode::Enter:
        return "enter";
    case KeyCode::Space:
        return "space";
    case KeyCode::Tab:
        return "tab";
    case KeyCode::BackTab:
        return "backtab";
    case KeyCode::Other:
        break;
    }
    return "other";
}

} // namespace engine
