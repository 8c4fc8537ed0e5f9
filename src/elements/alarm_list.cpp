#include "elements/alarm_list.h"

namespace kelvo {
namespace {
constexpr int kAlarmReserved = 100;
constexpr std::size_t kMinStringSize = 1;
}  // namespace

void CAlarmList::Reset(int protocol) {
    texts.clear();
    station = protocol == 5 ? 0 : protocol == 2 ? 2 : 1;
    address = 0;
    offset = 0;
    areaIndex = 0;
    subType = 0;
}

void CAlarmList::Store(ArchiveWriter& ar) const {
    ar.U8(station);
    ar.U16(address);
    ar.U8(offset);
    ar.U8(areaIndex);
    ar.U8(subType);
    ar.Zeros(kAlarmReserved);
    ar.Count(static_cast<std::uint32_t>(texts.size()));
    for (const auto& t : texts) ar.String(t);
}

void CAlarmList::Load(ArchiveReader& ar) {
    station = ar.U8();
    address = ar.U16();
    offset = ar.U8();
    areaIndex = ar.U8();
    subType = ar.U8();
    ar.Skip(kAlarmReserved);
    texts.clear();
    const std::uint32_t count = ar.Count(kMinStringSize);
    texts.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) texts.push_back(ar.String());
}

void CAlarmList::VisitFields(FieldVisitor& v) {
    v.Field("station", station);
    v.Field("address", address);
    v.Field("offset", offset);
    v.Field("areaIndex", areaIndex);
    v.Field("subType", subType);
    v.TextList("texts", texts);
}

}  // namespace kelvo
