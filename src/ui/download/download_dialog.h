#pragma once
#include <QDialog>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "serial/cancel_token.h"
#include "serial/download_protocol.h"
#include "support/bytes.h"

class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace kelvo {
class CDownloadWorker;
class Prompter;
}  // namespace kelvo

namespace kelvo::ui {

// The modal progress dialog of a download: runs the worker on its thread, shows the byte count
// every 100 ms, asks before cancelling bytes in flight and shows the outcome once the worker has
// ended. Cancel, Escape and the close box take one path: the question pauses nothing, and a
// transfer that ends first dismisses it and shows its own result. However the dialog closes, the
// worker is stopped and joined before anything is released.
class CDownloadDialog : public QDialog {
    Q_OBJECT
public:
    CDownloadDialog(Bytes image, std::string portPath, Prompter& prompter, QWidget* parent = nullptr,
                    LinkTimings timings = {});
    ~CDownloadDialog() override;

    // Runs the download modally; the worker's outcome (kResult… codes), 2 for an empty image.
    int Run();
    // Cancel, Escape and the close box: closes at once when no bytes are in flight (true);
    // otherwise opens the question "是否取消下载？" (false), whose Yes stops the download.
    bool RequestCancel();
    // The open cancel question; null when none is open.
    QMessageBox* cancelQuestion() const { return question_; }

    QLabel& statusText() { return *status_; }
    QProgressBar& progressBar() { return *bar_; }
    QPushButton& cancelButton() { return *cancel_; }

    void reject() override;

private:
    void ShowProgress();
    void Finish(int outcome);
    void StopWorker();
    void AskCancel();
    void CancelNow();
    void DismissQuestion();
    DownloadNotifications Notifications();

    Bytes image_;
    std::string portPath_;
    Prompter& prompter_;
    LinkTimings timings_;
    QLabel* status_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QTimer timer_;
    // Declared before the worker: the worker's destructor cancels through the token.
    CancelToken cancelToken_;
    std::unique_ptr<CDownloadWorker> worker_;
    // Boxes the worker asked for, shown on this thread once it has ended: text and caption.
    std::vector<std::pair<std::string, std::string>> messages_;
    int outcome_ = kResultNoTransfer;
    bool finished_ = false;  // the worker has reported its end
    QMessageBox* question_ = nullptr;
};

}  // namespace kelvo::ui
