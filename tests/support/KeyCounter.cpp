#include "KeyCounter.hpp"

#include "engine/scene/Node.hpp"

#include <memory>

KeyCounter* KeyCounter::addTo(engine::Node& parent) {
    auto counter = std::make_unique<KeyCounter>();
    counter->init();
    counter->setKeyboardEnabled(true);
    return parent.addChild(std::move(counter));
}

void KeyCounter::onKeyPressed(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {
    ++m_keys;
}

void KeyCounter::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {
    ++m_keys;
}

int KeyCounter::getKeys() const {
    return m_keys;
}
