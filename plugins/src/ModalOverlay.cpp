#include "plugins/ModalOverlay.hpp"

#include "engine/input/Event.hpp"

namespace plugins {

namespace {

void stop(engine::Event* event) {
    if (event != nullptr) {
        event->stopPropagation();
    }
}

} // namespace

bool ModalOverlay::init() {
    if (!Layer::init()) {
        return false;
    }
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    return true;
}

bool ModalOverlay::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void ModalOverlay::onKeyPressed(engine::KeyCode /*keyCode*/, engine::Event* event) {
    stop(event);
}

void ModalOverlay::onKeyReleased(engine::KeyCode keyCode, engine::Event* event) {
    stop(event);
    if (keyCode == engine::KeyCode::Back) {
        onBackKey();
    }
}

void ModalOverlay::onBackKey() {}

} // namespace plugins
