/*
 * Flattens a canvas into packed RGB bytes, row by row from the top, limiting and rounding each
 * channel on the way.
 */
#include "image.h"

namespace {

// Rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128.
uint8_t toByte(float value) { return uint8_t(std::lround(clamp01(value) * 255.0f)); }

}   // namespace

Image toImage(const Canvas& canvas)
{
    Image image{canvas.width(), canvas.height(), {}};
    image.rgb.reserve(size_t(image.width) * size_t(image.height) * 3);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Color& c = canvas.at(x, y);
            image.rgb.push_back(toByte(c.r));
            image.rgb.push_back(toByte(c.g));
            image.rgb.push_back(toByte(c.b));
        }
    return image;
}
