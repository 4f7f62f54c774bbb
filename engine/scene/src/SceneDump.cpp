#include "engine/scene/SceneDump.hpp"

#include "engine/core/NumberText.hpp"
#include "engine/scene/CachedLayer.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"

#include <cmath>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The shortest text that reads back as the same value, so 0.1f dumps as 0.1.
template <typename Number>
void writeShortest(Writer& writer, Number value) {
    const std::string text = NumberText::shortest(value);
    writer.RawValue(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), rapidjson::kNumberType);
}

void writeFloat(Writer& writer, float value) {
    if (!std::isfinite(value)) {
        writer.Null();
        return;
    }
    if (value == 0.0f) {
        value = 0.0f; // no "-0"
    }
    writeShortest(writer, value);
}

void writeString(Writer& writer, const std::string& text) {
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

void writePolygons(Writer& writer, const DrawNode& drawNode) {
    writer.Key("polygons");
    writer.StartArray();
    for (const DrawNode::Polygon& polygon : drawNode.getPolygons()) {
        writer.StartObject();
        writer.Key("points");
        writer.StartArray();
        for (Vec2 point : polygon.points) {
            writer.StartArray();
            writeFloat(writer, point.x);
            writeFloat(writer, point.y);
            writer.EndArray();
        }
        writer.EndArray();
        writer.Key("fill");
        writer.StartArray();
        for (float channel : {polygon.fill.r, polygon.fill.g, polygon.fill.b, polygon.fill.a}) {
            writeFloat(writer, channel);
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
}

void writeNode(Writer& writer, const Node& node);

// A cached layer changes how its nodes are drawn, not what is shown: they are dumped in its place.
void writeChildren(Writer& writer, const Node& node) {
    for (const auto& child : node.getChildren()) {
        if (dynamic_cast<const CachedLayer*>(child.get()) != nullptr) {
            writeChildren(writer, *child);
        } else {
            writeNode(writer, *child);
        }
    }
}

void writeNode(Writer& writer, const Node& node) {
    writer.StartObject();
    writer.Key("type");
    writer.String(node.getTypeName());
    writer.Key("class");
    writeString(writer, node.getClassName());
    writer.Key("name");
    writeString(writer, node.getName());
    writer.Key("tag");
    writer.Int(node.getTag());
    writer.Key("text");
    writeString(writer, node.getDumpText());
    writer.Key("image");
    writeString(writer, node.getDumpImage());
    writer.Key("x");
    writeFloat(writer, node.getPositionX());
    writer.Key("y");
    writeFloat(writer, node.getPositionY());
    writer.Key("bbox");
    const Rect box = node.getWorldBoundingBox();
    writer.StartArray();
    writeFloat(writer, box.origin.x);
    writeFloat(writer, box.origin.y);
    writeFloat(writer, box.size.width);
    writeFloat(writer, box.size.height);
    writer.EndArray();
    writer.Key("scaleX");
    writeFloat(writer, node.getScaleX());
    writer.Key("scaleY");
    writeFloat(writer, node.getScaleY());
    writer.Key("rotation");
    writeFloat(writer, node.getRotation());
    writer.Key("opacity");
    writer.Int(node.getOpacity());
    writer.Key("visible");
    writer.Bool(node.isVisible());
    writer.Key("z");
    writer.Int(node.getLocalZOrder());
    if (const auto* drawNode = dynamic_cast<const DrawNode*>(&node)) {
        writePolygons(writer, *drawNode);
    }
    writer.Key("children");
    writer.StartArray();
    writeChildren(writer, node);
    writer.EndArray();
    writer.EndObject();
}

} // namespace

std::string SceneDump::toJson(double time, const Scene* scene, const Node* overlayRoot) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("time");
    // Microseconds are plenty, and spare readers the float noise of summed frame deltas.
    writeShortest(writer, std::round(time * 1e6) / 1e6);
    writer.Key("scene");
    if (scene != nullptr) {
        writeNode(writer, *scene);
    } else {
        writer.Null();
    }
    writer.Key("overlays");
    writer.StartArray();
    if (overlayRoot != nullptr) {
        writeChildren(writer, *overlayRoot);
    }
    writer.EndArray();
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

std::string SceneDump::nodeToJson(const Node& node) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeNode(writer, node);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace engine
