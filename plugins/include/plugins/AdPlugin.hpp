#pragma once

#include <string>

namespace plugins {

class AdListener;

/// The ad service as the game uses it: start it, register the one listener, ask it to load a
/// placement ahead of use, ask whether one is loaded, and show one. Nothing here waits: loads
/// and shows report back later through the listener.
class AdPlugin {
public:
    virtual ~AdPlugin();

    /// Starts the service; cache and show requests before this are ignored.
    virtual void start() = 0;
    /// The receiver of every report (non-owning; nullptr for none). It must outlive the service
    /// or be replaced first.
    virtual void setListener(AdListener* listener) = 0;
    /// Starts loading a placement; adViewDidReceiveAd(name) follows once it has loaded.
    virtual void cache(const std::string& name) = 0;
    /// Whether the placement is loaded and can be shown now.
    [[nodiscard]] virtual bool isAvailable(const std::string& name) const = 0;
    /// Shows a loaded placement over the game and returns at once; an unloaded one shows nothing.
    virtual void show(const std::string& name) = 0;
};

} // namespace plugins
