#include "plugins/AdStandIn.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Node.hpp"
#include "plugins/AdBanner.hpp"
#include "plugins/AdHouseCard.hpp"
#include "plugins/AdListener.hpp"

#include <memory>
#include <utility>

namespace plugins {

namespace {

constexpr const char* kTag = "ADS";

engine::Node* overlayRoot() {
    const engine::Director* director = engine::Director::getInstance();
    return director != nullptr ? director->getOverlayRoot() : nullptr;
}

} // namespace

// The invisible node whose scheduler times one stand-in's loads.
class AdStandIn::Loader final : public engine::Node {
public:
    explicit Loader(const AdStandIn* owner) : m_owner(owner) { setName(kLoaderName); }

    [[nodiscard]] const AdStandIn* getOwner() const { return m_owner; }

private:
    const AdStandIn* m_owner;
};

AdStandIn::AdStandIn() : m_alive(std::make_shared<bool>(true)) {}

AdStandIn::~AdStandIn() {
    engine::Node* root = overlayRoot();
    if (root == nullptr) {
        return;
    }
    if (Loader* timer = findLoader()) {
        timer->removeFromParent();
    }
    // A card or banner is of no use without its service.
    for (const char* name : {kCardName, kBannerName}) {
        if (engine::Node* node = root->getChildByName(name)) {
            node->removeFromParent();
        }
    }
}

void AdStandIn::start() {
    m_started = true;
    engine::Log::write(kTag, "house-ad service started");
}

void AdStandIn::setListener(AdListener* listener) {
    m_listener = listener;
}

void AdStandIn::cache(const std::string& name) {
    if (!m_started) {
        engine::Log::write(kTag, "cache(" + name + ") before start is ignored");
        return;
    }
    Placement& placement = m_placements[name];
    placement.requested = true;
    if (placement.loaded || placement.loading) {
        return;
    }
    engine::Node* timer = loader();
    if (timer == nullptr) {
        engine::Log::write(kTag, "no director: " + name + " cannot load");
        return;
    }
    placement.loading = true;
    const float delay = placement.fill == Fill::Ready ? 0.0f : kLoadSeconds;
    std::weak_ptr<bool> alive = m_alive;
    timer->scheduleOnce(
        [this, alive, name](float /*dt*/) {
            if (alive.lock()) {
                finishLoad(name);
            }
        },
        delay, loadKey(name));
}

bool AdStandIn::isAvailable(const std::string& name) const {
    const auto found = m_placements.find(name);
    return m_started && found != m_placements.end() && found->second.loaded;
}

void AdStandIn::show(const std::string& name) {
    if (!isAvailable(name)) {
        // A placement the game never asked to load (the in-game one) shows nothing, as it
        // expects; only one it did ask for is worth a line.
        const auto found = m_placements.find(name);
        if (found != m_placements.end() && found->second.requested) {
            engine::Log::write(kTag, name + " is not loaded; nothing shown");
        }
        return;
    }
    if (overlayRoot() == nullptr) {
        engine::Log::write(kTag, "no director: " + name + " cannot be shown");
        return;
    }
    if (name == kBannerPlacement) {
        if (getBanner() != nullptr) {
            engine::Log::write(kTag, "the banner shows already");
            return;
        }
        showBanner();
        return;
    }
    if (getCard() != nullptr) {
        engine::Log::write(kTag, "a full-screen ad shows already; " + name + " is not shown");
        return;
    }
    showCard(name);
}

void AdStandIn::setFill(const std::string& name, Fill fill) {
    Placement& placement = m_placements[name];
    placement.fill = fill;
    if (fill == Fill::Normal) {
        return;
    }
    if (placement.loading) {
        placement.loading = false;
        if (Loader* timer = findLoader()) {
            timer->unschedule(loadKey(name));
        }
    }
    if (fill == Fill::Never) {
        placement.loaded = false;
        return;
    }
    if (!placement.loaded) {
        placement.loaded = true;
        if (m_listener != nullptr) {
            m_listener->adViewDidReceiveAd(name);
        }
    }
}

AdStandIn::Fill AdStandIn::getFill(const std::string& name) const {
    const auto found = m_placements.find(name);
    return found != m_placements.end() ? found->second.fill : Fill::Normal;
}

bool AdStandIn::isStarted() const {
    return m_started;
}

AdListener* AdStandIn::getListener() const {
    return m_listener;
}

const std::vector<std::string>& AdStandIn::getShownPlacements() const {
    return m_shown;
}

AdHouseCard* AdStandIn::getCard() const {
    engine::Node* root = overlayRoot();
    return root != nullptr ? root->getChildByName<AdHouseCard>(kCardName) : nullptr;
}

AdBanner* AdStandIn::getBanner() const {
    engine::Node* root = overlayRoot();
    return root != nullptr ? root->getChildByName<AdBanner>(kBannerName) : nullptr;
}

bool AdStandIn::closeCard() {
    AdHouseCard* card = getCard();
    if (card == nullptr) {
        return false;
    }
    card->close();
    return true;
}

void AdStandIn::finishLoad(const std::string& name) {
    Placement& placement = m_placements[name];
    placement.loading = false;
    if (placement.fill == Fill::Never) {
        if (m_listener != nullptr) {
            m_listener->adViewDidFailToReceiveAdWithError(name, "no ad to show");
        }
        return;
    }
    placement.loaded = true;
    if (m_listener != nullptr) {
        m_listener->adViewDidReceiveAd(name);
    }
}

void AdStandIn::showCard(const std::string& name) {
    std::weak_ptr<bool> alive = m_alive;
    auto card = AdHouseCard::create(name, [this, alive, name]() {
        if (alive.lock()) {
            dismissCard(name);
        }
    });
    if (!card) {
        return;
    }
    overlayRoot()->addChild(std::move(card), 0, kCardName);
    Placement& placement = m_placements[name];
    // An interstitial is used up by showing it, unless it refills at once.
    placement.loaded = placement.fill == Fill::Ready;
    m_shown.push_back(name);
    if (m_listener != nullptr) {
        m_listener->adViewWillPresentScreen(name);
    }
}

void AdStandIn::showBanner() {
    auto banner = AdBanner::create();
    if (!banner) {
        return;
    }
    overlayRoot()->addChild(std::move(banner), -1, kBannerName);
    m_shown.emplace_back(kBannerPlacement);
}

void AdStandIn::dismissCard(const std::string& name) {
    if (m_listener != nullptr) {
        m_listener->adViewWillDismissScreen(name);
    }
    if (AdHouseCard* card = getCard()) {
        card->removeFromParent();
    }
    if (m_listener != nullptr) {
        m_listener->adViewDidDismissScreen(name);
    }
}

AdStandIn::Loader* AdStandIn::findLoader() const {
    engine::Node* root = overlayRoot();
    if (root == nullptr) {
        return nullptr;
    }
    for (const auto& child : root->getChildren()) {
        auto* timer = dynamic_cast<Loader*>(child.get());
        if (timer != nullptr && timer->getOwner() == this) {
            return timer;
        }
    }
    return nullptr;
}

engine::Node* AdStandIn::loader() {
    if (Loader* existing = findLoader()) {
        return existing;
    }
    engine::Node* root = overlayRoot();
    return root != nullptr ? root->addChild(std::make_unique<Loader>(this)) : nullptr;
}

std::string AdStandIn::loadKey(const std::string& name) {
    return "load-" + name;
}

} // namespace plugins
