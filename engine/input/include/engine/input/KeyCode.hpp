#pragma once

#include <string_view>

namespace engine {

/// Keys the engine tells apart. Back is Escape on desktop and the platform back key on phones;
/// Enter is either Return key; BackTab is Tab with Shift held. Every other key is Other.
enum class KeyCode { Back, Left, Right, Up, Down, Enter, Space, Tab, BackTab, Other };

/// The key's name in lower case ("back", "left", "backtab", "other"), as the driver spells it.
[[nodiscard]] std::string_view keyCodeName(KeyCode key);

} // namespace engine
