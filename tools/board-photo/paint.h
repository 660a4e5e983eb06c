#pragma once
// Putting shapes onto rasters: filling, shadows, and layers that go through a mask.

#include "raster.h"
#include "shapes.h"

#include <functional>

using Shader = std::function<Color(Vec2)>;

void fill(Canvas& canvas, const Shape& shape, const Shader& shader, float opacity = 1);
void fill(Canvas& canvas, const Shape& shape, Color color, float opacity = 1);

// Tints the canvas towards `colour` inside a shape whose edge is blurred over `softness`.
void veil(Canvas& canvas, const Shape& shape, float softness, Color colour, float strength);

// Darkens the canvas under `caster` displaced by `offset`, with edges blurred over `softness`.
void castShadow(Canvas& canvas, const Shape& caster, Vec2 offset, float softness, float strength);

// Adds a shape's coverage to a mask.
void stamp(Mask& mask, const Shape& shape);

// A mask softened by a box blur of `radius` samples: printed and etched edges are never razor sharp.
Mask blurred(const Mask& mask, int radius);

// What a layer shader gets to know about one sample under a mask.
struct MaskSample {
    Vec2 point;   // photo position
    Color under;   // canvas colour before the layer
    float coverage;   // mask value
    Vec2 slope;   // mask gradient per photo pixel: where the layer's edge rises
};

using LayerShader = std::function<Color(const MaskSample&)>;

// Blends the shader's colour over the canvas, weighted by the mask.
void paintThrough(Canvas& canvas, const Mask& mask, const LayerShader& shader);
