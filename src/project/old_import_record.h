#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvo {

// A piece of an old project file (the whole file, its header, a screen header, one element
// record, an alarm slot): little-endian fields at fixed offsets. Every read is checked against
// the piece, so corrupt counts and lengths end in a FormatError, never in a read past the file.
class OldRecord {
public:
    // `fileOffset` is where the piece starts in the old file; `what` names it in error texts.
    OldRecord(std::span<const std::uint8_t> bytes, std::size_t fileOffset, std::string what);

    std::uint8_t U8(std::size_t at) const;
    std::uint16_t U16(std::size_t at) const;
    std::uint32_t U32(std::size_t at) const;
    std::span<const std::uint8_t> Bytes(std::size_t at, std::uint64_t count) const;
    // A text slot: a length byte at `at`, then at most `capacity` bytes of GBK text.
    std::string SlotText(std::size_t at, std::size_t capacity) const;

    // The part [at, at + length) as a piece of its own; refused when it runs past this piece.
    OldRecord Sub(std::size_t at, std::uint64_t length, std::string what) const;

    std::size_t size() const { return bytes_.size(); }
    std::size_t fileOffset() const { return fileOffset_; }
    const std::string& what() const { return what_; }

    // Throws FormatError naming this piece and where it starts.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Require(std::size_t at, std::uint64_t count, std::string_view field) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t fileOffset_ = 0;
    std::string what_;
};

}  // namespace kelvo
