#pragma once
// Lighting. Everything is lit by one lamp high up beyond the top left corner and seen by a camera
// above the middle of the board, as on a desk by a window. Both are at finite distances, so light
// falls off across the board and reflections sit where the geometry puts them. Parts describe
// their surface and how it tilts (its normal); `lit` does the rest.

#include "color.h"
#include "geometry.h"
#include "shapes.h"

struct Surface {
    Color albedo;
    float gloss = 0;   // strength of the lamp's reflection
    float shininess = 20;   // how tight that reflection is
    bool metallic = false;   // metals tint their reflection with their own colour
};

inline Surface withAlbedo(Surface surface, Color albedo)
{
    surface.albedo = albedo;
    return surface;
}

// The colour of a surface at `point` facing `normal`. A flat surface in the middle of the board
// shows its albedo unchanged.
Color lit(const Surface& surface, Vec3 normal, Vec2 point);

// The lamp direction projected onto the board: towards the top left.
Vec2 towardsLamp();

Vec3 upwards();
// A bump such as a solder joint or a rounded pin tip.
Vec3 domeNormal(Vec2 point, Vec2 centre, float radius);
// A dent such as a chip's pin-1 dimple: lit on the far side.
Vec3 dentNormal(Vec2 point, Vec2 centre, float radius);
// Rounded-off edges of a moulded or pressed part; `steepness` 1 means 45 degrees at the rim.
Vec3 bevelNormal(const Shape& shape, Vec2 point, float bevelWidth, float steepness);
// A moulded package's draft: a band of constant slope around a flat top.
Vec3 chamferNormal(const Shape& shape, Vec2 point, float chamferWidth, float steepness);
// The same edges turned inwards, for recesses.
Vec3 recessNormal(const Shape& shape, Vec2 point, float bevelWidth, float steepness);
// A round rod lying on the board, such as a resistor or a lead.
Vec3 cylinderNormal(Vec2 point, Vec2 axisFrom, Vec2 axisTo, float radius);
// A surface sloping down towards `direction`.
Vec3 tiltedNormal(Vec2 direction, float slope);

namespace surfaces {
inline const Surface gold{rgb(226, 180, 92), 0.55f, 26, true};
inline const Surface solder{rgb(196, 198, 202), 0.9f, 40, true};
inline const Surface tin{rgb(182, 184, 188), 0.7f, 30, true};
inline const Surface blackPlastic{rgb(22, 22, 25), 0.30f, 16, false};
inline const Surface maroonPlastic{rgb(74, 18, 22), 0.30f, 16, false};
inline const Surface epoxy{rgb(30, 30, 33), 0.10f, 6, false};
inline const Surface aluminium{rgb(196, 198, 202), 0.35f, 10, true};
}   // namespace surfaces
