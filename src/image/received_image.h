#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace kelvo {

// The image a panel received, without the 0xFF bytes the transfer adds to reach a multiple of
// 4: the longest prefix, dropping at most three trailing 0xFF bytes, that DecodeImage accepts.
// When none does, the bytes as they came, so that the check names what is wrong with them.
std::span<const std::uint8_t> WithoutTransferPadding(std::span<const std::uint8_t> received);

// Why a received image would not work on the panel (the image check of DecodeImage, after the
// transfer padding); empty when it holds together. A panel refuses such an image and keeps none.
std::string ReceivedImageProblem(std::span<const std::uint8_t> received);

}  // namespace kelvo
