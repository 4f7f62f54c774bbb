#pragma once

#include <string>

namespace engine {

class Director;
class Node;

/// The node tree as JSON: {"time", "scene", "overlays"}; each node with "type", "class",
/// "name", "tag", "text", "image", "x", "y", "bbox" [x, y, w, h] in scene points, "scaleX",
/// "scaleY", "rotation", "opacity", "visible", "z", "children" in drawing order, and for a
/// drawing node its "polygons" with their "fill" colour. A cached layer's children are dumped in
/// its place, since it changes how they are drawn, not what is shown.
class SceneDump {
public:
    /// The director's running scene and overlays; "scene" is null without a running scene.
    [[nodiscard]] static std::string toJson(const Director& director);
    /// One node and its subtree.
    [[nodiscard]] static std::string nodeToJson(const Node& node);
};

} // namespace engine
