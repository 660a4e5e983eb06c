// A decode's memory: on this machine, where the kernel may back it with huge pages, and on
// machines unlike this one: pages of 4, 16 and 64 KiB, either byte order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/JPEGDecodeMemory.h"

extern const unsigned char kBoardJpeg[];
extern const unsigned kBoardJpegSize;

namespace {

// The photograph decoded into memory of the decode's own, as the program decodes it.
QImage DecodedBoardPhotograph() {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  JPEGDecodeMemory memory;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, kBoardJpeg, kBoardJpegSize);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JPEGDecodeMemory::OutputColorSpace();
  memory.Install(info);
  jpeg_start_decompress(&info);
  QImage image = memory.OutputImage();
  while (!image.isNull() && info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

// The flags of the mapping that holds address, as /proc/self/smaps writes them ("rd wr mr ...").
std::string MappingFlags(const void* address) {
  FILE* smaps = std::fopen("/proc/self/smaps", "r");
  if (!smaps) return {};
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool inside = false;
  std::string flags;
  char line[512];
  while (flags.empty() && std::fgets(line, sizeof line, smaps)) {
    unsigned long start = 0, end = 0;
    if (std::sscanf(line, "%lx-%lx ", &start, &end) == 2) inside = start <= at && at < end;
    else if (inside && std::strncmp(line, "VmFlags:", 8) == 0) flags = line + 8;
  }
  std::fclose(smaps);
  return flags;
}

// Pins the decode's speed: fresh pages cost a process that has just started more than the
// decoding itself, and a huge page comes in one fault where small ones come in hundreds.
TEST(JPEGDecodeMemoryTest, TheRowsLieAtAHugePageInMemoryAdvisedForHugePages) {
  if (access("/sys/kernel/mm/transparent_hugepage/enabled", R_OK) != 0 || access("/proc/self/smaps", R_OK) != 0)
    GTEST_SKIP() << "this kernel has no transparent huge pages";
  const QImage image = DecodedBoardPhotograph();
  ASSERT_EQ(image.size(), QSize(600, 599));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.constBits()) % (2 * 1024 * 1024), 0u);
  EXPECT_NE(MappingFlags(image.constBits()).find(" hg"), std::string::npos) << MappingFlags(image.constBits());
}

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
