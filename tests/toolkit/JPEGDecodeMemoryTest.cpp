// A decode's memory: on this machine, where the kernel may back it with huge pages, and on
// machines unlike this one: pages of 4, 16 and 64 KiB with their huge pages or none, either byte
// order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "toolkit/JPEGDecodeMemory.h"
#include "toolkit/JPEGImage.h"

extern const unsigned char kBoardJpeg[];
extern const unsigned kBoardJpegSize;

namespace {

// The mappings that carry the advice to back them with huge pages ("hg" among the flags that
// /proc/self/smaps writes): where each starts, and its length.
std::map<std::uintptr_t, std::size_t> HugePageAdvisedMappings() {
  std::map<std::uintptr_t, std::size_t> advised;
  FILE* smaps = std::fopen("/proc/self/smaps", "r");
  if (!smaps) return advised;
  unsigned long start = 0, end = 0;
  char line[512];
  while (std::fgets(line, sizeof line, smaps)) {
    unsigned long first = 0, last = 0;
    if (std::sscanf(line, "%lx-%lx ", &first, &last) == 2) {
      start = first, end = last;
    } else if (std::strncmp(line, "VmFlags:", 8) == 0 && std::strstr(line, " hg")) {
      advised[start] = end - start;
    }
  }
  std::fclose(smaps);
  return advised;
}

// The huge page size the kernel tells; 0 where it tells none.
std::size_t SystemHugePage() {
  FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r");
  if (!file) return 0;
  unsigned long size = 0;
  if (std::fscanf(file, "%lu", &size) != 1) size = 0;
  std::fclose(file);
  return size;
}

// Pins the decode's speed: fresh pages cost a process that has just started more than the
// decoding itself, and a huge page comes in one fault where small ones come in hundreds. What
// stays mapped once the photograph is decoded is its rows.
TEST(JPEGDecodeMemoryTest, ThePhotographsRowsLieAtAHugePageInMemoryAdvisedForHugePages) {
  if (SystemHugePage() == 0 || access("/proc/self/smaps", R_OK) != 0)
    GTEST_SKIP() << "this kernel has no transparent huge pages";
  const std::map<std::uintptr_t, std::size_t> before = HugePageAdvisedMappings();
  TJPEGImage photograph;
  photograph.LoadFromMemory(kBoardJpeg, kBoardJpegSize);
  std::map<std::uintptr_t, std::size_t> added = HugePageAdvisedMappings();
  for (const auto& mapping : before) added.erase(mapping.first);
  ASSERT_EQ(added.size(), 1u) << "mappings advised for huge pages that the decode left";
  const auto& [start, length] = *added.begin();
  EXPECT_EQ(start % SystemHugePage(), 0u);
  constexpr std::size_t kRows = 600 * 599 * 4;
  EXPECT_GE(length, kRows);
  EXPECT_LT(length, kRows + static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + 128);
}

struct PlanCase {
  std::size_t page, hugePage, imageBytes, arrayBytes;
  std::size_t alignment;  // of the mapping's start
};

// Whatever the page and huge page sizes, the rows kept and everything given back are whole pages,
// so that each unmapping is taken; the mapping starts at a huge page where there are huge pages
// that its memory fills, the rows are all kept, and the arrays all fit.
TEST(JPEGDecodeMemoryTest, PlansWholePagesForEveryPageSize) {
  constexpr std::size_t KiB = 1024, MiB = 1024 * KiB;
  const std::vector<PlanCase> cases = {
      {4 * KiB, 2 * MiB, 600 * 599 * 4, 1'600'000, 2 * MiB},      // x86-64
      {16 * KiB, 32 * MiB, 600 * 599 * 4, 1'600'000, 16 * KiB},   // arm64, 16 KiB pages: larger than it all
      {64 * KiB, 512 * MiB, 600 * 599 * 4, 1'600'000, 64 * KiB},  // arm64, 64 KiB pages
      {4 * KiB, 0, 600 * 599 * 4, 1'600'000, 4 * KiB},            // no huge pages
      {4 * KiB, 3 * MiB, 600 * 599 * 4, 1'600'000, 4 * KiB},      // not a power of two
      {4 * KiB, 2 * MiB + 1, 600 * 599 * 4, 1'600'000, 4 * KiB},  // not whole pages
      {64 * KiB, 0, 64 * KiB, 0, 64 * KiB},
      {4 * KiB, 2 * MiB, 4 * KiB + 128, 3 * 1024 * KiB, 2 * MiB},
      {4 * KiB, 2 * MiB, 128, 128, 4 * KiB},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << ", huge page " << c.hugePage << ", rows " << c.imageBytes
                                    << ", arrays " << c.arrayBytes);
    const JPEGDecodeMemory::Layout layout = JPEGDecodeMemory::PlanMapping(c.imageBytes, c.arrayBytes, c.page,
                                                                          c.hugePage);
    EXPECT_EQ(layout.alignment, c.alignment);
    EXPECT_EQ(layout.keptBytes % c.page, 0u);
    EXPECT_GE(layout.keptBytes, c.imageBytes);
    EXPECT_LT(layout.keptBytes - c.imageBytes, c.page);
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
