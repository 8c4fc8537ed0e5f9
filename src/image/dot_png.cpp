/*
 * Turns a DotMatrix into PNG bytes with libpng's simplified write API. Pixels expands each dot
 * into a scale by scale block of packed 8-bit RGB in the canvas colours. EncodeDotsPng then calls
 * the encoder twice: once without a buffer to learn the size, and once to write into a buffer of
 * that size.
 */
#include "image/dot_png.h"

#include <png.h>

#include <stdexcept>
#include <string>

#include "elements/painter.h"

namespace kelvo {
namespace {

constexpr int kMaxScale = 16;
constexpr int kChannels = 3;

Bytes Pixels(const DotMatrix& dots, int scale) {
    // Each output pixel maps back to its dot by integer division; with scale 4, a 128-dot row
    // becomes 512 pixels and pixel 7 shows dot 1.
    const std::size_t width = static_cast<std::size_t>(dots.width() * scale);
    Bytes rgb(width * static_cast<std::size_t>(dots.height() * scale) * kChannels);
    std::size_t at = 0;
    for (int y = 0; y < dots.height() * scale; ++y) {
        for (int x = 0; x < dots.width() * scale; ++x) {
            const Color c = dots.At(x / scale, y / scale) ? kDotOn : kDotOff;
            rgb[at++] = c.r;
            rgb[at++] = c.g;
            rgb[at++] = c.b;
        }
    }
    return rgb;
}

}  // namespace

Bytes EncodeDotsPng(const DotMatrix& dots, int scale) {
    // The scale is checked before any buffer is sized, which bounds the image at 16 times the
    // panel in each direction.
    if (scale < 1 || scale > kMaxScale) {
        throw std::invalid_argument("the scale " + std::to_string(scale) + " is not 1 to 16");
    }
    const Bytes rgb = Pixels(dots, scale);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(dots.width() * scale);
    image.height = static_cast<png_uint_32>(dots.height() * scale);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer the encoder writes nothing and only stores the needed byte count in size.
    // A row stride of 0 means rows are packed with no padding.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("PNG encoder: ") + image.message);
    }
    Bytes png(size);
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("PNG encoder: ") + image.message);
    }
    // The second call reports the bytes actually written, which may be fewer than the first
    // estimate, so the buffer is trimmed.
    png.resize(size);
    return png;
}

}  // namespace kelvo
