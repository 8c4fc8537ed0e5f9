/*
 * Builds, copies, stores, loads, sizes and draws a dynamic text, whose state slots live in three
 * parallel arrays: texts, valueTexts and values. Load and Clone pad only texts to kSlotCount, so
 * the other two arrays may be shorter; slot loops therefore go through CompleteSlots and edits
 * through EnsureSlot. Place derives the rectangle from the longest text and the double-size flag.
 * DisplayText pads the first non-empty text to that same length, so the drawn text spans the
 * rectangle.
 */
#include "elements/dynamic.h"

#include <algorithm>
#include "elements/text_drawing.h"

namespace kelvo {
namespace {

// Size of the block each stored record ends with; its first byte holds the signed mark, so Store
// and Load skip one byte fewer than this.
constexpr std::size_t kReservedBytes = 99;

// The count comes first, then each string; LoadTexts reads this same layout back in the same
// order.
void StoreTexts(ArchiveWriter& ar, const std::vector<std::string>& list) {
    ar.Count(static_cast<std::uint32_t>(list.size()));
    for (const auto& s : list) ar.String(s);
}

std::vector<std::string> LoadTexts(ArchiveReader& ar) {
    const std::uint32_t n = ar.Count(1);  // an empty string still takes its length byte
    std::vector<std::string> list;
    list.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) list.push_back(ar.String());
    return list;
}

}  // namespace

// Every protocol starts at address 0; named-variable protocols instead start at register code
// 0x0101, address 1, sub-address 5.
CDynamic::CDynamic(int protocol) : CBase(ElementKind::Dynamic, protocol) {
    address = 0;
    if (TraitsOf(protocol).namedVariables) {
        namedRegisterCode = 0x0101;
        address = 1;
        subAddress = 5;
    }
}

CDynamic::CDynamic(int protocol, Point canvasPoint, std::string_view initialText) : CDynamic(protocol) {
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    // All three arrays get kSlotCount entries, so every slot is complete, and every slot but slot
    // 0 starts free because its value text is empty.
    texts.assign(kSlotCount, std::string());
    valueTexts.assign(kSlotCount, std::string());
    values.assign(kSlotCount, 0);
    texts[0] = std::string(initialText);
    // The value text "1" matches value 1, and a non-empty value text is what makes compiling keep
    // the slot.
    valueTexts[0].assign(1, '1');
    currentValue = 1;
    values[0] = currentValue;
    PlaceAtPosition();
}

std::unique_ptr<CBase> CDynamic::Clone() const {
    // The fields listed below overwrite what the protocol-0 constructor set; fields not listed
    // keep that constructor's defaults.
    auto copy = std::make_unique<CDynamic>(0);
    copy->rect = rect;
    copy->x = x;
    copy->y = y;
    copy->kind = kind;
    copy->doubleSize = doubleSize;
    copy->inverse = inverse;
    copy->station = station;
    copy->subAddress = subAddress;
    copy->address = address;
    copy->registerCount = registerCount;
    copy->area = area;
    copy->mode = mode;
    copy->signedValue = signedValue;
    copy->settable = settable;
    copy->namedRegisterCode = namedRegisterCode;
    copy->namedRegisterType = namedRegisterType;
    copy->subType = subType;
    // Only slots present in both text lists are copied, and values are cut or zero-padded to that
    // count. Example: 64 texts, 10 value texts and 5 values give 10 value texts and 10 values
    // whose last 5 are 0, and the texts are padded back to 64.
    const std::size_t slots = std::min(texts.size(), valueTexts.size());
    copy->texts.assign(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(slots));
    copy->valueTexts.assign(valueTexts.begin(), valueTexts.begin() + static_cast<std::ptrdiff_t>(slots));
    copy->values.resize(slots, 0);
    std::copy_n(values.begin(), std::min(slots, values.size()), copy->values.begin());
    // The copy keeps every slot that drawing and the state table expect.
    if (copy->texts.size() < kSlotCount) copy->texts.resize(kSlotCount);
    // Recomputed rather than copied, because the copy's texts may be shorter than the source's.
    copy->maxTextLength = copy->LongestTextLength();
    return copy;
}

template <class Self, class Visitor>
void CDynamic::FieldsOf(Self& self, Visitor& v) {
    self.VisitBaseFields(v);
    v.Field("doubleSize", self.doubleSize);
    v.Field("inverse", self.inverse);
    v.Field("station", self.station);
    v.Field("area", self.area);
    v.Field("address", self.address);
    v.Field("registerCount", self.registerCount);
    v.Field("mode", self.mode);
    v.TextList("texts", self.texts);
    // Values are walked as records with one "value" field each, unlike the two text lists.
    v.Records("values", RecordsOf(self.values, [](auto& rv, auto& value) { rv.Field("value", value); }));
    v.TextList("valueTexts", self.valueTexts);
    v.Field("subAddress", self.subAddress);
    v.Field("subType", self.subType);
    v.Field("namedRegisterType", self.namedRegisterType);
    v.Field("namedRegisterCode", self.namedRegisterCode);
    v.Field("settable", self.settable);
    v.Field("signedValue", self.signedValue);
}

void CDynamic::VisitFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CDynamic::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

// The write order here is the record layout; Load must read the same fields in the same order.
void CDynamic::Store(ArchiveWriter& ar) const {
    CBase::Store(ar);
    ar.U8(doubleSize);
    ar.U8(inverse);
    ar.U8(station);
    ar.U8(area);
    ar.U16(address);
    ar.U8(registerCount);
    ar.U8(mode);
    // The three arrays carry their own counts, so a file can hold lists of different lengths.
    StoreTexts(ar, texts);
    ar.Count(static_cast<std::uint32_t>(values.size()));
    for (std::int32_t value : values) ar.I32(value);
    StoreTexts(ar, valueTexts);
    ar.U8(subAddress);
    ar.U8(subType);
    ar.U8(namedRegisterType);
    ar.U16(namedRegisterCode);
    ar.U8(settable);
    // The signed mark has no field of its own; it lives in the first reserved byte, which
    // older files hold as zero (unsigned) and older readers skip.
    ar.U8(signedValue ? 1 : 0);
    SkipReserved(ar, static_cast<int>(kReservedBytes - 1));
}

void CDynamic::Load(ArchiveReader& ar) {
    CBase::Load(ar);
    // Cleared first so that nothing from before the load mixes with the lists read now.
    texts.clear();
    valueTexts.clear();
    values.clear();
    doubleSize = ar.U8();
    inverse = ar.U8();
    station = ar.U8();
    area = ar.U8();
    address = ar.U16();
    registerCount = ar.U8();
    mode = ar.U8();
    texts = LoadTexts(ar);
    // Only texts is padded to kSlotCount; value texts and values keep their stored lengths.
    if (texts.size() < kSlotCount) texts.resize(kSlotCount);
    const std::uint32_t valueCount = ar.Count(4);
    values.reserve(valueCount);
    for (std::uint32_t i = 0; i < valueCount; ++i) values.push_back(ar.I32());
    valueTexts = LoadTexts(ar);
    subAddress = ar.U8();

    // Fields that a format version lacks are zeroed first, so a short record leaves no stale
    // values.
    subType = 0;
    namedRegisterType = 0;
    namedRegisterCode = 0;
    settable = 0;
    const int version = ar.formatVersion();
    // Versions 11 to 13 carry the sub-type and named register, and only 13 adds the settable byte;
    // for any other version the next byte read is the signed mark.
    if (version == 11 || version == 12 || version == 13) {
        subType = ar.U8();
        namedRegisterType = ar.U8();
        namedRegisterCode = ar.U16();
    }
    if (version == 13) settable = ar.U8();
    // Any nonzero byte counts as signed; skipping the rest consumes the reserved block Store
    // wrote.
    signedValue = ar.U8() != 0 ? 1 : 0;
    SkipReserved(ar, static_cast<int>(kReservedBytes - 1));
    PlaceAtPosition();
}

void CDynamic::Place(int left, int top) {
    // Example: a longest text of 6 bytes with doubleSize set gives a rectangle 12 cells wide and 2
    // cells high.
    maxTextLength = LongestTextLength();
    const int scale = doubleSize ? 2 : 1;
    rect = {left, top, left + maxTextLength * scale * kCellWidthPixels, top + scale * kCellHeightPixels};
}

std::string CDynamic::DisplayText() const {
    // The canvas shows the first non-empty text whatever the register's value; with no text it
    // shows maxTextLength spaces.
    auto it = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
    std::string shown = it == texts.end() ? std::string() : *it;
    // maxTextLength is the value Place stored last, so the padding matches the rectangle's width.
    if (shown.size() < maxTextLength) shown.append(maxTextLength - shown.size(), ' ');
    return shown;
}

std::uint8_t CDynamic::LongestTextLength() const {
    std::size_t longest = 0;
    for (const auto& t : texts) longest = std::max(longest, t.size());
    // Capped so that it fits the record's one-byte field; a longer text is cut to this length when
    // compiled.
    return static_cast<std::uint8_t>(std::min(longest, kMaxEntryText));
}

// Compiling and clamping loop up to this count, so they never index a slot missing from any array.
std::size_t CDynamic::CompleteSlots() const { return std::min({texts.size(), valueTexts.size(), values.size()}); }

// New texts and value texts start empty and new values start at 0, so a grown slot starts free.
void CDynamic::EnsureSlot(std::size_t index) {
    if (texts.size() <= index) texts.resize(index + 1);
    if (valueTexts.size() <= index) valueTexts.resize(index + 1);
    if (values.size() <= index) values.resize(index + 1, 0);
}

void CDynamic::DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const {
    DrawPanelText(painter, ctx, {dots.left, dots.top}, DisplayText(), doubleSize != 0, inverse != 0,
                  dots.right - dots.left);
}

}  // namespace kelvo
