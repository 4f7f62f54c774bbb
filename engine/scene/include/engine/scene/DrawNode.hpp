#pragma once

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <vector>

namespace engine {

/// Filled polygons, outlines and lines, in the node's own space. Kept until clear(). Their
/// triangles are made once and kept until the shapes, the node's place or its opacity change.
class DrawNode : public Node {
public:
    /// A filled polygon with its outline, as recorded.
    struct Polygon {
        std::vector<Vec2> points;
        Color4F fill;
        float borderWidth = 0.0f;
        Color4F border;
    };
    /// A line of a width (a segment's radius is half its width).
    struct Line {
        Vec2 from;
        Vec2 to;
        float width = 1.0f;
        Color4F color;
    };

    [[nodiscard]] static std::unique_ptr<DrawNode> create();
    /// `lineWidth` is the width of drawLine and drawPoly lines.
    [[nodiscard]] static std::unique_ptr<DrawNode> create(float lineWidth);

    DrawNode();

    [[nodiscard]] const char* getTypeName() const override;

    /// A convex polygon filled with `fill` and outlined `borderWidth` wide (no outline for 0).
    void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border);
    void drawSolidPoly(const std::vector<Vec2>& points, Color4F fill);
    /// An outline through the points at the line width; closed back to the first when asked.
    void drawPoly(const std::vector<Vec2>& points, bool closed, Color4F color);
    /// A line at the line width.
    void drawLine(Vec2 from, Vec2 to, Color4F color);
    /// A line 2 x radius wide.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F fill);
    void setLineWidth(float width);
    [[nodiscard]] float getLineWidth() const;
    /// Forgets everything drawn.
    void clear();

    [[nodiscard]] const std::vector<Polygon>& getPolygons() const;
    [[nodiscard]] const std::vector<Line>& getLines() const;

protected:
    void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) override;

private:
    /// Records that the shapes changed.
    void reshape();
    void tessellate(TriangleBatch& batch, const AffineTransform& toScene, float opacity) const;

    std::vector<Polygon> m_polygons;
    std::vector<Line> m_lines;
    float m_lineWidth = 1.0f;
    // The triangles last drawn, in scene points, and what they were made for.
    TriangleBatch m_triangles;
    AffineTransform m_trianglesToScene;
    float m_trianglesOpacity = -1.0f;
    bool m_trianglesValid = false;
};

} // namespace engine
