#include "engine/Application.hpp"

#include "engine/Director.hpp"

namespace engine {

Application::Application() = default;
Application::~Application() = default;

void Application::initSurfaceAttributes() {
    if (Director* director = Director::getInstance()) {
        director->setSurfaceAttributes(SurfaceAttributes{});
    }
}

} // namespace engine
