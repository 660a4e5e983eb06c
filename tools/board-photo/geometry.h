#pragma once
// Small vector and scalar helpers shared by every drawing routine.
// All coordinates are photo pixels: x to the right, y downwards.

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }

inline Vec2 unit(Vec2 a)
{
    float l = length(a);
    return l > 0 ? a * (1 / l) : Vec2{};
}

// A direction in space: x and y as on the photo, z pointing up out of the board.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 1;
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 normalized(Vec3 v)
{
    float l = std::sqrt(dot(v, v));
    return {v.x / l, v.y / l, v.z / l};
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }

inline float smoothstep(float edge0, float edge1, float x)
{
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// An axis-aligned rectangle.
struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Box around(Vec2 centre, float width, float height)
    {
        return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
    }

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    Box grown(float margin) const { return grown(margin, margin); }
    Box grown(float dx, float dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    Box moved(Vec2 offset) const { return {left + offset.x, top + offset.y, right + offset.x, bottom + offset.y}; }
};

inline Box united(Box a, Box b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
