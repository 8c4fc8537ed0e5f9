/*
 * Builds the editor view's splitter layout and keeps it adjusted through an event filter. The
 * constructor wraps the canvas and the property pages in scroll areas, puts each pane in a focus
 * frame, and nests a vertical splitter inside a horizontal one. The filter then sizes the property
 * pages to the shown page and splits the right side once, on its first real resize, unless a saved
 * split was restored. It also refits the canvas zoom on viewport resizes until the user zooms.
 * Focus cycling reads which frame is active and moves the focus into the next pane.
 */
#include "ui/app/view_panes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>

#include "ui/app/focus_frame.h"
#include "ui/canvas/canvas_area.h"

namespace kelvo::ui {
namespace {

const QString kOuterKey = QStringLiteral("Layout/outerSplitter");
const QString kRightKey = QStringLiteral("Layout/rightSplitter");
// The share of the right splitter's height that the canvas gets at the first split: with 500
// pixels, the canvas gets 210 and the pages 290.
constexpr int kCanvasSharePercent = 42;

// The canvas area is not resizable, so the canvas keeps its fixed size and scrolls; the property
// area is, so the pages resize with the area.
QScrollArea* ScrollAreaFor(QWidget* content, bool resizable) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(resizable);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return scroll;
}

// The first widget inside `pane` that takes the focus with Tab.
QWidget* FirstFocusable(QWidget* pane) {
    // Walks the focus chain from the pane until it returns to the pane or ends, and takes only
    // widgets inside the pane.
    for (QWidget* w = pane->nextInFocusChain(); w && w != pane; w = w->nextInFocusChain()) {
        if (pane->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

}  // namespace

CViewPanes::CViewPanes(QWidget& view, QWidget& screenList, CCanvasArea& canvas, QStackedWidget& properties)
    : QObject(&view),
      outer_(new QSplitter(Qt::Horizontal)),
      right_(new QSplitter(Qt::Vertical)),
      canvasScroll_(ScrollAreaFor(&canvas, false)),
      propertyScroll_(ScrollAreaFor(&properties, true)),
      canvas_(canvas) {
    outer_->setObjectName(QStringLiteral("outerSplitter"));
    right_->setObjectName(QStringLiteral("rightSplitter"));
    frames_[ScreenList] = new CFocusFrame(&screenList);
    frames_[Canvas] = new CFocusFrame(canvasScroll_);
    frames_[Properties] = new CFocusFrame(propertyScroll_);
    outer_->addWidget(frames_[ScreenList]);
    outer_->addWidget(right_);
    right_->addWidget(frames_[Canvas]);
    right_->addWidget(frames_[Properties]);
    // Index 1 takes the extra space: the right side in the outer splitter, and the property pages
    // in the right one.
    outer_->setStretchFactor(1, 1);
    right_->setStretchFactor(1, 1);
    outer_->setChildrenCollapsible(false);
    right_->setChildrenCollapsible(false);
    canvasScroll_->setMinimumHeight(80);

    auto* layout = new QHBoxLayout(&view);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(outer_);

    // The filter watches right_ for its first resize and the canvas viewport for refitting;
    // eventFilter handles both.
    right_->installEventFilter(this);
    canvasScroll_->viewport()->installEventFilter(this);
    // A zoom change counts as the user's unless FitCanvas made it, and once set, the flag stays
    // set until the next FitCanvas.
    connect(&canvas, &CCanvasArea::zoomChanged, this, [this] { userZoomed_ = userZoomed_ || !fitting_; });

    // The pages scroll as far as the page shown needs, not as far as the tallest one.
    connect(&properties, &QStackedWidget::currentChanged, this, [this, &properties] { FitPageHeight(properties); });
    // ChildAdded on the stack catches pages added later, so they get the size policies too.
    properties.installEventFilter(this);
    FitPageHeight(properties);
}

void CViewPanes::FitPageHeight(QStackedWidget& pages) {
    for (QWidget* page : pages.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Ignored pages add nothing to the stack's size hint, so only the shown page sets how far
        // the area scrolls.
        const auto policy = page == pages.currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(policy, policy);
    }
    pages.updateGeometry();
}

int CViewPanes::FocusedPane() const {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i]->active()) return static_cast<int>(i);
    }
    return -1;
}

void CViewPanes::CycleFocus(bool backward) {
    const int count = static_cast<int>(frames_.size());
    const int current = FocusedPane();
    // With three panes, going backward from the canvas (1) gives (1 + 2) % 3 = 0, the screen list,
    // and going forward from the pages (2) also gives 0. With no focused pane, forward starts at
    // the first pane and backward at the last.
    const int next = current < 0 ? (backward ? count - 1 : 0) : (current + (backward ? count - 1 : 1)) % count;
    FocusPane(static_cast<Pane>(next));
}

void CViewPanes::FocusPane(Pane pane) {
    QWidget* target = nullptr;
    switch (pane) {
        case ScreenList: target = &frames_[ScreenList]->content(); break;
        case Canvas: target = &canvas_; break;
        case Properties: target = FirstFocusable(propertyScroll_->widget()); break;
    }
    // A property page without a focusable widget puts the focus on its scroll area instead.
    if (!target) target = propertyScroll_;
    target->setFocus(Qt::OtherFocusReason);
}

void CViewPanes::SaveState(QSettings& settings) const {
    settings.setValue(kOuterKey, outer_->saveState());
    settings.setValue(kRightKey, right_->saveState());
}

void CViewPanes::RestoreState(const QSettings& settings) {
    outer_->restoreState(settings.value(kOuterKey).toByteArray());
    // A failed restore, as with no saved state, leaves split_ set, so the first resize applies the
    // default split; a restored split clears it.
    split_ = !right_->restoreState(settings.value(kRightKey).toByteArray());
}

void CViewPanes::FitCanvas() {
    // Marks the zoom change as the program's, so the zoomChanged handler does not count it as the
    // user's.
    fitting_ = true;
    canvas_.SetZoom(canvas_.FitZoom(canvasScroll_->viewport()->size()));
    fitting_ = false;
    // Fitting also forgets any earlier user zoom, so the canvas follows its pane again.
    userZoomed_ = false;
}

bool CViewPanes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded && watched == propertyScroll_->widget()) {
        FitPageHeight(*static_cast<QStackedWidget*>(propertyScroll_->widget()));
    }
    // Acts only on the first non-zero resize while split_ is set; later resizes keep the user's
    // split.
    if (event->type() == QEvent::Resize && watched == right_ && split_ && right_->height() > 0) {
        // At first the canvas takes a little less than half the height.
        split_ = false;
        const int canvas = right_->height() * kCanvasSharePercent / 100;
        right_->setSizes({canvas, right_->height() - canvas});
    }
    if (event->type() == QEvent::Resize && watched == canvasScroll_->viewport() && !userZoomed_) FitCanvas();
    // Never consumes an event, so the watched widgets still handle every event.
    return false;
}

}  // namespace kelvo::ui
