#pragma once
// A grid of samples covering a region of the photo, `pixelsPerUnit` samples per photo pixel
// in each direction. Rendering happens on a finer grid than the photo and is averaged down,
// which smooths every edge.

#include "color.h"
#include "geometry.h"

#include <cmath>
#include <vector>

template <class Sample> class Raster {
public:
    Raster(Box region, int pixelsPerUnit, Sample initial = Sample{})
        : pixelsPerUnit_(pixelsPerUnit), originX_(int(std::floor(region.left * float(pixelsPerUnit)))),
          originY_(int(std::floor(region.top * float(pixelsPerUnit)))),
          width_(int(std::ceil(region.right * float(pixelsPerUnit))) - originX_),
          height_(int(std::ceil(region.bottom * float(pixelsPerUnit))) - originY_),
          samples_(size_t(width_) * size_t(height_), initial)
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int pixelsPerUnit() const { return pixelsPerUnit_; }
    int originX() const { return originX_; }
    int originY() const { return originY_; }

    Sample& at(int x, int y) { return samples_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Sample& at(int x, int y) const { return samples_[size_t(y) * size_t(width_) + size_t(x)]; }

    const Sample& clampedAt(int x, int y) const
    {
        return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    }

    // The photo position of a sample's centre.
    Vec2 photoPoint(int x, int y) const
    {
        float scale = 1.0f / float(pixelsPerUnit_);
        return {(float(originX_ + x) + 0.5f) * scale, (float(originY_ + y) + 0.5f) * scale};
    }

    Box region() const
    {
        float scale = 1.0f / float(pixelsPerUnit_);
        return {float(originX_) * scale, float(originY_) * scale, float(originX_ + width_) * scale,
                float(originY_ + height_) * scale};
    }

    // Calls visit(x, y, photoPoint) for every sample inside `area`.
    template <class Visit> void forEachSample(Box area, Visit&& visit)
    {
        float ppu = float(pixelsPerUnit_);
        int x0 = std::max(0, int(std::floor(area.left * ppu)) - originX_);
        int y0 = std::max(0, int(std::floor(area.top * ppu)) - originY_);
        int x1 = std::min(width_, int(std::ceil(area.right * ppu)) - originX_);
        int y1 = std::min(height_, int(std::ceil(area.bottom * ppu)) - originY_);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                visit(x, y, photoPoint(x, y));
    }

private:
    int pixelsPerUnit_;
    int originX_;
    int originY_;
    int width_;
    int height_;
    std::vector<Sample> samples_;
};

using Canvas = Raster<Color>;   // what the camera sees
using Mask = Raster<float>;   // coverage of one layer, 0..1

// The mean of the factor x factor samples whose top left sample is (factor * x, factor * y).
template <class Sample> Sample blockAverage(const Raster<Sample>& fine, int x, int y, int factor)
{
    Sample sum{};
    for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx)
            sum = sum + fine.clampedAt(x * factor + dx, y * factor + dy);
    return sum * (1.0f / float(factor * factor));
}

// Averages blocks of factor x factor samples: the final anti-aliasing step.
template <class Sample> Raster<Sample> downsampled(const Raster<Sample>& fine, int factor)
{
    Raster<Sample> coarse(fine.region(), fine.pixelsPerUnit() / factor);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.at(x, y) = blockAverage(fine, x, y, factor);
    return coarse;
}
