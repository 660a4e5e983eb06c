#pragma once
// An 8-bit RGB picture ready for a file.

#include "raster.h"

#include <cstdint>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;   // rows top to bottom, three bytes per pixel
};

// Quantises a canvas sampled once per photo pixel.
Image toImage(const Canvas& canvas);
