// PNG reading and writing through libpng's simplified interface.
#include "png_file.h"

#include <png.h>

namespace vxtest {

bool writePNG(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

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

}  // namespace vxtest
