/*
 * Copies elements to and from a clipboard byte format: a four-byte magic, a layout byte and the
 * source protocol byte, then either one archived element or a 16-bit count followed by that many.
 * Reading checks the size, the header and the records. It refuses the whole paste if any element
 * is larger than the target panel, and remaps each element's address area by name from the source
 * protocol's list to the target's. Failures come back in ClipRead as a message and a MessageId
 * rather than being thrown. PlaceForPaste then shifts the pasted group one grid step at a time
 * while an identical record already sits on the screen.
 */
#include "project/element_clip.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "elements/address_rules.h"
#include "elements/bar_tide.h"
#include "elements/dynamic.h"
#include "elements/element_registry.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "project/group_edit.h"
#include "project/main_view.h"
#include "protocols/protocol_profile.h"
#include "support/archive.h"
#include "support/format_error.h"

namespace kelvo::element_clip {
namespace {

constexpr std::string_view kMagic = "KLVE";
constexpr std::uint8_t kOneElement = 1;       // the header, then one record
constexpr std::uint8_t kSeveralElements = 2;  // the header, a 16-bit count, then the records
// The magic, the layout byte and the protocol byte make 6 bytes before any count or record.
constexpr std::size_t kHeaderSize = kMagic.size() + 2;
// One grid step of the canvas in dots.
constexpr int kPasteStepDots = 4;

// "无法粘贴部件" (the element cannot be pasted), then why.
std::string CannotPaste(std::string_view why) { return std::string("无法粘贴部件: ") + std::string(why); }

// The records after the header: one, or a count and that many.
std::vector<std::unique_ptr<CBase>> ReadRecords(std::span<const std::uint8_t> records, bool several, int protocol) {
    // The factory creates elements for the protocol being pasted into, not the one they were
    // copied from.
    ArchiveReader ar(records, [protocol](std::string_view className) -> std::unique_ptr<CObject> {
        return CreateElement(className, protocol);
    });
    // The single-element layout carries no count, so its count is fixed at 1.
    const std::size_t count = several ? ar.U16() : 1;
    // A count of zero or above kMaxClipElements is a format error, so an empty clip never pastes.
    if (count == 0 || count > kMaxClipElements) throw FormatError(std::to_string(count) + " elements");
    std::vector<std::unique_ptr<CBase>> elements;
    for (std::size_t i = 0; i < count; ++i) elements.push_back(ar.ObjectOf<CBase>("element"));
    // Bytes left over after the last record make the whole clip invalid.
    if (!ar.AtEnd()) throw FormatError(std::to_string(ar.remaining()) + " bytes follow the elements' records");
    return elements;
}

// An element's whole archived record, used to compare elements byte for byte.
Bytes RecordOf(const CBase& element) {
    ArchiveWriter ar;
    ar.Object(element);
    return ar.Take();
}

bool SameRecordOnScreen(const Bytes& record, const CMainView& screen) {
    return std::any_of(screen.elements.begin(), screen.elements.end(),
                       [&](const auto& other) { return RecordOf(*other) == record; });
}

bool AnySameRecordOnScreen(std::span<CBase* const> group, const CMainView& screen) {
    return std::any_of(group.begin(), group.end(),
                       [&](const CBase* e) { return SameRecordOnScreen(RecordOf(*e), screen); });
}

// The first element larger than the panel of `protocol`, as a failure; none when all fit.
bool RefuseLargerThanPanel(const CBase& element, int protocol, ClipRead& read) {
    // Only width and height are checked, because the position is settled later by PlaceForPaste; a
    // size equal to the canvas still fits.
    const CanvasSize canvas = CanvasSize::ForProtocol(protocol);
    const Rect& r = element.rect;
    if (r.right - r.left <= canvas.width && r.bottom - r.top <= canvas.height) return false;
    const std::string w = std::to_string(PixelsToDots(r.right - r.left));
    const std::string h = std::to_string(PixelsToDots(r.bottom - r.top));
    read.error = CannotPaste("the element of " + w + " x " + h + " dots is larger than the panel's " +
                             std::to_string(canvas.WidthDots()) + " x " + std::to_string(canvas.HeightDots()));
    read.failure = {MessageId::PasteLargerThanPanel,
                    {w, h, std::to_string(canvas.WidthDots()), std::to_string(canvas.HeightDots())}};
    return true;
}

// Which area list the element's `area` indexes; nullopt for an element without an area.
std::optional<AddressUse> AreaUseOf(const CBase& element) {
    // A Function element has an area only for its set-register and set-coil actions; any other
    // action gives nullopt.
    if (dynamic_cast<const CRegister*>(&element) || dynamic_cast<const CBarTide*>(&element)) {
        return AddressUse::Register;
    }
    if (dynamic_cast<const CDynamic*>(&element)) return AddressUse::WordElement;
    if (dynamic_cast<const CLight*>(&element)) return AddressUse::Light;
    if (const auto* key = dynamic_cast<const CFunction*>(&element)) {
        if (key->action == CFunction::kSetRegister) return AddressUse::KeyRegister;
        if (key->action == CFunction::kSetCoil) return AddressUse::KeyCoil;
    }
    return std::nullopt;
}

ProtocolProfile ProfileOf(int protocol) {
    // A fresh profile per protocol, so both area lists come from that protocol's defaults and not
    // from an open project's settings.
    ProtocolProfile profile;
    ApplyProtocolProfile(profile, protocol, 1);
    return profile;
}

}  // namespace

std::string MapArea(CBase& element, int sourceProtocol, int targetProtocol) {
    const std::optional<AddressUse> use = AreaUseOf(element);
    // With no area, or no protocol change, the element is left as it is and no note is returned.
    if (!use || sourceProtocol == targetProtocol) return {};
    const ProtocolProfile sourceProfile = ProfileOf(sourceProtocol);
    const ProtocolProfile targetProfile = ProfileOf(targetProtocol);
    const ProtocolContext source{sourceProtocol, sourceProfile};
    const ProtocolContext target{targetProtocol, targetProfile};
    // Areas are matched by name because the same area may sit at different positions in two
    // protocols' lists.
    const std::string name(AddressAreaName(source, *use, element.area));
    const std::span<const std::string> names = AddressAreaNames(target, *use);
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        element.area = static_cast<std::uint8_t>(found - names.begin());
        return {};
    }
    // When the target protocol has no area of that name, the element falls back to the first area,
    // and the returned note names both the lost area and the replacement.
    element.area = 0;
    const std::string first = names.empty() ? std::string() : names.front();
    return "粘贴的" + std::string(ElementKindCaption(element.Kind())) + "的区域“" + name + "”在协议" +
           std::to_string(targetProtocol) + "中没有，已改用“" + first + "”";
}

Bytes WriteClip(const CBase& element, int protocol) {
    // The single-element overload passes a one-element span, which selects the kOneElement layout.
    const CBase* one[] = {&element};
    return WriteClip(one, protocol);
}

Bytes WriteClip(std::span<const CBase* const> elements, int protocol) {
    ArchiveWriter ar;
    ar.Raw(std::span(reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size()));
    // Any count other than one uses the counted layout, including zero, which ReadClip then
    // refuses.
    const bool several = elements.size() != 1;
    ar.U8(several ? kSeveralElements : kOneElement);
    ar.U8(static_cast<std::uint8_t>(protocol));
    if (several) ar.U16(static_cast<std::uint16_t>(elements.size()));
    for (const CBase* e : elements) ar.Object(*e);
    return ar.Take();
}

ClipRead ReadClip(std::span<const std::uint8_t> data, int protocol) {
    ClipRead read;
    // The size is checked before anything is parsed.
    if (data.size() > kClipLimit.maxBytes) {
        read.error = CannotPaste("the clipboard holds more than " + std::to_string(kClipLimit.maxBytes) + " bytes");
        read.failure = {MessageId::PasteTooLarge, {std::to_string(kClipLimit.maxBytes)}};
        return read;
    }
    // The layout byte is read only when the data reaches it; shorter input gets 0, which matches
    // neither layout.
    const std::uint8_t layout = data.size() > kMagic.size() ? data[kMagic.size()] : 0;
    if (data.size() < kHeaderSize || !std::equal(kMagic.begin(), kMagic.end(), data.begin()) ||
        (layout != kOneElement && layout != kSeveralElements)) {
        read.error = CannotPaste("the clipboard does not hold an element of this editor");
        read.failure = {MessageId::PasteNotAnElement, {}};
        return read;
    }
    read.sourceProtocol = data[kMagic.size() + 1];
    // "Damaged" is preset as the failure so it stays as the reason if ReadRecords throws; later
    // refusals overwrite it.
    read.failure = {MessageId::PasteDamaged, {std::to_string(read.sourceProtocol)}};
    try {
        read.elements = ReadRecords(data.subspan(kHeaderSize), layout == kSeveralElements, protocol);
    } catch (const FormatError& e) {
        read.error = CannotPaste(e.what());
    } catch (const std::logic_error& e) {
        read.error = CannotPaste(e.what());
    }
    // The panel of the project pasted into may be narrower than the one the elements were made on.
    for (const auto& element : read.elements) {
        if (RefuseLargerThanPanel(*element, protocol, read)) {
            // One oversized element clears them all, so a paste is all or nothing.
            read.elements.clear();
            break;
        }
    }
    for (const auto& element : read.elements) {
        std::string note = MapArea(*element, read.sourceProtocol, protocol);
        if (!note.empty()) read.notes.push_back(std::move(note));
    }
    // The source protocol is added to the error only when nothing can be pasted and the protocols
    // differ.
    if (read.elements.empty() && read.sourceProtocol != protocol) {
        read.error += " (copied from a project of protocol " + std::to_string(read.sourceProtocol) + ")";
    }
    return read;
}

void PlaceForPaste(std::span<CBase* const> group, const CMainView& screen, CanvasSize canvas) {
    // A zero move first, so the group is pulled inside the canvas before any duplicate check.
    group_edit::MoveGroupByDots(group, {0, 0}, canvas);
    // Each earlier paste of the same elements took one step; the next goes one further. A step
    // that the canvas edge stops on both axes ends the walk.
    for (std::size_t i = 0; i < screen.elements.size() && AnySameRecordOnScreen(group, screen); ++i) {
        if (!group_edit::MoveGroupByDots(group, {kPasteStepDots, kPasteStepDots}, canvas)) break;
    }
}

}  // namespace kelvo::element_clip
