// Third pass of a build: the screen table, the element directory and every offset that points
// past the directory.
#include "elements/dynamic.h"
#include "image/build_state.h"
#include "image/image_messages.h"
#include "project/project.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

namespace fmt = image_format;

void AppendScreenEntry(Bytes& table, const CMainView& screen, std::size_t directoryOffset) {
    ByteWriter w(table);
    w.U16BE(screen.number);
    w.U8(static_cast<std::uint8_t>(screen.elements.size()));
    w.U16BE(static_cast<std::uint16_t>(screen.upTarget));
    w.U16BE(static_cast<std::uint16_t>(screen.downTarget));
    w.U16BE(static_cast<std::uint16_t>(directoryOffset));
}

// The screen's elements as their records follow each other: every other kind in list order,
// then the registers in reading order (row, then column).
std::vector<CBase*> RecordOrder(const CMainView& screen, Prompter& prompter) {
    std::vector<CBase*> order;
    Bytes cursor;
    for (std::size_t i = 0; i < screen.elements.size(); ++i) {
        CBase& element = *screen.elements[i];
        if (element.Kind() == ElementKind::Register) {
            element.AppendCursorEntry(cursor, static_cast<std::uint8_t>(i));
        } else {
            order.push_back(&element);
        }
    }
    SortCursorEntries(cursor, prompter);
    for (const std::uint8_t index : cursor) {
        CBase* element = index < screen.elements.size() ? screen.elements[index].get() : nullptr;
        if (element == nullptr || element->Kind() != ElementKind::Register) {
            prompter.Message(image_messages::kNotARegister, "", MessageIcon::Error);
            continue;
        }
        order.push_back(element);
    }
    return order;
}

}  // namespace

void RunOffsetPass(BuildState& state) {
    const auto& screens = state.project.screens;
    state.oneByteGlyphOffset =
        fmt::kHeaderSize + state.IndicatorGlyphBytes() + state.keyGlyphs.size() + state.doubleByteGlyphs.size();
    state.screenTableOffset = state.oneByteGlyphOffset + state.oneByteGlyphs.size() + state.tables.pictureData.size();

    // Offsets are tracked at full width; the 16-bit copies the elements write wrap only in an
    // image that the capacity check refuses anyway.
    std::size_t running = state.screenTableOffset + fmt::kScreenEntrySize * screens.size();
    for (const auto& screen : screens) {
        AppendScreenEntry(state.screenTable, *screen, running);
        running += fmt::kDirectoryEntrySize * screen->elements.size();
    }

    auto next = static_cast<std::uint16_t>(running);
    for (const auto& screen : screens) {
        state.recordOrder.push_back(RecordOrder(*screen, state.prompter));
        for (CBase* element : state.recordOrder.back()) {
            element->AppendDirectoryEntry(state.directory, next);
            running += element->compiledSize;
        }
    }

    for (const auto& screen : screens) {
        for (const auto& element : screen->elements) {
            if (auto* dynamic = dynamic_cast<CDynamic*>(element.get())) {
                dynamic->AssignTextOffsets(next);
                running += dynamic->textBlock.size();
            }
        }
    }

    state.alarmOffset = running;
    if (state.project.alarmList.HasTexts()) state.project.alarmList.AssignOffsets(running);
}

}  // namespace kelvo
