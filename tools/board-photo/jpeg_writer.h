#pragma once
// Saves a picture as a progressive JFIF file.

#include "image.h"

#include <filesystem>

// Writes JFIF 1.01 at 72 dpi, YCbCr without chroma subsampling, progressive scans.
void writeJpeg(const Image& image, const std::filesystem::path& path, int quality);
