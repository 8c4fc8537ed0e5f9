// The frame's window layout and view settings: size and panes kept between sessions, zoom,
// palette and character grid in "查看", the F6 focus cycle, the status panes, pictures dropped on
// the canvas.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <optional>
#include <vector>

#include "app/window_placement.h"
#include "elements/base.h"
#include "image/data_files.h"
#include "project/project.h"
#include "ui/app/capacity_meter.h"
#include "ui/app/command_table.h"
#include "ui/app/dorva_view.h"
#include "ui/app/language_menu.h"
#include "ui/app/main_frame.h"
#include "ui/app/view_panes.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/canvas/picture_file.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

// QSettings keys: the window geometry and the two view toggles, all kept between sessions.
const QString kGeometryKey = QStringLiteral("Layout/geometry");
const QString kHighContrastKey = QStringLiteral("View/highContrast");
const QString kCellGridKey = QStringLiteral("View/cellGrid");
// A first window: this much of the screen's free area.
constexpr double kFirstShare = 0.9;
// Example: a 1920x1040 free area times 0.9 is 1728x936, bounded to 1200x800. A 1280x720 area gives
// 1152x648, because boundedTo takes each dimension's minimum.
const QSize kFirstSize(1200, 800);

// The View menu is found by comparing its shown text with the translated command text. With no
// match the result is null, and the view commands are left out of the menus but keep their
// shortcuts.
QMenu* ViewMenu(QMenuBar& bar) {
    for (QAction* act : bar.actions()) {
        if (act->menu() && act->text() == CommandText(QT_TRANSLATE_NOOP("Commands", "查看(&V)"))) return act->menu();
    }
    return nullptr;
}

}  // namespace

// Returns null for a name that was never added.
QAction* CMainFrame::viewAction(const QString& name) const {
    const auto found = viewActions_.find(name);
    return found == viewActions_.end() ? nullptr : found->second;
}

// Each action is added to the frame with a window-wide shortcut and stored by name in
// viewActions_. Lambdas hold the canvas by reference, so it must outlive these actions.
void CMainFrame::CreateViewCommands() {
    CCanvasArea& canvas = view_->canvasArea();
    const auto add = [this](const QString& name, const QString& text, QList<QKeySequence> keys = {}) {
        auto* act = new QAction(text, this);
        act->setShortcuts(keys);
        act->setShortcutContext(Qt::WindowShortcut);
        addAction(act);
        viewActions_[name] = act;
        return act;
    };
    // Two key sequences: Ctrl+= for the unshifted key, and Ctrl++ where plus itself is typed.
    connect(add(QStringLiteral("zoomIn"), QCoreApplication::translate("MainFrame", "放大(&I)"),
                {QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))}),
            &QAction::triggered, this, [&canvas] { canvas.SetZoom(canvas.look().zoom.In()); });
    connect(add(QStringLiteral("zoomOut"), QCoreApplication::translate("MainFrame", "缩小(&O)"),
                {QKeySequence(QStringLiteral("Ctrl+-"))}),
            &QAction::triggered, this, [&canvas] { canvas.SetZoom(canvas.look().zoom.Out()); });
    connect(add(QStringLiteral("zoomFit"), QCoreApplication::translate("MainFrame", "适合窗口(&W)"),
                {QKeySequence(QStringLiteral("Ctrl+0"))}),
            &QAction::triggered, this, [this] { view_->panes().FitCanvas(); });
    // The group makes the zoom levels exclusive, so only one is checked at a time.
    auto* levels = new QActionGroup(this);
    const auto level = [&](const QString& name, CanvasZoom zoom) {
        QAction* act = add(name, zoom.Label());
        act->setCheckable(true);
        // The level's name is stored as data. UpdateZoomPane treats actions with valid data as
        // zoom levels and reads the level back from the name.
        act->setData(name);
        levels->addAction(act);
        connect(act, &QAction::triggered, this, [&canvas, zoom] { canvas.SetZoom(zoom); });
    };
    // Names run "zoom" plus each whole level from kMinWhole to kMaxWhole, then "zoomOriginal".
    for (int z = CanvasZoom::kMinWhole; z <= CanvasZoom::kMaxWhole; ++z)
        level(QStringLiteral("zoom%1").arg(z), CanvasZoom::Whole(z));
    level(QStringLiteral("zoomOriginal"), CanvasZoom::Original());

    QAction* contrast = add(QStringLiteral("highContrast"), QCoreApplication::translate("MainFrame", "高对比度(&H)"));
    contrast->setCheckable(true);
    connect(contrast, &QAction::toggled, this, [this, &canvas](bool on) {
        canvas.SetPalette(on ? PanelPalette::HighContrast() : PanelPalette::Standard());
        services_.settings.setValue(kHighContrastKey, on);
    });
    QAction* grid = add(QStringLiteral("cellGrid"), QCoreApplication::translate("MainFrame", "字符格线(&G)"));
    grid->setCheckable(true);
    connect(grid, &QAction::toggled, this, [this, &canvas](bool on) {
        canvas.SetCellGrid(on);
        services_.settings.setValue(kCellGridKey, on);
    });
    // Checked after the connects: a stored true fires toggled and applies the palette and grid at
    // startup. A stored false fires nothing and leaves the canvas defaults.
    contrast->setChecked(services_.settings.value(kHighContrastKey, false).toBool());
    grid->setChecked(services_.settings.value(kCellGridKey, false).toBool());

    connect(add(QStringLiteral("nextPane"), QCoreApplication::translate("MainFrame", "下一窗格"),
                {QKeySequence(Qt::Key_F6)}),
            &QAction::triggered, this, [this] { view_->panes().CycleFocus(false); });
    connect(add(QStringLiteral("previousPane"), QCoreApplication::translate("MainFrame", "上一窗格"),
                {QKeySequence(Qt::SHIFT | Qt::Key_F6)}),
            &QAction::triggered, this, [this] { view_->panes().CycleFocus(true); });

    if (QMenu* menu = ViewMenu(*menuBar())) {
        menu->addSeparator();
        menu->addAction(viewAction(QStringLiteral("zoomIn")));
        menu->addAction(viewAction(QStringLiteral("zoomOut")));
        menu->addAction(viewAction(QStringLiteral("zoomFit")));
        QMenu* zoomMenu = menu->addMenu(QCoreApplication::translate("MainFrame", "缩放比例(&Z)"));
        zoomMenu->addActions(levels->actions());
        menu->addSeparator();
        menu->addAction(contrast);
        menu->addAction(grid);
        menu->addSeparator();
        AddLanguageMenu(*menu, services_.settings, services_.prompter);
    }
    // The zoom pane follows every zoom change, whether it comes from a level, zoom in or out, or
    // fitting the window.
    connect(&canvas, &CCanvasArea::zoomChanged, this, &CMainFrame::UpdateZoomPane);
}

void CMainFrame::CreateViewPanes() {
    pointerPane_ = new QLabel(this);
    selectionPane_ = new QLabel(this);
    capacityPane_ = new CCapacityMeter(
        *doc_, FontFiles::Read(DataFiles(services_.programDirectory, services_.writableDirectory)), this);
    zoomPane_ = new QLabel(this);
    // The pane is held to the width of a sample text plus 8 px, so its size does not jump as the
    // coordinates change.
    pointerPane_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("X 191, Y 63")) + 8);
    selectionPane_->setMinimumWidth(fontMetrics().horizontalAdvance(QCoreApplication::translate(
                                        "MainFrame", "动态文本  X 188  Y 60  宽 192  高 64")) +
                                    8);
    // The cast is needed so that all four panes share one list element type.
    for (QLabel* pane : {pointerPane_, selectionPane_, static_cast<QLabel*>(capacityPane_), zoomPane_}) {
        statusBar()->addPermanentWidget(pane);
    }
    CCanvasArea& canvas = view_->canvasArea();
    connect(&canvas, &CCanvasArea::pointerAt, this,
            [this](int x, int y) { pointerPane_->setText(QStringLiteral("X %1, Y %2").arg(x).arg(y)); });
    connect(&canvas, &CCanvasArea::pointerLeft, pointerPane_, &QLabel::clear);
    connect(view_, &CDorvaView::stateChanged, this, &CMainFrame::UpdateSelectionPane);
    connect(doc_, &CDorvaDoc::changed, this, &CMainFrame::UpdateSelectionPane);
    connect(&canvas, &CCanvasArea::picturesDropped, this,
            [this](const QStringList& paths, QPoint at) { InsertPictureAt(paths.first(), at); });
    UpdateZoomPane();
}

// The pane shows text only when selectedElement() is 0 and the screen has elements. It then
// describes the screen's first element.
void CMainFrame::UpdateSelectionPane() {
    const CMainView* screen = view_->CurrentScreen();
    if (!screen || view_->selectedElement() != 0 || screen->elements.empty()) {
        selectionPane_->clear();
        return;
    }
    const CBase& element = *screen->elements.front();
    // Width and height come from the dot rectangle. Example: left 10 and right 74 give a width of
    // 64.
    const Rect dots = DotRect(element.rect);
    const QString head = QCoreApplication::translate("MainFrame", "%1  X %2  Y %3  宽 %4  高 %5")
                             .arg(CoreText(ElementKindCaption(element.Kind())))
                             .arg(element.x)
                             .arg(element.y)
                             .arg(dots.right - dots.left)
                             .arg(dots.bottom - dots.top);
    const std::size_t count = doc_->session().SelectedGroup().size();
    // With more than one element in the selected group, the count goes before the element's
    // details.
    selectionPane_->setText(count > 1 ? QCoreApplication::translate("MainFrame", "已选 %1 个部件").arg(count) +
                                            QStringLiteral("  ") + head
                                      : head);
}

void CMainFrame::UpdateZoomPane() {
    const CanvasZoom zoom = view_->canvasArea().look().zoom;
    zoomPane_->setText(QCoreApplication::translate("MainFrame", "缩放 %1").arg(zoom.Label()));
    // Zoom in, out and fit have no data and are skipped. name.mid(4) drops "zoom", so "zoom3" is
    // compared with Whole(3).
    for (const auto& [name, act] : viewActions_) {
        if (act->data().isValid()) {
            act->setChecked(zoom == (name == QStringLiteral("zoomOriginal") ? CanvasZoom::Original()
                                                                            : CanvasZoom::Whole(name.mid(4).toInt())));
        }
    }
}

void CMainFrame::RestoreLayout() {
    // restoreGeometry returns false for an empty or unreadable value. The window is then placed as
    // a first window.
    const bool restored = restoreGeometry(services_.settings.value(kGeometryKey).toByteArray());
    // A maximized window is left where restoreGeometry put it.
    if (!isMaximized()) PlaceOnScreens(restored);
    view_->panes().RestoreState(services_.settings);
}

// The remembered place where it still fits a screen; centred in the primary screen's free area
// otherwise (PlaceMainWindow holds the rule).
void CMainFrame::PlaceOnScreens(bool restored) {
    const auto toRect = [](const QRect& r) { return ScreenRect{r.x(), r.y(), r.width(), r.height()}; };
    std::vector<ScreenRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The primary screen's area goes first, then the others.
    if (primary) areas.push_back(toRect(primary->availableGeometry()));
    for (const QScreen* other : QGuiApplication::screens()) {
        if (other != primary) areas.push_back(toRect(other->availableGeometry()));
    }
    // With no primary screen, 1280x720 is taken as the free area.
    const QSize free = primary ? primary->availableGeometry().size() : QSize(1280, 720);
    const QSize first = kFirstSize.boundedTo(free * kFirstShare);
    // The frame size includes the window decorations. Placement works on frame sizes, and the
    // client size is set back without them.
    const QSize frameExtra = frameGeometry().size() - size();
    // The restored frame rectangle is passed only when the restore succeeded. Otherwise there is
    // none, and the first size is used.
    const ScreenRect place =
        PlaceMainWindow(restored ? std::optional(toRect(frameGeometry())) : std::nullopt,
                        {0, 0, first.width() + frameExtra.width(), first.height() + frameExtra.height()}, areas);
    resize(QSize(place.width, place.height) - frameExtra);
    move(place.x, place.y);
}

void CMainFrame::SaveLayout() {
    // Called from closeEvent once the close is accepted.
    services_.settings.setValue(kGeometryKey, saveGeometry());
    view_->panes().SaveState(services_.settings);
}

void CMainFrame::InsertPictureAt(const QString& path, QPoint canvasPixels) {
    // A drop with no open project is ignored.
    if (!doc_->project().projectOpen) return;
    auto image = LoadPictureFile(path.toStdString(), doc_->project().Canvas(), services_.prompter);
    if (!image) return;
    view_->StartPictureInsert(std::move(*image));
    const Point at{canvasPixels.x(), canvasPixels.y()};
    // The insert rectangle follows the pointer to the drop point; the press places it.
    CCanvasTool& place = view_->ActiveTool();
    place.Move(at);
    place.Press(at);
    view_->ActiveTool().Release();
}

}  // namespace kelvo::ui
