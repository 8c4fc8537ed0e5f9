#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/old_import_note.h"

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
    // A text field: a length byte at `lengthAt`, the GBK text at `textAt` in a field of `capacity`
    // bytes. A length past `capacity` is damage of that field only: the text is cut to the field,
    // at a character boundary.
    struct FittedText {
        std::string text;
        std::size_t storedLength = 0;  // the length byte; above text.size() when the text was cut
    };
    FittedText Text(std::size_t lengthAt, std::size_t textAt, std::size_t capacity) const;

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

// Which text a field holds, for a note: the field and, for a state or alarm text, its number.
struct OldTextPlace {
    OldTextField field = OldTextField::Text;
    std::size_t index = 0;
};

// OldRecord::Text; a cut is added to `notes`.
std::string TextNotingCut(const OldRecord& record, std::size_t lengthAt, std::size_t textAt, std::size_t capacity,
                          OldTextPlace place, std::vector<OldImportNote>& notes);

// A text slot: the length byte at `at`, the text right after it.
inline std::string SlotTextNotingCut(const OldRecord& record, std::size_t at, std::size_t capacity, OldTextPlace place,
                                     std::vector<OldImportNote>& notes) {
    return TextNotingCut(record, at, at + 1, capacity, place, notes);
}

}  // namespace kelvo
