/*
 * Shades points on the board with one lamp and one camera at fixed positions. The normal functions
 * turn a point on a dome, cylinder, bevel or recess into a unit direction, and lit combines such a
 * normal with a surface to give a colour. Normals point up out of the board, with x and y giving
 * the lean.
 */
#include "materials.h"

namespace {

// Positions in photo pixels, z above the board.
const Vec3 kLamp{-500, -600, 1800};
// Above the middle of the photo, so highlights shift slightly from one side of the board to the
// other.
const Vec3 kCamera{300, 300, 1500};

// Treats the point as lying at height zero, even on raised parts.
Vec3 towards(Vec3 from, Vec2 point) { return normalized({from.x - point.x, from.y - point.y, from.z}); }

// How steeply the lamp shines on the middle of the board; flat surfaces there keep their albedo.
const float kLampHeightAtCentre = towards(kLamp, {300, 300}).z;

// Surface normal leaning by `slope` in `direction` (a unit vector on the board).
Vec3 leaning(Vec2 direction, float slope) { return normalized({direction.x * slope, direction.y * slope, 1}); }

}   // namespace

// The normal must have unit length. The result is not limited to 1, so a highlight can exceed
// white.
Color lit(const Surface& surface, Vec3 normal, Vec2 point)
{
    Vec3 toLamp = towards(kLamp, point);
    Vec3 toCamera = towards(kCamera, point);
    Vec3 halfway = normalized({toLamp.x + toCamera.x, toLamp.y + toCamera.y, toLamp.z + toCamera.z});
    float diffuse = std::max(0.0f, dot(normal, toLamp));
    float reflection = surface.gloss * std::pow(std::max(0.0f, dot(normal, halfway)), surface.shininess);
    Color reflectionColour = surface.metallic ? mix(grey(1), surface.albedo, 0.45f) : grey(1);
    const float ambient = 0.32f;
    // Makes a flat matt surface at the centre come out at its own albedo: the lamp's height there
    // is about 0.83, the scale about 0.82, and 0.32 + 0.82 * 0.83 gives 1.
    const float diffuseScale = (1 - ambient) / kLampHeightAtCentre;
    return surface.albedo * (ambient + diffuseScale * diffuse) + reflectionColour * reflection;
}

Vec2 towardsLamp() { return unit({kLamp.x - 300, kLamp.y - 300}); }

Vec3 upwards() { return {0, 0, 1}; }

Vec3 domeNormal(Vec2 point, Vec2 centre, float radius)
{
    Vec2 q = (point - centre) * (1 / radius);
    // The floor of 0.05 avoids a negative root for points outside the radius and keeps the rim
    // from turning fully sideways. The radius must not be zero.
    float z = std::sqrt(std::max(0.05f, 1 - dot(q, q)));
    return normalized({q.x, q.y, z});
}

Vec3 dentNormal(Vec2 point, Vec2 centre, float radius)
{
    Vec3 dome = domeNormal(point, centre, radius);
    return {-dome.x, -dome.y, dome.z};
}

Vec3 bevelNormal(const Shape& shape, Vec2 point, float bevelWidth, float steepness)
{
    float depth = -shape.distance(point);
    // The slope is full at the edge and fades to flat at bevelWidth inside it.
    float slope = steepness * (1 - smoothstep(0, bevelWidth, depth));
    return leaning(outwardDirection(shape, point), slope);
}

Vec3 chamferNormal(const Shape& shape, Vec2 point, float chamferWidth, float steepness)
{
    float depth = -shape.distance(point);
    // Unlike the bevel, the slope stays constant across the chamfer and drops to flat within 0.8
    // pixels around its inner edge.
    float slope = steepness * (1 - smoothstep(chamferWidth - 0.4f, chamferWidth + 0.4f, depth));
    return leaning(outwardDirection(shape, point), slope);
}

Vec3 recessNormal(const Shape& shape, Vec2 point, float bevelWidth, float steepness)
{
    Vec3 bevel = bevelNormal(shape, point, bevelWidth, steepness);
    // Reversing only the sideways part makes the edge lean inwards and keeps the length at 1.
    return {-bevel.x, -bevel.y, bevel.z};
}

Vec3 cylinderNormal(Vec2 point, Vec2 axisFrom, Vec2 axisTo, float radius)
{
    Vec2 axis = unit(axisTo - axisFrom);
    Vec2 offset = point - axisFrom;
    // Removes the part along the axis, leaving the distance from it. The two axis points must
    // differ, and the cylinder has no ends here.
    Vec2 across = (offset - axis * dot(offset, axis)) * (1 / radius);
    float z = std::sqrt(std::max(0.05f, 1 - dot(across, across)));
    return normalized({across.x, across.y, z});
}

// The slope is a tangent, so 1 means 45 degrees; the direction may have any length but zero.
Vec3 tiltedNormal(Vec2 direction, float slope) { return leaning(unit(direction), slope); }
