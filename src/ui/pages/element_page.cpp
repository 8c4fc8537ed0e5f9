/*
 * Runs the shared part of every element page: it builds the title group with its left-packed
 * columns and the position boxes, and it runs the edit cycle. Refill clones the element into
 * element_, lets the kind adjust the data, binds every control to the copy, then snapshots the
 * copy as before_. A control change calls Edited, which applies the position change and the kind's
 * rules to the copy and pushes one snapshot command keyed by the control. The refill that the push
 * triggers reuses the edited copy because committing_ is set.
 */
#include "ui/pages/element_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include "elements/base.h"
#include "project/main_view.h"
#include "project/project.h"
#include "ui/commands/record_scope.h"
#include "ui/commands/snapshot_command.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui/widgets/number_pair.h"

namespace kelvo::ui {
namespace {

// Status notes stay for 4000 ms, four seconds.
constexpr int kStatusMillis = 4000;

}  // namespace

CElementPage::CElementPage(CDorvaDoc& doc, ElementLocator locate, const QString& title, QWidget* parent)
    : QWidget(parent), doc_(doc), locate_(std::move(locate)), title_(title) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(title, this);
    group_ = group;
    columns_ = new QHBoxLayout(group);
    outer->addWidget(group);
    // The stretch below the group keeps it at the top of the page.
    outer->addStretch(1);

    auto* position = new QGroupBox(QCoreApplication::translate("Pages", "坐标"), group);
    auto* grid = new QGridLayout(position);
    x_ = AddNumberRow(*grid, 0, QStringLiteral("X:"));
    y_ = AddNumberRow(*grid, 1, QStringLiteral("Y:"));
    Column(0).addWidget(position);
}

QVBoxLayout& CElementPage::Column(int index) {
    // Columns are made on demand up to `index`, so Column(2) on a one-column page adds two.
    while (static_cast<int>(columnLayouts_.size()) <= index) {
        auto* column = new QVBoxLayout;
        column->setAlignment(Qt::AlignTop);
        // Before the stretch that packs the columns to the left.
        if (columnLayouts_.empty()) {
            columns_->addLayout(column);
            columns_->addStretch(1);
        } else {
            // The last item is the stretch: after the first column the count is 2, so the second
            // column is inserted at 1, before the stretch.
            columns_->insertLayout(columns_->count() - 1, column);
        }
        columnLayouts_.push_back(column);
    }
    return *columnLayouts_[static_cast<std::size_t>(index)];
}

CElementPage::~CElementPage() = default;

void CElementPage::FillPropertyPanel(const CBase& element) { Refill(element); }

void CElementPage::Refill(const CBase& element) {
    // After the page's own edit the copy is what the element now holds: no second copy.
    std::unique_ptr<CBase> copy = committing_ ? nullptr : element.Clone();
    const ProtocolContext ctx = Context();
    filling_ = true;
    // During the page's own commit no copy was made, and element_ stays the copy that was just
    // edited.
    if (copy) element_ = std::move(copy);
    // The kind adjusts the data first, so the controls then show values already in range.
    FillData(*element_, ctx);
    const PositionRanges position = PositionRangesFor(*element_, ctx);
    ShowNumber(*x_, &element_->x, position.x, element_->x);
    ShowNumber(*y_, &element_->y, position.y, element_->y);
    FillControls(*element_, ctx);
    // before_ holds what the controls show, and the next Edited compares the changed copy with it.
    before_ = element_->Clone();
    // While filling_ was set, Edited ignored the change signals that setting the controls emits.
    filling_ = false;
}

ProtocolContext CElementPage::Context() const { return doc_.project().Context(); }

void CElementPage::Edited(const QObject* control) {
    if (filling_ || !element_ || !before_) return;
    CBase* live = locate_();
    // With no element located the copy keeps the change, but nothing is pushed.
    if (!live) return;
    const ProtocolContext ctx = Context();
    ApplyPositionChange(*element_, *before_);
    const PageUpdate update = ApplyRules(*element_, *before_, ctx);
    // Moves the element back into the canvas that the current protocol defines.
    if (update.reposition) element_->Reposition(CanvasSize::ForProtocol(ctx.protocol));
    Commit(*live, control);
}

void CElementPage::Commit(CBase& live, const QObject* control) {
    const int protocol = doc_.project().protocol;
    // The edited copy's record read into the live element: it stays the same object.
    auto command = CSnapshotCommand::Record(
        doc_, ElementScope(live), title_, [&](CProject&) { LoadRecord(live, RecordOf(*element_), protocol); },
        MergeId::ElementField);
    if (!command) {
        // Nothing the file keeps changed; the page still shows what the rules made of the edit.
        const std::unique_ptr<CBase> shown = element_->Clone();
        // A clone of the copy is passed so the refill shows the values the rules produced.
        Refill(*shown);
        return;
    }
    // The control's address is the merge key: successive edits through the same box or check fold
    // into one undo step.
    command->SetMergeKey(reinterpret_cast<std::uintptr_t>(control));
    // The push announces the change; the view refills this page from the project.
    committing_ = true;
    doc_.Push(command.release());
    committing_ = false;
}

void CElementPage::ShowStatus(const QString& message) {
    // Only when the top window is a QMainWindow; otherwise the message is dropped.
    if (auto* frame = qobject_cast<QMainWindow*>(window())) frame->statusBar()->showMessage(message, kStatusMillis);
}

CNumEdit* CElementPage::AddNumberRow(QGridLayout& grid, int row, const QString& caption, CNumSpinCtrl** spin) {
    auto* label = new QLabel(caption, grid.parentWidget());
    grid.addWidget(label, row, 0);
    CNumEdit* edit = AddNumberAt(grid, row, 1, spin);
    // The label's mnemonic then moves focus to the box.
    label->setBuddy(edit);
    return edit;
}

CNumEdit* CElementPage::AddNumberAt(QGridLayout& grid, int row, int column, CNumSpinCtrl** spin) {
    auto* edit = AddNumberPair(grid, row, column, grid.parentWidget(), kNumberWidth, spin);
    connect(edit, &CNumEdit::ValueEdited, this, [this, edit] { Edited(edit); });
    return edit;
}

QGroupBox* CElementPage::AddAttributesGroup(QCheckBox*& doubleSize, QCheckBox*& inverse) {
    auto* attributes = new QGroupBox(QCoreApplication::translate("Pages", "特性"), this);
    auto* row = new QHBoxLayout(attributes);
    doubleSize = AddCheck(QCoreApplication::translate("Pages", "倍角"), attributes);
    inverse = AddCheck(QCoreApplication::translate("Pages", "反相"), attributes);
    row->addWidget(doubleSize);
    row->addWidget(inverse);
    return attributes;
}

QCheckBox* CElementPage::AddCheck(const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    // clicked, unlike toggled, comes from the user only.
    connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
        const auto found = checks_.find(box);
        // A box with no bound field, or bound to null, ignores the click.
        if (found == checks_.end() || !found->second) return;
        *found->second = on ? 1 : 0;
        Edited(box);
    });
    return box;
}

void CElementPage::BindCheck(QCheckBox& box, std::uint8_t* field) {
    checks_[&box] = field;
    // A null field shows the box unchecked.
    box.setChecked(field && *field != 0);
}

void CElementPage::ShowNumber(CNumEdit& edit, NumBinding field, NumberBoxRange range, std::int64_t value) {
    edit.BindAndShow(field, static_cast<double>(range.min), static_cast<double>(range.max), value);
}

}  // namespace kelvo::ui
