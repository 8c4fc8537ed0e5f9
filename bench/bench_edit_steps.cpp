// Time and memory one undo step adds on a large project (500 screens of 30 elements): an arrow
// nudge, a nudge of a screen's 30 elements as one group, a page field edit, a new screen and a
// copied screen. Memory is the heap growth per step while the steps stay on the undo stack.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include "fixtures/recording_prompter.h"
#include "fixtures/sample_project.h"
#include "project/screen_commands.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/commands/screen_list_commands.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/file_chooser.h"
#include "ui/pages/element_page.h"
#include "ui/pages/property_area.h"
#include "ui/widgets/num_edit.h"

namespace {

using namespace kelvo;
using namespace kelvo::ui;

constexpr int kScreens = 500;
constexpr int kElementsPerScreen = 30;

class NoFiles : public ui::FileChooser {
public:
    std::optional<std::string> OpenProjectName() override { return std::nullopt; }
    std::optional<std::string> SaveProjectName() override { return std::nullopt; }
};

std::unique_ptr<CProject> LargeProject() {
    auto p = std::make_unique<CProject>();
    p->ResetForNewProject(3);
    for (int s = 2; s <= kScreens; ++s) p->AddScreen(static_cast<std::uint16_t>(s), "");
    int n = 0;
    for (auto& screen : p->screens) {
        for (int i = 0; i < kElementsPerScreen; ++i, ++n) {
            auto e = CreateElement(testing::kElementClasses[n % 8], 3);
            e->x = 4 * (i % 10);
            e->y = 4 * (i % 3);
            e->PlaceInside(DotsToPixels(e->x), DotsToPixels(e->y), p->Canvas());
            screen->elements.push_back(std::move(e));
        }
    }
    p->currentScreenIndex = 0;
    return ReadProject(WriteProject(*p));
}

std::size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // large blocks are mapped apart from the heap
}

// One editor over the large project, as the user has it open.
struct Editor {
    Editor() : doc(prompter, files), view(doc) {
        doc.Replace(LargeProject(), "");
        doc.undoStack().setUndoLimit(0);
    }
    RecordingPrompter prompter;
    NoFiles files;
    ui::CDorvaDoc doc;
    ui::CDorvaView view;
};

Editor& TheEditor() {
    static Editor editor;
    return editor;
}

void Measure(benchmark::State& state, const std::function<void(int)>& step) {
    Editor& e = TheEditor();
    e.doc.undoStack().clear();
    const std::size_t before = HeapInUse();
    int i = 0;
    for (auto _ : state) step(i++);
    const std::size_t after = HeapInUse();
    state.counters["bytes_per_step"] =
        benchmark::Counter(static_cast<double>(after > before ? after - before : 0) / std::max(i, 1));
    state.counters["steps_on_stack"] = e.doc.undoStack().count();
}

void SelectHead(Editor& e) {
    e.view.ShowScreen(0);
    e.view.SetSelectedElement(0);
}

void BM_ArrowNudge(benchmark::State& state) {
    Editor& e = TheEditor();
    SelectHead(e);
    Measure(state, [&](int i) {
        // Two elements in turn, so that no two presses fold into one step.
        e.view.SetSelectedElement(1);
        QKeyEvent key(QEvent::KeyPress, (i / 2) % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&e.view.canvasArea(), &key);
    });
}

// The 30 elements of a screen selected and nudged as one group; every press a step of its own.
void BM_GroupNudge30(benchmark::State& state) {
    Editor& e = TheEditor();
    e.view.ShowScreen(0);
    std::vector<CBase*> all;
    for (const auto& element : e.doc.session().Screen()->elements) all.push_back(element.get());
    Measure(state, [&](int i) {
        // The whole screen and all but one in turn, so that no two presses fold into one step.
        e.doc.session().SelectGroup(i % 2 ? std::span(all).subspan(1) : std::span(all));
        QKeyEvent key(QEvent::KeyPress, (i / 2) % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&e.view.canvasArea(), &key);
    });
}

void BM_PageFieldEdit(benchmark::State& state) {
    Editor& e = TheEditor();
    SelectHead(e);
    auto* page = qobject_cast<ui::CElementPage*>(e.view.propertyArea().currentWidget());
    if (!page) {
        state.SkipWithError("no element page shown");
        return;
    }
    Measure(state, [&](int i) {
        // x and y in turn, so that no two steps fold into one.
        CNumEdit& box = i % 2 ? page->yEdit() : page->xEdit();
        box.SetValue(4 + (i / 2) % 2 * 4);
        emit box.ValueEdited(box.GetValue());
    });
}

// What the screen commands push: one step holding the screen it adds.
void PushNewScreen(Editor& e, std::unique_ptr<CMainView> screen) {
    auto* step = new QUndoCommand(QStringLiteral("s"));
    ui::CScreenPresenceCommand::Add(e.doc, std::move(screen), step);
    e.doc.Push(step);
}

void BM_NewScreen(benchmark::State& state) {
    Editor& e = TheEditor();
    Measure(state, [&](int i) {
        const auto number = static_cast<std::uint16_t>(1000 + i);
        PushNewScreen(e, std::make_unique<CMainView>(number, ""));
    });
}

void BM_CopyScreen(benchmark::State& state) {
    Editor& e = TheEditor();
    Measure(state, [&](int i) {
        e.view.ShowScreen(0);
        const auto number = static_cast<std::uint16_t>(3000 + i);
        PushNewScreen(e, screen_commands::CopyOfScreen(*e.doc.session().Screen(), number));
    });
}

BENCHMARK(BM_ArrowNudge)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupNudge30)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageFieldEdit)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewScreen)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyScreen)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
