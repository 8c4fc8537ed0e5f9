#pragma once
// Builds old project files (".olp") byte by byte for the import tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"

namespace kelvo::testing {

// A block of little-endian fields at fixed offsets, zero elsewhere.
class OldBlock {
public:
    explicit OldBlock(std::size_t size) : bytes_(size, 0) {}

    OldBlock& U8(std::size_t at, std::uint8_t v) {
        Grow(at + 1);
        bytes_[at] = v;
        return *this;
    }
    OldBlock& U16(std::size_t at, std::uint16_t v) {
        U8(at, static_cast<std::uint8_t>(v));
        return U8(at + 1, static_cast<std::uint8_t>(v >> 8));
    }
    OldBlock& U32(std::size_t at, std::uint32_t v) {
        U16(at, static_cast<std::uint16_t>(v));
        return U16(at + 2, static_cast<std::uint16_t>(v >> 16));
    }
    // A length byte at `at`, the text after it.
    OldBlock& Text(std::size_t at, std::string_view text) {
        U8(at, static_cast<std::uint8_t>(text.size()));
        return Raw(at + 1, text);
    }
    OldBlock& Raw(std::size_t at, std::string_view data) {
        for (std::size_t i = 0; i < data.size(); ++i) U8(at + i, static_cast<std::uint8_t>(data[i]));
        return *this;
    }
    OldBlock& Raw(std::size_t at, const Bytes& data) {
        for (std::size_t i = 0; i < data.size(); ++i) U8(at + i, data[i]);
        return *this;
    }

    const Bytes& bytes() const { return bytes_; }
    operator const Bytes&() const { return bytes_; }

private:
    void Grow(std::size_t size) {
        if (bytes_.size() < size) bytes_.resize(size, 0);
    }
    Bytes bytes_;
};

// Old element kinds and their fixed record lengths.
namespace old_kind {
constexpr std::uint8_t kText = 1, kRegister = 2, kLight = 3, kFunction = 4, kTrend = 5, kBar = 6, kPicture = 7,
                       kDynamic = 8;
}  // namespace old_kind

inline std::size_t OldFixedLength(std::uint8_t kind) {
    switch (kind) {
        case old_kind::kText: return 39;
        case old_kind::kRegister: return 51;
        case old_kind::kLight: return 31;
        case old_kind::kFunction: return 41;
        case old_kind::kTrend: return 56;
        case old_kind::kBar: return 52;
        default: return 26;
    }
}

// An element record of a fixed-length kind at (x, y) canvas pixels; the caller sets the rest.
inline OldBlock OldElement(std::uint8_t kind, std::uint32_t x = 0, std::uint32_t y = 0) {
    OldBlock b(OldFixedLength(kind));
    b.U32(0, x).U32(4, y).U8(10, kind);
    return b;
}

inline OldBlock OldTextElement(std::uint32_t x, std::uint32_t y, std::string_view text) {
    OldBlock b = OldElement(old_kind::kText, x, y);
    b.Text(14, text);
    return b;
}

// A picture record around a complete bitmap file.
inline OldBlock OldPictureElement(std::uint32_t x, std::uint32_t y, const Bytes& bitmapFile) {
    OldBlock b = OldElement(old_kind::kPicture, x, y);
    b.U32(22, static_cast<std::uint32_t>(bitmapFile.size())).Raw(26, bitmapFile);
    return b;
}

// A dynamic text record with one 25-byte slot per state text.
inline OldBlock OldDynamicElement(std::uint32_t x, std::uint32_t y, const std::vector<std::string>& states) {
    OldBlock b(35 + 25 * states.size());
    b.U32(0, x).U32(4, y).U8(10, old_kind::kDynamic).U8(27, static_cast<std::uint8_t>(states.size()));
    for (std::size_t i = 0; i < states.size(); ++i) b.Text(31 + 25 * i, states[i]);
    return b;
}

// A bitmap file: 14-byte file header, 40-byte information header, colour table, rows as given
// (each row already padded to 4 bytes). `height` negative means rows stored top first.
inline Bytes BitmapFile(int width, int height, int bitCount, const Bytes& colourTable, const Bytes& rows) {
    const std::size_t pixelOffset = 14 + 40 + colourTable.size();
    OldBlock b(pixelOffset);
    b.Raw(0, std::string_view("BM"))
        .U32(2, static_cast<std::uint32_t>(pixelOffset + rows.size()))
        .U32(10, static_cast<std::uint32_t>(pixelOffset))
        .U32(14, 40)
        .U32(18, static_cast<std::uint32_t>(width))
        .U32(22, static_cast<std::uint32_t>(height))
        .U16(26, 1)
        .U16(28, static_cast<std::uint16_t>(bitCount))
        .U32(34, static_cast<std::uint32_t>(rows.size()))
        .Raw(54, colourTable)
        .Raw(pixelOffset, rows);
    return b.bytes();
}

// Colour table entries (blue, green, red, 0).
inline const Bytes kBlackWhite = {0, 0, 0, 0, 255, 255, 255, 0};

// An old project file: the 80-byte header, screens with their element records, alarm text slots.
class OldFileBuilder {
public:
    // Header offsets.
    static constexpr std::size_t kProtocolCode = 13, kCommStation = 17, kInitialScreen = 21, kPassword = 25,
                                 kAlarmCount = 29, kAlarmStation = 33, kAlarmCoil = 41, kBaud = 45, kParity = 46,
                                 kDataBits = 47, kStopBits = 48, kPanelFlags = 49, kPlcStation = 50,
                                 kControlRegister = 58, kSaverDelay = 67, kSaverFlag = 71, kSaverScreen = 72,
                                 kScreenCount = 76;

    OldFileBuilder() : header_(80) { header_.U8(0, 3).Raw(1, std::string_view("OLP")).U8(kProtocolCode, 14); }

    OldBlock& header() { return header_; }

    OldFileBuilder& Screen(std::uint16_t number, std::string_view description = "", std::uint16_t up = 0,
                           std::uint16_t down = 0) {
        OldBlock s(57);
        s.U16(0, number).U8(2, static_cast<std::uint8_t>(description.size())).Raw(5, description);
        s.U16(45, up).U16(47, down);
        screens_.push_back({s.bytes(), {}});
        return *this;
    }
    // Adds an element record to the last screen.
    OldFileBuilder& Element(const Bytes& record) {
        if (screens_.empty()) Screen(1);
        screens_.back().elements.push_back(record);
        return *this;
    }
    OldFileBuilder& AlarmText(std::string_view text) {
        alarms_.push_back(std::string(text));
        return *this;
    }

    Bytes Build() const {
        OldBlock h = header_;
        h.U16(kScreenCount, static_cast<std::uint16_t>(screens_.size()));
        h.U8(kAlarmCount, static_cast<std::uint8_t>(alarms_.size()));
        Bytes out = h.bytes();
        for (const auto& s : screens_) {
            OldBlock sh(57);
            sh.Raw(0, s.header).U16(53, static_cast<std::uint16_t>(s.elements.size()));
            out.insert(out.end(), sh.bytes().begin(), sh.bytes().end());
            for (const auto& e : s.elements) out.insert(out.end(), e.begin(), e.end());
        }
        for (const auto& a : alarms_) {
            OldBlock slot(25);
            slot.Text(0, a);
            out.insert(out.end(), slot.bytes().begin(), slot.bytes().end());
        }
        return out;
    }

private:
    struct OldScreen {
        Bytes header;
        std::vector<Bytes> elements;
    };
    OldBlock header_;
    std::vector<OldScreen> screens_;
    std::vector<std::string> alarms_;
};

}  // namespace kelvo::testing
