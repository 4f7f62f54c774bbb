#pragma once

#include "engine/core/Color.hpp"
#include "engine/scene/Scene.hpp"

#include <memory>

namespace engine {

/// Wraps a scene to replace the running one through a fade: over the first half the outgoing
/// scene fades to the colour, over the second the incoming scene fades in from it. Pass it to
/// Director::replaceScene. The incoming scene starts running (its actions and steps start) when
/// the fade starts; the outgoing one stops running then and is only drawn. Touches are ignored
/// until the fade ends.
class TransitionFade final : public Scene {
public:
    [[nodiscard]] static std::unique_ptr<TransitionFade> create(float duration, std::unique_ptr<Scene> scene);
    [[nodiscard]] static std::unique_ptr<TransitionFade> create(float duration, std::unique_ptr<Scene> scene,
                                                                Color3B color);

    TransitionFade(float duration, std::unique_ptr<Scene> scene, Color3B color);

    [[nodiscard]] const char* getTypeName() const override;
    [[nodiscard]] float getDuration() const;
    [[nodiscard]] Color3B getFadeColor() const;
    /// The scene it fades to, until the director takes it.
    [[nodiscard]] Scene* getIncomingScene() const;
    /// Hands the incoming scene to the director.
    [[nodiscard]] std::unique_ptr<Scene> takeIncomingScene();

private:
    float m_duration;
    std::unique_ptr<Scene> m_incoming;
    Color3B m_color;
};

} // namespace engine
