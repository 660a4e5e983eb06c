#include "board.h"

#include "materials.h"
#include "noise.h"
#include "paint.h"

namespace {

constexpr int kSupersampling = 3;   // samples per photo pixel in each direction

const Box kBoardArea{0, 0, kPhotoWidth, kPhotoHeight};

Surface solderMask(Vec2 p)
{
    // The mask is never even: slightly thicker and darker in places, and the glass weave of the
    // laminate shows through faintly. It is glossy, so it mirrors the lamp broadly.
    float mottling = fractalNoise(p * (1 / 45.0f), 4, 11) - 0.5f;
    float weave = 0.5f * (std::sin(p.x * 1.1f) * std::sin(p.y * 1.1f + 0.7f * std::sin(p.x * 0.05f)));
    float hueDrift = valueNoise(p * (1 / 120.0f), 13) - 0.5f;
    Color tint{1 + 0.12f * hueDrift, 1, 1 - 0.15f * hueDrift};
    return {rgb(20, 74, 42) * tint * (1 + 0.22f * mottling + 0.025f * weave), 0.07f, 14, false};
}

void paintSolderMask(Canvas& canvas)
{
    canvas.forEachSample(kBoardArea, [&](int x, int y, Vec2 p) {
        float grain = whiteNoise(x, y, 3) - 0.5f;
        canvas.at(x, y) = lit(solderMask(p), upwards(), p) * (1 + 0.10f * grain);
    });
}

// Copper under the mask shows as a lighter, yellower green, its raised edges catching the lamp.
void paintCopper(Canvas& canvas, const BoardLayout& layout)
{
    Mask copper(kBoardArea, kSupersampling);
    for (const Trace& trace : layout.traces)
        for (size_t i = 1; i < trace.points.size(); ++i)
            stamp(copper, stroke(trace.points[i - 1], trace.points[i], trace.width));
    for (Vec2 via : layout.vias)
        stamp(copper, circle(via, 3.0f));

    const Vec2 lamp = towardsLamp();
    paintThrough(canvas, blurred(copper, 2), [&](const MaskSample& s) {
        float relief = 1 - 0.18f * dot(s.slope, lamp);
        return s.under * Color{1.22f, 1.30f, 1.02f} * std::max(0.6f, relief);
    });

    // The mask dips into each via's drill.
    for (Vec2 via : layout.vias)
        fill(canvas, circle(via, 1.1f), grey(0), 0.45f);
}

// Screen-printed ink is thin and patchy; the green shows through a little.
void paintSilkscreen(Canvas& canvas, const BoardLayout& layout)
{
    Mask ink(kBoardArea, kSupersampling);
    for (const Text& legend : layout.legends)
        stamp(ink, textShape(legend));
    for (const Shape& line : layout.silkLines)
        stamp(ink, line);

    paintThrough(canvas, blurred(ink, 1), [](const MaskSample& s) {
        float patchiness = valueNoise(s.point * 0.9f, 41);
        Surface ink{rgb(232, 234, 222) * (0.93f + 0.07f * patchiness), 0.05f, 10, false};
        return mix(s.under, lit(ink, upwards(), s.point), 0.8f + 0.16f * patchiness);
    });
}

void paintParts(Canvas& canvas, const BoardLayout& layout)
{
    // Low parts first, so taller ones cast their shadows over them.
    for (const MountingHole& hole : layout.holes)
        draw(canvas, hole);
    draw(canvas, layout.fingers);
    for (const ResistorNetwork& network : layout.networks)
        draw(canvas, network);
    for (const AxialResistor& resistor : layout.resistors)
        draw(canvas, resistor);
    for (const CeramicCapacitor& capacitor : layout.capacitors)
        draw(canvas, capacitor);
    for (const DipChip& chip : layout.chips)
        draw(canvas, chip);
    for (const Oscillator& oscillator : layout.oscillators)
        draw(canvas, oscillator);
    for (const Electrolytic& capacitor : layout.electrolytics)
        draw(canvas, capacitor);
    for (const BoxHeader& header : layout.boxHeaders)
        draw(canvas, header);
    for (const JumperBlock& block : layout.jumpers)
        draw(canvas, block);
    for (const Sticker& sticker : layout.stickers)
        draw(canvas, sticker);
}

// A few flecks of dust: nothing photographed on a desk is perfectly clean.
void sprinkleDust(Canvas& canvas)
{
    Random random(1994);
    for (int i = 0; i < 45; ++i) {
        Vec2 where{random.between(0, kPhotoWidth), random.between(0, kPhotoHeight)};
        float radius = random.between(0.25f, 0.8f);
        fill(canvas, circle(where, radius), grey(0.8f), random.between(0.2f, 0.45f));
    }
}

// No lens is perfectly sharp: a slight blur over neighbouring pixels.
Canvas softened(const Canvas& photo)
{
    const float side = 0.2f;
    const float middle = 1 - 2 * side;
    Canvas across = photo;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            across.at(x, y) =
                photo.clampedAt(x, y) * middle + (photo.clampedAt(x - 1, y) + photo.clampedAt(x + 1, y)) * side;
    Canvas result = across;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            result.at(x, y) =
                across.clampedAt(x, y) * middle + (across.clampedAt(x, y - 1) + across.clampedAt(x, y + 1)) * side;
    return result;
}

// The camera's tone curve: a gentle S that deepens shadows and lifts highlights.
float toneCurve(float v)
{
    float c = clamp01(v);
    return mix(c, c * c * (3 - 2 * c), 0.25f) + std::max(0.0f, v - 1);
}

// What the camera adds: vignetting, a warm white balance, its tone curve and sensor grain.
void photographicLook(Canvas& photo)
{
    photo.forEachSample(kBoardArea, [&](int x, int y, Vec2 p) {
        float du = p.x / kPhotoWidth - 0.5f;
        float dv = p.y / kPhotoHeight - 0.5f;
        float vignette = 1 - 0.5f * (du * du + dv * dv);
        // Sensor noise: mostly brightness, a little colour.
        float grain = (whiteNoise(x, y, 99) - 0.5f) * 0.026f;
        Color chroma{whiteNoise(x, y, 101) - 0.5f, whiteNoise(x, y, 103) - 0.5f, whiteNoise(x, y, 107) - 0.5f};
        Color warm{1.03f, 1.0f, 0.95f};
        Color c = photo.at(x, y) * warm * vignette;
        photo.at(x, y) = Color{toneCurve(c.r), toneCurve(c.g), toneCurve(c.b)} + grey(grain) + chroma * 0.012f;
    });
}

}   // namespace

Image photograph(const BoardLayout& layout)
{
    Canvas canvas(kBoardArea, kSupersampling);
    paintSolderMask(canvas);
    paintCopper(canvas, layout);
    paintSilkscreen(canvas, layout);
    paintParts(canvas, layout);
    sprinkleDust(canvas);

    Canvas photo = softened(downsampled(canvas, kSupersampling));
    photographicLook(photo);
    return toImage(photo);
}
