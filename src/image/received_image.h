#pragma once
#include <cstdint>
#include <span>

namespace kelvo {

// The image a panel received, without the 0xFF bytes the transfer adds to reach a multiple of
// 4: the longest prefix, dropping at most three trailing 0xFF bytes, that DecodeImage accepts.
// When none does, the bytes as they came, so that the check names what is wrong with them.
std::span<const std::uint8_t> WithoutTransferPadding(std::span<const std::uint8_t> received);

}  // namespace kelvo
