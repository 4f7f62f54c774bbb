#pragma once

#include "engine/Size.hpp"

#include <memory>

namespace engine {

class ActionManager;
class Backend;
class EventDispatcher;
class Node;
class Scheduler;
struct RenderTargetPass;
struct ViewMapping;

/// What a tree of nodes runs on: the scheduler, the action manager, the event dispatcher, the
/// drawing backend, and the few director services that nodes use. The root of a running tree
/// (a scene, the overlay root) holds one, and a node takes its tree's when it enters it; it keeps
/// it while detached, since its paused actions, steps and listeners stay registered there.
/// The director makes the one its trees run on; nodes depend on this, not on the director.
class TreeContext {
public:
    virtual ~TreeContext();

    [[nodiscard]] virtual Scheduler& getScheduler() = 0;
    [[nodiscard]] virtual ActionManager& getActionManager() = 0;
    [[nodiscard]] virtual EventDispatcher& getEventDispatcher() = 0;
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

} // namespace engine
