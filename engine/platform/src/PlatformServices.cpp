#include "engine/platform/PlatformServices.hpp"

namespace engine {

bool PlatformServices::prefersReducedMotion() const {
    return false;
}

bool PlatformServices::prefersDarkColours() const {
    return false;
}

} // namespace engine
