#pragma once
#include <cstddef>

class QImage;

// Decodes an icon resource (.ico) into 32-bit ARGB: its largest, deepest picture, which may be a
// bitmap of 1, 4, 8, 24 or 32 bits per pixel with its transparency mask, or PNG, of at most
// 1024 x 1024 pixels. Gives a null image for anything malformed. Reading icons ourselves spares
// loading an image plug-in at start-up.
QImage DecodeIcon(const void* data, std::size_t size);
