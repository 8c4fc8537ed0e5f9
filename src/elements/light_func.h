#pragma once
#include <array>
#include <cstdint>

#include "elements/base.h"
#include "elements/plc_address.h"

namespace kelvo {

// The PLC bit address of a bit element: some protocols number bits through the word they sit in
// (sub-address + 16 x address); protocol 31 uses the module address instead, which the caller
// passes as `namedRegisterCode`.
std::uint16_t BitAddress(int protocol, std::uint16_t address, std::uint8_t subAddress, std::uint16_t namedRegisterCode);

// What the indicator light and the function key share: the symbol byte, the canvas picture
// numbers, the start of the file record and the start of the compiled record.
class CLightFunc : public CBase {
public:
    // Inclusive bounds of a spin control of a property page.
    struct Range {
        std::int64_t min = 0;
        std::int64_t max = 0;
        bool operator==(const Range&) const = default;
    };

    static constexpr int kPictureCount = 66;
    static constexpr int kFirstPicture = 330;
    // Canvas picture numbers: entry i is 330 + i (lamps 330..333, keys 334..393, hand 394..395).
    static constexpr std::array<std::int32_t, kPictureCount> pictureIds = [] {
        std::array<std::int32_t, kPictureCount> ids{};
        for (int i = 0; i < kPictureCount; ++i) ids[static_cast<std::size_t>(i)] = kFirstPicture + i;
        return ids;
    }();

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;
    // The common start: x, y, then station at byte 3 and sub-address at byte 8.
    void BuildCompiled(CompileContext& ctx) override;

    // Sets the position in dots and recomputes the rectangle (the X and Y spins of the page).
    void SetPosition(std::int32_t xDots, std::int32_t yDots);
    // Ranges of the X and Y spins in dots: the element's current size stays on the canvas.
    Range XSpinRange(CanvasSize canvas) const;
    Range YSpinRange(CanvasSize canvas) const;

    std::uint8_t symbol = 0;

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    CLightFunc(ElementKind kind, int protocol) : CBase(kind, protocol) {}
    CLightFunc(const CLightFunc&) = default;
    CLightFunc& operator=(const CLightFunc&) = default;

    // Symbol numbers a file may hold are 0 .. SymbolCount() - 1.
    virtual std::uint8_t SymbolCount() const = 0;
    // `symbol` limited to the valid numbers, so that no table is indexed past its end.
    std::uint8_t SafeSymbol() const;
    // The common fields of the file record, by name.
    void VisitCommonFields(FieldVisitor& visitor);
    void VisitCommonFields(ConstFieldVisitor& visitor) const;
    // Copies what both kinds' screen copy takes from the common part.
    void CopyCommonTo(CLightFunc& copy) const;
    // Sets x and y from a canvas point (rounded half up) and places the element there.
    void PlaceAtCanvasPoint(Point canvasPoint);
};

}  // namespace kelvo
