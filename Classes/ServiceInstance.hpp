#pragma once

#include <memory>

namespace service_instance {
/// Logs "FATAL: Not enough memory" under `logTag` and ends the process: a service the game
/// cannot make leaves nothing to play on with.
[[noreturn]] void failOutOfMemory(const char* logTag);
} // namespace service_instance

/// The one instance of a game service, for the service's getInstance: made on the first call
/// without throwing, set up once, and kept until the process ends.
template <typename Service>
class ServiceInstance {
public:
    /// The instance. On the first call `make()` allocates it with new (std::nothrow), returning
    /// nullptr when memory runs out (which ends the process, see failOutOfMemory), and then
    /// `setUp(service)` runs once; later calls return it unchanged. A set-up that reaches the
    /// service again gets the instance already made.
    template <typename Make, typename SetUp>
    [[nodiscard]] static Service* get(const char* logTag, Make make, SetUp setUp);
    /// As above, for a service whose constructor is all its set-up.
    template <typename Make>
    [[nodiscard]] static Service* get(const char* logTag, Make make);

private:
    [[nodiscard]] static std::unique_ptr<Service>& slot();
};

template <typename Service>
template <typename Make, typename SetUp>
Service* ServiceInstance<Service>::get(const char* logTag, Make make, SetUp setUp) {
    std::unique_ptr<Service>& instance = slot();
    if (!instance) {
        instance.reset(make());
        if (!instance) {
            service_instance::failOutOfMemory(logTag);
        }
        setUp(*instance);
    }
    return instance.get();
}

template <typename Service>
template <typename Make>
Service* ServiceInstance<Service>::get(const char* logTag, Make make) {
    return get(logTag, make, [](Service& /*service*/) {});
}

template <typename Service>
std::unique_ptr<Service>& ServiceInstance<Service>::slot() {
    static std::unique_ptr<Service> instance;
    return instance;
}
