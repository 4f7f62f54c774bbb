#pragma once

#include <string>

namespace engine {
class Node;
}

/// What the game's screens tell a screen reader and the keyboard focus about their nodes: one
/// call per node, naming it as the player would (engine::AccessInfo).
class ScreenAccess {
public:
    /// The least size of a touch target each way, in points: 44 CSS pixels on a 360 x 640 phone,
    /// which shows 180 x 320 points. Buttons named here take touches over at least this.
    static constexpr float kMinimumTarget = 22.0f;

    /// A whole screen, whose name is said when it comes up.
    static void screen(engine::Node& node, const std::string& name);
    /// A popup or card over a screen: what it covers cannot be reached.
    static void dialog(engine::Node& node, const std::string& name);
    /// A button pressed as a tap on it; an empty name reads its title. A widget's touch area
    /// grows to kMinimumTarget each way.
    static void button(engine::Node& node, const std::string& name = {});
    /// A button that is on or off (its touch area grown alike).
    static void toggle(engine::Node& node, const std::string& name, bool on);
    /// Text to read.
    static void text(engine::Node& node, const std::string& text);
};
