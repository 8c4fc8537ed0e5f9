// The view's element clipboard: copy, cut and paste of the selected element.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "json/project_json.h"
#include "project/element_clip.h"
#include "project/project.h"
#include "support/prompter.h"
#include "ui/app/dorva_view.h"
#include "ui/commands/element_commands.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/status_note.h"

namespace kelvo::ui {
namespace {

QString MimeType() { return QString::fromLatin1(element_clip::kMimeType.data(), element_clip::kMimeType.size()); }

}  // namespace

bool CDorvaView::ClipboardHasElement() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeType());
}

bool CDorvaView::CopySelected() {
    const CMainView* screen = CurrentScreen();
    const CBase* selected = doc_.session().Selected();
    if (!screen || !selected) return false;
    const CBase& element = *selected;
    const Bytes clip = element_clip::WriteClip(element, doc_.project().protocol);
    auto* data = new QMimeData;
    data->setData(MimeType(),
                  QByteArray(reinterpret_cast<const char*>(clip.data()), static_cast<qsizetype>(clip.size())));
    data->setText(QString::fromStdString(ElementToJson(element).dump(2)));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool CDorvaView::CutSelected() { return CopySelected() && DeleteSelected(QStringLiteral("剪切")); }

bool CDorvaView::PasteElement() {
    CMainView* screen = CurrentScreen();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!screen || !data || !data->hasFormat(MimeType())) return false;
    const QByteArray bytes = data->data(MimeType());
    const CProject& project = doc_.project();
    element_clip::ClipRead read = element_clip::ReadClip(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        project.protocol);
    if (!read.element) {
        if (prompter_) prompter_->Fail(read.failure, read.error);
        return false;
    }
    element_clip::PlaceForPaste(*read.element, *screen, project.Canvas());
    if (doc_.session().insertKind()) doc_.session().SetInsertKind(std::nullopt);
    doc_.Push(
        CElementPresenceCommand::Add(doc_, *screen, std::move(read.element), 0, QStringLiteral("粘贴部件")).release());
    // An area the project's protocol lacks was replaced within the same step: say so.
    if (!read.note.empty()) ShowStatusNote(this, QString::fromStdString(read.note));
    return true;
}

}  // namespace kelvo::ui
