// The view's element clipboard: copy, cut and paste of the selected elements.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include "json/project_json.h"
#include "project/element_clip.h"
#include "project/project.h"
#include "support/prompter.h"
#include "ui/app/dorva_view.h"
#include "ui/commands/group_commands.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/status_note.h"

namespace kelvo::ui {
namespace {

// The same string is used to write, test and read the clipboard, so copy and paste always agree on
// the format.
QString MimeType() { return QString::fromLatin1(element_clip::kMimeType.data(), element_clip::kMimeType.size()); }

// The JSON form other programs see: one element as an object, several as a list.
std::string ClipText(const std::vector<const CBase*>& group) {
    // A single element is dumped as its own object, not as a one-item list.
    if (group.size() == 1) return ElementToJson(*group.front()).dump(2);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CBase* e : group) list.push_back(ElementToJson(*e));
    return list.dump(2);
}

}  // namespace

bool CDorvaView::ClipboardHasElement() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Only this format counts: plain text, even this view's own JSON, does not enable paste.
    return data && data->hasFormat(MimeType());
}

bool CDorvaView::CopySelected() {
    const std::vector<const CBase*> group = SelectionInListOrder(doc_.session());
    if (group.empty()) return false;
    // Both WriteClip and ReadClip take the project's protocol.
    const Bytes clip = element_clip::WriteClip(group, doc_.project().protocol);
    auto* data = new QMimeData;
    data->setData(MimeType(),
                  QByteArray(reinterpret_cast<const char*>(clip.data()), static_cast<qsizetype>(clip.size())));
    data->setText(QString::fromStdString(ClipText(group)));
    // Per Qt, the clipboard takes ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

// The delete runs only after a successful copy.
bool CDorvaView::CutSelected() { return CopySelected() && DeleteSelected(tr("剪切")); }

bool CDorvaView::PasteElement() {
    CMainView* screen = CurrentScreen();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!screen || !data || !data->hasFormat(MimeType())) return false;
    const QByteArray bytes = data->data(MimeType());
    const CProject& project = doc_.project();
    element_clip::ClipRead read = element_clip::ReadClip(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        project.protocol);
    // When nothing could be read, the reason goes to the prompter if one is set; otherwise the
    // paste just returns false.
    if (read.elements.empty()) {
        if (prompter_) prompter_->Fail(read.failure, read.error);
        return false;
    }
    std::vector<CBase*> group;
    for (const auto& e : read.elements) group.push_back(e.get());
    // Positions are set through the raw pointers before AddGroup takes ownership of the elements,
    // so group is not used after the move.
    element_clip::PlaceForPaste(group, *screen, project.Canvas());
    if (doc_.session().insertKind()) doc_.session().SetInsertKind(std::nullopt);
    AddGroup(doc_, *screen, std::move(read.elements), tr("粘贴部件"));
    // Areas the project's protocol lacks were replaced within the same step: say so.
    QStringList notes;
    for (const std::string& note : read.notes) notes.append(QString::fromStdString(note));
    // The notes are joined with a full-width semicolon into a single status note.
    if (!notes.isEmpty()) ShowStatusNote(this, notes.join(QStringLiteral("；")));
    return true;
}

}  // namespace kelvo::ui
