#pragma once
// Saves a 16-colour icon in the classic ICO layout: one 4-bit image with its transparency mask.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

struct Rgb8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

struct IndexedIcon {
    int size = 32;
    std::array<Rgb8, 16> palette{};
    std::vector<uint8_t> indices;   // palette index per pixel, rows top to bottom
    std::vector<bool> transparent;   // per pixel, rows top to bottom
};

void writeIco(const IndexedIcon& icon, const std::filesystem::path& path);
