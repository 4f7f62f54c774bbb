#include "engine/core/NumberText.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

#if !defined(__cpp_lib_to_chars)
// The fewest significant digits that read back as the same value, as to_chars finds them.
template <typename Number>
std::string shortestByPrintf(Number value) {
    char text[40];
    for (int digits = 1; digits <= std::numeric_limits<Number>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Number>(std::strtod(text, nullptr)) == value) {
            break;
        }
    }
    return text;
}

#endif

// What parseDouble accepts; from_chars would also take "inf" and "nan", strtod far more.
bool isDecimal(std::string_view text) {
    std::size_t at = 0;
    const auto digitsFrom = [&text, &at] {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        }
        return at - start;
    };
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    std::size_t mantissa = digitsFrom();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digitsFrom();
    }
    if (mantissa == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            ++at;
        }
        if (digitsFrom() == 0) {
            return false;
        }
    }
    return at == text.size();
}

template <typename Number>
std::string shortestOf(Number value) {
#if defined(__cpp_lib_to_chars)
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
#else
    return shortestByPrintf(value);
#endif
}

} // namespace

std::string NumberText::shortest(float value) {
    return shortestOf(value);
}

std::string NumberText::shortest(double value) {
    return shortestOf(value);
}

std::optional<double> NumberText::parseDouble(std::string_view text) {
    if (!isDecimal(text)) {
        return std::nullopt;
    }
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
#else
    errno = 0;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    return value;
#endif
}

} // namespace engine
