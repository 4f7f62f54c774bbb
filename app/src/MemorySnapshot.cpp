#include "MemorySnapshot.hpp"

#include <cstdint>
#include <initializer_list>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utility>

namespace app {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Field = std::pair<const char*, std::size_t>;

void group(Writer& writer, const char* name, std::initializer_list<Field> fields) {
    writer.Key(name);
    writer.StartObject();
    for (const Field& field : fields) {
        writer.Key(field.first);
        writer.Uint64(static_cast<std::uint64_t>(field.second));
    }
    writer.EndObject();
}

} // namespace

std::string MemorySnapshot::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("seconds");
    writer.Double(seconds);
    writer.Key("screen");
    writer.String(screen.c_str(), static_cast<rapidjson::SizeType>(screen.size()));
    group(writer, "kernel",
          {{"resident", process.resident},
           {"residentPeak", process.residentPeak},
           {"anonymous", process.anonymous},
           {"fileBacked", process.fileBacked},
           {"shared", process.shared}});
    group(writer, "heap",
          {{"inUse", process.heapInUse}, {"retained", process.heapRetained}, {"mapped", process.heapMapped}});
    group(writer, "pictures",
          {{"count", backend.pictures},
           {"bytes", backend.pictureBytes},
           {"fullSizeBytes", backend.pictureFullSizeBytes},
           {"waitingBytes", backend.pictureWaitingBytes},
           {"fileBytes", backend.pictureFileBytes}});
    group(writer, "text", {{"count", backend.textRasters}, {"bytes", backend.textBytes}});
    group(writer, "renderTargets", {{"count", backend.renderTargets}, {"bytes", backend.renderTargetBytes}});
    group(writer, "frame", {{"bytes", backend.frameBytes}});
    group(writer, "fonts", {{"count", backend.fonts}, {"bytes", backend.fontBytes}});
    group(writer, "sqlite", {{"pageCache", settings.pageCache}, {"total", settings.total}});
    writer.EndObject();
    return buffer.GetString();
}

} // namespace app
