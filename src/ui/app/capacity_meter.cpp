/*
 * Shows in a label how large the open project's download image is, measured against the image size
 * limit. Edits restart a single-shot timer, so a burst of changes ends in one Refresh after the
 * last change, while opening a project refreshes at once. Refresh compiles the image with a
 * prompter that swallows every message. It passes Show either the size or, as the reason, the
 * first message, and Show sets the text, tool tip and colour.
 */
#include "ui/app/capacity_meter.h"

#include <QCoreApplication>

#include <string>

#include "image/driver_version_source.h"
#include "image/image_builder.h"
#include "image/image_format.h"
#include "project/project.h"
#include "support/prompter.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

// Long enough to let a burst of edits pass, short enough to feel immediate.
constexpr int kDelayMs = 300;
constexpr std::size_t kWarnPercent = 90;

// Answers no question and shows nothing; keeps the first message for the pane's tool tip.
class QuietPrompter : public Prompter {
public:
    void Message(std::string_view text, std::string_view, MessageIcon) override {
        // Later messages are dropped, so the tool tip names the first problem the build reported.
        if (first.empty()) first = std::string(text);
    }
    Answer Question(std::string_view, std::string_view, QuestionButtons) override { return Answer::Cancel; }
    std::string first;
};

}  // namespace

CCapacityMeter::CCapacityMeter(CDorvaDoc& doc, FontFiles fonts, QWidget* parent)
    : QLabel(parent), doc_(doc), fonts_(std::move(fonts)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &CCapacityMeter::Refresh);
    connect(&doc_, &CDorvaDoc::changed, this, [this](const DocumentChange& change) {
        // A project just opened shows its size at once; edits wait for a pause.
        if (change.kind == DocumentChange::Kind::Project) {
            Refresh();
        } else if (change.kind != DocumentChange::Kind::Path) {
            // Calling start on a running timer restarts it, so each edit pushes the compile back
            // by another kDelayMs.
            timer_.start();
        }
    });
    setTextFormat(Qt::PlainText);
    Refresh();
}

QString CCapacityMeter::Grouped(std::size_t n) {
    QString digits = QString::number(n);
    // Inserts a comma every three digits from the right. For 1234567 the first comma goes in at
    // index 4, then at 1, giving 1,234,567.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits;
}

void CCapacityMeter::Refresh() {
    // Stopping the timer lets a direct call cancel a compile that was already due, so pending()
    // turns false.
    timer_.stop();
    const CProject& project = doc_.project();
    if (!project.projectOpen) {
        Show(std::nullopt, QString());
        return;
    }
    // The driver's version byte does not change the size.
    FixedDriverVersion driver(0);
    QuietPrompter quiet;
    const ImageBuildResult result =
        BuildDownloadImage(project, {fonts_.DoubleByte(), fonts_.SingleByte(), driver}, quiet);
    // A size of zero is taken to mean the build failed.
    if (result.imageSize == 0) {
        Show(std::nullopt, CoreText(quiet.first));
        return;
    }
    Show(result.imageSize, QString());
}

void CCapacityMeter::Show(std::optional<std::size_t> bytes, const QString& why) {
    bytes_ = bytes;
    const std::size_t limit = image_format::kMaxImageSize;
    setToolTip(why);
    if (!doc_.project().projectOpen) {
        setText(QString());
        setStyleSheet(QString());
        return;
    }
    if (!bytes) {
        setText(QCoreApplication::translate("MainFrame", "容量 ？ / %1 字节").arg(Grouped(limit)));
        setStyleSheet(QString());
        return;
    }
    QString text = QCoreApplication::translate("MainFrame", "容量 %1 / %2 字节").arg(Grouped(*bytes), Grouped(limit));
    if (*bytes > limit) text += QCoreApplication::translate("MainFrame", "，超出 %1 字节").arg(Grouped(*bytes - limit));
    setText(text);
    if (*bytes > limit) {
        setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    } else if (*bytes * 100 > limit * kWarnPercent) {
        setStyleSheet(QStringLiteral("color: #b35c00;"));
    } else {
        setStyleSheet(QString());
    }
}

}  // namespace kelvo::ui
