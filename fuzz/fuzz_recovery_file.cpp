// Feeds arbitrary bytes to the recovery file reader; what it accepts must encode back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/recovery_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const kelvo::RecoveryRecord record = kelvo::DecodeRecovery(std::span(data, size));
        const kelvo::Bytes again = kelvo::EncodeRecovery(record);
        if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    } catch (const kelvo::FormatError&) {
    }
    return 0;
}
