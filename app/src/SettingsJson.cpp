#include "SettingsJson.hpp"

#include "engine/platform/SettingsStore.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <type_traits>
#include <variant>

namespace app {

std::string SettingsJson::toJson(const engine::SettingsStore& store) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const engine::SettingsEntry& entry : store.allEntries()) {
        writer.Key(entry.key.c_str(), static_cast<rapidjson::SizeType>(entry.key.size()));
        std::visit(
            [&writer](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    writer.Int(value);
                } else if constexpr (std::is_same_v<T, bool>) {
                    writer.Bool(value);
                } else {
                    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
                }
            },
            entry.value);
    }
    writer.EndObject();
    return buffer.GetString();
}

} // namespace app
