#include "engine/scene/TransitionFade.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <utility>

namespace engine {

std::unique_ptr<TransitionFade> TransitionFade::create(float duration, std::unique_ptr<Scene> scene) {
    return create(duration, std::move(scene), Color3B::Black);
}

std::unique_ptr<TransitionFade> TransitionFade::create(float duration, std::unique_ptr<Scene> scene, Color3B color) {
    if (!scene) {
        Log::write("DIRECTOR", "a fade needs a scene to fade to");
        return nullptr;
    }
    auto transition = std::make_unique<TransitionFade>(duration, std::move(scene), color);
    return transition->init() ? std::move(transition) : nullptr;
}

TransitionFade::TransitionFade(float duration, std::unique_ptr<Scene> scene, Color3B color)
    : m_duration(std::max(0.0f, duration)), m_incoming(std::move(scene)), m_color(color) {}

const char* TransitionFade::getTypeName() const {
    return "TransitionFade";
}
float TransitionFade::getDuration() const {
    return m_duration;
}
Color3B TransitionFade::getFadeColor() const {
    return m_color;
}
Scene* TransitionFade::getIncomingScene() const {
    return m_incoming.get();
}
std::unique_ptr<Scene> TransitionFade::takeIncomingScene() {
    return std::move(m_incoming);
}

} // namespace engine
