/*
 * Collects readable warnings about a project in four passes: comm indices past the protocol's
 * lists, element values that FindUnusualElementValues reports, CDoVuzaPic pictures that
 * PictureTooLargeNote flags against the canvas, and an alarm list with more than
 * CAlarmList::kMaxTexts texts. Each message says where the value sits and what compiling or
 * drawing makes of it. An empty result means none of the checks matched.
 */
#include "cli/project_warnings.h"

#include "elements/base.h"
#include "elements/do_vuza_pic.h"
#include "project/comm_settings_rules.h"
#include "project/unusual_values.h"

namespace kelvo::cli {
namespace {

// The field name a warning uses for each comm parameter; "?" is returned for a value outside the
// enum.
std::string_view CommFieldName(CommParameter parameter) {
    switch (parameter) {
        case CommParameter::Baud: return "baudIndex";
        case CommParameter::DataBits: return "dataBitsIndex";
        case CommParameter::StopBits: return "stopBitsIndex";
        case CommParameter::Parity: return "parityIndex";
        case CommParameter::Option: return "commOption";
    }
    return "?";
}

std::string Effect(const StoredValueNote& note) {
    switch (note.effect) {
        case StoredValueNote::Effect::CompiledAsStored: return "compiled as stored";
        // The value is treated as the last choice, choices - 1; with 4 choices this reads "drawn
        // and compiled as 3".
        case StoredValueNote::Effect::ShownAsLast: return "drawn and compiled as " + std::to_string(note.choices - 1);
        case StoredValueNote::Effect::RefusedAtCompile: return "compile refuses it";
    }
    return {};
}

}  // namespace

std::vector<std::string> ProjectWarnings(const CProject& project) {
    std::vector<std::string> warnings;
    for (const CommParameter parameter : FindCommIndicesOutsideLists(project.comm, project.protocol)) {
        warnings.push_back("communication: " + std::string(CommFieldName(parameter)) + " " +
                           std::to_string(CommIndex(project.comm, parameter)) + " is past protocol " +
                           std::to_string(project.protocol) + "'s list (" +
                           JoinedCommChoices(parameter, project.protocol, ", ") + "); compile refuses it");
    }
    for (const ElementValueNote& found : FindUnusualElementValues(project)) {
        const CBase& e = *found.element;
        const StoredValueNote& n = found.note;
        warnings.push_back("screen " + std::to_string(found.screen) + ", element " + std::to_string(found.position) +
                           " (" + e.ClassName() + " at " + std::to_string(e.x) + ", " + std::to_string(e.y) +
                           "): " + std::string(n.field) + " " + std::to_string(n.value) + " is not one of 0 to " +
                           std::to_string(n.choices - 1) + "; " + Effect(n));
    }
    for (const auto& screen : project.screens) {
        for (std::size_t i = 0; i < screen->elements.size(); ++i) {
            // Only CDoVuzaPic elements are checked, and i is the element's position on its screen,
            // printed as "element i".
            const auto* picture = dynamic_cast<const CDoVuzaPic*>(screen->elements[i].get());
            if (!picture) continue;
            const std::string note = PictureTooLargeNote(picture->Width(), picture->Height(), project.Canvas());
            // An empty note means no warning for this picture.
            if (note.empty()) continue;
            warnings.push_back("screen " + std::to_string(screen->number) + ", element " + std::to_string(i) +
                               " (CDoVuzaPic at " + std::to_string(picture->x) + ", " + std::to_string(picture->y) +
                               "): " + note + "; the panel shows only what fits");
        }
    }
    // The check is strictly greater, so a list with exactly kMaxTexts texts passes.
    if (project.alarmList.texts.size() > CAlarmList::kMaxTexts) {
        warnings.push_back("alarm list: " + std::to_string(project.alarmList.texts.size()) + " texts, more than the " +
                           std::to_string(CAlarmList::kMaxTexts) + " an image holds; compile refuses it");
    }
    return warnings;
}

}  // namespace kelvo::cli
