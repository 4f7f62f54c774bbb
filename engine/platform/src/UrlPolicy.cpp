#include "engine/platform/UrlPolicy.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isOpenableUrl(std::string_view url) {
    constexpr std::array<std::string_view, 2> webSchemes{"https:", "http:"};
    return std::any_of(webSchemes.begin(), webSchemes.end(),
                       [url](std::string_view scheme) { return startsWithIgnoringCase(url, scheme); });
}

} // namespace engine
