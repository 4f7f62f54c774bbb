#include "engine/ui/Layer.hpp"

#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/TreeContext.hpp"

namespace engine {

std::unique_ptr<Layer> Layer::create() {
    auto layer = std::make_unique<Layer>();
    return layer->init() ? std::move(layer) : nullptr;
}

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

bool Layer::init() {
    const std::shared_ptr<TreeContext> context = getTreeContext("know the window size");
    setContentSize(context ? context->getWinSize() : View::kDefaultDesignSize);
    return Node::init();
}

const char* Layer::getTypeName() const {
    return "Layer";
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher* dispatcher = getEventDispatcher();
    if (dispatcher == nullptr || enabled == isKeyboardEnabled()) {
        return;
    }
    if (!enabled) {
        dispatcher->removeEventListener(m_keyboardListener);
        m_keyboardListener = nullptr;
        return;
    }
    auto listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode keyCode, Event* event) { onKeyPressed(keyCode, event); };
    listener->onKeyReleased = [this](KeyCode keyCode, Event* event) { onKeyReleased(keyCode, event); };
    m_keyboardListener = dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
}

bool Layer::isKeyboardEnabled() const {
    return m_keyboardListener != nullptr && m_keyboardListener->isRegistered();
}
void Layer::onKeyPressed(KeyCode /*keyCode*/, Event* /*event*/) {}
void Layer::onKeyReleased(KeyCode /*keyCode*/, Event* /*event*/) {}

void Layer::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = getEventDispatcher();
    if (dispatcher == nullptr || enabled == isTouchEnabled()) {
        return;
    }
    if (!enabled) {
        dispatcher->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
        return;
    }
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(m_swallowsTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    m_touchListener = dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
}

bool Layer::isTouchEnabled() const {
    return m_touchListener != nullptr && m_touchListener->isRegistered();
}

void Layer::setSwallowsTouches(bool swallow) {
    m_swallowsTouches = swallow;
    if (isTouchEnabled()) {
        m_touchListener->setSwallowTouches(swallow);
    }
}

bool Layer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return false;
}
void Layer::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
void Layer::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}

} // namespace engine
