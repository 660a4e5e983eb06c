#pragma once
// Saves an 8-bit RGBA picture as a PNG file.

#include <cstdint>
#include <filesystem>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;   // rows top to bottom, four bytes per pixel, alpha not premultiplied
};

void writePng(const RgbaImage& image, const std::filesystem::path& path);
