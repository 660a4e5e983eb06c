/*
 * Paints pin strips, shunts, shrouded headers and gold edge contacts onto a canvas in photo
 * pixels. Post positions come from PinGrid::pin, and the strip and shroud outlines are grown from
 * them, so changing firstPin or pitch moves a whole part together. Parts are painted from the
 * board upwards, with a shadow laid before the body that casts it, and later fills cover earlier
 * ones. Plastic and gold are coloured point by point from a surface, a normal and noise.
 */
#include "connectors.h"

#include "materials.h"
#include "noise.h"
#include "paint.h"

// Indices count from 0 and are not range-checked. Column 2 at pitch 14.7 lies 29.4 pixels right of
// firstPin.
Vec2 PinGrid::pin(int column, int row) const
{
    return {firstPin.x + float(column) * pitch, firstPin.y + float(row) * pitch};
}

Box PinGrid::body() const
{
    Vec2 last = pin(columns - 1, rows - 1);
    return Box{firstPin.x, firstPin.y, last.x, last.y}.grown(pitch / 2);
}

// Counted from the outer post centres, the margins are 0.72 pitch at the sides and 1.27 pitch
// above and below, about 10.6 and 18.7 pixels at pitch 14.7.
Box BoxHeader::shroud() const { return pins.body().grown(pins.pitch * 0.22f, pins.pitch * 0.77f); }

namespace {

// Moulded plastic is black but never uniform: flow marks, texture and a little dust.
Surface mouldedPlastic(const Surface& plastic, Vec2 point, uint32_t seed)
{
    // Noise is sampled at the photo position, so two parts sharing a seed still get different
    // grain.
    float texture = fractalNoise(point * 0.35f, 3, seed);
    float fleck = whiteNoise(int(point.x * 3), int(point.y * 3), seed + 7);
    return withAlbedo(plastic, plastic.albedo * (0.8f + 0.35f * texture + 0.12f * fleck));
}

void drawPost(Canvas& canvas, Vec2 centre)
{
    const float size = 5.0f;   // a 0.64 mm post including its chamfered tip
    Shape post = roundedBox(Box::around(centre, size, size), 1.1f);
    castShadow(canvas, post, {1.7f, 2.1f}, 1.5f, 0.6f);
    fill(canvas, post, [&](Vec2 p) { return lit(surfaces::gold, domeNormal(p, centre, size * 0.8f), p); });
}

// Shallow notches between positions, where a strip could be snapped apart.
void drawGrooves(Canvas& canvas, const PinGrid& pins)
{
    Box body = pins.body();
    // A square grid counts as rows, so a 2 x 2 block gets one horizontal groove.
    bool acrossRows = pins.rows >= pins.columns;
    int count = acrossRows ? pins.rows : pins.columns;
    for (int i = 1; i < count; ++i) {
        // The body starts half a pitch before the first post, so whole pitches land midway between
        // posts: at pitch 14.7 the first groove is at 14.7, between posts at 7.35 and 22.05.
        Vec2 from = acrossRows ? Vec2{body.left + 1, body.top + float(i) * pins.pitch}
                               : Vec2{body.left + float(i) * pins.pitch, body.top + 1};
        Vec2 to = acrossRows ? Vec2{body.right - 1, from.y} : Vec2{from.x, body.bottom - 1};
        fill(canvas, stroke(from, to, 0.8f), grey(0), 0.55f);
        Vec2 litEdge = acrossRows ? Vec2{0, 0.7f} : Vec2{0.7f, 0};
        fill(canvas, stroke(from + litEdge, to + litEdge, 0.5f), grey(0.5f), 0.12f);
    }
}

void drawStrip(Canvas& canvas, const PinGrid& pins)
{
    Shape strip = roundedBox(pins.body().grown(-0.4f), 1.2f);
    castShadow(canvas, strip, {2.2f, 2.8f}, 2.2f, 0.55f);
    fill(canvas, strip, [&](Vec2 p) {
        return lit(mouldedPlastic(surfaces::blackPlastic, p, 31), bevelNormal(strip, p, 1.6f, 0.9f), p);
    });
    drawGrooves(canvas, pins);
}

// The caller must make sure the neighbouring post exists, because the cap's position is not
// checked against the grid.
void drawCap(Canvas& canvas, const PinGrid& pins, const ShuntCap& cap)
{
    Vec2 a = pins.pin(cap.column, cap.row);
    Vec2 b = cap.vertical ? pins.pin(cap.column, cap.row + 1) : pins.pin(cap.column + 1, cap.row);
    Vec2 centre = (a + b) * 0.5f;
    // At pitch 14.7 a cap measures 28 by 13.1 pixels, which leaves a narrow gap between caps on
    // adjacent positions.
    float along = pins.pitch * 2 - 1.4f;
    float across = pins.pitch - 1.6f;
    Box box = cap.vertical ? Box::around(centre, across, along) : Box::around(centre, along, across);
    Shape body = roundedBox(box, 1.8f);
    const Surface& plastic = cap.colour == CapColour::Maroon ? surfaces::maroonPlastic : surfaces::blackPlastic;

    // Shunts stand about 6 mm tall, so they throw the longest shadows of the small parts.
    castShadow(canvas, body, {3.8f, 4.6f}, 3.0f, 0.68f);
    fill(canvas, body,
         [&](Vec2 p) { return lit(mouldedPlastic(plastic, p, 57), bevelNormal(body, p, 2.4f, 1.3f), p); });

    // Open-top shunts show the two posts through square holes in the top.
    for (Vec2 post : {a, b}) {
        // The body has just covered both posts, so their tips have to be painted again inside the
        // holes.
        Shape hole = roundedBox(Box::around(post, 4.2f, 4.2f), 0.6f);
        fill(canvas, hole,
             [&](Vec2 p) { return lit(surfaces::blackPlastic, recessNormal(hole, p, 1.0f, 1.5f), p) * 0.35f; });
        Shape tip = roundedBox(Box::around(post + Vec2{0.3f, 0.3f}, 2.2f, 2.2f), 0.5f);
        fill(canvas, tip, [&](Vec2 p) { return lit(surfaces::gold, domeNormal(p, post, 2.0f), p) * 0.55f; });
    }
}

// The floor inside a shroud: deep, so shadowed along the walls nearest the lamp.
Color shroudFloor(Box floor, Vec2 p)
{
    float fromLitWalls = std::min(p.x - floor.left, p.y - floor.top);
    // Brightness rises from 0.35 at the wall to 1 at 7 pixels; 3.5 pixels in, it is 0.675. Points
    // outside the floor, as in the key gap, clamp to 0.35.
    float shade = 0.35f + 0.65f * smoothstep(0, 7, fromLitWalls);
    return lit(mouldedPlastic(surfaces::blackPlastic, p, 77), upwards(), p) * (0.75f * shade);
}

}   // namespace

void draw(Canvas& canvas, const JumperBlock& block)
{
    drawStrip(canvas, block.pins);
    for (int row = 0; row < block.pins.rows; ++row)
        for (int column = 0; column < block.pins.columns; ++column)
            drawPost(canvas, block.pins.pin(column, row));
    // Caps come last because they must hide the posts they bridge.
    for (const ShuntCap& cap : block.caps)
        drawCap(canvas, block.pins, cap);
}

void draw(Canvas& canvas, const BoxHeader& header)
{
    const float wall = 3.4f;
    Box outer = header.shroud();
    Box floor = outer.grown(-wall);
    Shape shroud = roundedBox(outer, 1.6f);

    castShadow(canvas, shroud, {5.0f, 6.0f}, 4.5f, 0.68f);
    fill(canvas, shroud, [&](Vec2 p) {
        return lit(mouldedPlastic(surfaces::blackPlastic, p, 71), bevelNormal(shroud, p, 1.3f, 0.9f), p);
    });
    fill(canvas, roundedBox(floor, 0.8f), [&](Vec2 p) { return shroudFloor(floor, p); });

    // The key: a gap in the long wall that only lets a matching plug in one way round.
    float keyHalfWidth = header.pins.pitch * 2.2f;
    float cx = outer.centre().x;
    // The gap reaches one pixel past the wall on both sides, so no sliver of wall is left
    // standing.
    Box key = header.keyOnTop ? Box{cx - keyHalfWidth, outer.top - 1, cx + keyHalfWidth, floor.top + 1}
                              : Box{cx - keyHalfWidth, floor.bottom - 1, cx + keyHalfWidth, outer.bottom + 1};
    fill(canvas, roundedBox(key, 0.6f), [&](Vec2 p) { return shroudFloor(floor, p) * 1.15f; });

    for (int row = 0; row < header.pins.rows; ++row)
        for (int column = 0; column < header.pins.columns; ++column)
            drawPost(canvas, header.pins.pin(column, row));

    // A small moulded triangle on the wall beside pin 1.
    Vec2 pin1 = header.pins.pin(0, header.keyOnTop ? 0 : header.pins.rows - 1);
    float wallY = header.keyOnTop ? outer.top + wall / 2 : outer.bottom - wall / 2;
    fill(canvas, circle({pin1.x, wallY}, 1.1f), grey(0.45f), 0.5f);
}

void draw(Canvas& canvas, const EdgeFingers& fingers)
{
    for (float y : fingers.centresY) {
        // Starting at -4 keeps the rounded left corners out of sight beyond x = 0.
        Box box{-4, y - fingers.thickness / 2, fingers.reach, y + fingers.thickness / 2};
        Shape finger = roundedBox(box, 1.8f);
        fill(canvas, finger, [&](Vec2 p) {
            // Every insertion rubs the plating: fine scratches along the finger.
            float scratches = valueNoise({p.x * 0.08f, p.y * 2.6f}, 17);
            float wear = fractalNoise(p * 0.25f, 2, 19);
            Color albedo = surfaces::gold.albedo * (0.86f + 0.16f * scratches + 0.08f * wear);
            return lit(withAlbedo(surfaces::gold, albedo), bevelNormal(finger, p, 1.0f, 0.5f), p);
        });
    }
}
