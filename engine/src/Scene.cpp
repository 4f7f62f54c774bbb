#include "engine/Scene.hpp"

#include "engine/Director.hpp"
#include "engine/View.hpp"

namespace engine {

std::unique_ptr<Scene> Scene::create() {
    auto scene = std::make_unique<Scene>();
    return scene->init() ? std::move(scene) : nullptr;
}

Scene::Scene() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

bool Scene::init() {
    Director* director = Director::getInstance();
    setContentSize(director != nullptr ? director->getWinSize() : View::kDefaultDesignSize);
    return Node::init();
}

const char* Scene::getTypeName() const {
    return "Scene";
}

} // namespace engine
