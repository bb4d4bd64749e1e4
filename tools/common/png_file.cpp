// PNG reading and writing through libpng's simplified interface, and
// shrinking a picture by whole blocks.
#include "png_file.h"

#include <png.h>

namespace vxtest {

// The pixels are packed 8-bit RGB with row stride 0, which libpng takes as w × 3 bytes. rgb must
// hold at least w × h × 3 bytes, and a failed write returns false.
bool writePNG(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// libpng converts any stored format to 8-bit RGB. On failure, w and h are left unchanged, though
// rgb may already have been resized.
bool readPNG(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) return false;
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    return true;
}

std::vector<uint8_t> cropAndShrink(const std::vector<uint8_t>& rgb, int stride, int x, int y,
                                   int w, int h, int factor) {
    // Each output pixel is the rounded mean of a factor × factor block of the crop at (x, y). Rows
    // and columns left over when w or h does not divide evenly are dropped. For factor 2, the
    // values 1, 2, 2 and 2 sum to 7, giving (7 + 2) / 4 = 2.
    const int ow = w / factor, oh = h / factor, n = factor * factor;
    std::vector<uint8_t> out(static_cast<size_t>(ow) * oh * 3);
    for (int oy = 0; oy < oh; ++oy)
        for (int ox = 0; ox < ow; ++ox)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += rgb[(static_cast<size_t>(y + oy * factor + dy) * stride + x + ox * factor + dx) * 3 + c];
                out[(static_cast<size_t>(oy) * ow + ox) * 3 + c] = static_cast<uint8_t>((sum + n / 2) / n);
            }
    return out;
}

}  // namespace vxtest
