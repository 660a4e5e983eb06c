/*
 * Composites shapes onto rasters by turning signed distances into blend weights. Fills and veils
 * evaluate a shape at the samples within its grown bounds and mix straight into the canvas; a
 * shadow is a veil of the moved shape. Layers take a longer route: shapes are stamped into a mask,
 * which can be blurred and then serves as both blend weight and source of the slope handed to the
 * shader. Blends start from what the canvas already holds, so the order of calls matters.
 */
#include "paint.h"

namespace {

// How much of a sample a shape covers, from its distance to the edge.
float coverage(float distance, int pixelsPerUnit) { return clamp01(0.5f - distance * float(pixelsPerUnit)); }

}   // namespace

void fill(Canvas& canvas, const Shape& shape, const Shader& shader, float opacity)
{
    const int ppu = canvas.pixelsPerUnit();
    canvas.forEachSample(shape.bounds.grown(1), [&](int x, int y, Vec2 p) {
        // Coverage ramps over one sample, centred on the edge: at 4 samples per unit, a point 0.05
        // outside gets 0.5 - 0.2 = 0.3.
        float alpha = coverage(shape.distance(p), ppu) * opacity;
        if (alpha <= 0)
            return;
        Color& pixel = canvas.at(x, y);
        pixel = mix(pixel, shader(p), alpha);
    });
}

void fill(Canvas& canvas, const Shape& shape, Color color, float opacity)
{
    auto flat = [color](Vec2) { return color; };
    fill(canvas, shape, flat, opacity);
}

void veil(Canvas& canvas, const Shape& shape, float softness, Color colour, float strength)
{
    // The fade ends `softness` outside the edge, so this margin doesn't cut it off.
    canvas.forEachSample(shape.bounds.grown(softness * 1.5f), [&](int x, int y, Vec2 p) {
        float amount = strength * (1 - smoothstep(-softness, softness, shape.distance(p)));
        Color& pixel = canvas.at(x, y);
        pixel = mix(pixel, colour, amount);
    });
}

void castShadow(Canvas& canvas, const Shape& caster, Vec2 offset, float softness, float strength)
{
    veil(canvas, moved(caster, offset), softness, grey(0), strength);
}

void stamp(Mask& mask, const Shape& shape)
{
    const int ppu = mask.pixelsPerUnit();
    mask.forEachSample(shape.bounds.grown(1), [&](int x, int y, Vec2 p) {
        float& value = mask.at(x, y);
        // The maximum keeps overlapping shapes from adding up past 1 and makes the stamping order
        // irrelevant.
        value = std::max(value, coverage(shape.distance(p), ppu));
    });
}

Mask blurred(const Mask& mask, int radius)
{
    const float weight = 1.0f / float(2 * radius + 1);
    // A horizontal pass followed by a vertical one equals a square window but reads less: 10
    // samples instead of 25 for radius 2. Clamped reads repeat the border, so the weights still
    // sum to 1 there.
    Mask horizontal = mask;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d)
                sum += mask.clampedAt(x + d, y);
            horizontal.at(x, y) = sum * weight;
        }
    Mask result = mask;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d)
                sum += horizontal.clampedAt(x, y + d);
            result.at(x, y) = sum * weight;
        }
    return result;
}

void paintThrough(Canvas& canvas, const Mask& mask, const LayerShader& shader)
{
    // Both rasters share the sampling density; only their origins may differ.
    const int shiftX = mask.originX() - canvas.originX();
    const int shiftY = mask.originY() - canvas.originY();
    const float ppu = float(mask.pixelsPerUnit());
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            float value = mask.at(x, y);
            int cx = x + shiftX;
            int cy = y + shiftY;
            if (value <= 0.001f || cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height())
                continue;
            // The neighbours lie 2 / ppu photo pixels apart, hence the factor: at ppu 4, a rise
            // from 0.25 to 0.75 gives a slope of 1.
            Vec2 slope{(mask.clampedAt(x + 1, y) - mask.clampedAt(x - 1, y)) * ppu / 2,
                       (mask.clampedAt(x, y + 1) - mask.clampedAt(x, y - 1)) * ppu / 2};
            Color& pixel = canvas.at(cx, cy);
            pixel = mix(pixel, shader({mask.photoPoint(x, y), pixel, value, slope}), value);
        }
    }
}
