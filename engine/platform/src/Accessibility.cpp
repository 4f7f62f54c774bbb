#include "engine/platform/Accessibility.hpp"

#include "engine/core/Color.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/AccessOutput.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Above every overlay (the ad and video cards) and the popups beneath them.
constexpr int kRingZOrder = 1 << 20;
// A dark ring round a light one: seen on light and dark pictures alike.
constexpr float kRingGap = 2.0f;
constexpr float kOuterWidth = 2.0f;
constexpr float kInnerWidth = 1.0f;
constexpr Color4F kOuterColour{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color4F kInnerColour{1.0f, 0.85f, 0.0f, 1.0f};
constexpr Color4F kNoFill{0.0f, 0.0f, 0.0f, 0.0f};

bool isPressable(AccessRole role) {
    return role == AccessRole::Button || role == AccessRole::Switch;
}

bool isKeyOfFocus(KeyCode key) {
    return key == KeyCode::Tab || key == KeyCode::BackTab;
}

bool isActivationKey(KeyCode key) {
    return key == KeyCode::Enter || key == KeyCode::Space;
}

bool isArrow(KeyCode key) {
    return key == KeyCode::Left || key == KeyCode::Right || key == KeyCode::Up || key == KeyCode::Down;
}

std::vector<Vec2> corners(const Rect& box, float grow) {
    return {{box.getMinX() - grow, box.getMinY() - grow},
            {box.getMaxX() + grow, box.getMinY() - grow},
            {box.getMaxX() + grow, box.getMaxY() + grow},
            {box.getMinX() - grow, box.getMaxY() + grow}};
}

} // namespace

Accessibility::Accessibility(Director& director) : m_director(director) {}

Accessibility::~Accessibility() = default;

void Accessibility::setOutput(std::unique_ptr<AccessOutput> output) {
    m_output = std::move(output);
    m_hasPublished = false;
}

AccessOutput* Accessibility::getOutput() const {
    return m_output.get();
}

AccessTree Accessibility::collect() {
    const Rect visible{m_director.getVisibleOrigin(), m_director.getVisibleSize()};
    return AccessTree::collect({m_director.getRunningScene(), m_director.getOverlayRoot()}, m_director.getViewMapping(),
                               visible, m_nextId);
}

void Accessibility::announce(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (m_output) {
        m_output->announce(text);
    }
    m_said.push_back(text);
    if (m_said.size() > kKeptAnnouncements) {
        m_said.erase(m_said.begin());
    }
}

std::vector<std::string> Accessibility::takeAnnouncements() {
    std::vector<std::string> said;
    said.swap(m_said);
    return said;
}

Node* Accessibility::findRunningNode(unsigned id) const {
    if (id == 0) {
        return nullptr;
    }
    std::vector<Node*> pending = {m_director.getRunningScene(), m_director.getOverlayRoot()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node == nullptr || !node->isVisible()) {
            continue;
        }
        if (node->getAccessId() == id && node->getAccessInfo() != nullptr && node->isRunning()) {
            return node;
        }
        for (const std::unique_ptr<Node>& child : node->getChildren()) {
            pending.push_back(child.get());
        }
    }
    return nullptr;
}

bool Accessibility::press(Node& node) {
    const AccessInfo* info = node.getAccessInfo();
    if (info == nullptr || m_director.getEventDispatcher().areTouchesBlocked()) {
        return false;
    }
    if (info->activate) {
        // A copy: the hook may change the node's info (a switch's state) while it runs.
        const std::function<void()> activate = info->activate;
        activate();
        return true;
    }
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        return widget->activate();
    }
    return false;
}

bool Accessibility::activate(unsigned id) {
    // Only what the player could reach now: an entry under a dialog is not in the tree.
    const AccessTree tree = collect();
    if (tree.find(id) == nullptr) {
        return false;
    }
    Node* node = findRunningNode(id);
    return node != nullptr && press(*node);
}

bool Accessibility::activateByName(const std::string& name) {
    const AccessTree tree = collect();
    for (const AccessEntry& entry : tree.entries) {
        if (entry.name == name && entry.role != AccessRole::Screen && entry.role != AccessRole::Dialog) {
            Node* node = findRunningNode(entry.id);
            return node != nullptr && press(*node);
        }
    }
    return false;
}

void Accessibility::focus(const Node* node) {
    if (node != nullptr && node->getAccessId() != 0) {
        focusId(node->getAccessId());
        return;
    }
    // Not collected yet: a collection gives it its id.
    const AccessTree tree = collect();
    if (node != nullptr && node->getAccessId() != 0 && tree.find(node->getAccessId()) != nullptr) {
        m_focusId = node->getAccessId();
        showRing(tree);
    }
}

void Accessibility::focusId(unsigned id) {
    const AccessTree tree = collect();
    if (tree.find(id) == nullptr) {
        return;
    }
    m_focusId = id;
    showRing(bringIntoView() ? collect() : tree);
}

unsigned Accessibility::getFocusId() const {
    return m_focusId;
}

bool Accessibility::isRingShown() const {
    return m_ringShown;
}

void Accessibility::clearFocus() {
    m_focusId = 0;
    hideRing();
}

bool Accessibility::handleKey(KeyCode key, bool pressed) {
    if (!isKeyOfFocus(key) && !isActivationKey(key) && !isArrow(key)) {
        return false;
    }
    const AccessTree tree = collect();
    const AccessEntry* focused = tree.find(m_focusId);
    const bool onPressable = focused != nullptr && isPressable(focused->role);
    if (isActivationKey(key)) {
        if (!onPressable) {
            return false;
        }
        if (!pressed) {
            if (Node* node = findRunningNode(m_focusId)) {
                press(*node);
            }
        }
        return true;
    }
    if (isArrow(key) && (!onPressable || tree.hasGrid())) {
        return false;
    }
    if (!pressed) {
        const bool back = key == KeyCode::BackTab || key == KeyCode::Left || key == KeyCode::Up;
        moveFocus(tree, back ? -1 : 1);
    }
    return true;
}

void Accessibility::moveFocus(const AccessTree& tree, int step) {
    const std::vector<const AccessEntry*> stops = tree.focusOrder();
    if (stops.empty()) {
        clearFocus();
        return;
    }
    const auto count = static_cast<int>(stops.size());
    const auto at =
        std::find_if(stops.begin(), stops.end(), [this](const AccessEntry* entry) { return entry->id == m_focusId; });
    int index = 0;
    if (at != stops.end()) {
        index = (static_cast<int>(at - stops.begin()) + step + count) % count;
    } else if (step < 0) {
        index = count - 1;
    }
    m_focusId = stops[static_cast<std::size_t>(index)]->id;
    if (bringIntoView()) {
        showRing(collect());
    } else {
        showRing(tree);
    }
}

bool Accessibility::bringIntoView() {
    Node* node = findRunningNode(m_focusId);
    bool scrolled = false;
    for (Node* ancestor = node != nullptr ? node->getParent() : nullptr; ancestor != nullptr;
         ancestor = ancestor->getParent()) {
        if (auto* list = dynamic_cast<ListView*>(ancestor)) {
            const float before = list->getScrollOffset();
            list->scrollToShow(node);
            scrolled = scrolled || list->getScrollOffset() != before;
        }
    }
    return scrolled;
}

void Accessibility::showRing(const AccessTree& tree) {
    const AccessEntry* entry = tree.find(m_focusId);
    Node* overlay = m_director.getOverlayRoot();
    if (entry == nullptr || overlay == nullptr) {
        hideRing();
        return;
    }
    m_ringShown = true;
    if (m_ring == nullptr) {
        m_ring = overlay->addChild(DrawNode::create(kOuterWidth), kRingZOrder, kFocusRingName);
        m_ringRect = Rect{};
    }
    if (m_ringRect == entry->points && !m_ring->getPolygons().empty()) {
        return;
    }
    m_ringRect = entry->points;
    m_ring->clear();
    m_ring->drawPolygon(corners(entry->points, kRingGap + kInnerWidth), kNoFill, kOuterWidth, kOuterColour);
    m_ring->drawPolygon(corners(entry->points, kRingGap), kNoFill, kInnerWidth, kInnerColour);
}

void Accessibility::hideRing() {
    m_ringShown = false;
    if (m_ring != nullptr) {
        m_ring->removeFromParent();
        m_ring = nullptr;
    }
}

void Accessibility::afterFrame() {
    if (!m_output && !m_ringShown && m_focusId == 0) {
        return;
    }
    refresh(collect());
}

void Accessibility::refresh(const AccessTree& tree) {
    if (const AccessEntry* topmost = tree.topmostContainer(); topmost != nullptr && topmost->id != m_topmostId) {
        m_topmostId = topmost->id;
        announce(topmost->name);
    }
    if (m_focusId != 0) {
        const std::vector<const AccessEntry*> stops = tree.focusOrder();
        const bool stillThere = std::any_of(stops.begin(), stops.end(),
                                            [this](const AccessEntry* entry) { return entry->id == m_focusId; });
        if (!stillThere) {
            // A keyboard player lands on what came up; a touch player's focus just goes.
            m_focusId = m_ringShown && !stops.empty() ? stops.front()->id : 0;
        }
        if (m_focusId != 0 && m_ringShown) {
            showRing(tree);
        } else {
            hideRing();
        }
    }
    if (m_output && (!m_hasPublished || tree != m_published || m_focusId != m_publishedFocus)) {
        m_output->publish(tree, m_focusId);
        m_published = tree;
        m_publishedFocus = m_focusId;
        m_hasPublished = true;
    }
}

} // namespace engine
