// Last step of a build: the regions joined in their fixed order, each one's place recorded.
#include <stdexcept>
#include <string>

#include "elements/builtin_glyphs.h"
#include "elements/dynamic.h"
#include "image/build_state.h"
#include "project/project.h"

namespace kelvo {
namespace {

// Appends regions and remembers where each one landed.
class RegionWriter {
public:
    explicit RegionWriter(Bytes& out) : out_(out) {}

    // A region starts at the current end of the bytes with size 0. End measures from that offset,
    // so anything appended to the same vector in between counts, whichever route it took.
    ImageRegion Begin() const { return {out_.size(), 0}; }
    void End(ImageRegion& region) const { region.size = out_.size() - region.offset; }
    void Append(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

    // Runs fill between Begin and End. A fill that appends nothing still yields a zero-size region
    // at the right offset.
    template <class Fill>
    ImageRegion Region(Fill&& fill) {
        ImageRegion r = Begin();
        fill();
        End(r);
        return r;
    }

private:
    Bytes& out_;
};

void AppendRecord(RegionWriter& w, const CBase& element) {
    // The offset pass advanced its offsets by compiledSize. A record of any other length would
    // shift every later record away from its directory entry, so the mismatch is stopped here.
    if (element.compiled.size() != element.compiledSize) {
        throw std::logic_error(std::string(element.ClassName()) + " built a record of " +
                               std::to_string(element.compiled.size()) + " bytes but reported " +
                               std::to_string(element.compiledSize));
    }
    w.Append(element.compiled);
}

// A region that starts elsewhere than the offset computed earlier means that offset points at
// different bytes, so the join throws logic_error.
void Expect(const ImageRegion& region, std::size_t offset, const char* what) {
    if (region.offset != offset) {
        throw std::logic_error(std::string("the ") + what + " landed at " + std::to_string(region.offset) +
                               " instead of " + std::to_string(offset));
    }
}

}  // namespace

DownloadImage JoinImage(const BuildState& s) {
    DownloadImage image;
    ImageLayout& l = image.layout;
    RegionWriter w(image.bytes);
    const HeaderBytes header = EncodeImageHeader(s.header);
    l.header = w.Region([&] { w.Append(header); });
    l.indicatorGlyphs = w.Region([&] {
        // Without indicators the region stays empty, yet its zero-size place is still recorded.
        if (!s.indicators) return;
        for (std::size_t i = 0; i < image_format::kIndicatorGlyphCount; ++i) w.Append(IndicatorGlyph(i));
    });
    l.keyGlyphs = w.Region([&] { w.Append(s.keyGlyphs); });
    l.doubleByteGlyphs = w.Region([&] { w.Append(s.doubleByteGlyphs); });
    l.oneByteGlyphs = w.Region([&] { w.Append(s.oneByteGlyphs); });
    l.pictureData = w.Region([&] { w.Append(s.tables.pictureData); });
    l.screenTable = w.Region([&] { w.Append(s.screenTable); });
    l.directory = w.Region([&] { w.Append(s.directory); });
    // Screens, and the elements within each screen, follow recordOrder. This is the same order in
    // which the offset pass wrote directory entries and added up compiledSize.
    l.records = w.Region([&] {
        for (const auto& order : s.recordOrder) {
            for (const CBase* element : order) AppendRecord(w, *element);
        }
    });
    // These blocks go straight into image.bytes, the vector RegionWriter writes, so the region
    // still measures them. The screen-and-element walk matches the one that assigned the text
    // offsets.
    l.dynamicTexts = w.Region([&] {
        for (const auto& screen : s.project.screens) {
            for (const auto& element : screen->elements) {
                if (const auto* dynamic = dynamic_cast<const CDynamic*>(element.get())) {
                    dynamic->AppendTextBlock(image.bytes);
                }
            }
        }
    });
    l.alarmList = w.Region([&] {
        if (s.project.alarmList.HasTexts()) s.project.alarmList.AppendCompiled(image.bytes);
    });

    // The passes computed these offsets before anything was joined; the join must agree.
    Expect(l.oneByteGlyphs, s.oneByteGlyphOffset, "one-byte glyphs");
    Expect(l.screenTable, s.screenTableOffset, "screen table");
    Expect(l.alarmList, s.alarmOffset, "alarm list");

    l.keyGlyphCount = s.tables.keySymbols.size();
    l.doubleByteGlyphCount = s.tables.doubleByteChars.size();
    l.oneByteGlyphCount = s.tables.singleByteChars.size();
    l.screenCount = s.project.screens.size();
    // Counts the records actually written, so an element left out of recordOrder is not counted
    // even though its screen still lists it.
    for (const auto& order : s.recordOrder) l.elementCount += order.size();
    l.indicators = s.indicators;
    return image;
}

}  // namespace kelvo
