#include "StoreHealthNotice.hpp"

#include "GameAlert.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <string>

bool StoreHealthNotice::showFor(const engine::SettingsStore& store) {
    const engine::SettingsStoreHealth health = store.getHealth();
    std::string text;
    if (health.lostSomeValues) {
        text = kLostText;
    }
    if (health.writesAreNotKept) {
        text += (text.empty() ? "" : ". ") + std::string(kNotSavedText);
    }
    if (text.empty()) {
        return false;
    }
    auto alert = GameAlert::create();
    if (!alert) {
        return false;
    }
    alert->setText(text);
    // Over the overlay, so a first screen replaced at once (a start on another screen) keeps it.
    return GameAlert::showAboveScreens(std::move(alert), kDuration) != nullptr;
}
