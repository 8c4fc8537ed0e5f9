/*
 * Reads and writes the driver file: one count byte, then that many records of kDriverRecordSize
 * bytes. Of each record only the first four bytes are used: protocol, version, and a little-endian
 * 16-bit block length. ParseDriverFile and WriteDriverFile mirror that layout. The other functions
 * work on the parsed list, and list positions stand for record positions in the file.
 */
#include "image/driver_file.h"

#include <stdexcept>
#include <string>

#include "support/format_error.h"

namespace kelvo {

std::vector<DriverRecordInfo> ParseDriverFile(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        throw FormatError("the driver file is empty; it has no record count", {MessageId::DriverFileEmpty, {}});
    }
    const std::size_t count = bytes[0];
    // For example, a count of 2 needs 1 + 2 * 32788 = 65577 bytes. Bytes past the announced
    // records are ignored, and a count of 0 gives an empty list.
    const std::size_t needed = 1 + count * kDriverRecordSize;
    if (bytes.size() < needed) {
        throw FormatError("the driver file announces " + std::to_string(count) + " records (" + std::to_string(needed) +
                              " bytes) but holds " + std::to_string(bytes.size()) + " bytes",
                          {MessageId::DriverFileShort, {std::to_string(count), std::to_string(bytes.size())}});
    }
    std::vector<DriverRecordInfo> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 1 + i * kDriverRecordSize;
        records.push_back({bytes[at], bytes[at + 1], GetU16LE(bytes, at + 2)});
    }
    return records;
}

std::optional<std::size_t> FindDriverRecord(std::span<const DriverRecordInfo> records, int protocol) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Returns the first match, so a later record with the same protocol is never found.
        if (records[i].protocol == protocol) return i;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> ProtocolsOf(std::span<const DriverRecordInfo> records) {
    std::vector<std::uint8_t> protocols;
    for (const auto& r : records) protocols.push_back(r.protocol);
    return protocols;
}

std::uint8_t ClampProtocolPosition(std::uint8_t position, std::size_t count) {
    // An empty list returns the position unchanged; otherwise a position past the end becomes the
    // last entry, so position 5 in a list of 3 becomes 2.
    if (count == 0 || position < count) return position;
    return static_cast<std::uint8_t>(count - 1);
}

Bytes WriteDriverFile(std::span<const DriverRecordInfo> records) {
    // The count must fit the file's single count byte.
    if (records.size() > kMaxDriverRecords) {
        throw std::invalid_argument("a driver file holds at most 255 records, not " + std::to_string(records.size()));
    }
    Bytes out(1 + records.size() * kDriverRecordSize, 0);
    out[0] = static_cast<std::uint8_t>(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t at = 1 + i * kDriverRecordSize;
        out[at] = records[i].protocol;
        out[at + 1] = records[i].version;
        // The block length is written low byte first, matching GetU16LE in ParseDriverFile. The
        // rest of each record stays zero from the buffer's initialisation.
        out[at + 2] = static_cast<std::uint8_t>(records[i].blockLength);
        out[at + 3] = static_cast<std::uint8_t>(records[i].blockLength >> 8);
    }
    return out;
}

}  // namespace kelvo
