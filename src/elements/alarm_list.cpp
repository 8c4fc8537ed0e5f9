/*
 * Saves the alarm list's address fields and texts to the project archive, loads them back, and
 * resets them for a new project. Store and Load walk the same fields in the same order: station,
 * address, offset, area index, sub-type, a reserved zero block, then the text count and the texts.
 * A change to one of them needs the same change in the other. FieldsOf names the fields once for
 * both visitor forms.
 */
#include "elements/alarm_list.h"

namespace kelvo {
namespace {
constexpr int kAlarmReserved = 100;
constexpr std::size_t kMinStringSize = 1;
}  // namespace

void CAlarmList::Reset(int protocol) {
    texts.clear();
    // Protocol 5 starts at station 0, protocol 2 at station 2, and every other protocol at station
    // 1.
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

template <class Self, class Visitor>
void CAlarmList::FieldsOf(Self& self, Visitor& v) {
    v.Field("station", self.station);
    v.Field("address", self.address);
    v.Field("offset", self.offset);
    v.Field("areaIndex", self.areaIndex);
    v.Field("subType", self.subType);
    v.TextList("texts", self.texts);
}

void CAlarmList::VisitFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CAlarmList::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

}  // namespace kelvo
