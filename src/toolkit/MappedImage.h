#pragma once
#include <cstddef>

class QImage;

// 32-bit images (QImage::Format_RGB32) whose pixels lie in an anonymous mapping of their own,
// given back when the last image that shares them is gone. A process that has just started pays
// for each fresh page it touches; mapped and filled in one go, large pixel buffers cost about
// half as much as when they are faulted in page by page.

// An image over rows of width * 4 bytes at base, which owns the mapping [base, base + mappedBytes).
QImage ImageOverMapping(unsigned char* base, std::size_t mappedBytes, int width, int height);

// A new image whose pages are all present from the start, for pixels that are written whole at
// once; small images come from the heap as usual. Null when there is no memory for it.
QImage NewPopulatedImage(int width, int height);

// Makes the pages of rows [firstRow, endRow) of an image present in one go, for rows that are
// about to be written whole, as the window's image is by its first paint. Where the system
// cannot, the pages come one by one as they are written.
void PopulateRows(const QImage& image, int firstRow, int endRow);
