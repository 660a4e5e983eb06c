/*
 * Builds shapes as bounds plus a distance function, and derives new ones by wrapping the functions
 * of their inputs. The closures hold copies, so a result may outlive the shapes it came from.
 * Moving and turning transform the bounds forwards but the query point backwards, so the original
 * function can be reused unchanged. Painting visits only samples near the bounds, so these must
 * enclose the new shape.
 */
#include "shapes.h"

float roundedBoxDistance(Vec2 point, Box box, float cornerRadius)
{
    Vec2 centre = box.centre();
    // Measured from a box shrunk by the radius. For a 10 x 6 box with radius 1, a point 7 right of
    // the centre has qx = 3 and qy = -2, so the result is 3 + 0 - 1 = 2.
    float qx = std::abs(point.x - centre.x) - (box.width() / 2 - cornerRadius);
    float qy = std::abs(point.y - centre.y) - (box.height() / 2 - cornerRadius);
    float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - cornerRadius;
}

Shape circle(Vec2 centre, float radius)
{
    return {Box::around(centre, 2 * radius, 2 * radius), [=](Vec2 p) { return length(p - centre) - radius; }};
}

Shape ring(Vec2 centre, float outerRadius, float innerRadius)
{
    // Radii 5 and 3 give a centre line at 4 and a half width of 1, so a point at 3.5 yields -0.5.
    float middle = (outerRadius + innerRadius) / 2;
    float halfWidth = (outerRadius - innerRadius) / 2;
    return {Box::around(centre, 2 * outerRadius, 2 * outerRadius),
            [=](Vec2 p) { return std::abs(length(p - centre) - middle) - halfWidth; }};
}

Shape roundedBox(Box box, float cornerRadius)
{
    return {box, [=](Vec2 p) { return roundedBoxDistance(p, box, cornerRadius); }};
}

Shape stroke(Vec2 from, Vec2 to, float width)
{
    Box bounds =
        Box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)}.grown(
            width / 2);
    Vec2 along = to - from;
    // The floor avoids dividing by zero when both ends coincide; the stroke is then a disc.
    float lengthSquared = std::max(dot(along, along), 1e-6f);
    return {bounds, [=](Vec2 p) {
                float t = clamp01(dot(p - from, along) / lengthSquared);
                return length(p - (from + along * t)) - width / 2;
            }};
}

Shape outline(const Shape& shape, float lineWidth)
{
    auto distance = shape.distance;
    // The absolute value makes the line straddle the edge, half of it on each side.
    return {shape.bounds.grown(lineWidth / 2), [=](Vec2 p) { return std::abs(distance(p)) - lineWidth / 2; }};
}

Shape united(const Shape& a, const Shape& b)
{
    auto da = a.distance;
    auto db = b.distance;
    return {united(a.bounds, b.bounds), [=](Vec2 p) { return std::min(da(p), db(p)); }};
}

Shape intersected(const Shape& a, const Shape& b)
{
    auto da = a.distance;
    auto db = b.distance;
    // The maximum is negative only where both are, so nothing inside can leave the bounds of `a`.
    return {a.bounds, [=](Vec2 p) { return std::max(da(p), db(p)); }};
}

Shape moved(const Shape& shape, Vec2 offset)
{
    auto distance = shape.distance;
    return {shape.bounds.moved(offset), [=](Vec2 p) { return distance(p - offset); }};
}

Shape quarterTurned(const Shape& shape, Vec2 pivot)
{
    // Turning anticlockwise on screen (y down) maps an offset (x, y) to (y, -x).
    auto turn = [pivot](Vec2 p) { return Vec2{pivot.x + (p.y - pivot.y), pivot.y - (p.x - pivot.x)}; };
    auto unturn = [pivot](Vec2 p) { return Vec2{pivot.x - (p.y - pivot.y), pivot.y + (p.x - pivot.x)}; };
    Vec2 a = turn({shape.bounds.left, shape.bounds.top});
    Vec2 b = turn({shape.bounds.right, shape.bounds.bottom});
    // Turning changes which corner is top left: about the origin, (1, 2) and (4, 6) become (2, -1)
    // and (6, -4), so top is -4.
    Box bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    auto distance = shape.distance;
    return {bounds, [=](Vec2 p) { return distance(unturn(p)); }};
}

Vec2 outwardDirection(const Shape& shape, Vec2 point)
{
    const float step = 0.2f;
    float dx = shape.distance(point + Vec2{step, 0}) - shape.distance(point - Vec2{step, 0});
    float dy = shape.distance(point + Vec2{0, step}) - shape.distance(point - Vec2{0, step});
    // Only the direction counts, so the differences needn't be divided by 2 * step.
    return unit({dx, dy});
}
