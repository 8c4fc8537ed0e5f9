// Feeds arbitrary bytes to the project file reader. What it accepts must save and read back to
// the same file, and every image built from it must pass the image decoder's checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/driver_version_source.h"
#include "image/image_builder.h"
#include "image/image_decoder.h"
#include "project/project_file.h"
#include "support/format_error.h"
#include "support/prompter.h"

namespace {

// Answers every question with Cancel (download despite corrected limits) and shows nothing.
class CancelPrompter : public kelvo::Prompter {
public:
    void Message(std::string_view, std::string_view, kelvo::MessageIcon) override {}
    kelvo::Answer Question(std::string_view, std::string_view, kelvo::QuestionButtons) override {
        return kelvo::Answer::Cancel;
    }
};

// Fonts without glyphs leave every glyph blank; the layout is what is checked.
void CheckImage(kelvo::CProject& project) {
    static const std::uint8_t kNoGlyphs[1] = {0};
    const std::span<const std::uint8_t> empty(kNoGlyphs, 0);
    kelvo::FixedDriverVersion driver(1);
    CancelPrompter prompter;
    const auto result = kelvo::BuildDownloadImage(project, {{"ch", empty}, {"en", empty}, driver}, prompter);
    if (!result.built()) return;
    try {
        kelvo::DecodeImage(result.image.bytes);
    } catch (const kelvo::FormatError&) {
        std::abort();  // the builder wrote an inconsistent image
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<kelvo::CProject> project;
    try {
        project = kelvo::ReadProject(std::span(data, size));
    } catch (const kelvo::FormatError&) {
        return 0;
    }
    const kelvo::Bytes saved = kelvo::WriteProject(*project);
    try {
        if (kelvo::WriteProject(*kelvo::ReadProject(saved)) != saved) std::abort();
    } catch (const kelvo::FormatError&) {
        std::abort();  // a saved project that does not open
    }
    CheckImage(*project);
    return 0;
}
