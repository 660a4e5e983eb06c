#pragma once
#include <QSysInfo>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

class QImage;

// The memory of one JPEG decode: the decoded rows and, for a progressive stream, its whole-image
// coefficient arrays lie in one mapping that the kernel may back with huge pages. A progressive
// picture of a few hundred thousand pixels touches some 900 fresh pages, and in a process that
// has just started, faulting them in one by one costs more than the decoding itself.
class JPEGDecodeMemory {
 public:
  JPEGDecodeMemory() = default;
  ~JPEGDecodeMemory();
  JPEGDecodeMemory(const JPEGDecodeMemory&) = delete;
  JPEGDecodeMemory& operator=(const JPEGDecodeMemory&) = delete;

  // After jpeg_create_decompress: takes over libjpeg's block arrays. The mapping is made when
  // libjpeg realizes them, in jpeg_start_decompress.
  void Install(jpeg_decompress_struct& info);
  // After jpeg_start_decompress: the image (QImage::Format_RGB32) that the rows decode into. It
  // keeps its part of the mapping when this object is gone; the coefficient arrays' part is given
  // back then.
  QImage OutputImage();
  // The colour space libjpeg writes QImage::Format_RGB32 pixels in, on a machine of this byte order.
  static J_COLOR_SPACE OutputColorSpace(QSysInfo::Endian order = QSysInfo::ByteOrder);

  // Where the parts of a decode's mapping lie for a page size: the rows first, kept in whole
  // pages once the decode is done, then the coefficient arrays, given back.
  struct Layout {
    std::size_t keptBytes;    // the rows, in whole pages
    std::size_t mappedBytes;  // all of it, in whole units of the alignment
    std::size_t alignment;    // of the mapping's start: a huge page, or a page where pages are larger
  };
  // hugePageSize 0: the system has none. Where huge pages are larger than the decode's memory, or
  // the size is not one a kernel would tell, the mapping is aligned to a page.
  static Layout PlanMapping(std::size_t imageBytes, std::size_t arrayBytes, std::size_t pageSize,
                            std::size_t hugePageSize);

 private:
  struct BlockArray;
  static jvirt_barray_ptr RequestBlockArray(j_common_ptr info, int pool, boolean preZero, JDIMENSION blocksPerRow,
                                            JDIMENSION rowCount, JDIMENSION maxAccess);
  static void RealizeArrays(j_common_ptr info);
  static JBLOCKARRAY AccessBlockArray(j_common_ptr info, jvirt_barray_ptr array, JDIMENSION startRow,
                                      JDIMENSION rowCount, boolean writable);
  void Map(j_decompress_ptr info);

  void (*FRealizeOthers)(j_common_ptr) = nullptr;
  BlockArray* FArrays = nullptr;
  unsigned char* FBase = nullptr;
  std::size_t FSize = 0, FImageBytes = 0, FKeptBytes = 0;
  int FWidth = 0, FHeight = 0;
  bool FImageHandedOut = false;
};
