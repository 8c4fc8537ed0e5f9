// Reading a download image back: header, screen table, directory and records.
#include "image/image_decoder.h"

#include "image/image_decoder_run.h"
#include "image/image_format.h"
#include "image/image_record_rules.h"
#include "support/bytes.h"

namespace kelvo {
namespace {

namespace fmt = image_format;

std::string Num(std::size_t v) { return std::to_string(v); }

// Names a screen in messages by its table position and its stored number, e.g. "screen 2 (number
// 15)".
std::string ScreenName(const DecodedScreen& s, std::size_t index) {
    return "screen " + Num(index) + " (number " + Num(s.number) + ")";
}

// Checks the kind-dependent parts of one record and collects what it uses into run.use. The later
// checks compare that use against the glyph tables, the dynamic texts and the picture data.
void CheckRecordBody(DecoderRun& run, const DecodedElement& e, const std::string& what) {
    switch (e.kind) {
        case ElementKind::Chars: run.NoteText(e.offset + kTextRecordTextAt, e.size - kTextRecordTextAt, what); break;
        case ElementKind::Light:
            run.use.lights = true;
            for (std::size_t i = 0; i < 2; ++i) {
                // Each lamp record names two glyphs, and each must index one of the lamp glyphs at
                // the front of the glyph area.
                if (run.U8(e.offset + kLightGlyphsAt + i) >= fmt::kIndicatorGlyphCount) {
                    run.Fail(what + " names lamp glyph " + Num(run.U8(e.offset + kLightGlyphsAt + i)) +
                             "; there are 4");
                }
            }
            break;
        case ElementKind::Function: {
            // The count byte must be 2 or 4. Every byte from the key glyph list to the record's
            // end is taken as a key glyph slot.
            const std::uint8_t twice = run.U8(e.offset + kKeyGlyphCountAt);
            if (twice != 2 && twice != 4) run.Fail(what + " has a glyph count byte of " + Num(twice));
            for (std::size_t i = kKeyGlyphsAt; i < e.size; ++i) run.use.keySlots.insert(run.U8(e.offset + i));
            break;
        }
        // Pictures and dynamic texts are collected in directory order, which is the order their
        // data must follow.
        case ElementKind::DoVuzaPic: run.use.pictureRecords.push_back(e.offset); break;
        case ElementKind::Dynamic: run.use.dynamicRecords.push_back(e.offset); break;
        default: break;
    }
}

// Reading order key of a register record: text row, then character column.
std::pair<int, int> ReadingKey(const DecoderRun& run, std::size_t offset) {
    // Example: bytes 35 and 40 give row 40 / 16 = 2 and column 35 / 8 = 4, so the key is (2, 4).
    // Pairs compare by row first.
    return {run.U8(offset + 1) / 16, run.U8(offset) / 8};
}

// entryAt and recordAt carry over from screen to screen, so the records of all screens must lie
// back to back in directory order.
void DecodeScreenRecords(DecoderRun& run, DecodedScreen& screen, std::size_t index, std::size_t& entryAt,
                         std::size_t& recordAt) {
    bool registers = false;
    std::pair<int, int> lastKey{-1, -1};
    for (DecodedElement& e : screen.elements) {
        const std::string what = ScreenName(screen, index) + ", directory entry at " + Num(entryAt);
        const std::uint8_t code = run.U8(entryAt);
        if (!IsElementKind(code)) run.Fail(what + " has kind " + Num(code));
        e.kind = static_cast<ElementKind>(code);
        e.offset = run.U16(entryAt + 1);
        // Each record must start exactly where the previous one ended, with no gap or overlap.
        if (e.offset != recordAt)
            run.Fail(what + " points to " + Num(e.offset) + "; its record starts at " + Num(recordAt));
        // Clamping the offset to the image size yields an empty span instead of an out-of-range
        // subspan when the offset lies past the end.
        const auto size = CompiledRecordSize(e.kind, run.b.subspan(std::min(e.offset, run.b.size())));
        if (!size) run.Fail(what + ": the record at " + Num(e.offset) + " runs past the image's end");
        // Fail always throws, so size holds a value here.
        e.size = *size;
        run.Need(e.offset, e.size, what + ": the record");
        // Once a register appears, every later entry must also be a register, with a reading key
        // no smaller than the last one.
        if (e.kind == ElementKind::Register) {
            const auto key = ReadingKey(run, e.offset);
            if (registers && key < lastKey) run.Fail(what + ": a register out of reading order");
            registers = true;
            lastKey = key;
        } else if (registers) {
            run.Fail(what + ": an element of kind " + Num(code) + " after the screen's registers");
        }
        CheckRecordBody(run, e, what);
        entryAt += fmt::kDirectoryEntrySize;
        recordAt += e.size;
    }
}

}  // namespace

// Every check stops at the first misfit by throwing. Code after a Fail call reads its values as if
// the check had passed.
[[noreturn]] void DecoderRun::Fail(const std::string& what) const { throw ImageInconsistency(what); }

void DecoderRun::Need(std::size_t offset, std::size_t size, std::string_view what) const {
    // Written with a subtraction so that offset plus size cannot overflow.
    if (offset > b.size() || b.size() - offset < size) {
        Fail(std::string(what) + " (" + Num(size) + " bytes at " + Num(offset) + ") runs past the image's end at " +
             Num(b.size()));
    }
}

std::uint16_t DecoderRun::U16(std::size_t at) const { return GetU16BE(b, at); }

void DecoderRun::NoteText(std::size_t at, std::size_t length, std::string_view what) {
    Need(at, length, std::string(what) + ": the text");
    // A byte with its top bit set starts a two-byte big-endian reference to a double-byte glyph
    // slot, but only when another byte follows it. Any other byte, including a top-bit byte at the
    // text's end, is recorded as a one-byte glyph index.
    for (std::size_t i = 0; i < length;) {
        const std::uint8_t c = b[at + i];
        if ((c & 0x80) && i + 1 < length) {
            use.textSlots.insert(static_cast<std::size_t>(U16(at + i) - fmt::kDoubleByteReference));
            i += 2;
        } else {
            use.oneByte.insert(c);
            i += 1;
        }
    }
}

void DecodeHeaderPart(DecoderRun& run) {
    const std::size_t size = run.b.size();
    if (size < fmt::kHeaderSize) run.Fail("the image is " + Num(size) + " bytes, shorter than its header");
    if (size > fmt::kMaxImageSize) run.Fail("the image is " + Num(size) + " bytes, more than 0x7fff");
    // The size check above ensures the header bytes exist before they are decoded.
    const ImageHeader& h = run.out.header = DecodeImageHeader(run.b.first<fmt::kHeaderSize>());
    if (run.U8(0) != 0xFF || run.U8(1) != 0xFF) run.Fail("the header does not start with FF FF");
    if (h.glyphAreaOffset != fmt::kHeaderSize)
        run.Fail("the glyph area offset is " + Num(h.glyphAreaOffset) + ", not 48");
    // The gap between the header and the one-byte glyphs must hold whole 16 x 16 glyphs.
    // CheckGlyphs derives its slot count from this gap.
    if (h.oneByteGlyphOffset < fmt::kHeaderSize || (h.oneByteGlyphOffset - fmt::kHeaderSize) % fmt::kGlyph16Size) {
        run.Fail("the one-byte glyph offset " + Num(h.oneByteGlyphOffset) + " is not 48 plus whole 16 x 16 glyphs");
    }
    if (h.screenTableOffset < h.oneByteGlyphOffset) {
        run.Fail("the screen table offset " + Num(h.screenTableOffset) + " lies before the one-byte glyphs at " +
                 Num(h.oneByteGlyphOffset));
    }
    run.Need(h.screenTableOffset, fmt::kScreenEntrySize * h.screenCount, "the screen table");
    // Only the range of the alarm offset is checked here. Its exact position is fixed once the
    // dynamic texts have been read.
    if (h.alarmOffset > size) run.Fail("the alarm list offset " + Num(h.alarmOffset) + " lies past the image's end");
    ImageLayout& l = run.out.layout;
    l.header = {0, fmt::kHeaderSize};
    l.screenTable = {h.screenTableOffset, fmt::kScreenEntrySize * h.screenCount};
    l.screenCount = h.screenCount;
}

void DecodeScreenTable(DecoderRun& run) {
    namespace se = fmt::screen_entry;
    ImageLayout& l = run.out.layout;
    // The directory follows the screen table directly, and each screen's directory follows the
    // previous one's. This lets every directory offset be predicted from the element counts.
    std::size_t expected = l.screenTable.end();
    for (std::size_t i = 0; i < l.screenCount; ++i) {
        const std::size_t at = l.screenTable.offset + fmt::kScreenEntrySize * i;
        DecodedScreen s;
        s.number = run.U16(at + se::kNumber);
        s.upTarget = run.U16(at + se::kUpTarget);
        s.downTarget = run.U16(at + se::kDownTarget);
        s.directoryOffset = run.U16(at + se::kDirectoryOffset);
        // The count byte sizes the screen's element list, and DecodeRecords later fills that list
        // in.
        s.elements.resize(run.U8(at + se::kElementCount));
        if (s.directoryOffset != expected) {
            run.Fail(ScreenName(s, i) + ": its directory starts at " + Num(s.directoryOffset) +
                     "; the counts before it put it at " + Num(expected));
        }
        expected += fmt::kDirectoryEntrySize * s.elements.size();
        run.out.screens.push_back(std::move(s));
    }
    l.directory = {l.screenTable.end(), expected - l.screenTable.end()};
    run.Need(l.directory.offset, l.directory.size, "the element directory");
}

void DecodeRecords(DecoderRun& run) {
    ImageLayout& l = run.out.layout;
    std::size_t entryAt = l.directory.offset;
    // Records begin right after the last directory entry.
    std::size_t recordAt = l.directory.end();
    for (std::size_t i = 0; i < run.out.screens.size(); ++i) {
        DecodeScreenRecords(run, run.out.screens[i], i, entryAt, recordAt);
        l.elementCount += run.out.screens[i].elements.size();
    }
    l.records = {l.directory.end(), recordAt - l.directory.end()};
}

}  // namespace kelvo
