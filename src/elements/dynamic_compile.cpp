// Compiling a dynamic text: its record and the text entries that follow all element records.
#include <stdexcept>

#include "elements/dynamic.h"
#include "elements/plc_address.h"
#include "elements/record_flags.h"
#include "elements/text_encoder.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

// Each text entry is this header plus the text bytes; entrySizes counts the header, and EncodeData
// writes it.
constexpr std::size_t kEntryHeaderSize = 2;  // attribute byte, text length
constexpr std::size_t kStateSize = 4;        // value, offset of the text entry

}  // namespace

// Keeps each complete slot whose value text is non-empty, in slot order, up to 255 states.
// Example: used slots with texts "ON" and "OFF" give entry sizes 4 and 5, textBlockSize 9, and
// compiledSize 12 + 4 × 2 = 20.
void CDynamic::ComputeCompiledSize() {
    // Start from scratch, so that a second build without FreeCompiled cannot double the states.
    compiledTexts.clear();
    compiledValues.clear();
    entrySizes.clear();
    // The record's longest-text byte follows the texts even when nothing re-placed the element.
    maxTextLength = LongestTextLength();
    const std::size_t slots = CompleteSlots();
    for (std::size_t i = 0; i < slots && compiledTexts.size() < kMaxCompiledStates; ++i) {
        if (valueTexts[i].empty()) continue;
        const std::string& text = texts[i];
        // Cut to at most kMaxEntryText bytes, so the length fits the entry's one-byte length
        // field.
        compiledTexts.push_back(text.substr(0, GbkPrefixLength(text, kMaxEntryText)));
        // Only the low 16 bits are kept: -1 becomes 0xFFFF.
        compiledValues.push_back(values[i] & 0xFFFF);
    }
    textBlockSize = 0;
    for (const auto& text : compiledTexts) {
        const auto size = static_cast<std::uint16_t>(text.size() + kEntryHeaderSize);
        entrySizes.push_back(size);
        textBlockSize += size;
    }
    compiledSize = static_cast<std::uint16_t>(kRecordHeaderSize + kStateSize * compiledTexts.size());
}

void CDynamic::BuildCompiled(CompileContext& ctx) {
    // A size that does not match the current state count means ComputeCompiledSize did not run
    // first.
    if (compiledSize != kRecordHeaderSize + kStateSize * compiledTexts.size()) {
        throw std::logic_error("CDynamic::BuildCompiled needs ComputeCompiledSize first");
    }
    CBase::BuildCompiled(ctx);
    namespace rf = record_flags;
    attributeByte = static_cast<std::uint8_t>(rf::When(inverse, rf::kInverse) | rf::When(doubleSize, rf::kDoubleSize) |
                                              rf::When(settable, rf::kEntry) | rf::When(signedValue, rf::kSigned) |
                                              rf::When(mode, rf::kDecimal));
    // attributeByte is also the first byte of every text entry, so EncodeData must run after this.
    compiled[rf::kAt] = attributeByte;
    AddressBlock block = StandardAddressBlock(ctx.protocol, AddressOf(*this), AreaList::kWords);
    // For named variables, the block carries the variable type and module address in place of the
    // area code and address.
    if (ctx.protocol.traits().namedVariables) {
        block.areaCode = namedRegisterType;
        block.address = namedRegisterCode;
    }
    WriteAddressBlock(compiled, block);
    compiled[9] = 0;
    // The state count fills one byte, which is where the 255-state limit comes from.
    compiled[10] = static_cast<std::uint8_t>(compiledTexts.size());
    compiled[11] = maxTextLength;
    // Offsets stay unset here; AssignTextOffsets writes them once the text block's place in the
    // image is known.
    for (std::size_t k = 0; k < compiledValues.size(); ++k) {
        PutU16BE(compiled, kRecordHeaderSize + kStateSize * k, static_cast<std::uint16_t>(compiledValues[k]));
    }
}

void CDynamic::EncodeData(ImageTables& tables) {
    // Sized from the total ComputeCompiledSize summed; each entry starts at the running sum of the
    // entry sizes before it.
    textBlock.assign(static_cast<std::size_t>(textBlockSize), 0);
    std::size_t p = 0;
    for (std::size_t k = 0; k < compiledTexts.size(); ++k) {
        const std::string& text = compiledTexts[k];
        textBlock[p] = attributeByte;
        textBlock[p + 1] = static_cast<std::uint8_t>(text.size());
        EncodeText(tables, textBlock, text, p + kEntryHeaderSize, 0);
        p += entrySizes[k];
    }
}

void CDynamic::Relocate(RelocationBases& bases) {
    std::size_t p = 0;
    // Reads each length back from the block; the loop stops if the block is shorter than the
    // entries need, for example when EncodeData has not run.
    for (std::size_t k = 0; k < entrySizes.size() && p + kEntryHeaderSize <= textBlock.size(); ++k) {
        const std::size_t length = textBlock[p + 1];
        RelocateText(std::span<std::uint8_t>(textBlock).subspan(p + kEntryHeaderSize), bases.glyphBase, length);
        p += entrySizes[k];
    }
}

void CDynamic::AssignTextOffsets(std::uint16_t& nextOffset) {
    if (compiled.size() < kRecordHeaderSize + kStateSize * compiledValues.size()) {
        throw std::logic_error("CDynamic::AssignTextOffsets needs BuildCompiled first");
    }
    // nextOffset belongs to the caller, so successive elements lay their entries end to end.
    // Example: nextOffset 100 with entry sizes 4 and 5 gives offsets 100 and 104 and leaves 109.
    for (std::size_t k = 0; k < compiledValues.size(); ++k) {
        const std::size_t at = kRecordHeaderSize + kStateSize * k;
        PutU16BE(compiled, at, static_cast<std::uint16_t>(compiledValues[k]));
        PutU16BE(compiled, at + 2, nextOffset);
        nextOffset = static_cast<std::uint16_t>(nextOffset + entrySizes[k]);
    }
}

void CDynamic::AppendTextBlock(Bytes& out) const { out.insert(out.end(), textBlock.begin(), textBlock.end()); }

// Clears every compile result, so the next build starts from empty.
void CDynamic::FreeCompiled() {
    CBase::FreeCompiled();
    textBlock.clear();
    textBlockSize = 0;
    compiledTexts.clear();
    compiledValues.clear();
    entrySizes.clear();
}

}  // namespace kelvo
