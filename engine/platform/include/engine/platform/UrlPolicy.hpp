#pragma once

#include <string_view>

namespace engine {

/// Whether an address may be handed to the platform to open: only web addresses, those
/// starting with "http:" or "https:" (scheme letters in any case). Everything else, such as
/// "file:", "javascript:" or a bare path, is refused.
[[nodiscard]] bool isOpenableUrl(std::string_view url);

} // namespace engine
