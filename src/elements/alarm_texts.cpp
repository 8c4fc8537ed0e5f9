// The alarm-list dialog's rules for the texts and the address controls.
#include <algorithm>

#include "elements/alarm_list.h"
#include "elements/plc_address.h"
#include "support/gbk.h"

namespace kelvo {
std::size_t CAlarmList::TextLimit(const ProtocolContext& ctx, std::uint8_t area) {
    if (!ctx.traits().alarmRunsInRegisters) return kMaxTexts;
    // The panel reads the run as whole registers of the area: 8 coils per byte.
    const std::uint8_t code = AreaCode(ctx, area, AreaList::kReadableBits);
    return std::min<std::size_t>(8u * (code & 0x0F), kMaxTexts);
}

std::size_t CAlarmList::EditableRows(std::size_t limit) const {
    return texts.size() < limit ? texts.size() + 1 : texts.size();
}

bool CAlarmList::StoreText(std::size_t index, std::string_view text, std::size_t limit) {
    const std::string value(CutGbkText(text, kMaxTextBytes));
    if (index == texts.size()) {
        if (texts.size() >= limit) return false;
        texts.push_back(value);
        return true;
    }
    if (index > texts.size()) return false;
    if (index + 1 == texts.size() || !value.empty()) {
        texts[index] = value;
        return true;
    }
    // A cleared text with only empty texts after it: those go, so the run ends at this row.
    const bool textsFollow = std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(index) + 1, texts.end(),
                                         [](const std::string& t) { return !t.empty(); });
    if (!textsFollow) texts.resize(index + 1);
    texts[index].clear();
    return true;
}

std::optional<std::size_t> CAlarmList::NextEditRow(std::size_t index, std::string_view text, std::size_t limit) {
    if (text.empty()) return std::nullopt;
    return index + 1 < limit ? index + 1 : 0;
}

void CAlarmList::CutToLimit(std::size_t limit) {
    if (texts.size() > limit) texts.resize(limit);
}

void CAlarmList::SelectArea(const ProtocolContext& ctx, std::uint8_t newAreaIndex) {
    areaIndex = newAreaIndex;
    CutToLimit(TextLimit(ctx));
}

bool CAlarmList::OffsetEditable(const ProtocolContext& ctx, std::uint8_t area) {
    if (!ctx.traits().modbusExtend) return true;
    const auto& areas = ctx.profile.alarmBitAreas;
    return area >= areas.size() || areas[area] != "0x";
}

AlarmFieldRanges CAlarmList::FieldRanges(const ProtocolContext& ctx) {
    AlarmFieldRanges r;
    r.stationMin = ctx.profile.stationMin;
    r.stationMax = ctx.profile.stationMax;
    // These protocols count coils from 1; the compiled address is the coil number minus one.
    const bool fromOne = ctx.traits().coilsFromOne;
    r.addressMin = fromOne ? 1 : 0;
    r.addressMax = std::max(r.addressMin, ctx.profile.bitAddressMax);
    r.offsetMax = ctx.profile.bitIndexMax;
    return r;
}

}  // namespace kelvo
