/*
 * ByteWriter appends bytes to a vector, either its own or one bound at construction, and builds
 * each wider integer from one-byte or 16-bit writes in the chosen byte order. ByteReader walks a
 * span with a cursor; every read first calls Require, so a short input raises FormatError through
 * ThrowShort before the cursor moves. The free Put and Get functions read or write at a fixed
 * offset and move no cursor.
 */
#include "support/bytes.h"

#include <string>

#include "support/format_error.h"

namespace kelvo {

// Low byte first: 0x1234 is appended as 34 12.
void ByteWriter::U16LE(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32LE(std::uint32_t v) {
    U16LE(static_cast<std::uint16_t>(v));
    U16LE(static_cast<std::uint16_t>(v >> 16));
}

void ByteWriter::U16BE(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v >> 8));
    U8(static_cast<std::uint8_t>(v));
}

// High half first: 0x12345678 is appended as 12 34 56 78.
void ByteWriter::U32BE(std::uint32_t v) {
    U16BE(static_cast<std::uint16_t>(v >> 16));
    U16BE(static_cast<std::uint16_t>(v));
}

void ByteWriter::Raw(std::span<const std::uint8_t> data) { out_->insert(out_->end(), data.begin(), data.end()); }

void ByteWriter::Raw(std::string_view data) { out_->insert(out_->end(), data.begin(), data.end()); }

void ByteReader::ThrowShort(std::size_t count, std::string_view what) const {
    // For example, needing 4 bytes at byte 10 with 2 left gives "unexpected end of data at byte 10
    // while reading a 32-bit value (4 bytes needed, 2 left)".
    throw FormatError("unexpected end of data at byte " + std::to_string(pos_) + " while reading " + std::string(what) +
                      " (" + std::to_string(count) + " bytes needed, " + std::to_string(remaining()) + " left)");
}

std::uint16_t ByteReader::U16BE() {
    Require(2, "a 16-bit value");
    // Each byte is promoted to int before the shift, so the high byte is not lost.
    std::uint16_t v = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
    pos_ += 2;
    return v;
}

std::uint32_t ByteReader::U32BE() {
    // Checking all 4 bytes here keeps a 3-byte tail from moving the cursor by 2 before the second
    // half fails, and names the 32-bit read in the message.
    Require(4, "a 32-bit value");
    std::uint32_t hi = U16BE();
    std::uint32_t lo = U16BE();
    return (hi << 16) | lo;
}

std::span<const std::uint8_t> ByteReader::Raw(std::size_t count) {
    Require(count, "a block of bytes");
    // The result is a view into the reader's bytes, not a copy, so it is valid only while they
    // live.
    auto out = data_.subspan(pos_, count);
    pos_ += count;
    return out;
}

std::string ByteReader::String(std::size_t count) {
    auto raw = Raw(count);
    return std::string(raw.begin(), raw.end());
}

// Going through Raw makes a skip past the end raise like any other read.
void ByteReader::Skip(std::size_t count) { Raw(count); }

// Writes in place without growing the buffer, so `out` must already hold the bytes at `at` and `at
// + 1`.
void PutU16BE(std::span<std::uint8_t> out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v >> 8);
    out[at + 1] = static_cast<std::uint8_t>(v);
}

void PutU32BE(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v) {
    PutU16BE(out, at, static_cast<std::uint16_t>(v >> 16));
    PutU16BE(out, at + 2, static_cast<std::uint16_t>(v));
}

std::uint16_t GetU16BE(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint16_t>((in[at] << 8) | in[at + 1]);
}

std::uint16_t GetU16LE(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

}  // namespace kelvo
