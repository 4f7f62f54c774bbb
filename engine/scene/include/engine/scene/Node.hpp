#pragma once

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct AccessInfo;
class Action;
class DrawListBuilder;
class EventDispatcher;
class Touch;
class TreeContext;

/// A node of the scene graph. A parent owns its children; every other node pointer is
/// non-owning. Children are kept in drawing order: by local z-order, then by insertion.
///
/// A node is running while it is in the running scene (or under the director's overlay root);
/// its actions, scheduled steps and bound listeners act only then. It reaches its services
/// (scheduler, actions, events, backend) through the tree it runs in: it takes the tree's
/// context when it enters and keeps it while detached. Actions and steps made before a node
/// first enters a tree wait on the node and are handed over when it enters. A node in no tree
/// yet (being built) reaches the application's services, the live director's; without any, the
/// first service it misses is logged once. Nodes are made in two phases: `create()` allocates,
/// runs `init()` and returns nullptr when `init` fails.
class Node {
public:
    /// Steps take the elapsed seconds.
    using Step = std::function<void(float)>;

    [[nodiscard]] static std::unique_ptr<Node> create();

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Second phase of construction; false makes `create` return nullptr.
    virtual bool init();

    // --- Tree ------------------------------------------------------------------------------

    /// Takes ownership of `child` and returns it, typed. A null child is logged and ignored
    /// (returns nullptr). The child starts running if this node is running.
    template <typename T>
    T* addChild(std::unique_ptr<T> child);
    template <typename T>
    T* addChild(std::unique_ptr<T> child, int localZOrder);
    template <typename T>
    T* addChild(std::unique_ptr<T> child, int localZOrder, int tag);
    template <typename T>
    T* addChild(std::unique_ptr<T> child, int localZOrder, const std::string& name);

    [[nodiscard]] Node* getParent() const;
    /// In drawing order.
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& getChildren() const;
    [[nodiscard]] std::size_t getChildrenCount() const;
    /// The first child with that name, or nullptr.
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    /// The first child with that tag, or nullptr.
    [[nodiscard]] Node* getChildByTag(int tag) const;
    /// The first child with that name, cast to T; nullptr when missing or of another type.
    template <typename T>
    [[nodiscard]] T* getChildByName(const std::string& name) const;

    /// Detaches this node at once (it stops running, its actions, scheduled steps and the
    /// listeners bound to it and its subtree are gone) and hands it to the director, which
    /// destroys it at the end of the frame. Safe from the node's own callbacks. Without a parent
    /// it does nothing.
    void removeFromParent();
    /// `child->removeFromParent()` when `child` is a child of this node.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeChildByName(const std::string& name);
    void removeAllChildren();
    /// Detaches this node and returns it to the caller, keeping its actions and steps (paused
    /// until it runs again) and its listeners. nullptr without a parent.
    [[nodiscard]] std::unique_ptr<Node> detachFromParent();

    // --- Identity --------------------------------------------------------------------------

    void setName(const std::string& name);
    [[nodiscard]] const std::string& getName() const;
    void setTag(int tag);
    [[nodiscard]] int getTag() const;
    /// The most derived class name without namespace ("Sprite", "GameSceneNew"); a class
    /// template's instance shows its mangled name.
    [[nodiscard]] std::string getClassName() const;
    /// The class name of a mangled type name as getClassName() gives it.
    [[nodiscard]] static std::string classNameOf(const char* mangled);
    /// The engine kind shown in dumps ("Node", "Sprite", "Label", ...).
    [[nodiscard]] virtual const char* getTypeName() const;
    /// The text shown in dumps (labels, button titles); "" for others.
    [[nodiscard]] virtual std::string getDumpText() const;
    /// The picture file shown in dumps (sprites, buttons); "" for others.
    [[nodiscard]] virtual std::string getDumpImage() const;

    static constexpr int InvalidTag = -1;

    // --- Geometry (points in the parent's space; rotation in degrees, clockwise) ----------------

    void setPosition(Vec2 position);
    void setPosition(float x, float y);
    void setPositionX(float x);
    void setPositionY(float y);
    [[nodiscard]] Vec2 getPosition() const;
    [[nodiscard]] float getPositionX() const;
    [[nodiscard]] float getPositionY() const;
    /// Fractions of the content size; (0, 0) is the bottom-left corner.
    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 getAnchorPoint() const;
    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const;
    /// When true the position places the bottom-left corner whatever the anchor (scenes and
    /// layers); scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const;
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    /// The x scale (use getScaleX / getScaleY when they differ).
    [[nodiscard]] float getScale() const;
    [[nodiscard]] float getScaleX() const;
    [[nodiscard]] float getScaleY() const;
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const;
    void setLocalZOrder(int localZOrder);
    [[nodiscard]] int getLocalZOrder() const;

    // --- Appearance ------------------------------------------------------------------------

    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const;
    /// A tint multiplied into what the node draws.
    virtual void setColor(Color3B color);
    [[nodiscard]] Color3B getColor() const;
    /// 0..255, multiplied down the tree when drawn.
    virtual void setOpacity(std::uint8_t opacity);
    [[nodiscard]] std::uint8_t getOpacity() const;

    // --- Transforms --------------------------------------------------------------------------

    /// Maps this node's content space to its parent's space.
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    /// Maps this node's content space to the space of its tree's root (the scene).
    [[nodiscard]] const AffineTransform& getNodeToWorldTransform() const;
    [[nodiscard]] const AffineTransform& getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// The touch location in this node's content space.
    [[nodiscard]] Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// The content rectangle in the parent's space (axis-aligned bounds when rotated).
    [[nodiscard]] Rect getBoundingBox() const;
    /// The content rectangle in the root's space (the scene's points).
    [[nodiscard]] Rect getWorldBoundingBox() const;

    // --- Life cycle --------------------------------------------------------------------------

    [[nodiscard]] bool isRunning() const;
    /// Called when the node starts running, before its children.
    virtual void onEnter();
    /// Called once a scene entering through a transition has finished it (at once otherwise).
    virtual void onEnterTransitionDidFinish();
    /// Called when the node stops running, after its children.
    virtual void onExit();
    /// Stops this node's and its descendants' actions and scheduled steps and removes the
    /// listeners bound to them.
    virtual void cleanup();

    // --- Actions -----------------------------------------------------------------------------

    /// Runs an action on this node; several run together. Returns it (owned by the engine).
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // --- Scheduling --------------------------------------------------------------------------

    /// Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// The per-frame step; does nothing unless overridden.
    virtual void update(float dt);
    /// Calls `step` every `interval` seconds (every frame for 0) while running, replacing a
    /// step of the same key.
    void schedule(Step step, float interval, const std::string& key);
    /// Calls `step` first after `delay` seconds, then every `interval`, `repeat + 1` times in all
    /// (RepeatForever for no end).
    void schedule(Step step, float interval, unsigned repeat, float delay, const std::string& key);
    /// Calls `step` once after `delay` seconds.
    void scheduleOnce(Step step, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    [[nodiscard]] bool isScheduled(const std::string& key) const;

    static constexpr unsigned RepeatForever = 0xffffffffu;

    // --- Services ----------------------------------------------------------------------------

    /// The dispatcher of this node's tree (for a node in no tree yet, the application's), or
    /// nullptr when there is none (logged once).
    [[nodiscard]] EventDispatcher* getEventDispatcher() const;

    // --- Drawing (called by the director) -----------------------------------------------------

    /// Appends this node and its subtree to the frame in drawing order: children with negative
    /// z-order, this node, then the others, all inside this node's clip when it clips its
    /// children. Invisible subtrees are skipped. The node counts as drawn as it is now.
    void visit(DrawListBuilder& out, float parentOpacity);
    /// Whether anything this node or its subtree draws changed since the node was last drawn (a
    /// new node was never drawn): its drawn properties, its children, a text, a picture. The
    /// director draws a frame only when this holds for a root it shows, or it changed something
    /// itself (a scene, a fade, the view, a render-target pass).
    [[nodiscard]] bool hasDrawingChanged() const;

    // --- Accessibility -------------------------------------------------------------------------

    /// Makes this node an entry of the accessibility tree (a screen, a button, a grid cell...), or
    /// changes what it says; the next frame is drawn, so the tree is looked at again.
    void setAccessInfo(AccessInfo info);
    /// Takes the node out of the accessibility tree (its children stay in it).
    void clearAccessInfo();
    /// This node's part in the tree, or nullptr when it has none.
    [[nodiscard]] const AccessInfo* getAccessInfo() const;
    /// The number the accessibility tree knows this node by (0 until it is first collected);
    /// unique among the nodes of one director.
    [[nodiscard]] unsigned getAccessId() const;
    /// Set by the tree's collector when it first meets the node.
    void setAccessId(unsigned id);

    // --- Clipping ------------------------------------------------------------------------------

    /// Whether this node's subtree shows, and can be touched, only inside getClipRect() (a list
    /// view's window onto its items). Clips of nested nodes intersect.
    [[nodiscard]] virtual bool clipsChildren() const;
    /// The clip in this node's content space: its content rectangle unless overridden. Drawing
    /// clips to its upright bounds in the scene; touches test the point in this node's space.
    [[nodiscard]] virtual Rect getClipRect() const;

protected:
    /// Appends what this node itself draws; `toScene` maps its content space to scene points,
    /// `opacity` is the displayed opacity 0..1.
    virtual void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity);
    /// Appends this visible node and its subtree at the displayed `opacity` (0..1), as visit()
    /// describes; a cached layer shows its subtree through its texture instead.
    virtual void visitVisible(DrawListBuilder& out, float opacity);
    /// Records that what this node draws changed, for it and its ancestors: the next frame is
    /// drawn and a cached layer above it paints again. The engine's setters call it when they
    /// change something; a node kind with drawn state of its own calls it from its setters.
    void markDrawingChanged();
    /// Called on every node of the director's scenes and overlay when the view's pixels per
    /// point change (a window resized), before the next frame: text nodes measure again. Does
    /// nothing here.
    virtual void onViewScaleChanged();
    /// Called on every node of the director's scenes (running, fading out, or waiting to run)
    /// and overlay when the view changes: the frame was turned or resized (a new visible size
    /// or origin), or shows the same area at another number of pixels per point. It comes
    /// before the next frame, after text has measured again for the new scale, parents before
    /// their children. A node placed from the visible area lays itself out again here, keeping
    /// its state: it moves, scales and re-wraps what it has rather than building it anew.
    /// Children it removes or destroys meanwhile are not told; those it adds need not be (they
    /// are made for the new view), so a layout must give the same result when run twice. Does
    /// nothing here.
    virtual void onViewChanged();
    /// The services of the tree this node runs (or last ran) in; for a node in no tree yet, the
    /// application's. nullptr when there are none: then the node logs once that it cannot
    /// `need` ("load a picture").
    [[nodiscard]] std::shared_ptr<TreeContext> getTreeContext(const char* need) const;

private:
    // The director starts and stops scenes and the overlay root.
    friend class Director;
    // Actions and steps made before the node first entered a tree.
    struct PendingWork;

    Node* insertChild(std::unique_ptr<Node> child, int localZOrder);
    std::unique_ptr<Node> takeChild(Node* child);
    void sortChildren();
    void markTransformDirty();
    void markWorldDirty();
    /// Starts running in a tree whose services are `context` (none: everything waits).
    void enterTree(const std::shared_ptr<TreeContext>& context);
    void exitTree();
    void finishEnterTransition();
    /// onViewScaleChanged() on this node, then on its subtree.
    void notifyViewScaleChanged();
    /// onViewChanged() on this node, then on the children it still has, each with its subtree.
    void notifyViewChanged();
    /// Takes `context` as this node's services and hands it the work waiting on the node.
    void joinTree(const std::shared_ptr<TreeContext>& context);
    /// Stops the actions and steps of this node alone and drops (or, when `destroyed`, frees)
    /// its listeners, wherever they are registered.
    void releaseRegistrations(bool destroyed);
    PendingWork& pending();

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::string m_name;
    int m_tag = InvalidTag;
    int m_localZOrder = 0;
    unsigned long m_orderOfArrival = 0;
    unsigned long m_nextArrival = 0;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    Color3B m_color;
    std::uint8_t m_opacity = 255;
    bool m_running = false;
    // Set by every change to what the subtree draws, cleared when the node is visited. Ancestors
    // of a set node are set too, except above an invisible node: what changes under it shows
    // only once it is made visible, which sets it and its ancestors.
    bool m_drawingChanged = true;

    mutable AffineTransform m_toParent;
    mutable AffineTransform m_toWorld;
    mutable AffineTransform m_fromWorld;
    mutable bool m_toParentDirty = true;
    mutable bool m_toWorldDirty = true;
    mutable bool m_fromWorldDirty = true;

    std::weak_ptr<TreeContext> m_tree;
    std::unique_ptr<PendingWork> m_pending;
    std::unique_ptr<AccessInfo> m_access;
    unsigned m_accessId = 0;
    mutable bool m_reportedMissingServices = false;
};

template <typename T>
T* Node::addChild(std::unique_ptr<T> child) {
    const int localZOrder = child ? child->getLocalZOrder() : 0;
    return addChild(std::move(child), localZOrder);
}

template <typename T>
T* Node::addChild(std::unique_ptr<T> child, int localZOrder) {
    static_assert(std::is_base_of_v<Node, T>, "children are nodes");
    T* raw = child.get();
    return insertChild(std::move(child), localZOrder) != nullptr ? raw : nullptr;
}

template <typename T>
T* Node::addChild(std::unique_ptr<T> child, int localZOrder, int tag) {
    if (child) {
        child->setTag(tag);
    }
    return addChild(std::move(child), localZOrder);
}

template <typename T>
T* Node::addChild(std::unique_ptr<T> child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    return addChild(std::move(child), localZOrder);
}

template <typename T>
T* Node::getChildByName(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
}

} // namespace engine
