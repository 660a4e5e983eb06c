#pragma once
// Makes small JPEG streams in memory with libjpeg, for the picture tests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace jpeg_maker {

struct Options {
  int width = 16, height = 16;
  int components = 3;
  J_COLOR_SPACE colorSpace = JCS_RGB;
  bool progressive = false;           // libjpeg's standard progression (about 10 scans)
  std::vector<jpeg_scan_info> scans;  // a scan script of our own, if not empty
};

// A progressive scan script with 1 + components * bands scans: one interleaved DC scan, then
// for each component the AC coefficients 1 to 63 in `bands` spectral bands (bands <= 63).
inline std::vector<jpeg_scan_info> SpectralScans(int components, int bands) {
  std::vector<jpeg_scan_info> scans;
  jpeg_scan_info dc{};
  dc.comps_in_scan = components;
  for (int c = 0; c < components; ++c) dc.component_index[c] = c;
  scans.push_back(dc);
  for (int c = 0; c < components; ++c) {
    for (int b = 0; b < bands; ++b) {
      jpeg_scan_info ac{};
      ac.comps_in_scan = 1;
      ac.component_index[0] = c;
      ac.Ss = 1 + b;
      ac.Se = b == bands - 1 ? 63 : 1 + b;
      scans.push_back(ac);
    }
  }
  return scans;
}

// The image is a smooth gradient, so that every scan carries some data.
inline std::string Make(const Options& options) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(options.width);
  info.image_height = static_cast<JDIMENSION>(options.height);
  info.input_components = options.components;
  info.in_color_space = options.colorSpace;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (options.progressive) jpeg_simple_progression(&info);
  if (!options.scans.empty()) {
    info.scan_info = options.scans.data();
    info.num_scans = static_cast<int>(options.scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(options.width) * options.components);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < options.width; ++x)
      for (int c = 0; c < options.components; ++c)
        row[x * options.components + c] = static_cast<JSAMPLE>(
            (x * 255 / options.width + c * 60 + info.next_scanline * 7) & 0xFF);
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string result(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return result;
}

// Counts the start-of-scan markers of a stream.
inline int CountScans(const std::string& jpeg) {
  int scans = 0;
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xDA) ++scans;
  return scans;
}

}  // namespace jpeg_maker
