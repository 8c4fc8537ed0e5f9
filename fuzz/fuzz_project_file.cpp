// Feeds arbitrary bytes to the project file reader. What it accepts must save and read back to
// the same file, every image built from it must pass the image decoder's checks, and every
// element must draw inside its rectangle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "elements/painter.h"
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

// Stops at the first dot outside the element's rectangle.
class BoundsCheckingPainter final : public kelvo::Painter {
public:
    explicit BoundsCheckingPainter(const kelvo::Rect& allowed) : allowed_(allowed) {}
    void FillRect(const kelvo::Rect& r, kelvo::Color) override {
        if (r.left >= r.right || r.top >= r.bottom) return;
        if (r.left < allowed_.left || r.top < allowed_.top || r.right > allowed_.right || r.bottom > allowed_.bottom) {
            std::abort();
        }
    }
    void SetPixel(int x, int y, kelvo::Color) override {
        if (!allowed_.Contains(x, y)) std::abort();
    }

private:
    kelvo::Rect allowed_;
};

// Short fonts: some glyphs lie past their end.
void CheckDrawing(const kelvo::CProject& project) {
    static const std::uint8_t kShortFont[40] = {0x81, 0x42, 0x24, 0x18};
    const kelvo::DrawContext ctx{std::span(kShortFont), std::span(kShortFont)};
    for (const auto& screen : project.screens) {
        for (const auto& element : screen->elements) {
            BoundsCheckingPainter painter(kelvo::DotRect(element->rect));
            element->Draw(painter, ctx);
        }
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
    CheckDrawing(*project);
    CheckImage(*project);
    return 0;
}
