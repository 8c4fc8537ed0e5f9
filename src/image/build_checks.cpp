// What the builder refuses before it compiles anything: projects whose image would be wrong.
#include <string>

#include "image/build_state.h"
#include "image/image_format.h"
#include "image/image_messages.h"
#include "project/comm_settings_rules.h"
#include "project/project.h"
#include "project/unusual_values.h"

namespace kelvo {
namespace {

// Pairs the build status with the user-facing message so each check can return a refusal in one
// expression.
BuildRefusal Refusal(ImageBuildStatus status, std::string message) { return {status, std::move(message)}; }

// Screens are checked in project order and the first one over the limit is named; a screen with
// exactly kMaxElementsPerScreen elements passes.
std::optional<BuildRefusal> OverfullScreen(const CProject& project) {
    for (const auto& screen : project.screens) {
        if (screen->elements.size() > image_format::kMaxElementsPerScreen) {
            return Refusal(ImageBuildStatus::TooManyElements, image_messages::TooManyElements(screen->number));
        }
    }
    return std::nullopt;
}

std::optional<BuildRefusal> ElementOffPanel(const CProject& project) {
    // A coordinate is off the panel when it is negative or above kMaxPosition; kMaxPosition itself
    // is accepted. Only the first offending element's screen is reported.
    auto off = [](std::int32_t v) { return v < 0 || v > image_format::kMaxPosition; };
    for (const auto& screen : project.screens) {
        for (const auto& e : screen->elements) {
            if (off(e->x) || off(e->y)) {
                return Refusal(ImageBuildStatus::ElementOffPanel, image_messages::ElementOffPanel(screen->number));
            }
        }
    }
    return std::nullopt;
}

std::optional<BuildRefusal> CommSettingOutsideList(const CProject& project) {
    // Only the first parameter found outside its list is reported, with that parameter's allowed
    // choices joined by "、" into the message.
    const auto outside = FindCommIndicesOutsideLists(project.comm, project.protocol);
    if (outside.empty()) return std::nullopt;
    const CommParameter parameter = outside.front();
    return Refusal(ImageBuildStatus::CommSettingOutsideList,
                   image_messages::CommSettingOutsideList(CommParameterCaption(parameter),
                                                          JoinedCommChoices(parameter, project.protocol, "、")));
}

std::optional<BuildRefusal> TooManyAlarmTexts(const CProject& project) {
    // A list holding exactly kMaxTexts texts is accepted; one more is refused.
    if (project.alarmList.texts.size() <= CAlarmList::kMaxTexts) return std::nullopt;
    return Refusal(ImageBuildStatus::TooManyAlarmTexts, image_messages::TooManyAlarmTexts(CAlarmList::kMaxTexts));
}

std::optional<BuildRefusal> ElementValueRefused(const CProject& project) {
    for (const ElementValueNote& found : FindUnusualElementValues(project)) {
        // Notes with any other effect are only advisory and skipped. The first RefusedAtCompile
        // note, in the order FindUnusualElementValues yields them, decides the message.
        if (found.note.effect != StoredValueNote::Effect::RefusedAtCompile) continue;
        const CBase& e = *found.element;
        return Refusal(ImageBuildStatus::ElementValueRefused,
                       image_messages::ElementValueRefused(found.screen, found.position, ElementKindCaption(e.Kind()),
                                                           e.x, e.y, found.note.caption, found.note.value));
    }
    return std::nullopt;
}

}  // namespace

std::optional<BuildRefusal> FindBuildRefusal(const CProject& project) {
    // The checks run in this fixed order and the first refusal stops the rest. When a project has
    // several faults, the user sees the earliest check's message only.
    for (auto check :
         {OverfullScreen, ElementOffPanel, CommSettingOutsideList, TooManyAlarmTexts, ElementValueRefused}) {
        if (auto refusal = check(project)) return refusal;
    }
    return std::nullopt;
}

}  // namespace kelvo
