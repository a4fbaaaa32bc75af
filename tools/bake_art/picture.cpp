#include "bake_art/picture.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace mirelo::bake {

void Picture::BleedColours() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a > 0) continue;
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (At(column, row).a > strongest.a) strongest = At(column, row);
                }
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Picture::Paste(const Picture& source, int x, int y, int border) {
    for (int row = -border; row < source.height + border; ++row) {
        for (int column = -border; column < source.width + border; ++column) {
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace mirelo::bake
