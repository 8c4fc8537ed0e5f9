/*
 * OldRecord is a bounds-checked view over part of the old file. Every read first goes through
 * Require, and a read past the view's end throws a FormatError naming the record and its byte in
 * the whole file. Sub cuts out a nested view whose file offset is the parent's offset plus `at`,
 * so messages from any depth give positions in the file. Text reads a length-prefixed text and
 * cuts it to its field; TextNotingCut adds a note when that cut lost bytes.
 */
#include "project/old_import_record.h"

#include <algorithm>
#include <utility>

#include "support/bytes.h"
#include "support/format_error.h"
#include "support/gbk.h"

namespace kelvo {

OldRecord::OldRecord(std::span<const std::uint8_t> bytes, std::size_t fileOffset, std::string what)
    : bytes_(bytes), fileOffset_(fileOffset), what_(std::move(what)) {}

void OldRecord::Fail(std::string_view problem) const {
    throw FormatError(what_ + " at byte " + std::to_string(fileOffset_) + ": " + std::string(problem));
}

void OldRecord::Require(std::size_t at, std::uint64_t count, std::string_view field) const {
    // Written as two comparisons so that `at + count` is never computed and cannot overflow: a
    // 10-byte view rejects at = 8, count = 4 because 4 > 10 - 8.
    if (at > bytes_.size() || count > bytes_.size() - at) {
        Fail(std::string(field) + " of " + std::to_string(count) + " bytes at offset " + std::to_string(at) +
             " runs past its end (" + std::to_string(bytes_.size()) + " bytes)");
    }
}

std::uint8_t OldRecord::U8(std::size_t at) const {
    Require(at, 1, "a byte");
    return bytes_[at];
}

std::uint16_t OldRecord::U16(std::size_t at) const {
    Require(at, 2, "a 16-bit value");
    return GetU16LE(bytes_, at);
}

std::uint32_t OldRecord::U32(std::size_t at) const {
    Require(at, 4, "a 32-bit value");
    // Little-endian: the bytes 01 02 03 04 give 0x04030201.
    return static_cast<std::uint32_t>(GetU16LE(bytes_, at)) | static_cast<std::uint32_t>(GetU16LE(bytes_, at + 2))
                                                                  << 16;
}

std::span<const std::uint8_t> OldRecord::Bytes(std::size_t at, std::uint64_t count) const {
    Require(at, count, "a block");
    return bytes_.subspan(at, static_cast<std::size_t>(count));
}

OldRecord::FittedText OldRecord::Text(std::size_t lengthAt, std::size_t textAt, std::size_t capacity) const {
    const std::size_t length = U8(lengthAt);
    // Only the bytes that are kept need to lie inside the record; a long stored length alone does
    // not fail.
    const auto bytes = Bytes(textAt, std::min(length, capacity));
    std::string text(bytes.begin(), bytes.end());
    // The stored length is returned with the text, so a caller can tell that nothing was cut.
    if (length <= capacity) return {std::move(text), length};
    // The text runs on past the field: a first byte of a two-byte character at the field's end has
    // its second byte outside, which the stand-in byte marks for the cut.
    text.push_back('\0');
    // With capacity 24 and a stored length of 30, CutGbkText gets 24 text bytes plus the added
    // zero byte.
    return {std::string(CutGbkText(text, capacity)), length};
}

OldRecord OldRecord::Sub(std::size_t at, std::uint64_t length, std::string what) const {
    if (at > bytes_.size() || length > bytes_.size() - at) {
        throw FormatError(what + " at byte " + std::to_string(fileOffset_ + at) + " needs " + std::to_string(length) +
                          " bytes; " + what_ + " ends at byte " + std::to_string(fileOffset_ + bytes_.size()));
    }
    // The cast cannot narrow, because the check above has bounded `length` by the view's size.
    return OldRecord(bytes_.subspan(at, static_cast<std::size_t>(length)), fileOffset_ + at, std::move(what));
}

std::string TextNotingCut(const OldRecord& record, std::size_t lengthAt, std::size_t textAt, std::size_t capacity,
                          OldTextPlace place, std::vector<OldImportNote>& notes) {
    OldRecord::FittedText fitted = record.Text(lengthAt, textAt, capacity);
    // The kept text may be shorter than capacity when the cut falls on a character boundary, so it
    // is compared to the stored length and not to capacity.
    if (fitted.storedLength > fitted.text.size()) {
        notes.push_back(OldImportNote::TextCut(place.field, place.index, fitted.storedLength, fitted.text.size()));
    }
    return std::move(fitted.text);
}

}  // namespace kelvo
