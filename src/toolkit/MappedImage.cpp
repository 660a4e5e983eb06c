#include "toolkit/MappedImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdint>

namespace {

// From this size on an image gets a mapping of its own with its pages made present in one go.
// A smaller one has few pages, which come cheaper one fault at a time, often from malloc's heap
// where freed blocks are used again. The figure is glibc's first mmap threshold, above which its
// malloc maps fresh pages as well; glibc raises that threshold at run time and has no call that
// tells it, so the choice is ours and stays fixed.
constexpr std::size_t kSmallestMapped = 128 * 1024;

struct Mapping {
  unsigned char* base;
  std::size_t size;
};

void Unmap(void* info) {
  const auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->base, mapping->size);
  delete mapping;
}

}  // namespace

QImage ImageOverMapping(unsigned char* base, std::size_t mappedBytes, int width, int height) {
  return QImage(base, width, height, static_cast<qsizetype>(width) * 4, QImage::Format_RGB32, Unmap,
                new Mapping{base, mappedBytes});
}

QImage NewPopulatedImage(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  if (bytes < kSmallestMapped) return QImage(width, height, QImage::Format_RGB32);
#ifdef MAP_POPULATE
  constexpr int kPopulated = MAP_POPULATE;
#else
  constexpr int kPopulated = 0;  // the pages come as they are written
#endif
  void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | kPopulated, -1, 0);
  if (mapping == MAP_FAILED) return QImage();
  return ImageOverMapping(static_cast<unsigned char*>(mapping), bytes, width, height);
}

void PopulateRows(const QImage& image, int firstRow, int endRow) {
#ifdef MADV_POPULATE_WRITE  // Linux 5.14; older kernels refuse it
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, image.height());
  if (image.isNull() || firstRow >= endRow) return;
  static const std::uintptr_t pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Whole pages around the rows: a page that holds any byte of the image is mapped.
  const auto first = reinterpret_cast<std::uintptr_t>(image.constScanLine(firstRow)) & ~(pageSize - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(image.constScanLine(endRow - 1)) + image.bytesPerLine() +
                    pageSize - 1) &
                   ~(pageSize - 1);
  madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)image, (void)firstRow, (void)endRow;
#endif
}
