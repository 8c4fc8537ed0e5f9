/*
 * Builds the editor's main view and keeps its screen list, canvas and property area in step with
 * the document. The constructor wires document, session, screen-list and screen-page signals to
 * handlers, and both canvas tools share one context whose callbacks reach back into this view.
 * Document changes are sorted by kind into a repaint, a row update or a screen-list sync, and most
 * of them then pass through OnSessionChanged, which marks the current row, repaints, refreshes the
 * properties and emits stateChanged. Most getters and setters forward to the document's edit
 * session, which holds the current screen, the selection and the insert mode.
 */
#include "ui/app/dorva_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include "project/canvas_edit.h"
#include "project/project.h"
#include "support/file_io.h"
#include "support/gbk.h"
#include "ui/app/screen_list.h"
#include "ui/app/view_panes.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/place_tool.h"
#include "ui/canvas/select_tool.h"
#include "ui/commands/element_commands.h"
#include "ui/commands/group_commands.h"
#include "ui/commands/record_scope.h"
#include "ui/commands/snapshot_command.h"
#include "ui/document/dorva_doc.h"
#include "ui/pages/element_pages.h"
#include "ui/pages/property_area.h"
#include "ui/pages/screen_page.h"

namespace kelvo::ui {
namespace {

// A font file is a few hundred kilobytes; anything far larger is not one.
constexpr ReadLimit kFontLimit{4u << 20, "a font file"};

// kFontLimit's 4u << 20 is 4,194,304 bytes. Any std::exception from the read yields empty bytes,
// which LoadFonts leaves out of the draw context.
Bytes ReadFont(const std::filesystem::path& path) {
    try {
        return ReadFileBytes(path.string(), kFontLimit);
    } catch (const std::exception&) {
        return {};  // drawn as boxes, as the panel would show a missing glyph
    }
}

}  // namespace

// Members are built in declaration order: the panes need the list, canvas and property area
// already made, and placeTool_ takes *selectTool_, so selectTool_ must come first.
CDorvaView::CDorvaView(CDorvaDoc& doc, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      screenList_(new CScreenList(this)),
      canvas_(new CCanvasArea(*this)),
      properties_(new CPropertyArea(this)),
      panes_(new CViewPanes(*this, *screenList_, *canvas_, *properties_)),
      selectTool_(std::make_unique<CSelectTool>(ToolContext())),
      placeTool_(std::make_unique<CPlaceTool>(ToolContext(), *selectTool_)) {
    connect(&doc_, &CDorvaDoc::changed, this, &CDorvaView::OnDocumentChanged);
    connect(&doc_.session(), &CEditSession::changed, this, &CDorvaView::OnSessionChanged);
    // Insert-rect changes only repaint the canvas; qOverload picks the argument-less
    // QWidget::update.
    connect(&doc_.session(), &CEditSession::insertRectChanged, canvas_, qOverload<>(&QWidget::update));
    // The clicked item's top-level position is the screen's index, because SyncScreenList keeps
    // rows in the order of the project's screens.
    connect(screenList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowScreen(screenList_->indexOfTopLevelItem(item)); });
    connect(screenList_, &CScreenList::rowChosen, this, &CDorvaView::ShowScreen);
    connect(screenList_, &CScreenList::deleteRequested, this, &CDorvaView::DeleteScreen);
    // Mouse events over a QTreeWidget arrive at its viewport, so the filter goes there rather than
    // on the list.
    screenList_->viewport()->installEventFilter(this);
    // The canvas's editing keys are taken before its own.
    canvas_->installEventFilter(this);
    connect(&properties_->screenPage(), &CScreenPage::edited, this, &CDorvaView::OnScreenPageEdited);
    // State reads ClipboardHasElement for the paste command, so any clipboard change must refresh
    // the commands.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CDorvaView::stateChanged);
    CreateElementPages(*properties_, doc_, SelectedElementOf(doc_));
}

CDorvaView::~CDorvaView() = default;

QTreeWidget& CDorvaView::screenList() { return *screenList_; }

CanvasToolContext CDorvaView::ToolContext() {
    // The callbacks capture this; the tools holding them are members, so they are destroyed with
    // the view.
    return {doc_, [this](bool m) { SetMoving(m); }, [this] { canvas_->update(); }};
}

std::optional<Rect> CDorvaView::BandRect() const { return selectTool_->band(); }

std::optional<ElementKind> CDorvaView::insertKind() const { return doc_.session().insertKind(); }

int CDorvaView::selectedElement() const { return doc_.session().Selected() ? 0 : -1; }

void CDorvaView::SetInsertKind(std::optional<ElementKind> kind) { doc_.session().SetInsertKind(kind); }

void CDorvaView::StartPictureInsert(MonoBitmap image) { doc_.session().StartPictureInsert(std::move(image)); }

const MonoBitmap* CDorvaView::importedPicture() const { return doc_.session().importedPicture(); }

// An index out of range, or no current screen, clears the selection instead of failing; index 3 on
// a screen of 3 elements selects nothing.
void CDorvaView::SetSelectedElement(int index) {
    const CMainView* screen = CurrentScreen();
    const bool valid = screen && index >= 0 && static_cast<std::size_t>(index) < screen->elements.size();
    doc_.session().Select(valid ? screen->elements[static_cast<std::size_t>(index)].get() : nullptr);
}

const Rect& CDorvaView::insertRect() const { return doc_.session().insertRect(); }

void CDorvaView::SetInsertRect(const Rect& rect) { doc_.session().SetInsertRect(rect); }

void CDorvaView::SetMoving(bool moving) {
    if (moving) {
        canvas_->setCursor(Qt::SizeAllCursor);
    } else {
        canvas_->unsetCursor();
    }
}

void CDorvaView::LayOutCanvas() {
    // With no open project the canvas keeps its previous layout.
    if (doc_.project().projectOpen) canvas_->SetCanvas(doc_.project().Canvas());
}

// The draw context holds spans into doubleByteFont_ and singleByteFont_, so those buffers must not
// change while the canvas uses it; a reload hands over a new context right after replacing them.
void CDorvaView::LoadFonts(const std::filesystem::path& doubleByte, const std::filesystem::path& singleByte) {
    doubleByteFont_ = ReadFont(doubleByte);
    singleByteFont_ = ReadFont(singleByte);
    DrawContext context;
    // An empty read leaves the span unset rather than setting an empty one.
    if (!doubleByteFont_.empty()) context.doubleByteFont = std::span<const std::uint8_t>(doubleByteFont_);
    if (!singleByteFont_.empty()) context.singleByteFont = std::span<const std::uint8_t>(singleByteFont_);
    canvas_->SetDrawContext(context);
}

EditorState CDorvaView::State() const {
    const CProject& project = doc_.project();
    EditorState state;
    state.projectOpen = project.projectOpen;
    state.elementSelected = doc_.session().Selected() != nullptr;
    state.selectedCount = doc_.session().SelectedGroup().size();
    // screenElements keeps its default when no screen is current.
    if (const CMainView* screen = doc_.session().Screen()) state.screenElements = screen->elements.size();
    state.alarmListAllowed = project.profile.alarmListEnabled != 0;
    state.insertKind = doc_.session().insertKind();
    state.clipboardHasElement = ClipboardHasElement();
    return state;
}

CMainView* CDorvaView::CurrentScreen() const { return doc_.session().Screen(); }

void CDorvaView::ShowScreen(int index) {
    // Focus moves to the list only when the session accepted the index.
    if (doc_.session().ShowScreen(index)) screenList_->setFocus();
}

// Picks the tool on every call: the select tool while it drags, even with an insert kind set, so a
// running drag finishes; otherwise the place tool in insert mode. On a switch the old tool is
// deactivated before the new one is activated; activeTool_ starts null, so the first call only
// activates.
CCanvasTool& CDorvaView::ActiveTool() {
    CCanvasTool* tool = selectTool_.get();
    if (!selectTool_->dragging() && doc_.session().insertKind()) tool = placeTool_.get();
    if (tool != activeTool_) {
        if (activeTool_) activeTool_->Deactivate();
        activeTool_ = tool;
        activeTool_->Activate();
    }
    return *activeTool_;
}

bool CDorvaView::DeleteSelected(const QString& text) { return RemoveSelection(doc_, text); }

void CDorvaView::keyPressEvent(QKeyEvent* event) {
    // Only a plain Delete; with modifiers the key goes on to HandleEditKey and then the widget.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        // The selected element when there is one, else the current screen.
        if (!DeleteSelected()) DeleteScreen();
        return;
    }
    if (HandleEditKey(*event)) return;
    QWidget::keyPressEvent(event);
}

void CDorvaView::OnDocumentChanged(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    switch (change.kind) {
        // These kinds change neither the list nor the canvas, so they also skip the session
        // refresh below.
        case Kind::Path:
        case Kind::PanelSettings:
        case Kind::AlarmList: return;
        case Kind::Element: {
            // The page that made the edit shows it already; an undo refills it.
            canvas_->update();
            if (change.element == doc_.session().Selected() && !pageEditing_) RefreshProperties();
            return;
        }
        // A screen change rewrites only that screen's description.
        case Kind::Screen: UpdateScreenRow(change.screenNumber); break;
        case Kind::Project:
        case Kind::Settings:
            // Project and settings changes may alter the canvas and every description, so the
            // canvas is laid out again and all row texts are refreshed; a screen-list change only
            // adds or removes rows.
            LayOutCanvas();
            SyncScreenList(true);
            break;
        case Kind::ScreenList: SyncScreenList(false); break;
    }
    OnSessionChanged();
}

void CDorvaView::UpdateScreenRow(std::uint16_t number) {
    // An unknown number gives -1; std::max keeps the size_t cast from wrapping, and the null row
    // then falls back to a full sync.
    const int index = doc_.project().FindScreenPosition(number);
    QTreeWidgetItem* row = index >= 0 ? screenList_->topLevelItem(index) : nullptr;
    const CMainView* screen = doc_.project().ScreenAt(static_cast<std::size_t>(std::max(index, 0)));
    if (!row || !screen) {
        SyncScreenList(true);
        return;
    }
    row->setText(1, QString::fromStdString(GbkToUtf8(screen->description)));
}

void CDorvaView::OnSessionChanged() {
    // A currentScreenIndex outside the list gives a null item, and the list's current row is then
    // left as it was.
    if (auto* current = screenList_->topLevelItem(doc_.project().currentScreenIndex)) {
        screenList_->setCurrentItem(current);
    }
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

void CDorvaView::RefreshProperties() {
    CMainView* screen = CurrentScreen();
    if (CBase* selected = doc_.session().Selected()) {
        properties_->ShowFor(selected);
        return;
    }
    properties_->ShowFor(nullptr);
    // While the screen page applies its own edit, refilling it would overwrite the boxes being
    // typed in, so it is refilled only outside that edit.
    if (screen && !pageEditing_) properties_->screenPage().Fill(*screen);
}

void CDorvaView::OnScreenPageEdited() {
    CMainView* screen = CurrentScreen();
    if (!screen) return;
    auto command = CSnapshotCommand::Record(
        doc_, ScreenScope(*screen), QCoreApplication::translate("Canvas", "画面属性"),
        [&](CProject&) { properties_->screenPage().ApplyTo(*screen); }, MergeId::ScreenField);
    // A null command means nothing is pushed and the flag is never set.
    if (!command) return;
    // The flag is true only during Push, so any change notice that Push triggers leaves the screen
    // page alone.
    pageEditing_ = true;
    doc_.Push(command.release());
    pageEditing_ = false;
}

namespace {

QTreeWidgetItem* MakeScreenRow(const CMainView& screen) {
    auto* row = new QTreeWidgetItem;
    // Column 0 shows the number after a space and also stores it as UserRole data, which RowNumber
    // reads back for the ordered walk.
    row->setText(0, QStringLiteral(" %1").arg(screen.number));
    row->setData(0, Qt::UserRole, screen.number);
    row->setText(1, QString::fromStdString(GbkToUtf8(screen.description)));
    return row;
}

int RowNumber(const QTreeWidgetItem& row) { return row.data(0, Qt::UserRole).toInt(); }

}  // namespace

// Both the list and the rows are sorted by number, so one walk inserts the rows of new screens
// and removes those of deleted ones; a new screen on a 500-screen project touches one row.
void CDorvaView::SyncScreenList(bool descriptions) {
    const auto& screens = doc_.project().screens;
    std::size_t next = 0;
    int at = 0;
    // A merge walk in which next indexes screens and at indexes rows; it runs until both are used
    // up. For rows 1, 2, 4 and screens 1, 3, 4: 1 matches, row 2 is below 3 and removed, row 4 is
    // above 3 so screen 3 is inserted, and 4 matches.
    while (next < screens.size() || at < screenList_->topLevelItemCount()) {
        QTreeWidgetItem* row = screenList_->topLevelItem(at);
        const CMainView* screen = next < screens.size() ? screens[next].get() : nullptr;
        // A row with no screen left, or numbered below the current screen, belongs to a deleted
        // screen; at stays put so the following row moves into its place.
        if (row && (!screen || RowNumber(*row) < screen->number)) {
            delete screenList_->takeTopLevelItem(at);
        } else if (!row || RowNumber(*row) > screen->number) {
            // A missing row, or one numbered above the current screen, means the screen is new:
            // its row is inserted, and both positions advance.
            screenList_->insertTopLevelItem(at++, MakeScreenRow(*screens[next++]));
        } else {
            // Matching numbers: the row stays, and its text is refreshed only on request.
            if (descriptions) row->setText(1, QString::fromStdString(GbkToUtf8(screen->description)));
            ++at;
            ++next;
        }
    }
    // The current row is set after the walk, once the positions match the project's indexes again.
    if (auto* current = screenList_->topLevelItem(doc_.project().currentScreenIndex)) {
        screenList_->setCurrentItem(current);
    }
}

void CDorvaView::FocusProperties() { panes_->FocusPane(CViewPanes::Properties); }

}  // namespace kelvo::ui
