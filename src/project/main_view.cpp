/*
 * Writes one screen to the archive and reads it back: number, description, up and down targets, a
 * block of reserved zeros, then an element count and each element as an archive object. Load reads
 * the same fields in the same order as Store writes them, so a change to one must be made in the
 * other.
 */
#include "project/main_view.h"

namespace kelvo {
namespace {
constexpr int kScreenReserved = 20;
// The smallest stored element: a tag and a class reference.
constexpr std::size_t kMinObjectSize = 2;
}  // namespace

// Up and down targets default to the neighbouring screen numbers: screen 5 leads up to 4 and down
// to 6.
CMainView::CMainView(std::uint16_t n, std::string desc)
    : number(n),
      description(std::move(desc)),
      upTarget(static_cast<std::int16_t>(n - 1)),
      downTarget(static_cast<std::int16_t>(n + 1)) {}

void CMainView::Store(ArchiveWriter& ar) const {
    ar.U16(number);
    ar.String(description);
    ar.I16(upTarget);
    ar.I16(downTarget);
    ar.Zeros(kScreenReserved);
    ar.Count(static_cast<std::uint32_t>(elements.size()));
    for (const auto& e : elements) ar.Object(*e);
}

void CMainView::Load(ArchiveReader& ar) {
    number = ar.U16();
    description = ar.String();
    upTarget = ar.I16();
    downTarget = ar.I16();
    ar.Skip(kScreenReserved);
    // Cleared first, so loading into a used screen replaces its elements rather than adding to
    // them.
    elements.clear();
    const std::uint32_t count = ar.Count(kMinObjectSize);
    for (std::uint32_t i = 0; i < count; ++i) elements.push_back(ar.ObjectOf<CBase>("screen element"));
}

}  // namespace kelvo
