// Feeds arbitrary bytes to the driver file reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/driver_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto records = kelvo::ParseDriverFile(std::span(data, size));
        // An accepted file must hold exactly as many records as its first byte. Each record's
        // protocol must lead back to a record with that protocol.
        if (records.size() != data[0]) std::abort();
        for (const auto& r : records) {
            const auto found = kelvo::FindDriverRecord(records, r.protocol);
            if (!found || records[*found].protocol != r.protocol) std::abort();
        }
        // Uses the second byte, or 0, as a position; only that clamping returns is checked.
        // FormatError means the input was rejected.
        kelvo::ClampProtocolPosition(size > 1 ? data[1] : 0, records.size());
    } catch (const kelvo::FormatError&) {
    }
    return 0;
}
