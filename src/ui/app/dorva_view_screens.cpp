// The view's screen commands: new, copy and delete screen, and the screen list's mouse rules.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "project/project.h"
#include "project/screen_commands.h"
#include "support/prompter.h"
#include "ui/app/dorva_view.h"
#include "ui/app/screen_list.h"
#include "ui/canvas/canvas_area.h"
#include "ui/commands/screen_list_commands.h"
#include "ui/dialogs/copy_screen_dialog.h"
#include "ui/dialogs/new_screen_dialog.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

namespace sc = screen_commands;

namespace {

// A step of whole screens, each holding only the screens it adds or takes away.
void PushScreens(CDorvaDoc& doc, const QString& text, const std::function<void(QUndoCommand&)>& addChildren) {
    // The step starts with only its text, and addChildren fills it with child commands. Qt's
    // default QUndoCommand undo and redo run every child, so all the screens added or removed here
    // undo and redo together as one step. The step goes to doc.Push only after all its children
    // exist.
    auto* step = new QUndoCommand(text);
    addChildren(*step);
    doc.Push(step);
}

}  // namespace

void CDorvaView::NewScreen() {
    const CMainView* current = CurrentScreen();
    if (!current || !prompter_) return;
    const CProject& project = doc_.project();
    // The next number is offered as the default. For example, current screen 7 gives 8. Screen
    // 65535 keeps its own number, because a std::uint16_t cannot go higher.
    const int preset = current->number < 65535 ? current->number + 1 : current->number;
    // The dialog asks this callback whether a number is taken: FindScreenPosition gives a position
    // of 0 or more for a screen that exists. It captures project by reference, and the reference
    // is used only while the modal dialog runs.
    CNewScreenDialog dialog(
        preset, [&project](int n) { return project.FindScreenPosition(static_cast<std::uint16_t>(n)) >= 0; },
        *prompter_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string description = dialog.description();
    const std::uint16_t number = dialog.number();
    // The lambda runs inside PushScreens, so capturing the local description and number by
    // reference is enough.
    PushScreens(doc_, QStringLiteral("新建画面"), [&](QUndoCommand& step) {
        CScreenPresenceCommand::Add(doc_, std::make_unique<CMainView>(number, description), &step);
    });
}

void CDorvaView::CopyScreen() {
    const CMainView* current = CurrentScreen();
    if (!current || !prompter_) return;
    CCopyScreenDialog dialog(current->number, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::uint16_t number = dialog.number();
    // Copying a screen onto its own number is refused with a warning rather than treated as a
    // replacement.
    if (number == current->number) {
        prompter_->Message(sc::kCopyToSelf, sc::kCopyToSelfCaption, MessageIcon::Warning);
        return;
    }
    // When the number already belongs to a screen, the user must confirm the replacement; any
    // answer but Ok stops the copy.
    const int existing = doc_.project().FindScreenPosition(number);
    if (existing >= 0 && prompter_->Question(sc::WithNumber(sc::kReplaceQuestion, number), sc::kScreenExistsCaption,
                                             QuestionButtons::OkCancel) != Answer::Ok) {
        return;
    }
    auto copy = sc::CopyOfScreen(*current, number);
    // Replacing an existing screen swaps its contents in place with one content command and no
    // parent step. A free number instead adds the copy as a new screen.
    if (existing >= 0) {
        CMainView& target = *doc_.project().screens[static_cast<std::size_t>(existing)];
        doc_.Push(new CScreenContentCommand(doc_, target, std::move(copy), QStringLiteral("复制画面")));
        return;
    }
    PushScreens(doc_, QStringLiteral("复制画面"),
                [&](QUndoCommand& step) { CScreenPresenceCommand::Add(doc_, std::move(copy), &step); });
}

void CDorvaView::DeleteScreen() {
    const CMainView* current = CurrentScreen();
    if (!current || !prompter_) return;
    if (prompter_->Question(sc::WithNumber(sc::kDeleteQuestion, current->number), sc::kDeleteCaption,
                            QuestionButtons::OkCancel) != Answer::Ok) {
        return;
    }
    // CurrentScreen is read again as a non-const reference, because Remove needs a mutable screen
    // and current is const.
    CMainView& removed = *CurrentScreen();
    // The count is taken before the step is built, so it reflects the project as it is before the
    // removal.
    const bool last = doc_.project().screens.size() == 1;
    PushScreens(doc_, QStringLiteral("删除画面"), [&](QUndoCommand& step) {
        CScreenPresenceCommand::Remove(doc_, removed, &step);
        // A project always has a screen: deleting the last one brings a fresh screen 1.
        if (last) CScreenPresenceCommand::Add(doc_, std::make_unique<CMainView>(CMainView::kMinNumber, ""), &step);
    });
}

bool CDorvaView::eventFilter(QObject* watched, QEvent* event) {
    // Key presses on the canvas go to HandleEditKey, and its result decides whether the event is
    // consumed.
    if (watched == canvas_ && event->type() == QEvent::KeyPress) {
        return HandleEditKey(*static_cast<QKeyEvent*>(event));
    }
    // Anything other than the canvas and the screen list's viewport gets the default handling.
    if (watched != screenList_->viewport()) return QWidget::eventFilter(watched, event);
    // Only presses and double clicks are filtered here; moves, releases and the rest pass on to
    // the list.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A right press is always consumed so the list does not act on it. The menu is requested only
    // while a project is open, at the global pointer position one pixel lower.
    if (mouse->button() == Qt::RightButton) {
        if (doc_.project().projectOpen) emit screenMenuRequested(mouse->globalPosition().toPoint() + QPoint(0, 1));
        return true;
    }
    // A left double click in the list does nothing beyond its first click.
    return event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton;
}

}  // namespace kelvo::ui
