#include "jpeg_writer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

void writeJpeg(const Image& image, const std::filesystem::path& path, int quality)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.string().c_str(), "wb"), &std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path.string());

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);   // on failure libjpeg prints the reason and exits
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());

    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);

    // A plain JFIF 1.01 header at 72 dots per inch, as cameras and editors of the day wrote.
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;
    info.X_density = 72;
    info.Y_density = 72;

    // Full colour resolution: thin silkscreen lines on green smear with subsampled chroma.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    // Progressive, in the fewest scans it allows: the DC of all three components, then each
    // component's AC in one scan. Successive-approximation scans would save some 4 KB, but the
    // program would take two thirds longer to decode the photograph at start-up.
    static const jpeg_scan_info kScans[] = {
        {3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}};
    info.scan_info = kScans;
    info.num_scans = 4;

    jpeg_start_compress(&info, TRUE);
    const size_t stride = size_t(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.rgb.data() + size_t(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}
