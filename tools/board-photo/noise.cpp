/*
 * Hashes integer lattice coordinates into repeatable values, smooths them into continuous noise
 * and sums that at rising frequencies. Separately, a xorshift generator yields a sequence whose
 * state advances with each draw, so the order of calls decides the results.
 */
#include "noise.h"

float whiteNoise(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 1442695041u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0x1000000);
}

float valueNoise(Vec2 point, uint32_t seed)
{
    int x = int(std::floor(point.x));
    int y = int(std::floor(point.y));
    float fx = point.x - float(x);
    float fy = point.y - float(y);
    // These weights have zero slope at both ends, so neighbouring cells join without a crease;
    // 0.25 becomes 0.15625.
    float sx = fx * fx * (3 - 2 * fx);
    float sy = fy * fy * (3 - 2 * fy);
    float top = mix(whiteNoise(x, y, seed), whiteNoise(x + 1, y, seed), sx);
    float bottom = mix(whiteNoise(x, y + 1, seed), whiteNoise(x + 1, y + 1, seed), sx);
    return mix(top, bottom, sy);
}

float fractalNoise(Vec2 point, int octaves, uint32_t seed)
{
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * valueNoise(point, seed + uint32_t(octave) * 101u);
        total += weight;
        weight *= 0.5f;
        point = point * 2.03f;
    }
    // Three octaves weigh 0.875 in total, so dividing restores the range; `octaves` must be at
    // least 1.
    return sum / total;
}

float Random::uniform()
{
    // Xorshift maps zero to zero, hence the constructor's replacement of a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ & 0xffffff) / float(0x1000000);
}

float Random::between(float low, float high) { return low + (high - low) * uniform(); }
