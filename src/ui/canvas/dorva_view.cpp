/*
 * Builds the main view: the screen list, canvas and property area, plus the editing state (current
 * screen, insert kind, imported picture, selected element) that the canvas, its tools and the
 * command enabling all read. Every change of that state ends the same way: repaint the canvas,
 * refresh the property pages, then emit stateChanged so the frame re-evaluates its commands. Edits
 * to one screen are recorded as before/after snapshots of that screen and pushed as undo steps.
 * Each step also carries the screen number and selection, so undo and redo return to the screen it
 * happened on. The code treats the head of the current screen's element list as the selected
 * element.
 */
#include "ui/canvas/dorva_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include "project/canvas_edit.h"
#include "project/project.h"
#include "support/file_io.h"
#include "support/gbk.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/place_tool.h"
#include "ui/canvas/screen_list.h"
#include "ui/canvas/select_tool.h"
#include "ui/canvas/view_panes.h"
#include "ui/commands/record_scope.h"
#include "ui/commands/snapshot_command.h"
#include "ui/commands/view_step_command.h"
#include "ui/document/dorva_doc.h"
#include "ui/pages/element_pages.h"
#include "ui/pages/property_area.h"
#include "ui/pages/screen_page.h"

namespace kelvo::ui {
namespace {

// A font file is a few hundred kilobytes; anything far larger is not one.
constexpr ReadLimit kFontLimit{4u << 20, "a font file"};

// Returns empty bytes on any read failure, including a file over the 4 MB limit, so a missing or
// broken font never stops the view from opening.
Bytes ReadFont(const std::filesystem::path& path) {
    try {
        return ReadFileBytes(path.string(), kFontLimit);
    } catch (const std::exception&) {
        return {};  // drawn as boxes, as the panel would show a missing glyph
    }
}

}  // namespace

CDorvaView::CDorvaView(CDorvaDoc& doc, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      screenList_(new CScreenList(this)),
      canvas_(new CCanvasArea(*this)),
      properties_(new CPropertyArea(this)),
      panes_(new CViewPanes(*this, *screenList_, *canvas_, *properties_)),
      selectTool_(std::make_unique<CSelectTool>(*this)),
      placeTool_(std::make_unique<CPlaceTool>(*this, *selectTool_)) {
    // Every document change, undo and redo included, comes back through OnDocumentChanged, which
    // rebuilds the list and refreshes the panes.
    connect(&doc_, &CDorvaDoc::changed, this, &CDorvaView::OnDocumentChanged);
    connect(screenList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowScreen(screenList_->indexOfTopLevelItem(item)); });
    connect(screenList_, &CScreenList::rowChosen, this, &CDorvaView::ShowScreen);
    connect(screenList_, &CScreenList::deleteRequested, this, &CDorvaView::DeleteScreen);
    screenList_->viewport()->installEventFilter(this);
    // The canvas's editing keys are taken before its own.
    canvas_->installEventFilter(this);
    connect(&properties_->screenPage(), &CScreenPage::edited, this, &CDorvaView::OnScreenPageEdited);
    // State() reads the clipboard for the paste command, so a clipboard change must re-run the
    // enabling rules.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CDorvaView::stateChanged);
    CreateElementPages(*properties_, doc_, SelectedElementOf(*this));
}

CDorvaView::~CDorvaView() = default;

QTreeWidget& CDorvaView::screenList() { return *screenList_; }

void CDorvaView::SetInsertKind(std::optional<ElementKind> kind) {
    // Choosing the kind that is already active toggles insert mode off.
    if (kind && kind == insertKind_) kind.reset();
    insertKind_ = kind;
    // An imported picture belongs only to the insert that StartPictureInsert began, so any other
    // insert choice drops it.
    importedPicture_.reset();
    if (kind) {
        // A new insert starts from the kind's default rectangle with no selection, so the canvas
        // shows only the insert rectangle.
        insertRect_ = canvas_edit::DefaultInsertRect(*kind);
        selectedElement_ = -1;
    }
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

void CDorvaView::StartPictureInsert(MonoBitmap image) {
    // The insert rectangle is sized from the bitmap, so the place tool outlines the picture's real
    // extent.
    insertRect_ = canvas_edit::PictureInsertRect(image.width, image.height);
    importedPicture_ = std::move(image);
    insertKind_ = ElementKind::Picture;
    selectedElement_ = -1;
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

void CDorvaView::SetSelectedElement(int index) {
    selectedElement_ = index;
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

// Only a repaint: the command enabling does not depend on the rectangle, so stateChanged is not
// emitted.
void CDorvaView::SetInsertRect(const Rect& rect) {
    insertRect_ = rect;
    canvas_->update();
}

void CDorvaView::SetMoving(bool moving) {
    if (moving) {
        canvas_->setCursor(Qt::SizeAllCursor);
    } else {
        canvas_->unsetCursor();
    }
}

void CDorvaView::LayOutCanvas() {
    // With no project open the canvas keeps its previous size.
    if (doc_.project().projectOpen) canvas_->SetCanvas(doc_.project().Canvas());
}

void CDorvaView::LoadFonts(const std::filesystem::path& doubleByte, const std::filesystem::path& singleByte) {
    doubleByteFont_ = ReadFont(doubleByte);
    singleByteFont_ = ReadFont(singleByte);
    DrawContext context;
    // The spans point into the view's own buffers, which stay alive until the next LoadFonts
    // replaces the buffers and the context together. An empty font is left unset rather than given
    // an empty span.
    if (!doubleByteFont_.empty()) context.doubleByteFont = std::span<const std::uint8_t>(doubleByteFont_);
    if (!singleByteFont_.empty()) context.singleByteFont = std::span<const std::uint8_t>(singleByteFont_);
    canvas_->SetDrawContext(context);
}

EditorState CDorvaView::State() const {
    const CProject& project = doc_.project();
    EditorState state;
    state.projectOpen = project.projectOpen;
    state.elementSelected = selectedElement_ >= 0;
    state.alarmListAllowed = project.profile.alarmListEnabled != 0;
    state.insertKind = insertKind_;
    state.clipboardHasElement = ClipboardHasElement();
    return state;
}

CMainView* CDorvaView::CurrentScreen() const {
    const CProject& project = doc_.project();
    return project.projectOpen ? project.CurrentScreen() : nullptr;
}

void CDorvaView::ShowScreen(int index) {
    CProject& project = doc_.project();
    // An out-of-range index (e.g. -1, or a row past the last screen) leaves the current screen
    // unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= project.screens.size()) return;
    project.currentScreenIndex = static_cast<std::uint16_t>(index);
    // The selection is an index into the old screen's list, so it is cleared.
    selectedElement_ = -1;
    screenList_->setFocus();
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

CCanvasTool& CDorvaView::ActiveTool() {
    // A drag that the select tool is running keeps the mouse even in insert mode. Otherwise insert
    // mode hands the mouse to the place tool.
    if (!selectTool_->dragging() && insertKind_) return *placeTool_;
    return *selectTool_;
}

Bytes CDorvaView::CaptureScreen() const {
    const CMainView* screen = CurrentScreen();
    if (!screen) return {};
    // A snapshot of this one screen only; empty when no project or screen is open.
    return ScreenScope(screen->number)->Capture(doc_.project());
}

void CDorvaView::PushScreenStep(std::uint16_t number, Bytes before, int selectionBefore, int selectionAfter,
                                const QString& text) {
    auto scope = ScreenScope(number);
    Bytes after = scope->Capture(doc_.project());
    // Nothing changed (e.g. an arrow press on an element already at the edge): no undo step is
    // pushed.
    if (after == before) return;
    auto snapshot =
        std::make_unique<CSnapshotCommand>(doc_, std::move(scope), std::move(before), std::move(after), text);
    // The view step calls ShowStep on undo and redo, with the screen number and the selection from
    // before or after the edit.
    doc_.Push(new CViewStepCommand(std::move(snapshot), number, selectionBefore, selectionAfter,
                                   [this](std::uint16_t n, int selection) { ShowStep(n, selection); }));
}

bool CDorvaView::DeleteSelected(const QString& text) {
    CMainView* screen = CurrentScreen();
    if (!screen || selectedElement_ < 0 || screen->elements.empty()) return false;
    Bytes before = CaptureScreen();
    // The head of the list is the selected element, so erasing begin() removes it; the selection
    // after the step is -1.
    screen->elements.erase(screen->elements.begin());
    PushScreenStep(screen->number, std::move(before), 0, -1, text);
    return true;
}

void CDorvaView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        // The selected element when there is one, else the current screen.
        if (!DeleteSelected()) DeleteScreen();
        return;
    }
    if (HandleEditKey(*event)) return;
    QWidget::keyPressEvent(event);
}

void CDorvaView::ShowStep(std::uint16_t number, int selection) {
    CProject& project = doc_.project();
    // Looked up by number because screens may have moved or been restored since the step was
    // recorded; if the number is not found, the current screen stays.
    const int index = project.FindScreenPosition(number);
    if (index >= 0) project.currentScreenIndex = static_cast<std::uint16_t>(index);
    const CMainView* screen = project.CurrentScreen();
    // Any non-negative selection is restored as the head (0), and only when the screen has
    // elements.
    selectedElement_ = (screen && selection >= 0 && !screen->elements.empty()) ? 0 : -1;
    FillScreenList();
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

void CDorvaView::OnDocumentChanged(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    // A path change (e.g. save as) leaves screens and elements untouched.
    if (change.kind == Kind::Path) return;
    if (change.kind == Kind::Project) {
        // Restored or replaced objects: references into the old ones are gone.
        selectedElement_ = -1;
        insertKind_.reset();
        importedPicture_.reset();
    }
    // An empty or missing screen cannot hold a selection, whatever kind of change came in.
    if (const CMainView* screen = CurrentScreen(); !screen || screen->elements.empty()) selectedElement_ = -1;
    if (change.kind == Kind::Project || change.kind == Kind::Settings) LayOutCanvas();
    FillScreenList();
    canvas_->update();
    RefreshProperties();
    emit stateChanged();
}

void CDorvaView::RefreshProperties() {
    CMainView* screen = CurrentScreen();
    // Only selection 0 shows an element's page: the head of the list is the one being edited.
    if (screen && selectedElement_ == 0 && !screen->elements.empty()) {
        properties_->ShowFor(screen->elements.front().get());
        return;
    }
    properties_->ShowFor(nullptr);
    // While OnScreenPageEdited pushes its own edit, the screen page is not refilled from the
    // screen it just wrote to.
    if (screen && !pageEditing_) properties_->screenPage().Fill(*screen);
}

void CDorvaView::OnScreenPageEdited() {
    CMainView* screen = CurrentScreen();
    if (!screen) return;
    const std::uint16_t number = screen->number;
    auto command = CSnapshotCommand::Record(
        doc_, ScreenScope(number), QStringLiteral("画面属性"),
        [&](CProject& p) { properties_->screenPage().ApplyTo(*p.ScreenAt(p.FindScreenPosition(number))); },
        MergeId::ScreenField);
    // No command comes back from Record; nothing is pushed and pageEditing_ is never raised.
    if (!command) return;
    // Guards any RefreshProperties that the push triggers while it runs, so the page being typed
    // in keeps its contents.
    pageEditing_ = true;
    doc_.Push(command.release());
    pageEditing_ = false;
}

void CDorvaView::FillScreenList() {
    screenList_->clear();
    const CProject& project = doc_.project();
    for (const auto& screen : project.screens) {
        auto* row = new QTreeWidgetItem(screenList_);
        row->setText(0, QStringLiteral(" %1").arg(screen->number));
        // Descriptions are stored in GBK and shown converted to UTF-8.
        row->setText(1, QString::fromStdString(GbkToUtf8(screen->description)));
    }
    // topLevelItem returns null for an index past the last row, and then no row is made current.
    if (auto* current = screenList_->topLevelItem(project.currentScreenIndex)) screenList_->setCurrentItem(current);
}

}  // namespace kelvo::ui
