#include "project/screen_commands.h"

#include "project/project.h"

namespace kelvo::screen_commands {

std::string WithNumber(std::string_view text, int number) {
    std::string out(text);
    if (const auto at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(number));
    return out;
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
        target = project.ScreenAt(static_cast<std::size_t>(position));
    } else {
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
        project.AddScreen(1, "");
    } else if (current + 1 == count) {
        project.currentScreenIndex = static_cast<std::uint16_t>(project.screens.size() - 1);
    }
}

}  // namespace kelvo::screen_commands
