#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Numbers to and from text independent of the locale, as std::to_chars and std::from_chars do
/// them where the standard library has them for floating point (the browser build's does not, and
/// gets the same results from printf and strtod).
class NumberText {
public:
    /// The shortest text that reads back as the same float ("0.1" for 0.1f); finite values only.
    [[nodiscard]] static std::string shortest(float value);
    /// The same for a double.
    [[nodiscard]] static std::string shortest(double value);
    /// A whole decimal number ("-12.5", "3e2"): an optional minus, digits with an optional point,
    /// an optional exponent; nothing before or after it, no plus, no hexadecimal, no "inf" or
    /// "nan". nullopt otherwise, and for a value beyond a double's range.
    [[nodiscard]] static std::optional<double> parseDouble(std::string_view text);
};

} // namespace engine
