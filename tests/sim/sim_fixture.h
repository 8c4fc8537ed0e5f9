/*
 * Test fixture that builds a project into a download image with the pattern fonts and runs a panel
 * simulation over that image. The constructor fills image and sim, and every helper reads through
 * sim. DotsIn counts lit dots inside a box, and Placed puts an element on a screen in dot and
 * pixel coordinates together.
 */
#pragma once
// A project compiled with fonts whose glyphs differ, and a simulated panel over its image.
#include <memory>

#include "image/image_test_support.h"
#include "sim/panel_simulation.h"

namespace kelvo::sim_test {

struct SimPanel {
    // Declared before image and sim, so it is already set when the constructor passes its inputs
    // to the build.
    image_test::TestInputs in = image_test::PatternFonts();
    Bytes image;
    std::unique_ptr<CPanelSimulation> sim;

    explicit SimPanel(CProject& project) {
        RecordingPrompter prompter;
        const ImageBuildResult built = BuildDownloadImage(project, in.Inputs(), prompter);
        if (!built.built()) throw std::runtime_error("the test project does not build");
        image = built.image.bytes;
        sim = std::make_unique<CPanelSimulation>(image, CPanelSimulation::Clock::time_point{});
    }

    DrawContext Fonts() const {
        // The spans point into the fonts held by in, so they stay valid only while this SimPanel
        // lives.
        return {std::span<const std::uint8_t>(in.doubleByteFont), std::span<const std::uint8_t>(in.singleByteFont)};
    }
    DotMatrix Dots() const { return sim->Render(Fonts()); }
    // at() throws std::out_of_range for a screen index the records do not hold.
    const SimScreen& Screen(std::size_t i = 0) const { return sim->records().screens.at(i); }
    void Tap(std::initializer_list<PanelKey> keys) {
        for (const PanelKey k : keys) sim->Tap(k);
    }
};

// Set dots inside a box.
inline int DotsIn(const DotMatrix& dots, const Rect& box) {
    // Right and bottom edges are excluded: a box from 0 to 2 in both directions covers four dots.
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += dots.At(x, y) ? 1 : 0;
    return n;
}

template <class T>
T& Placed(CMainView& screen, std::unique_ptr<T> e, int x, int y) {
    e->x = x;
    e->y = y;
    T& ref = image_test::Add(screen, std::move(e));
    ref.Place(DotsToPixels(x), DotsToPixels(y));
    return ref;
}

}  // namespace kelvo::sim_test
