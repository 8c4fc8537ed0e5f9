#pragma once
#include <QFrame>

namespace kelvo::ui {

// A thin frame around one pane of the view, drawn in the highlight colour while the keyboard
// focus is inside the pane.
class CFocusFrame : public QFrame {
    Q_OBJECT
public:
    explicit CFocusFrame(QWidget* content, QWidget* parent = nullptr);

    QWidget& content() { return *content_; }
    bool active() const { return active_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnFocusChanged(QWidget* now);

    QWidget* content_;
    bool active_ = false;
};

}  // namespace kelvo::ui
