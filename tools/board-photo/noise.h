#pragma once
// Deterministic noise, so that every run renders exactly the same picture.

#include "geometry.h"

#include <cstdint>

// Uncorrelated noise in [0, 1) for one lattice point.
float whiteNoise(int x, int y, uint32_t seed);

// Smooth noise in [0, 1) with features about one unit apart.
float valueNoise(Vec2 point, uint32_t seed);

// Several octaves of value noise: blotches with finer detail inside, in [0, 1).
float fractalNoise(Vec2 point, int octaves, uint32_t seed);

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1) {}
    float uniform();   // in [0, 1)
    float between(float low, float high);

private:
    uint32_t state_;
};
