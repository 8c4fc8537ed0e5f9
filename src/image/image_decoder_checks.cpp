// Reading a download image back: the parts after the records, and the glyph tables against the
// references that the records make.
#include <algorithm>

#include "elements/builtin_glyphs.h"
#include "image/image_decoder.h"
#include "image/image_decoder_run.h"
#include "image/image_format.h"
#include "image/image_record_rules.h"

namespace kelvo {
namespace {

namespace fmt = image_format;

std::string Num(std::size_t v) { return std::to_string(v); }

// True when `values` is exactly first, first + 1, ..., first + size - 1.
bool IsRunFrom(const std::set<std::size_t>& values, std::size_t first) {
    // An empty set counts as a run. Because a std::set is sorted and unique, matching the first
    // and last values against the size proves every value in between is present. Example: {3, 4,
    // 5} from 3 passes, while {3, 5} fails because 5 differs from 3 + 2 - 1.
    return values.empty() || (*values.begin() == first && *values.rbegin() == first + values.size() - 1);
}

bool Matches(std::span<const std::uint8_t> bytes, const Glyph16& glyph) {
    // The four-iterator std::equal also returns false when the lengths differ.
    return std::equal(glyph.begin(), glyph.end(), bytes.begin(), bytes.end());
}

// Compares the bytes against every built-in key glyph, so any key glyph is accepted in any key
// slot.
bool IsKeyGlyph(std::span<const std::uint8_t> bytes) {
    for (std::size_t d = 0; d < fmt::kKeyGlyphCount; ++d) {
        if (Matches(bytes, KeyGlyph(d))) return true;
    }
    return false;
}

// Each state points to a text entry that must sit exactly where the previous entry ended. running
// carries over across all dynamic records.
void DecodeDynamicRecord(DecoderRun& run, std::size_t record, std::size_t& running) {
    const std::uint8_t attribute = run.U8(record + 2);
    const std::size_t states = run.U8(record + kDynamicStateCountAt);
    for (std::size_t k = 0; k < states; ++k) {
        const std::string what = "the dynamic text at " + Num(record) + ", state " + Num(k);
        const std::size_t entry = run.U16(record + kDynamicFirstStateAt + kDynamicStateSize * k + 2);
        if (entry != running)
            run.Fail(what + " points to " + Num(entry) + "; its text entry starts at " + Num(running));
        run.Need(entry, kDynamicEntryPrefix, what + ": the text entry");
        // Each text entry repeats the record's attribute byte, then holds a length byte, then the
        // text.
        if (run.U8(entry) != attribute) run.Fail(what + ": the text entry's attribute differs from the record's");
        const std::size_t length = run.U8(entry + 1);
        run.NoteText(entry + kDynamicEntryPrefix, length, what);
        running += kDynamicEntryPrefix + length;
    }
}

}  // namespace

// Dynamic texts follow the records directly, in the directory order of their records, and the
// alarm list must begin exactly where they end.
void DecodeDynamicTexts(DecoderRun& run) {
    ImageLayout& l = run.out.layout;
    std::size_t running = l.records.end();
    for (const std::size_t record : run.use.dynamicRecords) DecodeDynamicRecord(run, record, running);
    l.dynamicTexts = {l.records.end(), running - l.records.end()};
    if (run.out.header.alarmOffset != running) {
        run.Fail("the alarm list offset is " + Num(run.out.header.alarmOffset) +
                 "; the records and dynamic texts end at " + Num(running));
    }
}

// Without an alarm list, the image must end at the alarm offset. With one, a count byte and
// numbered entries come first, followed by text records back to back up to the image's end.
void DecodeAlarmList(DecoderRun& run) {
    const ImageHeader& h = run.out.header;
    ImageLayout& l = run.out.layout;
    const std::size_t at = h.alarmOffset;
    if (h.alarmPresent > 1) run.Fail("header byte 34 is " + Num(h.alarmPresent) + ", not 0 or 1");
    if (h.alarmPresent == 0) {
        if (run.b.size() != at)
            run.Fail(Num(run.b.size() - at) + " bytes follow the records of an image without alarm list");
        l.alarmList = {at, 0};
        return;
    }
    run.Need(at, kAlarmHeaderFixed, "the alarm list header");
    const std::size_t count = run.U8(at);
    if (count == 0) run.Fail("the alarm list at " + Num(at) + " holds no text");
    // The alarm header is checked again now that the count gives its full length.
    run.Need(at, kAlarmHeaderFixed + kAlarmHeaderEntry * count, "the alarm list header");
    std::size_t running = at + kAlarmHeaderFixed + kAlarmHeaderEntry * count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = at + kAlarmHeaderFixed + kAlarmHeaderEntry * i;
        const std::string what = "alarm text " + Num(i);
        // Entries must be numbered 0, 1, 2 and so on, in order.
        if (run.U8(entry) != i) run.Fail(what + " is numbered " + Num(run.U8(entry)));
        const std::size_t record = run.U16(entry + 1);
        if (record != running) run.Fail(what + " points to " + Num(record) + "; its record starts at " + Num(running));
        run.Need(record, kAlarmTextPrefix, what + ": the record");
        const std::size_t length = run.U8(record);
        run.NoteText(record + kAlarmTextPrefix, length, what);
        run.out.alarmList.recordOffsets.push_back(record);
        running += kAlarmTextPrefix + length;
    }
    run.out.alarmList.textCount = count;
    if (running != run.b.size())
        run.Fail("the alarm list ends at " + Num(running) + "; the image at " + Num(run.b.size()));
    l.alarmList = {at, running - at};
}

// Picture data lies between the one-byte glyphs and the screen table, in the directory order of
// the picture records. Its start also fixes how many one-byte glyphs there are. With no pictures,
// the one-byte glyphs run up to the screen table.
void CheckPictures(DecoderRun& run) {
    const ImageHeader& h = run.out.header;
    ImageLayout& l = run.out.layout;
    const auto& pictures = run.use.pictureRecords;
    const std::size_t start = pictures.empty() ? h.screenTableOffset : run.U16(pictures.front() + kPictureDataAt);
    if (start < h.oneByteGlyphOffset || (start - h.oneByteGlyphOffset) % fmt::kGlyph8Size != 0) {
        run.Fail("the picture data at " + Num(start) + " does not follow whole one-byte glyphs from " +
                 Num(h.oneByteGlyphOffset));
    }
    std::size_t running = start;
    for (const std::size_t record : pictures) {
        const std::size_t offset = run.U16(record + kPictureDataAt);
        if (offset != running)
            run.Fail("the picture at " + Num(record) + " points to " + Num(offset) + "; its data starts at " +
                     Num(running));
        running += PictureDataSize(run.U8(record + kPictureWidthAt), run.U8(record + kPictureHeightAt));
    }
    if (running != h.screenTableOffset) {
        run.Fail("the picture data ends at " + Num(running) + "; the screen table starts at " +
                 Num(h.screenTableOffset));
    }
    // Derived here because only the picture data's start marks where the one-byte glyphs end.
    l.oneByteGlyphCount = (start - h.oneByteGlyphOffset) / fmt::kGlyph8Size;
    l.oneByteGlyphs = {h.oneByteGlyphOffset, start - h.oneByteGlyphOffset};
    l.pictureData = {start, h.screenTableOffset - start};
}

// The 16 x 16 area holds the lamp glyphs first (only when some record is a lamp), then the key
// glyphs, then the double-byte text glyphs. Each group must be contiguous, and every slot in it
// must be used.
void CheckGlyphs(DecoderRun& run) {
    const ImageHeader& h = run.out.header;
    ImageLayout& l = run.out.layout;
    const GlyphUse& use = run.use;
    const std::size_t slots = (h.oneByteGlyphOffset - fmt::kHeaderSize) / fmt::kGlyph16Size;
    const std::size_t keyBase = use.lights ? fmt::kIndicatorGlyphCount : 0;
    // This check also keeps slots - textBase from wrapping in the count checks below.
    if (slots < keyBase + use.keySlots.size())
        run.Fail("the glyph area has " + Num(slots) + " glyphs, too few for its lamps and keys");
    for (std::size_t i = 0; i < keyBase; ++i) {
        if (!Matches(run.b.subspan(fmt::kHeaderSize + fmt::kGlyph16Size * i, fmt::kGlyph16Size), IndicatorGlyph(i))) {
            run.Fail("glyph " + Num(i) + " is not lamp glyph " + Num(i));
        }
    }
    if (!IsRunFrom(use.keySlots, keyBase))
        run.Fail("the function keys' glyphs do not follow each other from slot " + Num(keyBase));
    for (const std::size_t slot : use.keySlots) {
        if (!IsKeyGlyph(run.b.subspan(fmt::kHeaderSize + fmt::kGlyph16Size * slot, fmt::kGlyph16Size))) {
            run.Fail("glyph " + Num(slot) + " is not a key glyph");
        }
    }
    const std::size_t textBase = keyBase + use.keySlots.size();
    // Example: with no lamps and keys in slots 0 and 1, the text base is 2. With 6 slots, this
    // range check and the count check below together require the texts to use exactly slots 2 to
    // 5.
    if (!use.textSlots.empty() && (*use.textSlots.begin() < textBase || *use.textSlots.rbegin() >= slots)) {
        run.Fail("a text refers to glyph " +
                 Num(*use.textSlots.begin() < textBase ? *use.textSlots.begin() : *use.textSlots.rbegin()) +
                 "; its glyphs are " + Num(textBase) + " to " + Num(slots - 1));
    }
    if (use.textSlots.size() != slots - textBase) {
        run.Fail(Num(slots - textBase) + " double-byte glyphs but the texts use " + Num(use.textSlots.size()));
    }
    // One-byte indices must run from 0 to the glyph count minus one, with every index used.
    if (!IsRunFrom(use.oneByte, 0) || use.oneByte.size() != l.oneByteGlyphCount) {
        run.Fail(Num(l.oneByteGlyphCount) + " one-byte glyphs but the texts use " + Num(use.oneByte.size()) +
                 (use.oneByte.empty() ? "" : " up to index " + Num(*use.oneByte.rbegin())));
    }
    l.indicators = use.lights;
    l.keyGlyphCount = use.keySlots.size();
    l.doubleByteGlyphCount = slots - textBase;
    l.indicatorGlyphs = {fmt::kHeaderSize, fmt::kGlyph16Size * keyBase};
    l.keyGlyphs = {l.indicatorGlyphs.end(), fmt::kGlyph16Size * l.keyGlyphCount};
    l.doubleByteGlyphs = {l.keyGlyphs.end(), fmt::kGlyph16Size * l.doubleByteGlyphCount};
}

// The order of steps matters because each one reads layout parts or use sets filled by earlier
// steps. CheckGlyphs needs the use collected from records, dynamic texts and alarm texts, plus the
// one-byte glyph count from CheckPictures.
DecodedImage DecodeImage(std::span<const std::uint8_t> image) {
    DecoderRun run(image);
    DecodeHeaderPart(run);
    DecodeScreenTable(run);
    DecodeRecords(run);
    DecodeDynamicTexts(run);
    DecodeAlarmList(run);
    CheckPictures(run);
    CheckGlyphs(run);
    return std::move(run.out);
}

}  // namespace kelvo
