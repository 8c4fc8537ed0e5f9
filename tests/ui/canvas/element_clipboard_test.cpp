// Copy, cut and paste of elements through the clipboard, each change one undo step.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

#include "elements/do_vuza_pic.h"
#include "elements/element_registry.h"
#include "frame_harness.h"
#include "project/element_clip.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;

namespace {

void NewProject(FrameHarness& h, int protocol) {
    h.plc.answer = PlcChoice{static_cast<std::uint8_t>(protocol), {}};
    h.frame->NewProject();
    h.plc.answer.reset();
}

// Adds `element` at dot position (x, y) as the selected head of the current screen.
void AddSelected(FrameHarness& h, std::unique_ptr<CBase> element, int x, int y) {
    element->x = x;
    element->y = y;
    element->Place(DotsToPixels(x), DotsToPixels(y));
    auto& list = h.project().CurrentScreen()->elements;
    list.insert(list.begin(), std::move(element));
    h.frame->view().SetSelectedElement(0);
}

const CBase& Head(FrameHarness& h) { return *h.project().CurrentScreen()->elements.front(); }
std::size_t Count(FrameHarness& h) { return h.project().CurrentScreen()->elements.size(); }
void Trigger(FrameHarness& h, CommandId id) { h.frame->action(id)->trigger(); }

}  // namespace

class ElementClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void copyPasteAndCutAreUndoable() {
        FrameHarness h;
        NewProject(h, 3);
        QVERIFY(!h.frame->action(CommandId::Copy)->isEnabled());
        AddSelected(h, CreateElement("CLight", 3), 20, 8);
        QVERIFY(h.frame->action(CommandId::Copy)->isEnabled());
        QVERIFY(h.frame->action(CommandId::Cut)->isEnabled());
        QVERIFY(!h.frame->action(CommandId::Paste)->isEnabled());

        Trigger(h, CommandId::Copy);
        QVERIFY(h.frame->action(CommandId::Paste)->isEnabled());
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\"class\": \"CLight\"")));
        QCOMPARE(h.doc().undoStack().count(), 0);

        const Bytes start = h.ProjectBytes();
        Trigger(h, CommandId::Paste);
        Trigger(h, CommandId::Paste);  // each paste one step past the last
        QCOMPARE(Count(h), std::size_t{3});
        QCOMPARE(Head(h).x, 28);
        QCOMPARE(Head(h).y, 16);
        QCOMPARE(Head(h).rect.left, DotsToPixels(28));
        QCOMPARE(h.frame->view().selectedElement(), 0);
        QCOMPARE(h.doc().undoStack().count(), 2);
        Trigger(h, CommandId::Undo);
        Trigger(h, CommandId::Undo);
        QCOMPARE(h.ProjectBytes(), start);

        // Cut takes the element away; pasting puts it back where it was.
        Trigger(h, CommandId::Cut);
        QCOMPARE(Count(h), std::size_t{0});
        QCOMPARE(h.frame->view().selectedElement(), -1);
        QVERIFY(!h.frame->action(CommandId::Cut)->isEnabled());
        QVERIFY(h.frame->action(CommandId::Paste)->isEnabled());
        Trigger(h, CommandId::Paste);
        QCOMPARE(h.ProjectBytes(), start);
        Trigger(h, CommandId::Undo);
        Trigger(h, CommandId::Undo);
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(h.frame->view().selectedElement(), 0);
    }

    void pasteIntoAnotherProtocolIsCheckedAndKeptInside() {
        FrameHarness h;
        NewProject(h, 3);
        AddSelected(h, CreateElement("CLight", 3), 176, 48);  // the 192-dot panel's corner
        Trigger(h, CommandId::Copy);
        NewProject(h, 45);
        Trigger(h, CommandId::Paste);
        QCOMPARE(Count(h), std::size_t{1});
        QCOMPARE(Head(h).rect.right, 288);
        QCOMPARE(Head(h).x, 112);
        QVERIFY(h.prompter.prompts().empty());

        // A picture wider than the 128-dot panel cannot live there.
        h.prompter.QueueAnswer(Answer::No);  // the pasted light is not kept
        NewProject(h, 3);
        const MonoBitmap wide{200, 8, Bytes(MonoStride(200) * 8, 0)};
        AddSelected(h, std::make_unique<CDoVuzaPic>(3, Point{0, 0}, wide), 0, 0);
        Trigger(h, CommandId::Copy);
        NewProject(h, 45);
        const Bytes before = h.ProjectBytes();
        const std::size_t shown = h.prompter.prompts().size();
        Trigger(h, CommandId::Paste);
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(h.doc().undoStack().count(), 0);
        QCOMPARE(h.prompter.prompts().size(), shown + 1);
        QVERIFY(h.prompter.prompts().back().text.find("128 x 64") != std::string::npos);

        // Bytes under our type that are not an element say so and change nothing.
        auto* junk = new QMimeData;
        junk->setData(QString::fromLatin1(element_clip::kMimeType.data(), element_clip::kMimeType.size()), "KLVE\x01");
        QGuiApplication::clipboard()->setMimeData(junk);
        Trigger(h, CommandId::Paste);
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(h.prompter.prompts().size(), shown + 2);
    }

    // A register of "4x" pasted into a protocol without it takes the first area, in the paste's
    // one undo step, and the status bar names the element; "4x" into Modbus RTU Extend keeps it.
    void pasteAcrossProtocolsMapsTheAreaAndNamesAFallback() {
        FrameHarness h;
        NewProject(h, 3);
        AddSelected(h, CreateElement("CRegister", 3), 0, 0);
        Trigger(h, CommandId::Copy);
        NewProject(h, 19);
        Trigger(h, CommandId::Paste);
        QCOMPARE(int(Head(h).area), 1);  // "4x" is second there
        QVERIFY(h.frame->statusBar()->currentMessage().isEmpty() ||
                !h.frame->statusBar()->currentMessage().contains(QStringLiteral("粘贴的")));

        h.prompter.QueueAnswer(Answer::No);  // the first paste is not kept
        NewProject(h, 4);
        Trigger(h, CommandId::Paste);
        QCOMPARE(int(Head(h).area), 0);
        QCOMPARE(h.frame->statusBar()->currentMessage(),
                 QStringLiteral("粘贴的寄存器的区域“4x”在协议4中没有，已改用“D”"));
        QCOMPARE(h.doc().undoStack().count(), 1);
        h.doc().undoStack().undo();
        QCOMPARE(Count(h), std::size_t{0});
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::ElementClipboardTest)
#include "element_clipboard_test.moc"
