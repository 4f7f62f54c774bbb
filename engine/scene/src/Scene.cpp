#include "engine/scene/Scene.hpp"

#include "engine/render/View.hpp"
#include "engine/scene/TreeContext.hpp"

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
    const std::shared_ptr<TreeContext> context = getTreeContext("know the window size");
    setContentSize(context ? context->getWinSize() : View::kDefaultDesignSize);
    return Node::init();
}

const char* Scene::getTypeName() const {
    return "Scene";
}

} // namespace engine
