#include "ui/canvas/dorva_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QTreeWidget>

#include "support/gbk.h"
#include "ui/canvas/canvas_area.h"
#include "ui/document/dorva_doc.h"
#include "ui/pages/property_area.h"

namespace kelvo::ui {

CDorvaView::CDorvaView(CDorvaDoc& doc, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      screenList_(new QTreeWidget(this)),
      canvas_(new CCanvasArea),
      properties_(new CPropertyArea(this)) {
    screenList_->setColumnCount(2);
    screenList_->setHeaderLabels({QStringLiteral("画面号"), QStringLiteral("描述")});
    screenList_->setRootIsDecorated(false);
    screenList_->setFixedWidth(180);
    screenList_->header()->resizeSection(0, 60);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(canvas_);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screenList_);
    layout->addWidget(scroll, 1);
    layout->addWidget(properties_);

    connect(&doc_, &CDorvaDoc::changed, this, &CDorvaView::OnDocumentChanged);
}

void CDorvaView::SetInsertKind(std::optional<ElementKind> kind) {
    insertKind_ = kind;
    emit stateChanged();
}

void CDorvaView::SetSelectedElement(int index) {
    selectedElement_ = index;
    emit stateChanged();
}

void CDorvaView::LayOutCanvas() {
    if (doc_.project().projectOpen) canvas_->SetCanvas(doc_.project().Canvas());
}

EditorState CDorvaView::State() const {
    const CProject& project = doc_.project();
    EditorState state;
    state.projectOpen = project.projectOpen;
    state.elementSelected = selectedElement_ >= 0;
    state.alarmListAllowed = project.profile.alarmListEnabled != 0;
    state.insertKind = insertKind_;
    return state;
}

void CDorvaView::OnDocumentChanged(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    if (change.kind == Kind::Path) return;
    if (change.kind == Kind::Project) {
        // Restored or replaced objects: references into the old ones are gone.
        selectedElement_ = -1;
        insertKind_.reset();
    }
    if (change.kind == Kind::Project || change.kind == Kind::Settings) LayOutCanvas();
    FillScreenList();
    canvas_->update();
    emit stateChanged();
}

void CDorvaView::FillScreenList() {
    screenList_->clear();
    const CProject& project = doc_.project();
    for (const auto& screen : project.screens) {
        auto* row = new QTreeWidgetItem(screenList_);
        row->setText(0, QStringLiteral(" %1").arg(screen->number));
        row->setText(1, QString::fromStdString(GbkToUtf8(screen->description)));
    }
    if (auto* current = screenList_->topLevelItem(project.currentScreenIndex)) screenList_->setCurrentItem(current);
}

}  // namespace kelvo::ui
