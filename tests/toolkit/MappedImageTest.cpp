// Images over mappings of their own: the pixels live as long as any image shares them, and a
// write to a shared one leaves the others alone, as with Qt's own images.
#include "toolkit/MappedImage.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <vector>

TEST(MappedImageTest, PixelsOutliveTheImageThatMadeThemAndCopyOnWrite) {
  for (const QSize size : {QSize(20, 10), QSize(300, 300)}) {  // from the heap, and mapped
    QImage shared;
    {
      QImage made = NewPopulatedImage(size.width(), size.height());
      ASSERT_EQ(made.size(), size);
      ASSERT_EQ(made.format(), QImage::Format_RGB32);
      made.fill(Qt::red);
      shared = made;
      made.setPixel(0, 0, qRgb(0, 0, 255));  // detaches: the shared image keeps its red
    }
    EXPECT_EQ(shared.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shared.pixel(size.width() - 1, size.height() - 1), qRgb(255, 0, 0));
    shared.setPixel(size.width() - 1, size.height() - 1, qRgb(0, 255, 0));  // its own now
    EXPECT_EQ(shared.pixel(size.width() - 1, size.height() - 1), qRgb(0, 255, 0));
  }
}

// Rows made present ahead of a paint: their pages are in memory, the pages of the other rows are
// not, and the pixels are untouched.
TEST(MappedImageTest, PopulatesThePagesOfTheRowsAskedForAndNoOthers) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const int width = static_cast<int>(page / 4);  // one page a row
  const int height = 40;
  void* mapping = mmap(nullptr, page * height, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapping, MAP_FAILED);
  const QImage image = ImageOverMapping(static_cast<unsigned char*>(mapping), page * height, width, height);
  const auto present = [&] {
    std::vector<unsigned char> pages(height);
    EXPECT_EQ(mincore(mapping, page * height, pages.data()), 0);
    std::vector<bool> rows;
    for (unsigned char p : pages) rows.push_back(p & 1);
    return rows;
  };
  ASSERT_EQ(present(), std::vector<bool>(height, false));

  PopulateRows(image, 10, 20);
  PopulateRows(image, 35, 60);  // past the last row: up to it
  PopulateRows(image, 5, 5);    // no rows
#ifdef MADV_POPULATE_WRITE
  // Whether the kernel can, asked of it directly on a page of its own: a PopulateRows that does
  // nothing where the kernel could must fail, not skip.
  void* probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(probe, MAP_FAILED);
  const bool kernelCan = madvise(probe, page, MADV_POPULATE_WRITE) == 0;
  munmap(probe, page);
#else
  const bool kernelCan = false;
#endif
  const std::vector<bool> rows = present();
  if (!kernelCan) {
    EXPECT_EQ(rows, std::vector<bool>(height, false)) << "nothing to populate with, nothing populated";
    GTEST_SKIP() << "this kernel cannot populate pages ahead";
  }
  for (int row = 0; row < height; ++row) EXPECT_EQ(rows[row], (row >= 10 && row < 20) || row >= 35) << "row " << row;
  for (int row = 0; row < height; ++row) EXPECT_EQ(image.constScanLine(row)[row % 64], 0) << "row " << row;
}
