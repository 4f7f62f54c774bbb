#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One node of the driver's `dump`, with its bounding box in scene points.
struct DumpNode {
    std::string type;
    std::string className;
    std::string name;
    std::string text;
    std::string image;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool visible = true;
    std::vector<DumpNode> children;

    [[nodiscard]] float centreX() const;
    [[nodiscard]] float centreY() const;
    /// "X Y" of the centre, as a script command takes a point.
    [[nodiscard]] std::string centreText() const;
    /// Whether the title of a button (a label among its children) reads `title`.
    [[nodiscard]] bool hasTitle(std::string_view title) const;
};

/// The node tree the driver's `dump` prints: the running scene and the overlays above it.
struct SceneDump {
    float time = 0.0f;
    DumpNode scene;
    std::vector<DumpNode> overlays;

    /// The class of the running screen: the scene's first child ("" for none).
    [[nodiscard]] std::string screen() const;
    /// Nodes in the running scene, hidden ones included.
    [[nodiscard]] std::size_t sceneNodeCount() const;
    /// Nodes in the overlays above every scene, hidden ones included.
    [[nodiscard]] std::size_t overlayNodeCount() const;
    /// Every visible node of the scene (or of the overlays) that matches, depth first in
    /// drawing order; a hidden node hides its children too.
    [[nodiscard]] std::vector<const DumpNode*> findAll(const std::function<bool(const DumpNode&)>& matches,
                                                       bool inOverlays = false) const;
    /// The first of findAll, or nullptr.
    [[nodiscard]] const DumpNode* find(const std::function<bool(const DumpNode&)>& matches,
                                       bool inOverlays = false) const;
};

/// The dump printed by the driver; none when `json` is not one.
[[nodiscard]] std::optional<SceneDump> parseSceneDump(std::string_view json);

/// The puzzle a game screen shows: its letters by cell and the words still to find.
struct Board {
    int size = 0;
    /// Letters by [x][y], x from the left and y from the bottom.
    std::vector<std::vector<char>> letters;
    std::vector<float> columnX;
    std::vector<float> rowY;
    std::vector<std::string> words;

    /// The script's "drag X1 Y1 X2 Y2" arguments that spell `word` on the board; none when it
    /// is not there.
    [[nodiscard]] std::optional<std::string> dragFor(const std::string& word) const;
};

/// The board of a game screen's dump: its one-letter labels laid out in rows and columns and
/// its word list label. None when the dump shows no square grid of letters.
[[nodiscard]] std::optional<Board> boardOf(const SceneDump& dump);
