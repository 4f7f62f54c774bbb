#include "GameServices.hpp"

#include "AdManager.hpp"
#include "AnimationHandler.hpp"
#include "DeviceRandomSource.hpp"
#include "Glossary.hpp"
#include "ProductManager.hpp"
#include "RandomSource.hpp"
#include "ServiceInstance.hpp"
#include "SoundManager.hpp"
#include "Today.hpp"
#include "Wallet.hpp"

#include <utility>

namespace {

template <typename Service>
void installGiven(std::unique_ptr<Service> service) {
    if (service) {
        ServiceInstance<Service>::install(std::move(service));
    }
}

} // namespace

void GameServices::install(Registration services) {
    installGiven(std::move(services.sound));
    installGiven(std::move(services.ads));
    installGiven(std::move(services.products));
    installGiven(std::move(services.animations));
    installGiven(std::move(services.wallet));
    installGiven(std::move(services.glossary));
    installGiven(std::move(services.today));
    RandomSource::installProcessSource(std::move(services.random));
}

void GameServices::reset() {
    ServiceInstance<SoundManager>::install(nullptr);
    ServiceInstance<AdManager>::install(nullptr);
    ServiceInstance<ProductManager>::install(nullptr);
    ServiceInstance<AnimationHandler>::install(nullptr);
    ServiceInstance<Wallet>::install(nullptr);
    ServiceInstance<Glossary>::install(nullptr);
    ServiceInstance<Today>::install(nullptr);
    RandomSource::installProcessSource(std::make_unique<DeviceRandomSource>());
}
