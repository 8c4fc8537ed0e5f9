/*
 * Walks every screen's element list in order and gathers each value an element reports as unusual,
 * tagged with its screen number and position.
 */
#include "project/unusual_values.h"

#include "project/project.h"

namespace kelvo {

std::vector<ElementValueNote> FindUnusualElementValues(const CProject& project) {
    std::vector<ElementValueNote> found;
    for (const auto& screen : project.screens) {
        for (std::size_t i = 0; i < screen->elements.size(); ++i) {
            const CBase& element = *screen->elements[i];
            for (const StoredValueNote& note : element.UnusualValues()) {
                // i + 1 makes the position 1-based; the pointer is only valid while the element
                // itself exists.
                found.push_back({screen->number, i + 1, &element, note});
            }
        }
    }
    return found;
}

}  // namespace kelvo
