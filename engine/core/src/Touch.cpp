#include "engine/core/Touch.hpp"

namespace engine {

Touch::Touch(int id, Vec2 location)
    : m_id(id), m_location(location), m_previousLocation(location), m_startLocation(location) {}

void Touch::moveTo(Vec2 location) {
    m_previousLocation = m_location;
    m_location = location;
}

int Touch::getId() const {
    return m_id;
}
Vec2 Touch::getLocation() const {
    return m_location;
}
Vec2 Touch::getPreviousLocation() const {
    return m_previousLocation;
}
Vec2 Touch::getStartLocation() const {
    return m_startLocation;
}
Vec2 Touch::getDelta() const {
    return m_location - m_previousLocation;
}

} // namespace engine
