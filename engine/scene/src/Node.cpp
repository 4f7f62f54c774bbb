#include "engine/scene/Node.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Touch.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/Action.hpp"
#include "engine/scene/ActionRegistry.hpp"
#include "engine/scene/ListenerRegistry.hpp"
#include "engine/scene/StepRegistry.hpp"
#include "engine/scene/TreeContext.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTag = "NODE";

// Sine and cosine of a clockwise angle, exact at multiples of 90 degrees so that quarter turns
// keep pixel-exact bounds.
void sineCosine(float degrees, float& sine, float& cosine) {
    const double reduced = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarter = reduced / 90.0;
    if (quarter == std::floor(quarter)) {
        static constexpr float kSines[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        static constexpr float kCosines[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        const int index = (static_cast<int>(quarter) % 4 + 4) % 4;
        sine = kSines[index];
        cosine = kCosines[index];
        return;
    }
    const double radians = reduced * 3.14159265358979323846 / 180.0;
    sine = static_cast<float>(std::sin(radians));
    cosine = static_cast<float>(std::cos(radians));
}

// Children may be added or removed by what is called on each of them, so walk a copy.
std::vector<Node*> childList(const std::vector<std::unique_ptr<Node>>& children) {
    std::vector<Node*> list;
    list.reserve(children.size());
    for (const auto& child : children) {
        list.push_back(child.get());
    }
    return list;
}

} // namespace

struct Node::PendingWork {
    struct Scheduled {
        std::string key;
        Step step;
        float interval = 0.0f;
        unsigned repeat = 0;
        float delay = 0.0f;
        bool isUpdate = false;
    };

    std::vector<std::unique_ptr<Action>> actions;
    // In the order they were scheduled; a key scheduled again moves to the end, as in the
    // scheduler.
    std::vector<Scheduled> steps;

    void dropActions() {
        for (const auto& action : actions) {
            action->stop();
        }
        actions.clear();
    }
    [[nodiscard]] Action* actionTagged(int tag) const {
        const auto found =
            std::find_if(actions.begin(), actions.end(), [tag](const auto& action) { return action->getTag() == tag; });
        return found != actions.end() ? found->get() : nullptr;
    }
    void dropAction(const Action* action) {
        const auto found =
            std::find_if(actions.begin(), actions.end(), [action](const auto& owned) { return owned.get() == action; });
        if (found != actions.end()) {
            (*found)->stop();
            actions.erase(found);
        }
    }
    template <typename Match>
    void dropSteps(Match match) {
        steps.erase(std::remove_if(steps.begin(), steps.end(), match), steps.end());
    }
    [[nodiscard]] bool hasStep(const std::string& key) const {
        return std::any_of(steps.begin(), steps.end(),
                           [&key](const Scheduled& step) { return !step.isUpdate && step.key == key; });
    }
    [[nodiscard]] bool hasUpdate() const {
        return std::any_of(steps.begin(), steps.end(), [](const Scheduled& step) { return step.isUpdate; });
    }
};

std::unique_ptr<Node> Node::create() {
    auto node = std::make_unique<Node>();
    return node->init() ? std::move(node) : nullptr;
}

Node::Node() = default;

Node::~Node() {
    // Children go first, while this node is still whole.
    for (auto& child : m_children) {
        child->m_parent = nullptr;
    }
    m_children.clear();
    // A safety net for nodes destroyed without removeFromParent (a detached node dropped by its
    // owner): nothing may keep pointing at this node. The registries are indexed by node, so
    // this costs what the node itself has registered.
    releaseRegistrations(true);
}

bool Node::init() {
    return true;
}

// --- Tree ------------------------------------------------------------------------------------

Node* Node::insertChild(std::unique_ptr<Node> child, int localZOrder) {
    if (!child) {
        Log::write(kTag, "addChild was given no node");
        return nullptr;
    }
    if (child.get() == this) {
        Log::write(kTag, "a node cannot be its own child");
        return nullptr;
    }
    Node* raw = child.get();
    raw->m_parent = this;
    raw->m_localZOrder = localZOrder;
    raw->m_orderOfArrival = ++m_nextArrival;
    const auto position =
        std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                         [](int z, const std::unique_ptr<Node>& existing) { return z < existing->m_localZOrder; });
    m_children.insert(position, std::move(child));
    raw->markWorldDirty();
    markDrawingChanged();
    if (m_running) {
        raw->enterTree(m_tree.lock());
        raw->finishEnterTransition();
    }
    return raw;
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const std::unique_ptr<Node>& existing) { return existing.get() == child; });
    if (found == m_children.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*found);
    m_children.erase(found);
    owned->m_parent = nullptr;
    owned->markWorldDirty();
    markDrawingChanged();
    return owned;
}

void Node::sortChildren() {
    markDrawingChanged();
    std::stable_sort(m_children.begin(), m_children.end(),
                     [](const std::unique_ptr<Node>& lhs, const std::unique_ptr<Node>& rhs) {
                         if (lhs->m_localZOrder != rhs->m_localZOrder) {
                             return lhs->m_localZOrder < rhs->m_localZOrder;
                         }
                         return lhs->m_orderOfArrival < rhs->m_orderOfArrival;
                     });
}

Node* Node::getParent() const {
    return m_parent;
}
const std::vector<std::unique_ptr<Node>>& Node::getChildren() const {
    return m_children;
}
std::size_t Node::getChildrenCount() const {
    return m_children.size();
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : m_children) {
        if (child->m_tag == tag) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::removeFromParent() {
    if (m_parent == nullptr) {
        return;
    }
    Node* parent = m_parent;
    if (m_running) {
        exitTree();
    }
    cleanup();
    std::unique_ptr<Node> self = parent->takeChild(this);
    if (!self) {
        // Removed again from its own onExit or cleanup: the first removal owns it.
        return;
    }
    // Without services the node has no frame to wait for and goes at once.
    if (const std::shared_ptr<TreeContext> context = getTreeContext("be destroyed at the end of the frame")) {
        context->retireNode(std::move(self));
    }
}

void Node::removeChild(Node* child) {
    if (child != nullptr && child->m_parent == this) {
        child->removeFromParent();
    }
}

void Node::removeChildByTag(int tag) {
    removeChild(getChildByTag(tag));
}

void Node::removeChildByName(const std::string& name) {
    removeChild(getChildByName(name));
}

void Node::removeAllChildren() {
    for (Node* child : childList(m_children)) {
        removeChild(child);
    }
}

std::unique_ptr<Node> Node::detachFromParent() {
    if (m_parent == nullptr) {
        return nullptr;
    }
    Node* parent = m_parent;
    if (m_running) {
        exitTree();
    }
    return parent->takeChild(this);
}

// --- Identity --------------------------------------------------------------------------------

void Node::setName(const std::string& name) {
    m_name = name;
}
const std::string& Node::getName() const {
    return m_name;
}
void Node::setTag(int tag) {
    m_tag = tag;
}
int Node::getTag() const {
    return m_tag;
}

std::string Node::getClassName() const {
    return classNameOf(typeid(*this).name());
}

std::string Node::classNameOf(const char* mangled) {
    // An Itanium-mangled class name is its scopes' and its own names, each after its length,
    // inside N...E when scoped ("N6engine6SpriteE", "9ProbeNode"). Read here rather than by the
    // run-time demangler, whose tables cost the web page 60 kB.
    const char* at = mangled;
    const bool scoped = *at == 'N';
    if (scoped) {
        ++at;
    }
    std::string last;
    while (std::isdigit(static_cast<unsigned char>(*at)) != 0) {
        char* end = nullptr;
        const unsigned long length = std::strtoul(at, &end, 10);
        if (length == 0 || std::strlen(end) < length) {
            return mangled;
        }
        last.assign(end, length);
        at = end + length;
        if (!scoped) {
            break;
        }
    }
    const bool whole = scoped ? at[0] == 'E' && at[1] == '\0' : at[0] == '\0';
    return whole && !last.empty() ? last : std::string(mangled);
}

const char* Node::getTypeName() const {
    return "Node";
}
std::string Node::getDumpText() const {
    return {};
}
std::string Node::getDumpImage() const {
    return {};
}

// --- Geometry --------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    if (position != m_position) {
        m_position = position;
        markTransformDirty();
    }
}

void Node::setPosition(float x, float y) {
    setPosition(Vec2{x, y});
}
void Node::setPositionX(float x) {
    setPosition(Vec2{x, m_position.y});
}
void Node::setPositionY(float y) {
    setPosition(Vec2{m_position.x, y});
}
Vec2 Node::getPosition() const {
    return m_position;
}
float Node::getPositionX() const {
    return m_position.x;
}
float Node::getPositionY() const {
    return m_position.y;
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor != m_anchorPoint) {
        m_anchorPoint = anchor;
        markTransformDirty();
    }
}

Vec2 Node::getAnchorPoint() const {
    return m_anchorPoint;
}

void Node::setContentSize(Size size) {
    if (size != m_contentSize) {
        m_contentSize = size;
        markTransformDirty();
    }
}

Size Node::getContentSize() const {
    return m_contentSize;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore != m_ignoreAnchorPointForPosition) {
        m_ignoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
}

bool Node::isIgnoreAnchorPointForPosition() const {
    return m_ignoreAnchorPointForPosition;
}
void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX != m_scaleX || scaleY != m_scaleY) {
        m_scaleX = scaleX;
        m_scaleY = scaleY;
        markTransformDirty();
    }
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, m_scaleY);
}
void Node::setScaleY(float scaleY) {
    setScale(m_scaleX, scaleY);
}
float Node::getScale() const {
    return m_scaleX;
}
float Node::getScaleX() const {
    return m_scaleX;
}
float Node::getScaleY() const {
    return m_scaleY;
}

void Node::setRotation(float degrees) {
    if (degrees != m_rotation) {
        m_rotation = degrees;
        markTransformDirty();
    }
}

float Node::getRotation() const {
    return m_rotation;
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder == m_localZOrder) {
        return;
    }
    m_localZOrder = localZOrder;
    if (m_parent != nullptr) {
        m_parent->sortChildren();
    }
}

int Node::getLocalZOrder() const {
    return m_localZOrder;
}

// --- Appearance ------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible != m_visible) {
        m_visible = visible;
        markDrawingChanged();
    }
}
bool Node::isVisible() const {
    return m_visible;
}
void Node::setColor(Color3B color) {
    if (color != m_color) {
        m_color = color;
        markDrawingChanged();
    }
}
Color3B Node::getColor() const {
    return m_color;
}
void Node::setOpacity(std::uint8_t opacity) {
    if (opacity != m_opacity) {
        m_opacity = opacity;
        markDrawingChanged();
    }
}
std::uint8_t Node::getOpacity() const {
    return m_opacity;
}

// --- Transforms ------------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (m_toParentDirty) {
        float sine = 0.0f;
        float cosine = 1.0f;
        sineCosine(m_rotation, sine, cosine);
        // Clockwise rotation with y up, scale, both about the anchor.
        AffineTransform t;
        t.a = m_scaleX * cosine;
        t.b = -m_scaleX * sine;
        t.c = m_scaleY * sine;
        t.d = m_scaleY * cosine;
        const Vec2 anchor{m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
        const Vec2 place = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
        t.tx = place.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = place.y - (t.b * anchor.x + t.d * anchor.y);
        m_toParent = t;
        m_toParentDirty = false;
    }
    return m_toParent;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

const AffineTransform& Node::getNodeToWorldTransform() const {
    if (m_toWorldDirty) {
        m_toWorld = m_parent != nullptr ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform()
                                        : getNodeToParentTransform();
        m_toWorldDirty = false;
    }
    return m_toWorld;
}

const AffineTransform& Node::getWorldToNodeTransform() const {
    if (m_fromWorldDirty || m_toWorldDirty) {
        m_fromWorld = getNodeToWorldTransform().inverted();
        m_fromWorldDirty = false;
    }
    return m_fromWorld;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2::Zero;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect{Vec2::Zero, m_contentSize});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(Rect{Vec2::Zero, m_contentSize});
}

void Node::markTransformDirty() {
    m_toParentDirty = true;
    markWorldDirty();
    markDrawingChanged();
}

void Node::markWorldDirty() {
    // A dirty node's descendants are dirty already, so the walk stops there.
    if (m_toWorldDirty) {
        return;
    }
    m_toWorldDirty = true;
    m_fromWorldDirty = true;
    for (auto& child : m_children) {
        child->markWorldDirty();
    }
}

// --- Life cycle ------------------------------------------------------------------------------

bool Node::isRunning() const {
    return m_running;
}
void Node::onEnter() {}
void Node::onEnterTransitionDidFinish() {}
void Node::onExit() {}

void Node::enterTree(const std::shared_ptr<TreeContext>& context) {
    if (m_running) {
        return;
    }
    // Work made before the node ran goes first, so it runs before what onEnter adds.
    joinTree(context);
    m_running = true;
    onEnter();
    for (Node* child : childList(m_children)) {
        if (child->m_parent == this) {
            child->enterTree(context);
        }
    }
}

void Node::joinTree(const std::shared_ptr<TreeContext>& context) {
    const std::shared_ptr<TreeContext> current = m_tree.lock();
    if (context == nullptr || context == current) {
        return;
    }
    if (current != nullptr) {
        // Its actions, steps and listeners live with the services it first ran on.
        Log::write(kTag, std::string(getTypeName()) + " entered a tree on other services and keeps its own");
        return;
    }
    m_tree = context;
    if (!m_pending) {
        return;
    }
    const std::unique_ptr<PendingWork> pending = std::move(m_pending);
    StepRegistry& scheduler = context->getScheduler();
    for (PendingWork::Scheduled& step : pending->steps) {
        if (step.isUpdate) {
            scheduler.scheduleUpdate(this);
        } else {
            scheduler.schedule(this, std::move(step.step), step.interval, step.repeat, step.delay, step.key);
        }
    }
    ActionRegistry& actions = context->getActionManager();
    for (std::unique_ptr<Action>& action : pending->actions) {
        actions.addAction(std::move(action), this);
    }
}

std::shared_ptr<TreeContext> Node::getTreeContext(const char* need) const {
    if (std::shared_ptr<TreeContext> context = m_tree.lock()) {
        return context;
    }
    // A node in no tree yet is being built for the application: its services are the director's.
    if (std::shared_ptr<TreeContext> context = applicationTreeContext()) {
        return context;
    }
    if (!m_reportedMissingServices) {
        m_reportedMissingServices = true;
        Log::write(kTag, std::string(getTypeName()) + " is in no tree and no director runs: cannot " + need);
    }
    return nullptr;
}

Node::PendingWork& Node::pending() {
    if (!m_pending) {
        m_pending = std::make_unique<PendingWork>();
    }
    return *m_pending;
}

void Node::releaseRegistrations(bool destroyed) {
    const std::shared_ptr<TreeContext> tree = m_tree.lock();
    const std::shared_ptr<TreeContext> application = applicationTreeContext();
    // Listeners added while the node was being built sit with the application's services.
    for (TreeContext* context : {tree.get(), application != tree ? application.get() : nullptr}) {
        if (context == nullptr) {
            continue;
        }
        context->getActionManager().removeAllActionsFromTarget(this);
        context->getScheduler().unscheduleAll(this);
        if (destroyed) {
            context->getListenerRegistry().forgetNode(this);
        } else {
            context->getListenerRegistry().removeEventListenersForTarget(this, false);
        }
    }
    if (m_pending) {
        m_pending->dropActions();
        m_pending.reset();
    }
}

void Node::finishEnterTransition() {
    if (!m_running) {
        return;
    }
    onEnterTransitionDidFinish();
    for (Node* child : childList(m_children)) {
        if (child->m_parent == this) {
            child->finishEnterTransition();
        }
    }
}

void Node::exitTree() {
    if (!m_running) {
        return;
    }
    for (Node* child : childList(m_children)) {
        if (child->m_parent == this) {
            child->exitTree();
        }
    }
    onExit();
    m_running = false;
}

void Node::cleanup() {
    releaseRegistrations(false);
    for (Node* child : childList(m_children)) {
        child->cleanup();
    }
}

// --- Actions ---------------------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) {
        Log::write(kTag, "runAction was given no action");
        return nullptr;
    }
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        return context->getActionManager().addAction(std::move(action), this);
    }
    // Not in a tree yet: the action waits on the node until it enters one.
    Action* raw = action.get();
    pending().actions.push_back(std::move(action));
    return raw;
}

void Node::stopAllActions() {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getActionManager().removeAllActionsFromTarget(this);
    } else if (m_pending) {
        m_pending->dropActions();
    }
}

void Node::stopAction(Action* action) {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getActionManager().removeAction(action, this);
    } else if (m_pending) {
        m_pending->dropAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getActionManager().removeActionByTag(tag, this);
    } else if (m_pending) {
        m_pending->dropAction(m_pending->actionTagged(tag));
    }
}

Action* Node::getActionByTag(int tag) const {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        return context->getActionManager().getActionByTag(tag, this);
    }
    return m_pending ? m_pending->actionTagged(tag) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        return context->getActionManager().getNumberOfRunningActionsInTarget(this);
    }
    return m_pending ? m_pending->actions.size() : 0;
}

// --- Scheduling ------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getScheduler().scheduleUpdate(this);
    } else if (!m_pending || !m_pending->hasUpdate()) {
        pending().steps.push_back({std::string(), Step(), 0.0f, 0, 0.0f, true});
    }
}

void Node::unscheduleUpdate() {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getScheduler().unscheduleUpdate(this);
    } else if (m_pending) {
        m_pending->dropSteps([](const PendingWork::Scheduled& step) { return step.isUpdate; });
    }
}

void Node::update(float /*dt*/) {}

void Node::schedule(Step step, float interval, const std::string& key) {
    schedule(std::move(step), interval, RepeatForever, 0.0f, key);
}

void Node::schedule(Step step, float interval, unsigned repeat, float delay, const std::string& key) {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getScheduler().schedule(this, std::move(step), interval, repeat, delay, key);
        return;
    }
    if (!step) {
        // As the scheduler does: an empty step schedules nothing and replaces nothing.
        return;
    }
    unschedule(key);
    pending().steps.push_back({key, std::move(step), interval, repeat, delay, false});
}

void Node::scheduleOnce(Step step, float delay, const std::string& key) {
    schedule(std::move(step), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getScheduler().unschedule(this, key);
    } else if (m_pending) {
        m_pending->dropSteps([&key](const PendingWork::Scheduled& step) { return !step.isUpdate && step.key == key; });
    }
}

void Node::unscheduleAllCallbacks() {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        context->getScheduler().unscheduleAll(this);
    } else if (m_pending) {
        m_pending->steps.clear();
    }
}

bool Node::isScheduled(const std::string& key) const {
    if (const std::shared_ptr<TreeContext> context = m_tree.lock()) {
        return context->getScheduler().isScheduled(this, key);
    }
    return m_pending && m_pending->hasStep(key);
}

EventDispatcher* Node::getEventDispatcher() const {
    const std::shared_ptr<TreeContext> context = getTreeContext("reach the event dispatcher");
    return context ? &context->getEventDispatcher() : nullptr;
}

// --- Drawing ---------------------------------------------------------------------------------

void Node::visit(DrawListBuilder& out, float parentOpacity) {
    if (m_visible) {
        visitVisible(out, parentOpacity * static_cast<float>(m_opacity) / 255.0f);
    }
    // Hidden, it shows nothing of its subtree, however that changes meanwhile.
    m_drawingChanged = false;
}

bool Node::hasDrawingChanged() const {
    return m_drawingChanged;
}

void Node::markDrawingChanged() {
    // Stops at the first node already marked: its ancestors are marked too.
    for (Node* node = this; node != nullptr && !node->m_drawingChanged; node = node->m_parent) {
        node->m_drawingChanged = true;
    }
}

void Node::visitVisible(DrawListBuilder& out, float opacity) {
    const AffineTransform& toScene = getNodeToWorldTransform();
    const bool clips = clipsChildren();
    if (clips) {
        // A turned node clips to its upright bounds: backends clip to rectangles.
        out.pushClip(toScene.applyToRect(getClipRect()));
    }
    std::size_t index = 0;
    const std::size_t count = m_children.size();
    for (; index < count && m_children[index]->m_localZOrder < 0; ++index) {
        m_children[index]->visit(out, opacity);
    }
    draw(out, toScene, opacity);
    for (; index < count; ++index) {
        m_children[index]->visit(out, opacity);
    }
    if (clips) {
        out.popClip();
    }
}

void Node::setAccessInfo(AccessInfo info) {
    m_access = std::make_unique<AccessInfo>(std::move(info));
    markDrawingChanged();
}

void Node::clearAccessInfo() {
    if (m_access) {
        m_access.reset();
        markDrawingChanged();
    }
}

const AccessInfo* Node::getAccessInfo() const {
    return m_access.get();
}

unsigned Node::getAccessId() const {
    return m_accessId;
}

void Node::setAccessId(unsigned id) {
    m_accessId = id;
}

bool Node::clipsChildren() const {
    return false;
}

Rect Node::getClipRect() const {
    return Rect{Vec2::Zero, m_contentSize};
}

void Node::draw(DrawListBuilder& /*out*/, const AffineTransform& /*toScene*/, float /*opacity*/) {}

void Node::onViewScaleChanged() {}

void Node::notifyViewScaleChanged() {
    onViewScaleChanged();
    for (const std::unique_ptr<Node>& child : m_children) {
        child->notifyViewScaleChanged();
    }
}

void Node::onViewChanged() {}

void Node::notifyViewChanged() {
    // A layout may add, remove or reorder children: walk the ones there were before it, as long
    // as they are still here (what it adds is made for the new view). A pointer is only
    // compared until it is found among the children, so one whose node was destroyed meanwhile
    // is never followed.
    std::vector<const Node*> children;
    children.reserve(m_children.size());
    for (const std::unique_ptr<Node>& child : m_children) {
        children.push_back(child.get());
    }
    onViewChanged();
    for (const Node* known : children) {
        const auto found = std::find_if(m_children.begin(), m_children.end(),
                                        [known](const std::unique_ptr<Node>& child) { return child.get() == known; });
        if (found != m_children.end()) {
            (*found)->notifyViewChanged();
        }
    }
}

} // namespace engine
