#include "TouchCounter.hpp"

#include "engine/scene/Node.hpp"

#include <memory>

TouchCounter* TouchCounter::addTo(engine::Node& parent) {
    auto counter = std::make_unique<TouchCounter>();
    counter->init();
    counter->setTouchEnabled(true);
    return parent.addChild(std::move(counter));
}

bool TouchCounter::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    ++m_touches;
    return true;
}

int TouchCounter::getTouches() const {
    return m_touches;
}
