/*
 * Shows a timed progress run with no work of its own: Start disables its button and starts a 15 ms
 * timer, and each tick moves the bar by 1000 until it would reach 9999, when the dialog accepts.
 * Cancel or closing the window rejects, and the caller acts on the result.
 */
#include "ui/dialogs/import_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kelvo::ui {
namespace {

constexpr int kLast = 9999;
// The bar moves through odd positions; a few large steps keep the dialog short.
constexpr int kStep = 1000;
constexpr int kTickMs = 15;

}  // namespace

CImportDialog::CImportDialog(QWidget* parent)
    : QDialog(parent),
      status_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      start_(new QPushButton(QCoreApplication::translate("Dialogs", "开始转换"), this)),
      cancel_(new QPushButton(QCoreApplication::translate("Dialogs", "取   消"), this)),
      timer_(new QTimer(this)) {
    setWindowTitle(QCoreApplication::translate("Dialogs", "导入旧的工程文件"));
    progress_->setRange(0, kLast);
    progress_->setValue(0);
    start_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    timer_->setInterval(kTickMs);
    connect(start_, &QPushButton::clicked, this, &CImportDialog::Start);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(timer_, &QTimer::timeout, this, &CImportDialog::Step);
    // Stopping on finished keeps a timer left running after a cancel from calling accept later.
    connect(this, &QDialog::finished, timer_, &QTimer::stop);
}

void CImportDialog::Start() {
    status_->setText(QCoreApplication::translate("Dialogs", "正在转换旧的工程数据..........."));
    start_->setEnabled(false);
    // Starting at 1 makes the ticks land on 1001, 2001 and so on to 9001; the tenth gives 10001,
    // so the bar is set to 9999 and the dialog accepts, about 150 ms after Start.
    progress_->setValue(1);
    timer_->start();
}

void CImportDialog::Step() {
    const int next = progress_->value() + kStep;
    if (next < kLast) {
        progress_->setValue(next);
        return;
    }
    progress_->setValue(kLast);
    timer_->stop();
    accept();
}

}  // namespace kelvo::ui
