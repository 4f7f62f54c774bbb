#pragma once

#include <string>

namespace engine {

class Node;
class Scene;

/// The node tree as JSON: {"time", "scene", "overlays"}; each node with "type", "class",
/// "name", "tag", "text", "image", "x", "y", "bbox" [x, y, w, h] in scene points, "scaleX",
/// "scaleY", "rotation", "opacity", "visible", "z", "children" in drawing order, and for a
/// drawing node its "polygons" with their "fill" colour. A cached layer's children are dumped in
/// its place, since it changes how they are drawn, not what is shown.
class SceneDump {
public:
    /// The running scene and the overlays (the overlay root's children) at `time` seconds on the
    /// director's clock; "scene" is null without a running scene (Director::dumpJson).
    [[nodiscard]] static std::string toJson(double time, const Scene* scene, const Node* overlayRoot);
    /// One node and its subtree.
    [[nodiscard]] static std::string nodeToJson(const Node& node);
};

} // namespace engine
