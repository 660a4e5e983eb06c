// Any bytes as an icon resource: decoding never reads out of bounds, and a picture it gives is of
// a size an icon can have.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "toolkit/IconImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QImage image = DecodeIcon(data, size);
  if (image.isNull()) return 0;
  if (image.width() > 1024 || image.height() > 1024 || image.format() != QImage::Format_ARGB32) std::abort();
  return 0;
}
