#include "ServiceInstance.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <utility>

namespace {

// Each test uses its own service type: an instance, once made, lives until the process ends.
template <int Tag>
struct Service {
    static inline int made = 0;
    static inline int setUps = 0;
    static inline Service* seenBySetUp = nullptr;

    Service() { ++made; }
};

template <int Tag>
Service<Tag>* newService() {
    return new (std::nothrow) Service<Tag>();
}

} // namespace

TEST(ServiceInstance, TheFirstCallMakesAndSetsUpTheServiceOnceAndLaterCallsReturnIt) {
    using Sounds = Service<1>;
    const auto setUp = [](Sounds& /*service*/) { ++Sounds::setUps; };
    Sounds* first = ServiceInstance<Sounds>::get("TEST", &newService<1>, setUp);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sounds::made, 1);
    EXPECT_EQ(Sounds::setUps, 1);
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(ServiceInstance<Sounds>::get("TEST", &newService<1>, setUp), first);
    }
    EXPECT_EQ(Sounds::made, 1);
    EXPECT_EQ(Sounds::setUps, 1);
}

TEST(ServiceInstance, ASetUpThatReachesTheServiceAgainGetsTheInstanceBeingSetUp) {
    using Shop = Service<2>;
    Shop* made = ServiceInstance<Shop>::get("TEST", &newService<2>, [](Shop& service) {
        ++Shop::setUps;
        // As a plug-in started by the set-up may call back into the service.
        Shop::seenBySetUp = ServiceInstance<Shop>::get("TEST", &newService<2>, [](Shop& /*again*/) { ++Shop::setUps; });
        EXPECT_EQ(Shop::seenBySetUp, &service);
    });
    EXPECT_EQ(Shop::seenBySetUp, made);
    EXPECT_EQ(Shop::made, 1);
    EXPECT_EQ(Shop::setUps, 1);
}

TEST(ServiceInstance, AServiceWithoutASetUpIsMadeOnce) {
    using Animations = Service<3>;
    Animations* first = ServiceInstance<Animations>::get("TEST", &newService<3>);
    EXPECT_EQ(ServiceInstance<Animations>::get("TEST", &newService<3>), first);
    EXPECT_EQ(Animations::made, 1);
}

TEST(ServiceInstanceDeathTest, AnAllocationThatFailsEndsTheProcessWithTheFatalLine) {
    using Ads = Service<4>;
    EXPECT_DEATH(static_cast<void>(ServiceInstance<Ads>::get(
                     "ADS", []() -> Ads* { return nullptr; }, [](Ads& /*service*/) { ++Ads::setUps; })),
                 "ADS: FATAL: Not enough memory");
    EXPECT_EQ(Ads::setUps, 0);
}

TEST(ServiceInstance, ARegisteredServiceIsReturnedAndSetUpAtItsFirstCallNotMadeAgain) {
    using Coins = Service<5>;
    auto registered = std::make_unique<Coins>();
    Coins* expected = registered.get();
    ServiceInstance<Coins>::install(std::move(registered));
    EXPECT_EQ(Coins::setUps, 0);
    const auto setUp = [](Coins& /*service*/) { ++Coins::setUps; };
    EXPECT_EQ(ServiceInstance<Coins>::get("TEST", &newService<5>, setUp), expected);
    EXPECT_EQ(ServiceInstance<Coins>::getRegistered("TEST", setUp), expected);
    EXPECT_EQ(Coins::made, 1);
    EXPECT_EQ(Coins::setUps, 1);

    // Another registration replaces it and is set up afresh.
    auto next = std::make_unique<Coins>();
    Coins* replacement = next.get();
    ServiceInstance<Coins>::install(std::move(next));
    EXPECT_EQ(ServiceInstance<Coins>::getRegistered("TEST", setUp), replacement);
    EXPECT_EQ(Coins::setUps, 2);
    ServiceInstance<Coins>::install(nullptr);
}

TEST(ServiceInstanceDeathTest, AServiceOnlyTheSetUpMakesEndsTheProcessWhenNoneIsRegistered) {
    using Ads = Service<6>;
    EXPECT_DEATH(static_cast<void>(ServiceInstance<Ads>::getRegistered("ADS", [](Ads& /*service*/) {})),
                 "ADS: FATAL: not registered by the application's set-up");
}
