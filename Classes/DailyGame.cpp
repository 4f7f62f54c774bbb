#include "DailyGame.hpp"

#include "GameSceneNew.hpp"
#include "engine/scene/Scene.hpp"

// PLACEHOLDER until the game screen takes a daily: a category's puzzle.
std::unique_ptr<engine::Scene> DailyGame::createScene() {
    return GameSceneNew::createScene();
}
