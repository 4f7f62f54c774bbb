#include "Wallet.hpp"

#include "ServiceInstance.hpp"
#include "SettingsKeys.hpp"
#include "Stage.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <algorithm>
#include <limits>
#include <new>
#include <string>

namespace {

constexpr const char* kLogTag = "COINS";

const std::string& coinsKey() {
    static const std::string key(SettingsKeys::kTotalCoins);
    return key;
}

} // namespace

Wallet* Wallet::getInstance() {
    return ServiceInstance<Wallet>::get(kLogTag, [] { return new (std::nothrow) Wallet(); });
}

Wallet::Wallet() = default;

Wallet::~Wallet() = default;

int Wallet::balance() const {
    const engine::SettingsStore* store = Stage::settings();
    return store != nullptr ? store->getIntegerForKey(coinsKey(), SettingsKeys::kDefaultTotalCoins)
                            : SettingsKeys::kDefaultTotalCoins;
}

bool Wallet::grantStartingCoins() {
    engine::SettingsStore* store = Stage::settings();
    if (store == nullptr ||
        store->getIntegerForKey(coinsKey(), SettingsKeys::kTotalCoinsFirstRun) != SettingsKeys::kTotalCoinsFirstRun) {
        return false;
    }
    store->setIntegerForKey(coinsKey(), kStartingCoins);
    return true;
}

bool Wallet::setBalance(int coins) {
    engine::SettingsStore* store = Stage::settings();
    if (coins < 0 || store == nullptr) {
        return false;
    }
    store->setIntegerForKey(coinsKey(), coins);
    return true;
}

void Wallet::add(int amount) {
    engine::SettingsStore* store = Stage::settings();
    if (store == nullptr) {
        engine::Log::write(kLogTag, "no settings store; coins not added");
        return;
    }
    const long long sum =
        static_cast<long long>(store->getIntegerForKey(coinsKey(), SettingsKeys::kDefaultTotalCoins)) + amount;
    const long long clamped =
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    store->setIntegerForKey(coinsKey(), static_cast<int>(clamped));
}
