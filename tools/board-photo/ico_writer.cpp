/*
 * Builds a complete single-image icon file in memory and writes it out in one go. The sizes and
 * the offset are computed first because the headers come before the data they describe. Directory,
 * bitmap header, palette, colour rows and mask rows must then be appended in exactly that order.
 * The icon must hold size * size entries in both pixel vectors, as nothing checks this.
 */
#include "ico_writer.h"

#include <fstream>
#include <stdexcept>

namespace {

// Multi-byte values are split by shifts, so the output does not depend on the byte order of the
// machine.
class LittleEndianBytes {
public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v)
    {
        u8(uint8_t(v & 0xff));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(uint16_t(v & 0xffff));
        u16(uint16_t(v >> 16));
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Bitmap rows are padded to whole 32-bit words.
uint32_t rowBytes(int width, int bitsPerPixel) { return uint32_t((width * bitsPerPixel + 31) / 32 * 4); }

}   // namespace

void writeIco(const IndexedIcon& icon, const std::filesystem::path& path)
{
    const int size = icon.size;
    // At size 32 a colour row takes 16 bytes and a mask row 4, so pixelBytes is 16 * 32 + 4 * 32 =
    // 640.
    const uint32_t colourRow = rowBytes(size, 4);
    const uint32_t maskRow = rowBytes(size, 1);
    const uint32_t headerSize = 40;
    const uint32_t paletteSize = 16 * 4;
    const uint32_t pixelBytes = colourRow * uint32_t(size) + maskRow * uint32_t(size);
    const uint32_t imageOffset = 6 + 16;   // after the directory and its single entry

    LittleEndianBytes out;
    // Icon directory with one entry.
    out.u16(0);
    out.u16(1);   // type: icon
    out.u16(1);   // image count
    // A size of 256 wraps to 0 here, which is how the format denotes 256.
    out.u8(uint8_t(size));
    out.u8(uint8_t(size));
    out.u8(16);   // colours
    out.u8(0);
    out.u16(1);   // planes
    out.u16(4);   // bits per pixel
    out.u32(headerSize + paletteSize + pixelBytes);
    out.u32(imageOffset);

    // Bitmap header: the height counts the colour image and the mask together.
    out.u32(headerSize);
    out.u32(uint32_t(size));
    out.u32(uint32_t(size * 2));
    out.u16(1);
    out.u16(4);
    out.u32(0);   // uncompressed
    out.u32(pixelBytes);
    out.u32(0);
    out.u32(0);
    out.u32(16);
    out.u32(0);

    for (const Rgb8& colour : icon.palette) {
        // Palette entries are stored blue first, with a fourth reserved byte.
        out.u8(colour.b);
        out.u8(colour.g);
        out.u8(colour.r);
        out.u8(0);
    }

    // Both bitmaps are stored bottom row first.
    for (int y = size - 1; y >= 0; --y) {
        const uint8_t* row = icon.indices.data() + size_t(y) * size_t(size);
        // Two pixels share a byte, the left one in the high half, so indices must stay below 16.
        // An odd width leaves the last low half zero.
        for (int x = 0; x < size; x += 2)
            out.u8(uint8_t((row[x] << 4) | (x + 1 < size ? row[x + 1] : 0)));
        for (uint32_t pad = uint32_t((size + 1) / 2); pad < colourRow; ++pad)
            out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        for (uint32_t byte = 0; byte < maskRow; ++byte) {
            uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                int x = int(byte) * 8 + bit;
                // The highest bit is the leftmost pixel, and a set bit means transparent. Bits
                // past the width stay zero as padding.
                if (x < size && icon.transparent[size_t(y) * size_t(size) + size_t(x)])
                    bits |= uint8_t(0x80 >> bit);
            }
            out.u8(bits);
        }
    }

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.bytes().data()), std::streamsize(out.bytes().size()));
    // A failed open also leaves the stream in a failed state, so this one check covers it too.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}
