#pragma once
#include <QObject>
#include <array>

class QScrollArea;
class QSettings;
class QSplitter;
class QStackedWidget;
class QWidget;

namespace kelvo::ui {

class CCanvasArea;
class CFocusFrame;

// The view's three panes in splitters: the screen list on the left, the canvas above the
// property area on the right; the canvas and the pages scroll when the window is small. F6 moves
// the keyboard focus from pane to pane.
class CViewPanes : public QObject {
    Q_OBJECT
public:
    enum Pane { ScreenList, Canvas, Properties };

    // Lays the three widgets out in `view`.
    CViewPanes(QWidget& view, QWidget& screenList, CCanvasArea& canvas, QStackedWidget& properties);

    QScrollArea& canvasScroll() { return *canvasScroll_; }
    QScrollArea& propertyScroll() { return *propertyScroll_; }
    CFocusFrame& frame(Pane pane) { return *frames_[pane]; }
    // The pane holding the keyboard focus; -1 when none does.
    int FocusedPane() const;
    // Focus to the next (or previous) pane, the screen list after the property area.
    void CycleFocus(bool backward);
    void FocusPane(Pane pane);
    // The splitter sizes, kept between sessions.
    void SaveState(QSettings& settings) const;
    void RestoreState(const QSettings& settings);
    // The canvas at the largest whole zoom that fits its pane. Until the user chooses a zoom,
    // the canvas keeps fitting its pane as that changes size.
    void FitCanvas();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitPageHeight(QStackedWidget& pages);

    QSplitter* outer_;
    QSplitter* right_;
    QScrollArea* canvasScroll_;
    QScrollArea* propertyScroll_;
    CCanvasArea& canvas_;
    std::array<CFocusFrame*, 3> frames_{};
    bool split_ = true;  // the first layout splits canvas and pages; a kept split replaces it
    bool fitting_ = false;
    bool userZoomed_ = false;
};

}  // namespace kelvo::ui
