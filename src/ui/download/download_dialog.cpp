/*
 * Drives one download. Run starts a CDownloadWorker on its own thread and enters the modal loop;
 * the worker's notifications are queued back to this thread, a 100 ms timer polls the worker's
 * atomic progress counters, and Finish closes the dialog with the worker's outcome. Every cancel
 * goes through RequestCancel, which either stops at once or opens a question that does not block.
 * CancelNow and Finish both dismiss that question, and StopWorker cancels and joins the worker, so
 * no worker callback runs after the dialog is gone.
 */
#include "ui/download/download_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "serial/download_messages.h"
#include "serial/download_worker.h"
#include "support/prompter.h"
#include "ui/widgets/core_text.h"

#include <utility>

namespace kelvo::ui {
namespace {

// Shorthand for CoreText, used for every text that comes from the download messages.
QString Q(const std::string& text) { return CoreText(text); }

}  // namespace

CDownloadDialog::CDownloadDialog(Bytes image, std::string portPath, Prompter& prompter, QWidget* parent,
                                 LinkTimings timings)
    : QDialog(parent),
      image_(std::move(image)),
      portPath_(std::move(portPath)),
      prompter_(prompter),
      timings_(timings),
      status_(new QLabel(Q(DownloadStartText()), this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QCoreApplication::translate("Download", "取   消"), this)) {
    setWindowTitle(Q(DownloadDialogCaption()));
    setModal(true);
    status_->setObjectName("statusText");
    bar_->setObjectName("progressBar");
    cancel_->setObjectName("cancelButton");
    // Run replaces this range with the image's byte count before the transfer starts.
    bar_->setRange(0, 10000);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    // Wide enough for the longest progress text, so the count is never cut off.
    const QString widest =
        Q(DownloadProgressText(static_cast<std::uint32_t>(kMaxLoadLength), static_cast<std::uint32_t>(kMaxLoadLength)));
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(widest));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    // The button takes the same path as Escape and the close box.
    connect(cancel_, &QPushButton::clicked, this, [this] { RequestCancel(); });
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

CDownloadDialog::~CDownloadDialog() { StopWorker(); }

DownloadNotifications CDownloadDialog::Notifications() {
    // Called on the worker thread; everything is posted to the dialog's thread. The worker is
    // joined before the dialog goes, and posts to a deleted dialog are dropped.
    DownloadNotifications notify;
    // The block count only switches the text to the preparing message; its number is not used.
    notify.blockCount = [this](int) {
        QMetaObject::invokeMethod(
            this, [this] { status_->setText(Q(DownloadPreparingText())); }, Qt::QueuedConnection);
    };
    // Results and messages are collected rather than shown, so no message box waits for an answer
    // while the worker still runs; Finish shows them in order.
    notify.result = [this](int code) {
        QMetaObject::invokeMethod(
            this, [this, code] { messages_.emplace_back(ResultMessage(code), MessageCaption()); },
            Qt::QueuedConnection);
    };
    notify.message = [this](const std::string& text, const std::string& caption) {
        QMetaObject::invokeMethod(
            this, [this, text, caption] { messages_.emplace_back(text, caption); }, Qt::QueuedConnection);
    };
    notify.finished = [this](int code) {
        QMetaObject::invokeMethod(
            this, [this, code] { Finish(code); }, Qt::QueuedConnection);
    };
    return notify;
}

int CDownloadDialog::Run() {
    // An empty image means the build failed: no worker is started and the caller gets
    // kResultExecutionError.
    if (image_.empty()) {
        prompter_.Message(ImageBuildFailedMessage(), "", MessageIcon::Information);
        return kResultExecutionError;
    }
    // With the maximum equal to the byte count, ShowProgress can set the bytes done directly as
    // the bar's value.
    bar_->setRange(0, static_cast<int>(image_.size()));
    timer_.start();
    // The worker uses the dialog's own cancel token, which StopWorker and the destructor cancel
    // through.
    worker_ = std::make_unique<CDownloadWorker>(image_, portPath_, Notifications(), cancelToken_, timings_);
    worker_->Start();
    // exec ends when Finish calls done or CancelNow calls QDialog::reject; both set outcome_
    // first, which is what Run returns.
    exec();
    return outcome_;
}

void CDownloadDialog::ShowProgress() {
    if (!worker_) return;
    const std::uint32_t total = worker_->progress().total.load();
    const std::uint32_t done = worker_->progress().done.load();
    // Until the worker reports a total and a first byte, the start or preparing text stays.
    if (total == 0 || done == 0) return;
    status_->setText(Q(DownloadProgressText(done, total)));
    // Clamped to the maximum, so a done count above the image size cannot push the bar past its
    // end.
    bar_->setValue(static_cast<int>(std::min<std::uint32_t>(done, static_cast<std::uint32_t>(bar_->maximum()))));
}

bool CDownloadDialog::RequestCancel() {
    // A second cancel while the question is open only brings it to the front, so no second box
    // opens.
    if (question_) {
        question_->raise();
        return false;
    }
    // Without a worker, or once the worker has reported its end, there is nothing to interrupt and
    // the dialog closes at once; otherwise CancelNeedsQuestion decides from the counters.
    const bool inFlight =
        worker_ && !finished_ && CancelNeedsQuestion(worker_->progress().total.load(), worker_->progress().done.load());
    if (inFlight) {
        AskCancel();
        return false;
    }
    CancelNow();
    return true;
}

// Escape and the close box arrive here; routing them through RequestCancel keeps a running
// transfer from being dropped without the question.
void CDownloadDialog::reject() { RequestCancel(); }

// Asked without waiting: the transfer goes on meanwhile and may end first (Finish).
void CDownloadDialog::AskCancel() {
    // Parented to the dialog and opened with open(), so the call returns at once and the transfer
    // keeps going.
    question_ = new QMessageBox(QMessageBox::Question, Q(MessageCaption()), Q(CancelDownloadQuestion()),
                                QMessageBox::Yes | QMessageBox::No, this);
    question_->setObjectName("cancelQuestion");
    connect(question_, &QMessageBox::finished, this, [this](int answer) {
        DismissQuestion();
        // Finish may have ended the transfer while the box was open; the finished_ check keeps a
        // late Yes from turning that result into a cancel.
        if (answer == QMessageBox::Yes && !finished_) CancelNow();
    });
    question_->open();
}

void CDownloadDialog::DismissQuestion() {
    if (!question_) return;
    // Clearing question_ first makes later calls do nothing, and disconnecting before close keeps
    // the box's finished signal from reaching the handler in AskCancel.
    QMessageBox* box = std::exchange(question_, nullptr);
    box->disconnect(this);
    box->close();
    // deleteLater, since this can run inside the box's own finished signal.
    box->deleteLater();
}

void CDownloadDialog::CancelNow() {
    // Taken before StopWorker, so the cancelled message appears only when a running transfer was
    // actually interrupted.
    const bool stopped = worker_ && !finished_;
    outcome_ = kResultCancelled;
    StopWorker();
    DismissQuestion();
    if (stopped) prompter_.Message(DownloadCancelledMessage(), MessageCaption(), MessageIcon::Information);
    // Calls the base reject directly, because the overridden reject would lead back into
    // RequestCancel.
    QDialog::reject();
}

void CDownloadDialog::StopWorker() {
    timer_.stop();
    if (!worker_) return;
    worker_->Cancel();
    worker_->Join();
}

void CDownloadDialog::Finish(int outcome) {
    // A finish posted after CancelNow has hidden the dialog, or before a worker exists, is
    // dropped, so it cannot show results or set the outcome a second time.
    if (!worker_ || !isVisible()) return;
    finished_ = true;
    // The question stood for a transfer that no longer runs: the result takes its place.
    DismissQuestion();
    // Joined here so the worker thread is gone before its collected messages are shown and the
    // dialog closes.
    worker_->Join();
    timer_.stop();
    // One last poll, so the final byte count is on screen while the messages show.
    ShowProgress();
    outcome_ = outcome;
    for (const auto& [text, caption] : messages_) prompter_.Message(text, caption, MessageIcon::Information);
    messages_.clear();
    // A negative outcome closes the dialog with kResultNoTransfer, while outcome_ keeps the
    // worker's own code for Run.
    done(outcome >= 0 ? outcome : kResultNoTransfer);
}

}  // namespace kelvo::ui
