// A decode's memory on machines unlike this one: pages of 4, 16 and 64 KiB, either byte order.
#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>
#include <cstddef>
#include <cstring>
#include <vector>

#include "toolkit/JPEGDecodeMemory.h"

namespace {

struct PlanCase {
  std::size_t page, imageBytes, arrayBytes;
};

// Whatever the page size, the rows kept and everything given back are whole pages, so that each
// unmapping is taken; the rows are all kept, and the arrays all fit.
TEST(JPEGDecodeMemoryTest, PlansWholePagesForEveryPageSize) {
  constexpr std::size_t KiB = 1024;
  const std::vector<PlanCase> cases = {
      {4 * KiB, 600 * 599 * 4, 1'600'000},
      {16 * KiB, 600 * 599 * 4, 1'600'000},
      {64 * KiB, 600 * 599 * 4, 1'600'000},
      {64 * KiB, 64 * KiB, 0},
      {64 * KiB, 128, 128},
      {4 * KiB, 4 * KiB + 128, 3 * 1024 * KiB},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << ", rows " << c.imageBytes << ", arrays " << c.arrayBytes);
    const JPEGDecodeMemory::Layout layout = JPEGDecodeMemory::PlanMapping(c.imageBytes, c.arrayBytes, c.page);
    EXPECT_EQ(layout.keptBytes % c.page, 0u);
    EXPECT_GE(layout.keptBytes, c.imageBytes);
    EXPECT_LT(layout.keptBytes - c.imageBytes, c.page);
    EXPECT_EQ(layout.alignment % c.page, 0u);
    EXPECT_EQ(layout.mappedBytes % layout.alignment, 0u);
    EXPECT_GE(layout.mappedBytes, c.imageBytes + c.arrayBytes);
    EXPECT_GE(layout.mappedBytes, layout.keptBytes);
  }
}

// libjpeg writes the bytes of each pixel in the order the colour space names; Format_RGB32 reads
// them as a 32-bit 0xffRRGGBB in the machine's order.
TEST(JPEGDecodeMemoryTest, DecodesIntoRGB32InTheMachinesByteOrder) {
  for (QSysInfo::Endian order : {QSysInfo::LittleEndian, QSysInfo::BigEndian}) {
    const J_COLOR_SPACE space = JPEGDecodeMemory::OutputColorSpace(order);
    ASSERT_TRUE(space == JCS_EXT_BGRX || space == JCS_EXT_XRGB);
    // The bytes libjpeg writes for red 0x11, green 0x22, blue 0x33.
    const unsigned char written[2][4] = {{0x33, 0x22, 0x11, 0xff}, {0xff, 0x11, 0x22, 0x33}};
    const unsigned char* bytes = written[space == JCS_EXT_BGRX ? 0 : 1];
    const quint32 read = order == QSysInfo::LittleEndian ? qFromLittleEndian<quint32>(bytes)
                                                         : qFromBigEndian<quint32>(bytes);
    EXPECT_EQ(read & 0xffffff, 0x112233u) << (order == QSysInfo::LittleEndian ? "little" : "big") << " endian";
  }
}

}  // namespace
