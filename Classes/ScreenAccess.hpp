#pragma once

#include <string>

namespace engine {
class Node;
}

/// What the game's screens tell a screen reader and the keyboard focus about their nodes: one
/// call per node, naming it as the player would (engine::AccessInfo).
class ScreenAccess {
public:
    /// A whole screen, whose name is said when it comes up.
    static void screen(engine::Node& node, const std::string& name);
    /// A popup or card over a screen: what it covers cannot be reached.
    static void dialog(engine::Node& node, const std::string& name);
    /// A button pressed as a tap on it; an empty name reads its title.
    static void button(engine::Node& node, const std::string& name = {});
    /// A button that is on or off.
    static void toggle(engine::Node& node, const std::string& name, bool on);
    /// Text to read.
    static void text(engine::Node& node, const std::string& text);
};
