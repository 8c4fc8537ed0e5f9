// Feeds arbitrary bytes to the download image decoder behind kelvo-cli inspect.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const kelvo::DecodedImage image = kelvo::DecodeImage(std::span(data, size));
        // An accepted image accounts for every byte, region by region.
        const kelvo::ImageLayout& l = image.layout;
        if (l.alarmList.end() != size || l.records.offset != l.directory.end()) std::abort();
        for (const auto& screen : image.screens) {
            for (const auto& e : screen.elements) {
                if (e.offset + e.size > size) std::abort();
            }
        }
    } catch (const kelvo::ImageInconsistency&) {
    }
    return 0;
}
