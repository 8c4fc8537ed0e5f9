// The rules of the dynamic text's property page and state table.
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "elements/dynamic.h"
#include "elements/plc_address.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

constexpr int kMaxValueBits = 16;

std::string FormatValue(std::int32_t value, int mode) {
    char buffer[16];
    // Hexadecimal shows the 32-bit pattern, as "%x" would.
    auto result = mode == 0 ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint32_t>(value), 16)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::size_t SlotOfRow(int row, int column) {
    if (row < 1 || row > static_cast<int>(CDynamic::kSlotCount) || column < 0 || column > 1) {
        throw std::out_of_range("no state-table cell at row " + std::to_string(row) + ", column " +
                                std::to_string(column));
    }
    return static_cast<std::size_t>(row - 1);
}

}  // namespace

CDynamic::ValueLimits CDynamic::StateValueLimits(const ProtocolContext& ctx) const {
    // Protocol 31 compares a named variable as a 16-bit word, on filling the page as after a change:
    // a narrower range on filling would refuse values that the next change accepts.
    int bits = kMaxValueBits;
    if (!ctx.traits().namedVariables) {
        bits = std::min((AreaCode(ctx, area, AreaList::kWords) & 0x0F) * 8, kMaxValueBits);
    }
    const std::int32_t span = std::int32_t{1} << bits;
    const std::int32_t s = signedValue ? 1 : 0;
    ValueLimits limits;
    limits.high = span / (s + 1) - 1;
    limits.low = -s * span / (s + 1);
    // An area without a width leaves no room for a signed value; keep the range non-empty.
    limits.high = std::max(limits.high, limits.low);
    return limits;
}

void CDynamic::ClampValues(int newMode, std::int32_t high, std::int32_t low) {
    const std::size_t slots = CompleteSlots();
    for (std::size_t i = 0; i < slots; ++i) {
        if (values[i] == 0 && texts[i].empty()) continue;
        std::int32_t v = values[i];
        if (v > high) v = high;
        if (v < low) v = low;
        values[i] = v;
        valueTexts[i] = FormatValue(v, newMode);
    }
}

void CDynamic::ApplyValueLimits(const ProtocolContext& ctx) {
    const ValueLimits limits = StateValueLimits(ctx);
    ClampValues(mode, limits.high, limits.low);
}

void CDynamic::ChangeMode(int newMode) {
    SetMode(newMode, 0);
    if (newMode == 0) signedValue = 0;
    ClampValues(newMode, 65535, 0);
}

void CDynamic::UpdateNamedRegister(const ProtocolContext& ctx) {
    if (!ctx.traits().namedVariables) return;
    namedRegisterType = NamedVariableType(ctx, area, subType, AreaList::kWords);
    subAddress = NamedVariableNumber(ctx, area, subType, AreaList::kWords);
    namedRegisterCode = ModuleAddress(ModuleName(ctx, area, AreaList::kWords), address);
}

PositionLimits CDynamic::PositionLimitsOn(CanvasSize canvas) const {
    return PositionBoxLimits(canvas, PixelsToDots(rect.right - rect.left), PixelsToDots(rect.bottom - rect.top));
}

void CDynamic::SetPosition(int xDots, int yDots) {
    x = xDots;
    y = yDots;
    PlaceAtPosition();
}

bool CDynamic::SetDoubleSize(bool on, CanvasSize canvas) {
    doubleSize = on ? 1 : 0;
    return Reposition(canvas);
}

int CDynamic::EditableColumn(int row, int column) const {
    const std::size_t slot = SlotOfRow(row, column);
    if (slot >= valueTexts.size() || valueTexts[slot].empty()) return 0;
    return column;
}

std::string CDynamic::CellText(int row, int column) const {
    const std::size_t slot = SlotOfRow(row, column);
    const auto& list = column == 0 ? valueTexts : texts;
    return slot < list.size() ? list[slot] : std::string();
}

std::string CDynamic::CommitCell(int row, int column, std::string_view valueEditText, CanvasSize canvas) {
    const std::size_t slot = SlotOfRow(row, column);
    // Elements from older files may hold fewer slots than the table shows.
    EnsureSlot(slot);
    if (column == 1) {
        texts[slot] = currentText.substr(0, GbkPrefixLength(currentText, kMaxEnteredText));
        Reposition(canvas);
        return texts[slot];
    }
    valueTexts[slot] = std::string(valueEditText);
    // A cleared slot keeps no value, so that reformatting the values cannot bring it back.
    values[slot] = valueEditText.empty() ? 0 : currentValue;
    if (valueEditText.empty() && !texts[slot].empty()) {
        texts[slot].clear();
        Reposition(canvas);
    }
    return valueTexts[slot];
}

}  // namespace kelvo
