#pragma once

namespace engine {

/// Keys the engine tells apart. Back is Escape on desktop and the platform back key on phones.
enum class KeyCode { Back, Other };

} // namespace engine
