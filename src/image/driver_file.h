#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "support/bytes.h"

namespace kelvo {

// Layout of the driver file: a record count, then fixed-size records.
inline constexpr std::size_t kDriverRecordSize = 32788;
inline constexpr std::size_t kDriverRecordHeaderSize = 20;
inline constexpr std::size_t kDriverDataSize = kDriverRecordSize - kDriverRecordHeaderSize;
inline constexpr std::size_t kMaxDriverRecords = 255;

// The part of a driver record the editor reads; the data area is not interpreted.
struct DriverRecordInfo {
    std::uint8_t protocol = 0;
    std::uint8_t version = 0;
    std::uint16_t blockLength = 0;  // little-endian in the file

    bool operator==(const DriverRecordInfo&) const = default;
};

// Every record's protocol, version and block length, in file order. FormatError when the file
// is empty or shorter than the records its count announces.
std::vector<DriverRecordInfo> ParseDriverFile(std::span<const std::uint8_t> bytes);

// Position of the first record for `protocol`.
std::optional<std::size_t> FindDriverRecord(std::span<const DriverRecordInfo> records, int protocol);

// The protocols the records offer, in record order.
std::vector<std::uint8_t> ProtocolsOf(std::span<const DriverRecordInfo> records);

// A stored protocol list position kept inside a list of `count` entries (unchanged when empty).
std::uint8_t ClampProtocolPosition(std::uint8_t position, std::size_t count);

// A driver file holding `records` (at most 255) with zeroed data areas and reserved bytes.
Bytes WriteDriverFile(std::span<const DriverRecordInfo> records);

}  // namespace kelvo
