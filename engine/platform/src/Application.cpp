#include "engine/platform/Application.hpp"

#include "engine/platform/Director.hpp"

namespace engine {

Application::Application() = default;
Application::~Application() = default;

void Application::initSurfaceAttributes() {
    if (Director* director = Director::getInstance()) {
        director->setSurfaceAttributes(SurfaceAttributes{});
    }
}

} // namespace engine
