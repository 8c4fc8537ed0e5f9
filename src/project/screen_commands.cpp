/*
 * Carries out the screen commands on the project's sorted screen list: inserting a screen at its
 * number's place, taking one out by identity, copying the current screen onto a number and
 * deleting the current one. Each sets or clamps currentScreenIndex so that it points at a screen
 * while the list is not empty. Ordering and lookup come from CProject's FindScreenPosition and
 * AddScreen.
 */
#include "project/screen_commands.h"

#include <algorithm>

#include "project/project.h"

namespace kelvo::screen_commands {

std::string WithNumber(std::string_view text, int number) {
    std::string out(text);
    // Only the first "%d" is replaced, so WithNumber(kDeleteQuestion, 5) fills its one slot; a
    // text without "%d" comes back unchanged.
    if (const auto at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(number));
    return out;
}

std::size_t InsertScreen(CProject& project, std::unique_ptr<CMainView> screen) {
    const int found = project.FindScreenPosition(screen->number);
    // Decodes FindScreenPosition: a hit at 2 stays 2, and a miss of -102 becomes 102 - 100 = 2. On
    // a hit the new screen goes before the existing one with that number.
    const std::size_t at = static_cast<std::size_t>(found >= 0 ? found : -found - CProject::kMissOffset);
    project.screens.insert(project.screens.begin() + static_cast<std::ptrdiff_t>(at), std::move(screen));
    project.currentScreenIndex = static_cast<std::uint16_t>(at);
    return at;
}

std::unique_ptr<CMainView> TakeScreen(CProject& project, const CMainView& screen) {
    auto& list = project.screens;
    // Found by address, not by number, so another screen with an equal number is never taken
    // instead.
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == &screen; });
    if (at == list.end()) return nullptr;
    std::unique_ptr<CMainView> taken = std::move(*at);
    list.erase(at);
    // Only an index past the new end moves; an emptied list keeps its old index.
    if (!list.empty() && project.currentScreenIndex >= list.size()) {
        project.currentScreenIndex = static_cast<std::uint16_t>(list.size() - 1);
    }
    return taken;
}

std::unique_ptr<CMainView> CopyOfScreen(const CMainView& source, std::uint16_t number) {
    auto copy = std::make_unique<CMainView>(number, source.description);
    // Each element is cloned, so the copy shares no element with the source.
    for (const auto& element : source.elements) copy->elements.push_back(element->Clone());
    return copy;
}

void CopyCurrentScreenTo(CProject& project, std::uint16_t number) {
    const CMainView* source = project.CurrentScreen();
    if (!source || source->number == number) return;
    // Copies first: the source may move in the list when the target is inserted before it.
    std::vector<std::unique_ptr<CBase>> copies;
    for (const auto& element : source->elements) copies.push_back(element->Clone());
    std::string description = source->description;
    const int position = project.FindScreenPosition(number);
    CMainView* target = nullptr;
    if (position >= 0) {
        project.currentScreenIndex = static_cast<std::uint16_t>(position);
        // An existing target keeps its object; its old elements are destroyed when they are
        // replaced below.
        target = project.ScreenAt(static_cast<std::size_t>(position));
    } else {
        // The new screen starts with an empty description, which is set from the saved copy
        // afterwards.
        target = &project.AddScreen(number, "");
    }
    target->elements = std::move(copies);
    target->description = std::move(description);
}

void DeleteCurrentScreen(CProject& project) {
    const std::size_t count = project.screens.size();
    const std::size_t current = project.currentScreenIndex;
    if (current >= count) return;
    project.RemoveScreenAt(current);
    if (project.screens.empty()) {
        project.currentScreenIndex = 0;
        // AddScreen also makes the new screen current, at index 0.
        project.AddScreen(1, "");
    } else if (current + 1 == count) {
        // Moves only when the last screen was deleted; otherwise the same index now holds the
        // screen that followed it.
        project.currentScreenIndex = static_cast<std::uint16_t>(project.screens.size() - 1);
    }
}

}  // namespace kelvo::screen_commands
