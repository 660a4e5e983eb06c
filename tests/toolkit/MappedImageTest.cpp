// Images over mappings of their own: the pixels live as long as any image shares them, and a
// write to a shared one leaves the others alone, as with Qt's own images.
#include "toolkit/MappedImage.h"

#include <gtest/gtest.h>

#include <QImage>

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
