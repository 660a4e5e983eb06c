/*
 * Encodes an RGBA image as a PNG in memory, then writes it out in one go. Pixel rows get their
 * filter bytes, are compressed by zlib into a single IDAT chunk and go between IHDR and IEND, with
 * numbers stored big-endian as PNG requires. A failed compression throws before the file is
 * opened, so an existing file keeps its contents.
 */
#include "png_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

void appendU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void appendChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    appendU32(out, uint32_t(data.size()));
    // Kept as an offset because the inserts below may reallocate, which would invalidate a
    // pointer.
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    appendU32(out, uint32_t(crc32(0, out.data() + typeStart, uInt(out.size() - typeStart))));
}

}   // namespace

void writePng(const RgbaImage& image, const std::filesystem::path& path)
{
    std::vector<uint8_t> header;
    appendU32(header, uint32_t(image.width));
    appendU32(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter set, no interlace

    // Every row starts with its filter type: none.
    const size_t rowBytes = size_t(image.width) * 4;
    std::vector<uint8_t> rows;
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        // `rgba` must hold width * height * 4 bytes; at width 2, row 1 is bytes 8 to 15.
        rows.insert(rows.end(), image.rgba.begin() + long(size_t(y) * rowBytes),
                    image.rgba.begin() + long(size_t(y + 1) * rowBytes));
    }
    // compress2 reads this as the buffer's capacity and overwrites it with the actual length,
    // hence the later resize.
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress " + path.string());
    packed.resize(packedSize);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}
