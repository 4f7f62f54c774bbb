#pragma once

#include <memory>
#include <utility>

namespace service_instance {
/// Logs "FATAL: Not enough memory" under `logTag` and ends the process: a service the game
/// cannot make leaves nothing to play on with.
[[noreturn]] void failOutOfMemory(const char* logTag);
/// Logs "FATAL: not registered by the application's set-up" under `logTag` and ends the
/// process: a service only the set-up can make was reached before it was registered.
[[noreturn]] void failNotRegistered(const char* logTag);
} // namespace service_instance

/// The one instance of a game service, for the service's getInstance: the one the application's
/// set-up registered (install), or one made on the first call without throwing; set up once, at
/// the first call, and kept until the process ends or another is registered.
template <typename Service>
class ServiceInstance {
public:
    /// Registers `service` as the instance, replacing (and destroying) the one before; its
    /// set-up runs at the next get(). A null `service` only drops the one before.
    static void install(std::unique_ptr<Service> service);
    /// The instance: the registered one, or else one `make()` allocates with new (std::nothrow),
    /// returning nullptr when memory runs out (which ends the process, see failOutOfMemory).
    /// `setUp(service)` runs once, at the first call that finds the instance not set up; later
    /// calls return it unchanged. A set-up that reaches the service again gets the instance.
    template <typename Make, typename SetUp>
    [[nodiscard]] static Service* get(const char* logTag, Make make, SetUp setUp);
    /// As above, for a service whose constructor is all its set-up.
    template <typename Make>
    [[nodiscard]] static Service* get(const char* logTag, Make make);
    /// As get(), for a service only the set-up can make (it chooses an outside plug-in): none
    /// registered ends the process (see failNotRegistered).
    template <typename SetUp>
    [[nodiscard]] static Service* getRegistered(const char* logTag, SetUp setUp);

private:
    struct Slot {
        std::unique_ptr<Service> instance;
        bool setUp = false;
    };

    template <typename SetUp>
    [[nodiscard]] static Service* setUpOnce(Slot& slot, SetUp& setUp);
    [[nodiscard]] static Slot& slot();
};

template <typename Service>
void ServiceInstance<Service>::install(std::unique_ptr<Service> service) {
    // The old instance goes first: it may take down what it showed before the new one shows.
    slot() = Slot{};
    slot().instance = std::move(service);
}

template <typename Service>
template <typename Make, typename SetUp>
Service* ServiceInstance<Service>::get(const char* logTag, Make make, SetUp setUp) {
    Slot& instance = slot();
    if (!instance.instance) {
        instance.instance.reset(make());
        if (!instance.instance) {
            service_instance::failOutOfMemory(logTag);
        }
    }
    return setUpOnce(instance, setUp);
}

template <typename Service>
template <typename Make>
Service* ServiceInstance<Service>::get(const char* logTag, Make make) {
    return get(logTag, make, [](Service& /*service*/) {});
}

template <typename Service>
template <typename SetUp>
Service* ServiceInstance<Service>::getRegistered(const char* logTag, SetUp setUp) {
    Slot& instance = slot();
    if (!instance.instance) {
        service_instance::failNotRegistered(logTag);
    }
    return setUpOnce(instance, setUp);
}

template <typename Service>
template <typename SetUp>
Service* ServiceInstance<Service>::setUpOnce(Slot& slot, SetUp& setUp) {
    if (!slot.setUp) {
        // Marked first: a set-up that reaches the service again gets it as it is.
        slot.setUp = true;
        setUp(*slot.instance);
    }
    return slot.instance.get();
}

template <typename Service>
typename ServiceInstance<Service>::Slot& ServiceInstance<Service>::slot() {
    static Slot instance;
    return instance;
}
