#pragma once

#include <memory>

namespace engine {
class Scene;
}

/// The game screen playing the puzzle of the day that "daily-date" names.
class DailyGame {
public:
    /// A new scene holding a game screen of the daily.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
};
