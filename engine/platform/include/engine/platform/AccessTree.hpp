#pragma once

#include "engine/core/Rect.hpp"
#include "engine/core/Size.hpp"
#include "engine/render/ViewMapping.hpp"
#include "engine/scene/AccessInfo.hpp"

#include <string>
#include <vector>

namespace engine {

class Node;

/// One entry of the accessibility tree: a node with AccessInfo, as it stands on screen.
struct AccessEntry {
    /// The node's access id.
    unsigned id = 0;
    AccessRole role = AccessRole::Button;
    /// The node's name, or its dump text when it gives none.
    std::string name;
    bool checked = false;
    bool selected = false;
    int row = 0;
    int column = 0;
    /// Where it takes touches (a widget's hit area, else its bounds), upright in scene points.
    Rect points;
    /// The same area in frame pixels, x to the right and y down from the frame's top-left corner.
    Rect pixels;
    /// False when it lies outside the visible area or a list it is in has scrolled it away.
    bool shown = true;
    /// True when a list it is in has scrolled it out of view: scrolling brings it back.
    bool scrolledAway = false;
    /// The index of the nearest screen, dialog or grid it lies in, or -1.
    int parent = -1;
};

bool operator==(const AccessEntry& a, const AccessEntry& b);
bool operator!=(const AccessEntry& a, const AccessEntry& b);

/// The accessibility tree of what runs: every visible node with AccessInfo under the running
/// scene and the overlay root, in drawing order (parents before their children). An open dialog
/// takes every touch, so what lies beneath it (drawn before it and outside it) is left out.
struct AccessTree {
    std::vector<AccessEntry> entries;
    /// The frame the pixels are of.
    Size framePixels;

    /// Collects the tree of `roots` (the scene, then the overlay root; null ones skipped),
    /// mapping points to pixels by `mapping` and calling what lies outside `visibleArea` not
    /// shown. Nodes met for the first time get the next id of `nextId`.
    [[nodiscard]] static AccessTree collect(const std::vector<Node*>& roots, const ViewMapping& mapping,
                                            const Rect& visibleArea, unsigned& nextId);

    /// The entry of `id`, or nullptr.
    [[nodiscard]] const AccessEntry* find(unsigned id) const;
    /// The last screen or dialog: what the player is looking at. nullptr without one.
    [[nodiscard]] const AccessEntry* topmostContainer() const;
    /// The entries the keyboard focus stops at (buttons, switches, grids that are shown, or
    /// scrolled away in a list), in reading order: rows from the top, left to right within a row.
    [[nodiscard]] std::vector<const AccessEntry*> focusOrder() const;
    /// Whether any entry is a grid.
    [[nodiscard]] bool hasGrid() const;

    /// {"frame": [width, height] (pixels), "focus": ID or null, "nodes": [{"id", "role", "name", "rect": [x, y, w, h]
    /// (frame pixels), "shown", "parent" (an id or null), and "checked" for switches, "selected", "row" and "column"
    /// for grid cells}]}.
    [[nodiscard]] std::string toJson(unsigned focusId) const;
    /// The same with "said": the announcements given, oldest first (the driver's `access`).
    [[nodiscard]] std::string toJson(unsigned focusId, const std::vector<std::string>& said) const;
};

bool operator==(const AccessTree& a, const AccessTree& b);
bool operator!=(const AccessTree& a, const AccessTree& b);

} // namespace engine
