#include "engine/scene/DrawNode.hpp"

#include "engine/render/DrawHelpers.hpp"
#include "engine/render/DrawListBuilder.hpp"

namespace engine {

namespace {
Color4B faded(Color4F color, float opacity) {
    color.a *= opacity;
    return toColor4B(color);
}
} // namespace

std::unique_ptr<DrawNode> DrawNode::create() {
    return std::make_unique<DrawNode>();
}

std::unique_ptr<DrawNode> DrawNode::create(float lineWidth) {
    auto node = std::make_unique<DrawNode>();
    node->setLineWidth(lineWidth);
    return node;
}

DrawNode::DrawNode() = default;

const char* DrawNode::getTypeName() const {
    return "DrawNode";
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border) {
    if (points.size() < 2) {
        return;
    }
    m_polygons.push_back(Polygon{points, fill, borderWidth > 0.0f ? borderWidth : 0.0f, border});
    reshape();
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, Color4F fill) {
    drawPolygon(points, fill, 0.0f, fill);
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, Color4F color) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        m_lines.push_back(Line{points[i], points[i + 1], m_lineWidth, color});
    }
    if (closed && points.size() > 2) {
        m_lines.push_back(Line{points.back(), points.front(), m_lineWidth, color});
    }
    reshape();
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
    m_lines.push_back(Line{from, to, m_lineWidth, color});
    reshape();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    m_lines.push_back(Line{from, to, radius * 2.0f, color});
    reshape();
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F fill) {
    drawSolidPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, fill);
}

void DrawNode::setLineWidth(float width) {
    m_lineWidth = width;
}
float DrawNode::getLineWidth() const {
    return m_lineWidth;
}

void DrawNode::clear() {
    if (m_polygons.empty() && m_lines.empty()) {
        return;
    }
    m_polygons.clear();
    m_lines.clear();
    reshape();
}

void DrawNode::reshape() {
    m_trianglesValid = false;
    markDrawingChanged();
}

const std::vector<DrawNode::Polygon>& DrawNode::getPolygons() const {
    return m_polygons;
}
const std::vector<DrawNode::Line>& DrawNode::getLines() const {
    return m_lines;
}

void DrawNode::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    if (m_polygons.empty() && m_lines.empty()) {
        return;
    }
    if (!m_trianglesValid || toScene != m_trianglesToScene || opacity != m_trianglesOpacity) {
        m_triangles.vertices.clear();
        tessellate(m_triangles, toScene, opacity);
        m_trianglesToScene = toScene;
        m_trianglesOpacity = opacity;
        m_trianglesValid = true;
    }
    out.addTriangles().vertices = m_triangles.vertices;
}

void DrawNode::tessellate(TriangleBatch& batch, const AffineTransform& toScene, float opacity) const {
    for (const Polygon& polygon : m_polygons) {
        const Color4B fill = faded(polygon.fill, opacity);
        const Vec2 first = toScene.apply(polygon.points[0]);
        // A fan from the first point fills any convex polygon.
        for (std::size_t i = 1; i + 1 < polygon.points.size(); ++i) {
            batch.vertices.push_back({first, fill});
            batch.vertices.push_back({toScene.apply(polygon.points[i]), fill});
            batch.vertices.push_back({toScene.apply(polygon.points[i + 1]), fill});
        }
        if (polygon.borderWidth > 0.0f) {
            const Color4B border = faded(polygon.border, opacity);
            const std::size_t count = polygon.points.size();
            for (std::size_t i = 0; i < count; ++i) {
                // The border is laid out in the node's space so it scales with the node.
                draw::appendLine(batch, toScene, polygon.points[i], polygon.points[(i + 1) % count],
                                 polygon.borderWidth, border);
            }
        }
    }
    for (const Line& line : m_lines) {
        draw::appendLine(batch, toScene, line.from, line.to, line.width, faded(line.color, opacity));
    }
}

} // namespace engine
