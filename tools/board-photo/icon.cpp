/*
 * Draws a small circuit board on a 32-unit grid and reduces it to icon pixels. drawIcon paints it
 * oversampled, from the board up to the jumpers, together with a coverage mask. renderIcon
 * averages that down to 32 x 32 palette indices with on-or-off transparency, while
 * renderIconPicture gives RGBA with smooth edges at a chosen size. Both divide the averaged colour
 * by coverage, since samples outside the board would otherwise darken its rim.
 */
#include "icon.h"

#include "paint.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kSize = 32;
constexpr int kSupersampling = 8;

// clang-format off
const std::array<Rgb8, 16> kPalette{{
    {0, 0, 0},        {14, 52, 28},     {26, 92, 50},     {38, 120, 64},
    {66, 156, 88},    {118, 84, 22},    {200, 150, 52},   {244, 206, 112},
    {26, 26, 30},     {72, 72, 80},     {176, 176, 182},  {252, 222, 40},
    {186, 146, 18},   {238, 238, 232},  {120, 36, 40},    {255, 255, 255},
}};
// clang-format on

Color paletteColour(size_t index)
{
    const Rgb8& c = kPalette[index];
    return rgb(c.r, c.g, c.b);
}

// Compares squared distances, which rank the same as true ones. On a tie the lower index wins.
uint8_t nearestPaletteIndex(Color colour)
{
    uint8_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < kPalette.size(); ++i) {
        Color d = colour - paletteColour(i);
        float distance = d.r * d.r + d.g * d.g + d.b * d.b;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(i);
        }
    }
    return best;
}

// Small details sit on whole pixels so they stay crisp at 32 x 32.
void drawBoard(Canvas& canvas, Mask& opacity)
{
    Shape edge = roundedBox({1, 3, 31, 29}, 2.2f);
    // Only the board outline goes into the mask, so every later detail has to stay inside it to
    // keep the coverage right.
    stamp(opacity, edge);
    fill(canvas, edge, paletteColour(1));
    fill(canvas, roundedBox({2, 4, 30, 28}, 1.6f), paletteColour(2));
    // Two traces from the edge connector towards the chip.
    fill(canvas, roundedBox({6, 12, 11, 13}, 0), paletteColour(4));
    fill(canvas, roundedBox({6, 16, 11, 17}, 0), paletteColour(4));
}

void drawEdgeConnector(Canvas& canvas)
{
    for (int i = 0; i < 5; ++i) {
        // Contacts start at 7, 11, 15, 19 and 23, each two units tall with the upper unit
        // brighter.
        float top = 7 + 4 * float(i);
        fill(canvas, roundedBox({1, top, 6, top + 2}, 0), paletteColour(6));
        fill(canvas, roundedBox({1, top, 6, top + 1}, 0), paletteColour(7));
    }
}

void drawChip(Canvas& canvas)
{
    for (int i = 0; i < 5; ++i) {
        float x = 13 + 3 * float(i);
        fill(canvas, roundedBox({x, 8, x + 1, 10}, 0), paletteColour(10));
        fill(canvas, roundedBox({x, 18, x + 1, 20}, 0), paletteColour(10));
    }
    // The body spans 10 to 18, exactly where the two rows of pins end and begin.
    fill(canvas, roundedBox({11, 10, 27, 18}, 0.6f), paletteColour(8));
    fill(canvas, roundedBox({11, 10, 27, 11}, 0), paletteColour(9));
}

void drawJumpers(Canvas& canvas)
{
    for (int i = 0; i < 4; ++i) {
        Vec2 centre{13.5f + 4.0f * float(i), 23.5f};
        fill(canvas, circle(centre, 1.6f), paletteColour(12));
        fill(canvas, circle(centre - Vec2{0.4f, 0.4f}, 1.0f), paletteColour(11));
    }
}

// The drawing sampled `samplesPerUnit` times per unit of its 32-unit grid in each direction:
// colour premultiplied by coverage, and the coverage.
struct IconSamples {
    Canvas colour;
    Mask coverage;
};

IconSamples drawIcon(int samplesPerUnit)
{
    const Box area{0, 0, float(kSize), float(kSize)};
    // Both must have the same area and sampling, because they are later read at the same pixel
    // positions.
    IconSamples samples{Canvas(area, samplesPerUnit), Mask(area, samplesPerUnit)};
    drawBoard(samples.colour, samples.coverage);
    drawEdgeConnector(samples.colour);
    drawChip(samples.colour);
    drawJumpers(samples.colour);
    return samples;
}

// Rounds to nearest, so 0.5 becomes 128; values out of range are clamped first.
uint8_t toByte(float value) { return uint8_t(std::lround(clamp01(value) * 255.0f)); }

}   // namespace

IndexedIcon renderIcon()
{
    const IconSamples drawn = drawIcon(kSupersampling);
    const Canvas pixels = downsampled(drawn.colour, kSupersampling);
    const Mask coverage = downsampled(drawn.coverage, kSupersampling);
    IndexedIcon icon;
    icon.size = kSize;
    icon.palette = kPalette;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool transparent = coverage.at(x, y) < 0.5f;
            icon.transparent.push_back(transparent);
            // Pixels under half coverage take index 0, black, as icon masks expect, and this also
            // avoids dividing by zero.
            icon.indices.push_back(transparent ? 0 : nearestPaletteIndex(pixels.at(x, y) * (1 / coverage.at(x, y))));
        }
    return icon;
}

// The size must be positive.
RgbaImage renderIconPicture(int size)
{
    // At least kSupersampling samples per pixel, on a whole number of samples per unit.
    int samplesPerPixel = kSupersampling;
    // Size 48 passes at once with 48 * 8 / 32 = 12 samples per unit. Size 5 doubles twice, to 32
    // samples per pixel and 5 per unit. The loop always ends by 32, since any size times 32
    // divides evenly.
    while (size * samplesPerPixel % kSize != 0)
        samplesPerPixel *= 2;
    const IconSamples drawn = drawIcon(size * samplesPerPixel / kSize);
    RgbaImage image{size, size, {}};
    image.rgba.reserve(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float coverage = blockAverage(drawn.coverage, x, y, samplesPerPixel);
            Color premultiplied = blockAverage(drawn.colour, x, y, samplesPerPixel);
            // Pixels the board does not touch have no colour to recover, so they skip the
            // division.
            Color colour = coverage > 0 ? premultiplied * (1 / coverage) : Color{};
            image.rgba.insert(image.rgba.end(),
                              {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(coverage)});
        }
    return image;
}
