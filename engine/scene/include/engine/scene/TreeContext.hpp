#pragma once

#include "engine/core/Size.hpp"

#include <memory>

namespace engine {

class ActionRegistry;
class Backend;
class EventDispatcher;
class ListenerRegistry;
class Node;
class StepRegistry;
struct RenderTargetPass;
struct ViewMapping;

/// What a tree of nodes runs on: the scheduler, the action manager, the event dispatcher, the
/// drawing backend, and the few director services that nodes use. The root of a running tree
/// (a scene, the overlay root) holds one, and a node takes its tree's when it enters it; it keeps
/// it while detached, since its paused actions, steps and listeners stay registered there.
/// The director makes the one its trees run on; nodes depend on this, not on the director, and
/// on the interfaces beside it, not on the modules above that implement them.
class TreeContext {
public:
    virtual ~TreeContext();

    /// The tree's timers (the director's Scheduler).
    [[nodiscard]] virtual StepRegistry& getScheduler() = 0;
    /// The tree's actions (the director's ActionManager).
    [[nodiscard]] virtual ActionRegistry& getActionManager() = 0;
    /// The tree's event dispatcher. Nodes only hand it on (Node::getEventDispatcher) to the
    /// widgets and screens that register listeners, which know its type.
    [[nodiscard]] virtual EventDispatcher& getEventDispatcher() = 0;
    /// The same dispatcher, as a leaving node drops its listeners there.
    [[nodiscard]] virtual ListenerRegistry& getListenerRegistry() = 0;
    [[nodiscard]] virtual Backend& getBackend() = 0;
    /// The design size: what full-window nodes (scenes, layers) take as content size.
    [[nodiscard]] virtual Size getWinSize() const = 0;
    /// Image pixels per point of the pictures the application ships: a picture's content size is
    /// its pixel size divided by it.
    [[nodiscard]] virtual float getAssetPixelsPerPoint() const = 0;
    /// Scene points to frame pixels, as the backend draws them now.
    [[nodiscard]] virtual const ViewMapping& getViewMapping() const = 0;
    /// Paints a render target when the next frame is drawn.
    virtual void queueRenderTargetPass(RenderTargetPass pass) = 0;
    /// Takes a detached node to destroy at the end of the frame, so callbacks still running on
    /// it are safe.
    virtual void retireNode(std::unique_ptr<Node> node) = 0;
};

/// The services of nodes in no running tree yet (a screen being built, a popup before it is
/// shown): those the application installed, or nullptr when none are.
[[nodiscard]] std::shared_ptr<TreeContext> applicationTreeContext();
/// Installs the application's services: the live director installs its own for its life, and
/// an empty pointer when it goes.
void setApplicationTreeContext(std::weak_ptr<TreeContext> context);

} // namespace engine
