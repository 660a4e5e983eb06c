#pragma once
// Shapes as signed distance fields: the distance from a point to the shape's edge in photo pixels,
// negative inside. Distances instead of hard masks give anti-aliased edges, bevels and soft
// shadows with the same few lines of code.

#include "geometry.h"

#include <functional>

struct Shape {
    Box bounds;   // everything inside lies within these bounds
    std::function<float(Vec2)> distance;   // signed distance to the edge
};

float roundedBoxDistance(Vec2 point, Box box, float cornerRadius);

Shape circle(Vec2 centre, float radius);
Shape ring(Vec2 centre, float outerRadius, float innerRadius);
Shape roundedBox(Box box, float cornerRadius);
Shape stroke(Vec2 from, Vec2 to, float width);   // a straight line with round ends

Shape outline(const Shape& shape, float lineWidth);
Shape united(const Shape& a, const Shape& b);
Shape intersected(const Shape& a, const Shape& b);
Shape moved(const Shape& shape, Vec2 offset);
Shape quarterTurned(const Shape& shape, Vec2 pivot);   // rotated 90 degrees anticlockwise

// The direction in which the distance grows fastest: the outward normal near an edge.
Vec2 outwardDirection(const Shape& shape, Vec2 point);
