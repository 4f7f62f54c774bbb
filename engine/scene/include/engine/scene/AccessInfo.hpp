#pragma once

#include "engine/core/Size.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What a node is to assistive technology and to keyboard focus.
enum class AccessRole {
    /// A whole screen; its name is said when it comes up.
    Screen,
    /// A popup or card over a screen, which takes every touch while it shows: what lies beneath
    /// it is left out of the tree. Its name is said when it opens.
    Dialog,
    /// Pressed by activation; a stop of the keyboard focus.
    Button,
    /// A button that is on or off (`checked`).
    Switch,
    /// Text to read, not to press.
    Text,
    /// A table of cells (`GridCell` entries beneath it), one stop of the keyboard focus.
    Grid,
    /// One cell of a grid (`row`, `column`), pressed by activation.
    GridCell,
};

/// The role's name in lower case ("screen", "gridcell"), as the tree's JSON spells it.
[[nodiscard]] std::string_view accessRoleName(AccessRole role);

/// A node's part in the accessibility tree (Node::setAccessInfo).
struct AccessInfo {
    AccessRole role = AccessRole::Button;
    /// What it is called; empty takes the node's dump text (a button's title).
    std::string name;
    /// A switch's state.
    bool checked = false;
    /// A grid cell chosen (a word's first letter marked), or the cell under the grid's cursor.
    bool selected = false;
    /// A grid cell's row from the top and column from the left, from 0.
    int row = 0;
    int column = 0;
    /// What activation does; empty for a widget presses it as a tap that ends on it would.
    std::function<void()> activate;
    /// The least touch area it stands for, centred on it, in scene points, for a node that is no
    /// widget but takes touches over a grown area (a widget has its own, Widget::getHitRect).
    Size minimumSize;
};

} // namespace engine
