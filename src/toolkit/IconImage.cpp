/*
 * Picks one picture out of an icon's directory and turns it into an ARGB image. DecodeIcon walks
 * the 16-byte entries, keeps the best one whose bytes lie inside the data, and passes it to Qt's
 * PNG reader or to DecodeBitmap, whose offsets count from the start of that picture. Both read
 * through ByteView: Read checks its own bounds, but At does not, so a Holds covering the range has
 * to come first. Failures come back as a null image.
 */
#include "toolkit/IconImage.h"

#include <QImage>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxIconSide = 1024;

// Little-endian reads within [data, data + size); out-of-range reads give 0 and mark the view bad.
class ByteView {
 public:
  ByteView(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  std::uint32_t Read(std::size_t offset, int bytes) {
    // Subtracting from the size avoids a sum that could wrap. With 10 bytes, reading 4 at offset 8
    // fails because only 2 are left.
    if (offset > FSize || static_cast<std::size_t>(bytes) > FSize - offset) {
      // Stays set, so a caller can make several reads and test Bad once before using the values.
      FBad = true;
      return 0;
    }
    std::uint32_t value = 0;
    // Starts from the last byte, the most significant: 34 12 in memory gives 0x1234.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | FData[offset + i];
    return value;
  }
  bool Holds(std::size_t offset, std::size_t length) const { return offset <= FSize && length <= FSize - offset; }
  const std::uint8_t* At(std::size_t offset) const { return FData + offset; }
  bool Bad() const { return FBad; }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  bool FBad = false;
};

struct Entry {
  int width = 0, height = 0, bitCount = 0;
  std::size_t offset = 0, length = 0;
};

QImage DecodeBitmap(ByteView picture) {
  const std::uint32_t headerSize = picture.Read(0, 4);
  const auto width = static_cast<std::int32_t>(picture.Read(4, 4));
  const auto doubledHeight = static_cast<std::int32_t>(picture.Read(8, 4));
  const std::uint32_t bitCount = picture.Read(14, 2);
  const std::uint32_t compression = picture.Read(16, 4);
  std::uint32_t colours = picture.Read(32, 4);
  if (picture.Bad() || headerSize < 40 || compression != 0) return {};
  if (width <= 0 || width > kMaxIconSide || doubledHeight <= 0 || doubledHeight > 2 * kMaxIconSide ||
      doubledHeight % 2)
    return {};
  // The stored height counts the colour rows and the mask rows together, so 64 means a picture 32
  // rows high.
  const int height = doubledHeight / 2;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return {};
  // Deeper pictures are read without a palette. Otherwise a count of 0 or one beyond the depth's
  // reach means a full palette: 16 colours at 4 bits.
  if (bitCount > 8) colours = 0;
  else if (colours == 0 || colours > (1u << bitCount)) colours = 1u << bitCount;

  const std::size_t paletteAt = headerSize;
  const std::size_t pixelsAt = paletteAt + 4 * std::size_t(colours);
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which take 16 bytes rather than
  // 15.
  const std::size_t pixelStride = (std::size_t(width) * bitCount + 31) / 32 * 4;
  const std::size_t maskAt = pixelsAt + pixelStride * height;
  const std::size_t maskStride = (std::size_t(width) + 31) / 32 * 4;
  // This also covers the palette, which ends where the pixels start.
  if (!picture.Holds(pixelsAt, pixelStride * height)) return {};
  // Icons with an alpha channel may leave the mask out.
  const bool hasMask = picture.Holds(maskAt, maskStride * height);
  if (!hasMask && bitCount != 32) return {};

  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = picture.At(pixelsAt + pixelStride * (height - 1 - y));  // bottom-up
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (bitCount == 32) {
        const std::uint8_t* p = row + 4 * x;
        out[x] = qRgba(p[2], p[1], p[0], p[3]);
        anyAlpha = anyAlpha || p[3] != 0;
      } else if (bitCount == 24) {
        const std::uint8_t* p = row + 3 * x;
        out[x] = qRgb(p[2], p[1], p[0]);
      } else {
        const int perByte = 8 / static_cast<int>(bitCount);
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 is in byte 1 with shift 0,
        // its low half.
        const int shift = 8 - static_cast<int>(bitCount) * (x % perByte + 1);
        const std::uint32_t index = (row[x / perByte] >> shift) & ((1u << bitCount) - 1);
        // A short palette can be outrun: with 10 colours stored, a 4-bit index of 12 would read
        // pixel data as a colour.
        if (index >= colours) return {};
        const std::uint8_t* p = picture.At(paletteAt + 4 * std::size_t(index));
        out[x] = qRgb(p[2], p[1], p[0]);
      }
    }
  }
  // The mask makes pixels transparent, unless the pixels carry alpha of their own.
  if (hasMask && !anyAlpha) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = picture.At(maskAt + maskStride * (height - 1 - y));
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x) {
        const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
        // Opaque pixels get full alpha here because a 32-bit picture that reaches this point has 0
        // in every alpha byte.
        out[x] = transparent ? 0 : out[x] | 0xFF000000u;
      }
    }
  }
  return image;
}

}  // namespace

QImage DecodeIcon(const void* data, std::size_t size) {
  ByteView file(static_cast<const std::uint8_t*>(data), size);
  const std::uint32_t reserved = file.Read(0, 2), type = file.Read(2, 2), count = file.Read(4, 2);
  if (file.Bad() || reserved != 0 || type != 1 || count == 0) return {};
  Entry best;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * std::size_t(i);
    Entry entry;
    // One byte cannot hold 256, so a side of 256 is stored as 0.
    entry.width = file.Read(at, 1) ? static_cast<int>(file.Read(at, 1)) : 256;
    entry.height = file.Read(at + 1, 1) ? static_cast<int>(file.Read(at + 1, 1)) : 256;
    entry.bitCount = static_cast<int>(file.Read(at + 6, 2));
    entry.length = file.Read(at + 8, 4);
    entry.offset = file.Read(at + 12, 4);
    if (file.Bad()) return {};
    const bool larger = entry.width * entry.height > best.width * best.height;
    const bool deeper = entry.width * entry.height == best.width * best.height && entry.bitCount > best.bitCount;
    // An entry reaching outside the data is passed over and the others still compete. On a full
    // tie the earlier entry stays.
    if (file.Holds(entry.offset, entry.length) && (larger || deeper)) best = entry;
  }
  // Also the case when no entry was chosen.
  if (best.length == 0) return {};
  const std::uint8_t* picture = file.At(best.offset);
  static const std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length test comes first so that the comparison stays inside the picture.
  if (best.length >= sizeof kPngSignature && std::memcmp(picture, kPngSignature, sizeof kPngSignature) == 0) {
    // Data that Qt cannot read gives a null image, which passes the size test with sides of 0 and
    // stays null through the conversion.
    const QImage png = QImage::fromData(picture, static_cast<int>(best.length), "PNG");
    if (png.width() > kMaxIconSide || png.height() > kMaxIconSide) return {};
    return png.convertToFormat(QImage::Format_ARGB32);
  }
  return DecodeBitmap(ByteView(picture, best.length));
}
