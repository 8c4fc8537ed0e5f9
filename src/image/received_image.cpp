/*
 * Strips the 0xFF transfer padding from a received image by trying DecodeImage on the whole bytes,
 * then on prefixes one to three bytes shorter, and reports the decode error of the chosen bytes as
 * text.
 */
#include "image/received_image.h"

#include "image/image_decoder.h"

namespace kelvo {

std::span<const std::uint8_t> WithoutTransferPadding(std::span<const std::uint8_t> received) {
    constexpr std::size_t kMaxPadding = 3;
    for (std::size_t dropped = 0; dropped <= kMaxPadding && dropped <= received.size(); ++dropped) {
        // Only trailing 0xFF bytes count as padding, so any other byte ends the search.
        if (dropped > 0 && received[received.size() - dropped] != 0xFF) break;
        const auto candidate = received.first(received.size() - dropped);
        try {
            DecodeImage(candidate);
            return candidate;
        } catch (const ImageInconsistency&) {
        }
    }
    return received;
}

std::string ReceivedImageProblem(std::span<const std::uint8_t> received) {
    try {
        DecodeImage(WithoutTransferPadding(received));
        return {};
    } catch (const ImageInconsistency& e) {
        return e.what();
    }
}

}  // namespace kelvo
