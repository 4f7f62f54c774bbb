#pragma once

#include <memory>

class AdManager;
class AnimationHandler;
class Glossary;
class ProductManager;
class RandomSource;
class SoundManager;
class Today;
class Wallet;

/// Where the application's set-up (app/src/GameSetup) registers the game's services, and so
/// what the game's getInstance calls return: SoundManager, AdManager, ProductManager,
/// AnimationHandler, the Wallet, Today and the Glossary, and RandomSource::processSource. A registered service runs
/// its set-up (its init) at its first getInstance, as when it was made there. A service never
/// registered is made by its getInstance with its defaults, except AdManager and ProductManager:
/// their outside plug-ins are the set-up's to choose, and reaching one unregistered ends the
/// process with a log line.
class GameServices {
public:
    /// One set of services; an empty one keeps what was registered before.
    struct Registration {
        std::unique_ptr<SoundManager> sound;
        std::unique_ptr<AdManager> ads;
        std::unique_ptr<ProductManager> products;
        std::unique_ptr<AnimationHandler> animations;
        std::unique_ptr<Wallet> wallet;
        std::unique_ptr<Glossary> glossary;
        std::unique_ptr<Today> today;
        std::unique_ptr<RandomSource> random;
    };

    /// Registers every service `services` holds, each replacing (and destroying) its kind's
    /// instance before it. Meant for the start of the application, before any reference to a
    /// replaced service is taken.
    static void install(Registration services);
    /// Drops every service registered or made, the random source back to the random device: the
    /// next getInstance starts afresh. For tests that each want services of their own.
    static void reset();
};
