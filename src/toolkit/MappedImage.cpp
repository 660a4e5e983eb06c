#include "toolkit/MappedImage.h"

#include <sys/mman.h>

#include <QImage>

namespace {

// Smaller blocks malloc serves from its heap, where freed ones are used again without new pages;
// from this size on it maps fresh pages too (its default threshold).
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
  void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (mapping == MAP_FAILED) return QImage();
  return ImageOverMapping(static_cast<unsigned char*>(mapping), bytes, width, height);
}
