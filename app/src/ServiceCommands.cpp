#include "ServiceCommands.hpp"

#include <ostream>
#include <utility>

namespace app {

void ServiceCommands::setAdHandler(AdHandler handler) {
    m_adHandler = std::move(handler);
}
void ServiceCommands::setVideoHandler(VideoHandler handler) {
    m_videoHandler = std::move(handler);
}
bool ServiceCommands::hasAdHandler() const {
    return static_cast<bool>(m_adHandler);
}
bool ServiceCommands::hasVideoHandler() const {
    return static_cast<bool>(m_videoHandler);
}

std::string ServiceCommands::runAds(const script::Ads& command, std::ostream& notes) const {
    if (!m_adHandler) {
        notes << "driver: no ad service present\n";
        return {};
    }
    return m_adHandler(command.placement, command.fill);
}

std::string ServiceCommands::runVideo(const script::Video& command, std::ostream& notes) const {
    if (!m_videoHandler) {
        notes << "driver: no video service present\n";
        return {};
    }
    return m_videoHandler(command.action);
}

} // namespace app
