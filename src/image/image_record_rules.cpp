/*
 * Works out how long a compiled record is from its kind. Variable-length kinds also use a count or
 * flags byte inside the record, while fixed kinds return constants.
 */
#include "image/image_record_rules.h"

#include "elements/record_flags.h"

namespace kelvo {
namespace {

constexpr std::size_t kRegisterBase = 11;
constexpr std::size_t kRegisterLimitPair = 8;

}  // namespace

bool IsElementKind(std::uint8_t code) { return code >= 1 && code <= 8; }

std::optional<std::size_t> CompiledRecordSize(ElementKind kind, std::span<const std::uint8_t> r) {
    // Bounded read: a count byte past the image's end yields nullopt instead of a read out of
    // range.
    auto byteAt = [&](std::size_t i) -> std::optional<std::uint8_t> {
        if (i >= r.size()) return std::nullopt;
        return r[i];
    };
    switch (kind) {
        case ElementKind::Chars:
            if (auto n = byteAt(kTextRecordLengthAt)) return kTextRecordTextAt + *n;
            return std::nullopt;
        case ElementKind::Register:
            if (auto flags = byteAt(record_flags::kAt)) {
                std::size_t size = kRegisterBase;
                if (record_flags::Has(*flags, record_flags::kLimits))
                    size += kRegisterLimitPair * (record_flags::Has(*flags, record_flags::kDataMode) ? 2 : 1);
                return size;
            }
            return std::nullopt;
        case ElementKind::Light: return 12;
        case ElementKind::Function:
            // The byte holds twice the glyph count and each slot takes one byte, so a count byte
            // of 6 gives 16 + 3 = 19.
            if (auto n = byteAt(kKeyGlyphCountAt)) return kKeyGlyphsAt + *n / 2;
            return std::nullopt;
        case ElementKind::DoVuzaPic: return 9;
        case ElementKind::Bar: return 20;
        case ElementKind::Tide: return 24;
        case ElementKind::Dynamic:
            if (auto n = byteAt(kDynamicStateCountAt)) return kDynamicFirstStateAt + kDynamicStateSize * *n;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kelvo
