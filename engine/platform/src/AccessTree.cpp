#include "engine/platform/AccessTree.hpp"

#include "engine/core/NumberText.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

bool isContainer(AccessRole role) {
    return role == AccessRole::Screen || role == AccessRole::Dialog || role == AccessRole::Grid;
}

bool isFocusStop(AccessRole role) {
    return role == AccessRole::Button || role == AccessRole::Switch || role == AccessRole::Grid;
}

// The part of `a` inside `b`, or nothing when they do not meet.
std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Rect{{left, bottom}, {right - left, top - bottom}};
}

// The upright scene rectangle of a node's clip (a list's window).
Rect worldClip(const Node& node) {
    const Rect clip = node.getClipRect();
    const Vec2 a = node.convertToWorldSpace({clip.getMinX(), clip.getMinY()});
    const Vec2 b = node.convertToWorldSpace({clip.getMaxX(), clip.getMaxY()});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

// `box` grown about its middle to at least `size` each way.
Rect grown(const Rect& box, Size size) {
    const float width = std::max(box.size.width, size.width);
    const float height = std::max(box.size.height, size.height);
    return {{box.getMidX() - width / 2.0f, box.getMidY() - height / 2.0f}, {width, height}};
}

Rect toPixels(const Rect& points, const ViewMapping& mapping) {
    const float left = (points.getMinX() - mapping.visibleOrigin.x) * mapping.scale;
    const float top = mapping.framePixels.height - (points.getMaxY() - mapping.visibleOrigin.y) * mapping.scale;
    return {{left, top}, {points.size.width * mapping.scale, points.size.height * mapping.scale}};
}

class Collector {
public:
    Collector(const ViewMapping& mapping, const Rect& visibleArea, unsigned& nextId)
        : m_mapping(mapping), m_visible(visibleArea), m_nextId(nextId) {}

    void walk(Node& node, std::optional<Rect> clip, int parent) {
        if (!node.isVisible()) {
            return;
        }
        if (const AccessInfo* info = node.getAccessInfo()) {
            parent = add(node, *info, clip, parent);
        }
        if (node.clipsChildren()) {
            const Rect own = worldClip(node);
            clip = clip ? intersection(*clip, own).value_or(Rect{}) : own;
        }
        for (const std::unique_ptr<Node>& child : node.getChildren()) {
            walk(*child, clip, parent);
        }
    }

    AccessTree finish() {
        // The topmost dialog takes every touch: what it covers cannot be reached.
        std::size_t first = 0;
        for (std::size_t i = 0; i < m_tree.entries.size(); ++i) {
            if (m_tree.entries[i].role == AccessRole::Dialog) {
                first = i;
            }
        }
        if (first == 0) {
            return std::move(m_tree);
        }
        AccessTree kept;
        const auto offset = static_cast<int>(first);
        for (std::size_t i = first; i < m_tree.entries.size(); ++i) {
            AccessEntry entry = m_tree.entries[i];
            entry.parent = entry.parent >= offset ? entry.parent - offset : -1;
            kept.entries.push_back(std::move(entry));
        }
        return kept;
    }

private:
    int add(Node& node, const AccessInfo& info, const std::optional<Rect>& clip, int parent) {
        if (node.getAccessId() == 0) {
            node.setAccessId(++m_nextId);
        }
        AccessEntry entry;
        entry.id = node.getAccessId();
        entry.role = info.role;
        entry.name = info.name.empty() ? node.getDumpText() : info.name;
        entry.checked = info.checked;
        entry.selected = info.selected;
        entry.row = info.row;
        entry.column = info.column;
        const auto* widget = dynamic_cast<const Widget*>(&node);
        entry.points = widget != nullptr ? widget->getHitRect() : grown(node.getWorldBoundingBox(), info.minimumSize);
        entry.pixels = toPixels(entry.points, m_mapping);
        const std::optional<Rect> onScreen = intersection(entry.points, m_visible);
        entry.scrolledAway = clip.has_value() && !intersection(entry.points, *clip).has_value();
        entry.shown = onScreen.has_value() && !entry.scrolledAway;
        entry.parent = parent;
        m_tree.entries.push_back(std::move(entry));
        const int index = static_cast<int>(m_tree.entries.size()) - 1;
        return isContainer(info.role) ? index : parent;
    }

    const ViewMapping& m_mapping;
    Rect m_visible;
    unsigned& m_nextId;
    AccessTree m_tree;
};

void writeNumber(Writer& writer, float value) {
    // Whole pixels are plenty for placing an element; -0 and non-finite values never reach JSON.
    const float rounded = std::isfinite(value) ? std::round(value * 10.0f) / 10.0f + 0.0f : 0.0f;
    const std::string text = NumberText::shortest(rounded);
    writer.RawValue(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), rapidjson::kNumberType);
}

void writeString(Writer& writer, const std::string& text) {
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

std::string treeJson(const AccessTree& tree, unsigned focusId, const std::vector<std::string>* said) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("frame");
    writer.StartArray();
    writeNumber(writer, tree.framePixels.width);
    writeNumber(writer, tree.framePixels.height);
    writer.EndArray();
    writer.Key("focus");
    if (focusId != 0 && tree.find(focusId) != nullptr) {
        writer.Uint(focusId);
    } else {
        writer.Null();
    }
    writer.Key("nodes");
    writer.StartArray();
    for (const AccessEntry& entry : tree.entries) {
        writer.StartObject();
        writer.Key("id");
        writer.Uint(entry.id);
        writer.Key("role");
        const std::string_view role = accessRoleName(entry.role);
        writer.String(role.data(), static_cast<rapidjson::SizeType>(role.size()));
        writer.Key("name");
        writeString(writer, entry.name);
        writer.Key("rect");
        writer.StartArray();
        for (const float value :
             {entry.pixels.getMinX(), entry.pixels.getMinY(), entry.pixels.size.width, entry.pixels.size.height}) {
            writeNumber(writer, value);
        }
        writer.EndArray();
        writer.Key("shown");
        writer.Bool(entry.shown);
        writer.Key("parent");
        if (entry.parent >= 0) {
            writer.Uint(tree.entries[static_cast<std::size_t>(entry.parent)].id);
        } else {
            writer.Null();
        }
        if (entry.role == AccessRole::Switch) {
            writer.Key("checked");
            writer.Bool(entry.checked);
        }
        if (entry.role == AccessRole::GridCell) {
            writer.Key("selected");
            writer.Bool(entry.selected);
            writer.Key("row");
            writer.Int(entry.row);
            writer.Key("column");
            writer.Int(entry.column);
        }
        writer.EndObject();
    }
    writer.EndArray();
    if (said != nullptr) {
        writer.Key("said");
        writer.StartArray();
        for (const std::string& text : *said) {
            writeString(writer, text);
        }
        writer.EndArray();
    }
    writer.EndObject();
    return buffer.GetString();
}

} // namespace

bool operator==(const AccessEntry& a, const AccessEntry& b) {
    return a.id == b.id && a.role == b.role && a.name == b.name && a.checked == b.checked && a.selected == b.selected &&
           a.row == b.row && a.column == b.column && a.points == b.points && a.pixels == b.pixels &&
           a.shown == b.shown && a.scrolledAway == b.scrolledAway && a.parent == b.parent;
}

bool operator!=(const AccessEntry& a, const AccessEntry& b) {
    return !(a == b);
}

bool operator==(const AccessTree& a, const AccessTree& b) {
    return a.entries == b.entries && a.framePixels == b.framePixels;
}

bool operator!=(const AccessTree& a, const AccessTree& b) {
    return !(a == b);
}

AccessTree AccessTree::collect(const std::vector<Node*>& roots, const ViewMapping& mapping, const Rect& visibleArea,
                               unsigned& nextId) {
    Collector collector(mapping, visibleArea, nextId);
    for (Node* root : roots) {
        if (root != nullptr) {
            collector.walk(*root, std::nullopt, -1);
        }
    }
    AccessTree tree = collector.finish();
    tree.framePixels = mapping.framePixels;
    return tree;
}

const AccessEntry* AccessTree::find(unsigned id) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const AccessEntry& entry) { return entry.id == id; });
    return found != entries.end() ? &*found : nullptr;
}

const AccessEntry* AccessTree::topmostContainer() const {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [](const AccessEntry& entry) {
        return entry.role == AccessRole::Screen || entry.role == AccessRole::Dialog;
    });
    return found != entries.rend() ? &*found : nullptr;
}

std::vector<const AccessEntry*> AccessTree::focusOrder() const {
    std::vector<const AccessEntry*> stops;
    for (const AccessEntry& entry : entries) {
        if (isFocusStop(entry.role) && (entry.shown || entry.scrolledAway)) {
            stops.push_back(&entry);
        }
    }
    // Top to bottom by their middles; then stops whose middles lie within half the smaller height
    // of each other share a row and go left to right.
    std::stable_sort(stops.begin(), stops.end(), [](const AccessEntry* a, const AccessEntry* b) {
        return a->pixels.getMidY() < b->pixels.getMidY();
    });
    std::size_t rowStart = 0;
    for (std::size_t i = 1; i <= stops.size(); ++i) {
        const bool sameRow =
            i < stops.size() && stops[i]->pixels.getMidY() - stops[rowStart]->pixels.getMidY() <
                                    std::min(stops[i]->pixels.size.height, stops[rowStart]->pixels.size.height) / 2.0f;
        if (!sameRow) {
            std::stable_sort(
                stops.begin() + static_cast<std::ptrdiff_t>(rowStart), stops.begin() + static_cast<std::ptrdiff_t>(i),
                [](const AccessEntry* a, const AccessEntry* b) { return a->pixels.getMinX() < b->pixels.getMinX(); });
            rowStart = i;
        }
    }
    return stops;
}

bool AccessTree::hasGrid() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const AccessEntry& entry) { return entry.role == AccessRole::Grid; });
}

std::string AccessTree::toJson(unsigned focusId) const {
    return treeJson(*this, focusId, nullptr);
}

std::string AccessTree::toJson(unsigned focusId, const std::vector<std::string>& said) const {
    return treeJson(*this, focusId, &said);
}

} // namespace engine
