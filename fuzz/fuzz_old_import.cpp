// Feeds arbitrary bytes to the old-project converter; whatever it accepts must load through the
// ordinary project reader and hold the elements its summary counts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "elements/element_registry.h"
#include "project/old_import.h"
#include "project/project_file.h"
#include "support/format_error.h"

namespace {

// Until every element class is registered, the reader refuses some converted files for that
// reason alone; only then is a refusal a fault of the converter.
bool AllElementClassesRegistered() {
    for (const char* name : {"CChars", "CRegister", "CLight", "CFunction", "CDoVuzaPic", "CBar", "CTide", "CDynamic"}) {
        if (!kelvo::CreateElement(name, 3)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool strict = AllElementClassesRegistered();
    kelvo::ConvertedOldProject converted;
    try {
        converted = kelvo::ConvertOldProject(std::span(data, size));
    } catch (const kelvo::FormatError&) {
        return 0;
    }
    try {
        const auto project = kelvo::ReadProject(converted.project);
        // Elements left out are left out of the counts too.
        std::size_t elements = 0;
        for (const auto& screen : project->screens) elements += screen->elements.size();
        if (elements != converted.summary.ElementTotal()) std::abort();
    } catch (const kelvo::FormatError& e) {
        if (strict) {
            std::fprintf(stderr, "a converted old project does not load: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
