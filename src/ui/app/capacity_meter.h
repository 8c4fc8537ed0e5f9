#pragma once
#include <QLabel>
#include <QTimer>
#include <optional>

#include "image/font_files.h"

namespace kelvo::ui {

class CDorvaDoc;

// The status bar's "容量" pane: how many bytes of the panel's 32,767 the project's download image
// takes, compiled by the core a moment after each change (never on every keystroke), in the
// warning colour above 90 % and naming the excess when it is over.
class CCapacityMeter : public QLabel {
    Q_OBJECT
public:
    CCapacityMeter(CDorvaDoc& doc, FontFiles fonts, QWidget* parent = nullptr);

    // Compiles now; the timer calls it after changes.
    void Refresh();
    // The image size of the last compile; none when there was no project or it did not compile.
    std::optional<std::size_t> bytes() const { return bytes_; }
    // True while a compile is due.
    bool pending() const { return timer_.isActive(); }

    // "2,061"
    static QString Grouped(std::size_t n);

private:
    void Show(std::optional<std::size_t> bytes, const QString& why);

    CDorvaDoc& doc_;
    FontFiles fonts_;
    QTimer timer_;
    std::optional<std::size_t> bytes_;
};

}  // namespace kelvo::ui
