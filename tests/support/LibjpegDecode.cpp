/*
 * Decodes a JPEG stream held in memory into a QImage, with libjpeg writing each scanline straight
 * into the image's own row.
 */
#include "support/LibjpegDecode.h"

#include <QSysInfo>
#include <cstdio>

#include <jpeglib.h>

QImage DecodeWithLibjpeg(const unsigned char* data, std::size_t size) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Format_RGB32 is 0xffRRGGBB in the machine's own byte order.
  info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  // The output width and height are final only after this call, so the image cannot be allocated
  // earlier.
  jpeg_start_decompress(&info);
  QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  while (info.output_scanline < info.output_height) {
    // libjpeg advances output_scanline with every row it delivers, which makes it both the loop's
    // counter and the row to fill.
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}
