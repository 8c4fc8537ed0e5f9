#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kelvo::ui {

// "导入旧的工程文件": asks whether the converted old project is to be written. "开始转换" runs the
// progress bar to its end and accepts; "取   消" or closing the window rejects.
class CImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit CImportDialog(QWidget* parent = nullptr);

    QPushButton& startButton() { return *start_; }
    QPushButton& cancelButton() { return *cancel_; }
    QProgressBar& progressBar() { return *progress_; }
    QLabel& statusText() { return *status_; }

private:
    void Start();
    void Step();

    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* start_;
    QPushButton* cancel_;
    QTimer* timer_;
};

}  // namespace kelvo::ui
