/*
 * Implements the screen property page, which the property area shows when nothing is selected. It
 * shows the screen's number as a title, a length-limited description, and the screens reached by
 * the up and down keys. Fill copies the screen's values into members of this page and binds the
 * edits to those members. Edits change only the members and emit edited. ApplyTo writes the
 * members back to the screen, at whatever time its caller chooses.
 */
#include "ui/pages/screen_page.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "project/main_view.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui {
namespace {

// Each target row is a label, an edit, and a buddy spin control limited to 0 to 65535, the full
// unsigned 16-bit range; the spin control is not kept.
CNumEdit* TargetEdit(QGridLayout* grid, int row, const QString& caption, QWidget* parent) {
    auto* edit = new CNumEdit(parent);
    auto* spin = new CNumSpinCtrl(parent);
    spin->SetBuddy(edit);
    spin->SetRange(0, 65535);
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(spin, row, 2);
    return edit;
}

}  // namespace

CScreenPage::CScreenPage(QWidget* parent) : QWidget(parent) {
    auto* group = new QGroupBox(QCoreApplication::translate("Pages", "画面属性"), this);
    auto* grid = new QGridLayout(group);
    title_ = new QLabel(group);
    grid->addWidget(title_, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QCoreApplication::translate("Pages", "画面描述:"), group), 1, 0);
    description_ = new CTextLimitEdit(group);
    grid->addWidget(description_, 1, 1, 1, 2);
    up_ = TargetEdit(grid, 2, QCoreApplication::translate("Pages", "按向上键至画面:"), group);
    down_ = TargetEdit(grid, 3, QCoreApplication::translate("Pages", "按向下键至画面:"), group);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addStretch(1);

    // All three editors re-emit as this page's edited.
    connect(description_, &CTextLimitEdit::TextEdited, this, &CScreenPage::edited);
    connect(up_, &CNumEdit::ValueEdited, this, &CScreenPage::edited);
    connect(down_, &CNumEdit::ValueEdited, this, &CScreenPage::edited);
}

void CScreenPage::Fill(const CMainView& screen) {
    title_->setText(QCoreApplication::translate("Pages", "%1号画面").arg(screen.number));
    // A copy, so typing leaves the screen unchanged until ApplyTo.
    descriptionValue_ = screen.description;
    // The description is limited to kMaxDescriptionBytes bytes.
    description_->BindText(&descriptionValue_, CMainView::kMaxDescriptionBytes);
    // The panel reads the targets as 16-bit screen numbers.
    upValue_ = static_cast<std::uint16_t>(screen.upTarget);
    downValue_ = static_cast<std::uint16_t>(screen.downTarget);
    up_->Bind(&upValue_);
    down_->Bind(&downValue_);
    // Bind alone does not show the value, so each edit is given its value after binding.
    up_->SetValue(upValue_);
    down_->SetValue(downValue_);
}

void CScreenPage::ApplyTo(CMainView& screen) const {
    screen.description = descriptionValue_;
    // The cast keeps the 16 bits: 65535 becomes -1, and Fill turns -1 back into 65535.
    screen.upTarget = static_cast<std::int16_t>(upValue_);
    screen.downTarget = static_cast<std::int16_t>(downValue_);
}

}  // namespace kelvo::ui
