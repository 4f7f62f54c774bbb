#pragma once

#include "engine/core/Vec2.hpp"

#include <string>

/// One placed word: its text (one byte per cell), the cell of its first letter and the name of
/// the direction it runs in (see WordDirection). `position` always holds whole numbers; users
/// turn it into cell indices by truncation toward zero. A plain value type.
struct WordObject {
    std::string word;
    engine::Vec2 position;
    std::string direction;
};

/// Field-wise equality: same text, same start cell, same direction name.
[[nodiscard]] bool operator==(const WordObject& a, const WordObject& b);
[[nodiscard]] bool operator!=(const WordObject& a, const WordObject& b);
