#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

using Bytes = std::vector<std::uint8_t>;

// Appends integers in a fixed byte order; the project file is little-endian, the image big-endian.
class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(Bytes& target) : out_(&target) {}

    void U8(std::uint8_t v) { out_->push_back(v); }
    void U16LE(std::uint16_t v);
    void U32LE(std::uint32_t v);
    void U16BE(std::uint16_t v);
    void U32BE(std::uint32_t v);
    void Raw(std::span<const std::uint8_t> data);
    void Raw(std::string_view data);
    void Zeros(std::size_t count) { out_->insert(out_->end(), count, 0); }

    const Bytes& bytes() const { return *out_; }
    Bytes Take() { return std::move(*out_); }
    std::size_t size() const { return out_->size(); }

private:
    Bytes own_;
    Bytes* out_ = &own_;
};

// Reads integers from a byte span; a read past the end raises FormatError naming what was read.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    // The little-endian reads are inline: a project file is read a byte at a time.
    std::uint8_t U8() {
        Require(1, "a byte");
        return data_[pos_++];
    }
    std::uint16_t U16LE() {
        Require(2, "a 16-bit value");
        const auto v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t U32LE() {
        Require(4, "a 32-bit value");
        const std::uint32_t v = data_[pos_] | (data_[pos_ + 1] << 8) | (data_[pos_ + 2] << 16) |
                                (static_cast<std::uint32_t>(data_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    std::uint16_t U16BE();
    std::uint32_t U32BE();
    std::span<const std::uint8_t> Raw(std::size_t count);
    std::string String(std::size_t count);
    void Skip(std::size_t count);
    // Raises unless `count` more bytes are there; guards allocations driven by counts in the input.
    void Require(std::size_t count, std::string_view what) const {
        if (count > remaining()) ThrowShort(count, what);
    }

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    [[noreturn]] void ThrowShort(std::size_t count, std::string_view what) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Writes into a buffer at a fixed position (image records are filled field by field).
void PutU16BE(std::span<std::uint8_t> out, std::size_t at, std::uint16_t v);
void PutU32BE(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v);
std::uint16_t GetU16BE(std::span<const std::uint8_t> in, std::size_t at);
std::uint16_t GetU16LE(std::span<const std::uint8_t> in, std::size_t at);

}  // namespace kelvo
