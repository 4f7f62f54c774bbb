#pragma once

#include "plugins/AdPlugin.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace plugins {

class AdBanner;
class AdHouseCard;

/// Our stand-in for the ad service. A cached placement loads kLoadSeconds of engine time later
/// and reports adViewDidReceiveAd. Showing the "banner" puts a strip along the bottom of the
/// visible area; showing any other placement covers the game with a house-ad card that has a
/// close control. An interstitial is used up by showing it and must be cached again. Everything
/// it draws lives under the director's overlay root and swallows the touches it covers; every
/// report is made on the main thread, from a scheduled step, a touch or a control call.
class AdStandIn final : public AdPlugin {
public:
    /// How a placement fills: after the load time, at once (and again after every show), or never.
    enum class Fill { Normal, Ready, Never };

    /// Seconds of engine time a placement takes to load.
    static constexpr float kLoadSeconds = 1.5f;
    /// The placement drawn as a strip rather than a card.
    static constexpr const char* kBannerPlacement = "banner";
    /// Names of what the stand-in adds under the overlay root.
    static constexpr const char* kLoaderName = "ad-loader";
    static constexpr const char* kCardName = "house-ad";
    static constexpr const char* kBannerName = "ad-banner";

    AdStandIn();
    /// Takes its card, banner and pending loads off the overlay.
    ~AdStandIn() override;
    AdStandIn(const AdStandIn&) = delete;
    AdStandIn& operator=(const AdStandIn&) = delete;

    void start() override;
    void setListener(AdListener* listener) override;
    /// Loads the placement after kLoadSeconds (next frame when it fills at once); a placement
    /// that never fills reports a failure then. Already loaded or loading: nothing more.
    void cache(const std::string& name) override;
    [[nodiscard]] bool isAvailable(const std::string& name) const override;
    /// Shows the placement when it is loaded and nothing of its kind shows yet; otherwise shows
    /// nothing, with a log line unless the placement was never cached.
    void show(const std::string& name) override;

    // --- Control, for the driver's `ads` command and tests ---------------------------------------

    /// Ready: the placement is loaded now (reported at once) and reloads after each show.
    /// Never: it is dropped now and no later load succeeds. Normal: loads take kLoadSeconds.
    void setFill(const std::string& name, Fill fill);
    [[nodiscard]] Fill getFill(const std::string& name) const;
    [[nodiscard]] bool isStarted() const;
    /// The listener the reports go to, or nullptr.
    [[nodiscard]] AdListener* getListener() const;
    /// Every placement actually shown, in order.
    [[nodiscard]] const std::vector<std::string>& getShownPlacements() const;
    /// The card or banner in the live director's overlay, or nullptr.
    [[nodiscard]] AdHouseCard* getCard() const;
    [[nodiscard]] AdBanner* getBanner() const;
    /// Closes the card as its close control does. False when none shows.
    bool closeCard();

private:
    class Loader;

    struct Placement {
        Fill fill = Fill::Normal;
        // Asked to load (cached) at least once.
        bool requested = false;
        bool loading = false;
        bool loaded = false;
    };

    void finishLoad(const std::string& name);
    void showCard(const std::string& name);
    void showBanner();
    void dismissCard(const std::string& name);
    /// This stand-in's load timer under the live overlay root, made when missing.
    [[nodiscard]] engine::Node* loader();
    [[nodiscard]] Loader* findLoader() const;
    [[nodiscard]] static std::string loadKey(const std::string& name);

    AdListener* m_listener = nullptr;
    bool m_started = false;
    std::map<std::string, Placement> m_placements;
    std::vector<std::string> m_shown;
    // Steps and handlers left on the overlay check it before calling back.
    std::shared_ptr<bool> m_alive;
};

} // namespace plugins
