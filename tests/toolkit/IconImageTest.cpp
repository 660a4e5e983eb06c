// DecodeIcon: the program's icon as Qt's own icon reader sees it, small icons of every depth as
// they were written, and malformed data refused.
#include "toolkit/IconImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Builds icon files in memory, decodes them with DecodeIcon and checks the pixels. Pattern makes a
// small picture, Bitmap writes its header, palette, colour rows and mask, and IconFile puts a
// directory in front; Expected turns the same pixels straight into an image to compare with. The
// embedded icon is checked against Qt's reader instead, and is also the source of the malformed
// cases, which cut it short or overwrite one field. Whole images are compared in premultiplied
// ARGB, where the colour of a fully transparent pixel no longer counts.
extern const unsigned char kMainIcon[];
extern const unsigned kMainIconSize;

namespace {

// Appends the low bytes of value, lowest first: Put(out, 40, 4) gives 28 00 00 00. Higher bytes
// are dropped.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A picture for an icon file: ARGB pixels, row by row; alpha 0 goes into the mask.
struct Picture {
  int width, height, bitCount;
  std::vector<QRgb> pixels;
};

// At 8 bits or fewer the palette takes the colours in order of first appearance, with alpha
// ignored, so a picture must not hold more than 2^bitCount different ones.
std::string Bitmap(const Picture& picture) {
  std::vector<QRgb> palette;
  if (picture.bitCount <= 8)
    for (QRgb pixel : picture.pixels)
      if (std::find(palette.begin(), palette.end(), pixel | 0xFF000000u) == palette.end())
        palette.push_back(pixel | 0xFF000000u);
  std::string out;
  Put(out, 40, 4);
  Put(out, picture.width, 4);
  // The height counts the colour rows and the mask rows together: 6 for a picture of 3 rows.
  Put(out, 2 * picture.height, 4);
  Put(out, 1, 2);
  Put(out, picture.bitCount, 2);
  out.append(4 * 6, '\0');  // no compression, sizes and counts left to their defaults
  if (picture.bitCount <= 8) {
    for (QRgb colour : palette) Put(out, colour & 0xFFFFFF, 4);
    // The header leaves the colour count at 0, which means a full palette, so unused entries are
    // still written; without them the rows would start too early.
    for (std::size_t i = palette.size(); i < (1u << picture.bitCount); ++i) Put(out, 0, 4);
  }
  // Rows are padded to 4 bytes: 5 pixels at 24 bits are 15 bytes, and (120 + 31) / 32 * 4 makes
  // 16.
  const int stride = (picture.width * picture.bitCount + 31) / 32 * 4;
  // Bitmap rows are stored from the bottom up, those of the mask below as well.
  for (int y = picture.height - 1; y >= 0; --y) {
    std::string row(stride, '\0');
    for (int x = 0; x < picture.width; ++x) {
      const QRgb pixel = picture.pixels[y * picture.width + x];
      if (picture.bitCount == 32 || picture.bitCount == 24) {
        const int size = picture.bitCount / 8;
        // A QRgb is 0xAARRGGBB, so low byte first gives blue, green, red and, at 32 bits, alpha.
        for (int c = 0; c < size; ++c) row[x * size + c] = static_cast<char>((pixel >> (8 * c)) & 0xFF);
      } else {
        const auto index = static_cast<unsigned>(std::find(palette.begin(), palette.end(), pixel | 0xFF000000u) -
                                                 palette.begin());
        const int perByte = 8 / picture.bitCount;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 is shifted by 4 and x = 1 by
        // 0 within the same byte.
        row[x / perByte] = static_cast<char>(row[x / perByte] | index << (8 - picture.bitCount * (x % perByte + 1)));
      }
    }
    out += row;
  }
  const int maskStride = (picture.width + 31) / 32 * 4;
  for (int y = picture.height - 1; y >= 0; --y) {
    std::string row(maskStride, '\0');
    for (int x = 0; x < picture.width; ++x)
      if (qAlpha(picture.pixels[y * picture.width + x]) == 0)
        row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
    out += row;
  }
  return out;
}

std::string IconFile(const std::vector<Picture>& pictures) {
  std::string head, body;
  Put(head, 0, 2);
  Put(head, 1, 2);
  Put(head, static_cast<std::uint32_t>(pictures.size()), 2);
  // Pictures follow the 6-byte header and the 16-byte entries, so a single picture starts at 22
  // and the first of three at 54.
  std::size_t offset = 6 + 16 * pictures.size();
  for (const Picture& picture : pictures) {
    const std::string bitmap = Bitmap(picture);
    Put(head, picture.width, 1);
    Put(head, picture.height, 1);
    // At 8 bits the count of 256 does not fit the byte and is written as 0.
    Put(head, picture.bitCount <= 8 ? 1u << picture.bitCount : 0, 1);
    Put(head, 0, 1);
    Put(head, 1, 2);
    Put(head, picture.bitCount, 2);
    Put(head, static_cast<std::uint32_t>(bitmap.size()), 4);
    Put(head, static_cast<std::uint32_t>(offset), 4);
    offset += bitmap.size();
    body += bitmap;
  }
  return head + body;
}

// Width 5 and 3 rows make every row padded; transparent corners test the mask.
Picture Pattern(int bitCount, int colours) {
  Picture picture{5, 3, bitCount, {}};
  for (int i = 0; i < 15; ++i) {
    const int shade = (i % colours) * 255 / std::max(1, colours - 1);
    // At 32 bits alpha runs from 40 to 236 and never reaches 0, so the mask stays empty and the
    // transparency comes from the pixels alone.
    const int alpha = bitCount == 32 ? 40 + 14 * i : 255;
    picture.pixels.push_back(qRgba(shade, 255 - shade, (shade * 7) & 0xFF, alpha));
  }
  if (bitCount != 32) {  // transparent corners, in colours the palette has
    picture.pixels[0] &= 0xFFFFFF;
    picture.pixels[14] &= 0xFFFFFF;
  }
  return picture;
}

QImage Expected(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.pixels[y * picture.width + x]);
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage DecodedByQt(const std::string& icon) {
  return Comparable(
      QImage::fromData(reinterpret_cast<const uchar*>(icon.data()), static_cast<int>(icon.size()), "ICO"));
}

QImage Decoded(const std::string& icon) { return DecodeIcon(icon.data(), icon.size()); }

TEST(IconImageTest, TheProgramsIconDecodesAsQtDecodesIt) {
  const std::string icon(reinterpret_cast<const char*>(kMainIcon), kMainIconSize);
  const QImage ours = Decoded(icon);
  ASSERT_EQ(ours.size(), QSize(32, 32));
  const QImage qt = DecodedByQt(icon);
  ASSERT_FALSE(qt.isNull()) << "Qt's icon reader is missing";
  EXPECT_EQ(Comparable(ours), qt);
}

TEST(IconImageTest, EveryDepthDecodesWithItsTransparency) {
  // Fifteen colours give each of the 15 pixels its own; at 1 bit the palette has room for only
  // two.
  const struct { int bitCount, colours; } cases[] = {{1, 2}, {4, 16}, {8, 15}, {24, 15}, {32, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bitCount);
    const Picture picture = Pattern(c.bitCount, c.colours);
    const QImage image = Decoded(IconFile({picture}));
    ASSERT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(Comparable(image), Expected(picture));
    // The first pixel has alpha 40 + 14 * 0 at 32 bits; at the other depths it is a corner that
    // the mask makes transparent.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), c.bitCount == 32 ? 40 : 0);
  }
}

TEST(IconImageTest, TheLargestThenDeepestPictureIsTaken) {
  // The smallest picture is the deepest and comes first, so choosing by depth before size, or just
  // taking the first, would give red.
  Picture small{2, 2, 32, std::vector<QRgb>(4, qRgb(255, 0, 0))};
  Picture shallow{5, 3, 4, std::vector<QRgb>(15, qRgb(0, 0, 255))};
  Picture deep{5, 3, 24, std::vector<QRgb>(15, qRgb(0, 255, 0))};
  const QImage image = Decoded(IconFile({small, shallow, deep}));
  ASSERT_EQ(image.size(), QSize(5, 3));
  EXPECT_EQ(image.pixel(2, 1), qRgb(0, 255, 0));
}

TEST(IconImageTest, MalformedDataGivesANullImage) {
  const std::string icon(reinterpret_cast<const char*>(kMainIcon), kMainIconSize);
  // Stops one byte short of the whole icon, so even a cut in the last bytes must be refused.
  for (std::size_t length = 0; length < icon.size(); ++length)
    EXPECT_TRUE(DecodeIcon(icon.data(), length).isNull()) << "cut to " << length << " bytes";

  // Works on a copy, so each case differs from the sound icon in one field only.
  auto with = [&](std::size_t at, std::uint32_t value, int bytes) {
    std::string changed = icon;
    for (int i = 0; i < bytes; ++i) changed[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return changed;
  };
  // The 6-byte header and one 16-byte entry come first. The offsets below count from here for the
  // bitmap's own fields, and from the start of the file for the directory's: 18 is the entry's
  // picture offset, 6 + 12.
  const std::size_t header = 22;  // the one directory entry's picture
  const struct {
    const char* what;
    std::string data;
  } cases[] = {
      {"a cursor file", with(2, 2, 2)},
      {"no pictures", with(4, 0, 2)},
      {"a picture past the end", with(18, 4000, 4)},
      {"a compressed bitmap", with(header + 16, 2, 4)},
      {"an odd doubled height", with(header + 8, 63, 4)},
      {"a depth of 16 bits", with(header + 14, 16, 2)},
      {"a negative width", with(header + 4, 0xFFFFFFE0u, 4)},
      {"a palette of 2 colours with pixels past it", with(header + 32, 2, 4)},
  };
  for (const auto& c : cases) EXPECT_TRUE(Decoded(c.data).isNull()) << c.what;
}

}  // namespace
